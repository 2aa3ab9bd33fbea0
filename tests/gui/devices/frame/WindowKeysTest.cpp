#include "tests/gui/devices/DeviceWindowKit.h"

#include "cli/engine/ConsoleLine.h"
#include "documents/Prompt.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/Network.h"
#include "engine/devices/Router.h"
#include "gui/devices/frame/CommandLine.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/frame/FamilyDialogs.h"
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
