/*
 * Builds four settings forms, for global settings, RIP networks, static routes and VLANs, out of
 * plain Qt widgets and layouts. Each constructor creates its controls through the small helpers in
 * the unnamed namespace, places them in a vertical layout with the same margins, and ends by
 * calling its own languageChange, which fills in every visible text. No signal is connected and no
 * device is read here, so a form on its own shows captions with empty fields and lists. The
 * controls are children of the form and are deleted with it.
 */
#include "gui/devices/SettingsForms.h"

#include "gui/devices/PortPages.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

namespace {

// Creates a child widget and gives it an object name, by which findChild or a style sheet can
// reach it. T needs a constructor that takes just the parent; CLostFocusLineEdit is created
// directly instead, because it is given its name as a constructor argument.
template <typename T>
T* settingsFormWidget(QWidget* parent, const char* name)
{
    auto* widget = new T(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Returns a centred, bold label without text; the form's languageChange supplies the wording.
QLabel* settingsFormTitle(QWidget* parent, const char* name)
{
    auto* title = settingsFormWidget<QLabel>(parent, name);
    title->setAlignment(Qt::AlignCenter);
    // font() gives a read-only reference, so the bold flag is set on a copy, which must be handed
    // back with setFont to take effect. The other font properties stay as the label had them.
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    return title;
}

QFrame* settingsFormLine(QWidget* parent, const char* name)
{
    auto* line = settingsFormWidget<QFrame>(parent, name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Makes a tree widget look and act like a flat table, with the given number of columns and no
// expand arrows.
QTreeWidget* settingsFormList(QWidget* parent, const char* name, int columns)
{
    auto* list = settingsFormWidget<QTreeWidget>(parent, name);
    list->setColumnCount(columns);
    list->setRootIsDecorated(false);
    // At most one row can be selected, so the Remove button beside a list has a single row to act
    // on.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows stay in the order in which they are inserted. CRouterStaticCfg depends on this, since
    // it matches row i with static route i.
    list->setSortingEnabled(false);
    list->header()->setStretchLastSection(true);
    return list;
}

} // namespace

CRouterGlobalSettings::CRouterGlobalSettings(QWidget* parent, const char* name)
    : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    // Passing the form as parent installs this as its top-level layout. The inner grid is created
    // without a parent and is taken over by addLayout.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 15, 15, 15);
    m_widgetLabel = settingsFormTitle(this, "m_widgetLabel");
    layout->addWidget(m_widgetLabel);
    m_line1 = settingsFormLine(this, "m_line1");
    layout->addWidget(m_line1);
    // The grid has three columns: a caption, then two button columns. The two edits and the
    // separator span columns so that they line up with the button rows, for example the edit at
    // row 0, column 1 covers columns 1 and 2.
    auto* grid = new QGridLayout();
    layout->addLayout(grid);
    m_hostNameLabel = settingsFormWidget<QLabel>(this, "m_hostNameLabel");
    m_hostNameEdit = settingsFormWidget<QLineEdit>(this, "m_hostNameEdit");
    m_hostNameLabel_2 = settingsFormWidget<QLabel>(this, "m_hostNameLabel_2");
    m_QELHostnameEdit = new CLostFocusLineEdit(this, "m_QELHostnameEdit");
    grid->addWidget(m_hostNameLabel, 0, 0);
    grid->addWidget(m_hostNameEdit, 0, 1, 1, 2);
    grid->addWidget(m_hostNameLabel_2, 1, 0);
    grid->addWidget(m_QELHostnameEdit, 1, 1, 1, 2);
    line8 = settingsFormLine(this, "line8");
    grid->addWidget(line8, 2, 0, 1, 3);
    // Widgets join Qt's default tab order as they are created, so Erase is created before Save to
    // match their places in columns 1 and 2. Keep the creation order in step with the grid when
    // adding controls.
    m_nvramLabel = settingsFormWidget<QLabel>(this, "m_nvramLabel");
    m_nvramEraseBtn = settingsFormWidget<QPushButton>(this, "m_nvramEraseBtn");
    m_nvramSaveBtn = settingsFormWidget<QPushButton>(this, "m_nvramSaveBtn");
    m_widgetLabel_2_3 = settingsFormWidget<QLabel>(this, "m_widgetLabel_2_3");
    m_loadStartButton = settingsFormWidget<QPushButton>(this, "m_loadStartButton");
    m_saveStartButton = settingsFormWidget<QPushButton>(this, "m_saveStartButton");
    m_widgetLabel_2_2_2 = settingsFormWidget<QLabel>(this, "m_widgetLabel_2_2_2");
    m_loadRunButton = settingsFormWidget<QPushButton>(this, "m_loadRunButton");
    m_saveRunButton = settingsFormWidget<QPushButton>(this, "m_saveRunButton");
    grid->addWidget(m_nvramLabel, 3, 0);
    grid->addWidget(m_nvramEraseBtn, 3, 1);
    grid->addWidget(m_nvramSaveBtn, 3, 2);
    grid->addWidget(m_widgetLabel_2_3, 4, 0);
    grid->addWidget(m_loadStartButton, 4, 1);
    grid->addWidget(m_saveStartButton, 4, 2);
    grid->addWidget(m_widgetLabel_2_2_2, 5, 0);
    grid->addWidget(m_loadRunButton, 5, 1);
    grid->addWidget(m_saveRunButton, 5, 2);
    // This form has no list to absorb spare height, so the stretch takes it and keeps the rows
    // together at the top.
    layout->addStretch();
    // Must stay last, because languageChange dereferences the widget pointers assigned above, and
    // they have no value before that.
    languageChange();
}

// Sets only captions and tooltips, so it can be run again after a translator change without losing
// what is typed in the edits.
void CRouterGlobalSettings::languageChange()
{
    setWindowTitle(tr("Global Settings"));
    m_widgetLabel->setText(tr("Global Settings"));
    m_hostNameLabel->setText(tr("Display Name"));
    m_hostNameLabel_2->setText(tr("Hostname"));
    m_widgetLabel_2_2_2->setText(tr("Running Config"));
    // The running configuration is merged with the file, while the startup one below is loaded
    // from it; the captions keep the two actions apart.
    m_loadRunButton->setText(tr("Merge..."));
    m_loadRunButton->setToolTip(tr("Merge Running Configuration from File..."));
    m_saveRunButton->setText(tr("Export..."));
    m_saveRunButton->setToolTip(tr("Export Running Configuration to File..."));
    m_widgetLabel_2_3->setText(tr("Startup Config"));
    m_loadStartButton->setText(tr("Load..."));
    m_loadStartButton->setToolTip(tr("Load Startup Configuration from File..."));
    m_saveStartButton->setText(tr("Export..."));
    m_saveStartButton->setToolTip(tr("Export Startup Configuration to File..."));
    m_nvramLabel->setText(tr("NVRAM"));
    m_nvramSaveBtn->setText(tr("Save"));
    m_nvramSaveBtn->setToolTip(tr("Save Running Configuration to NVRAM"));
    m_nvramEraseBtn->setText(tr("Erase"));
    m_nvramEraseBtn->setToolTip(tr("Erase Startup Configuration"));
}

CBaseRouterRipCfg::CBaseRouterRipCfg(QWidget* parent, const char* name)
    : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 15, 15, 15);
    m_widgetLabel = settingsFormTitle(this, "m_widgetLabel");
    layout->addWidget(m_widgetLabel);
    m_line1 = settingsFormLine(this, "m_line1");
    layout->addWidget(m_line1);
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    m_networkLabel = settingsFormWidget<QLabel>(this, "m_networkLabel");
    m_networkEdit = settingsFormWidget<QLineEdit>(this, "m_networkEdit");
    m_addButton = settingsFormWidget<QPushButton>(this, "m_addButton");
    row->addWidget(m_networkLabel);
    // The stretch factor gives the edit all the spare width of the row, leaving the label and
    // button at their own size.
    row->addWidget(m_networkEdit, 1);
    row->addWidget(m_addButton);
    m_line2 = settingsFormLine(this, "m_line2");
    layout->addWidget(m_line2);
    m_networkListView = settingsFormList(this, "m_networkListView", 1);
    // As the one item with a stretch factor, the list takes the spare height when the window
    // grows.
    layout->addWidget(m_networkListView, 1);
    m_removeButton = settingsFormWidget<QPushButton>(this, "m_removeButton");
    // With an alignment the button keeps its preferred size at the right edge instead of being
    // widened across the form.
    layout->addWidget(m_removeButton, 0, Qt::AlignRight);
    languageChange();
}

// Puts the plain title back into the heading, so a page that adds the RIP version to it has to do
// so again afterwards.
void CBaseRouterRipCfg::languageChange()
{
    setWindowTitle(tr("RIP Routing"));
    m_widgetLabel->setText(tr("RIP Routing"));
    m_networkLabel->setText(tr("Network"));
    m_addButton->setText(tr("Add"));
    m_networkListView->setHeaderLabels({ tr("Network Address") });
    m_removeButton->setText(tr("Remove"));
}

CBaseRouterStaticCfg::CBaseRouterStaticCfg(QWidget* parent, const char* name)
    : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 15, 15, 15);
    m_widgetLabel = settingsFormTitle(this, "m_widgetLabel");
    layout->addWidget(m_widgetLabel);
    m_line1 = settingsFormLine(this, "m_line1");
    layout->addWidget(m_line1);
    // Two columns, caption and edit, one row per value: the gateway first, then the network, mask
    // and next hop that make up one route.
    auto* grid = new QGridLayout();
    layout->addLayout(grid);
    m_gatewayLabel = settingsFormWidget<QLabel>(this, "m_gatewayLabel");
    m_gatewayEdit = settingsFormWidget<QLineEdit>(this, "m_gatewayEdit");
    m_networkLabel = settingsFormWidget<QLabel>(this, "m_networkLabel");
    m_networkEdit = settingsFormWidget<QLineEdit>(this, "m_networkEdit");
    m_maskLabel = settingsFormWidget<QLabel>(this, "m_maskLabel");
    m_maskEdit = settingsFormWidget<QLineEdit>(this, "m_maskEdit");
    m_nextHopLable = settingsFormWidget<QLabel>(this, "m_nextHopLable");
    m_nextHopEdit = settingsFormWidget<QLineEdit>(this, "m_nextHopEdit");
    m_addButton = settingsFormWidget<QPushButton>(this, "m_addButton");
    grid->addWidget(m_gatewayLabel, 0, 0);
    grid->addWidget(m_gatewayEdit, 0, 1);
    grid->addWidget(m_networkLabel, 1, 0);
    grid->addWidget(m_networkEdit, 1, 1);
    grid->addWidget(m_maskLabel, 2, 0);
    grid->addWidget(m_maskEdit, 2, 1);
    grid->addWidget(m_nextHopLable, 3, 0);
    grid->addWidget(m_nextHopEdit, 3, 1);
    // Add sits under the edits in column 1, below the route's three fields.
    grid->addWidget(m_addButton, 4, 1, Qt::AlignRight);
    m_line2 = settingsFormLine(this, "m_line2");
    layout->addWidget(m_line2);
    // A single column, so a page has to put a whole route, with its mask and next hop, into the
    // text of column 0.
    m_networkListView = settingsFormList(this, "m_networkListView", 1);
    layout->addWidget(m_networkListView, 1);
    m_removeButton = settingsFormWidget<QPushButton>(this, "m_removeButton");
    layout->addWidget(m_removeButton, 0, Qt::AlignRight);
    languageChange();
}

// The window title and the heading differ on purpose of place: "Static Routing" names the window,
// "Static Routes" heads the form.
void CBaseRouterStaticCfg::languageChange()
{
    setWindowTitle(tr("Static Routing"));
    m_widgetLabel->setText(tr("Static Routes"));
    m_gatewayLabel->setText(tr("Default Gateway"));
    m_networkLabel->setText(tr("Network"));
    m_maskLabel->setText(tr("Mask"));
    m_nextHopLable->setText(tr("Next Hop"));
    m_addButton->setText(tr("Add"));
    m_networkListView->setHeaderLabels({ tr("Network Address") });
    m_removeButton->setText(tr("Remove"));
}

CSwitchVlanConfig::CSwitchVlanConfig(QWidget* parent, const char* name)
    : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 15, 15, 15);
    m_widgetHeading = settingsFormTitle(this, "m_widgetHeading");
    layout->addWidget(m_widgetHeading);
    m_line1 = settingsFormLine(this, "m_line1");
    layout->addWidget(m_line1);
    auto* grid = new QGridLayout();
    layout->addLayout(grid);
    m_vlanNameLabel = settingsFormWidget<QLabel>(this, "m_vlanNameLabel");
    m_vlanNameEdit = settingsFormWidget<QLineEdit>(this, "m_vlanNameEdit");
    m_vlanNumberLabel = settingsFormWidget<QLabel>(this, "m_vlanNumberLabel");
    m_vlanNumberEdit = settingsFormWidget<QLineEdit>(this, "m_vlanNumberEdit");
    m_addButton = settingsFormWidget<QPushButton>(this, "m_addButton");
    grid->addWidget(m_vlanNameLabel, 0, 0);
    grid->addWidget(m_vlanNameEdit, 0, 1);
    grid->addWidget(m_vlanNumberLabel, 1, 0);
    grid->addWidget(m_vlanNumberEdit, 1, 1);
    // Add shares row 1 with the VLAN number. Column 2 is empty in row 0, so both edits end at the
    // same width.
    grid->addWidget(m_addButton, 1, 2);
    m_line2 = settingsFormLine(this, "m_line2");
    layout->addWidget(m_line2);
    // Column 0 is the VLAN number and column 1 its name, the reverse of the order of the edits
    // above; code that fills or reads rows must follow the column order.
    m_vlanTable = settingsFormList(this, "m_vlanTable", 2);
    // Draws the focus frame round the whole row, so that number and name read as one entry.
    m_vlanTable->setAllColumnsShowFocus(true);
    // Keeps the table at least 80 pixels high when the window is made small.
    m_vlanTable->setMinimumHeight(80);
    layout->addWidget(m_vlanTable, 1);
    m_line3 = settingsFormLine(this, "m_line3");
    layout->addWidget(m_line3);
    m_removeButton = settingsFormWidget<QPushButton>(this, "m_removeButton");
    layout->addWidget(m_removeButton, 0, Qt::AlignRight);
    m_line4 = settingsFormLine(this, "m_line4");
    layout->addWidget(m_line4);
    languageChange();
}

void CSwitchVlanConfig::languageChange()
{
    setWindowTitle(tr("Switch VLAN Config"));
    m_widgetHeading->setText(tr("VLAN Configuration"));
    m_vlanNameLabel->setText(tr("VLAN Name"));
    m_vlanNumberLabel->setText(tr("VLAN Number"));
    m_addButton->setText(tr("Add"));
    m_removeButton->setText(tr("Remove"));
    // The labels must match the two columns created in the constructor, in number and in order.
    // Setting them again leaves the rows alone.
    m_vlanTable->setHeaderLabels({ tr("VLAN No"), tr("VLAN Name") });
}
