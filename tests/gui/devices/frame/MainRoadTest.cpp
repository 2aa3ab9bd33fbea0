/*
 * Types a configuration session into the terminal of a router's window and checks the outcome
 * first in the engine's port and RIP objects, then in the printed running configuration. Each row
 * of the step table pairs a command with the prompt it must leave. The rows depend on their order,
 * because a command is entered in the mode that the one before it left.
 */
#include "tests/gui/devices/DeviceWindowKit.h"

#include "cli/engine/ConsoleLine.h"
#include "engine/devices/Router.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/rip/RipProcess.h"
#include "gui/devices/frame/CommandLine.h"
#include "gui/devices/frame/FamilyDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QTabWidget>

#include <string>

namespace MainRoadCases {

namespace {

using DeviceWindowKit::CDeviceWindowTest;

// A student clicks a router, goes to its CLI tab and configures it by typing: an address on a port and RIP.
TEST_F(CDeviceWindowTest, TypingInTheCliTabConfiguresTheRouter)
{
    Device::CRouter* router = bootedRouter();
    ASSERT_NE(router, nullptr);
    clickIcon(router);
    CFamilyDialog* dialog = windowOf(router);
    ASSERT_NE(dialog, nullptr);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_cliTab);
    CCommandLine* terminal = terminalOf(router);
    ASSERT_NE(terminal, nullptr);

    struct CStep
    {
        const char* typed;
        const char* prompt;
    };
    // The empty first row is a bare Return that brings up the prompt. Rows such as "ip address"
    // and "no shutdown" keep the same prompt, so their effect shows only in the port checks after
    // the loop.
    const CStep steps[] = {
        { "", "Router>" },
        { "enable", "Router#" },
        { "configure terminal", "Router(config)#" },
        { "interface FastEthernet0/0", "Router(config-if)#" },
        { "ip address 10.0.0.1 255.255.255.0", "Router(config-if)#" },
        { "no shutdown", "Router(config-if)#" },
        { "exit", "Router(config)#" },
        { "router rip", "Router(config-router)#" },
        { "version 2", "Router(config-router)#" },
        { "network 10.0.0.0", "Router(config-router)#" },
        { "end", "Router#" },
    };
    for (const CStep& step : steps) {
        SCOPED_TRACE(step.typed);
        QTest::keyClicks(terminal, QString::fromLatin1(step.typed));
        QTest::keyClick(terminal, Qt::Key_Return);
        // The console gets time to answer before its screen is read.
        runSeconds(1);
        const QString text = screen(terminal);
        EXPECT_TRUE(text.endsWith(QString::fromLatin1(step.prompt))) << text.right(200).toStdString();
    }

    auto* port = dynamic_cast<Port::CRouterPort*>(router->getPort("FastEthernet0/0"));
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->getIpAddress().toString(), "10.0.0.1");
    EXPECT_EQ(port->getSubnetMask().toString(), "255.255.255.0");
    EXPECT_TRUE(port->getPower());
    auto* rip = dynamic_cast<Rip::CRipProcess*>(router->getRipProcess());
    ASSERT_NE(rip, nullptr);
    // Asserted, not just expected, because the next line reads entry 0.
    ASSERT_EQ(rip->getNetworkCount(), 1);
    EXPECT_EQ(rip->getNetworkAt(0).toString(), "10.0.0.0");
    EXPECT_EQ(rip->getVersion(), 2);

    // What was typed is the running configuration, which the window's console shows too.
    QTest::keyClicks(terminal, QStringLiteral("show running-config"));
    QTest::keyClick(terminal, Qt::Key_Return);
    // Space asks for the next page of a long listing. The loop ends once the prompt is back, and
    // the limit of six keeps a prompt that never returns from hanging the test.
    for (int page = 0; page < 6 && !screen(terminal).endsWith(QStringLiteral("Router#")); ++page)
        QTest::keyClick(terminal, Qt::Key_Space);
    const QString config = screen(terminal);
    // The line break and single leading space are part of the match, so the address must come
    // directly under its interface.
    EXPECT_TRUE(config.contains(QStringLiteral("interface FastEthernet0/0\n ip address 10.0.0.1 255.255.255.0")))
        << config.right(1500).toStdString();
    EXPECT_TRUE(config.contains(QStringLiteral("router rip\n version 2\n network 10.0.0.0")))
        << config.right(1500).toStdString();
}

} // namespace

} // namespace MainRoadCases
