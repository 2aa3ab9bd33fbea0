#pragma once

#include "gui/simulation/PanelAnimation.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/gui/support/ShownWindow.h"

#include <QtCore/QString>

#include <string>
#include <vector>

class CSimulationPanel;
class QTreeWidgetItem;
namespace Device {
class CDevice;
}
namespace Simulation {
class CSimulation;
}

namespace SimulationKit {

// The panel's calls to the animation, in order; the speed is kept as the controller keeps it.
class CRecordingAnimation : public CPanelAnimation
{
public:
    CRecordingAnimation() { setPanelAnimation(this); }
    ~CRecordingAnimation() override { setPanelAnimation(nullptr); }
    double getSpeed() const override { return speed; }
    void setSpeed(double value) override { speed = value; }
    void refreshAnimated() override { calls.push_back("animated"); }
    void refreshStill() override { calls.push_back("still"); }
    void refreshView() override { calls.push_back("view"); }
    void clear() override { calls.push_back("clear"); }

    double speed = 0.5;
    std::vector<std::string> calls;
};

// The main window, shown, with the engine's ping road placed on its logical view:
//   PC0 10.0.0.2 - Switch0 - Router0 FastEthernet0/0 10.0.0.1 | FastEthernet1/0 192.168.1.1 - PC1 192.168.1.2.
// Nothing is built until buildRoad; the documents' clocks move only when the test moves them.
class CSimulationWindowTest : public GuiKit::CShownWindowTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    CSimulationPanel* panel() const;
    Simulation::CSimulation* simulation() const;
    // Places, boots, addresses and cables the road, lets the spanning tree forward and resolves every address
    // with one ping.
    void buildRoad();
    // Fires every timer of the installed document due within the span, then the posted events.
    void runFor(std::uint32_t milliseconds);
    // Starts a ping job of `count` echoes at the device (1 s apart, 2 s time-out); false without ICMP.
    bool startPing(Device::CDevice* from, const char* to, int count);
    // Shift+S or Shift+R typed at the main window.
    void typeShift(Qt::Key key);
    // Capture / Forward on the panel until a step adds no row; at most `limit` steps.
    void forwardUntilNothingNew(int limit = 40);
    // The rows of the event list as "Last Device>At Device Type" texts.
    std::vector<std::string> rows() const;
    // A click in the Info cell of the row.
    void clickInfo(int row);
    // The keys typed at the device's console line (Return as "\r"), under the engine lock.
    void typeAt(Device::CDevice* device, const std::string& keys);
    // RIP started on Router0 for both of its networks, as "router rip" and two "network" commands do.
    void startRip();
    // The rows whose Type column reads the text.
    int rowsOfType(const QString& type) const;

    GuiKit::CRecordingPrompt prompt;
    GuiKit::CRecordingSeam seam;
    CRecordingAnimation animation;
    Device::CDevice* pc0 = nullptr;
    Device::CDevice* sw = nullptr;
    Device::CDevice* router = nullptr;
    Device::CDevice* pc1 = nullptr;
    bool pingFinished = false;
    int pingReplies = 0;
};

} // namespace SimulationKit
