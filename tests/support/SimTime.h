#pragma once

#include <cstdint>

namespace Test {

// Seeds the project-wide random source so that jitter and random addresses repeat.
void seedRandom(std::uint32_t seed = 1);

} // namespace Test
