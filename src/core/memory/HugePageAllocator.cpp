#include "core/memory/HugePageAllocator.h"

#include <sys/mman.h>

#include <cstdint>

namespace kelvo {
namespace {

// Whole small pages: the block's last part, short of a huge page, stays in
// small pages and costs only what is touched.
constexpr std::size_t kPageBytes = 4096;

std::size_t RoundUp(std::size_t bytes)
{
    return (bytes + kPageBytes - 1) & ~(kPageBytes - 1);
}

}  // namespace

void* AllocateLargeBlock(std::size_t bytes)
{
    const std::size_t size = RoundUp(bytes);
    if (size < bytes || size + kHugePageBytes < size) throw std::bad_alloc();
    // Map one huge page more than needed and cut the ends off, so that the
    // block starts on a 2 MiB boundary.
    void* mapped = ::mmap(nullptr, size + kHugePageBytes, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
    const std::size_t head = aligned - start;
    if (head != 0) ::munmap(mapped, head);
    const std::size_t tail = kHugePageBytes - head;
    if (tail != 0) ::munmap(reinterpret_cast<void*>(aligned + size), tail);
    void* block = reinterpret_cast<void*>(aligned);
    // Only a hint: without huge pages the block still works, page by page.
    ::madvise(block, size, MADV_HUGEPAGE);
    return block;
}

void FreeLargeBlock(void* block, std::size_t bytes) noexcept
{
    if (block != nullptr) ::munmap(block, RoundUp(bytes));
}

}  // namespace kelvo
