#!/bin/sh
# Writes the guide's command reference (help/default/commands) again from the router's and switch's command
# trees, through the test that checks it. Run after ./test.sh has built build/test.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
cmake --build "$root/build/test" -j"${CX_JOBS:-3}" --target test_cli_router
CX_WRITE_COMMAND_REFERENCE=1 ASAN_OPTIONS=detect_leaks=0 "$root/build/test/tests/cli/router/test_cli_router" \
  --gtest_filter='CommandReference.TheCommittedPages*'
