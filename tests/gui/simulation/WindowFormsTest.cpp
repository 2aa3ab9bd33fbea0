/*
 * Builds four simulation window forms and checks what a user would find in them: captions, default
 * texts, button groups, sizes and list columns. Each test creates its forms on the stack and reads
 * their member widgets directly, so no state passes from one test to the next through a form. The
 * fixture brings up the shared application and engine first, because a QWidget cannot be built
 * without a QApplication. Texts are also tested for being put back, by calling languageChange
 * after a widget has been altered.
 */
#include "gui/simulation/PDUDetailsContentForm.h"
#include "gui/simulation/PDUInfoForm.h"
#include "gui/simulation/PDUListWindow.h"
#include "gui/simulation/UserCreatedPDU.h"
#include "tests/gui/support/GuiKit.h"

#include <QtTest/QTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QTreeWidget>

#include <memory>

namespace WindowFormCases {

namespace {

class WindowFormsTest : public ::testing::Test
{
protected:
    // Runs before each test body, but the start-up work happens on the first call; later calls
    // return at once.
    void SetUp() override { GuiKit::startOnce(); }
};

TEST_F(WindowFormsTest, ThePduInfoFormHasItsCaptionHeadingAndOneAnswerAtATime)
{
    CBasePDUInfo form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("PDU Info Base Dialog"));
    EXPECT_EQ(form.m_headerInfo->text(), QStringLiteral("At Device:\nSource:\nDestination:"));
    EXPECT_EQ(form.m_questionLbl->text(), QStringLiteral("What is the device decision in this layer?"));
    EXPECT_EQ(form.m_backButton->text(), QStringLiteral("<< Previous Layer"));
    EXPECT_EQ(form.m_nextButton->text(), QStringLiteral("Next Layer >>"));
    const QList<QAbstractButton*> answers = form.m_challengeButtons->buttons();
    // Asserted rather than expected, since the checks that follow count on seven answers with the
    // ids 0 to 6.
    ASSERT_EQ(answers.size(), 7);
    for (int id = 0; id < 7; ++id)
        EXPECT_NE(form.m_challengeButtons->button(id), nullptr) << id;
    // In an exclusive group each newly checked button unchecks the one before, so this loop ends
    // with one button checked. Checking m_dropRB afterwards must then leave it as the sole answer.
    for (QAbstractButton* answer : answers)
        answer->setChecked(true);
    form.m_dropRB->setChecked(true);
    for (QAbstractButton* answer : answers)
        EXPECT_EQ(answer->isChecked(), answer == form.m_dropRB) << answer->objectName().toStdString();
    EXPECT_EQ(form.m_challengeButtons->checkedId(), 5);
    // The form gives no widget a tool tip with words in it.
    for (QWidget* child : form.findChildren<QWidget*>())
        EXPECT_TRUE(child->toolTip().isEmpty()) << child->objectName().toStdString();
    EXPECT_EQ(form.m_headerInfo->focusPolicy(), Qt::StrongFocus);
    // Compared with a fresh QTextEdit, so the test asks for the toolkit's default policy without
    // naming a value.
    EXPECT_EQ(form.m_PDUPlaceHolder->focusPolicy(), QTextEdit(nullptr).focusPolicy());
    // Called again, the texts come back over what a window wrote.
    form.m_headerInfo->setText(QStringLiteral("At Device: PC0"));
    // Blanks the tab's text so that finding OSI Model again proves languageChange wrote it.
    form.m_PDUInfoTabWidget->setTabText(0, QString());
    // Called by name through the meta-object, which returns false if the form has no invokable
    // method of that name.
    ASSERT_TRUE(QMetaObject::invokeMethod(&form, "languageChange"));
    EXPECT_EQ(form.m_headerInfo->text(), QStringLiteral("At Device:\nSource:\nDestination:"));
    EXPECT_EQ(form.m_PDUInfoTabWidget->tabText(0), QStringLiteral("OSI Model"));
    EXPECT_EQ(form.m_dropRB->text(), QStringLiteral("Drop"));
    CBasePDUInfo named(nullptr, QStringLiteral("info"));
    EXPECT_EQ(named.objectName(), QStringLiteral("info"));
}

TEST_F(WindowFormsTest, TheDetailsContentFramesTwoCopiesOfItsPicture)
{
    CPDUDetailsContent form;
    EXPECT_EQ(form.objectName(), QStringLiteral("CPDUDetailsContent"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("PDU Details"));
    EXPECT_GE(form.width(), 572);
    EXPECT_GE(form.height(), 438);
    EXPECT_EQ(form.PDUFrame->minimumSize(), QSize(550, 350));
    for (QLabel* label : { form.pixmapLabel1, form.pixmapLabel2 }) {
        // A null pixmap would make the size and image comparisons below meaningless, so the test
        // stops here.
        ASSERT_FALSE(label->pixmap().isNull());
        EXPECT_EQ(label->pixmap().size(), QSize(100, 100));
        EXPECT_TRUE(label->hasScaledContents());
        EXPECT_TRUE(label->text().isEmpty());
    }
    // Compares the pixels, as two labels may hold separate pixmaps that show the same picture.
    EXPECT_EQ(form.pixmapLabel1->pixmap().toImage(), form.pixmapLabel2->pixmap().toImage());
    // Asks for far less than the frame's minimum of 550 by 350; the frame must keep its width
    // however small the request.
    form.resize(100, 100);
    EXPECT_GE(form.PDUFrame->width(), 550);
    EXPECT_EQ(CPDUDetailsContent(nullptr, "details").objectName(), QStringLiteral("details"));
}

TEST_F(WindowFormsTest, ThePanelFormRenamesItsScenarioInPlaceAndHidesItsCreateButtons)
{
    CBaseUserCreatedPDU form;
    // Shown first so that the layout has been applied before the widths and heights below are
    // read.
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("User-Created Packet Window"));
    QComboBox* combo = form.m_scenarioComboBox;
    ASSERT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Scenario 0"));
    ASSERT_TRUE(combo->isEditable());
    // With the whole text selected, the typed letters replace Scenario 0 instead of being added to
    // it.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), "ABC");
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    // An editable combo box by default inserts a new item on Return. Here the count must stay 1,
    // with the existing item renamed.
    ASSERT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("ABC"));
    ASSERT_TRUE(QMetaObject::invokeMethod(&form, "languageChange"));
    // The default name must replace ABC in the same item; a second item would mean the text was
    // added, not reset.
    ASSERT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("Scenario 0"));

    // The group counts as hidden by being squeezed to a width of at most one pixel, so its width
    // is tested rather than its visibility.
    EXPECT_LE(form.m_createPDUGroupBox->width(), 1);
    EXPECT_LE(form.height(), 100);
    EXPECT_GE(form.width(), 200);
    EXPECT_EQ(form.m_scenarioInfoBtn->width(), 32);
    EXPECT_GE(form.m_scenarioInfoBtn->height(), 28);
    EXPECT_EQ(form.m_openListWindowBtn->text(), QStringLiteral("[ o ]"));
    EXPECT_TRUE(form.m_openListWindowBtn->isCheckable());
    EXPECT_FALSE(form.m_addBgTrafficBtn->isCheckable());
    EXPECT_EQ(form.m_addBgTrafficBtn->text(), QStringLiteral("Add Background\nTraffic"));
    EXPECT_EQ(form.m_addBgTrafficBtn->toolTip(), QStringLiteral("Add Background Traffic"));
    // The default focus policy of a push button depends on the platform, so a fresh one serves as
    // the yardstick.
    EXPECT_EQ(form.m_addSimplePacketBtn->focusPolicy(), QPushButton(nullptr).focusPolicy());
    EXPECT_EQ(form.m_newScenarioBtn->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(form.m_PDUListView->maximumHeight(), 100);
    // The extra width must not open the create group again, and the requested height of 400 must
    // be cut to 100 or less.
    form.resize(2000, 400);
    EXPECT_LE(form.height(), 100);
    EXPECT_LE(form.m_createPDUGroupBox->width(), 1);
}

TEST_F(WindowFormsTest, BothListsHaveTheElevenColumnsWithoutASortIndicator)
{
    CBaseUserCreatedPDU panel;
    CBasePDUListWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("PDU List Window"));
    EXPECT_GE(window.width(), 229);
    EXPECT_GE(window.height(), 263);
    const QStringList columns { "Fire", "Last Status", "Source", "Destination", "Type", "Color", "Time (sec)",
        "Periodic", "Num", "Edit", "Delete" };
    for (QTreeWidget* list : { panel.m_PDUListView, window.m_PDUListView }) {
        // Stops the test before the loop below reads header texts from a list with a different
        // number of columns.
        ASSERT_EQ(list->columnCount(), 11);
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(list->headerItem()->text(i), columns[i]);
        EXPECT_FALSE(list->header()->isSortIndicatorShown());
        EXPECT_FALSE(list->rootIsDecorated());
        EXPECT_TRUE(list->allColumnsShowFocus());
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
        EXPECT_FALSE(list->acceptDrops());
    }
    window.show();
    // Lets pending layout events run, so the geometry read next is the final one.
    QCoreApplication::processEvents();
    // The list fills the window but for a margin of 3 pixels: a window of 229 by 263 gives a list
    // of 223 by 257 at (3, 3).
    EXPECT_EQ(window.m_PDUListView->geometry(), window.rect().adjusted(3, 3, -3, -3));
}

} // namespace

} // namespace WindowFormCases
