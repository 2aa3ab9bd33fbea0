/*
 * Checks the VLAN, RIP and static routing pages: captions, list look, column headings, and what
 * survives a language change. The two helpers read a list's headings and check the look the three
 * lists share. No page is shown; the height case lays out two pages by hand at two sizes and
 * compares what the list gained. The VLAN page empties its edits on a language change, while the
 * RIP and static pages keep them.
 */
#include "gui/forms/BaseRouterRipCfg.h"
#include "gui/forms/BaseRouterStaticCfg.h"
#include "gui/forms/LostFocusLineEdit.h"
#include "gui/forms/SwitchVlanConfig.h"
#include "tests/gui/forms/FormsKit.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

#include <vector>

namespace RoutingPagesCases {

namespace {

using namespace FormsKit;

class RoutingPagesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }
};

QStringList headers(const QTreeWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->columnCount(); ++i)
        texts << list->headerItem()->text(i);
    return texts;
}

// The look shared by the three lists. It also expects no rows, so it has to run before a test adds
// some.
void expectListLook(const QTreeWidget* list)
{
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_FALSE(list->rootIsDecorated());
    EXPECT_TRUE(list->header()->stretchLastSection());
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_EQ(list->frameShape(), QFrame::Box);
}

TEST_F(RoutingPagesTest, TheVlanPageHasItsRowsButtonsAndTwoColumnsOnce)
{
    CSwitchVlanConfig page;
    EXPECT_STREQ(page.metaObject()->className(), "CSwitchVlanConfig");
    EXPECT_EQ(page.windowTitle(), QStringLiteral("Switch VLAN Config"));
    // Comparing with an empty list, rather than testing a flag, makes a failure print the returned
    // mismatches.
    EXPECT_EQ(mismatches(&page,
                  { { "m_widgetHeading", "QLabel", "VLAN Configuration" }, { "m_vlanNameLabel", "QLabel", "VLAN Name" },
                      { "m_vlanNameEdit", "QLineEdit", "" }, { "m_vlanNumberLabel", "QLabel", "VLAN Number" },
                      { "m_vlanNumberEdit", "QLineEdit", "" }, { "m_addButton", "QPushButton", "Add" },
                      { "m_removeButton", "QPushButton", "Remove" }, { "m_vlanTable", "QTreeWidget", nullptr } }),
        QStringList());
    EXPECT_TRUE(page.m_addButton->isDefault());
    EXPECT_TRUE(page.m_removeButton->isDefault());
    EXPECT_EQ(page.m_buttonGap->sizeHint().width(), 33);
    EXPECT_EQ(page.m_widgetHeading->font().pointSize(), 12);
    EXPECT_TRUE(page.m_vlanTable->allColumnsShowFocus());
    expectListLook(page.m_vlanTable);
    EXPECT_GE(page.m_vlanTable->minimumHeight(), 80);
    page.m_vlanNameEdit->setText(QStringLiteral("Sales"));
    page.m_vlanNumberEdit->setText(QStringLiteral("10"));
    // Two more runs after the constructor: a slot that appended columns instead of resetting them
    // would end with more than the two headings expected here.
    QMetaObject::invokeMethod(&page, "languageChange");
    QMetaObject::invokeMethod(&page, "languageChange");
    EXPECT_EQ(headers(page.m_vlanTable), QStringList({ "VLAN No", "VLAN Name" }));
    EXPECT_TRUE(page.m_vlanNameEdit->text().isEmpty());
    EXPECT_TRUE(page.m_vlanNumberEdit->text().isEmpty());
}

TEST_F(RoutingPagesTest, TheRipPageKeepsWhatWasTypedAndItsOneColumn)
{
    CBaseRouterRipCfg page;
    EXPECT_STREQ(page.metaObject()->className(), "CBaseRouterRipCfg");
    EXPECT_EQ(page.windowTitle(), QStringLiteral("RIP Routing"));
    EXPECT_EQ(mismatches(&page,
                  { { "m_widgetLabel", "QLabel", "RIP Routing" }, { "m_networkLabel", "QLabel", "Network" },
                      { "m_networkEdit", "QLineEdit", "" }, { "m_line2", "QFrame", nullptr },
                      { "m_addButton", "QPushButton", "Add" }, { "m_removeButton", "QPushButton", "Remove" } }),
        QStringList());
    EXPECT_EQ(page.m_line2->lineWidth(), 2);
    EXPECT_EQ(page.m_addButton->minimumWidth(), 40);
    EXPECT_EQ(page.m_addButton->maximumWidth(), 50);
    EXPECT_FALSE(page.m_networkListView->allColumnsShowFocus());
    expectListLook(page.m_networkListView);
    EXPECT_GE(page.m_networkListView->minimumHeight(), 80);
    // Unlike the VLAN page, this one must not clear its edit when the captions are set again.
    page.m_networkEdit->setText(QStringLiteral("10.0.0.0"));
    QMetaObject::invokeMethod(&page, "languageChange");
    QMetaObject::invokeMethod(&page, "languageChange");
    EXPECT_EQ(page.m_networkEdit->text(), QStringLiteral("10.0.0.0"));
    EXPECT_EQ(headers(page.m_networkListView), QStringList({ "Network Address" }));
}

// A page taller than its rows gives the room to its list alone: its single-line fields keep a line's height however
// tall the window makes the page.
TEST_F(RoutingPagesTest, TheListAloneTakesTheHeightThatTheRowsLeave)
{
    CSwitchVlanConfig vlan;
    CBaseRouterRipCfg rip;
    const struct {
        const char* page;
        // Bare pointers: the two pages are locals declared first, so they outlive the table.
        QWidget* form;
        QTreeWidget* list;
        std::vector<QLineEdit*> fields;
    } pages[] = {
        { "VLAN", &vlan, vlan.m_vlanTable, { vlan.m_vlanNameEdit, vlan.m_vlanNumberEdit } },
        { "RIP", &rip, rip.m_networkListView, { rip.m_networkEdit } },
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.page);
        std::vector<int> listHeights;
        for (int height : { 300, 600 }) {
            SCOPED_TRACE(height);
            // The page is not shown, so the layout is run by hand: activate settles pending
            // changes, and setGeometry then places the children in a rectangle of 300 by the given
            // height.
            page.form->layout()->activate();
            page.form->layout()->setGeometry(QRect(0, 0, 300, height));
            // A field that took a share of the spare height would exceed its size hint, at 600 if
            // not already at 300.
            for (QLineEdit* field : page.fields)
                EXPECT_EQ(field->height(), field->sizeHint().height()) << field->objectName().toStdString();
            listHeights.push_back(page.list->height());
        }
        // The extra 600 - 300 = 300 pixels must all reach the list; if a field or gap took 40 of
        // them, the list would grow by 260.
        EXPECT_EQ(listHeights.back() - listHeights.front(), 300);
    }
}

TEST_F(RoutingPagesTest, TheStaticPageHasFourFixedEditsAndTheIrregularNames)
{
    CBaseRouterStaticCfg page;
    EXPECT_STREQ(page.metaObject()->className(), "CBaseRouterStaticCfg");
    EXPECT_EQ(page.windowTitle(), QStringLiteral("Static Routing"));
    // m_line3 is looked up as a layout, not a widget, and m_nextHopLable is the object name as
    // spelled in the form, so respelling it in one place breaks this lookup.
    EXPECT_EQ(mismatches(&page,
                  { { "m_widgetLabel", "QLabel", "Static Routes" }, { "m_gatewayLabel", "QLabel", "Default Gateway" },
                      { "m_networkLabel", "QLabel", "Network" }, { "m_maskLabel", "QLabel", "Mask" },
                      { "m_nextHopLable", "QLabel", "Next Hop" }, { "m_line3", "QHBoxLayout", nullptr },
                      { "m_line5", "QFrame", nullptr }, { "m_addButton", "QPushButton", "Add" },
                      { "m_removeButton", "QPushButton", "Remove" } }),
        QStringList());
    // With a fixed policy the edits keep their width when the page widens; 150 is the least they
    // may have.
    for (CLostFocusLineEdit* field : { page.m_gatewayEdit, page.m_networkEdit, page.m_maskEdit, page.m_nextHopEdit }) {
        EXPECT_EQ(field->minimumWidth(), 150);
        EXPECT_EQ(field->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    }
    EXPECT_EQ(page.m_nextHopLable->minimumWidth(), 95);
    expectListLook(page.m_networkListView);
    page.m_nextHopEdit->setText(QStringLiteral("10.0.0.2"));
    QMetaObject::invokeMethod(&page, "languageChange");
    EXPECT_EQ(page.m_nextHopEdit->text(), QStringLiteral("10.0.0.2"));
    EXPECT_EQ(headers(page.m_networkListView), QStringList({ "Network Address" }));
}

} // namespace

} // namespace RoutingPagesCases
