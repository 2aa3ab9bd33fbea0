/*
 * Builds the tabbed windows of routers, switches and plain devices on one shared frame. Each
 * family's constructor runs build, which calls back into that family's buildSections and
 * makeGlobalPage; it then deletes the tabs its type lacks and connects the tab signal last.
 * m_pageTree holds one record per row of the Config column, and each row stores its index there,
 * so a click leads to its record by number. The display methods set m_pageKind, and showConfigPage
 * swaps the page and moves the highlight. Where there are console views, many of them also walk
 * the console into the mode that suits the page.
 */
#include "gui/devices/frame/FamilyDialogs.h"

#include "cli/engine/ConsoleLine.h"
#include "cli/engine/Command.h"
#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "documents/NetworkFile.h"
#include "documents/Options.h"
#include "engine/devices/Device.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/Router.h"
#include "engine/ports/Console.h"
#include "engine/ports/Module.h"
#include "engine/ports/Port.h"
#include "engine/protocols/switching/Vlan.h"
#include "gui/devices/frame/CommandLine.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/homerouter/HomeRouterWebFrame.h"
#include "gui/forms/LostFocusLineEdit.h"
#include "gui/devices/frame/ModuleViews.h"
#include "gui/devices/frame/PortPages.h"
#include "gui/devices/router/RouterPages.h"
#include "gui/devices/router/SwitchPages.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/SharedForms.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QTextCursor>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLayoutItem>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTreeWidget>

#include <algorithm>

#include <typeinfo>

namespace {

// The row's index in m_pageTree, by which a clicked item is traced to its record.
constexpr int kIdRole = Qt::UserRole;
// The section's object name, the untranslated entry text or the port's name, independent of the
// language shown.
constexpr int kNameRole = Qt::UserRole + 1;

// Looked up afresh at each call, so another open document brings its own options; without one the
// shared instance serves.
const COptions& windowOptions()
{
    if (CAppWindow* window = mainWindow())
        if (CNetworkFile* file = window->getNetworkFile(); file && file->getOptions())
            return *file->getOptions();
    return COptions::instance();
}

// build also measures the rows with this font, so the column width fits the text as it is drawn.
QFont rowFont()
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(10);
    return font;
}

CommandSet::CConsoleLine* consoleLineOf(Device::CDevice* device)
{
    auto* lines = dynamic_cast<Device::CTerminalLineDevice*>(device);
    return lines ? dynamic_cast<CommandSet::CConsoleLine*>(lines->getLineAt(0)) : nullptr;
}

} // namespace

// A heading with an optional name line, pushed to the top by the stretch. displayIfPage passes no
// device and so gets the heading alone.
CStandInPage::CStandInPage(const QString& heading, Device::CDevice* device, QWidget* parent, const char* name)
    : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(this);
    m_widgetHeading = new QLabel(heading, this);
    m_widgetHeading->setObjectName(QStringLiteral("m_widgetHeading"));
    m_widgetHeading->setAlignment(Qt::AlignCenter);
    QFont bold = m_widgetHeading->font();
    bold.setBold(true);
    m_widgetHeading->setFont(bold);
    layout->addWidget(m_widgetHeading);
    if (device) {
        // The name is the user's text: shown as it is, never as markup.
        auto* name = new QLabel(this);
        name->setObjectName(QStringLiteral("m_hostnameLabel"));
        name->setTextFormat(Qt::PlainText);
        name->setText(tr("Display Name") + QStringLiteral(": ") + device->getName());
        layout->addWidget(name);
    }
    layout->addStretch();
}

// --- The frame -------------------------------------------------------------------------------------------

CFamilyDialog::CFamilyDialog(Device::CDevice* device, QWidget* parent)
    : CDeviceDialog(parent, device, nullptr)
{
}

CFamilyDialog::~CFamilyDialog()
{
    // The page area's per-use page and the command view go before the terminal (the form's order).
    delete m_commandView;
    m_commandView = nullptr;
    // Only the records are deleted by hand; the tree items and cards they point to go with the
    // widgets that own them.
    for (SDialogConfg* record : m_pageTree)
        delete record;
    for (SDialogConfg* record : m_moduleList)
        delete record;
}

// Must run from the derived constructor's body: during the base constructor, virtual calls would
// not reach the family's buildSections and makeGlobalPage. The global page is made before the
// command view, so its constructor cannot count on that view.
void CFamilyDialog::build()
{
    // The Config column: sections of entries beside the page area.
    m_configColumn = new QTreeWidget(m_menuCfgTab);
    m_configColumn->setObjectName(QStringLiteral("scrollView"));
    m_configColumn->setHeaderHidden(true);
    m_configColumn->setRootIsDecorated(false);
    m_configColumn->setIndentation(0);
    m_configColumn->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_configColumn->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_configColumn->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::MinimumExpanding);
    m_configColumn->setFocusPolicy(Qt::StrongFocus);
    m_configColumn->setExpandsOnDoubleClick(false);
    m_sectionCounter = 0;
    buildSections();
    m_configColumn->expandAll();
    m_configColumn->resizeColumnToContents(0);
    int textWidth = 0;
    const QFontMetrics metrics(rowFont());
    for (const SDialogConfg* record : m_pageTree)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(record->item->text(0)));
    // A widest text of 100 pixels gives 124, so the minimum of 140 applies; one of 150 gives 174.
    // The scroll bar's width comes on top, because the bar is always shown.
    const int width = std::max(140, textWidth + 24) + m_configColumn->verticalScrollBar()->sizeHint().width();
    m_configColumn->setFixedWidth(width);
    // Headers fold their sections; a port's row shows the port's page.
    connect(m_configColumn, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // Entries with a slot were connected earlier, in addSection, and Qt calls slots in the
        // order of connection. Their page is therefore already showing when this handler sets the
        // highlight; only port rows open their page from here.
        const int id = item ? item->data(0, kIdRole).toInt() : -1;
        if (id < 0 || id >= static_cast<int>(m_pageTree.size()))
            return;
        confButtonClicked(id);
        if (Port::CPort* port = m_pageTree[static_cast<std::size_t>(id)]->port)
            displayIfPage(port);
        // A header, or a port without a page, leaves the page shown: its row stays the highlighted one.
        highlightPageRow();
    });
    // removeItem hands the spacer back without deleting it, and a spacer has no parent to delete
    // it, so it is freed here.
    m_confLayout->removeItem(m_confSpacer);
    delete m_confSpacer;
    m_confSpacer = nullptr;
    // Taken out of the layout but not deleted; hidden, because it would otherwise stay visible
    // where it last stood.
    m_baseSubDlg1->hide();
    m_confLayout->removeWidget(m_baseSubDlg1);
    m_confLayout->addWidget(m_configColumn);
    // The page area and the Equivalent commands box share the tab's height in one measure whatever the page:
    // a page bears on it with its least height only, never with its preferred height or its policy, so the box
    // stays where it stands beside Settings.
    m_menuCfgTabLayout->setStretchFactor(m_confLayout, 2);
    // With the stretch of 2 above, 600 pixels are shared as 400 and 200, unless a minimum height
    // asks for more.
    m_menuCfgTabLayout->setStretchFactor(m_equivalentQELBoxLayout, 1);
    m_globalPage = makeGlobalPage();
    // Kept, so that showConfigPage hides this page when another replaces it instead of deleting
    // it.
    m_keptPages.push_back(m_globalPage);
    m_confLayout->addWidget(m_globalPage, 1);
    m_globalPage->show();
    m_currentPage = m_globalPage;

    createModuleList();
    createPhysicalView();
    if (m_moduleContainer) {
        connect(m_plusButton, &QPushButton::clicked, m_moduleContainer, &CModuleContainer::zoomIn);
        connect(m_minusButton, &QPushButton::clicked, m_moduleContainer, &CModuleContainer::zoomOut);
        connect(m_homeButton, &QPushButton::clicked, m_moduleContainer, &CModuleContainer::home);
        connect(m_moduleContainer, &CModuleContainer::powerState, this, [this](bool on) { powerStateChanged(on); });
    }
    for (QPushButton* button : { m_plusButton, m_minusButton, m_homeButton })
        button->setFocusPolicy(Qt::StrongFocus);
    // The module information picture shows the first card's module.
    if (m_moduleList.size() > 1) {
        // Entry 0 is the MODULES header, so more than one entry means there is a first card at
        // index 1. As with the column's spacer, this one has to be deleted by hand.
        m_moduleInfoLayout->removeItem(m_moduleInfoSpacer);
        delete m_moduleInfoSpacer;
        m_moduleInfoSpacer = nullptr;
        m_moduleInfo = new CModuleListButton(m_physicalTab, "ModuleInfo", true);
        m_moduleInfo->setFont(rowFont());
        m_moduleInfo->setFocusPolicy(Qt::StrongFocus);
        m_moduleInfo->setModuleDescriptor(static_cast<CModuleListButton*>(m_moduleList[1]->widget)->moduleDescriptor());
        m_moduleInfoLayout->insertWidget(0, m_moduleInfo);
    }
    // Replaces the row font that addCard gave the cards, unlike the information picture, which
    // keeps it.
    const COptions::CFont& header = windowOptions().getFont(COptions::eHeaderFont);
    for (SDialogConfg* record : m_moduleList) {
        QFont font(header.family);
        if (header.pointSize > 0)
            font.setPointSize(header.pointSize);
        record->widget->setFont(font);
    }
    // The Physical tab stays enabled; powerStateChanged switches the other two on again when the
    // device gets power.
    if (!m_device->isPowerOn()) {
        m_menuCfgTab->setDisabled(true);
        if (QWidget* tab = poweredTab())
            tab->setDisabled(true);
    }
    if (hasConsoleViews()) {
        makeConsoleViews();
    } else {
        // The terminal is deleted but the command box only hidden, so displayQELCommands still has
        // somewhere to append.
        delete m_consoleText;
        m_consoleText = nullptr;
        m_ConfigDescription->hide();
        m_eqQELCommands->hide();
    }
    // The pages paint their own backgrounds.
    for (QWidget* page : { m_physicalTab, m_menuCfgTab, m_cliTab, m_DeskTopTab, m_guiTab })
        if (page)
            page->installEventFilter(this);
}

// Adds a header and its entries to the end of m_pageTree and returns the section's number, counted
// from 0. The kind is what createInterfaceList and layoutInterfaceSection later search for to find
// the header.
int CFamilyDialog::addSection(const char* objectName, const QString& text, int kind, const std::vector<SEntry>& entries)
{
    auto* header = new QTreeWidgetItem(m_configColumn);
    header->setText(0, text);
    header->setData(0, kNameRole, QString::fromLatin1(objectName));
    header->setFont(0, rowFont());
    header->setBackground(0, QColor(202, 202, 202));
    auto* record = new SDialogConfg();
    record->item = header;
    record->isHeader = true;
    // Matches the tree, which build expands in full once the sections are made.
    record->isExpanded = true;
    record->section = m_sectionCounter;
    record->kind = kind;
    // The size before the push is the index the record is about to get. These ids stay right only
    // while records are removed from the end of the list and never from the middle.
    header->setData(0, kIdRole, static_cast<int>(m_pageTree.size()));
    m_pageTree.push_back(record);
    m_sections.push_back(header);
    for (const SEntry& entry : entries) {
        auto* item = new QTreeWidgetItem(header);
        item->setText(0, tr(entry.literal));
        item->setData(0, kNameRole, QString::fromLatin1(entry.literal));
        item->setFont(0, rowFont());
        item->setBackground(0, Qt::white);
        auto* row = new SDialogConfg();
        row->item = item;
        row->page = entry.page;
        item->setData(0, kIdRole, static_cast<int>(m_pageTree.size()));
        m_pageTree.push_back(row);
        // The callers pass a temporary list, so the slot is copied for the lambda to hold by
        // value.
        const auto slot = entry.slot;
        // Each entry listens to the whole tree and answers only for its own item. Rows removed by
        // layoutInterfaceSection have no such connection, so no lambda is left with a deleted
        // item.
        connect(m_configColumn, &QTreeWidget::itemClicked, this, [this, item, slot](QTreeWidgetItem* clicked) {
            if (clicked == item)
                (this->*slot)();
        });
    }
    return m_sectionCounter++;
}

// Makes the MODULES header and one card for each model the device offers. Without a descriptor the
// header stands alone, and build then shows no module picture.
void CFamilyDialog::createModulesPage()
{
    auto addCard = [this](CModuleListButton* card, bool header) {
        card->setFocusPolicy(Qt::StrongFocus);
        card->setFont(rowFont());
        card->setToolButtonStyle(header ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
        card->setToolTip(card->text());
        card->setAutoRaise(true);
        card->setAutoFillBackground(true);
        QPalette palette = card->palette();
        palette.setColor(QPalette::Button, header ? QColor(202, 202, 202) : QColor(255, 255, 255));
        palette.setColor(QPalette::Window, header ? QColor(202, 202, 202) : QColor(255, 255, 255));
        card->setPalette(palette);
        card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_moduleListColumn->addWidget(card);
        // The button's id equals the index of the record pushed below, which is how
        // physButtonClicked finds it.
        m_moduleButtonGroup->addButton(card, static_cast<int>(m_moduleList.size()));
        auto* record = new SDialogConfg();
        record->widget = card;
        record->isHeader = header;
        record->isExpanded = header;
        record->section = header ? 0 : -1;
        record->kind = header ? 0 : -1;
        m_moduleList.push_back(record);
    };
    auto* header = new CModuleListButton(nullptr, nullptr, false);
    header->setObjectName(tr("MODULES"));
    header->setText(tr("MODULES"));
    addCard(header, true);
    Device::CDeviceDescriptor* descriptor = m_device->getDescriptor();
    if (!descriptor)
        return;
    for (Port::CModuleDescriptor* model : descriptor->getOfferedModuleModels()) {
        const QString name = QString::fromStdString(model->getModelName());
        // The Latin-1 copy of the name lives only until the end of this statement, so the
        // constructor must not keep the pointer.
        auto* card = new CModuleListButton(nullptr, name.toLatin1().constData(), true);
        card->setText(name);
        card->setModuleDescriptor(model);
        addCard(card, false);
    }
}

// A card becomes the selected one and shows its module's information; the header folds or unfolds
// the list.
void CFamilyDialog::physButtonClicked(int id)
{
    if (id < 0 || id >= static_cast<int>(m_moduleList.size()))
        return;
    SDialogConfg* record = m_moduleList[static_cast<std::size_t>(id)];
    if (!record->isHeader) {
        if (m_selectedModuleButton)
            m_selectedModuleButton->setBackgroundRole(QPalette::Button);
        m_selectedModuleButton = record->widget;
        showModuleInfo(static_cast<CModuleListButton*>(record->widget)->moduleDescriptor());
        return;
    }
    record->isExpanded = !record->isExpanded;
    // Runs to the end of the list without looking for another header, so this fits a list whose
    // only header comes first.
    for (std::size_t i = static_cast<std::size_t>(id) + 1; i < m_moduleList.size(); ++i)
        m_moduleList[i]->widget->setVisible(record->isExpanded);
}

// For families that show only the Physical and Config tabs. Deleting a page also takes its tab out
// of the tab widget.
void CFamilyDialog::keepPhysicalAndConfig()
{
    connect(this, &CDeviceDialog::ErrorMessage, this, &CDeviceDialog::ShowMessage);
    delete m_cliTab;
    m_cliTab = nullptr;
    // A view inside the CLI tab is destroyed with it, and showDeviceDialog tests this pointer
    // before setting the font.
    m_consoleText = nullptr;
    delete m_DeskTopTab;
    m_DeskTopTab = nullptr;
    delete m_guiTab;
    m_guiTab = nullptr;
    connectTabs();
}

// Called once the unwanted tabs are deleted. Deleting a page can change the current tab, which
// would run currentTabChanged in a half-built window.
void CFamilyDialog::connectTabs()
{
    connect(c_physicalTab, &QTabWidget::currentChanged, this, [this] { currentTabChanged(); });
}

void CFamilyDialog::createInterfaceList(Port::CModule* module)
{
    // Has to match the kind that buildSections gave its INTERFACE section, such as 3 for routers
    // and 2 for switches; otherwise no header is found and no row is added.
    const int kind = interfaceKind();
    if (!module || kind < 0)
        return;
    QTreeWidgetItem* header = nullptr;
    for (SDialogConfg* record : m_pageTree)
        if (record->isHeader && record->kind == kind) {
            header = record->item;
            break;
        }
    if (!header)
        return;
    for (int i = 0; i < module->getPortCount(); ++i)
        if (Port::CPort* port = module->getPortAt(i))
            addInterfaceRow(header, port);
    // A module's own ports come before those of the modules plugged into it.
    for (int slot = 0; slot < module->getSlotCount(); ++slot)
        if (Port::CModule* child = module->getSlotModuleAt(slot))
            createInterfaceList(child);
}

// Port rows get no slot of their own; the handler in build opens them through the record's port.
// They all share the eInterface kind, which is why highlightPageRow compares the port too.
void CFamilyDialog::addInterfaceRow(QTreeWidgetItem* header, Port::CPort* port)
{
    const QString name = QString::fromStdString(port->getName());
    auto* item = new QTreeWidgetItem(header);
    item->setText(0, name);
    item->setData(0, kNameRole, name);
    item->setFont(0, rowFont());
    item->setBackground(0, Qt::white);
    auto* row = new SDialogConfg(port);
    row->item = item;
    row->page = EConfigPage::eInterface;
    item->setData(0, kIdRole, static_cast<int>(m_pageTree.size()));
    m_pageTree.push_back(row);
    ++m_interfaceRowCount;
}

// Takes the port rows out, unfolds the section and goes back to the global page. The rows are not
// created again here.
void CFamilyDialog::layoutInterfaceSection()
{
    const int kind = interfaceKind();
    SDialogConfg* header = nullptr;
    for (SDialogConfg* record : m_pageTree)
        if (record->isHeader && record->kind == kind) {
            header = record;
            break;
        }
    if (!header)
        return;
    header->item->setExpanded(true);
    header->isExpanded = true;
    if (m_device->getModuleTree()) {
        const std::size_t fixed = static_cast<std::size_t>(fixedRowCount());
        // Works from the end, so the ids of the fixed rows stay valid. With 6 fixed rows and 3
        // ports the list shrinks from 9 to 6. Deleting the item also removes it from the tree.
        while (m_pageTree.size() > fixed) {
            SDialogConfg* row = m_pageTree.back();
            m_pageTree.pop_back();
            delete row->item;
            delete row;
        }
        m_interfaceRowCount = 0;
    }
    // The port shown before may have belonged to a module that is gone, so the current port starts
    // again at the device's first.
    m_currentPort = m_device->getPortAt(0);
    displayGlobalPage();
}

// Acts on headers alone; other rows pass through unchanged, so the click handler can call it for
// any id.
void CFamilyDialog::confButtonClicked(int id)
{
    if (id < 0 || id >= static_cast<int>(m_pageTree.size()))
        return;
    SDialogConfg* record = m_pageTree[static_cast<std::size_t>(id)];
    if (!record->isHeader)
        return;
    record->isExpanded = !record->isExpanded;
    record->item->setExpanded(record->isExpanded);
}

void CFamilyDialog::setColumnHeight(int height)
{
    m_configColumn->setFixedHeight(height);
    // At the top of the page area whatever the page beside it, so that its rows stay under the pointer.
    m_confLayout->setAlignment(m_configColumn, Qt::AlignTop);
}

bool CFamilyDialog::isKeptPage(QWidget* page) const
{
    return std::find(m_keptPages.begin(), m_keptPages.end(), page) != m_keptPages.end();
}

// Swaps the page beside the column. Kept pages are hidden and used again, while the others are
// made for one visit and deleted once replaced. Callers set m_pageKind, and m_currentPort for a
// port, beforehand, because the highlight is worked out from them.
void CFamilyDialog::showConfigPage(QWidget* page, bool kept)
{
    if (kept && !isKeptPage(page))
        m_keptPages.push_back(page);
    QWidget* previous = m_currentPage;
    if (previous != page) {
        if (previous) {
            previous->hide();
            m_confLayout->removeWidget(previous);
        }
        m_confLayout->addWidget(page, 1);
        m_currentPage = page;
    }
    page->show();
    // deleteLater, not delete: the change of page may have been started by a signal from the old
    // page, whose code must be able to return first.
    if (previous && previous != page && !isKeptPage(previous))
        previous->deleteLater();
    highlightPageRow();
    update();
}

// Puts the highlight on the row of the page being shown, whatever was clicked. After a click on
// the INTERFACE header while Settings is open, the highlight goes back to Settings.
void CFamilyDialog::highlightPageRow()
{
    if (!m_configColumn)
        return;
    QTreeWidgetItem* row = nullptr;
    for (const SDialogConfg* record : m_pageTree)
        if (record->page == m_pageKind && (m_pageKind != EConfigPage::eInterface || record->port == m_currentPort)) {
            row = record->item;
            break;
        }
    // Nothing to do when the row is already current and selected, which avoids needless selection
    // changes.
    if (row && row == m_configColumn->currentItem() && row->isSelected())
        return;
    m_configColumn->clearSelection();
    // With no matching row this passes null, which leaves the tree without a current item.
    m_configColumn->setCurrentItem(row);
    if (!row)
        m_configColumn->clearSelection();
}

void CFamilyDialog::displayGlobalPage()
{
    m_pageKind = EConfigPage::eGlobal;
    showConfigPage(m_globalPage, true);
}

void CFamilyDialog::displayIfPage(Port::CPort* port)
{
    if (!port)
        return;
    // Both are set before showConfigPage runs, because highlightPageRow reads them.
    m_pageKind = EConfigPage::eInterface;
    m_currentPort = port;
    if (hasConsoleViews()) {
        // Routers and switches: the port's own page, and the console walked into the interface's mode.
        QWidget* page = CPortPage::create(m_device, port, m_commandView, m_menuCfgTab);
        walkConsoleToInterface(m_device, port, m_commandView);
        // Without a page for this port, the one showing stays; the console has been walked in
        // either case.
        if (page) {
            showConfigPage(page, false);
            page->setFocus();
        }
        return;
    }
    showConfigPage(new CStandInPage(QString::fromStdString(port->getName()), nullptr, m_menuCfgTab, "m_interfacePage"),
        false);
}

// A port's page is built anew, whereas the global page is the kept one shown again.
void CFamilyDialog::refreshConfigTab()
{
    if (m_pageKind == EConfigPage::eInterface && m_currentPort)
        displayIfPage(m_currentPort);
    else
        displayGlobalPage();
}

// showDeviceDialog calls this when it brings an open window forward. The refresh can replace a
// port's page, and text typed there but not yet left would be lost with it, hence the test for
// edits.
void CFamilyDialog::raisedAgain()
{
    if (!refreshesWhenRaised() || !m_currentPage || !m_device->isPowerOn()
        || c_physicalTab->currentWidget() != m_menuCfgTab)
        return;
    // What the user is typing and has not yet left stays as typed.
    for (const CLostFocusLineEdit* box : m_currentPage->findChildren<CLostFocusLineEdit*>())
        if (box->isUserEdit())
            return;
    refreshConfigTab();
}

// Puts two views on the same console line: the terminal in the CLI tab for the user, and the
// command view beside the Config pages.
void CFamilyDialog::makeConsoleViews()
{
    CommandSet::CConsoleLine* line = consoleLineOf(m_device);
    // The terminal first, then the command view joins its screen.
    delete m_consoleText;
    m_terminal = new CCommandLine(line, m_cliTab, "m_consoleText");
    m_cliTabLayout->insertWidget(1, m_terminal, 1);
    // The inherited pointer now names the new view, so showDeviceDialog's font setting reaches it;
    // the same goes for m_eqQELCommands below.
    m_consoleText = m_terminal;
    // A press on the tab's free space or on its Copy and Paste buttons, which take no click focus, leaves the
    // keyboard with the console rather than with the tab bar.
    m_cliTab->setFocusPolicy(Qt::ClickFocus);
    m_cliTab->setFocusProxy(m_terminal);
    delete m_eqQELCommands;
    m_commandView = new CCommandLine(line, m_menuCfgTab, "m_consoleText");
    m_commandView->setReadOnly(true);
    // Closed to the user's keys; prepareManagedConsole still sends its own commands through this
    // view with typeText.
    m_commandView->setInputEnabled(false);
    m_equivalentQELBoxLayout->insertWidget(1, m_commandView);
    m_eqQELCommands = m_commandView;
    for (CCommandLine* view : { m_terminal, m_commandView }) {
        view->setFrameShape(QFrame::WinPanel);
        view->setFrameShadow(QFrame::Plain);
        view->setLineWidth(0);
    }
}

void CFamilyDialog::displayQELCommands(const QString& text)
{
    // insertText adds no line break, so the caller supplies any that are needed. append, used
    // without a command view, starts a new paragraph each time.
    if (m_commandView) {
        QTextCursor cursor = m_commandView->textCursor();
        cursor.insertText(text);
    } else if (m_eqQELCommands) {
        m_eqQELCommands->append(text);
    }
}

void CFamilyDialog::currentPageChanged(int page)
{
    if (page == 0 && m_eqQELCommands)
        m_eqQELCommands->append(QString());
}

// The checks run in a fixed order: lock, power, then the console. A tab is remembered only after
// passing them, so one that was turned away is not restored at the next opening.
void CFamilyDialog::currentTabChanged()
{
    if (isCurrentTabLocked())
        return;
    update();
    QWidget* page = c_physicalTab->currentWidget();
    if (!m_device->isPowerOn()) {
        // Going back to the first tab can raise the signal again; the index test keeps that second
        // pass from repeating the message.
        if (c_physicalTab->currentIndex() != 0)
            ShowMessage(tr("Device must be powered on."));
        returnToPhysical();
        return;
    }
    if (page == m_menuCfgTab && !prepareConsoleLine())
        return;
    saveDeviceDialogPage(m_device, c_physicalTab->currentIndex());
    if (page == m_menuCfgTab) {
        refreshConfigTab();
        // Some refreshes fill the page already showing and never reach showConfigPage, as the
        // switch's VLAN page does, so the highlight is set here too.
        highlightPageRow();
    } else if (page == m_cliTab && m_terminal)
        m_terminal->setFocus();
}

// Readies the console for the commands that the Config pages send. False means the user was told
// why and sent back to the Physical tab; true lets the tab open, also when there is no managed
// console to prepare.
bool CFamilyDialog::prepareManagedConsole()
{
    auto* halvo = dynamic_cast<Device::CHalvoDevice*>(m_device);
    CommandSet::CConsoleLine* line = consoleLineOf(m_device);
    if (!halvo || !line || !m_commandView)
        return true;
    // With the Physical tab hidden there is no tab to go back to, so a booting or ROMMON device
    // lets the Config tab open without a message.
    const bool physicalHidden = windowOptions().isPhysicalHidden();
    if (halvo->isBooting()) {
        if (physicalHidden)
            return true;
        ShowMessage(tr("Device is booting."));
        returnToPhysical();
        return false;
    }
    // A line without a mode gets only this answer, because the checks below need a mode name to
    // work on.
    if (!line->getCurrentMode()) {
        m_commandView->typeText(QStringLiteral("n\r"));
        return true;
    }
    const std::string mode = line->getCurrentModeName();
    if (mode == "rommon") {
        if (physicalHidden)
            return true;
        ShowMessage(tr("Device is in ROMMON mode."));
        returnToPhysical();
        return false;
    }
    bool sessions = false;
    for (int i = 0; i < line->getSessionSlotCount(); ++i)
        sessions = sessions || line->getSessionAt(i);
    // Only a line with open sessions is changed; otherwise the console stays in the mode the user
    // left it in.
    if (!sessions)
        return true;
    m_commandView->typeText(QString(QChar(27)) + QChar(13));
    // Asked after the keys above, so it judges the listener in place now. A Telnet listener gets
    // these two keys before the commands below.
    if (dynamic_cast<CommandSet::CTelnetKeyListener*>(line->getKeyListener()))
        m_commandView->typeText(QString(QChar(30)) + QLatin1Char('x'));
    // Read again, because the keys just typed may have changed the mode. From vlanDatabase the way
    // out is exit, from other configuration modes it is end, and user and enable need nothing.
    const std::string now = line->getCurrentModeName();
    if (now == "vlanDatabase")
        m_commandView->typeText(QStringLiteral("exit\r"));
    else if (now != "user" && now != "enable")
        m_commandView->typeText(QStringLiteral("end\r"));
    for (int i = 0; i < line->getSessionSlotCount(); ++i)
        if (line->getSessionAt(i)) {
            // Slots count from 0 but the command counts from 1, so slot 2 is closed by disconnect
            // 3.
            m_commandView->typeText(QStringLiteral("disconnect %1\r").arg(i + 1));
            m_commandView->typeText(QStringLiteral("\r"));
        }
    return true;
}

// Keeps the Config tab and the powered tab in step with the device, as build set them at opening.
// The Physical tab is not touched.
void CFamilyDialog::powerStateChanged(bool on)
{
    playOptionSound(QStringLiteral("/../Sounds/devicePower.wav"));
    m_device->setPower(on);
    m_menuCfgTab->setEnabled(on);
    if (QWidget* tab = poweredTab())
        tab->setEnabled(on);
}

// Paints the background of the tab page in view and returns true, so the page's own paint event is
// not run. Child widgets get paint events of their own and still draw on top.
bool CFamilyDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched == c_physicalTab->currentWidget()) {
        auto* page = static_cast<QWidget*>(watched);
        QPainter painter(page);
        QLinearGradient gradient(0, 0, 0, page->height());
        gradient.setColorAt(0, QColor(245, 245, 245));
        gradient.setColorAt(1, QColor(210, 210, 210));
        painter.fillRect(page->rect(), gradient);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(248, 248, 248));
        painter.setPen(QColor(194, 210, 210));
        // The panel is inset by 1.5 pixels at the left and top and by 3 at the right and bottom:
        // on a page of 400 by 300 it reaches from 1.5 to 397 across and from 1.5 to 297 down.
        painter.drawRoundedRect(QRectF(page->rect()).adjusted(1.5, 1.5, -3, -3), 9, 9);
        return true;
    }
    return CDeviceDialog::eventFilter(watched, event);
}

void CFamilyDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(245, 245, 245));
    gradient.setColorAt(1, QColor(210, 210, 210));
    painter.fillRect(rect(), gradient);
}

// --- Routers ---------------------------------------------------------------------------------------------

CRouterDialog::CRouterDialog(Device::CDevice* device, QWidget* parent)
    : CFamilyDialog(device, parent)
{
    build();
    connect(this, &CDeviceDialog::ErrorMessage, this, &CDeviceDialog::ShowMessage);
    if (isHomeRouter()) {
        setColumnHeight(300);
        delete m_cliTab;
        m_cliTab = nullptr;
        m_consoleText = nullptr;
        m_webGui = embedZanTrixGUI(this, m_device, m_guiTab, m_guiTabLayout);
        // The tabs' own least size is below the web page's: the window opens, and stays, wide enough to show
        // the page whole.
        const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
        // A least width of 900 with margins of 9 on both sides gives 918. A narrower window grows
        // to that, and a wider one keeps its width.
        const int wide = c_physicalTab->minimumSizeHint().width() + margins.left() + margins.right();
        setMinimumWidth(std::max(minimumWidth(), wide));
        resize(std::max(width(), wide), height());
    } else {
        delete m_guiTab;
        m_guiTab = nullptr;
    }
    delete m_DeskTopTab;
    m_DeskTopTab = nullptr;
    connectTabs();
}

void CRouterDialog::currentTabChanged()
{
    // Runs first, because it may send the user back to another tab; the test below then sees the
    // tab that is really showing.
    CFamilyDialog::currentTabChanged();
    // The Config tab writes the router directly: the web page read before shows that only once read again.
    if (m_webGui && m_guiTab && c_physicalTab->currentWidget() == m_guiTab)
        m_webGui->refreshCurrentPage();
}

bool CRouterDialog::isHomeRouter() const
{
    return m_device->getDeviceType() == Device::eWirelessRouter;
}

bool CRouterDialog::hasVlanManager() const
{
    return m_device->getProcess<Switching::CVlanManager>() != nullptr;
}

// Counts the rows before the first port. GLOBAL, Settings, ROUTING, Static, RIP and INTERFACE make
// 6; SWITCHING and VLAN Database bring it to 8. layoutInterfaceSection cuts the list back to this
// number, so a change in buildSections has to be matched here.
int CRouterDialog::fixedRowCount() const
{
    return hasVlanManager() ? 8 : 6;
}

void CRouterDialog::buildSections()
{
    using Self = CFamilyDialog;
    addSection("GLOBAL", tr("GLOBAL"), 0,
        { { "Settings", static_cast<void (Self::*)()>(&CFamilyDialog::displayGlobalPage), EConfigPage::eGlobal } });
    if (isHomeRouter()) {
        // The casts store CRouterDialog methods as CFamilyDialog ones. That is valid because the
        // slots are called on this same object, which is a CRouterDialog.
        addSection("INTERFACE", tr("INTERFACE"), 3,
            { { "Internet", static_cast<void (Self::*)()>(&CRouterDialog::displayInternetPage),
                  EConfigPage::eInternet },
                { "LAN", static_cast<void (Self::*)()>(&CRouterDialog::displayLANPage), EConfigPage::eLan },
                { "Wireless", static_cast<void (Self::*)()>(&CRouterDialog::displayWirelessPage),
                    EConfigPage::eWireless } });
        // These entries come from addSection, which does not count interface rows, so the number
        // is set by hand.
        m_interfaceRowCount = 3;
        return;
    }
    addSection("ROUTING", tr("ROUTING"), 1,
        { { "Static", static_cast<void (Self::*)()>(&CRouterDialog::displayStaticCfgPage), EConfigPage::eStatic },
            { "RIP", static_cast<void (Self::*)()>(&CRouterDialog::displayRipCfgPage), EConfigPage::eRip } });
    if (hasVlanManager())
        addSection("SWITCH", tr("SWITCHING"), 2,
            { { "VLAN Database", static_cast<void (Self::*)()>(&CRouterDialog::displayVtpPage),
                EConfigPage::eVlanDatabase } });
    // Has to be the last section: port rows go to the end of m_pageTree, and
    // layoutInterfaceSection removes everything after the fixed rows.
    addSection("INTERFACE", tr("INTERFACE"), 3, {});
    if (m_device->getModuleTree())
        createInterfaceList(m_device->getModuleTree());
}

QWidget* CRouterDialog::makeGlobalPage()
{
    return new CRouterGlobal(this, m_device, m_menuCfgTab, "m_routerGlobalCfg");
}

void CRouterDialog::displayRipCfgPage()
{
    m_pageKind = EConfigPage::eRip;
    // Made at the first visit and kept from then on, so the table is filled here once;
    // refreshConfigTab fills it again later.
    if (!m_ripPage) {
        m_ripPage = new CRouterRipCfg(this, m_device, m_menuCfgTab, "m_routerRipCfg");
        m_ripPage->populateRipTable();
    }
    showConfigPage(m_ripPage, true);
    walkConsoleToRip(m_device, m_commandView);
    m_ripPage->showVersion();
}

void CRouterDialog::displayStaticCfgPage()
{
    m_pageKind = EConfigPage::eStatic;
    if (!m_staticPage) {
        m_staticPage = new CRouterStaticCfg(this, m_device, m_menuCfgTab, "m_routerStaticCfg");
        m_staticPage->populateStaticTable();
    }
    showConfigPage(m_staticPage, true);
    walkRouterConsoleToGlobal(m_device, m_commandView);
}

void CRouterDialog::displayVtpPage()
{
    m_pageKind = EConfigPage::eVlanDatabase;
    // The cast gives null for no page or a page of another kind. A new page is made only then, but
    // the list is filled and the console walked on every call.
    auto* page = qobject_cast<CRouterVlanCfg*>(m_currentPage);
    if (!page) {
        page = new CRouterVlanCfg(m_device, m_menuCfgTab, "m_routerVlanConfig");
        showConfigPage(page, false);
    }
    page->populateVlanList(dynamic_cast<Device::CRouter*>(m_device));
    walkConsoleToVlanDatabase(m_device, m_commandView);
}

// The base method calls back into this one for each plugged module. The test against the root lets
// only the outermost call go on, so the console row is added once, after the ports of the whole
// tree.
void CRouterDialog::createInterfaceList(Port::CModule* module)
{
    // An unchanged count means no port row was added; the last record would then be no port row,
    // and its parent not the INTERFACE header.
    const int before = m_interfaceRowCount;
    CFamilyDialog::createInterfaceList(module);
    // The console line's page follows the ports of the whole module tree.
    auto* halvo = dynamic_cast<Device::CHalvoDevice*>(m_device);
    if (isHomeRouter() || !halvo || !halvo->getConsolePort() || module != m_device->getModuleTree()
        || m_interfaceRowCount == before)
        return;
    // The last record is a port row at this point, so its parent is the INTERFACE header.
    const SDialogConfg* last = m_pageTree.back();
    addInterfaceRow(last->item->parent(), halvo->getConsolePort());
}

// Only the console port is handled here. Other ports, and null, go to the base method, which
// ignores null.
void CRouterDialog::displayIfPage(Port::CPort* port)
{
    auto* halvo = dynamic_cast<Device::CHalvoDevice*>(m_device);
    if (!port || !halvo || port != halvo->getConsolePort()) {
        CFamilyDialog::displayIfPage(port);
        return;
    }
    m_pageKind = EConfigPage::eInterface;
    m_currentPort = port;
    auto* page = new CConsoleSettings(m_menuCfgTab, "m_routerIfCfg");
    new CConsoleLineBinding(m_device, m_commandView, page);
    walkConsoleToLineConsole(m_device, m_commandView);
    showConfigPage(page, false);
    page->setFocus();
}

void CRouterDialog::refreshConfigTab()
{
    // The lists are rebuilt from the router, so what the CLI tab changed shows too.
    if (m_ripPage) {
        m_ripPage->m_networkListView->clear();
        m_ripPage->populateRipTable();
    }
    if (m_staticPage)
        m_staticPage->populateStaticTable();
    // Goes through the display methods, so the console is walked again for the page as well. The
    // default covers the global page and the port pages.
    switch (m_pageKind) {
    case EConfigPage::eRip:
        displayRipCfgPage();
        break;
    case EConfigPage::eStatic:
        displayStaticCfgPage();
        break;
    case EConfigPage::eVlanDatabase:
        displayVtpPage();
        break;
    case EConfigPage::eInternet:
        displayInternetPage();
        break;
    case EConfigPage::eLan:
        displayLANPage();
        break;
    case EConfigPage::eWireless:
        displayWirelessPage();
        break;
    default:
        CFamilyDialog::refreshConfigTab();
        break;
    }
    // The global page is kept while other pages show, so its host name is brought up to date
    // whichever page is open.
    if (auto* global = qobject_cast<CRouterGlobal*>(m_globalPage))
        global->refreshHostname();
}

// typeid compares the exact class, so a class derived from CRouter also skips the preparation,
// which a dynamic_cast test would not do.
bool CRouterDialog::prepareConsoleLine()
{
    // Only the plain router class walks its console; the home router has none to walk.
    if (typeid(*m_device) != typeid(Device::CRouter))
        return true;
    return prepareManagedConsole();
}

// --- Switches --------------------------------------------------------------------------------------------

CSwitchDialog::CSwitchDialog(Device::CDevice* device, QWidget* parent)
    : CFamilyDialog(device, parent)
{
    build();
    setColumnHeight(300);
    delete m_guiTab;
    m_guiTab = nullptr;
    delete m_DeskTopTab;
    m_DeskTopTab = nullptr;
    connectTabs();
}

void CSwitchDialog::buildSections()
{
    using Self = CFamilyDialog;
    addSection("GLOBAL", tr("GLOBAL"), 0,
        { { "Settings", static_cast<void (Self::*)()>(&CFamilyDialog::displayGlobalPage), EConfigPage::eGlobal } });
    addSection("SWITCH", tr("SWITCH"), 1,
        { { "VLAN Database", static_cast<void (Self::*)()>(&CSwitchDialog::displayVtpPage),
            EConfigPage::eVlanDatabase } });
    // The header gets id 4, after GLOBAL, Settings, SWITCH and VLAN Database, so port rows start
    // at id 5.
    addSection("INTERFACE", tr("INTERFACE"), 2, {});
    if (m_device->getModuleTree())
        createInterfaceList(m_device->getModuleTree());
}

QWidget* CSwitchDialog::makeGlobalPage()
{
    return new CSwitchGlobal(m_device, this, m_menuCfgTab, "m_switchGlobalCfg");
}

void CSwitchDialog::displayVtpPage()
{
    m_pageKind = EConfigPage::eVlanDatabase;
    // Done before the page is looked for, so the console is walked to global mode whether the page
    // is new or already showing.
    walkConsoleToGlobal(m_device, m_commandView);
    // Pressed again, the page shown stays and is filled again from the switch.
    if (auto* shown = qobject_cast<CSwitchVlanCfg*>(m_currentPage)) {
        shown->populateVlanList();
        return;
    }
    showConfigPage(new CSwitchVlanCfg(m_device, this, m_menuCfgTab, "m_switchVlanConfig"), false);
}

void CSwitchDialog::refreshConfigTab()
{
    if (m_pageKind == EConfigPage::eVlanDatabase)
        displayVtpPage();
    else
        CFamilyDialog::refreshConfigTab();
}

bool CSwitchDialog::prepareConsoleLine()
{
    return prepareManagedConsole();
}

// Accepting key 1 stops it here, while ignore lets Qt offer the other keys to the parent widget.
// No key reaches the base class's own handling.
void CSwitchDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_1)
        event->accept();
    else
        event->ignore();
}

// --- Other devices ---------------------------------------------------------------------------------------

CPlainDeviceDialog::CPlainDeviceDialog(Device::CDevice* device, QWidget* parent)
    : CFamilyDialog(device, parent)
{
    const int type = device->getDeviceType();
    // Set before build, which calls buildSections, where it decides whether there is an INTERFACE
    // section.
    m_hasInterfaces = type == Device::eAccessPoint || type == Device::eBridge;
    build();
    delete m_cliTab;
    m_cliTab = nullptr;
    delete m_DeskTopTab;
    m_DeskTopTab = nullptr;
    delete m_guiTab;
    m_guiTab = nullptr;
    connectTabs();
}

void CPlainDeviceDialog::buildSections()
{
    addSection("GLOBAL", tr("GLOBAL"), 0,
        { { "Settings", static_cast<void (CFamilyDialog::*)()>(&CFamilyDialog::displayGlobalPage),
            EConfigPage::eGlobal } });
    if (!m_hasInterfaces)
        return;
    addSection("INTERFACE", tr("INTERFACE"), 1, {});
    if (m_device->getModuleTree())
        createInterfaceList(m_device->getModuleTree());
}

QWidget* CPlainDeviceDialog::makeGlobalPage()
{
    // The type changes only the page's object name; heading and content are built the same way for
    // all of them.
    const char* name = "m_globalCfg";
    switch (m_device->getDeviceType()) {
    case Device::eAccessPoint:
        name = "m_apGlobalCfg";
        break;
    case Device::eBridge:
        name = "m_bridgeGlobalCfg";
        break;
    case Device::eHub:
        name = "m_hubGlobalCfg";
        break;
    case Device::eRepeater:
    case Device::eIpPhone:
    case Device::eDslModem:
    case Device::eCableModem:
        name = "m_repeaterGlobalCfg";
        break;
    default:
        break;
    }
    return new CStandInPage(tr("Global Settings"), m_device, m_menuCfgTab, name);
}

void CPlainDeviceDialog::powerStateChanged(bool on)
{
    // The simulation panel's event list would be cleared first; outside simulation mode there is none.
    CFamilyDialog::powerStateChanged(on);
}
