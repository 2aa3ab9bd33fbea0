#pragma once

#include "engine/core/Type7.h"

namespace CommandSet {

using Util::decodeType7Password;
using Util::encodeType7Password;

} // namespace CommandSet
