/*
 * Keeps a script's bytes in one block from HugePageAllocator. Reserve moves the written bytes into
 * a larger block. Grow either hands the bytes to the drain callback and starts again at the start
 * of the same block, or enlarges it. The move operations swap the four members, so a moved-from
 * text is left empty.
 */
#include "core/tcl/ScriptText.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/memory/HugePageAllocator.h"

namespace kelvo {

ScriptText::ScriptText(ScriptText&& other) noexcept
{
    swap(other);
}

ScriptText& ScriptText::operator=(ScriptText&& other) noexcept
{
    // The old block passes to the temporary and is freed when it ends.
    ScriptText(std::move(other)).swap(*this);
    return *this;
}

ScriptText::~ScriptText()
{
    if (begin_ != nullptr) HugePageAllocator<char>{}.deallocate(begin_, capacity());
}

void ScriptText::swap(ScriptText& other) noexcept
{
    std::swap(begin_, other.begin_);
    std::swap(end_, other.end_);
    std::swap(limit_, other.limit_);
    std::swap(drain_, other.drain_);
}

void ScriptText::Reserve(std::size_t bytes)
{
    if (bytes <= capacity()) return;
    // A block in huge pages is given whole huge pages, to grow into.
    if (bytes >= kHugePageBytes) bytes = RoundUpToHugePages(bytes);
    char* const block = HugePageAllocator<char>{}.allocate(bytes);
    const std::size_t used = size();
    if (used != 0) std::memcpy(block, begin_, used);
    if (begin_ != nullptr) HugePageAllocator<char>{}.deallocate(begin_, capacity());
    begin_ = block;
    end_ = block + used;
    limit_ = block + bytes;
}

void ScriptText::Grow(std::size_t bytes)
{
    if (drain_ && !empty()) {
        drain_(View());
        Clear();
        // After a drain the block is empty, so only a request larger than the whole block needs a
        // new one.
        if (bytes <= capacity()) return;
    }
    // For example, with capacity 1000, size 900 and 200 bytes asked for, max(1100, 2000, 256)
    // gives 2000.
    Reserve(std::max({size() + bytes, 2 * capacity(), std::size_t{256}}));
}

}  // namespace kelvo
