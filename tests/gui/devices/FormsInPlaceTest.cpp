/*
 * Builds the authorization dialog and the PC and printer global settings pages on their own, with
 * no device or window behind them, and compares object names, texts, fonts, layout cells and tab
 * order with fixed expectations. The tests then drive the same widgets with clicks and keys to
 * check dialog results, the DHCP/Static choice and what a rerun of languageChange() keeps or
 * empties. Both pages go through one shared template check, which each test calls after its own
 * checks of the fresh page, because it shows the page and changes its fields.
 */
#include "gui/devices/PrinterDialog.h"
#include "gui/devices/PortPages.h"
#include "gui/devices/ServerPages.h"
#include "gui/devices/WorkstationBrowser.h"
#include "gui/devices/WorkstationPages.h"
#include "tests/gui/forms/FormsKit.h"
#include "tests/gui/support/GuiKit.h"

#include <QtCore/QTimer>
#include <QtGui/QFontInfo>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

// The designed forms that the device windows wrote themselves: their names, texts, fonts and choices.
namespace FormsInPlaceCases {

namespace {

using namespace FormsKit;

class FormsInPlaceTest : public ::testing::Test
{
protected:
    // Runs once, before the first test builds a widget: Qt aborts the program when a QWidget is
    // made without an application object.
    static void SetUpTestSuite() { GuiKit::startOnce(); }
};

// The family the font asks for, not the one the platform found: QFont::family() returns the
// requested name, so "MS Sans Serif" compares equal even on a machine that lacks it, where
// QFontInfo would name the substitute.
QString familyOf(const QWidget* widget)
{
    return widget->font().family();
}

// Clicks a radio button or check box on its mark: one that fills its row takes clicks on its mark and text only.
void clickOn(QAbstractButton* button)
{
    // Eight pixels in from the left at half height lands on the mark in a left-to-right layout.
    // Without a point QTest clicks the centre, which on a button wider than its text can miss the
    // hit area and change nothing.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Runs the dialog, clicking `button` once it is up; answers what exec() returned.
int execClicking(QDialog& dialog, QAbstractButton* button)
{
    // Queued before exec(), which blocks in an event loop of its own; the zero timer fires once
    // that loop runs. The button is the timer's context object, so the click is dropped if the
    // button is destroyed first.
    QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    return dialog.exec();
}

TEST_F(FormsInPlaceTest, AuthorizationDialogIsBuiltAsDesigned)
{
    CBaseAuthDialog dialog(nullptr, nullptr, true);
    EXPECT_STREQ(dialog.metaObject()->className(), "CBaseAuthDialog");
    EXPECT_STREQ(dialog.metaObject()->superClass()->className(), "QDialog");
    // Given a null name, the dialog calls itself after its class; the next test passes "login" and
    // gets that instead.
    EXPECT_EQ(dialog.objectName(), "CBaseAuthDialog");
    EXPECT_EQ(dialog.windowTitle(), "Authorization");
    EXPECT_FALSE(dialog.isModal()) << "whether it blocks is the caller's choice";
    EXPECT_FALSE(dialog.isVisible());
    // Lower bounds only, since a layout may need more room than the designed size with the fonts
    // at hand.
    EXPECT_GE(dialog.width(), 379);
    EXPECT_GE(dialog.height(), 172);
    EXPECT_EQ(familyOf(&dialog), "Courier");
    EXPECT_EQ(dialog.font().pointSize(), 10);
    // Each row holds object name, class and text, with a null text for layouts, which have none.
    // An empty list is the passing answer.
    EXPECT_EQ(mismatches(&dialog,
                  {
                      { "CBaseAuthDialogLayout", "QGridLayout", nullptr },
                      { "layout1", "QGridLayout", nullptr },
                      { "layout3", "QGridLayout", nullptr },
                      { "textLabel1_2_2", "QLabel", "Password:" },
                      { "textLabel1_2", "QLabel", "User Name:" },
                      { "m_editPasswd", "QLineEdit", "" },
                      { "m_editName", "QLineEdit", "" },
                      { "btnOk", "QPushButton", "OK" },
                      { "btnCancel", "QPushButton", "Cancel" },
                  }),
        QStringList());
    // A child without a font of its own would inherit Courier from the dialog, so these families
    // show that the labels and fields set theirs. The list spells out its element type because the
    // pointers are of different classes and would not deduce to one.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             dialog.textLabel1_2_2, dialog.m_editPasswd, dialog.m_editName, dialog.textLabel1_2 }) {
        EXPECT_EQ(familyOf(widget), "MS Sans Serif") << widget->objectName().toStdString();
        EXPECT_EQ(widget->font().pointSize(), 10) << widget->objectName().toStdString();
    }
    for (QPushButton* button : { dialog.btnOk, dialog.btnCancel }) {
        EXPECT_EQ(familyOf(button), "Verdana");
        EXPECT_EQ(button->focusPolicy(), Qt::StrongFocus);
    }
    EXPECT_EQ(dialog.m_editPasswd->echoMode(), QLineEdit::Password);
    // Qt leaves the outputs alone for an index of -1, so these start values keep a missing
    // m_editName from passing for cell (0, 1).
    int row = -1, column = -1, rows = 0, columns = 0;
    dialog.layout1->getItemPosition(dialog.layout1->indexOf(dialog.m_editName), &row, &column, &rows, &columns);
    EXPECT_EQ(QList<int>({ row, column }), QList<int>({ 0, 1 })) << "the name row stands above the password";
    dialog.layout3->getItemPosition(dialog.layout3->indexOf(dialog.btnCancel), &row, &column, &rows, &columns);
    EXPECT_EQ(QList<int>({ row, column }), QList<int>({ 0, 1 }));
    EXPECT_EQ(focusChain(dialog.m_editName, 3), QStringList({ "m_editPasswd", "btnOk", "btnCancel" }));
}

TEST_F(FormsInPlaceTest, AuthorizationDialogAnswersItsCaller)
{
    CBaseAuthDialog dialog;
    dialog.m_editName->setText("admin");
    EXPECT_EQ(execClicking(dialog, dialog.btnOk), QDialog::Accepted) << "an empty password is the caller's matter";
    EXPECT_EQ(execClicking(dialog, dialog.btnCancel), QDialog::Rejected);
    // A line edit passes Return on to its dialog, which clicks its default button; the Accepted
    // result shows that this button is OK and not Cancel.
    QTimer::singleShot(0, &dialog, [&dialog] { QTest::keyClick(dialog.m_editPasswd, Qt::Key_Return); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.m_editName->text(), "admin") << "the fields keep what was typed";
    // Named, it keeps its name; the placeholder slot is not connected and does nothing.
    CBaseAuthDialog named(nullptr, "login");
    EXPECT_EQ(named.objectName(), "login");
    QSignalSpy accepted(&named, &QDialog::accepted);
    named.btnOk_clicked();
    EXPECT_EQ(accepted.count(), 0);
    // Slots are numbered in the order of their declaration, so this compares where the two are
    // declared.
    EXPECT_EQ(named.metaObject()->indexOfSlot("btnOk_clicked()") < named.metaObject()->indexOfSlot("languageChange()"),
        true);
    // Calling by name through the meta-object works for a slot that is not public, too. The label
    // must read the same after its texts are set again.
    QMetaObject::invokeMethod(&named, "languageChange");
    EXPECT_EQ(named.textLabel1_2->text(), "User Name:");
}

// What the PC and printer pages share: the heading, the name row and the Gateway/DNS group with its two choices.
template <class Page> void checkGatewayPage(Page& page, const char* gatewayLabel)
{
    // The gateway label is the one object named differently on the two pages, m_GatewayLabel and
    // m_hostNameLabel_2, so the caller passes its name. The other objects are reached through
    // members that both page classes have.
    EXPECT_EQ(mismatches(&page,
                  {
                      { "textLabel1_4", "QLabel", "Global Settings" },
                      { "line5", "QFrame", nullptr },
                      { "layout11", "QHBoxLayout", nullptr },
                      { "m_deviceTypeLabel", "QLabel", "Display Name" },
                      { "m_hostNameEdit", "QLineEdit", "" },
                      { "line6", "QFrame", nullptr },
                      { "grpGatewayDns", "QGroupBox", "Gateway/DNS" },
                      { "layout5", "QVBoxLayout", nullptr },
                      { "radioDHCP", "QRadioButton", "DHCP" },
                      { "radioStatic", "QRadioButton", "Static" },
                      { gatewayLabel, "QLabel", "Gateway" },
                      { "m_gatewayEdit", "QLineEdit", "" },
                      { "m_DNSServerLabel", "QLabel", "DNS Server" },
                      { "m_DNSServerEdit", "QLineEdit", "" },
                  }),
        QStringList());
    EXPECT_EQ(page.textLabel1_4->font().pointSize(), 12);
    EXPECT_EQ(page.textLabel1_4->palette().color(QPalette::Window), QColor(248, 248, 248));
    EXPECT_EQ(page.palette().color(QPalette::Window), QColor(248, 248, 248));
    EXPECT_EQ(page.m_gatewayEdit->parentWidget(), page.grpGatewayDns) << "the group's rows are its children";
    EXPECT_FALSE(page.grpGatewayDns->isFlat());
    // These ids are the numbers that the clicked signal reports further down.
    EXPECT_EQ(page.grpGatewayDns->group()->id(page.radioDHCP), 0);
    EXPECT_EQ(page.grpGatewayDns->group()->id(page.radioStatic), 1);
    // With neither choice checked at the start, the first click on Static is sure to be a change.
    EXPECT_FALSE(page.radioDHCP->isChecked());
    EXPECT_FALSE(page.radioStatic->isChecked());
    EXPECT_EQ(page.m_hostNameEdit->minimumSize(), QSize(200, 20));

    // A click on a choice selects it alone and reports its number; a new run of the texts keeps the choice
    // and what was typed into the name, and empties the address fields again.
    page.show();
    // Static, DHCP, Static must report 1, 0, 1, which moves the choice both ways. The count is
    // asserted because reading a third record that does not exist would be out of range.
    QSignalSpy clicked(page.grpGatewayDns, &CPcButtonGroup::clicked);
    clickOn(page.radioStatic);
    clickOn(page.radioDHCP);
    clickOn(page.radioStatic);
    ASSERT_EQ(clicked.count(), 3);
    EXPECT_EQ(QList<int>({ clicked.at(0).at(0).toInt(), clicked.at(1).at(0).toInt(), clicked.at(2).at(0).toInt() }),
        QList<int>({ 1, 0, 1 }));
    EXPECT_TRUE(page.radioStatic->isChecked());
    EXPECT_FALSE(page.radioDHCP->isChecked());
    EXPECT_EQ(page.grpGatewayDns->selectedId(), 1);
    page.m_hostNameEdit->setText("Office");
    page.m_gatewayEdit->setText("10.0.0.1");
    // invokeMethod() answers false when the slot is not found; without a real run, the kept choice
    // and name would prove nothing. A caller that reruns the texts has to fill in the gateway
    // again.
    ASSERT_TRUE(QMetaObject::invokeMethod(&page, "languageChange"));
    EXPECT_TRUE(page.radioStatic->isChecked());
    EXPECT_EQ(page.m_hostNameEdit->text(), "Office");
    EXPECT_EQ(page.m_gatewayEdit->text(), "");
    EXPECT_EQ(page.radioDHCP->text(), "DHCP");
}

TEST_F(FormsInPlaceTest, PcGlobalSettingsPageIsBuiltAsDesigned)
{
    CWorkstationGlobalSettings page;
    EXPECT_STREQ(page.metaObject()->className(), "CWorkstationGlobalSettings");
    EXPECT_STREQ(page.metaObject()->superClass()->className(), "QWidget");
    EXPECT_EQ(page.objectName(), "CWorkstationGlobalSettings");
    EXPECT_EQ(page.windowTitle(), "PC Global Settings");
    EXPECT_GE(page.width(), 312);
    EXPECT_GE(page.height(), 411);
    EXPECT_EQ(familyOf(&page), "Verdana");
    EXPECT_EQ(page.font().pointSize(), 10);
    EXPECT_EQ(familyOf(page.textLabel1_4), "Verdana") << "the heading keeps the page's family";
    // Looked up as a QObject because layouts are not widgets.
    EXPECT_EQ(child<QObject>(&page, "CWorkstationGlobalSettingsLayout"), page.layout());
    EXPECT_EQ(child<QGridLayout>(&page, "layout22"), page.layout22);
    int row = -1, column = -1, rows = 0, columns = 0;
    page.layout22->getItemPosition(page.layout22->indexOf(page.m_DNSServerEdit), &row, &column, &rows, &columns);
    EXPECT_EQ(QList<int>({ row, column }), QList<int>({ 1, 1 }));
    EXPECT_EQ(page.m_GatewayLabel->maximumWidth(), 150);
    EXPECT_EQ(page.m_gatewayEdit->minimumSize(), QSize(100, 20));
    // Gateway comes before DNS server here; the printer page yields the two the other way round.
    EXPECT_EQ(focusChain(page.m_hostNameEdit, 4),
        QStringList({ "radioDHCP", "radioStatic", "m_gatewayEdit", "m_DNSServerEdit" }));
    checkGatewayPage(page, "m_GatewayLabel");
    CWorkstationGlobalSettings named(nullptr, "m_workstationGlobalCfg");
    EXPECT_EQ(named.objectName(), "m_workstationGlobalCfg");
}

TEST_F(FormsInPlaceTest, PrinterGlobalSettingsPageDiffersFromThePcsWhereDesigned)
{
    CPrinterGlobalSettings page;
    EXPECT_STREQ(page.metaObject()->className(), "CPrinterGlobalSettings");
    EXPECT_EQ(page.objectName(), "CPrinterGlobalSettings");
    EXPECT_EQ(page.windowTitle(), "Printer Global Settings");
    EXPECT_GE(page.width(), 345);
    EXPECT_GE(page.height(), 398);
    // Qt sets this attribute when a widget is given a font of its own, so false means that the
    // page only inherits.
    EXPECT_FALSE(page.testAttribute(Qt::WA_SetFont)) << "the page keeps the application font";
    EXPECT_EQ(familyOf(page.textLabel1_4), "Verdana");
    EXPECT_EQ(familyOf(page.m_deviceTypeLabel), "Verdana");
    EXPECT_EQ(page.m_deviceTypeLabel->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(familyOf(page.radioDHCP), "MS Shell Dlg");
    // Fonts resolve attribute by attribute: this button sets a family, and the size it leaves open
    // is filled in from its parent.
    EXPECT_EQ(page.radioDHCP->font().pointSize(), 10) << "its size comes from the group";
    EXPECT_EQ(familyOf(page.radioStatic), "Verdana");
    EXPECT_EQ(page.m_hostNameLabel_2->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(page.m_gatewayEdit->minimumSize(), QSize(50, 20));
    // The cast looks at the object's real class, whatever pointer type the member is declared
    // with.
    EXPECT_NE(qobject_cast<CLostFocusLineEdit*>(page.m_gatewayEdit), nullptr);
    EXPECT_EQ(child<QGridLayout>(&page, "layout11_2"), page.layout11_2);
    int row = -1, column = -1, rows = 0, columns = 0;
    page.layout11_2->getItemPosition(page.layout11_2->indexOf(page.m_hostNameLabel_2), &row, &column, &rows, &columns);
    EXPECT_EQ(QList<int>({ row, column }), QList<int>({ 0, 0 }));
    // No tab order is set: the chain follows creation order.
    EXPECT_EQ(focusChain(page.m_hostNameEdit, 4),
        QStringList({ "radioDHCP", "radioStatic", "m_DNSServerEdit", "m_gatewayEdit" }));
    checkGatewayPage(page, "m_hostNameLabel_2");
}

} // namespace

} // namespace FormsInPlaceCases
