/*
 * Checks the dial-up program of a PC whose modem has no line: the fields it demands, the way a
 * call fails and what happens to a status that arrives once the program is closed. SetUp swaps the
 * card, opens the window and starts the program, so each test begins with dialup ready. Time is
 * moved by firing the scheduler's timers by hand, and posted events are delivered after each step
 * so that the label catches up.
 */
#include "tests/gui/devices/DeviceWindowKit.h"

#include "documents/NetworkFile.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Pc.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/ports/Module.h"
#include "engine/ports/PortType.h"
#include "gui/devices/DeviceWindowRegistry.h"
#include "gui/devices/WorkstationDialog.h"
#include "gui/devices/WorkstationDialup.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

namespace WorkstationDialupCases {

namespace {

using DeviceWindowKit::CDeviceWindowTest;

// A PC whose card is the host modem, its line not cabled to any phone network.
class WorkstationDialupTest : public CDeviceWindowTest
{
protected:
    // The base class comes first, since place and clickIcon need what it sets up. A failed
    // assertion here keeps the test body from running, so the tests use the three pointers
    // unchecked.
    void SetUp() override
    {
        CDeviceWindowTest::SetUp();
        pc = dynamic_cast<Device::CPc*>(place(Device::ePc, "PC-CX", QPointF(150, 300)));
        ASSERT_NE(pc, nullptr);
        {
            Simulation::CEngineLock lock;
            Port::CModule* root = pc->getModuleTree();
            // Slot 0 has to be emptied before the modem can take it.
            root->removeModule(0);
            ASSERT_TRUE(root->insertModule(Port::createModule(Port::eCxHostModule, "CX-HOST-QB-1AM"), 0));
        }
        // The swap must be finished before the icon is clicked, so that the window opens on a PC
        // that already has the modem at port 0, where dial-up looks for it.
        ASSERT_EQ(pc->getPortAt(0)->getType(), Port::eModem);
        clickIcon(pc);
        dialog = dynamic_cast<CWorkstationDialog*>(getDeviceDialog(pc));
        ASSERT_NE(dialog, nullptr);
        dialog->c_physicalTab->setCurrentWidget(dialog->m_DeskTopTab);
        QTest::mouseClick(dialog->desktopFrame()->findChild<QPushButton*>("m_dialupButton"), Qt::LeftButton);
        dialup = qobject_cast<CWorkstationDialup*>(dialog->application());
        ASSERT_NE(dialup, nullptr);
    }
    Simulation::CScheduler* scheduler() const { return window->getNetworkFile()->getScheduler(); }

    Device::CPc* pc = nullptr;
    CWorkstationDialog* dialog = nullptr;
    CWorkstationDialup* dialup = nullptr;
};

} // namespace

TEST_F(WorkstationDialupTest, EveryFieldIsNeededAndAnUncabledModemHasNoDialTone)
{
    EXPECT_TRUE(dialup->m_dialButton->isVisible());
    EXPECT_FALSE(dialup->m_disconnectBtn->isVisible());
    EXPECT_FALSE(dialup->m_cancelButton->isVisible());
    // The password is left empty, and that alone is enough for the refusal.
    dialup->m_unameInputEdit->setText("student");
    dialup->m_dialInputEdit->setText("5551");
    QTest::mouseClick(dialup->m_dialButton, Qt::LeftButton);
    ASSERT_EQ(prompt.calls.size(), 1u);
    EXPECT_EQ(prompt.calls[0].caption, "Incomplete fields");
    EXPECT_EQ(prompt.calls[0].text, "All fields are required to establish a connection.");
    prompt.calls.clear();

    dialup->m_passInputEdit->setText("cisco");
    // Read before the dial, so the time measured below covers the whole call.
    const std::uint64_t start = scheduler()->currentTime();
    QTest::mouseClick(dialup->m_dialButton, Qt::LeftButton);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(prompt.calls.empty());
    EXPECT_EQ(dialup->m_statusMessage->text(), "Dialing...");
    EXPECT_TRUE(dialup->m_disconnectBtn->isVisible());
    EXPECT_FALSE(dialup->m_dialButton->isVisible());
    // Ends when the status changes, when no timer is left or after 10000 ms of simulated time, so
    // a call that never resolves fails the check below and does not hang.
    while (dialup->m_statusMessage->text() == "Dialing..." && !scheduler()->isEmpty()
        && scheduler()->currentTime() < start + 10000) {
        scheduler()->fireNextTimer();
        QCoreApplication::sendPostedEvents();
    }
    EXPECT_EQ(dialup->m_statusMessage->text(), "No dial tone.");
    // The failure may not come before 2000 ms, and the upper bound allows less than 100 ms more:
    // 2000 and 2099 pass, 1999 and 2100 do not.
    EXPECT_GE(scheduler()->currentTime() - start, 2000u);
    EXPECT_LT(scheduler()->currentTime() - start, 2100u) << "the network answers within 2000 ms or not at all";
    EXPECT_TRUE(dialup->m_dialButton->isVisible());
    EXPECT_EQ(dialup->m_dialInputEdit->text(), "5551") << "the fields keep what was typed";

    // Hanging up from the window's modem, port 0, whichever page the Config tab shows.
    dialog->showGlobalSettings();
    // The slot is called directly, so the result does not depend on whether the button is visible
    // just now.
    dialup->m_disconnectBtn_clicked();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(dialup->m_statusMessage->text(), "Disconnected.");
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(WorkstationDialupTest, AStatusWithoutTheDialupProgramOpenChangesNothing)
{
    QTest::mouseClick(dialup->m_closeButton, Qt::LeftButton);
    // Makes sure the program is really deleted, so the status below finds no widget to go to.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialog->application(), nullptr);
    // Even a successful status must neither open the program again nor touch the deleted one.
    dialog->forwardDialupStatus("Connected.", true);
    EXPECT_EQ(dialog->application(), nullptr);
}

} // namespace WorkstationDialupCases
