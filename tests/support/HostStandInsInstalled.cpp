// Compiled into each test program whose end devices are built without the host stack's families.
#include "tests/support/HostStandIns.h"

namespace {

const bool g_hostStandInsInstalled = (Test::installHostStandIns(), true);

} // namespace
