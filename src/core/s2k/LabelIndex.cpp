#include "core/s2k/LabelIndex.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace kelvo {

std::pair<std::int32_t, std::int32_t> LabelIndex::Finish(std::int32_t count)
{
    count_ = count;
    byNumber_.clear();
    labels_.clear();
    slots_.clear();
    mask_ = 0;
    if (pending_.empty()) return {0, 0};
    return UseLabels(std::exchange(pending_, {}));
}

std::pair<std::int32_t, std::int32_t> LabelIndex::UseLabels(std::vector<std::string_view> labels)
{
    // Numbers up to a few times the row count: an array is smaller than a
    // hash table then, and one look-up away.
    const long long limit = 4LL * count_ + 1024;
    bool numbers = true;
    long long largest = 0;
    for (const std::string_view label : labels) {
        const long long n = PlainNumber(label);
        numbers = numbers && n > 0 && n <= limit;
        if (!numbers) break;
        largest = std::max(largest, n);
    }
    if (numbers) {
        byNumber_.assign(static_cast<std::size_t>(largest) + 1, 0);
        for (std::int32_t row = 1; row <= count_; ++row) {
            std::int32_t& slot = byNumber_[static_cast<std::size_t>(
                PlainNumber(labels[static_cast<std::size_t>(row - 1)]))];
            if (slot != 0) return {slot, row};
            slot = row;
        }
        return {0, 0};
    }

    labels_ = std::move(labels);
    // At most half full, so that probe runs stay short.
    std::size_t size = 16;
    while (size < 2 * labels_.size()) size *= 2;
    slots_.assign(size, Slot{});
    mask_ = size - 1;
    for (std::int32_t row = 1; row <= count_; ++row) {
        const std::string_view label = labels_[static_cast<std::size_t>(row - 1)];
        const std::size_t h = std::hash<std::string_view>{}(label);
        const auto tag = static_cast<std::uint32_t>(static_cast<std::uint64_t>(h) >> 32);
        std::size_t s = h & mask_;
        for (; slots_[s].Row != 0; s = (s + 1) & mask_) {
            const Slot& other = slots_[s];
            if (other.Tag == tag && labels_[static_cast<std::size_t>(other.Row - 1)] == label)
                return {other.Row, row};
        }
        slots_[s] = {tag, row};
    }
    return {0, 0};
}

std::int32_t LabelIndex::FindKept(std::string_view label) const
{
    if (!byNumber_.empty()) {
        const long long n = PlainNumber(label);
        return n > 0 && n < static_cast<long long>(byNumber_.size())
                   ? byNumber_[static_cast<std::size_t>(n)]
                   : 0;
    }
    const std::size_t h = std::hash<std::string_view>{}(label);
    const auto tag = static_cast<std::uint32_t>(static_cast<std::uint64_t>(h) >> 32);
    for (std::size_t s = h & mask_; slots_[s].Row != 0; s = (s + 1) & mask_) {
        const Slot& slot = slots_[s];
        if (slot.Tag == tag && labels_[static_cast<std::size_t>(slot.Row - 1)] == label)
            return slot.Row;
    }
    return 0;
}

}  // namespace kelvo
