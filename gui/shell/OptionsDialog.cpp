/*
 * Builds the options dialog and carries values between its widgets and the shared COptions store.
 * The base class creates the widgets and their texts, while the derived class connects them, fills
 * them from the store in updateOptions() and writes changes back from its slots. Check boxes and
 * the buffer choice reach the store as soon as they are clicked, but font choices wait in their
 * lists until applyFont(). The Administrative page sits behind a password check made when its tab
 * is selected. However the dialog closes, done() writes the store to the options file.
 */
#include "gui/shell/OptionsDialog.h"

#include "cli/engine/History.h"
#include "documents/Options.h"
#include "documents/Prompt.h"
#include "engine/catalogue/Names.h"
#include "engine/catalogue/TranslationDB.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/CommandLogView.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/InterfaceLocks.h"
#include "gui/simulation/PDUListWindow.h"
#include "gui/simulation/UserCreatedPDU.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/Workspace.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTextStream>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

// Creates a child widget and gives it an object name in one step. The parent passed to the
// constructor owns the result, so nothing here deletes these widgets. T needs a constructor that
// can be called with the parent alone.
template <typename T>
T* named(QWidget* parent, const char* name)
{
    auto* made = new T(parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

// Passing the group to the layout's constructor installs the layout on it, so this may be called
// once per group; Qt refuses a second layout on a widget that already has one.
QVBoxLayout* column(QWidget* group)
{
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->setSpacing(6);
    return layout;
}

// The list is not editable, so its current text is one of its entries. applyFont() relies on that
// when it turns the size text into a number.
QComboBox* fixedList(QWidget* parent, const char* name)
{
    auto* list = named<QComboBox>(parent, name);
    list->setEditable(false);
    return list;
}

// Replaces the entries and selects the first, so an earlier choice is lost. Whoever refills the
// font lists has to show the stored fonts again afterwards, as the derived constructor does
// through updateOptions().
void refill(QComboBox* list, const QStringList& entries)
{
    list->clear();
    list->addItems(entries);
    list->setCurrentIndex(0);
}

// Lists the point sizes from 8 up to and including last: sizes(20) gives 13 entries, "8" to "20",
// and sizes(18) gives 11. A last below 8 gives an empty list.
QStringList sizes(int last)
{
    QStringList entries;
    for (int size = 8; size <= last; ++size)
        entries << QString::number(size);
    return entries;
}

// The rows of the font tab: the lists, the store's slot and what Reset gives.
struct CFontRow
{
    // Pointers to members rather than to widgets, so one constant table serves whichever dialog
    // object exists. They are resolved with this->*row.family and this->*row.size.
    QComboBox* CAdministrativeOptionsBase::*family;
    QComboBox* CAdministrativeOptionsBase::*size;
    COptions::EFontSlot slot;
    const char* resetFamily;
    int resetSize;
};

// One row for each font slot the tab edits. applyStoredFonts(), applyFont() and resetFont() all
// walk this table, so a new pair of lists needs a row here to be shown, stored and reset. The
// reset values are also found in the lists that languageChange() fills, as with "Verdana" and 10
// for the tab switches.
const CFontRow kFontRows[] = {
    { &CAdministrativeOptionsBase::m_comboCLI, &CAdministrativeOptionsBase::m_comboBoxCLI, COptions::eCliFont,
        "Courier New", 8 },
    { &CAdministrativeOptionsBase::m_comboHeader, &CAdministrativeOptionsBase::m_comboBoxHeader,
        COptions::eHeaderFont, "Verdana", 8 },
    { &CAdministrativeOptionsBase::m_comboWorkspace, &CAdministrativeOptionsBase::m_comboBoxWorkspac,
        COptions::eWorkspaceFont, "Verdana", 8 },
    { &CAdministrativeOptionsBase::m_comboActivity, &CAdministrativeOptionsBase::m_comboBoxActWizard,
        COptions::eActivityFont, "Verdana", 8 },
    { &CAdministrativeOptionsBase::m_comboFile, &CAdministrativeOptionsBase::m_comboBoxMenu,
        COptions::eFileMenuFont, "Tahoma", 8 },
    { &CAdministrativeOptionsBase::m_comboTabswitch, &CAdministrativeOptionsBase::m_comboBoxTabSwitch,
        COptions::eTabSwitchFont, "Verdana", 10 },
    { &CAdministrativeOptionsBase::m_comboTooltip, &CAdministrativeOptionsBase::m_comboBoxTooltip,
        COptions::eTooltipFont, "Courier New", 10 },
    { &CAdministrativeOptionsBase::m_comboButton, &CAdministrativeOptionsBase::m_comboBoxbuttons,
        COptions::eButtonLabelsFont, "Verdana", 8 },
};

// A list shows the stored entry; a value it lacks is shown as an extra entry rather than a wrong one.
void showEntry(QComboBox* list, const QString& text)
{
    // The match is exact and case-sensitive. With a stored size of 24 and a list running from 8 to
    // 20, findText() gives -1, "24" is appended at index 13 and that index is selected. Showing 24
    // again finds the added entry, so it is not added twice.
    int index = list->findText(text);
    if (index < 0) {
        list->addItem(text);
        index = list->count() - 1;
    }
    list->setCurrentIndex(index);
}

// Translates the title in the context of CAdministrativeOptions, although this is a free function,
// and appends the application name and version. The suffix itself is not translated.
QString caption(const char* title)
{
    return CAdministrativeOptions::tr(title) + QStringLiteral(" -- Corvalumenix 4.11");
}

} // namespace

// Creates the four pages in the order Interface, Administrative, Hide, Font. The widgets and tabs
// get no visible text here; languageChange() supplies it at the end. No slot is connected in this
// class, so building the pages cannot write to the store.
CAdministrativeOptionsBase::CAdministrativeOptionsBase(QWidget* parent, const QString& name, bool modal,
    Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(name.isEmpty() ? QStringLiteral("CAdministrativeOptionsBase") : name);
    setModal(modal);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(248, 248, 248));
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    setPalette(palette);

    CAdministrativeOptionsBaseLayout = new QVBoxLayout(this);
    CAdministrativeOptionsBaseLayout->setObjectName(QStringLiteral("CAdministrativeOptionsBaseLayout"));
    m_mainOptionsTabWidget = named<QTabWidget>(this, "m_mainOptionsTabWidget");
    // Only the family is replaced on a copy of the current font, so the size and weight the tab
    // widget already had are kept.
    QFont verdana = m_mainOptionsTabWidget->font();
    verdana.setFamily(QStringLiteral("Verdana"));
    m_mainOptionsTabWidget->setFont(verdana);
    CAdministrativeOptionsBaseLayout->addWidget(m_mainOptionsTabWidget);

    // Interface
    m_interfaceTab = named<QWidget>(m_mainOptionsTabWidget, "m_interfaceTab");
    m_interfaceTabLayout = new QGridLayout(m_interfaceTab);
    m_interfaceTabLayout->setObjectName(QStringLiteral("m_interfaceTabLayout"));
    m_customBox = named<QGroupBox>(m_interfaceTab, "m_customBox");
    m_customBox->setMinimumHeight(150);
    QVBoxLayout* custom = column(m_customBox);
    m_animationBox = named<QCheckBox>(m_customBox, "m_animationBox");
    m_soundBox = named<QCheckBox>(m_customBox, "m_soundBox");
    m_showLinkLights = named<QCheckBox>(m_customBox, "m_showLinkLights");
    m_hideDeviceLabel = named<QCheckBox>(m_customBox, "m_hideDeviceLabel");
    m_showPortsCheckBox = named<QCheckBox>(m_customBox, "m_showPortsCheckBox");
    m_showDeviceModelBox = named<QCheckBox>(m_customBox, "m_showDeviceModelBox");
    m_autoDockBox = named<QCheckBox>(m_customBox, "m_autoDockBox");
    for (QCheckBox* box : { m_animationBox, m_soundBox, m_showLinkLights, m_hideDeviceLabel, m_showPortsCheckBox,
             m_showDeviceModelBox, m_autoDockBox })
        custom->addWidget(box);
    custom->addStretch();
    // The customize group spans rows 0 to 2 of the first column, which leaves the second column's
    // three rows to the logging, buffer and accessibility groups. The language group then takes
    // row 3 across both columns.
    m_interfaceTabLayout->addWidget(m_customBox, 0, 0, 3, 1);

    m_logBox = named<QGroupBox>(m_interfaceTab, "m_logBox");
    QVBoxLayout* log = column(m_logBox);
    m_logEnableCheckBox = named<QCheckBox>(m_logBox, "m_logEnableCheckBox");
    log->addWidget(m_logEnableCheckBox);
    auto* logButtons = new QHBoxLayout();
    m_logViewButton = named<QPushButton>(m_logBox, "m_logViewButton");
    m_logViewButton->setMinimumWidth(50);
    m_logExportButton = named<QPushButton>(m_logBox, "m_logExportButton");
    logButtons->addWidget(m_logViewButton);
    logButtons->addWidget(m_logExportButton);
    log->addLayout(logButtons);
    m_interfaceTabLayout->addWidget(m_logBox, 0, 1);

    m_bufferFullGB = named<QGroupBox>(m_interfaceTab, "m_bufferFullGB");
    QVBoxLayout* buffer = column(m_bufferFullGB);
    // The button group only handles the exclusive choice and the ids; it is not a widget. The
    // visible frame is m_bufferFullGB, which also owns it.
    m_bufferFullGroup = new QButtonGroup(m_bufferFullGB);
    m_bufferFullGroup->setObjectName(QStringLiteral("m_bufferFullGroup"));
    m_promptRB = named<QRadioButton>(m_bufferFullGB, "m_promptRB");
    m_autoClearEventListRB = named<QRadioButton>(m_bufferFullGB, "m_autoClearEventListRB");
    m_autoViewPrevEventsRB = named<QRadioButton>(m_bufferFullGB, "m_autoViewPrevEventsRB");
    // The buttons get the ids 0, 1 and 2 in the order of this list. Those numbers are what
    // setBufferFullAction() stores and what updateOptions() looks up, so reordering the list would
    // change the meaning of values already stored.
    int id = 0;
    for (QRadioButton* choice : { m_promptRB, m_autoClearEventListRB, m_autoViewPrevEventsRB }) {
        m_bufferFullGroup->addButton(choice, id++);
        buffer->addWidget(choice);
    }
    m_interfaceTabLayout->addWidget(m_bufferFullGB, 1, 1);

    groupBox9 = named<QGroupBox>(m_interfaceTab, "groupBox9");
    m_accessibleCB = named<QCheckBox>(groupBox9, "m_accessibleCB");
    column(groupBox9)->addWidget(m_accessibleCB);
    m_interfaceTabLayout->addWidget(groupBox9, 2, 1);

    m_languageBox = named<QGroupBox>(m_interfaceTab, "m_languageBox");
    QVBoxLayout* language = column(m_languageBox);
    m_langListView = named<QTreeWidget>(m_languageBox, "m_langListView");
    m_langListView->setMinimumWidth(250);
    m_langListView->setRootIsDecorated(false);
    m_langListView->setColumnCount(1);
    language->addWidget(m_langListView);
    auto* languageRow = new QHBoxLayout();
    languageRow->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_changeLangBtn = named<QPushButton>(m_languageBox, "m_changeLangBtn");
    languageRow->addWidget(m_changeLangBtn);
    language->addLayout(languageRow);
    m_interfaceTabLayout->addWidget(m_languageBox, 3, 0, 1, 2);
    // The tab text stays empty until languageChange() sets it by index. The order of the addTab()
    // calls must therefore match the indexes 0 to 3 used there.
    m_mainOptionsTabWidget->addTab(m_interfaceTab, QString());

    // Administrative
    m_adminTab = named<QWidget>(m_mainOptionsTabWidget, "m_adminTab");
    m_adminTabLayout = new QGridLayout(m_adminTab);
    m_adminTabLayout->setObjectName(QStringLiteral("m_adminTabLayout"));
    m_configBox = named<QGroupBox>(m_adminTab, "m_configBox");
    QVBoxLayout* config = column(m_configBox);
    m_saveButton = named<QPushButton>(m_configBox, "m_saveButton");
    m_loadButton = named<QPushButton>(m_configBox, "m_loadButton");
    config->addWidget(m_saveButton);
    config->addWidget(m_loadButton);
    m_adminTabLayout->addWidget(m_configBox, 0, 0);

    m_passwordBox = named<QGroupBox>(m_adminTab, "m_passwordBox");
    QVBoxLayout* password = column(m_passwordBox);
    auto* fields = new QGridLayout();
    m_passLabel = named<QLabel>(m_passwordBox, "m_passLabel");
    m_passTF = named<QLineEdit>(m_passwordBox, "m_passTF");
    m_passTF->setEchoMode(QLineEdit::Password);
    m_confirmLabel = named<QLabel>(m_passwordBox, "m_confirmLabel");
    m_passConfirmTF = named<QLineEdit>(m_passwordBox, "m_passConfirmTF");
    m_passConfirmTF->setEchoMode(QLineEdit::Password);
    fields->addWidget(m_passLabel, 0, 0);
    fields->addWidget(m_passTF, 0, 1);
    fields->addWidget(m_confirmLabel, 1, 0);
    fields->addWidget(m_passConfirmTF, 1, 1);
    password->addLayout(fields);
    auto* passwordButtons = new QHBoxLayout();
    passwordButtons->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_setPasswordBtn = named<QPushButton>(m_passwordBox, "m_setPasswordBtn");
    m_disablePasswordBtn = named<QPushButton>(m_passwordBox, "m_disablePasswordBtn");
    passwordButtons->addWidget(m_setPasswordBtn);
    passwordButtons->addWidget(m_disablePasswordBtn);
    password->addLayout(passwordButtons);
    m_adminTabLayout->addWidget(m_passwordBox, 0, 1);

    m_bgImagesGroup = named<QGroupBox>(m_adminTab, "m_bgImagesGroup");
    QVBoxLayout* images = column(m_bgImagesGroup);
    m_imagesListView = named<QTreeWidget>(m_bgImagesGroup, "m_imagesListView");
    m_imagesListView->setRootIsDecorated(false);
    m_imagesListView->setColumnCount(2);
    m_imagesListView->setAllColumnsShowFocus(true);
    m_imagesListView->header()->setStretchLastSection(true);
    images->addWidget(m_imagesListView);
    m_bgImagesInternalLayout = new QHBoxLayout();
    m_bgImagesInternalLayout->setObjectName(QStringLiteral("m_bgImagesInternalLayout"));
    m_addBackgroundButton = named<QPushButton>(m_bgImagesGroup, "m_addBackgroundButton");
    m_removeBackgroundButton = named<QPushButton>(m_bgImagesGroup, "m_removeBackgroundButton");
    m_bgImagesInternalLayout->addWidget(m_addBackgroundButton);
    m_bgImagesInternalLayout->addWidget(m_removeBackgroundButton);
    images->addLayout(m_bgImagesInternalLayout);
    m_adminTabLayout->addWidget(m_bgImagesGroup, 1, 0, 1, 2);
    m_mainOptionsTabWidget->addTab(m_adminTab, QString());

    // Hide
    TabPage = named<QWidget>(m_mainOptionsTabWidget, "TabPage");
    TabPageLayout = new QVBoxLayout(TabPage);
    TabPageLayout->setObjectName(QStringLiteral("TabPageLayout"));
    groupBox1 = named<QGroupBox>(TabPage, "groupBox1");
    QVBoxLayout* hide = column(groupBox1);
    m_physicalBox = named<QCheckBox>(groupBox1, "m_physicalBox");
    m_configBox_2 = named<QCheckBox>(groupBox1, "m_configBox_2");
    m_cliBox = named<QCheckBox>(groupBox1, "m_cliBox");
    m_desktopBox = named<QCheckBox>(groupBox1, "m_desktopBox");
    m_guiBox = named<QCheckBox>(groupBox1, "m_guiBox");
    for (QCheckBox* box : { m_physicalBox, m_configBox_2, m_cliBox, m_desktopBox, m_guiBox })
        hide->addWidget(box);
    TabPageLayout->addWidget(groupBox1);
    TabPageLayout->addStretch();
    m_mainOptionsTabWidget->addTab(TabPage, QString());

    // Font
    m_fontpage = named<QWidget>(m_mainOptionsTabWidget, "m_fontpage");
    m_fontpageLayout = new QVBoxLayout(m_fontpage);
    m_fontpageLayout->setObjectName(QStringLiteral("m_fontpageLayout"));
    // Adds a titled frame with a grid to the font page. It captures this because both the page and
    // its layout are members.
    auto fontGroup = [this](const char* name) {
        auto* group = named<QGroupBox>(m_fontpage, name);
        auto* grid = new QGridLayout(group);
        grid->setContentsMargins(11, 11, 11, 11);
        grid->setSpacing(6);
        m_fontpageLayout->addWidget(group);
        return group;
    };
    // Takes the member pointers by reference, since it creates the widgets and assigns them. The
    // label, family and size go into columns 0, 1 and 2 of the given row.
    auto fontRow = [](QGroupBox* group, int row, QLabel*& label, const char* labelName, QComboBox*& family,
                       const char* familyName, QComboBox*& size, const char* sizeName) {
        // The cast is unchecked and holds because fontGroup() has just given these groups a
        // QGridLayout. A group made any other way must not be passed here.
        auto* grid = static_cast<QGridLayout*>(group->layout());
        label = named<QLabel>(group, labelName);
        family = fixedList(group, familyName);
        size = fixedList(group, sizeName);
        grid->addWidget(label, row, 0);
        grid->addWidget(family, row, 1);
        grid->addWidget(size, row, 2);
    };
    groupBox1_3 = fontGroup("groupBox1_3");
    fontRow(groupBox1_3, 0, textLabel1_2, "textLabel1_2", m_comboCLI, "m_comboCLI", m_comboBoxCLI, "m_comboBoxCLI");
    fontRow(groupBox1_3, 1, textLabel2_2, "textLabel2_2", m_comboHeader, "m_comboHeader", m_comboBoxHeader,
        "m_comboBoxHeader");
    groupBox2_2 = fontGroup("groupBox2_2");
    fontRow(groupBox2_2, 0, textLabel3_2, "textLabel3_2", m_comboWorkspace, "m_comboWorkspace", m_comboBoxWorkspac,
        "m_comboBoxWorkspac");
    fontRow(groupBox2_2, 1, textLabel10_2, "textLabel10_2", m_comboActivity, "m_comboActivity", m_comboBoxActWizard,
        "m_comboBoxActWizard");
    groupBox3_2 = fontGroup("groupBox3_2");
    fontRow(groupBox3_2, 0, textLabel6_2, "textLabel6_2", m_comboFile, "m_comboFile", m_comboBoxMenu, "m_comboBoxMenu");
    fontRow(groupBox3_2, 1, textLabel7_2, "textLabel7_2", m_comboTabswitch, "m_comboTabswitch", m_comboBoxTabSwitch,
        "m_comboBoxTabSwitch");
    fontRow(groupBox3_2, 2, textLabel8_2, "textLabel8_2", m_comboTooltip, "m_comboTooltip", m_comboBoxTooltip,
        "m_comboBoxTooltip");
    fontRow(groupBox3_2, 3, textLabel9_2, "textLabel9_2", m_comboButton, "m_comboButton", m_comboBoxbuttons,
        "m_comboBoxbuttons");
    auto* fontButtons = new QHBoxLayout();
    fontButtons->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_applyButton = named<QPushButton>(m_fontpage, "m_applyButton");
    m_ResetButton = named<QPushButton>(m_fontpage, "m_ResetButton");
    fontButtons->addWidget(m_applyButton);
    fontButtons->addWidget(m_ResetButton);
    m_fontpageLayout->addLayout(fontButtons);
    m_mainOptionsTabWidget->addTab(m_fontpage, QString());

    // Has to follow the creation of every widget and tab, because it dereferences them without
    // checks. The call is qualified because virtual dispatch would not reach a derived class from
    // this constructor anyway.
    CAdministrativeOptionsBase::languageChange();
    // Comes after the texts are set, since the minimum size depends on them. The dialog opens at
    // 543 by 515 or larger where translated texts need more room.
    resize(QSize(543, 515).expandedTo(minimumSizeHint()));
}

// Sets every visible text again, so it can run more than once on the same dialog. It also refills
// the font lists, which puts them back on their first entries; the stored fonts appear again only
// after applyStoredFonts().
void CAdministrativeOptionsBase::languageChange()
{
    setWindowTitle(tr("Options"));
    m_customBox->setTitle(tr("Customize User Experience"));
    m_animationBox->setText(tr("Animation"));
    m_soundBox->setText(tr("Sound"));
    m_showLinkLights->setText(tr("Show Link Lights"));
    m_hideDeviceLabel->setText(tr("Hide Device Label"));
    m_showPortsCheckBox->setText(tr("Port Labels Always Shown"));
    m_showDeviceModelBox->setText(tr("Show Device Model Numbers"));
    m_autoDockBox->setText(tr("Auto Dock Popup Window"));
    m_logBox->setTitle(tr("Logging"));
    m_logEnableCheckBox->setText(tr("Enable Logging"));
    m_logViewButton->setText(tr("View Log"));
    m_logExportButton->setText(tr("Export Log"));
    m_bufferFullGB->setTitle(tr("Simulation - Buffer Full Action"));
    m_promptRB->setText(tr("Prompt"));
    m_autoClearEventListRB->setText(tr("Auto Clear Event List"));
    m_autoViewPrevEventsRB->setText(tr("Auto View Previous Events"));
    groupBox9->setTitle(tr("Accessibility"));
    m_accessibleCB->setText(tr("Enable Screen Reader Support"));
    m_languageBox->setTitle(tr("Select Language"));
    m_langListView->setHeaderLabels({ tr("Languages") });
    m_changeLangBtn->setText(tr("Change Language"));
    // Pages are addressed by position here and for the other three tabs, so inserting a page means
    // renumbering these calls.
    m_mainOptionsTabWidget->setTabText(0, tr("Interface"));

    m_configBox->setTitle(tr("Configuration File"));
    m_saveButton->setText(tr("&Save..."));
    m_loadButton->setText(tr("&Load..."));
    m_passwordBox->setTitle(tr("Choose Password"));
    m_passLabel->setText(tr("Password:"));
    m_confirmLabel->setText(tr("Confirm:"));
    m_setPasswordBtn->setText(tr("&Enable Password"));
    m_disablePasswordBtn->setText(tr("&Disable Password"));
    m_bgImagesGroup->setTitle(tr("Add/Remove Background Images"));
    m_imagesListView->setHeaderLabels({ tr("Location"), tr("Image") });
    m_addBackgroundButton->setText(tr("&Add Images ..."));
    m_removeBackgroundButton->setText(tr("&Remove Images ..."));
    m_mainOptionsTabWidget->setTabText(1, tr("Administrative"));

    groupBox1->setTitle(tr("Dialog Tabs to Hide"));
    m_physicalBox->setText(tr("Dialog Physical Tab"));
    m_configBox_2->setText(tr("Dialog Config Tab"));
    m_cliBox->setText(tr("Dialog CLI Tab"));
    m_desktopBox->setText(tr("PC Dialog Desktop Tab"));
    m_guiBox->setText(tr("PC Dialog GUI Tab"));
    m_mainOptionsTabWidget->setTabText(2, tr("Hide"));

    groupBox1_3->setTitle(tr("Dialogs"));
    textLabel1_2->setText(tr("CLI"));
    textLabel2_2->setText(tr("Headers"));
    groupBox2_2->setTitle(tr("Workspace/Activity Wizard"));
    textLabel3_2->setText(tr("Workspace"));
    textLabel10_2->setText(tr("Activity Wizard"));
    groupBox3_2->setTitle(tr("General Interface"));
    textLabel6_2->setText(tr("File Menu"));
    textLabel7_2->setText(tr("Tab Switches"));
    textLabel8_2->setText(tr("Tooltips"));
    textLabel9_2->setText(tr("Button/Labels"));
    m_applyButton->setText(tr("Apply"));
    m_ResetButton->setText(tr("Reset"));
    m_mainOptionsTabWidget->setTabText(3, tr("Font"));

    // The first entry of each family list is what refill() leaves selected. The command line, file
    // menu and tooltip lists have their own order below, so that each starts with the family that
    // resetFont() gives its slot.
    const QStringList verdana = { tr("Verdana"), tr("Times New Roman"), tr("Arial"), tr("Courier") };
    for (QComboBox* list : { m_comboHeader, m_comboWorkspace, m_comboActivity, m_comboTabswitch, m_comboButton })
        refill(list, verdana);
    refill(m_comboCLI, { tr("Courier New"), tr("Verdana"), tr("Times New Roman"), tr("Arial") });
    refill(m_comboFile, { tr("Tahoma"), tr("Times New Roman"), tr("Arial"), tr("Courier") });
    refill(m_comboTooltip, { tr("Courier New"), tr("Times New Roman"), tr("Arial"), tr("Courier") });
    for (QComboBox* list : { m_comboBoxHeader, m_comboBoxCLI, m_comboBoxWorkspac, m_comboBoxActWizard, m_comboBoxMenu,
             m_comboBoxbuttons, m_comboBoxTooltip })
        refill(list, sizes(20));
    // The tab switch list stops at 18 while the others go to 20. A larger stored size is still
    // shown, because showEntry() appends it.
    refill(m_comboBoxTabSwitch, sizes(18));
}

// The base constructor has already built and labelled the widgets. What remains is to hide some of
// them, connect the slots and, last, load the stored values.
CAdministrativeOptions::CAdministrativeOptions(QWidget* parent, const QString& name, bool modal, Qt::WindowFlags flags)
    : CAdministrativeOptionsBase(parent, name.isEmpty() ? QStringLiteral("Admin_Opts") : name, modal, flags)
    , m_options(&COptions::instance())
{
    Q_UNUSED(modal);
    // The file group is for instructors' builds; its buttons stay reachable to code.
    m_configBox->hide();
    // The two hidden boxes stay connected and are still filled by updateOptions(), so they keep
    // matching the store while out of sight.
    m_showDeviceModelBox->hide();
    m_autoDockBox->hide();
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(230, 230, 230));
    setPalette(palette);
    // Overrides the modal argument that the base constructor applied: this dialog is modal
    // whatever the caller asked for.
    setModal(true);

    // Pairs each box with the slot that stores it. A box added to the dialog needs an entry here
    // to be saved and one in updateOptions() to be shown.
    const std::pair<QCheckBox*, void (CAdministrativeOptions::*)()> boxes[] = {
        { m_animationBox, &CAdministrativeOptions::setAnimation },
        { m_soundBox, &CAdministrativeOptions::setSound },
        { m_autoDockBox, &CAdministrativeOptions::autoDocking },
        { m_showPortsCheckBox, &CAdministrativeOptions::setPortDisplay },
        { m_showLinkLights, &CAdministrativeOptions::showLinkLights },
        { m_showDeviceModelBox, &CAdministrativeOptions::showDeviceModels },
        { m_hideDeviceLabel, &CAdministrativeOptions::setHideDevLabel },
        { m_logEnableCheckBox, &CAdministrativeOptions::enableLogging },
        { m_accessibleCB, &CAdministrativeOptions::m_accessibleCB_clicked },
        { m_physicalBox, &CAdministrativeOptions::setPhyicalTab },
        { m_configBox_2, &CAdministrativeOptions::setConfigTab },
        { m_cliBox, &CAdministrativeOptions::SetCLITab },
        { m_desktopBox, &CAdministrativeOptions::setDesktopTab },
        { m_guiBox, &CAdministrativeOptions::setGUITab },
    };
    // Uses clicked rather than toggled, because clicked is not emitted by setChecked().
    // updateOptions() and lockedBack() can therefore set the boxes without running these slots and
    // writing to the store.
    for (const auto& [box, slot] : boxes)
        connect(box, &QCheckBox::clicked, this, slot);
    const std::pair<QPushButton*, void (CAdministrativeOptions::*)()> buttons[] = {
        { m_logViewButton, &CAdministrativeOptions::viewLog },
        { m_logExportButton, &CAdministrativeOptions::exportLog },
        { m_changeLangBtn, &CAdministrativeOptions::setLanguage },
        { m_setPasswordBtn, &CAdministrativeOptions::setPass },
        { m_disablePasswordBtn, &CAdministrativeOptions::m_disablePasswordBtn_clicked },
        { m_addBackgroundButton, &CAdministrativeOptions::addBackground },
        { m_removeBackgroundButton, &CAdministrativeOptions::removeBackground },
        { m_loadButton, &CAdministrativeOptions::loadConfig },
        { m_saveButton, &CAdministrativeOptions::saveConfig },
        { m_applyButton, &CAdministrativeOptions::applyFont },
        { m_ResetButton, &CAdministrativeOptions::resetFont },
    };
    for (const auto& [button, slot] : buttons)
        connect(button, &QPushButton::clicked, this, slot);
    // Connected after the base class has added its tabs, so the page changes that happen while
    // building do not reach tabChanged().
    connect(m_mainOptionsTabWidget, &QTabWidget::currentChanged, this, &CAdministrativeOptions::tabChanged);
    // idClicked is emitted for clicks by the user and not for setChecked(), so showing the stored
    // choice does not store it again.
    connect(m_bufferFullGroup, &QButtonGroup::idClicked, this, &CAdministrativeOptions::setBufferFullAction);
    updateOptions();
}

// The single place that decides where done() saves the options: the path COptions derives from the
// application's directory.
QString CAdministrativeOptions::optionsFilePath()
{
    return COptions::optionsPath(COptions::applicationDirectory());
}

// Brings the whole dialog in line with the store: boxes, fonts, languages, images and the buffer
// choice. It also empties both password fields and drops font choices that were not applied. The
// constructor and loadConfig() use it.
void CAdministrativeOptions::updateOptions()
{
    const std::pair<QCheckBox*, bool> boxes[] = {
        { m_animationBox, m_options->isAnimationOn() },
        { m_soundBox, m_options->isSoundOn() },
        { m_autoDockBox, m_options->isAutoDock() },
        { m_showPortsCheckBox, m_options->isPortShown() },
        { m_showLinkLights, m_options->isLinkLightsShown() },
        { m_showDeviceModelBox, m_options->isModelShown() },
        { m_hideDeviceLabel, m_options->isDeviceLabelHidden() },
        { m_logEnableCheckBox, m_options->isLogging() },
        { m_accessibleCB, m_options->isAccessible() },
        { m_physicalBox, m_options->isPhysicalHidden() },
        { m_configBox_2, m_options->isConfigHidden() },
        { m_cliBox, m_options->isCliHidden() },
        { m_desktopBox, m_options->isDesktopHidden() },
        { m_guiBox, m_options->isGuiHidden() },
    };
    for (const auto& [box, on] : boxes)
        box->setChecked(on);
    applyStoredFonts();
    loadLanguages();
    m_passTF->clear();
    m_passConfirmTF->clear();
    fillImages();
    // button() gives null for an id that is not in the group. A stored value other than 0, 1 or 2
    // then leaves the radio buttons as they are.
    if (QAbstractButton* choice = m_bufferFullGroup->button(m_options->getBufferFullAction()))
        choice->setChecked(true);
}

// Store to lists only. Neither the interface nor the store changes, so a caller that wants the
// fonts to take effect must also call applyFont(), as resetFont() does.
void CAdministrativeOptions::applyStoredFonts()
{
    for (const CFontRow& row : kFontRows) {
        const COptions::CFont& stored = m_options->getFont(row.slot);
        showEntry(this->*row.family, stored.family);
        showEntry(this->*row.size, QString::number(stored.pointSize));
    }
}

// Rebuilds the list from the store, which also drops the current row. The level goes into column 0
// and the image path into column 1; removeBackground() reads its path from column 1.
void CAdministrativeOptions::fillImages()
{
    m_imagesListView->clear();
    // An item made with the tree as its parent is added to it at once and owned by it, so the
    // pointer need not be kept. clear() deletes the items.
    for (const COptions::Background& background : m_options->getBackgrounds())
        new QTreeWidgetItem(m_imagesListView, { background.first, background.second });
}

// Returns true when the named item is locked, after putting the box back to the stored value; the
// caller must then leave the store alone. The click has already flipped the box by then: with
// sound stored as on, a locked click unchecks it and this checks it again.
bool CAdministrativeOptions::lockedBack(QCheckBox* box, const char* item, bool stored)
{
    if (!isInterfaceLocked(QString::fromLatin1(item), QString(), QString(), this))
        return false;
    box->setChecked(stored);
    return true;
}

// The pattern for the lockable boxes: the stored value is read before the lock test, and the box
// is copied to the store only when the test returns false. The item text is the key given to the
// lock check, so it is not translated.
void CAdministrativeOptions::setAnimation()
{
    if (!lockedBack(m_animationBox, "Toggling Animation", m_options->isAnimationOn()))
        m_options->setAnimationOn(m_animationBox->isChecked());
}

void CAdministrativeOptions::setSound()
{
    if (!lockedBack(m_soundBox, "Toggling Sound", m_options->isSoundOn()))
        m_options->setSoundOn(m_soundBox->isChecked());
}

void CAdministrativeOptions::autoDocking()
{
    if (!lockedBack(m_autoDockBox, "Toggling Auto Dock Popup Window", m_options->isAutoDock()))
        m_options->setAutoDock(m_autoDockBox->isChecked());
}

namespace {

// Schedules a repaint of the logical view now shown. The window, its workspace or the view may be
// absent, and then nothing happens. The viewport is updated rather than the view, since that is
// the widget a scroll area draws its contents on.
void repaintShownLogicalView()
{
    if (CAppWindow* window = mainWindow())
        if (CWorkspace* workspace = window->currentWorkspace())
            if (CLogicalWorkspace* view = workspace->logicalView())
                view->viewport()->update();
}

} // namespace

// The early return on a lock skips the repaint as well, because nothing has changed for the view
// to show.
void CAdministrativeOptions::setPortDisplay()
{
    if (lockedBack(m_showPortsCheckBox, "Toggling Show Port Information", m_options->isPortShown()))
        return;
    m_options->setPortShown(m_showPortsCheckBox->isChecked());
    repaintShownLogicalView();
}

void CAdministrativeOptions::showLinkLights()
{
    // Locked, the box goes back to what the activity keeps: a click must not clear the protected setting.
    if (lockedBack(m_showLinkLights, "Hide Link Lights", m_options->isLinkLightsShown()))
        return;
    m_options->setLinkLightsShown(m_showLinkLights->isChecked());
    repaintShownLogicalView();
}

// From here to enableLogging() the slots copy their box straight into the store without a lock
// check, unlike the ones above.
void CAdministrativeOptions::showDeviceModels()
{
    m_options->setModelShown(m_showDeviceModelBox->isChecked());
}

void CAdministrativeOptions::setHideDevLabel()
{
    m_options->setDeviceLabelHidden(m_hideDeviceLabel->isChecked(), true);
}

void CAdministrativeOptions::setPhyicalTab()
{
    m_options->setPhysicalHidden(m_physicalBox->isChecked());
}

void CAdministrativeOptions::setConfigTab()
{
    m_options->setConfigHidden(m_configBox_2->isChecked());
}

void CAdministrativeOptions::SetCLITab()
{
    m_options->setCliHidden(m_cliBox->isChecked());
}

void CAdministrativeOptions::setDesktopTab()
{
    m_options->setDesktopHidden(m_desktopBox->isChecked());
}

void CAdministrativeOptions::setGUITab()
{
    m_options->setGuiHidden(m_guiBox->isChecked());
}

void CAdministrativeOptions::enableLogging()
{
    m_options->setLogging(m_logEnableCheckBox->isChecked());
}

// The box is read after the message is closed, and the value goes into the store right away; as
// the message says, the effect waits for the next start.
void CAdministrativeOptions::m_accessibleCB_clicked()
{
    guiSeam()->information(this, QStringLiteral("Corvalumenix 4.11"),
        tr("This option will take effect the next time you start this application."));
    m_options->setAccessible(m_accessibleCB->isChecked());
}

// The id is one of those given to the radio buttons in the base constructor, 0 for prompting, 1
// for clearing and 2 for viewing previous events, and it is stored as it is.
void CAdministrativeOptions::setBufferFullAction(int id)
{
    m_options->setBufferFullAction(id);
}

// Guards the Administrative page. The tab widget has already switched when this runs, so the page
// is first left again and reopened only when there is no password or the right one is typed. After
// that m_tabUnlocked lets later visits through without asking.
void CAdministrativeOptions::tabChanged(int index)
{
    if (m_tabUnlocked || m_mainOptionsTabWidget->widget(index) != m_adminTab)
        return;
    // Goes back to the first page before asking, so the guarded page is not visible behind the
    // password prompt. This calls tabChanged() again with index 0, which returns at once because
    // that page is not m_adminTab.
    m_mainOptionsTabWidget->setCurrentIndex(0);
    if (!m_options->hasPassword()) {
        // Has to be set before setCurrentWidget(), which calls this method again. With the flag
        // still false, the nested call would go back to the first page and start over.
        m_tabUnlocked = true;
        m_mainOptionsTabWidget->setCurrentWidget(m_adminTab);
        return;
    }
    bool ok = false;
    const QString typed = guiSeam()->textInput(nullptr, caption("Password?"), tr("Please enter the password: "),
        true, &ok);
    // Cancelling or entering nothing leaves the user on the first page without a warning; only a
    // wrong password gets one.
    if (!ok || typed.isEmpty())
        return;
    if (m_options->checkPassword(typed)) {
        m_tabUnlocked = true;
        m_mainOptionsTabWidget->setCurrentWidget(m_adminTab);
        return;
    }
    prompt()->warning(caption("Incorrect Password"), tr("The password you entered is incorrect!"));
}

// Stores a new password only when the first field is filled and both fields match. An empty first
// field is ignored without a message, even if the second holds text.
void CAdministrativeOptions::setPass()
{
    if (m_passTF->text().isEmpty())
        return;
    if (m_passConfirmTF->text() != m_passTF->text()) {
        prompt()->warning(caption("Password Does Not Match"), tr("The password entered does not match."));
        return;
    }
    m_options->setPassword(m_passTF->text());
}

void CAdministrativeOptions::m_disablePasswordBtn_clicked()
{
    m_options->setPassword(QString());
}

void CAdministrativeOptions::viewLog()
{
    showCommandLogView();
}

// Writes the command log to a text file the user picks. Cancelling the file choice or declining to
// overwrite ends it with nothing written, while a failure to open or write is reported.
void CAdministrativeOptions::exportLog()
{
    QString name = guiSeam()->saveFileName(this, tr("Choose a file to save as."), QStringLiteral("../SAVES"),
        tr("Logfile (*.txt)"));
    if (name.isEmpty())
        return;
    // The suffix is added before the existence test, so the overwrite question is about the file
    // that will really be written. The test is case-sensitive: "log" becomes "log.txt", and
    // "LOG.TXT" becomes "LOG.TXT.txt".
    if (!name.endsWith(QLatin1String(".txt")))
        name += QStringLiteral(".txt");
    // Fetches the shared message texts from the translation database, while the strings of this
    // dialog go through tr().
    auto text = [](const char* source) { return CTranslationDB::instance()->text(source); };
    if (QFileInfo::exists(name)) {
        const int answer = prompt()->question(text(Names::kOverwriteFileCaption),
            text(Names::kOverwrite) + QStringLiteral("\r\n'%1'?").arg(name), { text(Names::kYes), text(Names::kNo) },
            1, 1);
        // The answer is the position in the button list, so 0 is Yes. Any other result leaves the
        // existing file untouched.
        if (answer != 0)
            return;
    }
    QFile file(name);
    // Truncate discards the old contents as soon as the file opens, which is why the question has
    // to come first. The file is not opened in text mode, so the "\r\n" written below is the same
    // on every platform.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // Saying nothing would leave the user believing the log was kept.
        prompt()->warning(text(Names::kNoWritePermissionCaption),
            text(Names::kUnableToWriteToFile) + QStringLiteral("\n'%1'").arg(name));
        return;
    }
    QTextStream out(&file);
    for (const CommandSet::CCommandLogEntry& entry : CommandSet::CCommandLog::instance().entries()) {
        // One line per entry: time, device, then the prompt directly followed by the command, with
        // three spaces between the parts. The prompt and command are standard strings and are
        // converted from UTF-8.
        out << entry.m_time.toString() << "   " << entry.m_device << "   "
            << QString::fromStdString(entry.m_promptText + entry.m_command) << "\r\n";
    }
    // The stream buffers its output, so a full disk may show only when the buffer is written.
    // Without this flush the check below could pass before the last lines reached the file.
    out.flush();
    if (out.status() != QTextStream::Ok || file.error() != QFileDevice::NoError)
        prompt()->warning(text(Names::kNoWritePermissionCaption),
            text(Names::kUnableToWriteToFile) + QStringLiteral("\n'%1'").arg(name));
}

// Fills the list with the names the store reports. The text in column 0 is exactly what
// setLanguage() hands back to the store.
void CAdministrativeOptions::loadLanguages()
{
    m_langListView->clear();
    for (const QString& name : m_options->getLanguageFiles())
        new QTreeWidgetItem(m_langListView, { name });
}

void CAdministrativeOptions::setLanguage()
{
    guiSeam()->information(this, caption("Change Language"),
        tr("The language will be changed the next time you start this application."));
    // With no current row nothing is stored, and the language stays as it was.
    if (QTreeWidgetItem* row = m_langListView->currentItem())
        m_options->setLanguage(row->text(0));
}

// Refreshes the dialog even when the file choice was cancelled. In that case the store is
// unchanged, but typed passwords and font choices not yet applied are still dropped.
void CAdministrativeOptions::loadConfig()
{
    const QString name = guiSeam()->openFileName(this, tr("Choose a file to open"), QStringLiteral("."),
        tr("Config File (*.conf)"));
    if (!name.isEmpty())
        m_options->load(name);
    updateOptions();
}

// Saves what is in the store, not what the widgets show: fonts picked without pressing Apply are
// not in the file.
void CAdministrativeOptions::saveConfig()
{
    const QString name = guiSeam()->saveFileName(this, tr("Choose a filename to save under"), QStringLiteral("."),
        tr("Config File (*.conf)"));
    if (!name.isEmpty())
        m_options->save(name);
}

// Registers an image that already lies under a backgrounds folder; the file itself is not copied.
// The path is kept relative to the application, and the folder it is in decides the level it is
// listed under.
void CAdministrativeOptions::addBackground()
{
    const QString folder = COptions::applicationDirectory() + QStringLiteral("/../backgrounds/");
    const QString chosen = guiSeam()->openFileName(this, QString(), folder, tr("Images (*.bmp *.png *.jpg)"));
    if (chosen.isEmpty())
        return;
    // A file dialog can return a name that was typed in, so the file may not exist.
    if (!QFileInfo::exists(chosen)) {
        prompt()->warning(caption("File Not Found..."), tr("This file does not exist."));
        fillImages();
        return;
    }
    // Finds the installation folder by cutting one known build folder from the end of the
    // application's directory: "/opt/app/bin" becomes "/opt/app". The loop stops at the first
    // match, so no more than one ending is removed.
    QString base = COptions::applicationDirectory();
    for (const QString& end : { QStringLiteral("/bin"), QStringLiteral("/debug"), QStringLiteral("/releasewithsymbols") }) {
        if (base.endsWith(end)) {
            base.chop(end.size());
            break;
        }
    }
    QString stored = chosen;
    if (!base.isEmpty())
        stored.remove(base);
    // With the base "/opt/app", the file "/opt/app/backgrounds/city/a.png" is first reduced to
    // "/backgrounds/city/a.png" and then becomes "../backgrounds/city/a.png".
    stored.prepend(QStringLiteral(".."));
    // The order matters, because the first match wins and "/backgrounds/" is part of all the other
    // entries. Placed earlier, it would label every image "Unknown". An image directly in the
    // backgrounds folder, or in another subfolder of it, does get that label.
    const std::pair<const char*, const char*> levels[] = { { "/backgrounds/intercity/", "Intercity" },
        { "/backgrounds/city/", "City" }, { "/backgrounds/building/", "Building" },
        { "/backgrounds/logical/", "Logical" }, { "/backgrounds/", "Unknown" } };
    QString level;
    for (const auto& [part, name] : levels) {
        if (chosen.contains(QLatin1String(part))) {
            level = tr(name);
            break;
        }
    }
    // No entry matched, so the path has no "/backgrounds/" in it. The image is refused and the
    // user is asked to copy it there.
    if (level.isEmpty()) {
        guiSeam()->information(this, caption("Incorrect Path"),
            tr("Please copy this file to the Corvalumenix backgrounds directory"));
        return;
    }
    m_options->addBackground(level, stored);
    fillImages();
}

// Removes the selected image from the store by the path in column 1. The list is rebuilt only if
// the store agrees; otherwise the row stays and a warning names the image.
void CAdministrativeOptions::removeBackground()
{
    if (m_options->getBackgrounds().isEmpty()) {
        guiSeam()->information(this, caption("No Images"), tr("There are no images to remove."));
        return;
    }
    QTreeWidgetItem* row = m_imagesListView->currentItem();
    // The current row and the selected row can differ in Qt, since a row may be current without
    // being highlighted. Asking for both avoids removing an image the user does not see as chosen.
    if (!row || !row->isSelected())
        return;
    const QString image = row->text(1);
    if (m_options->removeBackground(image))
        fillImages();
    else
        prompt()->warning(caption("Could Not Remove Image"), tr("Could Not Remove: %1").arg(image));
}

// Copies the lists into the store for every slot and then makes the open windows take the fonts
// up. The store must be written first, because the main window reads its fonts from there.
void CAdministrativeOptions::applyFont()
{
    for (const CFontRow& row : kFontRows)
        m_options->setFont(row.slot, (this->*row.size)->currentText().toInt(), (this->*row.family)->currentText());
    // Tooltips use one application-wide font that is set directly here. Starting from the current
    // font keeps its other attributes, such as weight.
    QFont tip = QToolTip::font();
    tip.setFamily(m_comboTooltip->currentText());
    tip.setPointSize(m_comboBoxTooltip->currentText().toInt());
    QToolTip::setFont(tip);
    if (CAppWindow* window = mainWindow()) {
        // The menus and the mode bars and panels take the fonts from the store.
        window->updateFonts();
        // Both simulation windows are reached through the main window and may be absent, so each
        // is tested before it is told to update.
        if (window->getPduListWindow())
            window->getPduListWindow()->updateFonts();
        if (window->getUserCreatedPdu())
            window->getUserCreatedPdu()->updateFonts();
    }
}

// Goes through the store in three steps: write the reset values, show them in the lists, then
// apply the lists. applyFont() reads the lists, so calling it before applyStoredFonts() would
// write the old choices back over the reset values.
void CAdministrativeOptions::resetFont()
{
    for (const CFontRow& row : kFontRows)
        m_options->setFont(row.slot, row.resetSize, QString::fromLatin1(row.resetFamily));
    applyStoredFonts();
    applyFont();
}

// Overridden because accept(), reject() and closing the window all end in done(), which makes it
// the one place to save from. The result code plays no part: a cancelled dialog saves as well,
// since the slots have already changed the store.
void CAdministrativeOptions::done(int result)
{
    // Escape ends the dialog too; the changes it made are kept in the file however it ends.
    if (!m_saved) {
        // Limits the saving to one write for this dialog object, should done() be called again.
        m_saved = true;
        m_options->save(optionsFilePath());
    }
    CAdministrativeOptionsBase::done(result);
}
