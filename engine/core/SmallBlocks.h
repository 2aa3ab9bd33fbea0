#pragma once

#include <cstddef>

namespace Util {

// Memory for the small objects made and freed for every frame (packets, headers, timers, frame instances):
// each thread keeps the blocks it freed, by size in steps of 16 bytes, and hands them out again, so that the
// packet road does not go through the general allocator at every layer. Larger blocks, and every block in a
// sanitised build (so that its checks keep seeing each object), go to the global operator new.
void* allocateSmall(std::size_t size);
// The size must be the one the block was allocated with.
void freeSmall(void* block, std::size_t size) noexcept;

// The same blocks for the nodes and arrays of a standard container.
template <class T> struct CSmallAllocator
{
    using value_type = T;

    CSmallAllocator() = default;
    template <class U> CSmallAllocator(const CSmallAllocator<U>&) noexcept { }

    T* allocate(std::size_t count) { return static_cast<T*>(allocateSmall(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { freeSmall(block, count * sizeof(T)); }
    template <class U> bool operator==(const CSmallAllocator<U>&) const noexcept { return true; }
};

} // namespace Util

// Gives a class (and every class derived from it) the small-block operator new and delete.
#define CX_SMALL_BLOCKS                                                                                    \
    static void* operator new(std::size_t size) { return Util::allocateSmall(size); }                    \
    static void operator delete(void* block, std::size_t size) noexcept { Util::freeSmall(block, size); }
