/*
 * Checks a set of forms as they are built, with no device or engine behind them. Each test
 * constructs its own widgets on the stack and reads their names, texts, fonts, geometry, focus
 * order or button states straight from the members. Several tests then change something and invoke
 * languageChange through the meta-object, to separate what it writes again from what it leaves
 * alone. The tests share nothing but the GUI start-up done once for the suite.
 */
#include "gui/devices/frame/BaseDeviceWidget.h"
#include "gui/devices/printerphonecloud/CloudDialog.h"
#include "gui/devices/lan/LanPages.h"
#include "gui/devices/frame/PortPages.h"
#include "gui/devices/wireless/WirelessClient.h"
#include "gui/shell/SharedForms.h"
#include "tests/gui/support/GuiKit.h"

#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>

#include <gtest/gtest.h>

namespace BaseDeviceWidgetCases {

namespace {

class BaseDeviceWidgetTest : public ::testing::Test
{
protected:
    // Runs once before the suite's first test, because no QWidget may be constructed before the
    // application object exists.
    static void SetUpTestSuite() { GuiKit::startOnce(); }
};

// The named widgets that take the focus by tabbing, in focus-chain order from `first` round to it again.
QStringList chainFrom(QWidget* first)
{
    // The focus chain is a ring, so the walk ends on meeting `first` again, and `first` itself is
    // not listed. The bit test accepts Qt::StrongFocus, which includes Qt::TabFocus, and drops
    // Qt::ClickFocus. The "m_" prefix leaves out children that Qt makes for itself, such as the
    // viewports of text edits.
    QStringList names;
    for (QWidget* at = first->nextInFocusChain(); at && at != first; at = at->nextInFocusChain())
        if ((at->focusPolicy() & Qt::TabFocus) && at->objectName().startsWith(QLatin1String("m_")))
            names << at->objectName();
    return names;
}

TEST_F(BaseDeviceWidgetTest, AFormBuiltWithNoNameIsNamedAndCaptionedAndHasItsFiveTabs)
{
    CBaseDeviceWidget form;
    EXPECT_STREQ(form.metaObject()->className(), "CBaseDeviceWidget");
    EXPECT_EQ(form.objectName(), QStringLiteral("CBaseDeviceWidget"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Base Device Widget"));
    // Fatal on a mismatch, because the loop below dereferences widget(i) for all five indexes.
    ASSERT_EQ(form.c_physicalTab->count(), 5);
    const QStringList tabs = { "Physical", "Config", "CLI", "Desktop", "GUI" };
    const QStringList pages = { "m_physicalTab", "m_menuCfgTab", "m_cliTab", "m_DeskTopTab", "m_guiTab" };
    // Caption and page are compared at the same index, so swapping two tabs fails even if both are
    // still there.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(form.c_physicalTab->tabText(i), tabs[i]);
        EXPECT_EQ(form.c_physicalTab->widget(i)->objectName(), pages[i]);
    }
    EXPECT_EQ(form.c_physicalTab->currentIndex(), 0);
    // Lower bounds and not exact sizes, which leaves room for a form that comes out larger.
    EXPECT_GE(form.width(), 639);
    EXPECT_GE(form.height(), 482);

    // A name that is passed in takes the place of the class name used as the default.
    CBaseDeviceWidget named(nullptr, "m_routerDialog");
    EXPECT_EQ(named.objectName(), QStringLiteral("m_routerDialog"));
}

TEST_F(BaseDeviceWidgetTest, TextsToolTipsAndFontsAreTheDesignedOnes)
{
    CBaseDeviceWidget form;
    struct SText {
        const char* name;
        const char* text;
        const char* toolTip;
    };
    // A null toolTip means that the tip is not checked, while "" demands that there is none. So
    // "m_homeButton" is tested for its text alone and "m_webBrowserButton" for an empty text and
    // an empty tip.
    const SText texts[] = {
        { "m_titleLabel", "Physical Device View", nullptr },
        { "m_plusButton", "Zoom In", nullptr },
        { "m_homeButton", "Original Size", nullptr },
        { "m_minusButton", "Zoom Out", nullptr },
        { "m_ConfigDescription", "Equivalent QEL Commands", nullptr },
        { "m_consoleDescription", "QEL Command Line Interface", nullptr },
        { "m_CLICopyBtn", "Copy", "Copy to Clipboard" },
        { "m_CLIPasteBtn", "Paste", "Paste to CLI" },
        { "m_terminalButton", "", "Open a Terminal Window" },
        { "m_commandPromptButton", "", "Open a Host Command Line" },
        { "m_dialupButton", "", "Configure Dialup Settings" },
        { "m_ipconfigButton", "", "Configure IP Settings" },
        { "m_webBrowserButton", "", "" },
        { "m_PCWirelessButton", "", "" },
        { "m_ftpClientButton", "", "" },
        { "m_ipConfigLbl", "IP\nConfiguration", nullptr },
        { "m_dialupLbl", "Dial-up", nullptr },
        { "m_terminalLbl", "Terminal", nullptr },
        { "m_commandPromptLbl", "Command Prompt", nullptr },
        { "m_webBrowserLbl", "Web Browser", nullptr },
        { "m_pcwirelessLbl", "PC Wireless", nullptr },
        { "m_ftpClientLbl", "FTP Client", nullptr },
    };
    for (const SText& expected : texts) {
        // Adds the widget's name to a failure message, which would otherwise be the same for all
        // the rows.
        SCOPED_TRACE(expected.name);
        // The search by object name goes through all levels of children, so a row need not say
        // which tab holds its widget.
        QWidget* widget = form.findChild<QWidget*>(QString::fromLatin1(expected.name));
        ASSERT_NE(widget, nullptr);
        // A row must name a label or a push button, as the other branch uses the result of its
        // cast directly.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(label->text(), QString::fromUtf8(expected.text));
        } else {
            EXPECT_EQ(qobject_cast<QPushButton*>(widget)->text(), QString::fromUtf8(expected.text));
        }
        if (expected.toolTip) {
            EXPECT_EQ(widget->toolTip(), QString::fromUtf8(expected.toolTip));
        }
    }
    EXPECT_EQ(form.m_titleLabel->font().pointSize(), 12);
    EXPECT_EQ(form.m_ConfigDescription->font().pointSize(), 12);
    EXPECT_EQ(form.c_physicalTab->font().family(), QStringLiteral("Verdana"));
    EXPECT_TRUE(form.m_ipConfigLbl->font().bold());
    EXPECT_EQ(form.m_ipConfigLbl->font().pointSize(), 10);
    EXPECT_EQ(form.m_ConfigDescription->palette().color(QPalette::WindowText), QColor(72, 72, 72));
    EXPECT_EQ(form.m_desktopFrame->palette().color(QPalette::Window), QColor(83, 190, 212));
    EXPECT_TRUE(form.m_eqQELCommands->toPlainText().isEmpty());
    EXPECT_TRUE(form.m_eqQELCommands->isReadOnly());
    EXPECT_TRUE(form.m_consoleText->isReadOnly());
    EXPECT_TRUE(form.m_consoleText->toPlainText().contains(QStringLiteral("Router(config)#")));
    EXPECT_TRUE(form.m_textInfoConfig->toPlainText().startsWith(QStringLiteral("Adding Modules:")));
    // className() gives the most derived class that has its own meta-object, so these two lines
    // fail if a plain base widget is put in place of the custom one.
    EXPECT_STREQ(form.m_baseSubDlg1->metaObject()->className(), "CBaseSubDlg");
    EXPECT_STREQ(form.m_deviceViewCanvas->metaObject()->className(), "CDeviceViewCanvas");
}

TEST_F(BaseDeviceWidgetTest, TheFocusChainRunsThroughTheTabsAndLeavesOutTheWirelessButton)
{
    CBaseDeviceWidget form;
    const QStringList chain = chainFrom(form.c_physicalTab);
    const QStringList order = { "m_plusButton", "m_homeButton", "m_minusButton", "m_textInfoConfig",
        "m_eqQELCommands", "m_consoleText", "m_CLICopyBtn", "m_CLIPasteBtn", "m_ipconfigButton",
        "m_ftpClientButton", "m_webBrowserButton", "m_terminalButton", "m_commandPromptButton", "m_dialupButton" };
    // The chain is read from the tab widget, and other named widgets may come before the first
    // button. The comparison therefore starts at "m_plusButton" and takes as many names as `order`
    // has, 14. Any further "m_" widget in between shifts the slice and fails the test.
    const qsizetype start = chain.indexOf(order.first());
    // indexOf() gives -1 for a missing name, and the slice below would then mean nothing.
    ASSERT_GE(start, 0) << chain.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(chain.mid(start, order.size()), order) << chain.join(QLatin1Char(' ')).toStdString();
    // Looks at this stretch alone; the wireless button may still stand elsewhere in the chain.
    EXPECT_FALSE(chain.mid(start, order.size()).contains(QStringLiteral("m_PCWirelessButton")));
}

TEST_F(BaseDeviceWidgetTest, ProgramButtonsKeepTheirPlacesWhateverTheSizeAndTextsAreNotDoubled)
{
    CBaseDeviceWidget form;
    // Enlarged before it is shown, so buttons held by a stretching layout would have moved away
    // from the fixed rectangles below.
    form.resize(1200, 900);
    form.show();
    // The rectangles follow a grid with a step of 120: the third column starts at 20 + 2 * 120 =
    // 260. The label's top at 285 lies 5 below the second row of buttons, which ends at 180 + 100
    // = 280.
    EXPECT_EQ(form.m_terminalButton->geometry(), QRect(260, 20, 100, 100));
    EXPECT_EQ(form.m_PCWirelessButton->geometry(), QRect(20, 180, 100, 100));
    EXPECT_EQ(form.m_ftpClientLbl->geometry(), QRect(140, 285, 100, 40));
    // Calling by name reaches the slot whatever its access level. Form and caller live in the same
    // thread, so it has finished when this returns.
    QMetaObject::invokeMethod(&form, "languageChange");
    // Still five tabs: the texts are set on the existing pages and no tab is added a second time.
    EXPECT_EQ(form.c_physicalTab->count(), 5);
    EXPECT_EQ(form.c_physicalTab->tabText(4), QStringLiteral("GUI"));
    EXPECT_EQ(form.m_CLICopyBtn->toolTip(), QStringLiteral("Copy to Clipboard"));
}

TEST_F(BaseDeviceWidgetTest, TheNameInputDialogIsNeverModalByItselfAndAcceptsAnEmptyName)
{
    CBaseInputDialog dialog(nullptr, nullptr, true);
    EXPECT_STREQ(dialog.metaObject()->className(), "CBaseInputDialog");
    EXPECT_EQ(dialog.objectName(), QStringLiteral("CBaseInputDialog"));
    // Holds although the third constructor argument is true.
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("CX 4.1"));
    EXPECT_EQ(dialog.textLabel1->text(), QStringLiteral("Enter a name for the new profile."));
    EXPECT_EQ(dialog.btnOk->text(), QStringLiteral("OK"));
    EXPECT_EQ(dialog.btnCancel->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(dialog.txtName->geometry(), QRect(30, 50, 321, 30));
    EXPECT_EQ(dialog.btnCancel->geometry(), QRect(190, 100, 101, 30));
    EXPECT_TRUE(dialog.txtName->text().isEmpty());
    // exec() does not return until the dialog closes, so the click has to be queued beforehand.
    // The zero timer fires inside the event loop of exec().
    QTimer::singleShot(0, dialog.btnOk, &QPushButton::click);
    // The name field was found empty above, so this also shows that OK does not insist on a name.
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    // The same dialog is run again, which shows that the earlier acceptance does not stick to the
    // next result.
    QTimer::singleShot(0, dialog.btnCancel, &QPushButton::click);
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
}

TEST_F(BaseDeviceWidgetTest, TheFrameRelayPageKeepsItsThreeLmiTypesThroughLanguageChange)
{
    CFrameRelaySettings page;
    EXPECT_STREQ(page.metaObject()->className(), "CFrameRelaySettings");
    EXPECT_EQ(page.objectName(), QStringLiteral("CFrameRelaySettings"));
    EXPECT_EQ(page.windowTitle(), QStringLiteral("Frame Relay Configuration"));
    EXPECT_EQ(page.m_widgetHeading->text(), QStringLiteral("Frame Relay"));
    EXPECT_EQ(page.m_portStatusCheckBox->text(), QStringLiteral("On"));
    EXPECT_EQ(page.m_dlciLabel->text(), QStringLiteral("DLCI"));
    EXPECT_EQ(page.m_arrowLabel->text(), QStringLiteral("Name"));
    EXPECT_TRUE(page.m_sublinkLabel->text().isEmpty());
    EXPECT_FALSE(page.m_lmiBox->isEditable());
    EXPECT_GE(page.width(), 322);
    EXPECT_GE(page.height(), 528);
    // Moves the selection off the first entry, so that the return to index 0 checked below can be
    // seen.
    page.m_lmiBox->setCurrentIndex(2);
    // Invoked twice to expose entries that pile up: appending without clearing would leave 3 + 3 +
    // 3 = 9 items instead of 3.
    QMetaObject::invokeMethod(&page, "languageChange");
    QMetaObject::invokeMethod(&page, "languageChange");
    QStringList items;
    for (int i = 0; i < page.m_lmiBox->count(); ++i)
        items << page.m_lmiBox->itemText(i);
    EXPECT_EQ(items, QStringList({ "ANSI", "Halvo", "Q933a" }));
    // The entries survive but the selection does not, so code that shows a port's LMI type has to
    // select it again after a language change.
    EXPECT_EQ(page.m_lmiBox->currentIndex(), 0);
    EXPECT_EQ(page.m_mapView->columnCount(), 2);
    EXPECT_EQ(page.m_mapView->horizontalHeaderItem(1)->text(), QStringLiteral("Name"));
}

TEST_F(BaseDeviceWidgetTest, TheCloudEthernetAndPotsPagesHaveTheirRowsAndAnInvisibleFooter)
{
    // Compared as raw markup, since text() returns the tags too. Both pages below must carry
    // exactly this string in their bottom label.
    const QString filler =
        QStringLiteral("<font size=\"+2\"><font color=\"#F8F8F8\" face=\"Verdana\">Subnet Mask</font></font>");
    CEthernetSettings ethernet;
    EXPECT_EQ(ethernet.objectName(), QStringLiteral("CEthernetSettings"));
    EXPECT_EQ(ethernet.windowTitle(), QStringLiteral("Ethernet Settings"));
    EXPECT_EQ(ethernet.m_widgetHeading->text(), QStringLiteral("Ethernet6"));
    EXPECT_EQ(ethernet.m_portStatusLabel->text(), QStringLiteral("Provider Network :"));
    EXPECT_EQ(ethernet.m_bottomLabel->text(), filler);
    EXPECT_LE(ethernet.m_bottomLabel->maximumHeight(), 12);
    ethernet.show();
    // Both buttons end up checked, which shows that the page does not make them exclusive. Code
    // using the page has to clear the other one itself.
    ethernet.m_dslRadioButton->click();
    ethernet.m_cableRadioButton->click();
    EXPECT_TRUE(ethernet.m_dslRadioButton->isChecked()) << "the window, not the page, clears the other choice";
    EXPECT_TRUE(ethernet.m_cableRadioButton->isChecked());
    // A heading set at run time is overwritten by the designed one, so a caller that puts a port's
    // name there must set it again after a language change.
    ethernet.m_widgetHeading->setText(QStringLiteral("Ethernet7"));
    QMetaObject::invokeMethod(&ethernet, "languageChange");
    EXPECT_EQ(ethernet.m_widgetHeading->text(), QStringLiteral("Ethernet6"));

    CPotsSettings pots;
    EXPECT_EQ(pots.objectName(), QStringLiteral("CPotsSettings"));
    EXPECT_EQ(pots.windowTitle(), QStringLiteral("Pots Config"));
    EXPECT_EQ(pots.m_widgetHeading->text(), QStringLiteral("POTS"));
    EXPECT_EQ(pots.m_portStatusCheckBox->text(), QStringLiteral("On"));
    EXPECT_FALSE(pots.m_portStatusCheckBox->isChecked());
    EXPECT_EQ(pots.m_phoneNumLabel->text(), QStringLiteral("Phone Number"));
    EXPECT_GE(pots.m_phoneNumEdit->minimumWidth(), 100);
    EXPECT_EQ(pots.m_bottomLabel->text(), filler);
}

TEST_F(BaseDeviceWidgetTest, TheAccessPointWirelessPageKeepsItsEntriesThroughLanguageChange)
{
    CWireless page;
    EXPECT_EQ(page.objectName(), QStringLiteral("CWireless"));
    EXPECT_EQ(page.windowTitle(), QStringLiteral("Wireless Configuration"));
    EXPECT_EQ(page.m_widgetHeading->text(), QStringLiteral("Wireless"));
    EXPECT_EQ(page.m_widgetHeading->font().pointSize(), 12);
    EXPECT_EQ(page.m_SSIDLabel->text(), QStringLiteral("SSID"));
    EXPECT_EQ(page.buttonGroup1->title(), QStringLiteral("Security Mode"));
    // The radio button and the key field are children of the group box, so hiding or disabling the
    // box affects them too.
    EXPECT_EQ(page.radioDisabled->parentWidget(), page.buttonGroup1);
    EXPECT_EQ(page.m_KeyEdit->parentWidget(), page.buttonGroup1);
    // The id is how the button group identifies the choice, so code that goes by ids depends on
    // this number.
    EXPECT_EQ(page.m_securityButtons->id(page.radioWEP), 1);
    // A new page has neither mode checked; the caller has to select the one that applies.
    EXPECT_FALSE(page.radioDisabled->isChecked());
    EXPECT_FALSE(page.radioWEP->isChecked());
    EXPECT_GE(page.m_SSIDEdit->minimumWidth(), 150);
    page.show();
    // Three changes are made before the language change: a choice, a typed SSID and a heading. The
    // first two must survive it, while the heading goes back to "Wireless".
    page.radioWEP->click();
    page.m_SSIDEdit->setText(QStringLiteral("Home"));
    page.m_widgetHeading->setText(QStringLiteral("Port 1"));
    QMetaObject::invokeMethod(&page, "languageChange");
    EXPECT_EQ(page.m_widgetHeading->text(), QStringLiteral("Wireless"));
    EXPECT_EQ(page.m_SSIDEdit->text(), QStringLiteral("Home"));
    EXPECT_TRUE(page.radioWEP->isChecked());
    // Unlike the two buttons of the Ethernet page, these exclude each other, so choosing one
    // clears the other without help from the window.
    page.radioDisabled->click();
    EXPECT_FALSE(page.radioWEP->isChecked());
}

} // namespace

} // namespace BaseDeviceWidgetCases
