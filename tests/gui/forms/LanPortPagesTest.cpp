/*
 * Builds the five bridge and hub port pages and checks their captions, starting sizes and radio
 * buttons. The first case runs one table of expectations over freshly built pages; the second
 * drives a copper page and a fibre page with mouse clicks. They share nothing but the suite setup,
 * which has to run before a widget is constructed.
 */
#include "gui/forms/BridgeHubEth.h"
#include "gui/forms/BridgeHubFastEth.h"
#include "gui/forms/BridgeHubFiberFastEth.h"
#include "gui/forms/BridgeHubFiberGigEth.h"
#include "gui/forms/BridgeHubGigEth.h"
#include "gui/forms/ButtonGroupBox.h"
#include "tests/gui/forms/FormsKit.h"

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace LanPortPagesCases {

namespace {

using namespace FormsKit;

class LanPortPagesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }
};

TEST_F(LanPortPagesTest, EachPageHasItsRowsAndStartsUnchecked)
{
    struct SPage {
        const char* className;
        QSize designed;
        // A factory instead of a page, so a page is built inside its own loop turn and destroyed
        // at the end of it.
        std::function<QWidget*()> make;
        QStringList speeds;
    };
    const SPage pages[] = {
        { "CBridgeHubEth", { 308, 269 }, [] { return new CBridgeHubEth(); }, { "m_ethRadio" } },
        { "CBridgeHubFastEth", { 406, 356 }, [] { return new CBridgeHubFastEth(); }, { "m_ethRadio", "m_fastEthRadio" } },
        { "CBridgeHubGigEth", { 386, 306 }, [] { return new CBridgeHubGigEth(); },
            { "m_ethRadio", "m_fastEthRadio", "m_gigEthRadio" } },
        { "CBridgeHubFiberFastEth", { 259, 159 }, [] { return new CBridgeHubFiberFastEth(); }, {} },
        { "CBridgeHubFiberGigEth", { 272, 159 }, [] { return new CBridgeHubFiberGigEth(); }, {} },
    };
    for (const SPage& expected : pages) {
        SCOPED_TRACE(expected.className);
        std::unique_ptr<QWidget> page(expected.make());
        EXPECT_STREQ(page->metaObject()->className(), expected.className);
        EXPECT_EQ(page->objectName(), QString::fromLatin1(expected.className));
        EXPECT_EQ(page->windowTitle(), QStringLiteral("Interface Config"));
        // The designed size is a floor: fonts or layout minimums may make the page larger.
        EXPECT_GE(page->width(), expected.designed.width());
        EXPECT_GE(page->height(), expected.designed.height());
        EXPECT_EQ(mismatches(page.get(),
                      { { "m_widgetHeading", "QLabel", "Interface Slot/Port" }, { "m_line1", "QFrame", nullptr },
                          { "m_portStatusLabel", "QLabel", "Port Status" },
                          { "m_portStatusCheckBox", "QCheckBox", "On" }, { "m_bandwidthLabel", "QLabel", "Bandwidth" },
                          { "m_duplexLabel", "QLabel", "Duplex" }, { "m_line4", "QFrame", nullptr } }),
            QStringList());
        for (auto* box : page->findChildren<QCheckBox*>())
            EXPECT_FALSE(box->isChecked());
        // The fibre rows stop here; the gigabit fibre page starts with checked radios, so the last
        // loop would fail on it.
        if (expected.speeds.isEmpty())
            continue;
        auto* group = child<CButtonGroupBox>(page.get(), "m_bandwidthButtonGroup");
        ASSERT_NE(group, nullptr);
        QStringList inGroup;
        // Ids are walked from 0 until find returns null, so a gap in the numbering cuts the list
        // short and fails the comparison; the gigabit page must yield ids 0, 1 and 2.
        for (int id = 0; group->find(id); ++id)
            inGroup << group->find(id)->objectName();
        EXPECT_EQ(inGroup, expected.speeds);
        for (auto* radio : page->findChildren<QRadioButton*>())
            EXPECT_FALSE(radio->isChecked());
    }
}

TEST_F(LanPortPagesTest, CopperGroupsExcludeWithinThemselvesAndFibreRadiosStandAlone)
{
    CBridgeHubGigEth gig;
    gig.show();
    QTest::mouseClick(gig.m_ethRadio, Qt::LeftButton);
    QTest::mouseClick(gig.m_halfDuplexRadio, Qt::LeftButton);
    // This click must clear m_ethRadio but not the duplex choice made in between, which shows that
    // the two groups exclude separately.
    QTest::mouseClick(gig.m_gigEthRadio, Qt::LeftButton);
    EXPECT_FALSE(gig.m_ethRadio->isChecked());
    EXPECT_TRUE(gig.m_halfDuplexRadio->isChecked());
    EXPECT_EQ(gig.m_bandwidthButtonGroup->selectedId(), 2);
    EXPECT_EQ(gig.m_duplexButtonGroup->selectedId(), 1);
    QMetaObject::invokeMethod(&gig, "languageChange");
    EXPECT_TRUE(gig.m_gigEthRadio->isChecked());
    EXPECT_TRUE(gig.m_bandwidthButtonGroup->title().isEmpty());

    CBridgeHubFiberGigEth fibre;
    fibre.show();
    EXPECT_EQ(fibre.m_bandwidthRadio->text(), QStringLiteral("1000 Mbps"));
    EXPECT_TRUE(fibre.m_bandwidthRadio->isChecked());
    EXPECT_TRUE(fibre.m_duplexRadio->isChecked());
    // The default click lands in the middle of the widget, which can miss the button; x = 6 hits
    // the indicator. Unchecking by a click works just for a radio outside an exclusive group.
    QTest::mouseClick(fibre.m_bandwidthRadio, Qt::LeftButton, {}, QPoint(6, fibre.m_bandwidthRadio->height() / 2));
    EXPECT_FALSE(fibre.m_bandwidthRadio->isChecked());
    EXPECT_TRUE(fibre.m_duplexRadio->isChecked());
    EXPECT_EQ(CBridgeHubEth().m_bandwidthLabel->focusPolicy(), Qt::NoFocus);
}

} // namespace

} // namespace LanPortPagesCases
