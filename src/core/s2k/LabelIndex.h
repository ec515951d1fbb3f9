#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvo {

// Finds a row of the JOINT or FRAME table by its label, compared as text.
// Most files label their rows 1, 2, 3 ... in order; those need no table,
// because the label's number is the row. Labels that are all plain numbers
// (gaps, any order) map through an array indexed by the number. Any other
// labels go into an open-addressing hash table of views into the loaded
// text, which stays small and quick on a million rows.
class LabelIndex {
public:
    // Whether `label` is the decimal text of `row` (no sign, no leading zero).
    static bool IsRowNumber(std::string_view label, std::int32_t row)
    {
        return PlainNumber(label) == row;
    }

    // Row k's label, for k = 1, 2, 3 ... in order. Nothing is kept while the
    // labels run 1, 2, 3 ...; at the first that does not, `earlier(j)` is
    // asked for the labels of rows j = 1 .. k - 1.
    template <class Earlier>
    void Add(std::int32_t row, std::string_view label, Earlier&& earlier)
    {
        if (pending_.empty()) {
            if (IsRowNumber(label, row)) return;
            for (std::int32_t j = 1; j < row; ++j) pending_.push_back(earlier(j));
        }
        pending_.push_back(label);
    }

    // After the last of `count` rows: builds the index and returns the rows
    // of the first label found twice (earlier, later), or {0, 0}.
    std::pair<std::int32_t, std::int32_t> Finish(std::int32_t count);

    // The row of `label`, or 0 when no row carries it.
    std::int32_t Find(std::string_view label) const
    {
        if (byNumber_.empty() && slots_.empty()) {  // rows are their own labels
            const long long row = PlainNumber(label);
            return row > 0 && row <= count_ ? static_cast<std::int32_t>(row) : 0;
        }
        return FindKept(label);
    }

    // The number of a label in plain decimal (no sign, no leading zero), or -1.
    static long long PlainNumber(std::string_view label)
    {
        if (label.empty() || label.size() > 10 || label[0] == '0') return -1;
        long long n = 0;
        for (const char c : label) {
            if (c < '0' || c > '9') return -1;
            n = n * 10 + (c - '0');
        }
        return n;
    }

private:
    std::int32_t FindKept(std::string_view label) const;
    std::pair<std::int32_t, std::int32_t> UseLabels(std::vector<std::string_view> labels);

    std::vector<std::string_view> pending_;  // labels added since they stopped running 1, 2, 3 ...
    std::int32_t count_ = 0;
    std::vector<std::int32_t> byNumber_;    // rows by their labels' numbers, 0 for none
    std::vector<std::string_view> labels_;  // empty while rows are their own labels
    // A slot holds a row (1-based; 0 when free) and the upper half of its
    // label's hash, which settles most mismatches without reading the text.
    struct Slot {
        std::uint32_t Tag = 0;
        std::int32_t Row = 0;
    };
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
};

}  // namespace kelvo
