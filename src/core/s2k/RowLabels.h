#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Error.h"
#include "core/s2k/ImportModel.h"
#include "core/s2k/LabelIndex.h"

namespace kelvo {

// The labels of one table's rows, compared as text.
class RowLabels {
public:
    explicit RowLabels(std::string_view table) : table_(table) {}

    void Add(std::string_view label, std::size_t line)
    {
        labels_.push_back(label);
        lines_.push_back(line);
        index_.Add(Count(), label, [&](std::int32_t j) { return LabelOf(j); });
    }
    // A label given twice is an error naming both lines.
    void Finish(const char* what)
    {
        const auto [first, again] = index_.Finish(Count());
        if (again == 0) return;
        throw ImportError(LineOf(again) + 1, std::string(what) + " '" +
                                                 std::string(LabelOf(again)) +
                                                 "' is already the label of line " +
                                                 std::to_string(LineOf(first) + 1));
    }
    std::int32_t Count() const { return static_cast<std::int32_t>(labels_.size()); }
    std::string_view LabelOf(std::int32_t row) const { return labels_[Slot(row)]; }
    std::size_t LineOf(std::int32_t row) const { return lines_[Slot(row)]; }
    void Reserve(long long n)
    {
        labels_.reserve(static_cast<std::size_t>(n));
        lines_.reserve(static_cast<std::size_t>(n));
    }

    // The row of a label that a row of another table names.
    std::int32_t Require(std::string_view label, const char* what) const
    {
        const std::int32_t row = index_.Find(label);
        if (row == 0)
            throw Error(std::string(what) + " '" + std::string(label) + "' is not in " +
                        std::string(table_));
        return row;
    }

private:
    static std::size_t Slot(std::int32_t row) { return static_cast<std::size_t>(row - 1); }

    std::string_view table_;
    std::vector<std::string_view> labels_;
    std::vector<std::size_t> lines_;
    LabelIndex index_;
};

}  // namespace kelvo
