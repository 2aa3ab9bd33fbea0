/*
 * Gives each test a shown main window and drives it with simulated mouse clicks. SetUp builds the
 * window, the accessors look up its current network and view on every call, and autoCable clicks
 * through them. The free functions turn widgets into screen rectangles.
 */
#include "tests/gui/support/ShownWindow.h"

#include "documents/NetworkFile.h"
#include "gui/shell/DevicePalette.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/Workspace.h"

#include <QtTest/QTest>
#include <QtWidgets/QMenuBar>

namespace GuiKit {

void CShownWindowTest::SetUp()
{
    startOnce();
    // Set before the window is built, so that no document clock runs while it is being made.
    CAppWindow::setSchedulersResumed(false);
    window = std::make_unique<CAppWindow>();
    window->show();
}

CNetwork* CShownWindowTest::network() const
{
    return window->getNetworkFile()->getNetwork();
}

CLogicalWorkspace* CShownWindowTest::view() const
{
    return window->currentWorkspace()->logicalView();
}

QPoint CShownWindowTest::at(const QPointF& scene) const
{
    return view()->mapFromScene(scene);
}

void CShownWindowTest::autoCable(Device::CDevice* a, Device::CDevice* b)
{
    CNetworkComponentBox* box = window->componentBox();
    box->showCategory(4);
    // The first button of this category is the automatic cable. Both devices need an icon in the
    // current view.
    QTest::mouseClick(box->modelButtons().front(), Qt::LeftButton);
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at(view()->findComponentItem(a)->centrePoint()));
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at(view()->findComponentItem(b)->centrePoint()));
}

QRect globalRect(const QWidget* widget)
{
    return widget ? QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()) : QRect();
}

std::vector<std::pair<QString, QRect>> mainWindowControls(const CAppWindow& window)
{
    std::vector<std::pair<QString, QRect>> controls { { QStringLiteral("menu bar"), globalRect(window.menuBar()) } };
    for (const char* name : { "Main Toolbar", "m_PLFrame", "Physical/Logical Switch", "m_pPLToolBox", "m_RSFrame",
             "Realtime/Simulation Switch" }) {
        const auto* widget = window.findChild<const QWidget*>(QLatin1String(name));
        // Not fatal: a control that is not found fails the test, yet keeps its place in the list
        // with an empty rectangle.
        EXPECT_NE(widget, nullptr) << name;
        controls.emplace_back(QLatin1String(name), globalRect(widget));
    }
    return controls;
}

} // namespace GuiKit
