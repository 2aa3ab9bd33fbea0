#include "engine/core/Random.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

namespace Util {
namespace {

// The state moves by compare-and-swap, so that a draw (every jitter and back-off) takes no lock; the mutex
// guards only a test's replacement source.
std::mutex g_randomMutex;
std::atomic<std::uint64_t> g_state{1};
std::atomic<bool> g_hasSource{false};
std::function<int()> g_source;

// 48-bit linear congruential generator; the top 15 bits of the state are the value, which keeps the low-bit
// periodicity of a plain LCG away.
constexpr std::uint64_t next(std::uint64_t state)
{
    return (state * 0x5DEECE66DULL + 0xBULL) & ((1ULL << 48) - 1);
}

} // namespace

int random()
{
    if (g_hasSource.load(std::memory_order_acquire)) {
        std::lock_guard<std::mutex> guard(g_randomMutex);
        if (g_source)
            return std::clamp(g_source(), 0, kRandomMax);
    }
    std::uint64_t state = g_state.load(std::memory_order_relaxed);
    std::uint64_t moved = next(state);
    while (!g_state.compare_exchange_weak(state, moved, std::memory_order_relaxed))
        moved = next(state);
    return static_cast<int>(moved >> 33);
}

void seedRandom(std::uint32_t seed)
{
    g_state.store(((static_cast<std::uint64_t>(seed) << 16) | 0x330EULL) & ((1ULL << 48) - 1),
                  std::memory_order_relaxed);
}

CScopedRandomSource::CScopedRandomSource(std::function<int()> source)
{
    std::lock_guard<std::mutex> guard(g_randomMutex);
    m_previous = std::exchange(g_source, std::move(source));
    g_hasSource.store(static_cast<bool>(g_source), std::memory_order_release);
}

CScopedRandomSource::~CScopedRandomSource()
{
    std::lock_guard<std::mutex> guard(g_randomMutex);
    g_source = std::move(m_previous);
    g_hasSource.store(static_cast<bool>(g_source), std::memory_order_release);
}

} // namespace Util
