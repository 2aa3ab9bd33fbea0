#include "engine/core/SmallBlocks.h"

#include <new>

namespace Util {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kStep = 16;
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kClasses = kLargest / kStep;
// Beyond this many free blocks of one size a thread gives them back: a burst does not pin its peak.
constexpr std::size_t kKeptPerClass = 4096;

struct CFreeBlock
{
    CFreeBlock* next;
};

// Frees what it still keeps when its thread ends (a document's scheduler thread comes and goes).
struct CThreadBlocks
{
    CFreeBlock* free[kClasses] = {};
    std::size_t count[kClasses] = {};
    bool ended = false; // objects freed by later destructors of the thread go straight back

    ~CThreadBlocks()
    {
        ended = true;
        for (std::size_t i = 0; i < kClasses; ++i) {
            while (CFreeBlock* block = free[i]) {
                free[i] = block->next;
                ::operator delete(block, (i + 1) * kStep);
            }
        }
    }
};

thread_local CThreadBlocks t_blocks;

} // namespace

void* allocateSmall(std::size_t size)
{
    if (!kPooled || size == 0 || size > kLargest)
        return ::operator new(size);
    const std::size_t index = (size - 1) / kStep;
    CThreadBlocks& blocks = t_blocks;
    if (CFreeBlock* block = blocks.ended ? nullptr : blocks.free[index]) {
        blocks.free[index] = block->next;
        --blocks.count[index];
        return block;
    }
    return ::operator new((index + 1) * kStep);
}

void freeSmall(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    if (!kPooled || size == 0 || size > kLargest) {
        ::operator delete(block, size);
        return;
    }
    const std::size_t index = (size - 1) / kStep;
    CThreadBlocks& blocks = t_blocks;
    if (blocks.ended || blocks.count[index] >= kKeptPerClass) {
        ::operator delete(block, (index + 1) * kStep);
        return;
    }
    auto* free = static_cast<CFreeBlock*>(block);
    free->next = blocks.free[index];
    blocks.free[index] = free;
    ++blocks.count[index];
}

} // namespace Util
