#include <cmath>

#include "core/model/At.h"
#include "core/s2k/TableReader.h"
#include "core/text/SafeText.h"

namespace kelvo {
namespace {

constexpr std::string_view kPatternTable = "LOAD PATTERN DEFINITIONS";
constexpr std::string_view kCaseTable = "LOAD CASE DEFINITIONS";
constexpr std::string_view kStaticLoadsTable = "CASE - STATIC 1 - LOAD ASSIGNMENTS";

// One pattern's share in a case.
struct CaseTerm {
    std::int32_t Pattern = 0;
    double Factor = 0;
};

struct LoadCase {
    std::string_view Name;
    std::vector<CaseTerm> Terms;
};

Load Scaled(Load load, double factor)
{
    if (load.LoadType == LoadForce) {
        ForceValues& f = load.Force;
        for (double* v : {&f.UX, &f.UY, &f.UZ, &f.RX, &f.RY, &f.RZ}) *v *= factor;
    } else {
        load.Span.StartValue *= factor;
        load.Span.EndValue *= factor;
    }
    return load;
}

// The loads of every pattern, each with Case = its pattern's number.
std::vector<Load> ReadPatternLoads(TableModelReader& r)
{
    std::vector<Load> loads;
    const auto pattern = [&](const V14Row& row) {
        return r.Patterns.Require(row.Require("LoadPat"), "load pattern", kPatternTable);
    };
    r.ForEachRow("JOINT LOADS - FORCE", [&](const V14Row& row) {
        const std::string_view* system = row.Find("CoordSys");
        if (system && *system != "GLOBAL")
            throw Error("joint load in coordinate system " + SafeText(*system) +
                        "; only GLOBAL joint loads are read");
        Load load;
        load.LoadType = LoadForce;
        load.Target = r.JointOf(row, "Joint");
        load.Case = pattern(row);
        ForceValues& f = load.Force;
        f.UX = TableModelReader::NumberOr(row, "F1", 0.0);
        f.UY = TableModelReader::NumberOr(row, "F2", 0.0);
        f.UZ = TableModelReader::NumberOr(row, "F3", 0.0);
        f.RX = TableModelReader::NumberOr(row, "M1", 0.0);
        f.RY = TableModelReader::NumberOr(row, "M2", 0.0);
        f.RZ = TableModelReader::NumberOr(row, "M3", 0.0);
        loads.push_back(load);
    });
    return loads;
}

}  // namespace

// Patterns hold the loads; a case is a sum of patterns times factors, and
// each linear static case becomes one of Kelvo's load cases under its own
// name. A file without cases gets one case per pattern.
void ReadTableLoads(TableModelReader& r)
{
    Model& m = r.Target;
    std::vector<double> selfWeight;
    r.ForEachRow(kPatternTable, [&](const V14Row& row) {
        const std::string_view name = row.Require("LoadPat");
        if (!r.Patterns.Add(name))
            throw Error("load pattern '" + SafeText(name) + "' is defined twice");
        selfWeight.push_back(TableModelReader::NumberOr(row, "SelfWtMult", 0.0));
    });
    const std::vector<Load> patternLoads = ReadPatternLoads(r);

    std::vector<LoadCase> cases;
    NameTable caseNames;
    r.ForEachRow(kCaseTable, [&](const V14Row& row) {
        const std::string_view name = row.Require("Case");
        const std::string_view type = row.Require("Type");
        if (!caseNames.Add(name))
            throw Error("load case '" + SafeText(name) + "' is defined twice");
        if (type == "LinStatic" || type == "NonStatic") {
            cases.push_back({name, {}});
            if (type == "NonStatic")
                r.Report.push_back("load case '" + SafeText(name) +
                                   "' is nonlinear static in the file: its loads are carried; how "
                                   "it runs is the analysis settings'");
        } else {
            r.Report.push_back("load case '" + SafeText(name) + "' (" + SafeText(type) +
                               ") not carried: choose the procedure in the analysis settings");
        }
        // Keep the slot so that case numbers follow caseNames.
        if (type != "LinStatic" && type != "NonStatic") cases.push_back({{}, {}});
    });
    r.ForEachRow(kStaticLoadsTable, [&](const V14Row& row) {
        const std::int32_t c = caseNames.Require(row.Require("Case"), "load case", kCaseTable);
        LoadCase& lc = cases[static_cast<std::size_t>(c - 1)];
        if (lc.Name.empty()) return;
        const std::string_view type = row.Require("LoadType");
        if (type != "Load pattern") {
            r.Report.push_back("warning: load case '" + SafeText(lc.Name) + "': a " +
                               SafeText(type) + " load '" + SafeText(row.Require("LoadName")) +
                               "' is not carried");
            return;
        }
        lc.Terms.push_back(
            {r.Patterns.Require(row.Require("LoadName"), "load pattern", kPatternTable),
             TableModelReader::Number(row, "LoadSF")});
    });
    if (caseNames.Count() == 0)
        for (std::int32_t p = 1; p <= r.Patterns.Count(); ++p)
            cases.push_back({r.Patterns.NameOf(p), {{p, 1.0}}});

    // Loads grouped by pattern, so a case copies each pattern's run.
    std::vector<std::vector<const Load*>> byPattern(static_cast<std::size_t>(r.Patterns.Count()) +
                                                    1);
    for (const Load& load : patternLoads)
        byPattern[static_cast<std::size_t>(load.Case)].push_back(&load);
    std::vector<Load> loads;
    for (const LoadCase& lc : cases) {
        if (lc.Name.empty()) continue;
        m.LoadCaseNames.emplace_back(lc.Name);
        double weight = 0;
        const std::int32_t number = m.LoadCaseCount();
        for (const CaseTerm& term : lc.Terms) {
            weight += term.Factor * selfWeight[static_cast<std::size_t>(term.Pattern - 1)];
            for (const Load* load : byPattern[static_cast<std::size_t>(term.Pattern)]) {
                loads.push_back(Scaled(*load, term.Factor));
                loads.back().Case = number;
            }
        }
        m.LoadCaseSelfWeight.push_back(weight);
    }
    SizeArray(m.Loads, static_cast<long long>(loads.size()));
    for (std::size_t i = 0; i < loads.size(); ++i) m.Loads[i + 1] = loads[i];
}

}  // namespace kelvo
