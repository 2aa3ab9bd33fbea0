#include "tests/gui/support/ShownWindow.h"

#include "documents/NetworkFile.h"
#include "gui/shell/DevicePalette.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/Workspace.h"

#include <QtTest/QTest>

namespace GuiKit {

void CShownWindowTest::SetUp()
{
    startOnce();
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
    QTest::mouseClick(box->modelButtons().front(), Qt::LeftButton);
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at(view()->findComponentItem(a)->centrePoint()));
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at(view()->findComponentItem(b)->centrePoint()));
}

} // namespace GuiKit
