/*
 * Keeps freed small blocks in singly linked lists, one for each 16-byte size class, and serves new
 * requests from them. A request pops the head of its class's list, and an empty list falls back to
 * the global operator new. A freed block is pushed back on the front, its own first bytes holding
 * the link. The last two functions reach the calling thread's lists, so no lock is needed.
 */
#include "engine/core/SmallBlocks.h"

#include "engine/core/SmallBlockLists.h"

#include <new>

namespace Util {

void* CBlockLists::allocate(std::size_t size)
{
    if (!pooled(size))
        return ::operator new(size);
    // Sizes 1 to 16 fall in class 0, 17 to 32 in class 1, and 1024 in class 63, the last.
    const std::size_t index = (size - 1) / kStep;
    if (CFreeBlock* block = m_ended ? nullptr : m_free[index]) {
        m_free[index] = block->next;
        --m_count[index];
        return block;
    }
    return ::operator new(blockSize(size));
}

void CBlockLists::free(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    if (!pooled(size)) {
        ::operator delete(block, size);
        return;
    }
    const std::size_t index = (size - 1) / kStep;
    // A 20-byte block was obtained as 32 bytes, so the sized delete must be told 32.
    if (m_ended || m_count[index] >= m_keptPerClass) {
        ::operator delete(block, blockSize(size));
        return;
    }
    auto* free = static_cast<CFreeBlock*>(block);
    free->next = m_free[index];
    m_free[index] = free;
    ++m_count[index];
}

void CBlockLists::end() noexcept
{
    m_ended = true;
    for (std::size_t i = 0; i < kClasses; ++i) {
        while (CFreeBlock* block = m_free[i]) {
            // The link lies inside the block, so it is read before the block is deleted.
            m_free[i] = block->next;
            ::operator delete(block, (i + 1) * kStep);
        }
        m_count[i] = 0;
    }
}

std::size_t CBlockLists::kept(std::size_t size) const noexcept
{
    return pooled(size) ? m_count[(size - 1) / kStep] : 0;
}

namespace {

// The sanitiser keeps seeing each object only if every block goes through the global operator.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

// Ends with its thread (a document's scheduler thread comes and goes).
thread_local CBlockLists t_blocks;

} // namespace

void* allocateSmall(std::size_t size)
{
    if constexpr (!kPooled)
        return ::operator new(size);
    return t_blocks.allocate(size);
}

void freeSmall(void* block, std::size_t size) noexcept
{
    if constexpr (!kPooled) {
        ::operator delete(block, size);
        return;
    }
    t_blocks.free(block, size);
}

} // namespace Util
