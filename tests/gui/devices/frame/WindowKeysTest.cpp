#include "tests/gui/devices/DeviceWindowKit.h"

#include "cli/engine/ConsoleLine.h"
#include "documents/Prompt.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/Network.h"
#include "engine/devices/Router.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/devices/home/WirelessRouter.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Module.h"
#include "engine/ports/PortType.h"
#include "engine/protocols/dns/DnsClient.h"
#include "gui/devices/frame/CommandLine.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/frame/FamilyDialogs.h"
#include "gui/devices/homerouter/HomeRouterForms.h"
#include "gui/devices/homerouter/HomeRouterWebFrame.h"
#include "gui/devices/homerouter/HomeRouterWebSetup.h"
#include "gui/devices/pc/WorkstationDialog.h"
#include "gui/devices/server/ServerDialog.h"
#include "gui/devices/server/ServerPages.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/InterfaceLocks.h"
#include "gui/workspace/LogicalWorkspace.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QShortcut>
#include <QtGui/QTextCursor>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolButton>

#include <functional>
#include <string>
#include <utility>

namespace WindowKeysCases {

namespace {

// A widget of a device window on one of its tabs, where a test puts the keyboard.
struct CKeyboardPlace
{
    CDeviceDialog* window;
    QWidget* tab;
    QWidget* focus;
};

class WindowKeysTest : public DeviceWindowKit::CDeviceWindowTest
{
protected:
    // The window shows the tab, is active and has the keyboard on the widget.
    static void giveKeyboardTo(const CKeyboardPlace& place)
    {
        ASSERT_NE(place.focus, nullptr);
        place.window->c_physicalTab->setCurrentWidget(place.tab);
        QApplication::setActiveWindow(place.window);
        place.focus->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), place.focus);
    }
    // The device's window on its CLI tab, active, with the console at its first prompt.
    CFamilyDialog* openConsole(Device::CDevice* device)
    {
        clickIcon(device);
        CFamilyDialog* dialog = windowOf(device);
        if (!dialog || !dialog->m_cliTab)
            return nullptr;
        dialog->c_physicalTab->setCurrentWidget(dialog->m_cliTab);
        QApplication::setActiveWindow(dialog);
        dialog->terminal()->setFocus();
        type(Qt::Key_Return);
        return dialog;
    }
    // A key typed as the keyboard sends it: to the widget that has the focus.
    static void type(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, modifiers);
    }
};

// After a click on Copy or Paste, Paste pressed from the keyboard or a press let go outside the button, the
// keyboard is the console's: a Space typed next is a blank at the prompt, never a second press, and Return
// runs the line, on every window with those buttons.
TEST_F(WindowKeysTest, AfterCopyOrPasteTheKeysTypedNextGoToTheConsole)
{
    const struct {
        int type;
        const char* model;
        const char* prompt;
    } devices[] = {
        { Device::eRouter, "Router-CX", "R1" },
        { Device::eSwitch, "Switch-CX", "S1" },
        { Device::eSwitch, "7134-86", "S2" },
    };
    const struct {
        const char* name;
        std::function<void(CFamilyDialog*)> press;
        const char* clipboard; // what the clipboard holds before
        const char* typedAfter; // the line as the screen shows it once Space and Return followed
    } presses[] = {
        { "Paste clicked",
            [](CFamilyDialog* dialog) { QTest::mouseClick(dialog->m_CLIPasteBtn, Qt::LeftButton); }, "enable",
            "enable \n%1#" },
        { "Paste pressed by its key",
            [](CFamilyDialog* dialog) {
                // Reached as Shift+Tab from the tab bar reaches it.
                dialog->m_CLIPasteBtn->setFocus(Qt::BacktabFocusReason);
                type(Qt::Key_Space);
            },
            "disable", "disable \n%1>" },
        { "Paste pressed and let go outside it",
            [](CFamilyDialog* dialog) {
                QTest::mousePress(dialog->m_CLIPasteBtn, Qt::LeftButton);
                QTest::mouseRelease(dialog->m_CLIPasteBtn, Qt::LeftButton, {}, QPoint(-20, -20));
            },
            "enable", " \n%1>" },
        { "Copy clicked",
            [](CFamilyDialog* dialog) {
                QTextCursor cursor = dialog->terminal()->textCursor();
                cursor.movePosition(QTextCursor::End);
                cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
                dialog->terminal()->setTextCursor(cursor);
                QTest::mouseClick(dialog->m_CLICopyBtn, Qt::LeftButton);
            },
            "", " \n%1>" },
    };
    double x = 150;
    for (const auto& row : devices) {
        SCOPED_TRACE(row.model);
        Device::CHalvoDevice* device = bootedDevice(
            row.type, row.model, { std::string("hostname ") + row.prompt }, QPointF(x += 120, 200));
        ASSERT_NE(device, nullptr);
        CFamilyDialog* dialog = openConsole(device);
        ASSERT_NE(dialog, nullptr);
        const QString prompt = QString::fromLatin1(row.prompt);
        ASSERT_TRUE(screen(dialog->terminal()).endsWith(prompt + QStringLiteral(">")));
        for (const auto& press : presses) {
            SCOPED_TRACE(press.name);
            QGuiApplication::clipboard()->setText(QString::fromLatin1(press.clipboard));
            const qsizetype mark = screen(dialog->terminal()).size();
            press.press(dialog);
            EXPECT_EQ(QApplication::focusWidget(), dialog->terminal());
            type(Qt::Key_Space);
            type(Qt::Key_Return);
            EXPECT_EQ(screen(dialog->terminal()).mid(mark).toStdString(),
                QString::fromLatin1(press.typedAfter).arg(prompt).toStdString());
        }
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), row.prompt + std::string(">"))
            << "Copy took the line";
        closeDeviceDialog(device);
    }
}

// A window opened again on its CLI tab, as it was left, takes the keyboard and gives it to the console, and a
// click on that tab leaves it there: what the student types next is the console's.
TEST_F(WindowKeysTest, AWindowShownOnItsCliTabHasTheKeyboardInTheConsole)
{
    Device::CHalvoDevice* device = bootedDevice(Device::eRouter, "Router-CX", { "hostname R1" }, QPointF(300, 200));
    ASSERT_NE(device, nullptr);
    ASSERT_NE(openConsole(device), nullptr);
    windowOf(device)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clickIcon(device);
    CFamilyDialog* dialog = windowOf(device);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->c_physicalTab->currentWidget(), dialog->m_cliTab);
    // Opened by the click, the window takes the keyboard from the main window by itself.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), dialog);
    EXPECT_EQ(QApplication::focusWidget(), dialog->terminal());
    const qsizetype mark = screen(dialog->terminal()).size();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("show clock"));
    EXPECT_EQ(screen(dialog->terminal()).mid(mark).toStdString(), "show clock");

    // A click on the CLI tab that is already shown, as a student clicks where the page says to type.
    QTabBar* tabs = dialog->c_physicalTab->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(dialog->c_physicalTab->indexOf(dialog->m_cliTab)).center());
    EXPECT_EQ(QApplication::focusWidget(), dialog->terminal())
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" 1"));
    EXPECT_EQ(screen(dialog->terminal()).mid(mark).toStdString(), "show clock 1");
}

// The workspace's tool keys act only when the main window has the keyboard: typed in a router's or a PC's
// window, where no widget takes them, they leave the tool as it was; typed at the workspace they choose it.
TEST_F(WindowKeysTest, ToolKeysTypedInADeviceWindowLeaveTheWorkspacesToolAsItWas)
{
    Device::CDevice* router = bootedRouter();
    Device::CDevice* pc = place(Device::ePc, "PC-CX", QPointF(150, 350));
    ASSERT_TRUE(router && pc);
    clickIcon(router);
    CFamilyDialog* dialog = windowOf(router);
    clickIcon(pc);
    auto* desktop = dynamic_cast<CWorkstationDialog*>(getDeviceDialog(pc));
    ASSERT_TRUE(dialog && desktop);
    const struct {
        Qt::Key key;
        CLogicalWorkspace::EState state;
        const char* button;
    } rows[] = {
        { Qt::Key_I, CLogicalWorkspace::eInspect, "inspectButton" },
        { Qt::Key_P, CLogicalWorkspace::eAddPdu, "addSimplePDUButton" },
        { Qt::Key_M, CLogicalWorkspace::eHand, "moveButton" },
        { Qt::Key_C, CLogicalWorkspace::eAddPdu, "addComplexPDUButton" },
        { Qt::Key_N, CLogicalWorkspace::eNote, "noteButton" },
        { Qt::Key_Delete, CLogicalWorkspace::eDeleteTool, "deleteButton" },
        // Last, from a tool that is not Select.
        { Qt::Key_Escape, CLogicalWorkspace::eSelect, "selectButton" },
    };
    // Widgets of device windows that take no letters: the router's zoom button and Paste, a PC's program.
    const CKeyboardPlace places[] = {
        { dialog, dialog->m_physicalTab, dialog->m_homeButton },
        { dialog, dialog->m_cliTab, dialog->m_CLIPasteBtn },
        { desktop, desktop->m_DeskTopTab,
            desktop->desktopFrame()->findChild<QPushButton*>(QStringLiteral("m_ipconfigButton")) },
    };
    const QButtonGroup* tools = window->toolButton(QStringLiteral("selectButton"))->group();
    ASSERT_NE(tools, nullptr);
    for (const auto& row : rows) {
        SCOPED_TRACE(QKeySequence(row.key).toString().toStdString());
        const int before = view()->getState();
        ASSERT_NE(before, row.state);
        const QAbstractButton* checked = tools->checkedButton();
        for (const auto& place : places) {
            ASSERT_NE(place.focus, nullptr);
            SCOPED_TRACE(place.focus->objectName().toStdString());
            ASSERT_NO_FATAL_FAILURE(giveKeyboardTo(place));
            type(row.key);
            EXPECT_EQ(view()->getState(), before);
            EXPECT_EQ(tools->checkedButton(), checked);
        }
        QApplication::setActiveWindow(window.get());
        view()->setFocus();
        type(row.key);
        EXPECT_EQ(view()->getState(), row.state);
        EXPECT_TRUE(window->toolButton(QString::fromLatin1(row.button))->isChecked());
    }

    // A key that a shortcut of the window itself wants is still that shortcut's.
    QShortcut own(QKeySequence(Qt::ALT | Qt::Key_K), dialog);
    QSignalSpy taken(&own, &QShortcut::activated);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_physicalTab);
    QApplication::setActiveWindow(dialog);
    dialog->m_homeButton->setFocus(Qt::TabFocusReason);
    type(Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(taken.count(), 1);
}

// Boxes answered as the fixture's are, that give the keyboard to the main window when they go: a window manager
// does that after a box over a tool window, whose own window it passes over.
class BoxKeysTest : public WindowKeysTest
{
protected:
    void leaveToMainWindow()
    {
        focusAtBox = QApplication::focusWidget();
        window->activateWindow();
        QCoreApplication::processEvents();
    }

    class CPromptToMain : public CPrompt
    {
    public:
        explicit CPromptToMain(BoxKeysTest& test)
            : m_test(test)
        {
            setPrompt(this);
        }
        ~CPromptToMain() override { setPrompt(&m_test.prompt); }
        int question(const QString& caption, const QString& text, const QStringList& buttons, int defaultButton,
            int escapeButton) override
        {
            const int answer = m_test.prompt.question(caption, text, buttons, defaultButton, escapeButton);
            m_test.leaveToMainWindow();
            return answer;
        }
        void warning(const QString& caption, const QString& text) override
        {
            m_test.prompt.warning(caption, text);
            m_test.leaveToMainWindow();
        }
        void critical(const QString& caption, const QString& text) override
        {
            m_test.prompt.critical(caption, text);
            m_test.leaveToMainWindow();
        }

    private:
        BoxKeysTest& m_test;
    };

    class CSeamToMain : public GuiKit::CRecordingSeam
    {
    public:
        explicit CSeamToMain(BoxKeysTest& test)
            : m_test(test)
        {
        }
        void warning(QWidget* parent, const QString& caption, const QString& text) override
        {
            CRecordingSeam::warning(parent, caption, text);
            m_test.leaveToMainWindow();
        }

    private:
        BoxKeysTest& m_test;
    };

    CPromptToMain promptToMain { *this };
    CSeamToMain seamToMain { *this };
    // The widget that had the keyboard when the last box opened.
    QPointer<QWidget> focusAtBox;
};

// The activity locks the Config tab of one device.
class CConfigTabLock : public CInterfaceLockQuery
{
public:
    explicit CConfigTabLock(const QString& device)
        : m_device(device)
    {
        setInterfaceLockQuery(this);
    }
    ~CConfigTabLock() override { setInterfaceLockQuery(nullptr); }
    bool isLocked(const QString& item, const QString& device, const QString&, QString* text) const override
    {
        *text = item;
        return item == QStringLiteral("Device Use Config Tab") && device == m_device;
    }

private:
    QString m_device;
};

// A click on a tab that the window refuses with a box, as on a router switched off to add a module: once the
// box has gone the window has the keyboard again, where it was, and "m" and "i" typed next are not the
// workspace's tool keys.
TEST_F(BoxKeysTest, AfterABoxOfADeviceWindowTheKeyboardIsTheWindowsAgain)
{
    Device::CRouter* off = bootedRouter(QPointF(150, 150));
    Device::CRouter* booting = bootedRouter(QPointF(300, 150));
    Device::CRouter* rommon = bootedRouter(QPointF(450, 150));
    Device::CRouter* locked = bootedRouter(QPointF(600, 150));
    Device::CDevice* pc = place(Device::ePc, "PC-CX", QPointF(150, 350));
    Device::CDevice* server = place(Device::eServer, "Server-CX", QPointF(300, 350));
    ASSERT_TRUE(off && booting && rommon && locked && pc && server);
    for (Device::CDevice* device : { (Device::CDevice*)off, (Device::CDevice*)booting, (Device::CDevice*)rommon,
             (Device::CDevice*)locked, pc, server })
        clickIcon(device);
    for (Device::CDevice* device : { (Device::CDevice*)off, pc, server })
        windowOf(device)->powerStateChanged(false);
    windowOf(booting)->powerStateChanged(false);
    windowOf(booting)->powerStateChanged(true);
    ASSERT_TRUE(booting->isBooting());
    {
        // Started again with the register that stops it in the ROM monitor.
        Simulation::CEngineLock lock;
        rommon->setNextConfigRegister(0x2100);
        rommon->setPower(false);
        rommon->setPower(true);
    }
    runSeconds(2);
    ASSERT_EQ(consoleOf(rommon)->getCurrentModeName(), "rommon");
    const CConfigTabLock lock(locked->getName());

    const struct {
        const char* name;
        Device::CDevice* device;
        QWidget* CFamilyDialog::*tab;
        const char* box; // as the prompt or the seam was told
    } rows[] = {
        { "Config of a router that is off", off, &CFamilyDialog::m_menuCfgTab, "Device must be powered on." },
        { "CLI of a router that is off", off, &CFamilyDialog::m_cliTab, "Device must be powered on." },
        { "Config of a router that boots", booting, &CFamilyDialog::m_menuCfgTab, "Device is booting." },
        { "Config of a router in ROM monitor", rommon, &CFamilyDialog::m_menuCfgTab, "Device is in ROMMON mode." },
        { "Config locked by the activity", locked, &CFamilyDialog::m_menuCfgTab,
            "Interface Locked -- Corvalumenix 4.11: Device Use Config Tab is locked." },
        { "Desktop of a PC that is off", pc, &CFamilyDialog::m_DeskTopTab, "Device must be powered on." },
        { "Config of a server that is off", server, &CFamilyDialog::m_menuCfgTab, "Device must be powered on." },
    };
    QAbstractButton* select = window->toolButton(QStringLiteral("selectButton"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CFamilyDialog* dialog = windowOf(row.device);
        ASSERT_NE(dialog, nullptr);
        select->click();
        ASSERT_EQ(view()->getState(), CLogicalWorkspace::eSelect);
        dialog->c_physicalTab->setCurrentWidget(dialog->m_physicalTab);
        takeErrors();
        seamToMain.warnings.clear();
        dialog->activateWindow();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), dialog);
        QWidget* focus = dialog->m_homeButton;
        focus->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), focus);

        QTabBar* tabs = dialog->c_physicalTab->tabBar();
        const int index = dialog->c_physicalTab->indexOf(dialog->*row.tab);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        QCoreApplication::processEvents();
        std::vector<QString> told = takeErrors();
        told.insert(told.end(), seamToMain.warnings.begin(), seamToMain.warnings.end());
        EXPECT_EQ(told, std::vector<QString> { QString::fromLatin1(row.box) });
        EXPECT_EQ(dialog->c_physicalTab->currentWidget(), dialog->m_physicalTab);
        EXPECT_EQ(QApplication::activeWindow(), dialog)
            << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none");
        EXPECT_EQ(QApplication::focusWidget(), focus)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
        type(Qt::Key_M);
        type(Qt::Key_I);
        EXPECT_EQ(view()->getState(), CLogicalWorkspace::eSelect);
        EXPECT_TRUE(select->isChecked());
    }
}

// A box of a page, as for an address typed wrong and left for another field: that field has the keyboard again
// once the box has gone, and the letters typed next are the field's.
TEST_F(BoxKeysTest, AfterABoxOfAPageTheKeyboardIsInTheFieldItWasIn)
{
    Device::CDevice* server = place(Device::eServer, "Server-CX", QPointF(300, 200));
    ASSERT_NE(server, nullptr);
    clickIcon(server);
    auto* dialog = dynamic_cast<CServerDialog*>(getDeviceDialog(server));
    ASSERT_NE(dialog, nullptr);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), dialog);
    CServerGlobal* page = dialog->serverGlobalPage();
    QLineEdit* gateway = page->m_gatewayEdit;
    QLineEdit* name = page->m_hostNameEdit;
    QTest::mouseClick(gateway, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), gateway);
    QTest::keyClicks(gateway, QStringLiteral("10.0.0.256"));
    // The student goes on with the name field.
    QTest::mouseClick(name, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("Invalid IP address entered.") });
    EXPECT_EQ(focusAtBox, name);
    EXPECT_EQ(QApplication::activeWindow(), dialog)
        << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none");
    EXPECT_EQ(QApplication::focusWidget(), name)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
    name->selectAll();
    type(Qt::Key_M);
    type(Qt::Key_I);
    EXPECT_EQ(name->text().toStdString(), "mi");
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::eSelect);
}

// Fields that check themselves when left, as a student moves between them with the mouse and Tab: the clicks go
// through the device window, as the window system delivers them, and the keys to the widget with the keyboard.
class FieldKeysTest : public WindowKeysTest
{
protected:
    using COpen = std::function<QWidget*(FieldKeysTest&)>;

    // The device's Config page at the row, in an active window, after a click on the page's radio button
    // `choice` (Static, WEP) when one is named.
    static COpen config(int type, const char* model, const char* row, const char* choice = nullptr,
        const char* hostModule = nullptr)
    {
        return [=](FieldKeysTest& test) -> QWidget* {
            const QPointF point = test.nextPlace();
            const bool boots = type == Device::eRouter || type == Device::eSwitch;
            Device::CDevice* device
                = boots ? test.bootedDevice(type, model, {}, point) : test.place(type, model, point);
            if (!device)
                return nullptr;
            if (hostModule) {
                Simulation::CEngineLock lock;
                device->setPower(false);
                Port::CModule* root = device->getModuleTree();
                root->removeModule(0);
                root->insertModule(Port::createModule(Port::eCxHostModule, hostModule), 0);
                device->setPower(true);
            }
            test.clickIcon(device);
            CFamilyDialog* dialog = test.windowOf(device);
            if (!dialog)
                return nullptr;
            dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
            QApplication::setActiveWindow(dialog);
            clickConfigRow(dialog, QString::fromLatin1(row));
            QWidget* page = dialog->currentPage();
            if (page && choice)
                if (auto* radio = page->findChild<QRadioButton*>(QString::fromLatin1(choice)))
                    clickOn(radio, QPoint(8, radio->height() / 2));
            return page;
        };
    }
    // A PC's IP Configuration, opened from its Desktop.
    static COpen ipConfiguration()
    {
        return [](FieldKeysTest& test) -> QWidget* {
            Device::CDevice* pc = test.place(Device::ePc, "PC-CX", test.nextPlace());
            if (!pc)
                return nullptr;
            test.clickIcon(pc);
            auto* dialog = dynamic_cast<CWorkstationDialog*>(test.windowOf(pc));
            if (!dialog)
                return nullptr;
            dialog->c_physicalTab->setCurrentWidget(dialog->m_DeskTopTab);
            QApplication::setActiveWindow(dialog);
            clickOn(dialog->desktopFrame()->findChild<QPushButton*>(QStringLiteral("m_ipconfigButton")));
            return dialog->application();
        };
    }
    // The home router's Basic Setup page, on its window's GUI tab.
    static COpen webSetup()
    {
        return [](FieldKeysTest& test) -> QWidget* {
            Device::CDevice* router
                = test.place(Device::eWirelessRouter, "Zantrix-HKS857V", test.nextPlace());
            if (!router)
                return nullptr;
            test.clickIcon(router);
            CFamilyDialog* dialog = test.windowOf(router);
            auto* frame = dialog ? dialog->findChild<CZanTrixGUI*>(QStringLiteral("ZanTrixGUI")) : nullptr;
            if (!frame)
                return nullptr;
            dialog->c_physicalTab->setCurrentWidget(dialog->m_guiTab);
            QApplication::setActiveWindow(dialog);
            QCoreApplication::processEvents();
            return frame->m_basicSetup;
        };
    }

    // A click as the window system delivers it: to the window first, then to the widget under the pointer.
    // Without a point it lands at the right end of a field, after its text.
    static void clickOn(QWidget* target, QPoint at = QPoint(-1, -1))
    {
        ASSERT_NE(target, nullptr);
        if (at.x() < 0)
            at = QPoint(target->width() - 4, target->height() / 2);
        QWidget* top = target->window();
        ASSERT_NE(top->windowHandle(), nullptr);
        const QPoint point = target->mapTo(top, at);
        ASSERT_TRUE(top->rect().contains(point)) << target->objectName().toStdString() << " is out of sight";
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, point);
        QCoreApplication::processEvents();
    }
    // Typed from the keyboard: the keys go to the widget that has it.
    static void typeText(const QString& text)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClicks(focus, text);
    }
    static std::string focusName()
    {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName().toStdString() + " (" + focus->metaObject()->className() + ")" : "none";
    }

    // Each row's device gets a place of its own on the workspace.
    QPointF nextPlace()
    {
        const int index = placed++;
        return QPointF(100 + 60 * (index % 12), 100 + 70 * (index / 12));
    }

    int placed = 0;
};

// Static, the address, the mask, Tab to the empty DNS Server field, then a click into Default Gateway and the
// gateway typed: the router has that gateway and the field shows it. Leaving an empty field takes its null
// address and gives no box; the keyboard stays where the student put it.
TEST_F(FieldKeysTest, AGatewayTypedAfterTheEmptyDnsServerFieldWasLeftIsTheHomeRoutersGateway)
{
    auto* router = dynamic_cast<Device::CWirelessRouter*>(
        place(Device::eWirelessRouter, "Zantrix-HKS857V", QPointF(300, 200)));
    ASSERT_NE(router, nullptr);
    clickIcon(router);
    auto* dialog = dynamic_cast<CRouterDialog*>(windowOf(router));
    ASSERT_NE(dialog, nullptr);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
    QApplication::setActiveWindow(dialog);
    clickConfigRow(dialog, QStringLiteral("Internet"));
    auto* page = qobject_cast<CZanTrixInternetCfg*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);

    clickOn(page->radioStatic, QPoint(8, page->radioStatic->height() / 2));
    ASSERT_TRUE(page->radioStatic->isChecked());
    clickOn(page->m_IPEdit);
    typeText(QStringLiteral("203.0.113.10"));
    type(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), page->m_maskEdit) << focusName();
    typeText(QStringLiteral("255.255.255.0"));
    type(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), page->m_DNSEdit) << focusName();
    clickOn(page->m_gatewayEdit);
    EXPECT_EQ(QApplication::focusWidget(), page->m_gatewayEdit) << focusName();
    typeText(QStringLiteral("203.0.113.1"));
    type(Qt::Key_Tab);

    EXPECT_TRUE(takeErrors().empty());
    EXPECT_EQ(page->m_gatewayEdit->text().toStdString(), "203.0.113.1");
    EXPECT_EQ(QApplication::focusWidget(), page->m_IPEdit) << focusName();
    Simulation::CEngineLock lock;
    EXPECT_EQ(router->getDefaultGateway().toString(), "203.0.113.1");
    auto* internet = dynamic_cast<Port::CHostPort*>(router->getPort("Internet"));
    ASSERT_NE(internet, nullptr);
    EXPECT_EQ(internet->getIpAddress().toString(), "203.0.113.10");
    EXPECT_EQ(internet->getSubnetMask().toString(), "255.255.255.0");
    auto* dns = dynamic_cast<Dns::CDnsClient*>(router->getDnsClient());
    ASSERT_NE(dns, nullptr);
    EXPECT_FALSE(dns->getServerAddress().isValid());
}

// Every kind of field that checks itself when left: left empty by a click into another field, it gives no box
// and the keyboard is in the clicked field, where the next keys land (an emptied mask may take the address's
// classful one meanwhile). A refused entry still shows its box and empties the field, and the keyboard goes
// where it went before: to the window, back into the field (the click held back), or into the clicked field.
TEST_F(FieldKeysTest, AnEmptyFieldLeftForAnotherKeepsTheKeyboardThereAndARefusedOneStillShowsItsBox)
{
    enum EAfterRefusal { eWindow, eField, eClicked };
    const COpen homeInternet = config(Device::eWirelessRouter, "Zantrix-HKS857V", "Internet", "radioStatic");
    const COpen homeLan = config(Device::eWirelessRouter, "Zantrix-HKS857V", "LAN");
    const COpen homeWireless = config(Device::eWirelessRouter, "Zantrix-HKS857V", "Wireless", "radioWEP");
    const COpen pcSettings = config(Device::ePc, "PC-CX", "Settings", "radioStatic");
    const COpen pcEthernet = config(Device::ePc, "PC-CX", "FastEthernet");
    const COpen pcWireless = config(Device::ePc, "PC-CX", "Wireless", "radioStatic", "CX-HOST-QB-1W");
    const COpen serverSettings = config(Device::eServer, "Server-CX", "Settings");
    const COpen serverDhcp = config(Device::eServer, "Server-CX", "DHCP");
    const COpen serverEthernet = config(Device::eServer, "Server-CX", "FastEthernet");
    const COpen printerSettings = config(Device::ePrinter, "Printer-CX", "Settings", "radioStatic");
    const COpen printerEthernet = config(Device::ePrinter, "Printer-CX", "FastEthernet");
    const COpen printerWireless = config(Device::ePrinter, "Printer-CX", "Wireless", "radioStatic", "CX-HOST-QB-1W");
    const COpen phoneSettings = config(Device::eIpPhone, "3815", "Settings");
    const COpen phoneSwitch = config(Device::eIpPhone, "3815", "Switch");
    const COpen routerEthernet = config(Device::eRouter, "Router-CX", "FastEthernet0/0");
    const COpen routerSerial = config(Device::eRouter, "Router-CX", "Serial2/0");
    const COpen accessPoint = config(Device::eAccessPoint, "AccessPoint-CX", "Port 1", "radioWEP");
    const struct {
        const char* name;
        COpen open;
        const char* left; // emptied, then left by a click into `clicked`
        const char* clicked;
        const char* refused; // typed into `left` instead, or null
        const char* box;
        EAfterRefusal after;
    } rows[] = {
        { "home router Internet, DNS Server", homeInternet, "m_DNSEdit", "m_gatewayEdit", "203.0.113",
            "Invalid IP address entered.", eWindow },
        { "home router Internet, Default Gateway", homeInternet, "m_gatewayEdit", "m_DNSEdit", "203.0.113",
            "Invalid IP address entered.", eWindow },
        { "home router Internet, IP Address", homeInternet, "m_IPEdit", "m_maskEdit", "127.0.0.1",
            "This IP Address is not allowed for use on a port.", eClicked },
        { "home router Internet, Subnet Mask", homeInternet, "m_maskEdit", "m_gatewayEdit", nullptr, nullptr, eWindow },
        { "home router LAN, IP Address", homeLan, "m_IPEdit", "m_maskEdit", "127.0.0.1",
            "This IP Address is not allowed for use on a port.", eClicked },
        { "home router LAN, Subnet Mask", homeLan, "m_maskEdit", "m_IPEdit", nullptr, nullptr, eWindow },
        { "home router Wireless, WEP key", homeWireless, "m_KeyEdit", "m_SSIDEdit", "123",
            "Key should be 10 Hex digits long.", eField },
        { "PC Settings, Gateway", pcSettings, "m_gatewayEdit", "m_DNSServerEdit", "10.0.0",
            "Invalid IP address entered.", eWindow },
        { "PC Settings, DNS Server", pcSettings, "m_DNSServerEdit", "m_gatewayEdit", "10.0.0",
            "Invalid IP address entered.", eWindow },
        { "PC FastEthernet, IP Address", pcEthernet, "m_ipAddrEdit", "m_subnetEdit", "1.2.3",
            "Invalid IP address entered.", eField },
        { "PC FastEthernet, Subnet Mask", pcEthernet, "m_subnetEdit", "m_ipAddrEdit", "255.255.255.1",
            "Invalid subnet address entered.", eField },
        { "PC Wireless, Subnet Mask", pcWireless, "m_subnetEdit", "m_SSIDEdit", "255.255.255.1",
            "Invalid subnet address entered.", eField },
        { "PC IP Configuration, IP Address", ipConfiguration(), "m_ipAddressEdit", "m_subnetEdit", "1.2.3",
            "Invalid IP address entered.", eField },
        { "PC IP Configuration, Subnet Mask", ipConfiguration(), "m_subnetEdit", "m_gatewayEdit", "255.255.255.1",
            "Invalid subnet address entered.", eClicked },
        { "PC IP Configuration, Default Gateway", ipConfiguration(), "m_gatewayEdit", "m_dnsServeredit", "10.0.0",
            "Invalid gateway entered.", eClicked },
        { "PC IP Configuration, DNS Server", ipConfiguration(), "m_dnsServeredit", "m_ipAddressEdit", "10.0.0",
            "Invalid DNS entered.", eWindow },
        { "server Settings, Gateway", serverSettings, "m_gatewayEdit", "m_hostNameEdit", "10.0.0",
            "Invalid IP address entered.", eClicked },
        { "server DHCP, Default Gateway", serverDhcp, "m_gatewayEdit", "m_DNSEdit", "10.0.0",
            "Invalid IP address entered.", eClicked },
        { "server DHCP, DNS Server", serverDhcp, "m_DNSEdit", "m_gatewayEdit", "10.0.0",
            "Invalid IP address entered.", eClicked },
        { "server FastEthernet, IP Address", serverEthernet, "m_ipAddrEdit", "m_subnetEdit", "1.2.3",
            "Invalid IP address entered.", eField },
        { "server FastEthernet, Subnet Mask", serverEthernet, "m_subnetEdit", "m_ipAddrEdit", nullptr, nullptr,
            eWindow },
        { "printer Settings, Gateway", printerSettings, "m_gatewayEdit", "m_DNSServerEdit", "10.0.0",
            "Invalid IP address entered.", eWindow },
        { "printer Settings, DNS Server", printerSettings, "m_DNSServerEdit", "m_gatewayEdit", "10.0.0",
            "Invalid IP address entered.", eWindow },
        { "printer FastEthernet, IP Address", printerEthernet, "m_ipAddrEdit", "m_subnetEdit", "1.2.3",
            "Invalid IP address entered.", eField },
        // With the address empty a typed mask is refused for the address (PrinterWindowTest has the mask's own).
        { "printer FastEthernet, Subnet Mask", printerEthernet, "m_subnetEdit", "m_macAddrEdit", nullptr, nullptr,
            eWindow },
        { "printer Wireless, Subnet Mask", printerWireless, "m_subnetEdit", "m_SSIDEdit", "255.255.255.1",
            "Invalid subnet address entered.", eField },
        { "IP phone Settings, Gateway", phoneSettings, "m_gatewayEdit", "m_hostNameEdit", "10.0.0",
            "Invalid IP address entered.", eWindow },
        { "IP phone Switch, IP Address", phoneSwitch, "m_ipAddrEdit", "m_subnetEdit", "1.2.3",
            "Invalid IP address entered.", eWindow },
        { "IP phone Switch, Subnet Mask", phoneSwitch, "m_subnetEdit", "m_ipAddrEdit", nullptr, nullptr, eWindow },
        { "router FastEthernet0/0, IP Address", routerEthernet, "m_ipAddrEdit", "m_subnetEdit", "127.0.0.1",
            "This IP Address is not allowed for use on a port.", eClicked },
        { "router FastEthernet0/0, Subnet Mask", routerEthernet, "m_subnetEdit", "m_ipAddrEdit", nullptr, nullptr,
            eWindow },
        { "router Serial2/0, Subnet Mask", routerSerial, "m_subnetEdit", "m_ipAddrEdit", nullptr, nullptr, eWindow },
        // A box out of range is set to 0, not emptied (HomeRouterWebTest has those).
        { "home router Basic Setup, last box of the router's address", webSetup(), "m_editIPFour", "m_editIPThree",
            nullptr, nullptr, eWindow },
        { "home router Basic Setup, a box of the router's address", webSetup(), "m_editIPThree", "m_editIPFour",
            nullptr, nullptr, eWindow },
        { "access point, WEP key", accessPoint, "m_KeyEdit", "m_SSIDEdit", "123", "Key should be 10 Hex digits long.",
            eField },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget* page = row.open(*this);
        ASSERT_NE(page, nullptr);
        auto* left = page->findChild<QLineEdit*>(QString::fromLatin1(row.left));
        auto* clicked = page->findChild<QLineEdit*>(QString::fromLatin1(row.clicked));
        ASSERT_TRUE(left && clicked);
        // The refusal first: an emptied key turns security off, and the field with it.
        for (bool refusing : { true, false }) {
            if (refusing && !row.refused)
                continue;
            SCOPED_TRACE(refusing ? row.refused : "empty");
            clickOn(left);
            ASSERT_EQ(QApplication::focusWidget(), left) << focusName();
            left->selectAll();
            type(Qt::Key_Backspace);
            if (refusing)
                typeText(QString::fromLatin1(row.refused));
            takeErrors();
            const QString before = clicked->text();
            clickOn(clicked);
            const std::vector<QString> boxes = takeErrors();
            if (!refusing) {
                EXPECT_TRUE(boxes.empty()) << boxes.front().toStdString();
                EXPECT_EQ(QApplication::focusWidget(), clicked) << focusName();
                typeText(QStringLiteral("7"));
                EXPECT_EQ(clicked->text().toStdString(), (before + QStringLiteral("7")).toStdString());
                // Taken back, so that leaving the clicked field checks what it held before.
                if (QApplication::focusWidget() == clicked)
                    type(Qt::Key_Backspace);
                continue;
            }
            EXPECT_EQ(boxes, std::vector<QString> { QString::fromLatin1(row.box) });
            EXPECT_TRUE(left->text().isEmpty()) << left->text().toStdString();
            QWidget* focus = QApplication::focusWidget();
            if (row.after == eWindow) {
                EXPECT_TRUE(focus && !qobject_cast<QLineEdit*>(focus) && focus->window() == page->window())
                    << focusName();
            } else {
                EXPECT_EQ(focus, row.after == eField ? left : clicked) << focusName();
            }
        }
        closeAllDeviceDialogs();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        takeErrors();
    }
}

// F1, Ctrl+S and Ctrl+Z are the main window's: typed in a device window, at the console, in a field of its Config
// tab, on a button of its Physical tab or of a PC's Desktop, they open no help, save nothing and take nothing
// back; at the console Ctrl+Z is the console's own end of configuration mode. Typed at the main window they act.
// The pages that name the keys say so.
TEST_F(WindowKeysTest, TheMainWindowsKeysDoNothingInADeviceWindowAndCtrlZEndsTheConsolesConfiguration)
{
    const std::pair<const char*, const char*> said[] = {
        { "index.htm", "act when the main window is active. In a device window they do nothing" },
        { "files.htm", "act when the main window is active; in a device window they do nothing" },
        { "workspace.htm", "act when the main window is active. In a device window they do nothing to the workspace" },
    };
    for (const auto& [file, sentence] : said) {
        QFile page(QStringLiteral(CX_HELP_DIR "/") + QLatin1String(file));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << file;
        EXPECT_TRUE(QString::fromUtf8(page.readAll()).simplified().contains(QLatin1String(sentence))) << file;
    }

    Device::CDevice* router = bootedRouter();
    Device::CDevice* pc = place(Device::ePc, "PC-CX", QPointF(150, 350));
    ASSERT_TRUE(router && pc);
    CFamilyDialog* console = openConsole(router);
    ASSERT_NE(console, nullptr);
    clickIcon(pc);
    auto* desktop = dynamic_cast<CWorkstationDialog*>(getDeviceDialog(pc));
    ASSERT_NE(desktop, nullptr);
    const CKeyboardPlace places[] = {
        { console, console->m_cliTab, console->terminal() },
        { console, console->m_physicalTab, console->m_homeButton },
        { console, console->m_menuCfgTab, console->m_menuCfgTab->findChild<QLineEdit*>() },
        { desktop, desktop->m_DeskTopTab,
            desktop->desktopFrame()->findChild<QPushButton*>(QStringLiteral("m_ipconfigButton")) },
    };
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = { { Qt::Key_F1, {} }, { Qt::Key_S, Qt::ControlModifier }, { Qt::Key_Z, Qt::ControlModifier } };
    const unsigned int devices = network()->getNumberOfDevices();
    for (const auto& place : places) {
        ASSERT_NE(place.focus, nullptr);
        SCOPED_TRACE(place.focus->objectName().toStdString());
        ASSERT_NO_FATAL_FAILURE(giveKeyboardTo(place));
        for (const auto& key : keys)
            type(key.key, key.modifiers);
        EXPECT_TRUE(seam.openedUrls.empty()) << "no help opened";
        EXPECT_TRUE(seam.fileFilters.empty()) << "no save asked";
        EXPECT_EQ(network()->getNumberOfDevices(), devices) << "the PC's placement not taken back";
    }

    // At the console Ctrl+Z ends configuration mode as "end" does.
    console->c_physicalTab->setCurrentWidget(console->m_cliTab);
    QApplication::setActiveWindow(console);
    console->terminal()->setFocus();
    QTest::keyClicks(console->terminal(), QStringLiteral("enable"));
    type(Qt::Key_Return);
    QTest::keyClicks(console->terminal(), QStringLiteral("configure terminal"));
    type(Qt::Key_Return);
    const qsizetype mark = screen(console->terminal()).size();
    type(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(screen(console->terminal()).mid(mark).toStdString(),
        "^Z\n%SYS-5-CONFIG_I: Configured from console by console\nRouter#");

    // At the main window the same keys act.
    QApplication::setActiveWindow(window.get());
    view()->setFocus();
    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_EQ(seam.openedUrls.size(), 1u);
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(seam.fileFilters.size(), 1u) << "Save asked for a name";
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(network()->getNumberOfDevices(), devices - 1) << "the PC's placement taken back";
}

} // namespace

} // namespace WindowKeysCases
