#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace kelvo {

// Large blocks (from 1 MiB on) are mapped on their own, aligned to 2 MiB and
// marked for the system's huge pages, so that filling a record array or a
// script of hundreds of megabytes costs a fault every 2 MiB rather than every
// 4 KiB: on a virtual machine those faults were half the time of an import.
// Smaller blocks come from the ordinary heap. The block's size decides the
// kind, so giving a block back needs nothing stored beside it.
void* AllocateLargeBlock(std::size_t bytes);
void FreeLargeBlock(void* block, std::size_t bytes) noexcept;

inline constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;
constexpr std::size_t RoundUpToHugePages(std::size_t bytes)
{
    return (bytes + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
}
// Below this a block comes from operator new.
inline constexpr std::size_t kLargeBlockBytes = std::size_t{1} << 20;

template <class T>
struct HugePageAllocator {
    using value_type = T;

    HugePageAllocator() noexcept = default;
    template <class U>
    HugePageAllocator(const HugePageAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t n)
    {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        const std::size_t bytes = n * sizeof(T);
        if (bytes < kLargeBlockBytes) return std::allocator<T>{}.allocate(n);
        return static_cast<T*>(AllocateLargeBlock(bytes));
    }
    void deallocate(T* p, std::size_t n) noexcept
    {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < kLargeBlockBytes)
            std::allocator<T>{}.deallocate(p, n);
        else
            FreeLargeBlock(p, bytes);
    }

    template <class U>
    bool operator==(const HugePageAllocator<U>&) const noexcept
    {
        return true;
    }
};

}  // namespace kelvo
