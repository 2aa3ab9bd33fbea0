/*
 * Drives the configuration tab of a booted router's window through its Console row, and checks
 * both the text typed into the command view and the state of the engine's console line. The
 * fixture opens the window, clicks rows in the configuration tree and activates combo box items.
 * New commands are read as the text the screen gained since a mark, so the mark has to be set
 * before the action being measured. The test goes from the page's first values through a table of
 * choices to the line itself, then leaves for an interface and returns to see the page filled
 * again.
 */
#include "tests/gui/devices/DeviceWindowKit.h"

#include "cli/engine/Line.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Router.h"
#include "engine/ports/Console.h"
#include "gui/devices/FamilyDialogs.h"
#include "gui/devices/PortPages.h"
#include "gui/devices/RouterConsolePage.h"

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>

#include <string>

namespace RouterConsolePageCases {

namespace {

class RouterConsolePageTest : public DeviceWindowKit::CDeviceWindowTest
{
protected:
    // Returns null when the click opened no window, so callers assert on the result before using
    // it.
    CFamilyDialog* openOnConfig(Device::CDevice* device)
    {
        clickIcon(device);
        CFamilyDialog* dialog = windowOf(device);
        if (dialog)
            dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
        return dialog;
    }
    // A failed ASSERT returns from this helper only; the calling test runs on, so callers check
    // the page they get afterwards.
    static void pick(CFamilyDialog* dialog, const QString& text)
    {
        QTreeWidget* tree = dialog->configColumn();
        const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        // The click position comes from the item's rectangle in viewport coordinates, so a row
        // scrolled out of sight would be missed without this.
        tree->scrollToItem(found.front());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.front()).center());
    }
    // The item chosen as the user chooses it: the box says it was activated.
    static void choose(QComboBox* combo, const char* item)
    {
        const int index = combo->findText(QString::fromLatin1(item));
        ASSERT_GE(index, 0) << item;
        combo->setCurrentIndex(index);
        // Setting the index in code does not emit activated, which Qt keeps for user choices.
        // Emitting it by hand also covers choosing the item that is already current.
        emit combo->activated(index);
    }
    void markCommands(CFamilyDialog* dialog) { mark = screen(dialog->commandView()).size(); }
    QString commandsSinceMark(CFamilyDialog* dialog) const { return screen(dialog->commandView()).mid(mark); }

    // Length of the screen text at the last mark. What follows it counts as new, which holds only
    // while the earlier text stays in place.
    qsizetype mark = 0;
};

TEST_F(RouterConsolePageTest, TheConsoleRowClosesTheListAndItsPageSetsTheLineInLineConsoleMode)
{
    Device::CRouter* router = bootedRouter();
    ASSERT_NE(router, nullptr);
    CFamilyDialog* dialog = openOnConfig(router);
    ASSERT_NE(dialog, nullptr);
    ASSERT_FALSE(dialog->pageTree().empty());
    EXPECT_EQ(dialog->pageTree().back()->item->text(0), QStringLiteral("Console"));
    EXPECT_EQ(dialog->pageTree().back()->port, router->getConsolePort());
    auto* line = dynamic_cast<CommandSet::CLine*>(router->getConsolePort()->getTerminalLine());
    ASSERT_NE(line, nullptr);

    markCommands(dialog);
    pick(dialog, QStringLiteral("Console"));
    auto* page = dynamic_cast<CConsoleSettings*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_widgetHeading->text(), QStringLiteral("Console"));
    // The settings are commands of the line's mode: the walk goes there, not into an interface.
    const QString walk = commandsSinceMark(dialog);
    EXPECT_TRUE(walk.contains(QStringLiteral("Router(config)#line console 0\n"))) << walk.toStdString();
    EXPECT_TRUE(walk.endsWith(QStringLiteral("Router(config-line)#"))) << walk.toStdString();
    EXPECT_EQ(page->m_speedCombo->currentText(), QStringLiteral("9600"));
    EXPECT_EQ(page->m_databitsCombo->currentText(), QStringLiteral("8"));
    EXPECT_EQ(page->m_parityCombo->currentText(), QStringLiteral("None"));
    EXPECT_EQ(page->m_stopBitsCombo->currentText(), QStringLiteral("1"));
    EXPECT_EQ(page->m_flowCtrlCombo->currentText(), QStringLiteral("None"));

    struct CChoice
    {
        QComboBox* combo;
        const char* item;
        const char* typed; // null: nothing
    };
    // The order matters: the second 115200 finds the line already at that speed and must type
    // nothing.
    const CChoice choices[] = {
        { page->m_speedCombo, "115200", "speed 115200" },
        { page->m_speedCombo, "115200", nullptr },
        { page->m_parityCombo, "Odd", "parity odd" },
        { page->m_flowCtrlCombo, "Hardware", "flowcontrol hardware" },
        { page->m_databitsCombo, "7", "databits 7" },
        { page->m_stopBitsCombo, "1.5", "stopbits 1.5" },
    };
    for (const CChoice& choice : choices) {
        SCOPED_TRACE(choice.item);
        markCommands(dialog);
        choose(choice.combo, choice.item);
        const QString typed = commandsSinceMark(dialog);
        if (choice.typed) {
            // The prompt being typed at lies before the mark, so "speed 115200" adds its own text,
            // a newline and one fresh prompt. Two prompts would mean a second command was sent.
            EXPECT_EQ(typed.count(QStringLiteral("Router(config-line)#")), 1) << "one command, " << typed.toStdString();
            EXPECT_TRUE(typed.startsWith(QString::fromLatin1(choice.typed) + QLatin1Char('\n'))) << typed.toStdString();
            EXPECT_FALSE(typed.contains(QLatin1Char('%'))) << "the line takes it: " << typed.toStdString();
        } else {
            EXPECT_TRUE(typed.isEmpty()) << typed.toStdString();
        }
    }
    {
        // The line is engine state, so it is read under the engine lock, and the block releases
        // the lock before the next click.
        Simulation::CEngineLock lock;
        EXPECT_EQ(line->getSpeed(), 115200u);
        // Odd reads back as 3 and Hardware as 1, while stop bits are compared as text.
        EXPECT_EQ(line->getParity(), 3);
        EXPECT_EQ(line->getFlowControl(), 1);
        EXPECT_EQ(line->getDataBits(), 7);
        EXPECT_EQ(line->getStopBits(), "1.5");
    }

    // Shown again, the page reads the line; an interface picked next is walked to from the line's mode.
    pick(dialog, QStringLiteral("FastEthernet0/0"));
    EXPECT_TRUE(screen(dialog->commandView()).endsWith(QStringLiteral("Router(config-if)#")));
    pick(dialog, QStringLiteral("Console"));
    // Picking the interface changed the current page, so the page is fetched anew instead of using
    // the earlier pointer.
    page = dynamic_cast<CConsoleSettings*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    // These are the chosen values, all different from the 9600, 8, None, 1 and None seen at first,
    // so a page showing its defaults would fail here.
    EXPECT_EQ(page->m_speedCombo->currentText(), QStringLiteral("115200"));
    EXPECT_EQ(page->m_databitsCombo->currentText(), QStringLiteral("7"));
    EXPECT_EQ(page->m_parityCombo->currentText(), QStringLiteral("Odd"));
    EXPECT_EQ(page->m_stopBitsCombo->currentText(), QStringLiteral("1.5"));
    EXPECT_EQ(page->m_flowCtrlCombo->currentText(), QStringLiteral("Hardware"));
    EXPECT_TRUE(takeErrors().empty());
}

} // namespace

} // namespace RouterConsolePageCases
