#include "core/s2k/LabelIndex.h"

#include <charconv>
#include <functional>

namespace kelvo {

bool LabelIndex::IsRowNumber(std::string_view label, std::int32_t row)
{
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, row).ptr;
    return label == std::string_view(digits, static_cast<std::size_t>(end - digits));
}

void LabelIndex::UseRowNumbers(std::int32_t count)
{
    count_ = count;
    labels_.clear();
    slots_.clear();
    mask_ = 0;
}

std::pair<std::int32_t, std::int32_t> LabelIndex::UseLabels(std::vector<std::string_view> labels)
{
    labels_ = std::move(labels);
    count_ = static_cast<std::int32_t>(labels_.size());
    // At most half full, so that probe runs stay short.
    std::size_t size = 16;
    while (size < 2 * labels_.size()) size *= 2;
    slots_.assign(size, 0);
    mask_ = size - 1;
    const std::hash<std::string_view> hash;
    for (std::int32_t row = 1; row <= count_; ++row) {
        const std::string_view label = labels_[static_cast<std::size_t>(row - 1)];
        std::size_t s = hash(label) & mask_;
        while (slots_[s] != 0) {
            if (labels_[static_cast<std::size_t>(slots_[s] - 1)] == label) return {slots_[s], row};
            s = (s + 1) & mask_;
        }
        slots_[s] = row;
    }
    return {0, 0};
}

std::int32_t LabelIndex::Find(std::string_view label) const
{
    if (slots_.empty()) {
        if (label.empty() || label.size() > 10 || label[0] == '0') return 0;
        long long row = 0;
        for (const char c : label) {
            if (c < '0' || c > '9') return 0;
            row = row * 10 + (c - '0');
        }
        return row <= count_ ? static_cast<std::int32_t>(row) : 0;
    }
    std::size_t s = std::hash<std::string_view>{}(label)&mask_;
    while (slots_[s] != 0) {
        if (labels_[static_cast<std::size_t>(slots_[s] - 1)] == label) return slots_[s];
        s = (s + 1) & mask_;
    }
    return 0;
}

}  // namespace kelvo
