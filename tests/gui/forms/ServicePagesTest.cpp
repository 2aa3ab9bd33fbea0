/*
 * Checks the FTP, HTTP, TFTP and DNS service pages: captions, fonts and colours, tab order, the on
 * and off radios, and the effect of a language change. On a language change the FTP page restores
 * its port and empty check box text, while the TFTP and DNS lists get their headings again and
 * keep their rows. The pages are shown just in the case that clicks the radios.
 */
#include "gui/forms/LostFocusLineEdit.h"
#include "gui/forms/ServerServiceDns.h"
#include "gui/forms/ServerServiceFtp.h"
#include "gui/forms/ServerServiceHttp.h"
#include "gui/forms/ServerServiceTftp.h"
#include "tests/gui/forms/FormsKit.h"

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

namespace ServicePagesCases {

namespace {

using namespace FormsKit;

class ServicePagesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }
};

TEST_F(ServicePagesTest, TheFtpPortComesBackAfterLanguageChangeAndTheCheckBoxHasNoText)
{
    CServerServiceFtp page;
    EXPECT_STREQ(page.metaObject()->className(), "CServerServiceFtp");
    EXPECT_EQ(page.windowTitle(), QStringLiteral("FTP Configuration"));
    EXPECT_GE(page.width(), 304);
    EXPECT_GE(page.height(), 270);
    EXPECT_EQ(mismatches(&page,
                  { { "m_widgetHeading", "QLabel", "Services" }, { "m_ftpEnableLabel", "QLabel", "Enable FTP Server" },
                      { "m_enableCheckBox", "QCheckBox", "" }, { "m_listenPortLabel", "QLabel", "FTP Listen Port" },
                      { "m_portEdit", "QLineEdit", "21" } }),
        QStringList());
    EXPECT_TRUE(page.m_enableCheckBox->font().italic());
    EXPECT_EQ(page.m_enableCheckBox->palette().color(QPalette::WindowText), QColor(150, 150, 150));
    EXPECT_EQ(page.m_widgetHeading->font().pointSize(), 11);
    // Both values are changed first, so the restored 21 and the empty text can come from the slot
    // alone.
    page.m_portEdit->setText(QStringLiteral("2121"));
    page.m_enableCheckBox->setText(QStringLiteral("x"));
    QMetaObject::invokeMethod(&page, "languageChange");
    EXPECT_EQ(page.m_portEdit->text(), QStringLiteral("21"));
    EXPECT_TRUE(page.m_enableCheckBox->text().isEmpty());
}

TEST_F(ServicePagesTest, OnAndOffAreNotExclusiveOnTheServicePages)
{
    CServerServiceHttp http;
    CServerServiceTftp tftp;
    CServerServiceDns dns;
    // The list type is spelled out because the three addresses have different types and a plain
    // braced list could not be deduced. Showing the pages lays the buttons out before the clicks.
    for (QWidget* page : std::initializer_list<QWidget*> { &http, &tftp, &dns })
        page->show();
    const std::pair<QRadioButton*, QRadioButton*> pairs[] = { { http.m_HttpOn, http.m_HttpOff },
        { tftp.m_TftpOn, tftp.m_TftpOff }, { dns.m_DnsServiceOn, dns.m_DnsServiceOff } };
    for (const auto& [on, off] : pairs) {
        SCOPED_TRACE(on->objectName().toStdString());
        EXPECT_FALSE(on->isChecked());
        EXPECT_FALSE(off->isChecked());
        // On the indicator: a radio button takes clicks on its indicator and text only.
        QTest::mouseClick(on, Qt::LeftButton, {}, QPoint(6, on->height() / 2));
        QTest::mouseClick(off, Qt::LeftButton, {}, QPoint(6, off->height() / 2));
        // In a common exclusive group the second click would have cleared the first button, so two
        // checked radios prove that the pair is kept out of one.
        EXPECT_TRUE(on->isChecked()) << "the window, not the page, clears the other button";
        EXPECT_TRUE(off->isChecked());
    }
    EXPECT_EQ(focusChain(http.m_HttpOn, 3), QStringList({ "m_HttpOff", "m_PageContent", "m_PageLink" }));
    EXPECT_FALSE(http.m_PageContent->acceptRichText());
    EXPECT_EQ(http.textLabel4->text(), QStringLiteral("<p align=\"center\">HTTP</p>"));
    EXPECT_EQ(http.windowTitle(), QStringLiteral("HTTP Configuration"));
}

TEST_F(ServicePagesTest, ListHeadingsAreSetAgainWithoutTouchingTheRows)
{
    CServerServiceTftp tftp;
    EXPECT_EQ(tftp.windowTitle(), QStringLiteral("TFTP Configuration"));
    EXPECT_FALSE(tftp.m_filePathList->header()->sectionsClickable());
    // The parent argument appends the row and hands its ownership to the list, so it needs no
    // delete.
    new QTreeWidgetItem(tftp.m_filePathList, { QStringLiteral("c1841-ipbase-mz.124-12.bin") });
    QMetaObject::invokeMethod(&tftp, "languageChange");
    // The second run shows that the heading is replaced and not added as another column: the count
    // stays 1.
    QMetaObject::invokeMethod(&tftp, "languageChange");
    EXPECT_EQ(tftp.m_filePathList->columnCount(), 1);
    EXPECT_EQ(tftp.m_filePathList->headerItem()->text(0), QStringLiteral("File"));
    EXPECT_EQ(tftp.m_filePathList->topLevelItemCount(), 1);

    CServerServiceDns dns;
    EXPECT_EQ(dns.windowTitle(), QStringLiteral("DNS Configuration"));
    EXPECT_GE(dns.width(), 427);
    // Qt keeps separate colours for active and inactive windows, so the two reads take one role
    // from each group.
    EXPECT_EQ(dns.palette().color(QPalette::Active, QPalette::Highlight), QColor(0, 0, 128));
    EXPECT_EQ(dns.palette().color(QPalette::Inactive, QPalette::Link), QColor(0, 0, 255));
    new QTreeWidgetItem(dns.m_DnsListView, { QStringLiteral("www.example.com"), QStringLiteral("10.0.0.5") });
    QMetaObject::invokeMethod(&dns, "languageChange");
    EXPECT_EQ(dns.m_DnsListView->columnCount(), 2);
    EXPECT_EQ(dns.m_DnsListView->headerItem()->text(1), QStringLiteral("IP Address"));
    EXPECT_EQ(dns.m_DnsListView->topLevelItemCount(), 1);
    // Six steps from the first radio, a path that passes through the list between the Add and
    // Remove buttons.
    EXPECT_EQ(focusChain(dns.m_DnsServiceOn, 6),
        QStringList({ "m_DnsServiceOff", "m_DomainNameDns", "m_DnsIPAdd", "m_DnsAdd", "m_DnsListView", "m_DnsRemove" }));
}

} // namespace

} // namespace ServicePagesCases
