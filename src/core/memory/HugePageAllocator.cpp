#include "core/memory/HugePageAllocator.h"

#include <sys/mman.h>

#include <cstdint>

namespace kelvo {
namespace {

constexpr std::size_t kPageBytes = 4096;

// The mapped size of a block. Every small page costs a fault of its own,
// and on a virtual machine a fault costs about as much as a whole huge page,
// so a block takes whole huge pages when that wastes less than 1 MiB; else
// its last part, short of a huge page, is whole small pages.
std::size_t BlockBytes(std::size_t bytes)
{
    const std::size_t huge = RoundUpToHugePages(bytes);
    if (huge - bytes < kLargeBlockBytes) return huge;
    return (bytes + kPageBytes - 1) & ~(kPageBytes - 1);
}

}  // namespace

void* AllocateLargeBlock(std::size_t bytes)
{
    if (bytes > static_cast<std::size_t>(-1) - 2 * kHugePageBytes) throw std::bad_alloc();
    const std::size_t size = BlockBytes(bytes);
    // Map one huge page more than needed and cut the ends off, so that the
    // block starts on a 2 MiB boundary.
    void* mapped = ::mmap(nullptr, size + kHugePageBytes, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = RoundUpToHugePages(start);
    const std::size_t head = aligned - start;
    if (head != 0) ::munmap(mapped, head);
    const std::size_t tail = kHugePageBytes - head;
    if (tail != 0) ::munmap(reinterpret_cast<void*>(aligned + size), tail);
    void* block = reinterpret_cast<void*>(aligned);
    // Only a hint: without huge pages the block still works, page by page.
    ::madvise(block, size, MADV_HUGEPAGE);
    // The small pages at the end are mapped in one call rather than by a
    // fault each.
#if defined(MADV_POPULATE_WRITE)
    const std::size_t whole = size & ~(kHugePageBytes - 1);
    if (whole < size)
        ::madvise(static_cast<char*>(block) + whole, size - whole, MADV_POPULATE_WRITE);
#endif
    return block;
}

void FreeLargeBlock(void* block, std::size_t bytes) noexcept
{
    if (block != nullptr) ::munmap(block, BlockBytes(bytes));
}

}  // namespace kelvo
