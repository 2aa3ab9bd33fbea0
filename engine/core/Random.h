#pragma once

#include <cstdint>

namespace Util {

// The project-wide random source. Protocol formulas assume values 0..32767
// (as the C library's rand() gives on some platforms, but not on Linux), so
// every engine part draws from here. Tests seed it to repeat jitter, random
// MAC addresses and back-off delays.
constexpr int kRandomMax = 32767;

int random();                    // 0..32767, thread-safe
void seedRandom(std::uint32_t seed);

} // namespace Util
