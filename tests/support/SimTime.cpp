#include "tests/support/SimTime.h"

#include "engine/core/Random.h"

namespace Test {

void seedRandom(std::uint32_t seed)
{
    Util::seedRandom(seed);
}

} // namespace Test
