#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvo {

// Finds a row of the JOINT or FRAME table by its label, compared as text.
// Most files label their rows 1, 2, 3 ... in order; those need no table,
// because the label's number is the row. Other labels go into an open-
// addressing hash table of views into the loaded text, which stays small
// and quick on a million rows.
class LabelIndex {
public:
    // Whether `label` is the decimal text of `row` (no sign, no leading zero).
    static bool IsRowNumber(std::string_view label, std::int32_t row);

    // Rows 1 .. count carry the labels "1" .. "count".
    void UseRowNumbers(std::int32_t count);

    // Row k carries labels[k - 1]. Returns the rows of the first label found
    // twice (earlier, later), or {0, 0} when every label is distinct.
    std::pair<std::int32_t, std::int32_t> UseLabels(std::vector<std::string_view> labels);

    // The row of `label`, or 0 when no row carries it.
    std::int32_t Find(std::string_view label) const;

private:
    std::int32_t count_ = 0;
    std::vector<std::string_view> labels_;  // empty while rows are their own labels
    std::vector<std::int32_t> slots_;       // rows (1-based), 0 for a free slot
    std::size_t mask_ = 0;
};

}  // namespace kelvo
