#include "gui/shell/InterfaceLocks.h"
#include "gui/shell/ModeBars.h"
#include "tests/gui/support/GuiKit.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace LogicalToolbarCases {

namespace {

class LogicalToolbarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GuiKit::startOnce();
        bar = std::make_unique<CLogicalToolbar>(nullptr, QStringLiteral("Logical Toolbar"));
        bar->show();
    }

    QStringList shown() const
    {
        QStringList texts;
        for (QPushButton* button : { bar->m_BtnLevelOne, bar->m_BtnLevelTwo, bar->m_BtnLevelThree, bar->m_BtnLevelFour })
            if (button->isVisible())
                texts << button->text() + (button->font().bold() ? QStringLiteral("*") : QString());
        return texts;
    }

    GuiKit::CRecordingSeam seam;
    std::unique_ptr<CLogicalToolbar> bar;
};

TEST_F(LogicalToolbarTest, TheBarStartsAtTheRootWithMoveDisabled)
{
    EXPECT_EQ(shown(), QStringList { "[Root]*" });
    EXPECT_TRUE(bar->m_navigationBtn->isHidden());
    EXPECT_TRUE(bar->m_moveBtn->isVisible());
    EXPECT_FALSE(bar->m_moveBtn->isEnabled());
    EXPECT_EQ(bar->levelId(1), QStringLiteral("1-1"));
    EXPECT_EQ(CLogicalToolbar().objectName(), QStringLiteral("CLogicalToolbar"));
    bar->slotClusterCreated();
    EXPECT_TRUE(bar->m_moveBtn->isEnabled());
    bar->slotClusterLastDeleted();
    EXPECT_FALSE(bar->m_moveBtn->isEnabled());
}

TEST_F(LogicalToolbarTest, EnteredClustersExtendTheBreadcrumbAndLevelButtonsGoBackUp)
{
    QSignalSpy asked(bar.get(), &CLogicalToolbar::showCluster);
    bar->slotClusterForward(QStringLiteral("2-1#0"), QStringLiteral("My Net"));
    EXPECT_EQ(shown(), (QStringList { "Root=>", "[My Net]*" }));
    bar->slotClusterForward(QStringLiteral("3-1#0#0"), QStringLiteral("Inner"));
    EXPECT_EQ(shown(), (QStringList { "Root=>", "My=>", "[Inner]*" }));
    bar->slotClusterForward(QStringLiteral("4-1#0#0#1"), QStringLiteral("Deep"));
    EXPECT_EQ(shown(), (QStringList { "Root=>", "My=>", "Inner=>", "[Deep]*" }));
    // A fifth level is beyond the editor's: nothing changes.
    bar->slotClusterForward(QStringLiteral("5-x"), QStringLiteral("Deeper"));
    EXPECT_EQ(shown(), (QStringList { "Root=>", "My=>", "Inner=>", "[Deep]*" }));

    QTest::mouseClick(bar->m_BtnLevelTwo, Qt::LeftButton);
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.takeFirst().front().toString(), QStringLiteral("2-1#0"));
    EXPECT_EQ(shown(), (QStringList { "Root=>", "[My Net]*" }));
    QTest::mouseClick(bar->m_BtnLevelOne, Qt::LeftButton);
    EXPECT_EQ(asked.takeFirst().front().toString(), QStringLiteral("1-1"));
    EXPECT_EQ(shown(), QStringList { "[Root]*" });
    // The deeper ids stay, but their buttons are hidden until the clusters are entered again.
    EXPECT_EQ(bar->levelId(3), QStringLiteral("3-1#0#0"));
}

TEST_F(LogicalToolbarTest, ALevelWithoutAnIdDoesNothingAndALockedCreateClusterMakesNone)
{
    QSignalSpy asked(bar.get(), &CLogicalToolbar::showCluster);
    bar->showLevel3Cluster();
    EXPECT_EQ(asked.count(), 0);
    EXPECT_EQ(shown(), QStringList { "[Root]*" });

    QSignalSpy created(bar.get(), &CLogicalToolbar::createCluster);
    struct CLocked : CInterfaceLockQuery
    {
        CLocked() { setInterfaceLockQuery(this); }
        ~CLocked() override { setInterfaceLockQuery(nullptr); }
        bool isLocked(const QString& item, const QString&, const QString&, QString*) const override
        {
            return item == QLatin1String("Create Cluster");
        }
    };
    {
        CLocked locks;
        QTest::mouseClick(bar->m_createClusterBtn, Qt::LeftButton);
        EXPECT_EQ(created.count(), 0);
        ASSERT_EQ(seam.informations.size(), 1u);
        EXPECT_EQ(seam.informations[0], QStringLiteral("Interface Locked -- Corvalumenix 4.11: Create Cluster is locked."));
    }
    QTest::mouseClick(bar->m_createClusterBtn, Qt::LeftButton);
    EXPECT_EQ(created.count(), 1);
}

TEST_F(LogicalToolbarTest, ButtonsRiseWhileThePointerIsOverThem)
{
    QPushButton* button = bar->m_createClusterBtn;
    ASSERT_TRUE(button->isFlat());
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(button, &enter);
    EXPECT_FALSE(button->isFlat());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);
    EXPECT_TRUE(button->isFlat());
}

} // namespace

} // namespace LogicalToolbarCases
