#!/usr/bin/env bash
# Builds Corvalumenix with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build/test" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DCX_SANITIZE=ON -DCX_UNITY=ON -DCX_BUILD_TESTS=ON >/dev/null
cmake --build "$root/build/test" -j "$CX_JOBS"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$root/build/test"
ctest --output-on-failure -j "$CX_JOBS" --timeout 300

# The picture of the worked network, taken with the X platform under Xvfb; the test fails on a blank window.
QT_QPA_PLATFORM=xcb CX_SCREENSHOT="$root/build/test/window.png" xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$root/build/test/tests/gui/shell/test_gui_shell" --gtest_filter='AppWindowTest.PictureOfTheWorkedNetworkIsNotBlank'
echo "Window picture: build/test/window.png"

# The router's window on its CLI tab after a boot, under Xvfb as well; the test fails on a blank window.
QT_QPA_PLATFORM=xcb CX_SCREENSHOT="$root/build/test/router-window.png" xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$root/build/test/tests/gui/devices/test_gui_devices" \
  --gtest_filter='CDeviceWindowTest.PictureOfTheRouterWindowOnItsCliTabIsNotBlank'
echo "Router window picture: build/test/router-window.png"

# The router's window on the Config tab's page of FastEthernet0/0 with an address typed, under Xvfb as well.
QT_QPA_PLATFORM=xcb CX_SCREENSHOT="$root/build/test/router-interface.png" xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$root/build/test/tests/gui/devices/test_gui_devices" \
  --gtest_filter='PortPagesTest.PictureOfTheRouterWindowOnAnInterfacePageIsNotBlank'
echo "Router interface page picture: build/test/router-interface.png"

# The switch's window on the Config tab's page of a trunk port, under Xvfb as well.
QT_QPA_PLATFORM=xcb CX_SCREENSHOT="$root/build/test/switch-port.png" xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$root/build/test/tests/gui/devices/test_gui_devices" \
  --gtest_filter='SwitchPagesTest.PictureOfTheSwitchWindowOnAPortPageIsNotBlank'
echo "Switch port page picture: build/test/switch-port.png"

# The server's window on its DNS page, under Xvfb as well; the test fails on a blank window.
QT_QPA_PLATFORM=xcb CX_SCREENSHOT="$root/build/test/server-window.png" xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$root/build/test/tests/gui/devices/test_gui_devices" \
  --gtest_filter='CServerWindowTest.PictureOfTheServerWindowOnItsDnsPageIsNotBlank'
echo "Server window picture: build/test/server-window.png"

# The simulation panel with captured events and an open PDU information window, under Xvfb as well.
QT_QPA_PLATFORM=xcb CX_SIMULATION_SCREENSHOT="$root/build/test/simulation.png" xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$root/build/test/tests/gui/simulation/test_gui_simulation" \
  --gtest_filter='SimulationPanelTest.PictureOfThePanelWithEventsAndAPduWindowIsNotBlank'
echo "Simulation picture: build/test/simulation.png"

# The logical view in simulation mode with an envelope on its link and the User-Created Packet Window listing it.
QT_QPA_PLATFORM=xcb CX_SIMULATION_SCREENSHOT="$root/build/test/simulation-envelope.png" xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$root/build/test/tests/gui/simulation/test_gui_simulation" \
  --gtest_filter='SimulationRoadTest.APingFromTheEnvelopeToolIsSteppedHopByHopAndAnimatedOnEachLink'
echo "Envelope picture: build/test/simulation-envelope.png"

# The PC's window on its Desktop with the Command Prompt open after a ping, under Xvfb as well.
QT_QPA_PLATFORM=xcb CX_SCREENSHOT="$root/build/test/pc-window.png" xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$root/build/test/tests/gui/devices/test_gui_devices" \
  --gtest_filter='WorkstationDialogTest.PictureOfThePcDesktopWithAPingInItsCommandPromptIsNotBlank'
echo "PC window picture: build/test/pc-window.png"

# The activity's instruction window and its results window over the main window, under Xvfb as well.
QT_QPA_PLATFORM=xcb CX_ACTIVITY_SCREENSHOTS="$root/build/test" xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$root/build/test/tests/gui/activity/test_gui_activity" \
  --gtest_filter='ActivityWindow.PictureOfTheInstructionAndResultsWindowsIsNotBlank'
echo "Activity pictures: build/test/activity-instructions.png, build/test/activity-results.png"
