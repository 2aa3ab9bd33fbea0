#include "documents/Options.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/HelpPages.h"
#include "tests/gui/support/GuiKit.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace HelpWindowCases {

// The program's help folder stands where the program looks for it, beside its application directory.
class HelpWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GuiKit::startOnce();
        QDir().mkpath(COptions::applicationDirectory() + QStringLiteral("/../help"));
        m_link = QDir::cleanPath(COptions::applicationDirectory() + QStringLiteral("/../help/default"));
        if (!QFileInfo(m_link).exists()) {
            ASSERT_TRUE(QFile::link(QStringLiteral(CX_HELP_DIR), m_link));
        }
    }
    void TearDown() override { delete helpWindow(); }

    static QString page(const char* name) { return QDir::cleanPath(helpDirectory() + QLatin1String(name)); }
    static QString shown() { return helpWindow()->browser()->source().toLocalFile(); }
    template <typename T>
    static T* part(const char* name)
    {
        return helpWindow()->findChild<T*>(QLatin1String(name));
    }

    GuiKit::CRecordingSeam seam;
    QString m_link;
};

// Where the desktop has a viewer the page goes there, and the program shows no window of its own.
TEST_F(HelpWindowTest, APageGoesToTheDesktopsViewerWhenOneStarts)
{
    openHelpPage(QStringLiteral("index.htm"));
    ASSERT_EQ(seam.openedUrls.size(), 1u);
    EXPECT_EQ(seam.openedUrls[0], QUrl::fromLocalFile(page("index.htm")));
    EXPECT_EQ(helpWindow(), nullptr);
}

// With no viewer on the machine the page opens in the help window, whose contents, links, back, forward and
// home lead through the folder; a web address still goes to the desktop, a missing page says so.
TEST_F(HelpWindowTest, WithNoViewerThePageOpensInTheHelpWindowAndItsButtonsLeadThroughThePages)
{
    seam.viewerStarts = false;
    openHelpPage(QStringLiteral("tutorials.htm"));
    ASSERT_NE(helpWindow(), nullptr);
    EXPECT_TRUE(helpWindow()->isVisible());
    EXPECT_EQ(helpWindow()->windowTitle(), "Corvalumenix Help");
    EXPECT_EQ(shown(), page("tutorials.htm"));
    EXPECT_FALSE(helpWindow()->browser()->toPlainText().isEmpty());

    auto* contents = part<QListWidget>("helpContentsList");
    auto* back = part<QToolButton>("helpBackButton");
    auto* forward = part<QToolButton>("helpForwardButton");
    auto* home = part<QToolButton>("helpHomeButton");
    ASSERT_TRUE(contents && back && forward && home);
    ASSERT_GT(contents->count(), 3);
    EXPECT_EQ(contents->item(0)->text(), "Contents");
    EXPECT_FALSE(back->isEnabled());

    // A page of the contents list; back returns, forward goes again.
    QListWidgetItem* chosen = contents->item(2);
    const QString chosenPage = chosen->data(Qt::UserRole).toString();
    EXPECT_TRUE(QFileInfo(chosenPage).isFile()) << chosenPage.toStdString();
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, {}, contents->visualItemRect(chosen).center());
    EXPECT_EQ(shown(), chosenPage);
    EXPECT_EQ(contents->currentRow(), 2);
    ASSERT_TRUE(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(shown(), page("tutorials.htm"));
    ASSERT_TRUE(forward->isEnabled());
    QTest::mouseClick(forward, Qt::LeftButton);
    EXPECT_EQ(shown(), chosenPage);
    QTest::mouseClick(home, Qt::LeftButton);
    EXPECT_EQ(shown(), page("index.htm"));
    EXPECT_EQ(contents->currentRow(), 0);

    // A link of the page, relative to it; a web address to the desktop; a missing page.
    emit helpWindow()->browser()->anchorClicked(QUrl(QStringLiteral("about.htm")));
    EXPECT_EQ(shown(), page("about.htm"));
    seam.openedUrls.clear();
    emit helpWindow()->browser()->anchorClicked(QUrl(QStringLiteral("https://example.org/")));
    ASSERT_EQ(seam.openedUrls.size(), 1u);
    EXPECT_EQ(seam.openedUrls[0], QUrl(QStringLiteral("https://example.org/")));
    EXPECT_EQ(shown(), page("about.htm"));
    emit helpWindow()->browser()->anchorClicked(QUrl(QStringLiteral("gone.htm")));
    EXPECT_TRUE(helpWindow()->browser()->toPlainText().contains("Page not found"));

    // Asking again reuses the one window.
    CHelpWindow* first = helpWindow();
    openHelpPage(QStringLiteral("about.htm"));
    EXPECT_EQ(helpWindow(), first);
    EXPECT_EQ(shown(), page("about.htm"));
}

// The help window's picture on the contents page; ./test.sh takes it under Xvfb (CX_HELP_SCREENSHOT).
TEST_F(HelpWindowTest, PictureOfTheHelpWindowIsNotBlank)
{
    seam.viewerStarts = false;
    openHelpPage(QStringLiteral("index.htm"));
    ASSERT_NE(helpWindow(), nullptr);
    helpWindow()->resize(1000, 720);
    QCoreApplication::processEvents();
    const QImage shot = helpWindow()->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(GuiKit::colourCount(shot, 2), 10);
    EXPECT_TRUE(GuiKit::saveWhereAsked(shot, "CX_HELP_SCREENSHOT"));
}

} // namespace HelpWindowCases
