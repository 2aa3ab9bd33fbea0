#!/usr/bin/env bash
# Builds Corvalumenix with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build/test" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DCX_SANITIZE=ON -DCX_UNITY=ON -DCX_WERROR=ON -DCX_BUILD_TESTS=ON >/dev/null
cmake --build "$root/build/test" -j "$CX_JOBS"
export QT_QPA_PLATFORM=offscreen
# Dynamic thread-local blocks are not tracked: this compiler's runtime takes a heap block that happens to start
# 16 bytes into a page for an old glibc's header, and its leak check then crashes on the way out of a test that
# passed, depending only on where the heap put things.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$root/build/test"
ctest --output-on-failure -j "$CX_JOBS" --timeout 300

# Pictures taken with the X platform under Xvfb; each test fails on a blank window.
# picture VARIABLE VALUE TEST_BINARY FILTER: runs one picture test with VARIABLE naming where it saves.
picture() {
  env QT_QPA_PLATFORM=xcb "$1=$2" xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$root/build/test/tests/$3" --gtest_filter="$4"
  echo "Picture: $2"
}
shots="$root/build/test"
picture CX_SCREENSHOT "$shots/window.png" gui/shell/test_gui_shell 'AppWindowTest.PictureOfTheWorkedNetworkIsNotBlank'
# The tool box with its seven tools, Select on.
picture CX_SCREENSHOT "$shots/tool-box.png" gui/shell/test_gui_shell 'AppWindowTest.PictureOfTheToolBoxShowsItsSevenTools'
# The home wiring closet with its rack and table, the cables hanging from the ports.
picture CX_SCREENSHOT "$shots/wiring-closet.png" gui/devices/test_gui_devices \
  'RackPicturesTest.TheClosetViewShowsTheRackAndTableWithCablesAndLightsThatFollowTheEngine'
# The physical view's Intercity map with its cities, a building and the grid.
picture CX_SCREENSHOT "$shots/intercity.png" gui/workspace/test_gui_workspace \
  'GeoWindowTest.PictureOfTheIntercityIsNotBlank'
# The Intercity with the physical bar's path and the Physical Locations window beside it.
picture CX_SCREENSHOT "$shots/physical-locations.png" gui/workspace/test_gui_workspace \
  'PhysicalLocationTest.PictureOfTheIntercityWithItsBarAndTheLocationsIsNotBlank'
picture CX_SCREENSHOT "$shots/router-window.png" gui/devices/test_gui_devices \
  'CDeviceWindowTest.PictureOfTheRouterWindowOnItsCliTabIsNotBlank'
picture CX_SCREENSHOT "$shots/router-interface.png" gui/devices/test_gui_devices \
  'PortPagesTest.PictureOfTheRouterWindowOnAnInterfacePageIsNotBlank'
picture CX_SCREENSHOT "$shots/switch-port.png" gui/devices/test_gui_devices \
  'SwitchPagesTest.PictureOfTheSwitchWindowOnAPortPageIsNotBlank'
picture CX_SCREENSHOT "$shots/router-static.png" gui/devices/test_gui_devices \
  'RouterPagesTest.PictureOfTheRouterWindowOnItsStaticPageIsNotBlank'
picture CX_SCREENSHOT "$shots/server-window.png" gui/devices/test_gui_devices \
  'CServerWindowTest.PictureOfTheServerWindowOnItsDnsPageIsNotBlank'
picture CX_SCREENSHOT "$shots/home-router-web.png" gui/devices/test_gui_devices \
  'HomeRouterWebTest.PictureOfTheWebFrameOnBasicSetupInTheRouterWindowIsNotBlank'
picture CX_SCREENSHOT "$shots/pc-window.png" gui/devices/test_gui_devices \
  'WorkstationDialogTest.PictureOfThePcDesktopWithAPingInItsCommandPromptIsNotBlank'
picture CX_SCREENSHOT "$shots/access-point.png" gui/devices/test_gui_devices \
  'LanWindowsTest.PictureOfTheAccessPointWindowOnItsWirelessPageIsNotBlank'
picture CX_SCREENSHOT "$shots/printer-window.png" gui/devices/test_gui_devices \
  'PrinterWindowTest.PictureOfThePrinterWindowOnItsInterfacePageIsNotBlank'
picture CX_SCREENSHOT "$shots/cloud-window.png" gui/devices/test_gui_devices \
  'CloudWindowTest.PictureOfTheCloudWindowOnItsFrameRelayPageIsNotBlank'
picture CX_SCREENSHOT "$shots/ip-phone.png" gui/devices/test_gui_devices \
  'IPPhoneWindowTest.PictureOfTheIpPhoneWindowIsNotBlank'
# A 5453QV's Physical tab with a serial card on its board and a network module in its bay.
picture CX_SCREENSHOT "$shots/router-physical.png" gui/devices/test_gui_devices \
  'ModulePicturesTest.PictureOfARoutersPhysicalTabWithTwoModulesInItsBaysIsNotBlank'
picture CX_SCREENSHOT "$shots/pc-wireless.png" gui/devices/test_gui_devices \
  'WirelessClientTest.PictureOfTheConnectPageIsNotBlank'
# The panel with captured events and an open PDU window; an envelope on its link with the packet list.
picture CX_SIMULATION_SCREENSHOT "$shots/simulation.png" gui/simulation/test_gui_simulation \
  'SimulationPanelTest.PictureOfThePanelWithEventsAndAPduWindowIsNotBlank'
picture CX_SIMULATION_SCREENSHOT "$shots/simulation-envelope.png" gui/simulation/test_gui_simulation \
  'SimulationRoadTest.APingFromTheEnvelopeToolIsSteppedHopByHopAndAnimatedOnEachLink'
# The activity's instruction window and its results window (activity-instructions.png, activity-results.png).
picture CX_ACTIVITY_SCREENSHOTS "$shots" gui/activity/test_gui_activity \
  'ActivityWindow.PictureOfTheInstructionAndResultsWindowsIsNotBlank'
picture CX_HEADER_PAGES_SCREENSHOT "$shots/header-pages.png" gui/simulation/test_gui_simulation \
  'HeaderPagesTest.PictureOfTheEthernetIpAndIcmpPagesIsNotBlank'
# The activity wizard on its Answer Network page, and the main window with its badge (activity-wizard.png,
# activity-wizard-badge.png).
picture CX_ACTIVITY_SCREENSHOTS "$shots" gui/activity/test_gui_activity \
  'ActivityWizardTest.PictureOfTheWizardOnItsAnswerNetworkPageIsNotBlank'
picture CX_OPTIONS_SCREENSHOT "$shots/options.png" gui/shell/test_gui_shell \
  'OptionsDialogTest.PictureOfTheOptionsDialogIsNotBlank'
# The PDU window of a ping's echo at the router, on its Inbound PDU Details tab.
picture CX_PDU_DETAILS_SCREENSHOT "$shots/pdu-details.png" gui/simulation/test_gui_simulation \
  'PDUWindowPictureTest.PictureOfThePduWindowOnItsInboundDetailsIsNotBlank'
picture CX_COMPLEX_PDU_SCREENSHOT "$shots/complex-pdu.png" gui/simulation/test_gui_simulation \
  'ComplexPduTest.PictureOfTheComplexPduDialogIsNotBlank'
# The routing table of the ping road's router in its floating window, opened with the inspect tool.
picture CX_DEVICE_TABLE_SCREENSHOT "$shots/routing-table.png" gui/simulation/test_gui_simulation \
  'DeviceTableTest.PictureOfTheRoutingTableWindowIsNotBlank'
# The program's own help window on the contents page, as it opens where the desktop has no viewer.
picture CX_HELP_SCREENSHOT "$shots/help-window.png" gui/shell/test_gui_shell \
  'HelpWindowTest.PictureOfTheHelpWindowIsNotBlank'
