#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>

namespace kelvo {

// The bytes of a script, grown at the end by TclScript. A block of 1 MiB
// and more lies in huge pages (HugePageAllocator), so that filling a script
// of hundreds of megabytes faults every 2 MiB rather than every 4 KiB, and
// space reserved but never written is never touched.
class ScriptText {
public:
    ScriptText() noexcept = default;
    ScriptText(ScriptText&& other) noexcept;
    ScriptText& operator=(ScriptText&& other) noexcept;
    ScriptText(const ScriptText&) = delete;
    ScriptText& operator=(const ScriptText&) = delete;
    ~ScriptText();

    const char* data() const noexcept { return begin_; }
    std::size_t size() const noexcept { return static_cast<std::size_t>(end_ - begin_); }
    bool empty() const noexcept { return end_ == begin_; }
    std::size_t capacity() const noexcept { return static_cast<std::size_t>(limit_ - begin_); }
    std::string_view View() const noexcept { return {begin_, size()}; }

    void Reserve(std::size_t bytes);
    void Clear() noexcept { end_ = begin_; }
    void swap(ScriptText& other) noexcept;

    // From now on, whenever the space is full, hands what it holds to `drain`
    // and starts again at the start of the same block, so that a script sent
    // on in pieces (into a file) never needs more than one block. What is
    // left at the end is the caller's to send.
    void DrainInto(std::function<void(std::string_view)> drain) { drain_ = std::move(drain); }

    // Appending without a check per byte: Room(n) makes room for n more bytes
    // and gives where they go; SetEnd then marks how far they were written
    // (at most n bytes on).
    char* Room(std::size_t bytes)
    {
        if (static_cast<std::size_t>(limit_ - end_) < bytes) Grow(bytes);
        return end_;
    }
    void SetEnd(char* end) noexcept { end_ = end; }

private:
    void Grow(std::size_t bytes);

    char* begin_ = nullptr;
    char* end_ = nullptr;
    char* limit_ = nullptr;
    std::function<void(std::string_view)> drain_;
};

}  // namespace kelvo
