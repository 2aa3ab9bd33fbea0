/*
 * Checks the serial, modem and console port pages without showing them. The serial and console
 * cases compare captions and combo entries, then call languageChange twice and look at what was
 * reset. That slot refills the combo boxes, so a selection falls back to the first entry, whereas
 * a typed address and a checked duplex radio stay.
 */
#include "gui/forms/ConsoleSettings.h"
#include "gui/forms/LostFocusLineEdit.h"
#include "gui/forms/RouterIntModem.h"
#include "gui/forms/RouterIntSerial.h"
#include "tests/gui/forms/FormsKit.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

namespace SerialPagesCases {

namespace {

using namespace FormsKit;

class SerialPagesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }
};

TEST_F(SerialPagesTest, TheSerialPageShowsItsRowsAndTheTwentyClockRates)
{
    CRouterIntSerial page;
    EXPECT_STREQ(page.metaObject()->className(), "CRouterIntSerial");
    EXPECT_EQ(page.objectName(), QStringLiteral("CRouterIntSerial"));
    EXPECT_EQ(page.windowTitle(), QStringLiteral("Interface Config"));
    EXPECT_GE(page.width(), 401);
    EXPECT_GE(page.height(), 258);
    EXPECT_EQ(mismatches(&page,
                  { { "m_widgetHeading", "QLabel", "Serial" }, { "m_line1", "QFrame", nullptr },
                      { "m_portStatusLabel", "QLabel", "Port Status" }, { "m_portStatusCheckBox", "QCheckBox", "On" },
                      { "m_bandwidthLabel", "QLabel", "Clock Rate" }, { "m_bandwidthCombo", "QComboBox", nullptr },
                      { "m_duplexLabel", "QLabel", "Duplex" }, { "m_duplexRadio", "QRadioButton", "Full Duplex" },
                      { "m_ipAddrLabel", "QLabel", "IP Address" }, { "m_ipAddrEdit", "QLineEdit", "" },
                      { "m_subnetLabel", "QLabel", "Subnet Mask" }, { "m_subnetEdit", "QLineEdit", "" } }),
        QStringList());
    const QStringList rates = items(page.m_bandwidthCombo);
    // An assertion, because the reads at index 18 and 19 below need the full list.
    ASSERT_EQ(rates.size(), 20);
    // mid(5, 5) takes indices 5 to 9, so 38400 is entry 5 and 64000 entry 7, the one selected
    // further down.
    EXPECT_EQ(rates.mid(5, 5), QStringList({ "38400", "56000", "64000", "72000", "125000" }));
    EXPECT_EQ(rates.at(18), QStringLiteral("4000000"));
    EXPECT_EQ(rates.at(19), QStringLiteral("Not Set"));
    EXPECT_EQ(page.m_bandwidthCombo->currentText(), QStringLiteral("1200"));
    EXPECT_FALSE(page.m_bandwidthCombo->isEditable());
    EXPECT_FALSE(page.m_portStatusCheckBox->isChecked());
    EXPECT_TRUE(page.m_duplexRadio->isChecked());
    EXPECT_EQ(page.m_portStatusCheckBox->font().pointSize(), 12);
    EXPECT_EQ(page.m_portStatusCheckBox->font().family(), QStringLiteral("Verdana"));
    // Follows the tab order for four steps from the check box; a widget added or reordered in
    // between changes the names.
    EXPECT_EQ(focusChain(page.m_portStatusCheckBox, 4),
        QStringList({ "m_bandwidthCombo", "m_duplexRadio", "m_ipAddrEdit", "m_subnetEdit" }));

    // Selects 64000 so that the fall back to index 0 can be seen. Two further runs of the slot
    // must leave 20 entries, not 40 or 60.
    page.m_bandwidthCombo->setCurrentIndex(7);
    page.m_ipAddrEdit->setText(QStringLiteral("10.1.1.1"));
    QMetaObject::invokeMethod(&page, "languageChange");
    QMetaObject::invokeMethod(&page, "languageChange");
    EXPECT_EQ(page.m_bandwidthCombo->count(), 20);
    EXPECT_EQ(page.m_bandwidthCombo->currentIndex(), 0);
    EXPECT_EQ(page.m_ipAddrEdit->text(), QStringLiteral("10.1.1.1"));
    EXPECT_TRUE(page.m_duplexRadio->isChecked());
}

TEST_F(SerialPagesTest, TheModemPageHasNoClockRateOrDuplexRow)
{
    CRouterIntModem page;
    EXPECT_STREQ(page.metaObject()->className(), "CRouterIntModem");
    EXPECT_EQ(page.windowTitle(), QStringLiteral("Interface Config"));
    EXPECT_EQ(page.m_widgetHeading->text(), QStringLiteral("Modem"));
    EXPECT_GE(page.width(), 461);
    EXPECT_GE(page.height(), 387);
    // The line is named line2 here, without the prefix, which is why m_line2 is among the names
    // that must be absent.
    EXPECT_NE(child<QObject>(&page, "line2"), nullptr);
    for (const char* absent : { "m_line2", "m_bandwidthCombo", "m_duplexRadio", "m_line4" })
        EXPECT_EQ(child<QObject>(&page, absent), nullptr) << absent;
    EXPECT_EQ(page.m_portStatusCheckBox->font().pointSize(), 10);
}

TEST_F(SerialPagesTest, TheConsolePageListsItsSettingsAndLanguageChangeRefillsThem)
{
    CConsoleSettings page;
    EXPECT_STREQ(page.metaObject()->className(), "CConsoleSettings");
    EXPECT_EQ(page.windowTitle(), QStringLiteral("Interface Configuration"));
    EXPECT_EQ(page.m_widgetHeading->text(), QStringLiteral("Console"));
    EXPECT_EQ(page.m_sopBitsLabel->text(), QStringLiteral("Stop Bits"));
    EXPECT_EQ(page.m_databitsLabel->focusPolicy(), Qt::NoFocus);
    struct SList {
        QComboBox* box;
        QStringList items;
    };
    const SList lists[] = {
        { page.m_speedCombo,
            { "110", "300", "1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200", "230400", "460800",
                "921600" } },
        { page.m_databitsCombo, { "5", "6", "7", "8" } },
        { page.m_parityCombo, { "Even", "Odd", "None", "Mark", "Space" } },
        { page.m_stopBitsCombo, { "1", "1.5", "2" } },
        { page.m_flowCtrlCombo, { "Xon/Xoff", "Hardware", "None" } },
    };
    // On a combo box that is not editable, setCurrentText selects the matching entry; counting
    // from 110 as 0, 57600 is 8. An editable box would just change its text and leave the index.
    page.m_speedCombo->setCurrentText(QStringLiteral("57600"));
    EXPECT_EQ(page.m_speedCombo->currentIndex(), 8);
    QMetaObject::invokeMethod(&page, "languageChange");
    QMetaObject::invokeMethod(&page, "languageChange");
    // Checked after the two refills, so duplicated entries would show as a longer list, and a kept
    // selection as an index other than 0.
    for (const SList& list : lists) {
        SCOPED_TRACE(list.box->objectName().toStdString());
        EXPECT_EQ(items(list.box), list.items);
        EXPECT_EQ(list.box->currentIndex(), 0);
        EXPECT_EQ(list.box->maximumSize(), QSize(200, 20));
    }
    // The 57600 chosen above is gone: the refill starts over at the first speed.
    EXPECT_EQ(page.m_speedCombo->currentText(), QStringLiteral("110"));
}

} // namespace

} // namespace SerialPagesCases
