#include "core/s2k/S2kReader.h"

#include <algorithm>
#include <vector>

namespace kelvo {

void S2kReader::IndexLabels(LabelIndex& index, const TableRange& table, bool sequential,
                            const char* what)
{
    const auto count = static_cast<std::int32_t>(std::max(table.RowCount(), 0LL));
    if (sequential) {
        index.UseRowNumbers(count);
        return;
    }
    std::vector<std::string_view> labels;
    labels.reserve(static_cast<std::size_t>(count));
    ForEachRow(table, [&](std::size_t) { labels.push_back(Fields[0]); });
    const auto [first, again] = index.UseLabels(std::move(labels));
    if (again == 0) return;
    const std::size_t line = table.Head + static_cast<std::size_t>(again);
    SplitS2kLine(Lines[line], Fields);
    throw ImportError(line + 1,
                      std::string(what) + " '" + std::string(Fields[0]) +
                          "' is already the label of line " +
                          std::to_string(table.Head + static_cast<std::size_t>(first) + 1));
}

}  // namespace kelvo
