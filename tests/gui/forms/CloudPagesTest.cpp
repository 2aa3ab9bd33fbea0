/*
 * Builds the cable and DSL connection pages and holds both to one shared set of expectations.
 * checkConnections looks at a freshly built page first, then adds a port and a row and fires
 * languageChange to see that they survive. Layout name and least width differ per page, so the
 * test checks them after that call. The fixture makes the application beforehand, since Qt allows
 * no widget without one.
 */
#include "gui/forms/CloudCableConnectionsBase.h"
#include "gui/forms/CloudDSLConnectionsBase.h"
#include "tests/gui/forms/FormsKit.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

namespace CloudPagesCases {

namespace {

using namespace FormsKit;

class CloudPagesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }
};

// Being a template, it reaches the members directly, so a page passed here must expose them under
// these same names.
template <class Page> void checkConnections(Page& page, const char* className, const char* caption, const char* word)
{
    SCOPED_TRACE(className);
    EXPECT_STREQ(page.metaObject()->className(), className);
    EXPECT_EQ(page.objectName(), QString::fromLatin1(className));
    EXPECT_EQ(page.windowTitle(), QString::fromLatin1(caption));
    EXPECT_EQ(page.textLabel1->text(),
        QStringLiteral("<p align=\"center\"><font size=\"+2\">%1</font></p>").arg(QLatin1String(word)));
    EXPECT_EQ(mismatches(&page,
                  { { "m_srcPortBox", "QComboBox", nullptr }, { "m_srcSublinkLabel", "QLabel", "Port" },
                      { "m_arrowLabel", "QLabel", "<->" }, { "m_dstPortBox", "QComboBox", nullptr },
                      { "m_dstPortLabel", "QLabel", "Port" }, { "m_connectionView", "QTreeWidget", nullptr },
                      { "m_addButton", "QPushButton", "Add" }, { "m_removeButton", "QPushButton", "Remove" } }),
        QStringList());
    // Plain text keeps Qt from taking the angle brackets of "<->" for markup.
    EXPECT_EQ(page.m_arrowLabel->textFormat(), Qt::PlainText);
    EXPECT_EQ(child<QObject>(&page, "m_srcSublinkBox"), nullptr);
    for (QComboBox* box : { page.m_srcPortBox, page.m_dstPortBox }) {
        EXPECT_FALSE(box->isEditable());
        EXPECT_EQ(box->count(), 0);
    }
    // The port and the row must go in before languageChange: a handler that refilled the box or
    // the view would lose them, and one that appended header columns instead of resetting them
    // would give more than two.
    page.m_srcPortBox->addItem(QStringLiteral("Ethernet6"));
    new QTreeWidgetItem(page.m_connectionView, { QStringLiteral("Ethernet6"), QStringLiteral("Ethernet7") });
    QMetaObject::invokeMethod(&page, "languageChange");
    EXPECT_EQ(page.m_connectionView->columnCount(), 2);
    EXPECT_EQ(page.m_connectionView->headerItem()->text(0), QStringLiteral("From Port"));
    EXPECT_EQ(page.m_connectionView->headerItem()->text(1), QStringLiteral("To Port"));
    EXPECT_EQ(page.m_connectionView->topLevelItemCount(), 1);
    EXPECT_EQ(page.m_srcPortBox->count(), 1);
}

TEST_F(CloudPagesTest, TheCableAndDslPagesPairTwoPortsAndKeepTheirRows)
{
    CCloudCableConnectionsBase cable;
    checkConnections(cable, "CCloudCableConnectionsBase", "Cable Connections", "Cable");
    EXPECT_GE(cable.width(), 449);
    EXPECT_NE(child<QObject>(&cable, "layout26"), nullptr);
    CCloudDSLConnectionsBase dsl;
    checkConnections(dsl, "CCloudDSLConnectionsBase", "DSL Connections", "DSL");
    EXPECT_GE(dsl.width(), 441);
    EXPECT_NE(child<QObject>(&dsl, "CCloudDSLConnectionsBaseLayout"), nullptr);
}

} // namespace

} // namespace CloudPagesCases
