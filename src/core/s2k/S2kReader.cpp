#include "core/s2k/S2kReader.h"

#include <algorithm>

#include "core/text/SafeText.h"

namespace kelvo {
namespace {

const std::vector<std::string_view> kTableKeywords = {
    "SYSTEM",        "JOINT",         "RESTRAINT", "CONSTRAINT", "MASS",  "MATERIAL",
    "FRAME SECTION", "SHELL SECTION", "FRAME",     "SHELL",      "SOLID", "LOAD"};

}  // namespace

S2kTables::S2kTables(const TextLines& lines)
    : Lines(lines), Ranges(FindTables(lines, kTableKeywords))
{
}

TableRange S2kReader::Table(std::string_view keyword) const
{
    const auto known = std::find(kTableKeywords.begin(), kTableKeywords.end(), keyword);
    const TableRange table =
        known != kTableKeywords.end()
            ? tables_.Ranges[static_cast<std::size_t>(known - kTableKeywords.begin())]
            : FindTable(Lines, keyword);
    if (table.First != table.Head)
        throw ImportError(table.Head + 1, "a second " + std::string(keyword) +
                                              " table; the first starts at line " +
                                              std::to_string(table.First + 1));
    return table;
}

void S2kReader::FinishLabels(LabelIndex& index, const TableRange& table, const char* what)
{
    const auto [first, again] =
        index.Finish(static_cast<std::int32_t>(std::max(table.RowCount(), 0LL)));
    if (again == 0) return;
    const std::size_t line = table.Head + static_cast<std::size_t>(again) + 1;
    throw ImportError(line, std::string(what) + " '" + SafeText(LabelOfRow(table, again)) +
                                "' is already the label of line " +
                                std::to_string(table.Head + static_cast<std::size_t>(first) + 1));
}

}  // namespace kelvo
