#include "engine/core/Random.h"

#include <algorithm>
#include <utility>
#include <mutex>

namespace Util {
namespace {

std::mutex g_randomMutex;
std::uint64_t g_state = 1;
std::function<int()> g_source;

} // namespace

int random()
{
    std::lock_guard<std::mutex> guard(g_randomMutex);
    if (g_source)
        return std::clamp(g_source(), 0, kRandomMax);
    // 48-bit linear congruential generator; the top 15 bits of the state are
    // the value, which keeps the low-bit periodicity of a plain LCG away.
    g_state = (g_state * 0x5DEECE66DULL + 0xBULL) & ((1ULL << 48) - 1);
    return static_cast<int>(g_state >> 33);
}

void seedRandom(std::uint32_t seed)
{
    std::lock_guard<std::mutex> guard(g_randomMutex);
    g_state = ((static_cast<std::uint64_t>(seed) << 16) | 0x330EULL) & ((1ULL << 48) - 1);
}

CScopedRandomSource::CScopedRandomSource(std::function<int()> source)
{
    std::lock_guard<std::mutex> guard(g_randomMutex);
    m_previous = std::exchange(g_source, std::move(source));
}

CScopedRandomSource::~CScopedRandomSource()
{
    std::lock_guard<std::mutex> guard(g_randomMutex);
    g_source = std::move(m_previous);
}

} // namespace Util
