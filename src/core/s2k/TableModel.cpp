#include "core/s2k/TableModel.h"

#include <array>
#include <cctype>

#include "core/s2k/S2kTable.h"
#include "core/s2k/TableReader.h"
#include "core/text/Numbers.h"
#include "core/text/SafeText.h"

namespace kelvo {
namespace {

// The readers in the order their references need: a row names joints,
// materials, sections and patterns that earlier steps have read. One thread
// reads them all: table files are small beside the version-6 files that
// need the two-thread import.
struct TableStep {
    const char* What;  // for the reader of this file, not shown to the user
    void (*Read)(TableModelReader&);
};
constexpr TableStep kSchedule[] = {
    {"units", ReadTableUnits},
    {"active directions", ReadTableActiveDofs},
    {"joints", ReadTableJoints},
    {"supports", ReadTableRestraints},
    {"joint masses", ReadTableMasses},
    {"materials", ReadTableMaterials},
    {"frame sections", ReadTableFrameSections},
    {"frames", ReadTableFrames},
    {"constraints", ReadTableConstraints},
    {"areas, solids and springs", ReadTableAreasAndSolids},
    {"load patterns, cases and loads", ReadTableLoads},
    // Last: it divides frames, and the loads read on them go with the pieces.
    {"frame meshes", ReadTableFrameMeshes},
};

// Tables that hold no part of the model: settings of the program that wrote
// the file, its design codes, colours and the like. Nothing of them is
// reported.
bool IsProgramSetting(std::string_view name)
{
    static constexpr std::string_view kPrefixes[] = {
        "PROGRAM CONTROL", "PROJECT INFORMATION",  "PREFERENCES", "OPTIONS",
        "DATABASE",        "TABLES AUTOMATICALLY", "NAMED SETS",  "REBAR SIZES",
        "GRID LINES",      "COORDINATE SYSTEMS",   "AUTO WAVE",   "ANALYSIS OPTIONS",
    };
    for (const std::string_view p : kPrefixes)
        if (name.starts_with(p)) return true;
    return false;
}

// Tables whose rows change what the solver computes: leaving one out is a
// warning, never a silent skip.
bool ChangesMechanics(std::string_view name)
{
    // Definitions change nothing until something is assigned them.
    if (name.find("DEFINITIONS") != std::string_view::npos) return false;
    static constexpr std::string_view kWords[] = {
        "LOADS",
        "RESTRAINT",
        "SPRING",
        "CONSTRAINT",
        "CONNECTIVITY",
        "MASS",
        "RELEASE",
        "LOCAL AXES",
        "INSERTION",
        "MODIFIERS",
        "HINGE",
        "DEGREES OF FREEDOM",
        "OFFSET",
        "CASE -",
        "SECTION ASSIGNMENTS",
        "PROPERTY ASSIGNMENTS",
    };
    for (const std::string_view w : kWords)
        if (name.find(w) != std::string_view::npos) return true;
    return false;
}

bool SameLetters(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

bool NameTable::Add(std::string_view name)
{
    const auto [it, added] = numbers_.emplace(name, Count() + 1);
    if (added) names_.push_back(name);
    return added;
}

std::int32_t NameTable::Find(std::string_view name) const
{
    const auto it = numbers_.find(name);
    return it == numbers_.end() ? 0 : it->second;
}

std::int32_t NameTable::Require(std::string_view name, const char* what,
                                std::string_view table) const
{
    const std::int32_t k = Find(name);
    if (k == 0)
        throw Error(std::string(what) + " '" + SafeText(name) + "' is not in \"" +
                    std::string(table) + "\"");
    return k;
}

const V14Table* TableModelReader::Table(std::string_view name)
{
    const V14Table* table = Tables.Find(name);
    if (table) Carried.insert(table->Name);
    return table;
}

double TableModelReader::Number(const V14Row& row, std::string_view key)
{
    const std::string_view text = row.Require(key);
    try {
        return ParseDouble(text);
    } catch (const Error&) {
        throw Error(std::string(key) + "=" + SafeText(text) + " is not a number");
    }
}

double TableModelReader::NumberOr(const V14Row& row, std::string_view key, double fallback)
{
    return row.Find(key) ? Number(row, key) : fallback;
}

bool TableModelReader::YesOr(const V14Row& row, std::string_view key, bool fallback)
{
    const std::string_view* text = row.Find(key);
    if (!text) return fallback;
    if (SameLetters(*text, "Yes")) return true;
    if (SameLetters(*text, "No")) return false;
    throw Error(std::string(key) + "=" + SafeText(*text) + " is neither Yes nor No");
}

bool IsTableFormat(const TextLines& lines)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (IsBlankLine(line)) continue;
        if (i == 0 && line.starts_with("File ")) continue;
        return line.starts_with("TABLE:");
    }
    return false;
}

TableImport ImportTableModel(const TextLines& lines)
{
    TableModelReader r(lines);
    for (const TableStep& step : kSchedule) step.Read(r);

    TableImport result;
    result.Report = std::move(r.Report);
    for (const V14Table& table : r.Tables.All()) {
        if (table.RecordCount == 0 || r.Carried.contains(table.Name) ||
            IsProgramSetting(table.Name))
            continue;
        result.Report.push_back(std::string(ChangesMechanics(table.Name) ? "warning: " : "") +
                                "not carried: \"" + std::string(table.Name) + "\" (" +
                                std::to_string(table.RecordCount) +
                                (table.RecordCount == 1 ? " row)" : " rows)"));
    }
    result.Model = std::move(r.Target);
    return result;
}

}  // namespace kelvo
