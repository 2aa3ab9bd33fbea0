/*
 * Builds the widgets and layouts of the simulation panel and gives them their texts, while the
 * behaviour is added by the class derived from it. The constructor stacks three group boxes, with
 * the event list on top, the play controls in the middle and the filters below, and then calls
 * languageChange, which fills in texts, tool tips and column headings. Some of that content is
 * sample text that the derived constructor replaces. Object names match the member names, so
 * widgets can be looked up by them.
 */
#include "gui/simulation/SimulationPanelForm.h"

#include "gui/simulation/SimulationWidgets.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

using SimulationWidgets::setColour;

// A box of the panel: Verdana, click focus, its own layout at the top of a column.
template <class Layout> Layout* groupLayout(QGroupBox* box, const char* name)
{
    QFont font = box->font();
    font.setFamily(QStringLiteral("Verdana"));
    box->setFont(font);
    box->setFocusPolicy(Qt::ClickFocus);
    // The box's own layout carries the margins; the named layout inside it is what the caller
    // fills.
    auto* column = new QVBoxLayout(box);
    column->setSpacing(6);
    column->setContentsMargins(11, 11, 11, 11);
    auto* inner = new Layout();
    inner->setObjectName(QString::fromLatin1(name));
    inner->setAlignment(Qt::AlignTop);
    column->addLayout(inner);
    // Without the alignment the inner layout would be stretched over the full height of the box.
    column->setAlignment(inner, Qt::AlignTop);
    return inner;
}

QHBoxLayout* row(const char* name)
{
    auto* layout = new QHBoxLayout();
    layout->setObjectName(QString::fromLatin1(name));
    // Rows sit inside a group's layout that already has margins of 11, so they add none
    // themselves.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    return layout;
}

QPushButton* button(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

} // namespace

CBaseSimulationPanel::CBaseSimulationPanel(QWidget* parent, const QString& name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    // The fallback applies only when the class is used directly; CSimulationPanel passes a name in
    // any case.
    setObjectName(name.isEmpty() ? QStringLiteral("CBaseSimulationPanel") : name);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    setMinimumSize(0, 435);
    setColour(this, QPalette::Window, QColor(248, 248, 248));
    CBaseSimulationPanelLayout = new QGridLayout(this);
    CBaseSimulationPanelLayout->setObjectName(QStringLiteral("CBaseSimulationPanelLayout"));
    CBaseSimulationPanelLayout->setContentsMargins(11, 11, 11, 11);
    CBaseSimulationPanelLayout->setSpacing(6);

    m_eventListFiltersBtnGroup_2 = new QGroupBox(this);
    m_eventListFiltersBtnGroup_2->setObjectName(QStringLiteral("m_eventListFiltersBtnGroup_2"));
    // Maximum keeps this box at or below its size hint. The play controls do the same, so extra
    // height goes to the event list.
    m_eventListFiltersBtnGroup_2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* filters = groupLayout<QVBoxLayout>(m_eventListFiltersBtnGroup_2, "filterLayout");
    QHBoxLayout* layout4_2 = row("layout4_2");
    m_filterDescLbl = new QLabel(m_eventListFiltersBtnGroup_2);
    m_filterDescLbl->setObjectName(QStringLiteral("m_filterDescLbl"));
    m_filterDescLbl->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    m_filterDescLbl->setFocusPolicy(Qt::ClickFocus);
    layout4_2->addWidget(m_filterDescLbl);
    m_filtersLbl = new QLabel(m_eventListFiltersBtnGroup_2);
    m_filtersLbl->setObjectName(QStringLiteral("m_filtersLbl"));
    m_filtersLbl->setFocusPolicy(Qt::ClickFocus);
    // The list of active filters can be long; wrapping lets it take more lines instead of widening
    // the panel.
    m_filtersLbl->setWordWrap(true);
    m_filtersLbl->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    layout4_2->addWidget(m_filtersLbl);
    filters->addLayout(layout4_2);
    QHBoxLayout* layout5 = row("layout5");
    m_filterButtons = new QButtonGroup(m_eventListFiltersBtnGroup_2);
    m_editFiltersBtn = button(m_eventListFiltersBtnGroup_2, "m_editFiltersBtn");
    m_showAllBtn = button(m_eventListFiltersBtnGroup_2, "m_showAllBtn");
    for (QPushButton* filterButton : { m_editFiltersBtn, m_showAllBtn }) {
        setColour(filterButton, QPalette::Button, QColor(236, 233, 216));
        filterButton->setFlat(false);
        // The id is the number of buttons already in the group: 0 for "Edit Filters" and 1 for
        // "Show All".
        m_filterButtons->addButton(filterButton, m_filterButtons->buttons().size());
        layout5->addWidget(filterButton);
    }
    filters->addLayout(layout5);
    filters->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Expanding));

    m_playControlsGroupBox = new QGroupBox(this);
    m_playControlsGroupBox->setObjectName(QStringLiteral("m_playControlsGroupBox"));
    m_playControlsGroupBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* play = groupLayout<QVBoxLayout>(m_playControlsGroupBox, "playLayout");
    QHBoxLayout* layout1 = row("layout1");
    m_backBtn = button(m_playControlsGroupBox, "m_backBtn");
    m_backBtn->setFlat(false);
    m_playBtn = button(m_playControlsGroupBox, "m_playBtn");
    // The button stays down while playing. The derived class reads this state as its record of
    // playback and reacts to its toggled signal.
    m_playBtn->setCheckable(true);
    m_forwardBtn = button(m_playControlsGroupBox, "m_forwardBtn");
    for (QPushButton* playButton : { m_backBtn, m_playBtn, m_forwardBtn })
        layout1->addWidget(playButton);
    play->addLayout(layout1);
    m_playSpeedSlider = new QSlider(Qt::Horizontal, m_playControlsGroupBox);
    m_playSpeedSlider->setObjectName(QStringLiteral("m_playSpeedSlider"));
    // The derived class turns the value v into the speed factor (100 - v) / 100, so moving right
    // plays faster. A wider range would need that formula changed with it.
    m_playSpeedSlider->setRange(0, 100);
    m_playSpeedSlider->setPageStep(10);
    m_playSpeedSlider->setValue(50);
    m_playSpeedSlider->setTickPosition(QSlider::NoTicks);
    play->addWidget(m_playSpeedSlider);

    m_eventListGroupBox = new QGroupBox(this);
    m_eventListGroupBox->setObjectName(QStringLiteral("m_eventListGroupBox"));
    auto* events = groupLayout<QGridLayout>(m_eventListGroupBox, "eventListLayout");
    QHBoxLayout* layout4 = row("layout4");
    // Created without the button() helper, so it keeps the default focus policy. The derived
    // constructor hides it and leaves "Reset Simulation" as the visible way to clear the list.
    m_clearEventListBtn = new QPushButton(m_eventListGroupBox);
    m_clearEventListBtn->setObjectName(QStringLiteral("m_clearEventListBtn"));
    m_clearEventListBtn->setMinimumSize(2, 0);
    layout4->addWidget(m_clearEventListBtn);
    m_resetSimulationBtn = button(m_eventListGroupBox, "m_resetSimulationBtn");
    layout4->addWidget(m_resetSimulationBtn);
    m_constantDelayCBox = new QCheckBox(m_eventListGroupBox);
    m_constantDelayCBox->setObjectName(QStringLiteral("m_constantDelayCBox"));
    m_constantDelayCBox->setFocusPolicy(Qt::StrongFocus);
    // A starting value only: when a simulation controller exists, the derived constructor replaces
    // it with the controller's setting.
    m_constantDelayCBox->setChecked(true);
    layout4->addWidget(m_constantDelayCBox);
    layout4->addItem(new QSpacerItem(10, 16, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_capTillLbl = new QLabel(m_eventListGroupBox);
    m_capTillLbl->setObjectName(QStringLiteral("m_capTillLbl"));
    m_capTillLbl->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A lower limit for the label's height; the derived constructor raises it when the two-line
    // text needs more than 25.
    m_capTillLbl->setMinimumSize(0, 25);
    m_capTillLbl->setFocusPolicy(Qt::ClickFocus);
    m_capTillLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout4->addWidget(m_capTillLbl);
    m_ledLbl = new QLabel(m_eventListGroupBox);
    m_ledLbl->setObjectName(QStringLiteral("m_ledLbl"));
    setColour(m_ledLbl, QPalette::WindowText, QColor(167, 167, 167));
    QFont lamp = m_ledLbl->font();
    lamp.setPointSize(12);
    // The lamp is the character "*" in this label, so a large bold font makes it visible. Its grey
    // changes later through the palette's text colour.
    lamp.setBold(true);
    m_ledLbl->setFont(lamp);
    m_ledLbl->setFocusPolicy(Qt::ClickFocus);
    m_ledLbl->setAlignment(Qt::AlignCenter);
    layout4->addWidget(m_ledLbl);
    m_eventListView = new QTreeWidget(m_eventListGroupBox);
    m_eventListView->setObjectName(QStringLiteral("m_eventListView"));
    // The column numbers are used directly in CSimulationPanel: 0 holds the eye, 1 the time, 2 and
    // 3 the devices, 4 the type and 5 the colour square that opens the PDU window. Moving a column
    // means changing those numbers too.
    m_eventListView->setColumnCount(6);
    m_eventListView->setRootIsDecorated(false);
    m_eventListView->setAllColumnsShowFocus(true);
    m_eventListView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_eventListView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_eventListView->setMinimumSize(100, 10);
    // Columns follow the width of their content as rows come and go, so long device names are not
    // cut off.
    m_eventListView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The list takes the upper grid row and its buttons, label and lamp the lower one; the list's
    // Expanding policy gives it the spare height.
    events->addWidget(m_eventListView, 0, 0);
    events->addLayout(layout4, 1, 0);

    CBaseSimulationPanelLayout->addWidget(m_eventListGroupBox, 0, 0);
    CBaseSimulationPanelLayout->addWidget(m_playControlsGroupBox, 1, 0);
    CBaseSimulationPanelLayout->addWidget(m_eventListFiltersBtnGroup_2, 2, 0);
    // The class is named explicitly because a virtual call in a constructor does not reach a
    // derived override anyway. It has to run after the widgets are created, since it uses their
    // pointers without a check.
    CBaseSimulationPanel::languageChange();
    // Done last, when the texts are set and the minimum size hint takes them into account; a
    // longer translation can therefore open the panel wider than 397.
    resize(QSize(397, 435).expandedTo(minimumSizeHint()));
}

// Sets the texts again in the current language, but also empties the event list and resets the
// filter and capture labels. A caller that runs it on a live panel has to rebuild that content
// afterwards.
void CBaseSimulationPanel::languageChange()
{
    setWindowTitle(tr("Simulation Panel"));
    m_eventListFiltersBtnGroup_2->setTitle(tr("Event List Filters"));
    m_filterDescLbl->setText(tr("Visible Events:"));
    // Sample text that CSimulationPanel replaces with the filter menu's own list.
    m_filtersLbl->setText(tr("ARP, ICMP, BLAH, BLAH, BLAH, NSAD, ARP, ICMP, BLAH, BLAH, BLAH, NSAD,"));
    m_editFiltersBtn->setText(tr("Edit Filters"));
    m_showAllBtn->setText(tr("Show All"));
    m_playControlsGroupBox->setTitle(tr("Play Controls"));
    m_backBtn->setText(tr("Back"));
    m_playBtn->setText(tr("Auto Capture / Play"));
    m_forwardBtn->setText(tr("Capture / Forward"));
    m_forwardBtn->setToolTip(tr("If last event, capture then forward."));
    m_playSpeedSlider->setToolTip(tr("Play Speed Slider"));
    m_eventListGroupBox->setTitle(tr("Event List"));
    m_clearEventListBtn->setText(tr("Clear Event List"));
    m_resetSimulationBtn->setText(tr("Reset Simulation"));
    m_constantDelayCBox->setText(tr("Constant Delay"));
    m_constantDelayCBox->setToolTip(tr("Constant Processing, Transmission, and Propagation Delay"));
    m_capTillLbl->setText(tr("Captured To:\n(no captures)"));
    m_ledLbl->setText(tr("*"));
    m_ledLbl->setToolTip(tr("Auto Capture Indicator"));
    // Six headings in the order of the column numbers, matching the column count set in the
    // constructor.
    m_eventListView->setHeaderLabels({ tr("Vis."), tr("Time (s)"), tr("Last Device"), tr("At Device"), tr("Type"),
        tr("Info") });
    m_eventListView->setToolTip(QString());
    m_eventListView->clear();
    // Constructing the item with the tree as parent appends it as a top-level row and makes the
    // tree its owner, so a later clear() deletes it.
    auto* sample = new QTreeWidgetItem(m_eventListView);
    sample->setText(0, tr("[\\/]"));
    sample->setText(1, tr("01:00"));
}
