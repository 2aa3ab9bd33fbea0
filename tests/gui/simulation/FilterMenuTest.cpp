/*
 * Drives the event filter menu of the simulation panel through simulated mouse clicks and checks
 * what reaches the document's filter list, the label on the panel and the event list. The fixture
 * reads the menu and the filters afresh from the window on each call, so the same helpers still
 * work after a new document replaces the old one. Two paths are told apart: a single tick waits in
 * its cell until the menu closes, while the show-all cell and the Show All button act at once.
 * Filter i sits in cell (i / 3, i % 3) throughout.
 */
#include "documents/NetworkFile.h"
#include "engine/core/EventFilter.h"
#include "engine/core/Simulation.h"
#include "gui/shell/AppWindow.h"
#include "gui/simulation/FilterMenu.h"
#include "gui/simulation/SimulationPanel.h"
#include "tests/gui/simulation/SimulationRoad.h"

#include <QtCore/QTimer>
#include <QtGui/QFontMetrics>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTreeWidget>

namespace FilterMenuCases {

namespace {

class FilterMenuTest : public SimulationKit::CSimulationWindowTest
{
protected:
    CFilterMenu* menu() const { return panel()->filterMenu(); }
    Traffic::CFilterList* filters() const { return window->getNetworkFile()->getFilters(); }
    std::vector<bool> enabled() const
    {
        std::vector<bool> flags;
        for (int i = 0; i < filters()->getCount(); ++i)
            flags.push_back(filters()->getFilterAt(i)->isEnabled());
        return flags;
    }
    // Clicks a cell of the table as the user does, anywhere inside it.
    void clickCell(int row, int column)
    {
        QTableWidget* table = menu()->table();
        // visualItemRect() answers in viewport coordinates, which is why the click goes to the
        // viewport and not to the table. The cell must hold an item; (5, 1) has none.
        const QRect cell = table->visualItemRect(table->item(row, column));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Opens the menu from "Edit Filters", runs the work inside it, then closes it.
    template <class Work> void inMenu(Work work)
    {
        // Queued before the click, since the work can run only once an event loop turns. The tests
        // read results right after inMenu(), so they rely on the click not returning until hide()
        // has ended the menu.
        QTimer::singleShot(0, [this, work] {
            work();
            menu()->hide();
        });
        QTest::mouseClick(panel()->m_editFiltersBtn, Qt::LeftButton);
    }
};

TEST_F(FilterMenuTest, SixteenFiltersFillSixRowsWithShowAllInTheLastCell)
{
    EXPECT_EQ(menu()->objectName(), QStringLiteral("FilterMenu"));
    EXPECT_EQ(menu()->parent(), window.get());
    QTableWidget* table = menu()->table();
    ASSERT_EQ(table->rowCount(), 6);
    ASSERT_EQ(table->columnCount(), 3);
    const char* names[] = { "ARP", "LNQ", "DHCP", "EIGRP", "ICMP", "RIP", "TCP", "UDP", "VTP", "STP", "OSPF", "DTP",
        "TELNET", "TFTP", "HTTP", "DNS" };
    // Three cells a row: filter 4, ICMP, lands at (1, 1), and filter 15, DNS, at (5, 0), which
    // leaves (5, 1) without an item and (5, 2) for the show-all cell.
    for (int i = 0; i < 16; ++i) {
        ASSERT_NE(table->item(i / 3, i % 3), nullptr) << i;
        EXPECT_EQ(table->item(i / 3, i % 3)->text(), QString::fromLatin1(names[i]));
        EXPECT_EQ(table->item(i / 3, i % 3)->checkState(), Qt::Checked);
    }
    EXPECT_EQ(table->item(5, 1), nullptr);
    EXPECT_EQ(table->item(5, 2), menu()->showAllCell());
    EXPECT_EQ(menu()->showAllCell()->text(), QStringLiteral("Show All/None"));
    EXPECT_EQ(panel()->m_filtersLbl->text(),
        QStringLiteral("ARP, LNQ, DHCP, EIGRP, ICMP, RIP, TCP, UDP, VTP, STP, OSPF, DTP, TELNET, TFTP, HTTP, DNS"));
}

TEST_F(FilterMenuTest, EveryCellShowsItsWholeLabelInsideTheOpenMenu)
{
    inMenu([this] {
        QTableWidget* table = menu()->table();
        const QFontMetrics metrics(table->font());
        const QRect shown = table->viewport()->rect();
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                const QTableWidgetItem* cell = table->item(row, column);
                if (!cell)
                    continue;
                SCOPED_TRACE(cell->text().toStdString());
                const QRect rect = table->visualItemRect(cell);
                // The tick box and the whole text.
                EXPECT_GE(rect.width(), metrics.horizontalAdvance(cell->text()) + 16);
                EXPECT_TRUE(shown.contains(rect)) << "clipped by the menu";
            }
        }
        EXPECT_LE(table->width(), menu()->width());
    });
}

TEST_F(FilterMenuTest, ATickCountsWhenTheMenuClosesAndNoneLeavesTheListEmpty)
{
    buildRoad();
    typeShift(Qt::Key_S);
    ASSERT_TRUE(startPing(pc0, "192.168.1.2", 1));
    QTest::mouseClick(panel()->m_forwardBtn, Qt::LeftButton);
    // Events must be listed before filtering, or the empty list expected later would prove
    // nothing.
    ASSERT_GT(panel()->m_eventListView->topLevelItemCount(), 0);

    // ARP and ICMP stay: the filters change only when the menu closes.
    inMenu([this] {
        for (int i = 0; i < 16; ++i)
            if (i != 0 && i != 4)
                clickCell(i / 3, i % 3);
        // The cell is already unticked while its filter is still on: the two differ until hide().
        EXPECT_TRUE(filters()->getFilterAt(1)->isEnabled());
        EXPECT_EQ(menu()->filterCell(1)->checkState(), Qt::Unchecked);
    });
    EXPECT_EQ(panel()->m_filtersLbl->text(), QStringLiteral("ARP, ICMP"));
    EXPECT_TRUE(filters()->getFilterAt(0)->isEnabled());
    EXPECT_FALSE(filters()->getFilterAt(1)->isEnabled());
    EXPECT_GT(panel()->m_eventListView->topLevelItemCount(), 0);

    // The second opening starts from the ticks left by the first, so these two clicks untick ARP
    // at index 0 and ICMP at index 4 and leave none.
    inMenu([this] {
        clickCell(0, 0);
        clickCell(1, 1);
    });
    EXPECT_EQ(panel()->m_filtersLbl->text(), QStringLiteral("None."));
    EXPECT_EQ(panel()->m_eventListView->topLevelItemCount(), 0);
    EXPECT_EQ(simulation()->getVisibleEvents().getCount(), 0);

    // "Show All" brings every filter and every cell back, the show-all cell too.
    menu()->showAllCell()->setCheckState(Qt::Unchecked);
    // The show-all cell was unticked by hand beforehand, so a ticked state afterwards must come
    // from this button.
    QTest::mouseClick(panel()->m_showAllBtn, Qt::LeftButton);
    EXPECT_EQ(enabled(), std::vector<bool>(16, true));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(menu()->filterCell(i)->checkState(), Qt::Checked);
    EXPECT_EQ(menu()->showAllCell()->checkState(), Qt::Checked);
    EXPECT_GT(panel()->m_eventListView->topLevelItemCount(), 0);
}

TEST_F(FilterMenuTest, ShowAllNoneAppliesAtOnceWithoutClosing)
{
    inMenu([this] {
        clickCell(5, 2);
        // Applied while the menu is still open.
        EXPECT_EQ(enabled(), std::vector<bool>(16, false));
        EXPECT_EQ(panel()->m_filtersLbl->text(), QStringLiteral("None."));
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(menu()->filterCell(i)->checkState(), Qt::Unchecked);
        // Compares pointers: the simulation uses the document's own filter list, not a copy.
        EXPECT_EQ(simulation()->getEventFilter(), filters());
        clickCell(5, 2);
        EXPECT_EQ(enabled(), std::vector<bool>(16, true));
    });
    EXPECT_EQ(enabled(), std::vector<bool>(16, true));
}

TEST_F(FilterMenuTest, ANewDocumentBringsItsOwnTicks)
{
    filters()->getFilterAt(4)->setEnabled(false);
    prompt.answers.push_back(1);
    ASSERT_TRUE(window->fileNew());
    // filters() now reads the new document's list, so this fails if the simulation still holds the
    // old document's one.
    EXPECT_EQ(simulation()->getEventFilter(), filters());
    EXPECT_EQ(menu()->filterCell(4)->checkState(), Qt::Checked);
    // Sixteen names are joined by fifteen separators.
    EXPECT_EQ(panel()->m_filtersLbl->text().count(QStringLiteral(", ")), 15);
}

} // namespace

} // namespace FilterMenuCases
