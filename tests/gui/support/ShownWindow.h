#pragma once

#include "gui/shell/AppWindow.h"
#include "tests/gui/support/GuiKit.h"

#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <gtest/gtest.h>

#include <QtCore/QRect>
#include <QtCore/QString>

#include <memory>
#include <utility>
#include <vector>

class CLogicalWorkspace;
class CNetwork;
namespace Device {
class CDevice;
}

namespace GuiKit {

// The program's main window, shown, with the documents' clocks standing still: the tests step them themselves.
class CShownWindowTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override { window.reset(); }

    CNetwork* network() const;
    CLogicalWorkspace* view() const;
    QPoint at(const QPointF& scene) const;
    // "Automatically Choose Connection Type" from the palette, then the two devices.
    void autoCable(Device::CDevice* a, Device::CDevice* b);

    std::unique_ptr<CAppWindow> window;
};

// The widget's rectangle on the screen.
QRect globalRect(const QWidget* widget);

// What a window opened over the main window must leave free, by name, on the screen: the menu bar, the tool
// bar, the mode bars and their switches, the tool box.
std::vector<std::pair<QString, QRect>> mainWindowControls(const CAppWindow& window);

} // namespace GuiKit
