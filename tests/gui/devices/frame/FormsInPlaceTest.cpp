/*
 * Builds Qt Widgets forms and compares them with expected object names, classes, texts, fonts,
 * sizes, colours, layout cells and tab order, then clicks and types to see how they answer. The
 * usual path is to construct a page, pass it to mismatches() with a table of name, class and text,
 * expect an empty list, and read finer properties through the page's public members.
 * checkGatewayPage() serves both global settings pages, and interfaceForms() feeds one loop over
 * the end device pages. Order matters inside a test: the untouched state is checked first, the
 * page is shown before clicks that need its geometry, and languageChange() is invoked late to see
 * which values survive it.
 */
#include "gui/devices/printerphonecloud/CloudDialog.h"
#include "gui/devices/printerphonecloud/PrinterDialog.h"
#include "gui/devices/frame/PortPages.h"
#include "gui/devices/server/ServerPages.h"
#include "gui/devices/pc/WorkstationBrowser.h"
#include "gui/devices/pc/WorkstationPages.h"
#include "tests/gui/forms/FormsKit.h"
#include "tests/gui/support/GuiKit.h"

#include <QtCore/QTimer>
#include <QtGui/QFontInfo>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

// The designed forms that the device windows wrote themselves: their names, texts, fonts and choices.
namespace FormsInPlaceCases {

namespace {

using namespace FormsKit;

// Holds no members, so no page is shared between tests: each test makes its own and destroys it on
// leaving, and a choice or text left behind by one cannot reach the next.
class FormsInPlaceTest : public ::testing::Test
{
protected:
    // Google Test runs this once, before the first test of the suite. Qt aborts the program when a
    // QWidget is constructed without a QApplication, so the start has to come before any test body
    // makes a page.
    static void SetUpTestSuite() { GuiKit::startOnce(); }
};

// Answers the family asked for, not the one drawn: font() keeps the requested name even where the
// machine lacks that font and Qt substitutes another. The checks for Verdana or MS Shell Dlg
// therefore do not depend on the installed fonts. The name may also be inherited from a parent
// widget.
QString familyOf(const QWidget* widget)
{
    return widget->font().family();
}

// Clicks a radio button or check box on its mark: one that fills its row takes clicks on its mark and text only.
void clickOn(QAbstractButton* button)
{
    // Without a position mouseClick() aims at the widget's centre, which in a wide row can lie
    // beyond the text and be refused. Here x is 8, near the left edge, and y is the middle: a
    // button 20 high is clicked at (8, 10). The height is the laid-out one only after the page was
    // shown, so callers call show() first.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Runs the dialog, clicking `button` once it is up; answers what exec() returned.
int execClicking(QDialog& dialog, QAbstractButton* button)
{
    // The click has to be queued before exec(), which does not return until the dialog is closed;
    // the zero timer fires in the event loop that exec() runs. The button is also the timer's
    // context, so the call is dropped if the button is gone. A click that fails to close the
    // dialog leaves the test waiting here.
    QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    // Each exec() shows the dialog anew and starts from a cleared result, so one dialog can be
    // passed in several times and answers for the latest run alone.
    return dialog.exec();
}

TEST_F(FormsInPlaceTest, AuthorizationDialogIsBuiltAsDesigned)
{
    CBaseAuthDialog dialog(nullptr, nullptr, true);
    // A class without Q_OBJECT would report its base's name here, so this also proves that the
    // class has a meta object of its own. STREQ compares the characters; EQ would compare the two
    // pointers.
    EXPECT_STREQ(dialog.metaObject()->className(), "CBaseAuthDialog");
    EXPECT_STREQ(dialog.metaObject()->superClass()->className(), "QDialog");
    EXPECT_EQ(dialog.objectName(), "CBaseAuthDialog");
    EXPECT_EQ(dialog.windowTitle(), "Authorization");
    // The dialog must be non-modal even with true as the third constructor argument. This is read
    // before any exec(), which makes a dialog modal for as long as it runs.
    EXPECT_FALSE(dialog.isModal()) << "whether it blocks is the caller's choice";
    EXPECT_FALSE(dialog.isVisible());
    // The designed size is a lower bound: fonts and styles with larger size hints may make the
    // dialog grow past 379 by 172, but it must not come out smaller.
    EXPECT_GE(dialog.width(), 379);
    EXPECT_GE(dialog.height(), 172);
    EXPECT_EQ(familyOf(&dialog), "Courier");
    EXPECT_EQ(dialog.font().pointSize(), 10);
    // Each row gives an object name, a class and a text. nullptr stands where there is no text to
    // compare, as with layouts, while an empty string asks for an empty text. Comparing with an
    // empty list, rather than testing for emptiness, makes a failure print the offending entries.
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
    // The list type is spelled out because labels and line edits have different pointer types,
    // from which a braced list cannot deduce one. These children must carry their own family,
    // since the dialog's Courier would otherwise be inherited.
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
    int row = -1, column = -1, rows = 0, columns = 0;
    dialog.layout1->getItemPosition(dialog.layout1->indexOf(dialog.m_editName), &row, &column, &rows, &columns);
    EXPECT_EQ(QList<int>({ row, column }), QList<int>({ 0, 1 })) << "the name row stands above the password";
    dialog.layout3->getItemPosition(dialog.layout3->indexOf(dialog.btnCancel), &row, &column, &rows, &columns);
    EXPECT_EQ(QList<int>({ row, column }), QList<int>({ 0, 1 }));
    // Follows the tab order for three steps from the name field. The starting widget is not part
    // of the answer, so the list begins with the field reached by the first Tab.
    EXPECT_EQ(focusChain(dialog.m_editName, 3), QStringList({ "m_editPasswd", "btnOk", "btnCancel" }));
}

TEST_F(FormsInPlaceTest, AuthorizationDialogAnswersItsCaller)
{
    CBaseAuthDialog dialog;
    dialog.m_editName->setText("admin");
    EXPECT_EQ(execClicking(dialog, dialog.btnOk), QDialog::Accepted) << "an empty password is the caller's matter";
    // The same dialog is run again after it was accepted, so a result left over from the first run
    // would show up here as Accepted.
    EXPECT_EQ(execClicking(dialog, dialog.btnCancel), QDialog::Rejected);
    // Return in a line edit reaches the dialog, which clicks its default button. Accepted
    // therefore also proves that OK is the default: with Cancel in that role the run would end as
    // Rejected.
    QTimer::singleShot(0, &dialog, [&dialog] { QTest::keyClick(dialog.m_editPasswd, Qt::Key_Return); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    // Closing hides the dialog but does not destroy it, which is what lets a caller read the name
    // and password after exec() has returned.
    EXPECT_EQ(dialog.m_editName->text(), "admin") << "the fields keep what was typed";
    // Named, it keeps its name; the placeholder slot is not connected and does nothing.
    CBaseAuthDialog named(nullptr, "login");
    EXPECT_EQ(named.objectName(), "login");
    QSignalSpy accepted(&named, &QDialog::accepted);
    named.btnOk_clicked();
    EXPECT_EQ(accepted.count(), 0);
    // Slots are numbered in the order of their declaration, so this fixes btnOk_clicked() ahead of
    // languageChange(). indexOfSlot() answers -1 for an unknown signature, hence languageChange()
    // has to exist for the comparison to hold.
    EXPECT_EQ(named.metaObject()->indexOfSlot("btnOk_clicked()") < named.metaObject()->indexOfSlot("languageChange()"),
        true);
    // Calling by name reaches a slot whatever its access level. On the same thread the call runs
    // at once, so the label can be read on the next line.
    QMetaObject::invokeMethod(&named, "languageChange");
    EXPECT_EQ(named.textLabel1_2->text(), "User Name:");
}

// What the PC and printer pages share: the heading, the name row and the Gateway/DNS group with its two choices.
template <class Page> void checkGatewayPage(Page& page, const char* gatewayLabel)
{
    // Needs an untouched page, because the edits are expected empty and no choice made, and leaves
    // it shown with Static chosen; callers run their own checks of the fresh page first. The
    // template relies only on member names common to both classes, and the gateway label's name is
    // passed in because it differs between them. A row may name a base class: grpGatewayDns is
    // listed as QGroupBox although it is used as a CButtonGroupBox below.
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
    // These numbers are what the clicked signal reports and selectedId() answers, so swapping the
    // two buttons in the group would reverse the meaning for whoever reads them: 0 is DHCP, 1 is
    // Static.
    EXPECT_EQ(page.grpGatewayDns->group()->id(page.radioDHCP), 0);
    EXPECT_EQ(page.grpGatewayDns->group()->id(page.radioStatic), 1);
    EXPECT_FALSE(page.radioDHCP->isChecked());
    EXPECT_FALSE(page.radioStatic->isChecked());
    EXPECT_EQ(page.m_hostNameEdit->minimumSize(), QSize(200, 20));

    // A click on a choice selects it alone and reports its number; a new run of the texts keeps the choice
    // and what was typed into the name, and empties the address fields again.
    page.show();
    // This clicked signal carries the number of the choice as its first argument, so every record
    // in the spy is read with at(0).toInt().
    QSignalSpy clicked(page.grpGatewayDns, &CButtonGroupBox::clicked);
    // The first click starts with nothing chosen, and the next two each have to clear the other
    // button. Ending on Static gives the checks after languageChange() a known choice to find
    // again.
    clickOn(page.radioStatic);
    clickOn(page.radioDHCP);
    clickOn(page.radioStatic);
    // An assertion that stops, because the next line reads records 0 to 2 and would run past the
    // end with fewer. It leaves only this helper; the calling test goes on with its next
    // statement.
    ASSERT_EQ(clicked.count(), 3);
    EXPECT_EQ(QList<int>({ clicked.at(0).at(0).toInt(), clicked.at(1).at(0).toInt(), clicked.at(2).at(0).toInt() }),
        QList<int>({ 1, 0, 1 }));
    EXPECT_TRUE(page.radioStatic->isChecked());
    EXPECT_FALSE(page.radioDHCP->isChecked());
    EXPECT_EQ(page.grpGatewayDns->selectedId(), 1);
    page.m_hostNameEdit->setText("Office");
    page.m_gatewayEdit->setText("10.0.0.1");
    // invokeMethod() answers false when the page has no such slot, and the checks below would then
    // describe a call that did not happen.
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
    // The heading has its own size, 12 against the page's 10, but not its own family. Qt merges
    // fonts attribute by attribute, so a child can set one and inherit the other.
    EXPECT_EQ(familyOf(page.textLabel1_4), "Verdana") << "the heading keeps the page's family";
    // Looking the object up by name and comparing it with the pointer proves that name and member
    // refer to the same object, which a lookup alone would not.
    EXPECT_EQ(child<QObject>(&page, "CWorkstationGlobalSettingsLayout"), page.layout());
    EXPECT_EQ(child<QGridLayout>(&page, "layout22"), page.layout22);
    // indexOf() answers -1 for a widget that is not in the layout, and getItemPosition() then
    // leaves its arguments untouched. Starting at -1 makes that case read (-1, -1) instead of
    // passing for a real cell.
    int row = -1, column = -1, rows = 0, columns = 0;
    page.layout22->getItemPosition(page.layout22->indexOf(page.m_DNSServerEdit), &row, &column, &rows, &columns);
    EXPECT_EQ(QList<int>({ row, column }), QList<int>({ 1, 1 }));
    EXPECT_EQ(page.m_GatewayLabel->maximumWidth(), 150);
    EXPECT_EQ(page.m_gatewayEdit->minimumSize(), QSize(100, 20));
    EXPECT_EQ(focusChain(page.m_hostNameEdit, 4),
        QStringList({ "radioDHCP", "radioStatic", "m_gatewayEdit", "m_DNSServerEdit" }));
    // Runs after the checks above because it types into the page and changes its choice.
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
    // Qt sets this attribute on a widget that was given a font of its own. While it is absent the
    // page follows the application font, so the labels and buttons below have to name Verdana or
    // MS Shell Dlg themselves.
    EXPECT_FALSE(page.testAttribute(Qt::WA_SetFont)) << "the page keeps the application font";
    EXPECT_EQ(familyOf(page.textLabel1_4), "Verdana");
    EXPECT_EQ(familyOf(page.m_deviceTypeLabel), "Verdana");
    EXPECT_EQ(page.m_deviceTypeLabel->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(familyOf(page.radioDHCP), "MS Shell Dlg");
    EXPECT_EQ(page.radioDHCP->font().pointSize(), 10) << "its size comes from the group";
    EXPECT_EQ(familyOf(page.radioStatic), "Verdana");
    EXPECT_EQ(page.m_hostNameLabel_2->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(page.m_gatewayEdit->minimumSize(), QSize(50, 20));
    // qobject_cast answers null for any other class, so this is stricter than the shared table,
    // which only asks for a QLineEdit. The page needs this class here for its lostFocus signal.
    EXPECT_NE(qobject_cast<CLostFocusLineEdit*>(page.m_gatewayEdit), nullptr);
    EXPECT_EQ(child<QGridLayout>(&page, "layout11_2"), page.layout11_2);
    int row = -1, column = -1, rows = 0, columns = 0;
    page.layout11_2->getItemPosition(page.layout11_2->indexOf(page.m_hostNameLabel_2), &row, &column, &rows, &columns);
    EXPECT_EQ(QList<int>({ row, column }), QList<int>({ 0, 0 }));
    // The DNS field is made first, but Tab follows the page down: the gateway, then the DNS server beneath.
    EXPECT_EQ(focusChain(page.m_hostNameEdit, 4),
        QStringList({ "radioDHCP", "radioStatic", "m_gatewayEdit", "m_DNSServerEdit" }));
    checkGatewayPage(page, "m_hostNameLabel_2");
}

// The three interface pages of the end devices, each with what it must hold.
struct SInterfaceForm {
    // Serves as the expected class name, as the expected object name of a page made without a
    // name, and as the label of the failure trace.
    const char* className;
    // Makes a new page without a parent, so the caller owns the result and has to delete it.
    QWidget* (*make)();
    // The least width and height the page may have, not its exact size.
    QSize designed;
    const char* caption;
    std::vector<SWidget> widgets;
    // Object names that must not be found anywhere in the page, chosen among widgets of the
    // neighbouring pages: a modem page, for example, has no MAC address field and no DHCP choice.
    std::vector<const char*> absent;
};

const std::vector<SInterfaceForm>& interfaceForms()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The entries hold functions instead of pages, which means that filling the list makes
    // no widget. Each lambda casts to QWidget* because a function returning a derived pointer does
    // not convert to the type of the make field.
    static const std::vector<SInterfaceForm> forms = {
        { "CPcFastEth", [] { return static_cast<QWidget*>(new CPcFastEth); }, QSize(411, 448), "PC Interface Config",
            {
                { "CPcFastEthLayout", "QVBoxLayout", nullptr },
                { "m_widgetHeading", "QLabel", "Interface Slot/Port" },
                { "m_line1", "QFrame", nullptr },
                { "m_portStatusLayout", "QHBoxLayout", nullptr },
                { "m_portStatusLabel", "QLabel", "Port Status" },
                { "m_portStatusCheckBox", "QCheckBox", "On" },
                { "m_line2", "QFrame", nullptr },
                { "m_bandwidthLabel", "QLabel", "Bandwidth" },
                { "m_bandwidthCheckBox", "QCheckBox", "Auto" },
                { "m_bandwidthButtonGroup", "QGroupBox", "" },
                { "m_bandwidthButtonGroupLayout_2", "QHBoxLayout", nullptr },
                { "m_ethRadio", "QRadioButton", "10 Mbps" },
                { "m_fastEthRadio", "QRadioButton", "100 Mbps" },
                { "m_line3", "QFrame", nullptr },
                { "m_duplexLabel", "QLabel", "Duplex" },
                { "m_duplexCheckBox", "QCheckBox", "Auto" },
                { "m_duplexButtonGroup", "QGroupBox", "" },
                { "m_fullDuplexRadio", "QRadioButton", "Full Duplex" },
                { "m_halfDuplexRadio", "QRadioButton", "Half Duplex" },
                { "m_line4", "QFrame", nullptr },
                { "m_macLayout", "QHBoxLayout", nullptr },
                { "m_macAddrLabel", "QLabel", "MAC Address" },
                { "m_macAddrEdit", "CLostFocusLineEdit", "" },
                { "grpIPSettings", "QGroupBox", "IP Configuration" },
                { "layout17", "QGridLayout", nullptr },
                { "radioDHCP", "QRadioButton", "DHCP" },
                { "radioStatic", "QRadioButton", "Static" },
                { "layout31", "QGridLayout", nullptr },
                { "m_ipAddrLabel", "QLabel", "IP Address" },
                { "m_ipAddrEdit", "CLostFocusLineEdit", "" },
                { "m_subnetLabel", "QLabel", "Subnet Mask" },
                { "m_subnetEdit", "CLostFocusLineEdit", "" },
            },
            { "m_SSIDEdit", "m_KeyEdit", "m_macLabel" } },
        { "CWirelessIp", [] { return static_cast<QWidget*>(new CWirelessIp); }, QSize(548, 488), "Wireless Config",
            {
                { "CWirelessIpLayout", "QVBoxLayout", nullptr },
                { "m_widgetHeading", "QLabel", "Wireless" },
                { "line4", "QFrame", nullptr },
                { "layout2", "QHBoxLayout", nullptr },
                { "m_portStatusLabel", "QLabel", "Port Status" },
                { "m_portStatusCheckBox", "QCheckBox", "On" },
                { "layout9", "QGridLayout", nullptr },
                { "m_bandwidthRadio11", "QRadioButton", "11 Mbps" },
                { "m_bandwidthLabel", "QLabel", "Bandwidth" },
                { "m_bandwidthRadio270", "QRadioButton", "270 Mbps" },
                { "m_bandwidthRadio54", "QRadioButton", "54 Mbps" },
                { "layout97", "QHBoxLayout", nullptr },
                { "m_macAddrLabel", "QLabel", "MAC Address" },
                { "m_macAddrEdit", "CLostFocusLineEdit", "" },
                { "m_networkLayout", "QHBoxLayout", nullptr },
                { "m_SSIDLabel", "QLabel", "SSID" },
                { "m_SSIDEdit", "CLostFocusLineEdit", "" },
                { "buttonGroup1", "QGroupBox", "Security Mode" },
                { "radioDisabled", "QRadioButton", "Disabled" },
                { "radioWEP", "QRadioButton", "WEP" },
                { "layout15", "QHBoxLayout", nullptr },
                { "m_KeyLabel", "QLabel", "Key" },
                { "m_KeyEdit", "CLostFocusLineEdit", "" },
                { "grpIPSettings", "QGroupBox", "IP Configuration" },
                { "layout17", "QGridLayout", nullptr },
                { "radioDHCP", "QRadioButton", "DHCP" },
                { "radioStatic", "QRadioButton", "Static" },
                { "layout98", "QHBoxLayout", nullptr },
                { "m_ipAddrLabel", "QLabel", "IP Address" },
                { "m_ipAddrEdit", "CLostFocusLineEdit", "" },
                { "layout99_2", "QHBoxLayout", nullptr },
                { "m_subnetLabel", "QLabel", "Subnet Mask" },
                { "m_subnetEdit", "CLostFocusLineEdit", "" },
            },
            { "m_ethRadio", "m_bandwidthCheckBox", "m_duplexCheckBox" } },
        { "CPotsIp", [] { return static_cast<QWidget*>(new CPotsIp); }, QSize(486, 387), "Modem Config",
            {
                { "CPotsIpLayout", "QVBoxLayout", nullptr },
                { "m_widgetHeading", "QLabel", "Modem" },
                { "line4", "QFrame", nullptr },
                { "m_portStatusLabel", "QLabel", "Port Status" },
                { "m_portStatusCheckBox", "QCheckBox", "On" },
                { "line3", "QFrame", nullptr },
                { "layout99", "QHBoxLayout", nullptr },
                { "m_bandwidthLabel", "QLabel", "Bandwidth" },
                { "m_bandwidthRadio", "QRadioButton", "56 Kbps" },
                { "line2", "QFrame", nullptr },
                { "layout100", "QHBoxLayout", nullptr },
                { "m_duplexLabel", "QLabel", "Duplex" },
                { "m_duplexRadio", "QRadioButton", "Full Duplex" },
                { "line2_2", "QFrame", nullptr },
                { "m_ipAddrLabel", "QLabel", "IP Address" },
                { "m_ipAddrEdit", "CLostFocusLineEdit", "" },
                { "m_subnetLabel", "QLabel", "Subnet Mask" },
                { "m_subnetEdit", "CLostFocusLineEdit", "" },
            },
            { "m_macAddrEdit", "grpIPSettings", "radioDHCP", "radioStatic" } },
    };
    return forms;
}

TEST_F(FormsInPlaceTest, EndDeviceInterfacePagesAreBuiltAsDesigned)
{
    for (const SInterfaceForm& expected : interfaceForms()) {
        // Adds the class name to every failure inside this pass; without it a failed colour or
        // font check would not tell which page it came from.
        SCOPED_TRACE(expected.className);
        // The page has no parent to delete it, so the pointer owns it and destroys it with its
        // children at the end of the pass, also when a check fails.
        std::unique_ptr<QWidget> page(expected.make());
        EXPECT_STREQ(page->metaObject()->className(), expected.className);
        EXPECT_STREQ(page->metaObject()->superClass()->className(), "QWidget");
        EXPECT_EQ(page->objectName(), expected.className);
        EXPECT_EQ(page->windowTitle(), expected.caption);
        EXPECT_GE(page->width(), expected.designed.width());
        EXPECT_GE(page->height(), expected.designed.height());
        EXPECT_EQ(familyOf(page.get()), "Verdana");
        EXPECT_EQ(page->font().pointSize(), 10);
        EXPECT_EQ(page->palette().color(QPalette::Window), QColor(248, 248, 248));
        EXPECT_EQ(mismatches(page.get(), expected.widgets), QStringList());
        // The search goes through all descendants and asks for QObject, so a layout or a widget of
        // any class with that name would count as found.
        for (const char* name : expected.absent)
            EXPECT_EQ(page->findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
        auto* heading = child<QLabel>(page.get(), "m_widgetHeading");
        EXPECT_EQ(heading->font().pointSize(), 12);
        EXPECT_EQ(familyOf(heading), "Verdana");
        EXPECT_EQ(heading->alignment(), Qt::AlignCenter);
        EXPECT_EQ(heading->textFormat(), Qt::PlainText);
        // A fixed vertical policy keeps the heading at its own height when the page is stretched,
        // leaving the extra space to the rows below.
        EXPECT_EQ(heading->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        // Nothing is ticked or chosen and every edit is empty until the window fills the page.
        for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
            EXPECT_FALSE(button->isChecked()) << button->objectName().toStdString();
        for (QLineEdit* edit : page->findChildren<QLineEdit*>())
            EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
        // A QLabel does not take focus by default. With ClickFocus a click on a label pulls the
        // focus out of an edit, and that is how a half-typed address gets reported;
        // ClickingARowLabelTakesTheFocusFromAnAddressBeingTyped plays this through.
        for (QLabel* label : page->findChildren<QLabel*>()) {
            EXPECT_EQ(label->focusPolicy(), Qt::ClickFocus) << label->objectName().toStdString();
            EXPECT_EQ(label->palette().color(QPalette::Window), QColor(248, 248, 248));
        }
        // Named, a page keeps its name.
        std::unique_ptr<QWidget> again(expected.make());
        EXPECT_EQ(again->objectName(), expected.className);
    }
    // The make functions take no arguments, so the constructor's name parameter is tried here, on
    // one of the pages.
    CPcFastEth named(nullptr, "m_workstationIfCfg");
    EXPECT_EQ(named.objectName(), "m_workstationIfCfg");
}

TEST_F(FormsInPlaceTest, PcFastEthernetPageGroupsItsChoices)
{
    CPcFastEth page;
    EXPECT_TRUE(page.m_bandwidthButtonGroup->isFlat()) << "the bandwidth and duplex groups draw no frame";
    EXPECT_TRUE(page.m_duplexButtonGroup->isFlat());
    EXPECT_FALSE(page.grpIPSettings->isFlat());
    EXPECT_EQ(page.grpIPSettings->minimumSize(), QSize(300, 100));
    EXPECT_EQ(page.m_ipAddrEdit->parentWidget(), page.grpIPSettings);
    EXPECT_EQ(page.m_macAddrEdit->minimumSize(), QSize(230, 20));
    // A minimum height of 0 means that none was set: only the width is held at 230, unlike the MAC
    // field, which also asks for 20 pixels of height.
    EXPECT_EQ(page.m_subnetEdit->minimumSize(), QSize(230, 0));
    int row = -1, column = -1, rows = 0, columns = 0;
    page.layout31->getItemPosition(page.layout31->indexOf(page.m_ipAddrLabel), &row, &column, &rows, &columns);
    // Read as row, column, rows spanned, columns spanned: the label starts in cell (0, 0) and
    // covers columns 0 and 1. The subnet field below starts in row 2, column 1 and covers columns
    // 1 and 2, so the two overlap in column 1 on different rows.
    EXPECT_EQ(QList<int>({ row, column, rows, columns }), QList<int>({ 0, 0, 1, 2 }));
    page.layout31->getItemPosition(page.layout31->indexOf(page.m_subnetEdit), &row, &column, &rows, &columns);
    EXPECT_EQ(QList<int>({ row, column, rows, columns }), QList<int>({ 2, 1, 1, 2 }));
    // Each list holds its buttons in the order of their numbers, which lets the loop use one value
    // both as an index into the list and as the expected number.
    const std::pair<CButtonGroupBox*, std::vector<QRadioButton*>> groups[] = {
        { page.m_bandwidthButtonGroup, { page.m_ethRadio, page.m_fastEthRadio } },
        { page.m_duplexButtonGroup, { page.m_fullDuplexRadio, page.m_halfDuplexRadio } },
        { page.grpIPSettings, { page.radioDHCP, page.radioStatic } },
    };
    page.show();
    for (const auto& [group, radios] : groups) {
        SCOPED_TRACE(group->objectName().toStdString());
        // Stops the test unless there are exactly two buttons, because the loop finds the other
        // one as 1 - id and that works for the numbers 0 and 1 only.
        ASSERT_EQ(group->group()->buttons().size(), 2);
        QSignalSpy clicked(group, &CButtonGroupBox::clicked);
        // Starting with 1 tries a choice on an untouched group, then 0 and 1 switch it in both
        // directions. Every group ends on 1, which leaves Static chosen for the check after
        // languageChange().
        for (int id : { 1, 0, 1 }) {
            EXPECT_EQ(group->group()->id(radios[id]), id);
            clickOn(radios[id]);
            EXPECT_TRUE(radios[id]->isChecked());
            EXPECT_FALSE(radios[1 - id]->isChecked()) << "the other choice is cleared";
            EXPECT_EQ(group->selectedId(), id);
            ASSERT_FALSE(clicked.isEmpty());
            // Taking the record out empties the spy again after a single emission, so a click that
            // reported nothing fails the check above instead of reading the previous number a
            // second time.
            EXPECT_EQ(clicked.takeLast().at(0).toInt(), id);
        }
    }
    EXPECT_EQ(focusChain(page.m_macAddrEdit, 4), QStringList({ "radioDHCP", "radioStatic", "m_ipAddrEdit", "m_subnetEdit" }));

    // The texts again keep what was typed and chosen.
    page.m_ipAddrEdit->setText("192.168.0.2");
    page.m_macAddrEdit->setText("0001.4321.ABCD");
    ASSERT_TRUE(QMetaObject::invokeMethod(&page, "languageChange"));
    // Here the typed address survives languageChange(), whereas on the global settings pages the
    // same call empties the gateway field.
    EXPECT_EQ(page.m_ipAddrEdit->text(), "192.168.0.2");
    EXPECT_EQ(page.m_macAddrEdit->text(), "0001.4321.ABCD");
    EXPECT_TRUE(page.radioStatic->isChecked());
    EXPECT_EQ(page.m_widgetHeading->text(), "Interface Slot/Port");
    // Asks for more than an empty title: a QString that was set to an empty text is empty but not
    // null, and would fail.
    EXPECT_TRUE(page.m_bandwidthButtonGroup->title().isNull());
}

TEST_F(FormsInPlaceTest, WirelessAndModemPagesShowTheirFixedChoicesOnly)
{
    CWirelessIp wireless;
    const std::vector<QRadioButton*> speeds = { wireless.m_bandwidthRadio11, wireless.m_bandwidthRadio54,
        wireless.m_bandwidthRadio270 };
    for (QRadioButton* speed : speeds) {
        EXPECT_FALSE(speed->isEnabled()) << speed->objectName().toStdString();
        // Radio buttons under one parent exclude each other by default even without a button
        // group. With that turned off, setting one speed does nothing to the rest.
        EXPECT_FALSE(speed->autoExclusive()) << "the speeds are in no group";
    }
    // Disabling a button blocks the user, not the program, so setChecked() still works. 54 is set,
    // then 270, and both stay on; code that shows a different speed has to clear the former one
    // itself.
    wireless.m_bandwidthRadio54->setChecked(true);
    wireless.m_bandwidthRadio270->setChecked(true);
    EXPECT_TRUE(wireless.m_bandwidthRadio54->isChecked()) << "choosing one by program leaves the others";
    EXPECT_FALSE(wireless.m_bandwidthRadio11->isChecked());
    EXPECT_EQ(wireless.m_portStatusCheckBox->focusPolicy(), Qt::NoFocus);
    // A child of the box moves, hides and is disabled together with it, so the key field follows
    // whatever is done to the security box.
    EXPECT_EQ(wireless.m_KeyEdit->parentWidget(), wireless.buttonGroup1) << "the key row stands in the security box";
    EXPECT_EQ(wireless.m_SSIDEdit->palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_EQ(wireless.m_SSIDEdit->minimumSize(), QSize(150, 20));
    EXPECT_EQ(wireless.buttonGroup1->group()->id(wireless.radioDisabled), 0);
    EXPECT_EQ(wireless.buttonGroup1->group()->id(wireless.radioWEP), 1);
    EXPECT_EQ(wireless.grpIPSettings->group()->id(wireless.radioDHCP), 0);
    EXPECT_EQ(wireless.grpIPSettings->group()->id(wireless.radioStatic), 1);
    wireless.show();
    // WEP and then Disabled shows that the security choices exclude each other. The later click on
    // Static lands in the other box, and Disabled must still be chosen after it.
    clickOn(wireless.radioWEP);
    clickOn(wireless.radioDisabled);
    EXPECT_TRUE(wireless.radioDisabled->isChecked());
    EXPECT_FALSE(wireless.radioWEP->isChecked());
    clickOn(wireless.radioStatic);
    EXPECT_TRUE(wireless.radioDisabled->isChecked()) << "the two groups are apart";
    EXPECT_EQ(wireless.grpIPSettings->selectedId(), 1);

    CPotsIp modem;
    for (QRadioButton* fixed : { modem.m_bandwidthRadio, modem.m_duplexRadio }) {
        EXPECT_FALSE(fixed->isEnabled());
        EXPECT_FALSE(fixed->isChecked());
        EXPECT_FALSE(fixed->autoExclusive());
    }
    // Both are disabled and still take the program's choice. If they were exclusive under a common
    // parent, setting the duplex button would clear the bandwidth button just set.
    modem.m_bandwidthRadio->setChecked(true);
    modem.m_duplexRadio->setChecked(true);
    EXPECT_TRUE(modem.m_bandwidthRadio->isChecked() && modem.m_duplexRadio->isChecked()) << "the window selects both";
    EXPECT_EQ(modem.m_duplexRadio->palette().color(QPalette::ButtonText), QColor(0, 0, 0));
    // Tab and click both reach this box, in contrast to the wireless page, where the box of the
    // same name refuses the focus.
    EXPECT_EQ(modem.m_portStatusCheckBox->focusPolicy(), Qt::StrongFocus);
}

TEST_F(FormsInPlaceTest, ClickingARowLabelTakesTheFocusFromAnAddressBeingTyped)
{
    CPcFastEth page;
    page.show();
    page.activateWindow();
    // Qt hands out keyboard focus only within the active window. Were the page not active,
    // setFocus() would be remembered but not take effect, focusWidget() would not be the edit, and
    // the checks below would say nothing about the label.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    // The spy is in place before the edit gets the focus, so a signal sent too early, while the
    // address is being typed, would raise the count above 1.
    QSignalSpy lost(page.m_ipAddrEdit, &CLostFocusLineEdit::lostFocus);
    page.m_ipAddrEdit->setFocus();
    QTest::keyClicks(page.m_ipAddrEdit, "10.0.0.1");
    // The press moves the focus from the address field to the label, and the field reports its
    // loss once. With a label that takes no focus the cursor would stay in the field and the count
    // would remain 0.
    QTest::mouseClick(page.m_subnetLabel, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), page.m_subnetLabel);
    EXPECT_EQ(lost.count(), 1);
    EXPECT_EQ(page.m_ipAddrEdit->text(), "10.0.0.1");
}

TEST_F(FormsInPlaceTest, ServerDhcpPageIsBuiltAsDesigned)
{
    CServerServiceDhcp page;
    EXPECT_STREQ(page.metaObject()->className(), "CServerServiceDhcp");
    EXPECT_STREQ(page.metaObject()->superClass()->className(), "QWidget");
    EXPECT_EQ(page.objectName(), "CServerServiceDhcp");
    EXPECT_EQ(page.windowTitle(), "DHCP Configuration");
    EXPECT_GE(page.width(), 360);
    EXPECT_GE(page.height(), 302);
    EXPECT_FALSE(page.testAttribute(Qt::WA_SetFont));
    EXPECT_EQ(page.palette().color(QPalette::Window), QColor(248, 248, 248));
    // text() returns a label's source, not what is drawn, so the heading is compared with its
    // markup and the user limit label with its line break.
    EXPECT_EQ(mismatches(&page,
                  {
                      { "CServerServiceDhcpLayout", "QVBoxLayout", nullptr },
                      { "layout12", "QGridLayout", nullptr },
                      { "textLabel5", "QLabel", "<p align=\"center\">DHCP</p>" },
                      { "line7_2", "QFrame", nullptr },
                      { "layout3", "QGridLayout", nullptr },
                      { "m_DhcpOn", "QRadioButton", "On" },
                      { "textLabel6", "QLabel", "Service" },
                      { "m_DhcpOff", "QRadioButton", "Off" },
                      { "line7_2_2", "QFrame", nullptr },
                      { "layout1", "QGridLayout", nullptr },
                      { "m_DNSEdit", "CLostFocusLineEdit", "" },
                      { "m_gatewayEdit", "CLostFocusLineEdit", "" },
                      { "m_DnsServer", "QLabel", "DNS Server" },
                      { "textLabel7", "QLabel", "Default Gateway" },
                      { "layout10", "QGridLayout", nullptr },
                      { "textLabel2_2", "QLabel", "." },
                      { "textLabel2_3", "QLabel", "." },
                      { "textLabel2", "QLabel", "." },
                      { "lblStartIP", "QLabel", "Start IP Address :" },
                      { "m_editStartIPOne", "CLostFocusLineEdit", "" },
                      { "m_editStartIPTwo", "CLostFocusLineEdit", "" },
                      { "m_editStartIPThree", "CLostFocusLineEdit", "" },
                      { "m_editStartIPFour", "CLostFocusLineEdit", "" },
                      { "layout11", "QGridLayout", nullptr },
                      { "m_editMaxUsers", "CLostFocusLineEdit", "" },
                      { "lblMaxUsers", "QLabel", "Maximum number\n of Users :" },
                  }),
        QStringList());
    EXPECT_EQ(familyOf(page.textLabel5), "Verdana");
    EXPECT_EQ(page.textLabel5->font().pointSize(), 11);
    // The page sets no font of its own, so these widgets each have to bring the Verdana 10 checked
    // here; the heading is tested apart because its size is 11.
    for (QWidget* widget : std::initializer_list<QWidget*>{ page.m_DhcpOn, page.m_DhcpOff, page.textLabel6,
             page.m_DnsServer, page.textLabel7, page.lblStartIP, page.lblMaxUsers }) {
        EXPECT_EQ(familyOf(widget), "Verdana") << widget->objectName().toStdString();
        EXPECT_EQ(widget->font().pointSize(), 10) << widget->objectName().toStdString();
    }
    // The start address reads label, octet, ".", octet, ".", octet, ".", octet from left to right.
    const std::pair<QWidget*, int> columns[] = { { page.lblStartIP, 0 }, { page.m_editStartIPOne, 2 },
        { page.textLabel2, 3 }, { page.m_editStartIPTwo, 4 }, { page.textLabel2_2, 5 }, { page.m_editStartIPThree, 6 },
        { page.textLabel2_3, 7 }, { page.m_editStartIPFour, 8 } };
    // Column 1 is not in the table: the label stands in 0 and the first octet in 2. From there the
    // octets take the even columns 2, 4, 6 and 8 and the dots the odd ones 3, 5 and 7. The
    // position is looked up by widget, so the order in which they were added to the layout does
    // not matter.
    for (const auto& [widget, expected] : columns) {
        int row = -1, column = -1, rows = 0, spans = 0;
        page.layout10->getItemPosition(page.layout10->indexOf(widget), &row, &column, &rows, &spans);
        EXPECT_EQ(column, expected) << widget->objectName().toStdString();
    }
    for (QLineEdit* octet : { page.m_editStartIPOne, page.m_editStartIPTwo, page.m_editStartIPThree,
             page.m_editStartIPFour }) {
        // Three characters are enough for the largest octet, 255. The limit is on length and not
        // on value, so 999 fits as well.
        EXPECT_EQ(octet->maxLength(), 3);
        EXPECT_EQ(octet->maximumWidth(), 30);
    }
    // Tab visits the gateway before the DNS server and then the four octets from left to right,
    // ending at the user limit. Rearranging the rows does not change this order by itself; it is a
    // property of its own.
    EXPECT_EQ(focusChain(page.m_DhcpOn, 8),
        QStringList({ "m_DhcpOff", "m_gatewayEdit", "m_DNSEdit", "m_editStartIPOne", "m_editStartIPTwo",
            "m_editStartIPThree", "m_editStartIPFour", "m_editMaxUsers" }));

    // On and Off are no group: the window sets both, and a click changes only the one clicked.
    EXPECT_FALSE(page.m_DhcpOn->autoExclusive());
    EXPECT_FALSE(page.m_DhcpOff->autoExclusive());
    EXPECT_FALSE(page.m_DhcpOn->isChecked() || page.m_DhcpOff->isChecked());
    page.show();
    // Off is set by the program and On is then clicked, and both end up checked. Code that reacts
    // to a click on one therefore has to clear the other itself.
    page.m_DhcpOff->setChecked(true);
    clickOn(page.m_DhcpOn);
    EXPECT_TRUE(page.m_DhcpOn->isChecked());
    EXPECT_TRUE(page.m_DhcpOff->isChecked());
    page.m_editMaxUsers->setText("50");
    ASSERT_TRUE(QMetaObject::invokeMethod(&page, "languageChange"));
    EXPECT_EQ(page.m_editMaxUsers->text(), "50") << "the texts again leave the edits alone";
    EXPECT_EQ(page.textLabel6->text(), "Service");
    CServerServiceDhcp named(nullptr, "m_DhcpPage");
    EXPECT_EQ(named.objectName(), "m_DhcpPage");
}

// Reads the header column by column, so the answer keeps the order and repeated titles: the Frame
// Relay list shows Sublink twice, in second and fourth place.
QStringList headings(const QTreeWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->columnCount(); ++i)
        texts << list->headerItem()->text(i);
    return texts;
}

TEST_F(FormsInPlaceTest, FrameRelayConnectionPageIsBuiltAsDesigned)
{
    CCloudConnectionsBase page;
    EXPECT_STREQ(page.metaObject()->className(), "CCloudConnectionsBase");
    EXPECT_STREQ(page.metaObject()->superClass()->className(), "QWidget");
    EXPECT_EQ(page.objectName(), "CCloudConnectionsBase");
    EXPECT_EQ(page.windowTitle(), "Frame Relay Connections");
    EXPECT_GE(page.width(), 548);
    EXPECT_GE(page.height(), 421);
    EXPECT_FALSE(page.testAttribute(Qt::WA_SetFont));
    EXPECT_EQ(mismatches(&page,
                  {
                      { "CCloudConnectionsBaseLayout", "QVBoxLayout", nullptr },
                      { "layout12", "QVBoxLayout", nullptr },
                      { "textLabel1", "QLabel", "<p align=\"center\"><font size=\"+2\">Frame Relay</font></p>" },
                      { "layout6", "QHBoxLayout", nullptr },
                      { "layout2", "QVBoxLayout", nullptr },
                      { "m_srcPortBox", "QComboBox", nullptr },
                      { "m_srcPortLabel", "QLabel", "Port" },
                      { "layout3", "QVBoxLayout", nullptr },
                      { "m_srcSublinkBox", "QComboBox", nullptr },
                      { "m_srcSublinkLabel", "QLabel", "Sublink" },
                      { "m_arrowLabel", "QLabel", "<->" },
                      { "layout4", "QVBoxLayout", nullptr },
                      { "m_dstPortBox", "QComboBox", nullptr },
                      { "m_dstPortLabel", "QLabel", "Port" },
                      { "layout5", "QVBoxLayout", nullptr },
                      { "m_dstSublinkBox", "QComboBox", nullptr },
                      { "m_dstSublinkLabel", "QLabel", "Sublink" },
                      { "m_connectionView", "QTreeWidget", nullptr },
                      { "layout8", "QHBoxLayout", nullptr },
                      { "m_addButton", "QPushButton", "Add" },
                      { "m_removeButton", "QPushButton", "Remove" },
                  }),
        QStringList());
    // From left to right: port, sub-link, the arrow, port, sub-link; each choice above its label.
    QList<QObject*> row;
    // A layout item holds either a nested layout or a widget, and layout() answers null for the
    // latter, so the fallback takes the widget. The cast gives both branches the common type
    // QObject*, which the conditional needs.
    for (int i = 0; i < page.layout6->count(); ++i)
        row << (page.layout6->itemAt(i)->layout() ? static_cast<QObject*>(page.layout6->itemAt(i)->layout())
                                                   : page.layout6->itemAt(i)->widget());
    EXPECT_EQ(row, QList<QObject*>({ page.layout2, page.layout3, page.m_arrowLabel, page.layout4, page.layout5 }));
    EXPECT_EQ(page.layout2->itemAt(0)->widget(), page.m_srcPortBox);
    EXPECT_EQ(page.layout2->itemAt(1)->widget(), page.m_srcPortLabel);
    // By default a QLabel guesses from its text whether it is markup. Plain text settles that for
    // the angle brackets of the arrow, which are to be shown as they are written.
    EXPECT_EQ(page.m_arrowLabel->textFormat(), Qt::PlainText);
    EXPECT_EQ(page.m_arrowLabel->alignment(), Qt::AlignTop | Qt::AlignHCenter);
    for (QComboBox* box : { page.m_srcPortBox, page.m_srcSublinkBox, page.m_dstPortBox, page.m_dstSublinkBox }) {
        // The boxes start without entries and are not editable, so nothing can be chosen until
        // somebody adds the ports and sub-links.
        EXPECT_EQ(box->count(), 0);
        EXPECT_FALSE(box->isEditable());
        EXPECT_EQ(box->minimumWidth(), 50);
    }
    for (QLabel* label : { page.m_srcPortLabel, page.m_srcSublinkLabel, page.m_dstPortLabel, page.m_dstSublinkLabel }) {
        EXPECT_EQ(familyOf(label), "Verdana");
        EXPECT_EQ(label->font().pointSize(), 10);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    }
    EXPECT_EQ(headings(page.m_connectionView), QStringList({ "From Port", "Sublink", "To Port", "Sublink" }));
    EXPECT_EQ(page.m_connectionView->topLevelItemCount(), 0);
    EXPECT_TRUE(page.m_connectionView->allColumnsShowFocus());

    // The texts again leave the rows, the items and the columns as they were.
    page.m_srcPortBox->addItem("Serial0");
    // The tree takes ownership of the item and deletes it with the page, so the test must not.
    page.m_connectionView->addTopLevelItem(new QTreeWidgetItem({ "Serial0", "a", "Serial1", "b" }));
    // Run twice in a row so that a slot which appended columns or items, instead of setting texts
    // in place, would be noticed: the four headings must still be four and the single row a single
    // one.
    ASSERT_TRUE(QMetaObject::invokeMethod(&page, "languageChange"));
    ASSERT_TRUE(QMetaObject::invokeMethod(&page, "languageChange"));
    EXPECT_EQ(items(page.m_srcPortBox), QStringList({ "Serial0" }));
    EXPECT_EQ(page.m_connectionView->topLevelItemCount(), 1);
    EXPECT_EQ(headings(page.m_connectionView), QStringList({ "From Port", "Sublink", "To Port", "Sublink" }));

    // The window's DSL and cable pages are the forms' own, pairing ports alone.
    CCloudDSLConnections dsl(nullptr, nullptr, "m_cConnections");
    // The page used by the window is a subclass of the designed form. It adds its own class name
    // on top, while the title and the widgets checked below are already there after construction.
    EXPECT_STREQ(dsl.metaObject()->superClass()->className(), "CCloudDSLConnectionsBase");
    EXPECT_EQ(dsl.objectName(), "m_cConnections");
    EXPECT_EQ(dsl.windowTitle(), "DSL Connections");
    // Member names do not mean the same here as on the Frame Relay page: m_srcSublinkLabel reads
    // Port, and m_srcPortBox stands first in layout3 where the other page has it in layout2. Go by
    // text and position when moving code between the two.
    EXPECT_EQ(dsl.m_srcSublinkLabel->text(), "Port");
    EXPECT_EQ(dsl.layout3->itemAt(0)->widget(), dsl.m_srcPortBox);
    // With ports alone a connection takes two columns instead of four, so a row made for the Frame
    // Relay list, such as Serial0, a, Serial1, b, does not fit this one.
    EXPECT_EQ(headings(dsl.m_connectionView), QStringList({ "From Port", "To Port" }));
    CCloudCableConnections cable(nullptr, nullptr, "m_cConnections");
    EXPECT_STREQ(cable.metaObject()->superClass()->className(), "CCloudCableConnectionsBase");
    EXPECT_EQ(cable.windowTitle(), "Cable Connections");
    EXPECT_EQ(headings(cable.m_connectionView), QStringList({ "From Port", "To Port" }));
}

} // namespace

} // namespace FormsInPlaceCases
