#pragma once

#include <cstdint>
#include <functional>

namespace Util {

// The project-wide random source. Protocol formulas assume values 0..32767
// (as the C library's rand() gives on some platforms, but not on Linux), so
// every engine part draws from here. Tests seed it to repeat jitter, random
// MAC addresses and back-off delays.
constexpr int kRandomMax = 32767;

int random();                    // 0..32767, thread-safe
void seedRandom(std::uint32_t seed);

// For the life of the scope every draw comes from `source` (values outside 0..32767 are clamped), so that a
// test can fix each draw of a back-off; the previous source comes back at the end. Scopes nest.
class CScopedRandomSource
{
public:
    explicit CScopedRandomSource(std::function<int()> source);
    CScopedRandomSource(const CScopedRandomSource&) = delete;
    CScopedRandomSource& operator=(const CScopedRandomSource&) = delete;
    ~CScopedRandomSource();

private:
    std::function<int()> m_previous;
};

} // namespace Util
