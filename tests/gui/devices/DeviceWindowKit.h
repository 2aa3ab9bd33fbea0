#pragma once

#include "tests/gui/support/ShownWindow.h"

#include <QtCore/QPointF>
#include <QtCore/QString>

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

class CCommandLine;
class CFamilyDialog;
class QLineEdit;
class QMimeData;
class QWidget;
namespace Device {
class CAccessPoint;
class CDevice;
class CHalvoDevice;
class CPc;
class CRouter;
class CServer;
}
namespace CommandSet {
class CConsoleLine;
}

namespace DeviceWindowKit {

// Every kind of device window, with the cards and modules that give a window its other pages.
enum class EWindow {
    ePrinter,
    ePrinterWireless,
    ePc,
    eLaptop,
    ePcModem,
    eServer,
    eServerWireless,
    ePhone,
    eAccessPoint,
    eBridge,
    eHub,
    eRepeater,
    eCloud,
    eDslModem,
    eCableModem,
    eHomeRouter,
    eRouter,
    eRouterSerial,
    eRouterSwitchModule,
    eSwitch,
    eSwitchLayerThree,
};

struct SWindow
{
    const char* name;
    EWindow window;
};

void PrintTo(const SWindow& row, std::ostream* out);
// One row per kind of window, for a test that covers them all.
const std::vector<SWindow>& everyDeviceWindow();

// The main window with the device windows installed, a recording prompt and seam, and devices placed as the
// user places them, in simulated time.
class CDeviceWindowTest : public GuiKit::CShownWindowTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    Device::CDevice* place(int type, const std::string& model, const QPointF& point);
    // A "PC-CX" whose card was swapped, with the PC off, for the wireless card; null when it cannot be.
    Device::CPc* wirelessPc(const QPointF& point);
    // An access point whose network "lab" asks the WEP key 0123456789; null when it cannot be placed.
    Device::CAccessPoint* wepAccessPoint(const QPointF& point);
    // A server at 10.9.9.2/24 whose pool leases 10.9.9.100 to 10.9.9.149 with the gateway and DNS server given
    // (null ones handed out as none); null when it cannot be placed.
    Device::CServer* leasingServer(const QPointF& point, const std::string& gateway, const std::string& dns);
    // A "Router-CX" named "Router0" that boots from a startup configuration to "Press RETURN to get started!".
    Device::CRouter* bootedRouter(const QPointF& point = QPointF(300, 200));
    // A router or switch of the model that boots from the startup configuration to "Press RETURN to get
    // started!".
    Device::CHalvoDevice* bootedDevice(
        int type, const std::string& model, const std::vector<std::string>& startup, const QPointF& point);
    // A device of the window's kind, placed, with its card or module and booted where it has them; null when
    // it cannot be made.
    Device::CDevice* placeWindow(EWindow window);
    // A host whose card is swapped, with the host off, for another.
    Device::CDevice* withCard(Device::CDevice* device, const char* card);
    // A booted router whose board holds the module in the bay (-1: the board's first card slot).
    Device::CDevice* routerWith(const char* model, int bay, int moduleType, const char* module);
    // Fires the document's timers due within the span and delivers what they posted.
    void runSeconds(int seconds);
    void clickIcon(Device::CDevice* device);
    // The device's open window, as the registry has it.
    CFamilyDialog* windowOf(Device::CDevice* device) const;
    CCommandLine* terminalOf(Device::CDevice* device) const;
    CCommandLine* commandViewOf(Device::CDevice* device) const;
    static CommandSet::CConsoleLine* consoleOf(Device::CDevice* device);
    // The widget's text once the output posted to it is shown.
    static QString screen(CCommandLine* view);
    // The error boxes shown so far, then forgotten.
    std::vector<QString> takeErrors();
    // A click on the row of the window's Config column that shows the text.
    static void clickConfigRow(CFamilyDialog* dialog, const QString& text);

    GuiKit::CRecordingPrompt prompt;
    GuiKit::CRecordingSeam seam;
};

// Types the text into the field as the user does, replacing what it held (an empty text deletes it), then
// leaves it with Tab.
void typeAndTab(QLineEdit* edit, const QString& text);

// A drag that enters the widget at its centre and is let go there.
void dropOn(QWidget* target, const QMimeData* data);

// The input runs on the GUI thread while another thread holds the engine lock, as a timer firing would: the
// engine must not see the value change before the lock is free again. The lock is held for `reads` reads,
// long enough for a click or a typed field to reach the engine.
void expectChangedUnderEngineLock(
    const std::function<void()>& input, const std::function<QString()>& read, int reads = 3000000);

} // namespace DeviceWindowKit
