/*
 * Checks the desktop terminal of a PC that is cabled from its RS-232 port to a router's console. A
 * test picks line settings in the settings panel and presses OK, and the window then shows a
 * terminal. That terminal has a live console when the settings suit the router and the router is
 * on, and is otherwise empty. The cable is kept by the fixture so that a test can pull it out
 * while the terminal is open.
 */
#include "tests/gui/devices/DeviceWindowKit.h"

#include "cli/engine/ConsoleLine.h"
#include "cli/engine/Line.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Network.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/ports/Console.h"
#include "engine/ports/Link.h"
#include "gui/devices/frame/CommandLine.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/pc/WorkstationDialog.h"
#include "gui/devices/pc/WorkstationTerminal.h"

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>

namespace WorkstationTerminalCases {

namespace {

using DeviceWindowKit::CDeviceWindowTest;

// A PC whose RS-232 port has a roll-over cable to a booted router's console.
class WorkstationTerminalTest : public CDeviceWindowTest
{
protected:
    // The cable goes in before the window opens, and the Desktop tab is brought to the front
    // because the terminal button sits there.
    void SetUp() override
    {
        CDeviceWindowTest::SetUp();
        router = bootedRouter(QPointF(450, 200));
        pc = dynamic_cast<Device::CPc*>(place(Device::ePc, "PC-CX", QPointF(150, 300)));
        ASSERT_NE(router, nullptr);
        ASSERT_NE(pc, nullptr);
        plug(router);
        clickIcon(pc);
        dialog = dynamic_cast<CWorkstationDialog*>(getDeviceDialog(pc));
        ASSERT_NE(dialog, nullptr);
        dialog->c_physicalTab->setCurrentWidget(dialog->m_DeskTopTab);
    }
    void plug(Device::CDevice* device)
    {
        Simulation::CEngineLock lock;
        cable = new Link::CCopper(Link::CCopper::eRollOver, 0);
        ASSERT_TRUE(cable->connectPorts(pc->getRs232(), device->getPort("Console")));
        network()->addLink(cable);
    }
    // The settings panel, the choices, then OK.
    CWorkstationTelnetClient* openTerminal(const QString& speed, const QString& bits, const QString& stop)
    {
        // Also works with a terminal or settings panel already open, as the loop below does: the
        // button brings up a new settings panel.
        QTest::mouseClick(dialog->desktopFrame()->findChild<QPushButton*>("m_terminalButton"), Qt::LeftButton);
        auto* settings = qobject_cast<CWorkstationTelnetSettings*>(dialog->application());
        EXPECT_NE(settings, nullptr);
        if (!settings)
            return nullptr;
        settings->m_bpsBox->setCurrentText(speed);
        settings->m_databitBox->setCurrentText(bits);
        settings->m_stopbitBox->setCurrentText(stop);
        QTest::mouseClick(settings->m_okButton, Qt::LeftButton);
        // No event loop runs between the steps of a test, so widgets waiting for deletion are
        // removed here by hand. The settings pointer must not be used after this line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return qobject_cast<CWorkstationTelnetClient*>(dialog->application());
    }

    Device::CRouter* router = nullptr;
    Device::CPc* pc = nullptr;
    Link::CCopper* cable = nullptr;
    CWorkstationDialog* dialog = nullptr;
};

} // namespace

TEST_F(WorkstationTerminalTest, MatchingSettingsGiveTheRoutersConsoleAndOthersAnEmptyTerminal)
{
    struct CCase {
        const char* speed;
        const char* bits;
        const char* stop;
        bool live;
    };
    // Speed and data bits have to match the router's line. Of the stop bits, 1.5 gives an empty
    // terminal, but 2 is accepted as well as 1.
    const CCase cases[] = {
        { "9600", "8", "1", true },
        { "19200", "8", "1", false },
        { "9600", "6", "1", false },
        { "9600", "8", "1.5", false },
        { "9600", "8", "2", true },
    };
    for (const CCase& c : cases) {
        CWorkstationTelnetClient* terminal = openTerminal(c.speed, c.bits, c.stop);
        ASSERT_NE(terminal, nullptr) << c.speed;
        EXPECT_EQ(terminal->console() != nullptr, c.live) << c.speed << " " << c.bits << " " << c.stop;
        // The choice stays on the PC's line: the next settings panel shows it.
        QTest::mouseClick(dialog->desktopFrame()->findChild<QPushButton*>("m_terminalButton"), Qt::LeftButton);
        auto* settings = qobject_cast<CWorkstationTelnetSettings*>(dialog->application());
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->m_bpsBox->currentText(), c.speed);
        EXPECT_EQ(settings->m_stopbitBox->currentText(), c.stop);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A live terminal types on the router's console.
    CWorkstationTelnetClient* terminal = openTerminal("9600", "8", "1");
    ASSERT_NE(terminal->console(), nullptr);
    // Return makes the router print its prompt, which proves that the keys reach its console and
    // that the output comes back.
    QTest::keyClick(terminal->console(), Qt::Key_Return);
    EXPECT_TRUE(screen(terminal->console()).endsWith("Router>")) << screen(terminal->console()).toStdString();

    // The cable out: the RS-232 port's event greys the view, and keys go nowhere.
    {
        Simulation::CEngineLock lock;
        network()->removeLink(cable);
    }
    // Time has to run for the port's event to reach the window; checked at once, the view could
    // still be enabled.
    runSeconds(1);
    EXPECT_FALSE(terminal->console()->isEnabled());
    EXPECT_FALSE(terminal->console()->isInputEnabled());
}

TEST_F(WorkstationTerminalTest, ARouterThatIsOffGivesAnEmptyTerminal)
{
    {
        Simulation::CEngineLock lock;
        // The line settings used below are the matching ones, so the missing power is the only
        // reason left for an empty terminal.
        router->setPower(false);
    }
    CWorkstationTelnetClient* terminal = openTerminal("9600", "8", "1");
    ASSERT_NE(terminal, nullptr);
    EXPECT_EQ(terminal->console(), nullptr);
    // Without a console the form's own text box is still in place under its name.
    EXPECT_EQ(terminal->findChild<QTextEdit*>("m_terminalInput"), terminal->m_terminalInput);
}

} // namespace WorkstationTerminalCases
