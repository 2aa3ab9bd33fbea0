/*
 * Checks the global settings pages of the router, switch, server and IP phone, and the line edit
 * that reports losing the focus. Router and switch share a block of configuration buttons, which
 * checkConfigGrid tests for both. Each page test types into the edits and then fires
 * languageChange, because the pages do not agree on which fields that empties. The last test
 * drives one field with key and focus events and counts its signals.
 */
#include "gui/forms/IPPhoneGlobalSettings.h"
#include "gui/forms/LostFocusLineEdit.h"
#include "gui/forms/RouterGlobalSettings.h"
#include "gui/forms/ServerGlobalSettings.h"
#include "gui/forms/SwitchGlobalSettings.h"
#include "tests/gui/forms/FormsKit.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFocusEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace GlobalPagesCases {

namespace {

using namespace FormsKit;

class GlobalPagesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }
};

// Holds for router and switch alike. Both edits are expected to be empty, so this list fits only a
// page that nobody has typed into yet.
const std::vector<SWidget> kConfigButtons = {
    { "m_nvramLabel", "QLabel", "NVRAM" },
    { "m_nvramEraseBtn", "QPushButton", "Erase" },
    { "m_nvramSaveBtn", "QPushButton", "Save" },
    { "m_widgetLabel_2_3", "QLabel", "Startup Config" },
    { "m_loadStartButton", "QPushButton", "Load..." },
    { "m_saveStartButton", "QPushButton", "Export..." },
    { "m_widgetLabel_2_2_2", "QLabel", "Running Config" },
    { "m_loadRunButton", "QPushButton", "Merge..." },
    { "m_saveRunButton", "QPushButton", "Export..." },
    { "m_hostNameLabel_2", "QLabel", "Hostname" },
    { "m_QELHostnameEdit", "QLineEdit", "" },
    { "m_hostNameEdit", "QLineEdit", "" },
};

// Call it on a fresh page, before any text is set. The page must expose layout14, line8 and the
// six buttons as members.
template <class Page> void checkConfigGrid(Page& page)
{
    EXPECT_EQ(mismatches(&page, kConfigButtons), QStringList());
    // Two buttons both read "Export...", so only the tips tell the startup export from the running
    // one; swapped buttons would show up here.
    const std::pair<QPushButton*, const char*> tips[] = {
        { page.m_nvramEraseBtn, "Erase Startup Configuration" },
        { page.m_nvramSaveBtn, "Save Running Configuration to NVRAM" },
        { page.m_loadStartButton, "Load Startup Configuration from File..." },
        { page.m_saveStartButton, "Export Startup Configuration to File..." },
        { page.m_loadRunButton, "Merge Running Configuration from File..." },
        { page.m_saveRunButton, "Export Running Configuration to File..." },
    };
    for (const auto& [button, tip] : tips)
        EXPECT_EQ(button->toolTip(), QString::fromLatin1(tip)) << button->objectName().toStdString();
    // getItemPosition leaves these untouched when the item is not in the layout, so the starting
    // -1 makes a missing line fail the comparison.
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    page.layout14->getItemPosition(page.layout14->indexOf(page.line8), &row, &column, &rowSpan, &columnSpan);
    // The line sits in row 1, starts at column 0 and is one row high and four columns wide, which
    // takes it across to column 3, where the last button is.
    EXPECT_EQ(QList<int>({ row, column, rowSpan, columnSpan }), QList<int>({ 1, 0, 1, 4 }));
    page.layout14->getItemPosition(page.layout14->indexOf(page.m_saveRunButton), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(QList<int>({ row, column }), QList<int>({ 3, 3 }));
}

TEST_F(GlobalPagesTest, TheRouterPageHasItsNamesButtonsTipsAndTabOrder)
{
    CRouterGlobalSettings page;
    EXPECT_STREQ(page.metaObject()->className(), "CRouterGlobalSettings");
    EXPECT_EQ(page.objectName(), QStringLiteral("CRouterGlobalSettings"));
    EXPECT_EQ(page.windowTitle(), QStringLiteral("Global Settings"));
    EXPECT_EQ(page.m_widgetLabel->text(), QStringLiteral("Global Settings"));
    EXPECT_EQ(page.m_widgetLabel->font().pointSize(), 12);
    EXPECT_EQ(page.m_hostNameLabel->text(), QStringLiteral("Display Name"));
    EXPECT_GE(page.width(), 324);
    checkConfigGrid(page);
    // Only row and column matter here, so one variable takes both spans.
    int row = -1, column = -1, span = 0;
    page.layout66->getItemPosition(page.layout66->indexOf(page.m_hostNameEdit), &row, &column, &span, &span);
    EXPECT_EQ(QList<int>({ row, column }), QList<int>({ 0, 1 })) << "the display name stands above the host name";
    // Starts at the display name, which is not listed itself, and takes seven steps: the host
    // name, then the buttons in pairs of NVRAM, startup and running configuration.
    EXPECT_EQ(focusChain(page.m_hostNameEdit, 7),
        QStringList({ "m_QELHostnameEdit", "m_nvramEraseBtn", "m_nvramSaveBtn", "m_loadStartButton",
            "m_saveStartButton", "m_loadRunButton", "m_saveRunButton" }));

    // On this page languageChange empties both edits, the display name included, so whoever
    // triggers it has to fill them in again.
    page.m_hostNameEdit->setText(QStringLiteral("Router0"));
    page.m_QELHostnameEdit->setText(QStringLiteral("R1"));
    QMetaObject::invokeMethod(&page, "languageChange");
    EXPECT_TRUE(page.m_hostNameEdit->text().isEmpty());
    EXPECT_TRUE(page.m_QELHostnameEdit->text().isEmpty()) << "the translator comment is never shown";
}

TEST_F(GlobalPagesTest, TheSwitchPageKeepsItsDisplayNameAcrossLanguageChange)
{
    CSwitchGlobalSettings page;
    EXPECT_STREQ(page.metaObject()->className(), "CSwitchGlobalSettings");
    EXPECT_EQ(page.windowTitle(), QStringLiteral("Switch Global Settings"));
    EXPECT_EQ(page.m_widgetHeading->text(), QStringLiteral("Global Settings"));
    EXPECT_EQ(page.m_hostnameLabel->text(), QStringLiteral("Display Name"));
    EXPECT_EQ(page.m_hostNameEdit->minimumWidth(), 200);
    // Strong focus lets the button be reached by tab as well as by click.
    EXPECT_EQ(page.m_nvramEraseBtn->focusPolicy(), Qt::StrongFocus);
    checkConfigGrid(page);
    // Unlike the router page, this one keeps the display name and empties only the host name.
    // Sharing one languageChange between the two would break one of these tests.
    page.m_hostNameEdit->setText(QStringLiteral("Switch0"));
    page.m_QELHostnameEdit->setText(QStringLiteral("S1"));
    QMetaObject::invokeMethod(&page, "languageChange");
    EXPECT_EQ(page.m_hostNameEdit->text(), QStringLiteral("Switch0"));
    EXPECT_TRUE(page.m_QELHostnameEdit->text().isEmpty());
}

TEST_F(GlobalPagesTest, TheServerPageShowsItsServicesSummaryAndEmptiesItsEdits)
{
    CServerGlobalSettings page;
    EXPECT_STREQ(page.metaObject()->className(), "CServerGlobalSettings");
    EXPECT_EQ(page.windowTitle(), QStringLiteral("Services Configuration"));
    EXPECT_EQ(mismatches(&page,
                  { { "m_widgetLabel", "QLabel", "Global Settings" }, { "m_hostNameLabel", "QLabel", "Display Name" },
                      { "m_gatewayLabel", "QLabel", "Gateway" }, { "m_summaryLabel", "QLabel", "Services Summary" },
                      { "m_httpLabel", "QLabel", "HTTP" }, { "m_httpCheckBox", "QCheckBox", "enabled" },
                      { "m_ftpLabel", "QLabel", "FTP" }, { "m_ftpCheckBox", "QCheckBox", "enabled" },
                      { "m_tftpLabel", "QLabel", "TFTP" }, { "m_tftpCheckBox", "QCheckBox", "enabled" },
                      { "m_line4", "QFrame", nullptr } }),
        QStringList());
    // The page has a gateway field but no DNS one; the lookup searches all levels of the page, so
    // a nested field would be found too.
    EXPECT_EQ(child<QObject>(&page, "m_DNSServerEdit"), nullptr);
    for (QCheckBox* box : { page.m_httpCheckBox, page.m_ftpCheckBox, page.m_tftpCheckBox })
        EXPECT_FALSE(box->isChecked());
    // Both edits are emptied here, as on the router page, so typed values must be put back after a
    // language change.
    page.m_hostNameEdit->setText(QStringLiteral("Server0"));
    page.m_gatewayEdit->setText(QStringLiteral("10.0.0.1"));
    QMetaObject::invokeMethod(&page, "languageChange");
    EXPECT_TRUE(page.m_hostNameEdit->text().isEmpty());
    EXPECT_TRUE(page.m_gatewayEdit->text().isEmpty());
}

TEST_F(GlobalPagesTest, TheIpPhonePageHasOnlyNameAndGateway)
{
    CIPPhoneGlobalSettings page;
    EXPECT_STREQ(page.metaObject()->className(), "CIPPhoneGlobalSettings");
    EXPECT_EQ(page.windowTitle(), QStringLiteral("IPPhone Global Settings"));
    EXPECT_EQ(page.textLabel1_4->font().pointSize(), 12);
    EXPECT_EQ(page.m_hostNameLabel_2->text(), QStringLiteral("Gateway"));
    // None of these names may turn up at any depth: the page offers no choice between DHCP and
    // static addresses and no DNS field.
    for (const char* absent : { "grpGatewayDns", "radioDHCP", "radioStatic", "m_DNSServerEdit" })
        EXPECT_EQ(child<QObject>(&page, absent), nullptr) << absent;
    // A mixed case: the display name survives languageChange while the gateway is emptied.
    page.m_hostNameEdit->setText(QStringLiteral("Phone0"));
    page.m_gatewayEdit->setText(QStringLiteral("10.0.0.1"));
    QMetaObject::invokeMethod(&page, "languageChange");
    EXPECT_EQ(page.m_hostNameEdit->text(), QStringLiteral("Phone0"));
    EXPECT_TRUE(page.m_gatewayEdit->text().isEmpty());
}

// The windows apply a typed value when its field is left; Return alone applies nothing.
TEST_F(GlobalPagesTest, TheLostFocusEditSaysSoOnlyWhenItLosesTheFocus)
{
    CRouterGlobalSettings page;
    CLostFocusLineEdit* field = page.m_QELHostnameEdit;
    // The spy must be connected before the typing, or signals sent during it would go uncounted.
    QSignalSpy lost(field, &CLostFocusLineEdit::lostFocus);
    QTest::keyClicks(field, QStringLiteral("R1"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(lost.count(), 0);
    // The page is never shown, so its field cannot lose real focus; a focus-out event made by hand
    // stands for it. sendEvent delivers at once and does not take ownership, so the event can live
    // on the stack and the count is ready on the next line.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(field, &out);
    EXPECT_EQ(lost.count(), 1);
    EXPECT_EQ(field->text(), QStringLiteral("R1"));
}

} // namespace

} // namespace GlobalPagesCases
