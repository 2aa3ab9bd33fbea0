#!/usr/bin/env bash
# The engine tests that run a scheduler thread beside the test thread, and the window tests, whose every
# document runs one, built with ThreadSanitizer: a lock taken in the wrong order (DESIGN's lock order) or a
# race between the threads fails the run. Not part of ./test.sh: it is a separate build of its own.
# Each program must run every test it lists to its end with no report from the sanitizer; one that stops
# early (a report, a crash, the sanitizer's own refusal) fails the run, and the summary names it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
jobs="${CX_JOBS:-$(nproc)}"
targets=(test_engine_core test_engine_devices test_protocols_routing test_protocols_rip test_gui_shell
  test_gui_workspace test_gui_devices test_gui_forms test_gui_simulation test_gui_simulation_traffic test_gui_activity)
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCX_TSAN=ON \
  -DCX_UNITY=ON -DCX_WERROR=ON -DCX_BUILD_TESTS=ON >/dev/null
cmake --build build/tsan -j "$jobs" --target "${targets[@]}"
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/scripts/tsan-suppressions.txt ${TSAN_OPTIONS:-}"
export QT_QPA_PLATFORM=offscreen
logs=build/tsan/logs
mkdir -p "$logs"
failed=()
for target in "${targets[@]}"; do
  binary=$(find build/tsan/tests -type f -name "$target" | head -n 1)
  log="$logs/$target.txt"
  # The tests the program has, as GoogleTest counts them (disabled ones are not run).
  listed=$("$binary" --gtest_list_tests | grep '^  ' | grep -vc '^  DISABLED_' || true)
  echo "== $target ($listed tests)"
  code=0
  "$binary" --gtest_brief=1 >"$log" 2>&1 || code=$?
  grep -v '^This plugin does not support' "$log" | grep -E 'ThreadSanitizer|FAILED|\[  PASSED  \]' || true
  ran=$(sed -n 's/^\[==========\] \([0-9]*\) tests\? from .* ran\..*/\1/p' "$log")
  if [ "$code" -ne 0 ] || grep -q 'ThreadSanitizer' "$log" || [ "${ran:-0}" != "$listed" ]; then
    echo "$target: exit $code, ran ${ran:-none} of $listed tests (output in $log)"
    failed+=("$target")
  fi
done
if ((${#failed[@]})); then
  echo "Thread check failed: ${failed[*]}"
  exit 1
fi
echo "Thread check: ${#targets[@]} programs ran all their tests with no report."
