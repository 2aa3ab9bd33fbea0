/*
 * Checks five router interface pages, three with copper-style speed and duplex choices and two
 * fibre ones with a single fixed radio for each. A table from pages() drives the test of names,
 * kinds, texts and look, while the other tests build pages directly to try out clicks and state.
 * They settle which radios exclude one another, what a new page has checked, and what a repeated
 * languageChange resets or leaves alone.
 */
#include "gui/forms/ButtonGroupBox.h"
#include "gui/forms/LostFocusLineEdit.h"
#include "gui/forms/RouterFiberFastEth.h"
#include "gui/forms/RouterFiberGigEth.h"
#include "gui/forms/RouterIntEth.h"
#include "gui/forms/RouterIntFastEth.h"
#include "gui/forms/RouterIntGigEth.h"
#include "tests/gui/forms/FormsKit.h"

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace EthernetPagesCases {

namespace {

using namespace FormsKit;

class EthernetPagesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }
};

// One row of the page table: make builds a new page that the caller must delete, designed is the
// least size allowed, and widgets lists what the page must contain.
struct SPage {
    const char* className;
    std::function<QWidget*()> make;
    QSize designed;
    std::vector<SWidget> widgets;
};

// The widgets that all five pages have in common. It holds only plain strings, so it can be built
// before the application exists. An empty text demands an empty widget text, while nullptr leaves
// the text unchecked.
const std::vector<SWidget> kHead = {
    { "m_widgetHeading", "QLabel", "Interface Slot/Port" },
    { "line4", "QFrame", nullptr },
    { "m_portStatusLabel", "QLabel", "Port Status" },
    { "m_portStatusCheckBox", "QCheckBox", "On" },
    { "line3", "QFrame", nullptr },
    { "m_duplexLabel", "QLabel", "Duplex" },
    { "m_macAddrLabel", "QLabel", "MAC Address" },
    { "m_macAddrEdit", "QLineEdit", "" },
    { "m_ipAddrLabel", "QLabel", "IP Address" },
    { "m_ipAddrEdit", "QLineEdit", "" },
    { "m_subnetLabel", "QLabel", "Subnet Mask" },
    { "m_subnetEdit", "QLineEdit", "" },
};

// Puts the shared entries ahead of a page's own and returns the joined list. The argument is taken
// by value, so kHead is never altered. For CRouterFiberFastEth, 12 shared entries and 3 of its own
// make 15.
std::vector<SWidget> with(std::vector<SWidget> more)
{
    more.insert(more.begin(), kHead.begin(), kHead.end());
    return more;
}

// Calling this makes no widget; a page comes into being only when its make function runs, by which
// time the fixture has the application ready.
std::vector<SPage> pages()
{
    return {
        { "CRouterIntEth", [] { return new CRouterIntEth(); }, { 316, 372 },
            with({ { "textLabel1_4_2_4_4", "QLabel", "Bandwidth" }, { "m_bandwidthCheckBox", "QCheckBox", "Auto" },
                { "m_ethRadio", "QRadioButton", "10 Mbps" }, { "m_duplexCheckBox", "QCheckBox", "Auto" },
                { "buttonGroup21", "QGroupBox", "" }, { "m_fullDuplexRadio", "QRadioButton", "Full Duplex" },
                { "m_halfDuplexRadio", "QRadioButton", "Half Duplex" } }) },
        { "CRouterIntFastEth", [] { return new CRouterIntFastEth(); }, { 299, 393 },
            with({ { "m_bandwidthLabel", "QLabel", "Bandwidth" }, { "m_bandwidthCheckBox", "QCheckBox", "Auto" },
                { "buttonGroup1", "QGroupBox", "" }, { "m_ethRadio", "QRadioButton", "10 Mbps" },
                { "m_fastEthRadio", "QRadioButton", "100 Mbps" }, { "buttonGroup20", "QGroupBox", "" },
                { "m_fullDuplexRadio", "QRadioButton", "Full Duplex" },
                { "m_halfDuplexRadio", "QRadioButton", "Half Duplex" } }) },
        { "CRouterIntGigEth", [] { return new CRouterIntGigEth(); }, { 374, 301 },
            with({ { "m_bandwidthLabel", "QLabel", "Bandwidth" }, { "buttonGroup1", "QGroupBox", "" },
                { "m_ethRadio", "QRadioButton", "10 Mbps" }, { "m_fastEthRadio", "QRadioButton", "100 Mbps" },
                { "m_gigEthRadio", "QRadioButton", "1000 Mbps" }, { "buttonGroup19", "QGroupBox", "" },
                { "m_fullDuplexRadio", "QRadioButton", "Full Duplex" },
                { "m_halfDuplexRadio", "QRadioButton", "Half Duplex" } }) },
        { "CRouterFiberFastEth", [] { return new CRouterFiberFastEth(); }, { 383, 237 },
            with({ { "m_bandwidthLabel", "QLabel", "Bandwidth" }, { "m_bandwidthRadio", "QRadioButton", "100 Mbps" },
                { "m_duplexRadio", "QRadioButton", "Full Duplex" } }) },
        { "CRouterFiberGigEth", [] { return new CRouterFiberGigEth(); }, { 383, 237 },
            with({ { "m_bandwidthLabel", "QLabel", "Bandwidth" },
                { "m_bandwidthRadio", "QRadioButton", "1000 Mbps" },
                { "m_duplexRadio", "QRadioButton", "Full Duplex" } }) },
    };
}

TEST_F(EthernetPagesTest, EachPageHasItsNamesKindsTextsAndPageLook)
{
    for (const SPage& page : pages()) {
        SCOPED_TRACE(page.className);
        std::unique_ptr<QWidget> form(page.make());
        EXPECT_STREQ(form->metaObject()->className(), page.className);
        EXPECT_EQ(form->objectName(), QString::fromLatin1(page.className));
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Interface Configuration"));
        EXPECT_NE(child<QObject>(form.get(), (std::string(page.className) + "Layout").c_str()), nullptr);
        // Only lower bounds, because a layout may need more room than the designed size when fonts
        // or styles are wider.
        EXPECT_GE(form->width(), page.designed.width());
        EXPECT_GE(form->height(), page.designed.height());
        EXPECT_EQ(form->font().family(), QStringLiteral("Verdana"));
        EXPECT_EQ(form->font().pointSize(), 10);
        EXPECT_EQ(form->palette().color(QPalette::Window), QColor(248, 248, 248));
        EXPECT_EQ(mismatches(form.get(), page.widgets), QStringList());
        auto* heading = child<QLabel>(form.get(), "m_widgetHeading");
        EXPECT_EQ(heading->font().pointSize(), 12);
        // With click focus, a click on the heading takes the focus out of an edit that holds it.
        EXPECT_EQ(heading->focusPolicy(), Qt::ClickFocus);
        // Covers the port status box and, where a page has them, the "Auto" boxes: nothing is
        // ticked until someone sets it.
        for (auto* box : form->findChildren<QCheckBox*>())
            EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    }
}

TEST_F(EthernetPagesTest, GroupsNumberTheirRadiosAndExcludeOnlyWithinThemselves)
{
    CRouterIntGigEth gig;
    // Ids count from 0 within each group: 0, 1 and 2 for 10, 100 and 1000 Mbps, and 0 and 1 for
    // full and half duplex. Code that reads selectedId() depends on this order, so moving a radio
    // within its group changes what an id means.
    EXPECT_EQ(gig.buttonGroup1->find(0), gig.m_ethRadio);
    EXPECT_EQ(gig.buttonGroup1->find(2), gig.m_gigEthRadio);
    EXPECT_EQ(gig.buttonGroup19->find(1), gig.m_halfDuplexRadio);
    for (auto* radio : gig.findChildren<QRadioButton*>())
        EXPECT_FALSE(radio->isChecked());
    // One radio is picked in each group, giving ids 1 and 0. Then 1000 Mbps is clicked, which must
    // clear 100 Mbps beside it and leave full duplex alone.
    QTest::mouseClick(gig.m_fastEthRadio, Qt::LeftButton);
    QTest::mouseClick(gig.m_fullDuplexRadio, Qt::LeftButton);
    EXPECT_EQ(gig.buttonGroup1->selectedId(), 1);
    EXPECT_EQ(gig.buttonGroup19->selectedId(), 0);
    QTest::mouseClick(gig.m_gigEthRadio, Qt::LeftButton);
    EXPECT_FALSE(gig.m_fastEthRadio->isChecked());
    EXPECT_TRUE(gig.m_fullDuplexRadio->isChecked()) << "the duplex group is apart from the bandwidth group";

    CRouterIntEth eth;
    // This page has just one speed radio, so it is checked first and a duplex radio clicked after
    // it; were the two in one exclusive set, the click would clear the speed.
    eth.m_ethRadio->setChecked(true);
    QTest::mouseClick(eth.m_halfDuplexRadio, Qt::LeftButton);
    EXPECT_TRUE(eth.m_ethRadio->isChecked()) << "the lone 10 Mbps radio is tied to no group";
    EXPECT_EQ(eth.textLabel1_4_2_4_4->focusPolicy(), Qt::NoFocus);
    // The frame differs between the pages: the duplex group here is drawn as a full box, the
    // bandwidth group of the gigabit page is flat.
    EXPECT_TRUE(eth.buttonGroup21->isFlat() == false);
    EXPECT_TRUE(gig.buttonGroup1->isFlat());
}

// Qt lets an exclusive set have only one checked radio and ignores a click on the checked one.
// Both radios starting checked, and a click turning one off, therefore prove that they act as two
// separate switches.
TEST_F(EthernetPagesTest, AFibrePageStartsWithBothRadiosCheckedAndUncheckingOneLeavesTheOther)
{
    CRouterFiberFastEth fast;
    EXPECT_TRUE(fast.m_bandwidthRadio->isChecked());
    EXPECT_TRUE(fast.m_duplexRadio->isChecked());
    QTest::mouseClick(fast.m_duplexRadio, Qt::LeftButton);
    EXPECT_FALSE(fast.m_duplexRadio->isChecked());
    EXPECT_TRUE(fast.m_bandwidthRadio->isChecked());
    QTest::mouseClick(fast.m_duplexRadio, Qt::LeftButton);
    EXPECT_TRUE(fast.m_duplexRadio->isChecked());
    EXPECT_TRUE(fast.m_bandwidthRadio->isChecked());

    CRouterFiberGigEth gig;
    // The two fibre pages are not alike here: the subnet label takes focus by click on the fast
    // page and never on the gigabit page. Merging their set-up code would have to keep that
    // difference.
    EXPECT_EQ(gig.m_subnetLabel->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(fast.m_subnetLabel->focusPolicy(), Qt::ClickFocus);
}

TEST_F(EthernetPagesTest, LanguageChangeAgainRestoresTextsAndKeepsStates)
{
    // A name passed to the constructor replaces the class name as object name, which the other
    // tests see when none is given.
    CRouterIntFastEth page(nullptr, "m_routerIfCfg");
    EXPECT_EQ(page.objectName(), QStringLiteral("m_routerIfCfg"));
    page.m_widgetHeading->setText(QStringLiteral("FastEthernet0/0"));
    page.m_portStatusCheckBox->setChecked(true);
    page.m_fastEthRadio->setChecked(true);
    page.m_ipAddrEdit->setText(QStringLiteral("10.0.0.1"));
    // Fired twice to show that a second pass changes nothing more than the first.
    QMetaObject::invokeMethod(&page, "languageChange");
    QMetaObject::invokeMethod(&page, "languageChange");
    // The heading falls back to its default text, so code that puts an interface name there, such
    // as FastEthernet0/0, must set it again after a language change. Check states and the typed
    // address stay.
    EXPECT_EQ(page.m_widgetHeading->text(), QStringLiteral("Interface Slot/Port"));
    EXPECT_TRUE(page.m_portStatusCheckBox->isChecked());
    EXPECT_TRUE(page.m_fastEthRadio->isChecked());
    EXPECT_EQ(page.m_ipAddrEdit->text(), QStringLiteral("10.0.0.1"));
    EXPECT_TRUE(page.buttonGroup1->title().isEmpty());
}

} // namespace

} // namespace EthernetPagesCases
