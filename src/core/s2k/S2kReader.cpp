#include "core/s2k/S2kReader.h"

#include <algorithm>

#include "core/text/SafeText.h"

namespace kelvo {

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
