#!/bin/sh
# Writes the guide's lab networks (help/default/labs/*.cxn) again with the program's own writer, through the
# test that builds them. Run after ./test.sh has built build/test; then run the labs test to check them.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
cmake --build "$root/build/test" -j"${CX_JOBS:-3}" --target test_gui_shell
CX_WRITE_LABS=1 QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 "$root/build/test/tests/gui/shell/test_gui_shell" \
  --gtest_filter='LabsTest.TheLabNetworksAreWrittenByTheProgramWhenAsked'
