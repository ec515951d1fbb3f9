#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/Error.h"
#include "core/s2k/ImportModel.h"
#include "core/s2k/LabelIndex.h"

namespace kelvo {

// The labels of one table's rows, compared as text. Most tables label their
// rows 1, 2, 3 ... on lines one after another: those rows keep nothing, and
// only the rows from the first that breaks either run are stored.
class RowLabels {
public:
    explicit RowLabels(std::string_view table) : table_(table) {}

    void Add(std::string_view label, std::size_t line)
    {
        const std::int32_t row = ++count_;
        if (row == 1) firstLine_ = line;
        if (plainLabels_ == row - 1 && LabelIndex::IsRowNumber(label, row))
            ++plainLabels_;
        else
            labels_.push_back(label);
        if (plainLines_ == row - 1 && line == firstLine_ + static_cast<std::size_t>(row - 1)) {
            ++plainLines_;
        } else {
            if (lines_.empty() && reserve_ > row)
                lines_.reserve(static_cast<std::size_t>(reserve_ - row));
            lines_.push_back(line);
        }
        index_.Add(row, label, [&](std::int32_t j) { return LabelOf(j); });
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
    std::int32_t Count() const { return count_; }
    std::string_view LabelOf(std::int32_t row) const
    {
        if (row > plainLabels_) return labels_[static_cast<std::size_t>(row - plainLabels_ - 1)];
        // The label is the row's number: spelled out once asked for, kept
        // where the view stays valid.
        const std::lock_guard<std::mutex> lock(spelledMutex_);
        return spelled_.emplace_back(std::to_string(row));
    }
    std::size_t LineOf(std::int32_t row) const
    {
        if (row > plainLines_) return lines_[static_cast<std::size_t>(row - plainLines_ - 1)];
        return firstLine_ + static_cast<std::size_t>(row - 1);
    }
    // How many rows are coming: room for their lines once they stop
    // following one another.
    void Reserve(long long n) { reserve_ = n; }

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
    std::string_view table_;
    std::int32_t count_ = 0;
    std::int32_t plainLabels_ = 0;  // rows 1 .. plainLabels_ are labelled by their numbers
    std::int32_t plainLines_ = 0;   // rows 1 .. plainLines_ stand on lines firstLine_ on
    std::size_t firstLine_ = 0;
    long long reserve_ = 0;
    std::vector<std::string_view> labels_;  // of rows plainLabels_ + 1 on
    std::vector<std::size_t> lines_;        // of rows plainLines_ + 1 on
    LabelIndex index_;
    mutable std::mutex spelledMutex_;
    mutable std::deque<std::string> spelled_;
};

}  // namespace kelvo
