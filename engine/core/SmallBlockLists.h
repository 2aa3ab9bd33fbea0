#pragma once

#include <cstddef>

namespace Util {

// The free lists one thread keeps for the small-block allocator: freed blocks by size in steps of 16 bytes,
// handed out again before the global operator new is asked. Larger blocks go straight to the global operator.
// A block may be freed into another thread's lists than the one it came from: every block comes from the
// global operator new with its rounded size, so any thread's lists can keep or give back any block.
class CBlockLists
{
public:
    static constexpr std::size_t kStep = 16;
    static constexpr std::size_t kLargest = 1024;
    static constexpr std::size_t kClasses = kLargest / kStep;
    // Beyond this many free blocks of one size the lists give them back: a burst does not pin its peak.
    static constexpr std::size_t kKeptPerClass = 4096;

    explicit CBlockLists(std::size_t keptPerClass = kKeptPerClass) noexcept : m_keptPerClass(keptPerClass) { }
    ~CBlockLists() { end(); }
    CBlockLists(const CBlockLists&) = delete;
    CBlockLists& operator=(const CBlockLists&) = delete;

    void* allocate(std::size_t size);
    // The size must be the one the block was allocated with.
    void free(void* block, std::size_t size) noexcept;
    // The thread ends: what the lists keep goes back, and blocks freed later (by the thread's last
    // destructors) go straight back too.
    void end() noexcept;

    // How many free blocks of the class holding this size the lists keep.
    std::size_t kept(std::size_t size) const noexcept;
    // The size the global operator is asked for a block of this size.
    static constexpr std::size_t blockSize(std::size_t size) noexcept
    {
        return pooled(size) ? ((size - 1) / kStep + 1) * kStep : size;
    }
    static constexpr bool pooled(std::size_t size) noexcept { return size != 0 && size <= kLargest; }

private:
    struct CFreeBlock
    {
        CFreeBlock* next;
    };

    CFreeBlock* m_free[kClasses] = {};
    std::size_t m_count[kClasses] = {};
    std::size_t m_keptPerClass;
    bool m_ended = false;
};

} // namespace Util
