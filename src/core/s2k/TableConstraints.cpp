#include <array>
#include <utility>

#include "core/model/At.h"
#include "core/s2k/TableReader.h"
#include "core/text/SafeText.h"

namespace kelvo {
namespace {

constexpr std::string_view kAssignTable = "JOINT CONSTRAINT ASSIGNMENTS";

enum class Kind { Diaphragm, Body, Equal, Other };

struct Definition {
    Kind What = Kind::Other;
    std::string_view KindName;  // for the report: DIAPHRAGM, BODY, ...
    std::array<std::int8_t, 7> Dofs{};
    bool AutoAxis = false;             // a diaphragm whose axis follows its joints' plane
    std::string Why;                   // why the model cannot carry it; empty when it can
    std::vector<std::int32_t> Joints;  // in the order of the assignments
};

bool IsGlobal(const V14Row& row)
{
    const std::string_view* system = row.Find("CoordSys");
    return !system || *system == "GLOBAL";
}

// The master of a body or an equal constraint: its first supported joint,
// so that no tied joint holds a support the tie would fight, else its first
// joint.
std::int32_t MasterOf(const Model& m, const std::vector<std::int32_t>& joints)
{
    for (const std::int32_t j : joints) {
        const auto& fixed = At(m.Joints, j).Restraint;
        for (std::size_t d = 1; d <= 6; ++d)
            if (fixed[d] != 0) return j;
    }
    return joints.front();
}

}  // namespace

// Named constraints and the joints assigned to them. A horizontal diaphragm
// becomes one of the model's rigid diaphragms, its last joint the master as
// in a version-6 file; a body or an equal constraint becomes a JointTie. The
// other kinds, and a diaphragm about another axis, are reported with the
// joints they would tie.
void ReadTableConstraints(TableModelReader& r)
{
    Model& m = r.Target;
    NameTable names;
    std::vector<Definition> defs;
    const auto define = [&](const V14Row& row, Kind what,
                            std::string_view kindName) -> Definition& {
        const std::string_view name = row.Require("Name");
        if (!names.Add(name)) throw Error("constraint '" + SafeText(name) + "' is defined twice");
        Definition& d = defs.emplace_back();
        d.What = what;
        d.KindName = kindName;
        return d;
    };
    r.ForEachRow("CONSTRAINT DEFINITIONS - DIAPHRAGM", [&](const V14Row& row) {
        Definition& d = define(row, Kind::Diaphragm, "DIAPHRAGM");
        const std::string_view axis = row.Require("Axis");
        d.AutoAxis = axis == "Auto";
        if (!IsGlobal(row) || (axis != "Z" && axis != "Auto"))
            d.Why = "a diaphragm about axis " + SafeText(axis) + " of coordinate system " +
                    SafeText(*row.Find("CoordSys")) + " (Kelvo's diaphragms are horizontal)";
    });
    static constexpr std::string_view kDofKeys[] = {"UX", "UY", "UZ", "RX", "RY", "RZ"};
    const auto tied = [&](const V14Row& row, Definition& d) {
        int count = 0;
        for (std::size_t k = 0; k < 6; ++k)
            if (TableModelReader::YesOr(row, kDofKeys[k], false)) {
                d.Dofs[k + 1] = 1;
                ++count;
            }
        // Ties in all six directions hold in any axes; fewer only in global ones.
        if (count < 6 && !IsGlobal(row))
            d.Why = "directions of coordinate system " + SafeText(*row.Find("CoordSys"));
    };
    r.ForEachRow("CONSTRAINT DEFINITIONS - BODY",
                 [&](const V14Row& row) { tied(row, define(row, Kind::Body, "BODY")); });
    r.ForEachRow("CONSTRAINT DEFINITIONS - EQUAL",
                 [&](const V14Row& row) { tied(row, define(row, Kind::Equal, "EQUAL")); });
    for (const std::string_view kind : {"ROD", "LINE", "WELD", "LOCAL", "BEAM", "PLATE"}) {
        const std::string table = "CONSTRAINT DEFINITIONS - " + std::string(kind);
        r.ForEachRow(table, [&](const V14Row& row) {
            define(row, Kind::Other, kind).Why =
                "Kelvo has no " + std::string(kind) + " constraint";
        });
    }

    r.ForEachRow(kAssignTable, [&](const V14Row& row) {
        const std::int32_t joint = r.JointOf(row, "Joint");
        const std::int32_t c =
            names.Require(row.Require("Constraint"), "constraint", "CONSTRAINT DEFINITIONS");
        defs[static_cast<std::size_t>(c - 1)].Joints.push_back(joint);
    });
    // A joint assigned twice to one constraint is tied once, where it came
    // first: one mark a joint, stamped with the constraint being sifted.
    std::vector<std::uint32_t> seenIn(static_cast<std::size_t>(m.JointCount()) + 1, 0);
    for (std::size_t k = 0; k < defs.size(); ++k) {
        std::vector<std::int32_t>& joints = defs[k].Joints;
        const auto stamp = static_cast<std::uint32_t>(k + 1);
        std::size_t kept = 0;
        for (const std::int32_t j : joints)
            if (std::exchange(At(seenIn, j), stamp) != stamp) joints[kept++] = j;
        joints.resize(kept);
    }

    std::vector<Diaphragm> diaphragms;
    std::vector<JointTie> ties;
    for (std::size_t k = 0; k < defs.size(); ++k) {
        const Definition& d = defs[k];
        if (d.Joints.empty()) continue;
        const std::string name = SafeText(names.NameOf(static_cast<std::int32_t>(k + 1)));
        if (!d.Why.empty()) {
            r.Report.push_back("warning: constraint '" + name + "' (" + std::string(d.KindName) +
                               ") on " + std::to_string(d.Joints.size()) +
                               " joint(s) not carried: " + d.Why);
            continue;
        }
        if (d.Joints.size() < 2) continue;  // a constraint of one joint ties nothing
        if (d.What == Kind::Diaphragm) {
            // An axis that follows the joints is vertical for joints at one
            // height; joints at several heights may lie in another plane.
            const double z = At(m.Joints, d.Joints.front()).Z;
            for (const std::int32_t j : d.Joints)
                if (At(m.Joints, j).Z != z && d.AutoAxis) {
                    r.Report.push_back("warning: constraint '" + name +
                                       "' (DIAPHRAGM, Axis=Auto) joins joints at several heights; "
                                       "it is carried as a horizontal diaphragm");
                    break;
                }
            Diaphragm& diaph = diaphragms.emplace_back();
            diaph.Slaves.push_back(0);
            diaph.Slaves.insert(diaph.Slaves.end(), d.Joints.begin(), d.Joints.end());
            diaph.Master = d.Joints.back();
            diaph.SlaveCount = static_cast<std::int32_t>(d.Joints.size()) - 1;
            continue;
        }
        JointTie& tie = ties.emplace_back();
        tie.Master = MasterOf(m, d.Joints);
        tie.Dofs = d.Dofs;
        tie.Rigid =
            d.What == Kind::Body && d.Dofs == std::array<std::int8_t, 7>{0, 1, 1, 1, 1, 1, 1};
        for (const std::int32_t j : d.Joints)
            if (j != tie.Master) tie.Joints.push_back(j);
    }
    SizeArray(m.Diaphragms, static_cast<long long>(diaphragms.size()));
    for (std::size_t k = 0; k < diaphragms.size(); ++k)
        m.Diaphragms[k + 1] = std::move(diaphragms[k]);
    SizeArray(m.Ties, static_cast<long long>(ties.size()));
    for (std::size_t k = 0; k < ties.size(); ++k) m.Ties[k + 1] = std::move(ties[k]);
}

}  // namespace kelvo
