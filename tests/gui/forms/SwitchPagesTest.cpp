/*
 * Checks the five switch port pages, copper and fibre. checkCommon holds what they share and is
 * run on a newly built page, since it expects empty selection texts and unchecked boxes; the cases
 * then test the differences, such as which speeds are offered and whether the radios are enabled.
 * One case samples pixels of the drop-down arrow, and the last shows which texts outlive a
 * language change.
 */
#include "gui/forms/ButtonGroupBox.h"
#include "gui/forms/SwitchFiberFastEth.h"
#include "gui/forms/SwitchFiberGigEth.h"
#include "gui/forms/SwitchIntEth.h"
#include "gui/forms/SwitchIntFastEth.h"
#include "gui/forms/SwitchIntGigEth.h"
#include "tests/gui/forms/FormsKit.h"

#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

namespace SwitchPagesCases {

namespace {

using namespace FormsKit;

class SwitchPagesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }
};

// What every switch port page shares: names, the drop-down row and the invisible bottom strip.
template <class Page> void checkCommon(Page& page, const char* className, const char* caption)
{
    // Names the page in failure messages, as the five calls share these lines.
    SCOPED_TRACE(className);
    EXPECT_STREQ(page.metaObject()->className(), className);
    EXPECT_EQ(page.objectName(), QString::fromLatin1(className));
    EXPECT_EQ(page.windowTitle(), QString::fromLatin1(caption));
    EXPECT_EQ(mismatches(&page,
                  { { "m_widgetHeading", "QLabel", "Interface Slot/Port" },
                      { "m_portStatusLabel", "QLabel", "Port Status" }, { "m_portStatusCheckBox", "QCheckBox", "On" },
                      { "m_bandwidthLabel", "QLabel", "Bandwidth" }, { "m_duplexLabel", "QLabel", "Duplex" },
                      { "m_trunkSelectionFrame", "QFrame", nullptr }, { "m_trunkSelectionText", "QLabel", "" },
                      { "m_trunkComboButton", "QPushButton", "" }, { "m_vlanLabel", "QLabel", " VLAN " },
                      { "m_vlanSelectionText", "QLabel", "" }, { "m_vlanComboButton", "QPushButton", "" } }),
        QStringList());
    // Equal minimum and maximum pin the button at 16 by 21, whatever the layout offers; the
    // picture is two pixels lower.
    for (QPushButton* button : { page.m_trunkComboButton, page.m_vlanComboButton }) {
        EXPECT_EQ(button->minimumSize(), QSize(16, 21));
        EXPECT_EQ(button->maximumSize(), QSize(16, 21));
        EXPECT_FALSE(button->icon().isNull());
    }
    EXPECT_EQ(page.m_comboButtonPixmap.size(), QSize(16, 19));
    EXPECT_GE(page.m_trunkSelectionText->minimumWidth(), 110);
    EXPECT_EQ(page.m_trunkSelectionText->alignment(), Qt::AlignCenter);
    EXPECT_EQ(page.m_bottomLabel->text(),
        QStringLiteral("<font size=\"+2\"><font color=\"#F8F8F8\" face=\"Verdana\">Subnet Mask</font></font>"));
    // Its large text would ask for more height; the cap holds the strip to 12 pixels at most.
    EXPECT_LE(page.m_bottomLabel->maximumHeight(), 12);
    // The template keyword is required: the type of page depends on a template parameter, so
    // without it the angle bracket after findChildren would parse as less-than.
    for (auto* box : page.template findChildren<QCheckBox*>())
        EXPECT_FALSE(box->isChecked());
}

TEST_F(SwitchPagesTest, TheArrowIsTheDesignedPicture)
{
    CSwitchIntGigEth page;
    // QPixmap gives no access to single pixels, so the picture is converted once and sampled.
    const QImage arrow = page.m_comboButtonPixmap.toImage();
    EXPECT_EQ(arrow.pixelColor(0, 0), QColor(255, 255, 255));
    EXPECT_EQ(arrow.pixelColor(15, 0), QColor(64, 64, 64));
    EXPECT_EQ(arrow.pixelColor(5, 1), QColor(233, 229, 220));
    EXPECT_EQ(arrow.pixelColor(5, 3), QColor(212, 208, 200));
    EXPECT_EQ(arrow.pixelColor(14, 5), QColor(128, 128, 128));
    // The samples fit a black triangle that spans x = 4 to 10 on row 7 and loses one pixel a side
    // per row: 4 + 3 = 7 and 10 - 3 = 7, so on row 10 x = 7 is black and x = 6 shows the button
    // face.
    EXPECT_EQ(arrow.pixelColor(4, 7), QColor(0, 0, 0));
    EXPECT_EQ(arrow.pixelColor(10, 7), QColor(0, 0, 0));
    EXPECT_EQ(arrow.pixelColor(7, 10), QColor(0, 0, 0));
    EXPECT_EQ(arrow.pixelColor(6, 10), QColor(212, 208, 200));
    EXPECT_EQ(arrow.pixelColor(7, 18), QColor(64, 64, 64));
}

TEST_F(SwitchPagesTest, TheCopperPagesOfferTheirSpeedsInGroupsApart)
{
    CSwitchIntGigEth gig;
    checkCommon(gig, "CSwitchIntGigEth", "Switch Interface Config");
    EXPECT_GE(gig.width(), 364);
    EXPECT_GE(gig.height(), 320);
    EXPECT_EQ(gig.m_bandwidthButtonGroup->find(0), gig.m_ethRadio);
    EXPECT_EQ(gig.m_bandwidthButtonGroup->find(2), gig.m_gigEthRadio);
    // Fast, then half duplex, then gigabit: the last click must clear the first and leave the
    // duplex choice, giving ids 2 and 1.
    QTest::mouseClick(gig.m_fastEthRadio, Qt::LeftButton);
    QTest::mouseClick(gig.m_halfDuplexRadio, Qt::LeftButton);
    QTest::mouseClick(gig.m_gigEthRadio, Qt::LeftButton);
    EXPECT_FALSE(gig.m_fastEthRadio->isChecked());
    EXPECT_EQ(gig.m_bandwidthButtonGroup->selectedId(), 2);
    EXPECT_EQ(gig.m_duplexButtonGroup->selectedId(), 1);

    CSwitchIntEth eth;
    checkCommon(eth, "CSwitchIntEth", "Switch Interface Config");
    EXPECT_FALSE(eth.m_ethRadio->isEnabled());
    EXPECT_FALSE(eth.m_ethRadio->isChecked());
    // The child count shows that the group holds no further speeds, not even disabled ones.
    EXPECT_EQ(eth.m_bandwidthButtonGroup->findChildren<QRadioButton*>().size(), 1);

    CSwitchIntFastEth fast;
    checkCommon(fast, "CSwitchIntFastEth", "Switch Interface Config");
    EXPECT_TRUE(fast.m_ethRadio->isEnabled());
    EXPECT_TRUE(fast.m_fastEthRadio->isEnabled());
    EXPECT_EQ(fast.m_bandwidthLabel->focusPolicy(), Qt::NoFocus);
    EXPECT_NE(child<QObject>(&fast, "m_DuplexButtonGroupLayout"), nullptr);
}

TEST_F(SwitchPagesTest, TheFibrePagesShowFixedCheckedDisabledChoices)
{
    CSwitchFiberFastEth fast;
    checkCommon(fast, "CSwitchFiberFastEth", "Interface Config");
    CSwitchFiberGigEth gig;
    checkCommon(gig, "CSwitchFiberGigEth", "Interface Config");
    EXPECT_EQ(fast.m_bandwidthRadio->text(), QStringLiteral("100 Mbps"));
    EXPECT_EQ(gig.m_bandwidthRadio->text(), QStringLiteral("1000 Mbps"));
    for (QRadioButton* radio : { fast.m_bandwidthRadio, fast.m_duplexRadio, gig.m_bandwidthRadio, gig.m_duplexRadio }) {
        EXPECT_TRUE(radio->isChecked());
        EXPECT_FALSE(radio->isEnabled());
    }
    // The choices are radio buttons; a check box under either name would be a second control for
    // the same setting.
    EXPECT_EQ(child<QObject>(&fast, "m_bandwidthCheckBox"), nullptr);
    EXPECT_EQ(child<QObject>(&fast, "m_duplexCheckBox"), nullptr);
}

TEST_F(SwitchPagesTest, LanguageChangeAgainKeepsTheWindowsTextsAndStates)
{
    CSwitchIntGigEth page(nullptr, "m_switchIfCfg");
    EXPECT_EQ(page.objectName(), QStringLiteral("m_switchIfCfg"));
    // These stand for what the window writes. The heading goes back to its designed caption on a
    // language change, so a caller that had set a port name must set it again; the two selection
    // texts are left alone.
    page.m_widgetHeading->setText(QStringLiteral("GigabitEthernet0/1"));
    page.m_trunkSelectionText->setText(QStringLiteral("Trunk"));
    page.m_vlanSelectionText->setText(QStringLiteral("1-1005"));
    page.m_portStatusCheckBox->setChecked(true);
    page.m_ethRadio->setChecked(true);
    QMetaObject::invokeMethod(&page, "languageChange");
    QMetaObject::invokeMethod(&page, "languageChange");
    EXPECT_EQ(page.m_widgetHeading->text(), QStringLiteral("Interface Slot/Port"));
    EXPECT_EQ(page.m_trunkSelectionText->text(), QStringLiteral("Trunk"));
    EXPECT_EQ(page.m_vlanSelectionText->text(), QStringLiteral("1-1005"));
    EXPECT_TRUE(page.m_portStatusCheckBox->isChecked());
    EXPECT_TRUE(page.m_ethRadio->isChecked());
}

} // namespace

} // namespace SwitchPagesCases
