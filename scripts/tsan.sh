#!/usr/bin/env bash
# The engine tests that run a scheduler thread beside the test thread, and the window tests, whose every
# document runs one, built with ThreadSanitizer: a lock taken in the wrong order (DESIGN's lock order) or a
# race between the threads fails the run. Not part of ./test.sh: it is a separate build of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
jobs="${CX_JOBS:-$(nproc)}"
targets=(test_engine_core test_engine_devices test_protocols_routing test_protocols_rip test_gui_shell
  test_gui_workspace test_gui_devices test_gui_forms test_gui_simulation test_gui_simulation_traffic test_gui_activity)
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCX_TSAN=ON \
  -DCX_UNITY=ON -DCX_BUILD_TESTS=ON >/dev/null
cmake --build build/tsan -j "$jobs" --target "${targets[@]}"
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/scripts/tsan-suppressions.txt ${TSAN_OPTIONS:-}"
export QT_QPA_PLATFORM=offscreen
status=0
for target in "${targets[@]}"; do
  binary=$(find build/tsan/tests -type f -name "$target" | head -n 1)
  echo "== $target"
  "$binary" --gtest_brief=1 || status=1
done
exit $status
