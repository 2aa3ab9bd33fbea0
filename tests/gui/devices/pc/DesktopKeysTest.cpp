#include "tests/gui/devices/DeviceWindowKit.h"

#include "engine/core/Point3D.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/LanDevices.h"
#include "engine/devices/Pc.h"
#include "engine/devices/catalogue/ModuleType.h"
#include "engine/ports/Module.h"
#include "engine/protocols/wireless/WirelessClient.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/pc/WorkstationApps.h"
#include "gui/devices/pc/WorkstationDialog.h"
#include "gui/devices/wireless/WirelessClient.h"

#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>

#include <ostream>

// A program open on the PC's Desktop lies over the desktop's icons: the keyboard stays on the program and the
// window's tabs, and never reaches an icon beneath, where a Space would put another program in its place.
namespace DesktopKeysCases {

namespace {

using DeviceWindowKit::CDeviceWindowTest;

enum class EPc { ePlain, eWireless, eModem };

// Where a program is walked from: opened, or further on along its own buttons.
enum class EReach {
    eOpened,
    eTerminal, // the settings' OK hands over to the Terminal
    eConnect,
    eConnectKey, // the WEP key asked for "lab" on the Connect page
    eProfiles,
    eProfileEdit,
    eProfileKey, // the WEP key asked for "lab" by the new profile's network list
    eMode,
    eNetworkSettings,
    eSecurity,
    eWepSettings,
};

struct SProgram
{
    const char* name;
    EPc pc;
    const char* icon;
    EReach reach;
    // The field has the keyboard and keeps Tab for itself (a console passes it to its line): the walk goes
    // no further than that field.
    const char* keepsTab;
};

void PrintTo(const SProgram& row, std::ostream* out)
{
    *out << row.name;
}

// The access point's network "lab" asks the WEP key 0123456789; the wireless PC stands 10 m from it. The
// modem PC has the modem card on port 0.
class DesktopKeysTest : public CDeviceWindowTest
{
protected:
    void SetUp() override
    {
        CDeviceWindowTest::SetUp();
        ap = wepAccessPoint(QPointF(300, 100));
        plain = dynamic_cast<Device::CPc*>(place(Device::ePc, "PC-CX", QPointF(100, 300)));
        wireless = wirelessPc(QPointF(300, 300));
        modem = dynamic_cast<Device::CPc*>(place(Device::ePc, "PC-CX", QPointF(500, 300)));
        ASSERT_NE(ap, nullptr);
        ASSERT_NE(plain, nullptr);
        ASSERT_NE(wireless, nullptr);
        ASSERT_NE(modem, nullptr);
        Simulation::CEngineLock lock;
        ap->setPosition(CPoint3D(0.0, 0.0, 0.0));
        wireless->setPosition(CPoint3D(10.0, 0.0, 0.0));
        modem->setPower(false);
        Port::CModule* root = modem->getModuleTree();
        root->removeModule(0);
        ASSERT_TRUE(root->insertModule(Port::createModule(Port::eCxHostModule, "CX-HOST-QB-1AM"), 0));
        modem->setPower(true);
    }

    void TearDown() override
    {
        CPCWirelessClientCfg::setNameQuestion(nullptr);
        CDeviceWindowTest::TearDown();
    }

    CWorkstationDialog* open(EPc kind)
    {
        Device::CPc* pc = kind == EPc::ePlain ? plain : kind == EPc::eWireless ? wireless : modem;
        runSeconds(2);
        clickIcon(pc);
        auto* dialog = dynamic_cast<CWorkstationDialog*>(::getDeviceDialog(pc));
        if (dialog) {
            QApplication::setActiveWindow(dialog);
            dialog->c_physicalTab->setCurrentWidget(dialog->m_DeskTopTab);
            QCoreApplication::processEvents();
        }
        return dialog;
    }

    static QPushButton* icon(CWorkstationDialog* dialog, const char* name)
    {
        return dialog->desktopFrame()->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    static QWidget* openProgram(CWorkstationDialog* dialog, const char* name)
    {
        QPushButton* button = icon(dialog, name);
        EXPECT_NE(button, nullptr) << name;
        if (button)
            QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        return dialog->application();
    }

    static void click(QPushButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // The program's own buttons from where it opened to the place the row names.
    void reach(CWorkstationDialog* dialog, EReach where)
    {
        QWidget* program = dialog->application();
        if (where == EReach::eTerminal) {
            click(program->findChild<QPushButton*>(QStringLiteral("m_okButton")));
            return;
        }
        auto* utility = qobject_cast<CPCWirelessClientCfg*>(program);
        if (!utility || where == EReach::eOpened)
            return;
        if (where == EReach::eConnect || where == EReach::eConnectKey) {
            click(utility->m_noAssociation->m_btnConnect);
            runSeconds(2);
            utility->m_connectionInfo->tblNetworks->setCurrentCell(0, 0);
            if (where == EReach::eConnectKey)
                click(utility->m_connectionInfo->m_btnConnect);
            return;
        }
        click(utility->m_noAssociation->m_btnProfiles);
        if (where == EReach::eProfiles)
            return;
        newProfile(utility);
        if (where == EReach::eProfileEdit)
            return;
        if (where == EReach::eProfileKey) {
            click(utility->m_profileEdit->m_btnConnect);
            return;
        }
        click(utility->m_profileEdit->m_btnAdvSetup);
        if (where == EReach::eMode)
            return;
        click(utility->m_mode->m_btnNext);
        if (where == EReach::eNetworkSettings)
            return;
        click(utility->m_networkSettings->m_btnNext);
        if (where == EReach::eSecurity)
            return;
        utility->m_security->comboSecurity->setCurrentText(QStringLiteral("WEP"));
        click(utility->m_security->m_btnNext);
    }

    // Profiles > New, named "Office", its network list filled by the scan and "lab" chosen.
    void newProfile(CPCWirelessClientCfg* utility)
    {
        CPCWirelessClientCfg::setNameQuestion([](QWidget*, QString& name) {
            name = QStringLiteral("Office");
            return true;
        });
        click(utility->m_profiles->m_btnNew);
        runSeconds(2);
        utility->m_profileEdit->tblNetworks->setCurrentCell(0, 0);
    }

    static bool isTabStop(QWidget* widget)
    {
        return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus
            && !widget->focusProxy();
    }

    // Something else of the window is drawn over the widget's middle.
    static bool covered(QWidget* widget)
    {
        QWidget* window = widget->window();
        QWidget* top = window->childAt(widget->mapTo(window, widget->rect().center()));
        return top && top != widget && !widget->isAncestorOf(top);
    }

    // The program's first stop along the window's Tab chain that nothing lies over.
    static QWidget* firstField(QWidget* program)
    {
        for (QWidget* widget = program->nextInFocusChain(); widget != program; widget = widget->nextInFocusChain())
            if (program->isAncestorOf(widget) && isTabStop(widget) && !covered(widget))
                return widget;
        return nullptr;
    }

    static QString nameOf(QWidget* widget)
    {
        if (!widget)
            return QStringLiteral("(none)");
        return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                               : widget->objectName();
    }

    struct SWalk
    {
        QStringList outside; // the stops out of the program, in order
        QStringList faults;
        bool back = false; // the keyboard came back to the first field
    };

    // Tab from the field until the keyboard is on it again, a Space at each stop out of the program (inside
    // it a Space presses the program's own buttons, its close button among them).
    SWalk walk(CWorkstationDialog* dialog, QWidget* from)
    {
        SWalk walked;
        QWidget* program = dialog->application();
        from->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        for (int step = 0; step < 40; ++step) {
            QWidget* focus = QApplication::focusWidget();
            if (!focus) {
                walked.faults << QStringLiteral("no focus after %1 Tabs").arg(step);
                break;
            }
            QTest::keyClick(focus, Qt::Key_Tab);
            QCoreApplication::processEvents();
            focus = QApplication::focusWidget();
            if (focus == from) {
                walked.back = true;
                break;
            }
            const QString name = nameOf(focus);
            if (!focus || !focus->isVisible())
                walked.faults << name + QStringLiteral(" hidden");
            else if (dialog->desktopFrame()->isAncestorOf(focus))
                walked.faults << name + QStringLiteral(" on the desktop");
            else if (covered(focus))
                walked.faults << name + QStringLiteral(" covered");
            if (focus && program && !program->isAncestorOf(focus)) {
                walked.outside << name;
                QTest::keyClick(focus, Qt::Key_Space);
                QCoreApplication::processEvents();
            }
            if (dialog->application() != program) {
                walked.faults << QStringLiteral("a Space on ") + name + QStringLiteral(" opened ")
                        + nameOf(dialog->application());
                break;
            }
        }
        return walked;
    }

    Device::CAccessPoint* ap = nullptr;
    Device::CPc* plain = nullptr;
    Device::CPc* wireless = nullptr;
    Device::CPc* modem = nullptr;
};

class DesktopProgramKeysTest : public DesktopKeysTest, public ::testing::WithParamInterface<SProgram>
{
};

} // namespace

TEST_P(DesktopProgramKeysTest, TabWalksTheProgramAndTheTabBarAndComesBackNeverReachingTheDesktop)
{
    const SProgram& row = GetParam();
    CWorkstationDialog* dialog = open(row.pc);
    ASSERT_NE(dialog, nullptr);
    QWidget* program = openProgram(dialog, row.icon);
    ASSERT_NE(program, nullptr);
    reach(dialog, row.reach);
    program = dialog->application();
    ASSERT_NE(program, nullptr);
    const auto* utility = qobject_cast<CPCWirelessClientCfg*>(program);
    const QWidget* page = utility ? utility->currentPage() : nullptr;

    // Opening gives the program the keyboard, and so do the Terminal's start and the key prompts: what the
    // user types next goes to it, not to an icon. (A page that another page's button shows starts with the
    // keyboard where that button left it.)
    if (row.reach == EReach::eOpened || row.reach == EReach::eTerminal || row.reach == EReach::eConnectKey
        || row.reach == EReach::eProfileKey) {
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus && program->isAncestorOf(focus)) << "the keyboard is on " << nameOf(focus).toStdString();
    }

    if (row.keepsTab) {
        auto* field = program->findChild<QWidget*>(QString::fromLatin1(row.keepsTab));
        ASSERT_NE(field, nullptr);
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), field);
        return;
    }
    QWidget* first = firstField(program);
    ASSERT_NE(first, nullptr);
    const SWalk walked = walk(dialog, first);
    EXPECT_EQ(walked.faults.join(QStringLiteral(", ")).toStdString(), "");
    EXPECT_TRUE(walked.back) << "the keyboard did not come back to " << nameOf(first).toStdString();
    EXPECT_EQ(walked.outside.join(QStringLiteral(", ")).toStdString(), "qt_tabwidget_tabbar");
    EXPECT_EQ(dialog->application(), program) << "now open: " << nameOf(dialog->application()).toStdString();
    if (utility) {
        EXPECT_EQ(utility->currentPage(), page);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, DesktopProgramKeysTest,
    ::testing::Values(SProgram { "IpConfiguration", EPc::ePlain, "m_ipconfigButton", EReach::eOpened, nullptr },
        SProgram { "Dialup", EPc::eModem, "m_dialupButton", EReach::eOpened, nullptr },
        SProgram { "TerminalSettings", EPc::ePlain, "m_terminalButton", EReach::eOpened, nullptr },
        SProgram { "Terminal", EPc::ePlain, "m_terminalButton", EReach::eTerminal, "m_terminalInput" },
        SProgram { "CommandPrompt", EPc::ePlain, "m_commandPromptButton", EReach::eOpened, "m_consoleText" },
        SProgram { "WebBrowser", EPc::ePlain, "m_webBrowserButton", EReach::eOpened, nullptr },
        SProgram { "WirelessLinkInformation", EPc::eWireless, "m_PCWirelessButton", EReach::eOpened, nullptr },
        SProgram { "WirelessConnect", EPc::eWireless, "m_PCWirelessButton", EReach::eConnect, nullptr },
        SProgram { "WirelessConnectWepKey", EPc::eWireless, "m_PCWirelessButton", EReach::eConnectKey, nullptr },
        SProgram { "WirelessProfiles", EPc::eWireless, "m_PCWirelessButton", EReach::eProfiles, nullptr },
        SProgram { "WirelessProfileNetworks", EPc::eWireless, "m_PCWirelessButton", EReach::eProfileEdit, nullptr },
        SProgram { "WirelessProfileWepKey", EPc::eWireless, "m_PCWirelessButton", EReach::eProfileKey, nullptr },
        SProgram { "WirelessProfileMode", EPc::eWireless, "m_PCWirelessButton", EReach::eMode, nullptr },
        SProgram { "WirelessProfileAddressing", EPc::eWireless, "m_PCWirelessButton", EReach::eNetworkSettings,
            nullptr },
        SProgram { "WirelessProfileSecurity", EPc::eWireless, "m_PCWirelessButton", EReach::eSecurity, nullptr },
        SProgram { "WirelessProfileWepSettings", EPc::eWireless, "m_PCWirelessButton", EReach::eWepSettings,
            nullptr }),
    [](const ::testing::TestParamInfo<SProgram>& info) { return std::string(info.param.name); });

// The key typed for a new profile's WEP network, then Tab past Connect, Cancel and the tab bar and three more:
// each stop is on the prompt the user sees, round to its Connect again, and a Space there stores the profile
// with its key.
TEST_F(DesktopKeysTest, AWepKeyTypedForANewProfileOutlastsSixTabsAndASpace)
{
    CWorkstationDialog* dialog = open(EPc::eWireless);
    ASSERT_NE(dialog, nullptr);
    auto* utility = qobject_cast<CPCWirelessClientCfg*>(openProgram(dialog, "m_PCWirelessButton"));
    ASSERT_NE(utility, nullptr);
    reach(dialog, EReach::eProfileKey);
    ASSERT_TRUE(utility->m_securedConnWEP->isVisible());
    QLineEdit* key = utility->m_securedConnWEP->m_editKey;
    ASSERT_EQ(QApplication::focusWidget(), key);
    QTest::keyClicks(key, "0123456789");
    QStringList stops;
    for (int tab = 0; tab < 6; ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        stops << nameOf(focus) + (focus && covered(focus) ? QStringLiteral(" (covered)") : QString());
    }
    EXPECT_EQ(stops.join(QStringLiteral(", ")).toStdString(),
        "m_btnConnect, m_btnCancel, qt_tabwidget_tabbar, frameWEPSettings, m_editKey, m_btnConnect");
    EXPECT_EQ(key->text(), "0123456789");
    ASSERT_NE(utility->pendingProfile(), nullptr);
    EXPECT_EQ(utility->pendingProfile()->name, "Office");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCoreApplication::processEvents();
    ASSERT_EQ(dialog->application(), utility) << "now open: " << nameOf(dialog->application()).toStdString();
    auto* client = dynamic_cast<Wireless::CWirelessClientProcess*>(wireless->getWirelessClient());
    ASSERT_NE(client, nullptr);
    const Wireless::CProfile* office = client->findProfile("Office");
    ASSERT_NE(office, nullptr);
    EXPECT_EQ(office->ssid, "lab");
    EXPECT_EQ(office->wepKey, "0123456789");
}

// Four Tabs after the DNS Server go round by the tab bar to the top of IP Configuration, each stop one that shows
// the keyboard (the title is no stop), and a Space there goes into what has it, the address field, with IP
// Configuration still open.
TEST_F(DesktopKeysTest, IpConfigurationOutlastsFourTabsFromTheDnsServerAndASpace)
{
    CWorkstationDialog* dialog = open(EPc::ePlain);
    ASSERT_NE(dialog, nullptr);
    auto* settings = qobject_cast<CWorkstationIPSettings*>(openProgram(dialog, "m_ipconfigButton"));
    ASSERT_NE(settings, nullptr);
    DeviceWindowKit::typeAndTab(settings->m_ipAddressEdit, QStringLiteral("192.168.1.10"));
    DeviceWindowKit::typeAndTab(settings->m_gatewayEdit, QStringLiteral("192.168.1.1"));
    settings->m_dnsServeredit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(settings->m_dnsServeredit, "192.168.1.53");
    QStringList stops;
    for (int tab = 0; tab < 4; ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << nameOf(QApplication::focusWidget());
    }
    EXPECT_EQ(stops.join(QStringLiteral(", ")).toStdString(),
        "qt_tabwidget_tabbar, m_closeButton, radioDHCP, m_ipAddressEdit");
    EXPECT_EQ(settings->m_dnsServeredit->text(), "192.168.1.53");
    EXPECT_TRUE(takeErrors().empty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCoreApplication::processEvents();
    ASSERT_EQ(dialog->application(), settings) << "now open: " << nameOf(dialog->application()).toStdString();
    EXPECT_TRUE(settings->radioStatic->isChecked());
    EXPECT_EQ(settings->m_dnsServeredit->text(), "192.168.1.53");
}

// However the program goes, the icons take the keyboard again: Tab from the tab bar reaches the first icon,
// which shows that it has it, and a Space there opens its program.
TEST_F(DesktopKeysTest, TheIconsTakeTheKeyboardAgainOnceTheProgramHasGone)
{
    struct SClose
    {
        const char* name;
        EPc pc;
        const char* icon;
        EReach reach;
        // The icon clicked next, whose program takes the place of the first; none.
        const char* replacedBy;
        // How the program goes: its close button, a Close hot spot, or the PC switched off and on.
        const char* closeButton;
    };
    const SClose rows[] = {
        { "IP Configuration by its X", EPc::ePlain, "m_ipconfigButton", EReach::eOpened, nullptr, "m_closeButton" },
        { "the Terminal after its settings, by its X", EPc::ePlain, "m_terminalButton", EReach::eTerminal, nullptr,
            "m_closeButton" },
        { "PC Wireless by its Close", EPc::eWireless, "m_PCWirelessButton", EReach::eOpened, nullptr, "m_btnClose" },
        { "the web browser by a power cycle", EPc::ePlain, "m_webBrowserButton", EReach::eOpened, nullptr, nullptr },
        { "IP Configuration replaced by the web browser, then its X", EPc::ePlain, "m_ipconfigButton",
            EReach::eOpened, "m_webBrowserButton", "m_closeButton" },
    };
    for (const SClose& row : rows) {
        SCOPED_TRACE(row.name);
        CWorkstationDialog* dialog = open(row.pc);
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(openProgram(dialog, row.icon), nullptr);
        reach(dialog, row.reach);
        if (row.replacedBy) {
            ASSERT_NE(openProgram(dialog, row.replacedBy), nullptr);
        }
        QPointer<QWidget> program = dialog->application();
        ASSERT_FALSE(program.isNull());
        if (row.closeButton) {
            QPushButton* close = nullptr;
            for (QPushButton* button : program->findChildren<QPushButton*>(QString::fromLatin1(row.closeButton)))
                if (button->isVisible())
                    close = button;
            ASSERT_NE(close, nullptr);
            click(close);
        } else {
            dialog->powerStateChanged(false);
            dialog->powerStateChanged(true);
            dialog->c_physicalTab->setCurrentWidget(dialog->m_DeskTopTab);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(program.isNull());
        ASSERT_EQ(dialog->application(), nullptr);
        QTabBar* tabs = dialog->c_physicalTab->tabBar();
        tabs->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tabs, Qt::Key_Tab);
        QPushButton* first = icon(dialog, "m_ipconfigButton");
        EXPECT_EQ(QApplication::focusWidget(), first) << nameOf(QApplication::focusWidget()).toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCoreApplication::processEvents();
        EXPECT_NE(qobject_cast<CWorkstationIPSettings*>(dialog->application()), nullptr);
        dialog->closeApplication();
        dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Another tab hides the program and the Desktop shows it again: Tab from the tab bar goes into the program, as
// the icons beneath it are still kept off the keyboard.
TEST_F(DesktopKeysTest, AProgramShownAgainAfterAnotherTabStillKeepsTheIconsOffTheKeyboard)
{
    CWorkstationDialog* dialog = open(EPc::ePlain);
    ASSERT_NE(dialog, nullptr);
    auto* settings = qobject_cast<CWorkstationIPSettings*>(openProgram(dialog, "m_ipconfigButton"));
    ASSERT_NE(settings, nullptr);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_DeskTopTab);
    ASSERT_TRUE(settings->isVisible());
    QTabBar* tabs = dialog->c_physicalTab->tabBar();
    tabs->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tabs, Qt::Key_Tab);
    EXPECT_EQ(nameOf(QApplication::focusWidget()).toStdString(), "m_closeButton");
    EXPECT_TRUE(settings->isAncestorOf(QApplication::focusWidget()));
}

// An icon with the keyboard is drawn otherwise than without it: the user sees where a Space would go.
TEST_F(DesktopKeysTest, AnIconWithTheKeyboardShowsIt)
{
    CWorkstationDialog* dialog = open(EPc::ePlain);
    ASSERT_NE(dialog, nullptr);
    QPushButton* first = icon(dialog, "m_ipconfigButton");
    QTabBar* tabs = dialog->c_physicalTab->tabBar();
    tabs->setFocus(Qt::TabFocusReason);
    const QImage without = first->grab().toImage();
    QTest::keyClick(tabs, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), first);
    const QImage with = first->grab().toImage();
    EXPECT_NE(with, without);
}

// An icon that shows beside a program opens its own program on a click, as it does with none open.
TEST_F(DesktopKeysTest, AClickOnAnIconBesideTheProgramOpensItsProgram)
{
    CWorkstationDialog* dialog = open(EPc::eModem);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(openProgram(dialog, "m_dialupButton"), nullptr);
    QPushButton* beside = icon(dialog, "m_commandPromptButton");
    ASSERT_FALSE(covered(beside)) << "the Command Prompt icon lies under Dial-up";
    QTest::mouseClick(beside, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_NE(qobject_cast<CWorkstationCommandPrompt*>(dialog->application()), nullptr);
}

} // namespace DesktopKeysCases
