/*
 * Runs the user-created PDU panel: the scenario chooser, the list of the current scenario's
 * traffic and the two tools that add PDUs by clicking devices. The box and the list are views of
 * the scenario set, rebuilt by refillComboBox() and populatePDUList(), and a row finds its traffic
 * again by the index in its Num cell. m_mode, m_source and m_destination carry a tool from arming
 * to the last device click, and addUserTraffic() hands the finished traffic to the simulation.
 * Scenarios are added, switched and deleted under the engine lock, which is released before
 * signals go out and widgets are updated.
 */
#include "gui/simulation/UserCreatedPDU.h"

#include "gui/simulation/SimulationWidgets.h"

#include "documents/NetworkFile.h"
#include "documents/Options.h"
#include "documents/Prompt.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Scenario.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Device.h"
#include "engine/ports/HostPort.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/InterfaceLocks.h"
#include "gui/shell/PixmapStore.h"
#include "gui/shell/ToolBox.h"
#include "gui/simulation/AnimationController.h"
#include "gui/simulation/CreateCustomPDU.h"
#include "gui/simulation/PduArt.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/Workspace.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QMutexLocker>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace {
// Off below warnings unless QT_LOGGING_RULES turns it on.
Q_LOGGING_CATEGORY(lcUserPdu, "cx.gui.simulation.pdu", QtWarningMsg)

QString caption(const QString& text)
{
    return text + QStringLiteral(" -- Corvalumenix 4.11");
}

// The panel's buttons take its grey too.
void setPanelBackground(QWidget* widget, const QColor& colour)
{
    SimulationWidgets::setColour(widget, QPalette::Window, colour);
    SimulationWidgets::setColour(widget, QPalette::Button, colour);
}

} // namespace

// --- CBaseUserCreatedPDU ---

QStringList CBaseUserCreatedPDU::columnTitles()
{
    // The titles are matched to columns by position, so their order has to follow the PduColumn
    // values by which addPduRow() fills the cells.
    return { tr("Fire"), tr("Last Status"), tr("Source"), tr("Destination"), tr("Type"), tr("Color"),
        tr("Time (sec)"), tr("Periodic"), tr("Num"), tr("Edit"), tr("Delete") };
}

void CBaseUserCreatedPDU::setUpList(QTreeWidget* list)
{
    list->setColumnCount(PduColumn::eCount);
    list->setHeaderLabels(columnTitles());
    list->setRootIsDecorated(false);
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    list->setAcceptDrops(false);
    list->setLineWidth(2);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setAllColumnsShowFocus(true);
    // The columns follow the width of their contents, and in this mode the user cannot drag them.
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->header()->setStretchLastSection(false);
    list->header()->setSortIndicatorShown(false);
    list->setIconSize(QSize(15, 15));
}

CBaseUserCreatedPDU::CBaseUserCreatedPDU(QWidget* parent, const QString& name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(name.isEmpty() ? QStringLiteral("CBaseUserCreatedPDU") : name);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumSize(200, 0);
    setMaximumSize(32767, 100);
    setPanelBackground(this, QColor(248, 248, 248));
    QFont verdana = font();
    verdana.setFamily(QStringLiteral("Verdana"));
    setFont(verdana);

    const auto named = [](QWidget* widget, const char* objectName) {
        widget->setObjectName(QString::fromLatin1(objectName));
        return widget;
    };
    m_scenarioInfoBtn = new QPushButton(this);
    named(m_scenarioInfoBtn, "m_scenarioInfoBtn");
    m_scenarioInfoBtn->setFlat(true);
    m_scenarioInfoBtn->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    m_scenarioInfoBtn->setMinimumSize(32, 28);
    m_scenarioInfoBtn->setMaximumSize(32, 32767);
    setPanelBackground(m_scenarioInfoBtn, QColor(248, 248, 248));
    m_scenarioInfoBtn->setFocusPolicy(Qt::StrongFocus);
    m_scenarioComboBox = new QComboBox(this);
    named(m_scenarioComboBox, "m_scenarioComboBox");
    // Editable so that a scenario can be renamed in place: with InsertAtCurrent, Return replaces
    // the current entry's text instead of adding an entry, and m_scenarioComboBox_rename() then
    // carries the text to the scenario.
    m_scenarioComboBox->setEditable(true);
    m_scenarioComboBox->setInsertPolicy(QComboBox::InsertAtCurrent);
    m_scenarioComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont small = m_scenarioComboBox->font();
    small.setPointSize(10);
    m_scenarioComboBox->setFont(small);
    m_newScenarioBtn = new QPushButton(this);
    named(m_newScenarioBtn, "m_newScenarioBtn");
    m_newScenarioBtn->setFocusPolicy(Qt::StrongFocus);
    m_deleteScenarioBtn = new QPushButton(this);
    named(m_deleteScenarioBtn, "m_deleteScenarioBtn");
    m_deleteScenarioBtn->setFocusPolicy(Qt::StrongFocus);
    m_openListWindowBtn = new QPushButton(this);
    named(m_openListWindowBtn, "m_openListWindowBtn");
    m_openListWindowBtn->setCheckable(true);
    m_openListWindowBtn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_openListWindowBtn->setFocusPolicy(Qt::StrongFocus);
    m_removePDUBtn = new QPushButton(this);
    named(m_removePDUBtn, "m_removePDUBtn");
    m_removePDUBtn->setMinimumSize(0, 28);
    m_removePDUBtn->setFocusPolicy(Qt::StrongFocus);
    m_PDUListView = new QTreeWidget(this);
    named(m_PDUListView, "m_PDUListView");
    setUpList(m_PDUListView);
    m_PDUListView->setMaximumSize(32767, 100);
    m_createPDUGroupBox = new QGroupBox(this);
    named(m_createPDUGroupBox, "m_createPDUGroupBox");
    m_createPDUGroupBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // The create buttons live in the tool box; here they take no room.
    m_createPDUGroupBox->setMaximumSize(1, 32767);
    m_createPDUGroupBox->setFont(m_createPDUGroupBox->font());
    m_createPDUGroupBox->setFlat(true);
    // The toggle flag marks the buttons that arm a tool and stay down while it is in use; the
    // background traffic button acts on a plain click.
    const auto createButton = [this, &named](const char* objectName, bool toggle) {
        auto* button = new QPushButton(m_createPDUGroupBox);
        named(button, objectName);
        button->setCheckable(toggle);
        button->setFlat(true);
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        setPanelBackground(button, QColor(248, 248, 248));
        return button;
    };
    m_addSimplePacketBtn = createButton("m_addSimplePacketBtn", true);
    m_addComplexPacketBtn = createButton("m_addComplexPacketBtn", true);
    m_addBgTrafficBtn = createButton("m_addBgTrafficBtn", false);
    auto* groupLayout = new QHBoxLayout(m_createPDUGroupBox);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    groupLayout->setSpacing(0);
    groupLayout->setAlignment(Qt::AlignTop);
    groupLayout->addWidget(m_addSimplePacketBtn);
    groupLayout->addWidget(m_addComplexPacketBtn);
    groupLayout->addWidget(m_addBgTrafficBtn);

    CBaseUserCreatedPDULayout = new QHBoxLayout(this);
    CBaseUserCreatedPDULayout->setObjectName(QStringLiteral("CBaseUserCreatedPDULayout"));
    CBaseUserCreatedPDULayout->setContentsMargins(1, 1, 1, 1);
    CBaseUserCreatedPDULayout->setSpacing(6);
    layout15 = new QVBoxLayout();
    layout15->setObjectName(QStringLiteral("layout15"));
    layout15->setContentsMargins(0, 0, 0, 0);
    layout15->setSpacing(0);
    // Appends its row to layout15, so that layout has to exist first, and the order of the calls
    // below is the order of the rows from top to bottom.
    const auto row = [this](const char* objectName, QWidget* first, QWidget* second) {
        auto* made = new QHBoxLayout();
        made->setObjectName(QString::fromLatin1(objectName));
        made->setContentsMargins(0, 0, 0, 0);
        made->setSpacing(0);
        made->addWidget(first);
        made->addWidget(second);
        layout15->addLayout(made);
        return made;
    };
    layout12 = row("layout12", m_scenarioInfoBtn, m_scenarioComboBox);
    layout13 = row("layout13", m_newScenarioBtn, m_deleteScenarioBtn);
    layout14 = row("layout14", m_openListWindowBtn, m_removePDUBtn);
    CBaseUserCreatedPDULayout->addLayout(layout15);
    CBaseUserCreatedPDULayout->addWidget(m_PDUListView);
    CBaseUserCreatedPDULayout->addWidget(m_createPDUGroupBox);
    // Needs the widgets above, whose pointers it uses, and has to come before resize(), because
    // minimumSizeHint() depends on the texts.
    CBaseUserCreatedPDU::languageChange();
    resize(QSize(503, 100).expandedTo(minimumSizeHint()));
    setAttribute(Qt::WA_WState_Polished, false);
}

void CBaseUserCreatedPDU::languageChange()
{
    setWindowTitle(tr("User-Created Packet Window"));
    m_scenarioInfoBtn->setText(tr("i"));
    m_scenarioInfoBtn->setToolTip(tr("Scenario Description"));
    // Leaves a single entry in the box, whatever the set holds. The scenarios' own names are
    // written by refillComboBox(), so that has to run after this.
    m_scenarioComboBox->clear();
    m_scenarioComboBox->addItem(tr("Scenario 0"));
    m_newScenarioBtn->setText(tr("New"));
    m_newScenarioBtn->setToolTip(tr("Create a New Scenario"));
    m_deleteScenarioBtn->setText(tr("Delete"));
    m_deleteScenarioBtn->setToolTip(tr("Delete Scenario and All PDUs"));
    m_openListWindowBtn->setText(tr("[ o ]"));
    m_openListWindowBtn->setToolTip(tr("Toggle PDU List Window"));
    m_removePDUBtn->setText(tr("Remove PDU"));
    m_PDUListView->setHeaderLabels(columnTitles());
    m_createPDUGroupBox->setTitle(tr("Create Protocol Data Units"));
    m_addSimplePacketBtn->setText(tr("Add Simple\nPacket"));
    m_addSimplePacketBtn->setToolTip(tr("Add Simple PDU"));
    m_addComplexPacketBtn->setText(tr("Add Complex\nPacket"));
    m_addComplexPacketBtn->setToolTip(tr("Add Custom PDU"));
    m_addBgTrafficBtn->setText(tr("Add Background\nTraffic"));
    m_addBgTrafficBtn->setToolTip(tr("Add Background Traffic"));
}

// --- CUserCreatedPDU ---

CUserCreatedPDU::CUserCreatedPDU(QWidget* parent, CScenarioSet*, const QString& name, Qt::WindowFlags flags)
    : CBaseUserCreatedPDU(parent, name.isEmpty() ? QStringLiteral("UserCreatedPDU") : name, flags)
{
    m_removePDUBtn->hide();
    m_openListWindowBtn->setToolTip(tr("Toggle PDU List Window"));
    connectSignals();
    // The same pictures as the tool box's PDU tools.
    m_addSimplePacketBtn->setIcon(QIcon(Art::toolPicture(Art::eToolSimplePdu)));
    m_addComplexPacketBtn->setIcon(QIcon(Art::toolPicture(Art::eToolComplexPdu)));
    m_openListWindowBtn->setFixedHeight(28);
    for (QPushButton* button : { m_addSimplePacketBtn, m_addComplexPacketBtn, m_addBgTrafficBtn, m_scenarioInfoBtn })
        button->installEventFilter(this);
    if (COptions::instance().isAccessible())
        m_scenarioInfoBtn->setAccessibleName(tr("Scenario Info Box"));
    m_openListWindowBtn->setFlat(false);
    m_addBgTrafficBtn->hide();
    m_PDUListView->setSortingEnabled(true);
    m_PDUListView->sortByColumn(PduColumn::eNum, Qt::AscendingOrder);
    // setSortingEnabled() turns the header's sort indicator on, so it is hidden again here, after
    // that call.
    m_PDUListView->header()->setSortIndicatorShown(false);
    updateFonts();
    // From here on, refresh events for the PDU list are addressed to this panel and arrive in
    // event(); the destructor withdraws the registration.
    Simulation::setEventReceiver(Simulation::eRefreshUserPdusEvent, this);
}

// The receiver is cleared only if it is still this panel. If another panel has registered in the
// meantime, its registration has to survive the end of this one.
CUserCreatedPDU::~CUserCreatedPDU()
{
    if (Simulation::getEventReceiver(Simulation::eRefreshUserPdusEvent) == this)
        Simulation::setEventReceiver(Simulation::eRefreshUserPdusEvent, nullptr);
    CAnimationController::instance()->hideFrame();
}

// Fetched from the window's document on each use and not kept, so a change of document needs no
// update here. The set passed to the constructor is ignored for the same lookup. Null without a
// window, document or set.
CScenarioSet* CUserCreatedPDU::scenarioSet() const
{
    CAppWindow* window = mainWindow();
    CNetworkFile* document = window ? window->getNetworkFile() : nullptr;
    return document ? document->getScenarioSet() : nullptr;
}

CScenario* CUserCreatedPDU::currentScenario() const
{
    CScenarioSet* set = scenarioSet();
    return set ? set->getCurrentScenario() : nullptr;
}

// Reads the set at the box's index, which works because entry i of the box stands for scenario i
// of the set. The name comes from the scenario, not from the box, whose text may be half typed.
// Empty when the index fits no scenario.
QString CUserCreatedPDU::shownScenarioName() const
{
    CScenarioSet* set = scenarioSet();
    const int index = m_scenarioComboBox->currentIndex();
    return set && index >= 0 && index < set->getScenarioCount() ? set->getScenarioAt(index)->getName() : QString();
}

bool CUserCreatedPDU::isSimulationMode() const
{
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    return simulation && simulation->isSimulationMode();
}

// Can be called again: the old connections are dropped first, so a slot is not run twice for one
// signal. The workspace and tool box are the ones the window has at the time of the call, and
// another workspace is followed only after a new call. The handles are kept because a connection
// to a lambda can be undone only through its handle.
void CUserCreatedPDU::connectSignals()
{
    disconnectSignals();
    const auto keep = [this](QMetaObject::Connection connection) { m_connections.push_back(connection); };
    keep(connect(m_newScenarioBtn, &QPushButton::clicked, this, &CUserCreatedPDU::m_newScenarioBtn_clicked));
    keep(connect(m_deleteScenarioBtn, &QPushButton::clicked, this, &CUserCreatedPDU::m_deleteScenarioBtn_clicked));
    keep(connect(m_removePDUBtn, &QPushButton::clicked, this, &CUserCreatedPDU::m_removePDUBtn_clicked));
    keep(connect(m_addBgTrafficBtn, &QPushButton::clicked, this, &CUserCreatedPDU::m_addBgTrafficBtn_clicked));
    keep(connect(m_scenarioInfoBtn, &QPushButton::clicked, this, &CUserCreatedPDU::m_scenarioInfoBtn_clicked));
    keep(connect(m_addSimplePacketBtn, &QPushButton::toggled, this, &CUserCreatedPDU::m_addSimplePacketBtn_toggled));
    keep(connect(m_addComplexPacketBtn, &QPushButton::toggled, this, &CUserCreatedPDU::m_addComplexPacketBtn_toggled));
    keep(connect(m_openListWindowBtn, &QPushButton::toggled, this, &CUserCreatedPDU::m_openListWindowBtn_toggled));
    // The activated signal comes from a choice by the user and not from setCurrentIndex(), so the
    // code below can move the box without switching the scenario a second time.
    keep(connect(m_scenarioComboBox, qOverload<int>(&QComboBox::activated), this,
        &CUserCreatedPDU::m_scenarioComboBox_activated));
    keep(connect(m_scenarioComboBox->lineEdit(), &QLineEdit::returnPressed, this,
        &CUserCreatedPDU::m_scenarioComboBox_rename));
    // The signal carries no mouse position, so the slot gets an empty point, which it does not
    // use.
    keep(connect(m_PDUListView, &QTreeWidget::itemDoubleClicked, this,
        [this](QTreeWidgetItem* row, int column) { m_PDUListView_doubleClicked(row, QPoint(), column); }));
    CAppWindow* window = mainWindow();
    if (!window)
        return;
    if (CWorkspace* workspace = window->currentWorkspace()) {
        keep(connect(workspace, &CWorkspace::deviceSelected, this, &CUserCreatedPDU::deviceSelected));
        keep(connect(this, &CUserCreatedPDU::workspace_doSelect, workspace, &CWorkspace::doSelect));
        keep(connect(this, &CUserCreatedPDU::workspace_doAddPDUState, workspace, &CWorkspace::doAddPDUState));
        // The rows name the devices as they are called now.
        if (CLogicalWorkspace* view = workspace->logicalView())
            keep(connect(view, &CLogicalWorkspace::deviceRenamed, this, [this] { populatePDUList(); }));
    }
    // The tool box buttons and the panel's own buttons lead to the same two slots, so one action
    // can report itself more than once; the tests of m_mode at the start of those slots drop a
    // repeated release.
    if (CPLToolBox_Impl* box = window->toolBox()) {
        keep(connect(box->button(CPLToolBox_Impl::eAddSimplePDU), &QToolButton::toggled, this,
            &CUserCreatedPDU::m_addSimplePacketBtn_toggled));
        keep(connect(box->button(CPLToolBox_Impl::eAddComplexPDU), &QToolButton::toggled, this,
            &CUserCreatedPDU::m_addComplexPacketBtn_toggled));
        keep(connect(this, &CUserCreatedPDU::userCreatedPDUBtn_toggle, box, &CPLToolBox_Impl::userCreatedPDUToggled));
    }
}

void CUserCreatedPDU::disconnectSignals()
{
    for (const QMetaObject::Connection& connection : m_connections)
        disconnect(connection);
    m_connections.clear();
}

void CUserCreatedPDU::updateFonts()
{
    const COptions::CFont& stored = COptions::instance().getWorkspaceFont();
    QFont shared = font();
    shared.setPointSize(stored.pointSize);
    shared.setFamily(stored.family);
    for (QWidget* widget : std::initializer_list<QWidget*> { m_PDUListView, m_scenarioComboBox, m_newScenarioBtn,
             m_deleteScenarioBtn, m_openListWindowBtn })
        widget->setFont(shared);
}

// Enter and Leave are used up here and do not reach the button; its other events pass on to it
// untouched. Watched objects that are not push buttons go to the base class.
bool CUserCreatedPDU::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* button = qobject_cast<QPushButton*>(watched)) {
        if (event->type() == QEvent::Enter) {
            button->setFlat(false);
            return true;
        }
        if (event->type() == QEvent::Leave) {
            button->setFlat(true);
            return true;
        }
        return false;
    }
    return CBaseUserCreatedPDU::eventFilter(watched, event);
}

// Lets code that has no pointer to the panel ask for a rebuild by posting an event, as the colour
// change in m_PDUListView_doubleClicked() does. True marks the event as handled.
bool CUserCreatedPDU::event(QEvent* event)
{
    if (event->type() == static_cast<QEvent::Type>(Simulation::eRefreshUserPdusEvent)) {
        populatePDUList();
        return true;
    }
    return CBaseUserCreatedPDU::event(event);
}

// QWidget::show() is not virtual, so the refill happens for calls made through this class, not
// when a parent is shown or setVisible() is used. The data is brought up to date before the panel
// appears.
void CUserCreatedPDU::show()
{
    refillComboBox();
    populatePDUList();
    updateDescriptionWindow();
    CBaseUserCreatedPDU::show();
}

// Puts away the scenario description alone. Unlike QWidget::hide(), which it covers for calls
// through this class, it leaves the panel itself as it is.
void CUserCreatedPDU::hide()
{
    if (CAppWindow* window = mainWindow())
        window->hideScenarioDescription();
}

// Qt delivers this event also when a parent is hidden, so the tool box is told of the panel's
// going however it comes about.
void CUserCreatedPDU::hideEvent(QHideEvent* event)
{
    emit userCreatedPDUBtn_toggle(false);
    CBaseUserCreatedPDU::hideEvent(event);
}

// The endpoints are dropped because they are raw pointers, and a device chosen before the reset
// must not end up in a PDU made after it. m_shownIndex is set first since refillComboBox() selects
// that entry.
void CUserCreatedPDU::resetScenarios()
{
    m_shownIndex = 0;
    m_source = nullptr;
    m_destination = nullptr;
    refillComboBox();
    if (m_scenarioComboBox->count() > 0)
        m_scenarioComboBox->setCurrentIndex(0);
    populatePDUList();
    updateDescriptionWindow();
}

// Adds the names in the set's order, which keeps box index and scenario index equal; the other
// methods rely on this. An m_shownIndex that no longer fits, say 3 with two scenarios left, is not
// applied.
void CUserCreatedPDU::refillComboBox()
{
    CScenarioSet* set = scenarioSet();
    m_scenarioComboBox->clear();
    if (!set)
        return;
    for (int i = 0; i < set->getScenarioCount(); ++i)
        m_scenarioComboBox->addItem(set->getScenarioAt(i)->getName());
    if (m_shownIndex >= 0 && m_shownIndex < m_scenarioComboBox->count())
        m_scenarioComboBox->setCurrentIndex(m_shownIndex);
}

// Opens the description only when there is text, so switching to a scenario without one closes the
// window of the scenario before. A click on the info button goes past this test and shows an empty
// description too.
void CUserCreatedPDU::updateDescriptionWindow()
{
    CScenario* scenario = currentScenario();
    if (scenario && !scenario->getDescription().isEmpty())
        m_scenarioInfoBtn_clicked();
    else if (CAppWindow* window = mainWindow())
        window->hideScenarioDescription();
}

void CUserCreatedPDU::m_scenarioInfoBtn_clicked()
{
    CScenario* scenario = currentScenario();
    if (CAppWindow* window = mainWindow(); window && scenario)
        window->showDescription(tr("%1 Description:").arg(scenario->getName()), scenario->getDescription(), 1);
}

void CUserCreatedPDU::setScenarioDescription(const QString& text)
{
    if (CScenario* scenario = currentScenario())
        scenario->setDescription(text);
}

// --- The list ---

QTreeWidgetItem* CUserCreatedPDU::addPduRow(QTreeWidget* list, const Traffic::CUserTraffic* traffic, int index)
{
    // Made once, at the first row, and shared by later ones. A QPixmap needs the running
    // application, which a static at file level could not count on.
    static const QPixmap fire = PduArt::firePicture();
    auto* row = new QTreeWidgetItem();
    row->setIcon(PduColumn::eFire, QIcon(fire));
    switch (traffic->getState()) {
    case Traffic::eStateInProgress:
        row->setText(PduColumn::eLastStatus, tr("In Progress"));
        break;
    case Traffic::eStateFailed:
        row->setText(PduColumn::eLastStatus, tr("Failed"));
        break;
    case Traffic::eStateSuccessful:
        row->setText(PduColumn::eLastStatus, tr("Successful"));
        break;
    default:
        row->setText(PduColumn::eLastStatus, QStringLiteral("--"));
        break;
    }
    // A traffic without a source device leaves the cell empty.
    if (traffic->getSourceDevice())
        row->setText(PduColumn::eSource, traffic->getSourceDevice()->getName());
    // A destination without a device shows its text instead. That is also the case after
    // deviceRemoved() has taken the destination device from a PDU that stays in the list.
    row->setText(PduColumn::eDestination,
        traffic->getDestinationDevice() ? traffic->getDestinationDevice()->getName() : traffic->getDestinationText());
    // Indexed by the number of the traffic type, so the order has to match that enumeration. A
    // type outside 0 to 4 leaves the cell empty instead of reading past the table.
    static const char* const kTypes[] = { "ICMP", "TCP", "UDP", "RIPv1", "RIPv2" };
    if (traffic->getType() >= 0 && traffic->getType() < 5)
        row->setText(PduColumn::eType, QString::fromLatin1(kTypes[traffic->getType()]));
    QPixmap swatch(15, 15);
    // The low 24 bits hold red, green and blue: 0xff8000 gives red 255, green 128 and blue 0.
    // fromRgb() ignores alpha, so the swatch is opaque. The number is also stored under UserRole,
    // where it can be read without looking at the picture.
    swatch.fill(QColor::fromRgb(static_cast<QRgb>(traffic->getColor() & 0xffffffu)));
    row->setIcon(PduColumn::eColor, QIcon(swatch));
    row->setData(PduColumn::eColor, Qt::UserRole, static_cast<uint>(traffic->getColor() & 0xffffffu));
    // The time cell shows the start time of a one-time PDU but the pattern's value for a patterned
    // one. Traffic of neither kind shows 0.000 and an empty Periodic cell.
    std::uint32_t milliseconds = 0;
    if (const auto* once = dynamic_cast<const Traffic::COneTimeTraffic*>(traffic)) {
        milliseconds = once->getStartTime();
        row->setText(PduColumn::ePeriodic, tr("N"));
    } else if (const auto* patterned = dynamic_cast<const Traffic::CPatternedTraffic*>(traffic)) {
        milliseconds = patterned->getValue();
        row->setText(PduColumn::ePeriodic, tr("Y"));
    }
    // Dividing by 1000.0 keeps the fraction: 2500 milliseconds give 2.500, where a whole-number
    // division would give 2.000.
    row->setText(PduColumn::eTime, QString::number(milliseconds / 1000.0, 'f', 3));
    // This index into the scenario's traffic is the row's link to its PDU. It holds until the
    // traffic list changes, so deleting has to be followed by a rebuild.
    row->setText(PduColumn::eNum, QString::number(index));
    row->setText(PduColumn::eEdit, tr("(edit)"));
    row->setText(PduColumn::eDelete, tr("(delete)"));
    // Added once its cells are filled, so the list takes in a finished row and is not told of a
    // change for each cell.
    list->addTopLevelItem(row);
    return row;
}

namespace {

// Searches by text, because the list is sorted and a row's position need not equal its number.
QTreeWidgetItem* rowOfNum(QTreeWidget* list, const QString& num)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(PduColumn::eNum) == num)
            return list->topLevelItem(i);
    return nullptr;
}

} // namespace

// Rebuilds the rows from the current scenario and keeps selection and scroll position where it
// can. m_mutex is held to the end of the method, also during updateDescriptionWindow() and the
// populateListWindow() signal, so code they call directly must not come back here unless the mutex
// is recursive. Painting is off during the rebuild and has to be turned on again at both exits.
void CUserCreatedPDU::populatePDUList()
{
    QMutexLocker locker(&m_mutex);
    setUpdatesEnabled(false);
    CScenarioSet* set = scenarioSet();
    // Read before clear(), which deletes the row objects; the number is kept as text because the
    // pointer would be dead afterwards.
    QTreeWidgetItem* selected = m_PDUListView->currentItem();
    const QString remembered = selected && selected->isSelected() ? selected->text(PduColumn::eNum) : QString();
    const int scrolled = m_PDUListView->horizontalScrollBar()->value();
    m_PDUListView->clear();
    if (!set || set->getScenarioCount() == 0) {
        setUpdatesEnabled(true);
        return;
    }
    if (CScenario* scenario = set->getCurrentScenario())
        for (int i = 0; i < scenario->getUserTrafficCount(); ++i)
            addPduRow(m_PDUListView, scenario->getUserTrafficAt(i), i);
    // The selection follows the number, not the PDU. When number 1 of 0, 1 and 2 is deleted, the
    // former 2 is now 1 and becomes selected; when 2 is deleted, no row has that number and
    // nothing is selected.
    if (QTreeWidgetItem* again = remembered.isEmpty() ? nullptr : rowOfNum(m_PDUListView, remembered)) {
        m_PDUListView->scrollToItem(again, QAbstractItemView::PositionAtTop);
        // Put back after scrollToItem(), which may also move the view sideways.
        m_PDUListView->horizontalScrollBar()->setValue(scrolled);
        m_PDUListView->setCurrentItem(again);
        again->setSelected(true);
    }
    // The current scenario may have been switched outside this panel, and the box then follows it.
    // The comparison with m_shownIndex keeps a plain refresh from opening the description window
    // again each time.
    int index = -1;
    for (int i = 0; i < set->getScenarioCount(); ++i)
        if (set->getScenarioAt(i) == set->getCurrentScenario())
            index = i;
    if (index >= 0 && index != m_shownIndex) {
        m_shownIndex = index;
        m_scenarioComboBox->setCurrentIndex(index);
        updateDescriptionWindow();
    }
    setUpdatesEnabled(true);
    // The detached list is refilled only while it is on screen; m_openListWindowBtn_toggled()
    // fills it when it opens.
    CAppWindow* window = mainWindow();
    if (window && window->getPduListDock() && window->getPduListDock()->isVisible())
        emit populateListWindow();
}

// --- Scenarios ---

void CUserCreatedPDU::m_newScenarioBtn_clicked()
{
    if (isInterfaceLocked(QStringLiteral("Create Scenarios"), QString(), QString(), this))
        return;
    CScenarioSet* set = scenarioSet();
    if (!set)
        return;
    // Starts at the number of scenarios and counts up past names in use. With Scenario 0 and
    // Scenario 1 it gives 2; with Scenario 1 alone it starts at 1, finds that taken and also gives
    // 2.
    int number = set->getScenarioCount();
    while (set->findScenario(QStringLiteral("Scenario %1").arg(number)))
        ++number;
    playOptionSound(QStringLiteral("/../Sounds/newScenarioButton.wav"));
    auto* scenario = new CScenario(QStringLiteral("Scenario %1").arg(number), QString());
    {
        // Switching scenarios stops and starts their traffic's timers.
        Simulation::CEngineLock lock;
        set->addScenario(scenario);
        set->setCurrentScenario(scenario);
    }
    // The box and m_shownIndex move to the new last entry before populatePDUList() runs, so with
    // the scenario last in the set too, that call sees no switch and leaves the box and the
    // description window alone.
    m_scenarioComboBox->addItem(scenario->getName());
    m_scenarioComboBox->setCurrentIndex(m_scenarioComboBox->count() - 1);
    m_shownIndex = m_scenarioComboBox->count() - 1;
    emit clearEventList();
    populatePDUList();
}

void CUserCreatedPDU::m_deleteScenarioBtn_clicked()
{
    if (isInterfaceLocked(QStringLiteral("Remove Scenario"), shownScenarioName(), QString(), this))
        return;
    CScenarioSet* set = scenarioSet();
    if (!set)
        return;
    playOptionSound(QStringLiteral("/../Sounds/deleteScenarioButton.wav"));
    // The lambda limits the lock to the work on the set and returns whether the last scenario was
    // deleted, so the widgets below are changed with the lock released.
    const bool none = [set] {
        Simulation::CEngineLock lock;
        CScenario* doomed = set->getCurrentScenario();
        // The scenario stops being the current one before it is deleted, so the set is not left
        // with a current scenario that no longer exists.
        set->setCurrentScenario(nullptr);
        set->deleteScenario(doomed);
        const bool empty = set->getScenarioCount() == 0;
        // The set is refilled when it runs empty, so that getScenarioAt(0) on the next line has a
        // scenario to return.
        if (empty)
            set->addScenario(new CScenario(QStringLiteral("Scenario 0"), QString()));
        set->setCurrentScenario(set->getScenarioAt(0));
        return empty;
    }();
    // Takes out the deleted scenario's entry, so that the indexes of box and set agree again. If
    // it was the last one, the new Scenario 0 also needs its entry, since the box is not refilled
    // here.
    m_scenarioComboBox->removeItem(m_scenarioComboBox->currentIndex());
    if (none)
        m_scenarioComboBox->insertItem(0, QStringLiteral("Scenario 0"));
    m_scenarioComboBox->setCurrentIndex(0);
    m_shownIndex = 0;
    emit clearEventList();
    updateDescriptionWindow();
    populatePDUList();
}

void CUserCreatedPDU::m_scenarioComboBox_rename()
{
    if (isInterfaceLocked(QStringLiteral("Rename Scenario"), shownScenarioName(), QString(), this))
        return;
    CScenarioSet* set = scenarioSet();
    const int index = m_scenarioComboBox->currentIndex();
    if (!set || index < 0 || index >= set->getScenarioCount() || !set->getCurrentScenario())
        return;
    // The combo box's own handler for Return was connected earlier, when the box became editable,
    // so the entry already holds the typed text at this point and can be compared with the
    // scenario's name.
    const QString name = m_scenarioComboBox->itemText(index);
    if (name.isEmpty() || name == set->getScenarioAt(index)->getName()) {
        // An empty or unchanged name keeps the scenario's own.
        m_scenarioComboBox->setItemText(index, set->getScenarioAt(index)->getName());
        return;
    }
    set->getCurrentScenario()->setName(name);
    m_scenarioComboBox->clearFocus();
}

// m_shownIndex is set before populatePDUList(), which therefore notices no switch; that is why the
// description window is updated by an explicit call. An index outside the set, as an entry without
// a scenario would give, is ignored. The inner block ends the lock before the signal goes out.
void CUserCreatedPDU::m_scenarioComboBox_activated(int index)
{
    CScenarioSet* set = scenarioSet();
    if (!set || index < 0 || index >= set->getScenarioCount())
        return;
    m_shownIndex = index;
    {
        Simulation::CEngineLock lock;
        set->setCurrentScenario(set->getScenarioAt(index));
    }
    emit clearEventList();
    populatePDUList();
    updateDescriptionWindow();
}

// --- The PDU tools ---

void CUserCreatedPDU::setToolButton(QPushButton* button, bool on)
{
    // Blocked, because a change of the checked state would otherwise emit toggled and run the
    // tool's slot again from within itself.
    const QSignalBlocker quiet(button);
    button->setChecked(on);
}

// A PDU tool is also let go when the workspace takes another tool (Delete typed in it, a model chosen in the
// palette): that tool stays, and only a workspace still on the PDU tool goes back to Select.
void CUserCreatedPDU::selectUnlessAnotherTool()
{
    CAppWindow* window = mainWindow();
    CWorkspace* workspace = window ? window->currentWorkspace() : nullptr;
    CLogicalWorkspace* view = workspace ? workspace->logicalView() : nullptr;
    // Without a view there is no tool to compare with, and the return to Select is sent all the
    // same.
    if (view && view->getState() != CLogicalWorkspace::eAddPdu)
        return;
    emit workspace_doSelect();
}

void CUserCreatedPDU::m_addSimplePacketBtn_toggled(bool on)
{
    // A release counts only while this tool is the armed one. Releases reported back by the tool
    // box, or arriving after the other tool took over, end here.
    if (!on && m_mode != eSimpleMode)
        return;
    CAppWindow* window = mainWindow();
    CPLToolBox_Impl* box = window ? window->toolBox() : nullptr;
    // The button was already down when the slot ran, so a refusal has to raise it again and put
    // the tool box back on Select. The mode is left as it was.
    if (on && isInterfaceLocked(QStringLiteral("Create Simple Packet"), QString(), QString(), this)) {
        setToolButton(m_addSimplePacketBtn, false);
        if (box)
            box->changeState(CPLToolBox_Impl::eSelect);
        return;
    }
    // The other tool is released through its own slot, which tidies up after it and sets eNoMode.
    // This has to come before the new mode is set, or the test at the start of that slot would
    // ignore the release.
    if (on && m_mode == eComplexMode)
        m_addComplexPacketBtn_toggled(false);
    playOptionSound(QStringLiteral("/../Sounds/addPacketButton.wav"));
    // Cleared on arming and on release, so the next device clicked is taken as a source and not
    // paired with one from an earlier attempt.
    m_source = nullptr;
    m_destination = nullptr;
    if (on) {
        m_mode = eSimpleMode;
        setToolButton(m_addSimplePacketBtn, true);
        emit workspace_doAddPDUState();
        if (box)
            box->changeState(CPLToolBox_Impl::eAddSimplePDU);
        return;
    }
    // Set before the buttons and the workspace are touched: a release that comes back from them
    // then finds another mode and stops at the first test.
    m_mode = eNoMode;
    setToolButton(m_addSimplePacketBtn, false);
    selectUnlessAnotherTool();
    CAnimationController::instance()->hideFrame();
}

// Works like m_addSimplePacketBtn_toggled(), with the same order of steps, but a release also puts
// away the dock with the PDU dialog.
void CUserCreatedPDU::m_addComplexPacketBtn_toggled(bool on)
{
    if (!on && m_mode != eComplexMode)
        return;
    CAppWindow* window = mainWindow();
    CPLToolBox_Impl* box = window ? window->toolBox() : nullptr;
    if (on && isInterfaceLocked(QStringLiteral("Create Complex Packet"), shownScenarioName(), QString(), this)) {
        setToolButton(m_addComplexPacketBtn, false);
        if (box)
            box->changeState(CPLToolBox_Impl::eSelect);
        return;
    }
    if (on && m_mode == eSimpleMode)
        m_addSimplePacketBtn_toggled(false);
    playOptionSound(QStringLiteral("/../Sounds/addPacketButton.wav"));
    m_source = nullptr;
    m_destination = nullptr;
    if (on) {
        m_mode = eComplexMode;
        setToolButton(m_addComplexPacketBtn, true);
        emit workspace_doAddPDUState();
        if (box)
            box->changeState(CPLToolBox_Impl::eAddComplexPDU);
        return;
    }
    m_mode = eNoMode;
    setToolButton(m_addComplexPacketBtn, false);
    selectUnlessAnotherTool();
    // The mode is already eNoMode, so a release that the dialog sends while it is being hidden has
    // no further effect.
    if (window && window->getComplexPduDock())
        window->getComplexPduDock()->hide();
    CAnimationController::instance()->hideFrame();
}

std::uint32_t CUserCreatedPDU::randomColour()
{
    // Each component spans 0..255 of the project's 0..32767 source, red first.
    const auto component = [] { return static_cast<std::uint32_t>(Util::random()) * 256u / (Util::kRandomMax + 1u); };
    // Scaled by multiplying before dividing: 16384 gives 16384 * 256 / 32768 = 128, and the
    // largest value, 32767, gives 255. The product stays below 2 to the power 23 and fits in 32
    // bits. Separate statements fix the order of the draws, which the operands of a single
    // expression would not.
    const std::uint32_t red = component();
    const std::uint32_t green = component();
    const std::uint32_t blue = component();
    // Packed as 0xRRGGBB: components 0x12, 0x34 and 0x56 give 0x123456, the form that addPduRow()
    // unpacks for the swatch.
    return (red << 16) | (green << 8) | blue;
}

// The caller owns the returned packet. Null means that the destination has no usable address,
// which deviceSelected() reports to the user.
Traffic::CPdu* CUserCreatedPDU::createSimplePdu(Device::CDevice* source, Device::CDevice* destination)
{
    // Takes the first host port, in port order, that has a valid address. The device types listed
    // are refused before their ports are looked at, and the address is written only on success.
    const auto firstUsable = [](Device::CDevice* device, CIpAddress* address) {
        if (!device)
            return false;
        switch (device->getDeviceType()) {
        case Device::eBridge:
        case Device::eHub:
        case Device::eRepeater:
        case Device::eAccessPoint:
            return false;
        default:
            break;
        }
        for (int i = 0; i < device->getPortCount(); ++i) {
            const auto* host = dynamic_cast<const Port::CHostPort*>(device->getPortAt(i));
            if (host && host->getIpAddress().isValid()) {
                *address = host->getIpAddress();
                return true;
            }
        }
        return false;
    };
    CIpAddress to;
    if (!firstUsable(destination, &to))
        return nullptr;
    CIpAddress from;
    firstUsable(source, &from);
    // IP protocol 1 is ICMP, and ICMP type 8 with code 0 is an echo request, so the simple PDU is
    // a ping.
    auto* packet = new Ip::CIpHeader(1, from, to, new Icmp::CIcmpMessage(8, 0, 0));
    return packet;
}

void CUserCreatedPDU::openCreateCustomPDU(Device::CDevice* source)
{
    CAppWindow* window = mainWindow();
    QDockWidget* dock = window ? window->getComplexPduDock() : nullptr;
    if (!dock || !source)
        return;
    // Deleted before the dock hides, so the old dialog does not disarm the tool on its way out.
    delete qobject_cast<CCreateCustomPDU*>(dock->widget());
    dock->hide();
    auto* dialog = new CCreateCustomPDU(
        dock, source, CCreateCustomPDU::usablePortsOf(source), QStringLiteral("Create Custom PDU"));
    // Passes later destination clicks to the dialog. Qt drops the connection when the dialog is
    // deleted, so the one replaced above gets no more of them.
    connect(this, &CUserCreatedPDU::destinationSelected, dialog, &CCreateCustomPDU::fillDestDeviceInfo);
    dock->setWindowTitle(dialog->windowTitle());
    dock->setWidget(dialog);
    dialog->show();
    dock->show();
    dock->resize(dock->sizeHint().expandedTo(dock->minimumSizeHint()));
}

// Handles one device click for the armed tool. The simple tool takes a source, then a destination,
// adds the PDU and lets go. The complex tool takes a source, opens its dialog and then treats each
// further accepted device as the new destination. Clicks without an armed tool are ignored.
void CUserCreatedPDU::deviceSelected(Device::CDevice* device)
{
    if (m_mode == eNoMode || !device)
        return;
    playOptionSound(QStringLiteral("/../Sounds/addPacketDevice.wav"));
    // A refused device changes neither the mode nor the source, so the user can go on with another
    // one. An access point passes here but fails as a simple destination, because
    // createSimplePdu() refuses it.
    switch (device->getDeviceType()) {
    case Device::eBridge:
    case Device::eCloud:
    case Device::eRepeater:
    case Device::eHub:
        prompt()->warning(caption(tr("Incompatible Device")), tr("%1 does not have an IP address.").arg(device->getName()));
        return;
    default:
        break;
    }
    if (m_mode == eSimpleMode && !m_source) {
        m_source = device;
        CAnimationController::instance()->showFrame(device);
        qCDebug(lcUserPdu).noquote() << "\tsource device selected";
        return;
    }
    if (m_mode == eSimpleMode) {
        // Held by a unique_ptr until the traffic takes it over. On failure the source stays
        // chosen, so another destination can be clicked at once.
        std::unique_ptr<Traffic::CPdu> packet(createSimplePdu(m_source, device));
        if (!packet) {
            prompt()->warning(caption(tr("No Functional Ports")), tr("%1 has no functional ports.").arg(device->getName()));
            return;
        }
        m_destination = device;
        Simulation::CSimulation* simulation = Simulation::getSimulation();
        // In simulation mode the PDU starts at the present simulation time, otherwise at 0.
        // isSimulationMode() is true only with a simulation present, which makes the pointer
        // usable in that branch.
        const std::uint32_t start
            = isSimulationMode() ? static_cast<std::uint32_t>(simulation->getSimulationTime()) : 0;
        auto* traffic = new Traffic::COneTimeTraffic(
            randomColour(), Traffic::eIcmpTraffic, m_source, m_destination, QString(), nullptr, nullptr, start);
        // The packet now belongs to the traffic, and the next call takes over the traffic, which
        // must not be used after that because a refusal deletes it.
        traffic->setOwnedPdu(std::move(packet));
        addUserTraffic(traffic);
        qCDebug(lcUserPdu).noquote() << "\tdestination device selected";
        m_addSimplePacketBtn_toggled(false);
        // Sent without the test in selectUnlessAnotherTool(), so after a PDU has been added the
        // workspace is asked for Select whatever tool it holds.
        emit workspace_doSelect();
        return;
    }
    // Only the complex tool gets this far. Its source is fixed by the first click, as the dialog
    // is built from that device's ports.
    if (!m_source) {
        m_source = device;
        CAnimationController::instance()->showFrame(device);
        openCreateCustomPDU(device);
        return;
    }
    // Another click simply replaces the destination, and the tool stays armed while the dialog is
    // open.
    m_destination = device;
    emit destinationSelected(device);
}

// --- Adding, firing and deleting ---

void CUserCreatedPDU::addUserTraffic(Traffic::CUserTraffic* traffic)
{
    // Takes over the traffic in both outcomes: it is either scheduled or deleted here, so the
    // caller must not use the pointer afterwards. Null is ignored.
    if (!traffic)
        return;
    CAnimationController::instance()->hideFrame();
    // No engine lock is taken in this method, unlike the deletions below: holding it during
    // scheduleUserTraffic() would turn round the order of the two locks, which invites a deadlock.
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    // The controller takes its own lock, then the engine lock.
    const bool scheduled = simulation && simulation->scheduleUserTraffic(traffic);
    if (!scheduled) {
        // No scenario took it: nothing else holds it.
        delete traffic;
        return;
    }
    populatePDUList();
    if (isSimulationMode())
        emit refreshEventList();
}

// The pointer is dead after this call. The event list is cleared and the rows are rebuilt, since
// the indexes behind the deleted PDU have moved up.
void CUserCreatedPDU::removeUserTraffic(Traffic::CUserTraffic* traffic)
{
    if (CScenario* scenario = currentScenario()) {
        Simulation::CEngineLock lock;
        scenario->deleteUserTraffic(traffic);
    }
    emit clearEventList();
    populatePDUList();
}

// The number is an index into the current scenario, as shown in the Num cell, and one outside it
// is ignored. The rebuild renumbers the rows: with 0 to 3 in the list, deleting 1 turns 2 and 3
// into 1 and 2.
void CUserCreatedPDU::deletePduAt(int num)
{
    CScenario* scenario = currentScenario();
    if (!scenario || num < 0 || num >= scenario->getUserTrafficCount())
        return;
    {
        Simulation::CEngineLock lock;
        scenario->deleteUserTrafficAt(num);
    }
    emit clearEventList();
    populatePDUList();
}

QColor CUserCreatedPDU::chooseColour()
{
    return QColorDialog::getColor(Qt::white, this);
}

// Turns the row back into its traffic through the Num cell and acts on the column that was hit. A
// number that does not parse or no longer fits the scenario ends the call, so a stale row does
// nothing. Columns without a case have no action.
void CUserCreatedPDU::m_PDUListView_doubleClicked(QTreeWidgetItem* row, const QPoint&, int column)
{
    if (!row || column < 0)
        return;
    CScenario* scenario = currentScenario();
    bool numeric = false;
    const int num = row->text(PduColumn::eNum).toInt(&numeric);
    if (!scenario || !numeric || num < 0 || num >= scenario->getUserTrafficCount())
        return;
    Traffic::CUserTraffic* traffic = scenario->getUserTrafficAt(num);
    switch (column) {
    case PduColumn::eFire:
        qCDebug(lcUserPdu).noquote() << "FIRE NOW: " + row->text(PduColumn::eSource);
        {
            Simulation::CEngineLock lock;
            traffic->start();
        }
        if (isSimulationMode())
            emit refreshEventList();
        return;
    case PduColumn::eColor: {
        playOptionSound(QStringLiteral("/../Sounds/colorChangeButton.wav"));
        const QColor chosen = chooseColour();
        // A cancelled colour dialog returns an invalid colour, and the old one is kept. rgb()
        // carries alpha in its top byte, which the mask removes: 0xff336699 is stored as 0x336699.
        if (chosen.isValid())
            traffic->setColor(static_cast<std::uint32_t>(chosen.rgb() & 0xffffffu));
        QPixmap swatch(15, 15);
        swatch.fill(QColor::fromRgb(static_cast<QRgb>(traffic->getColor() & 0xffffffu)));
        row->setIcon(PduColumn::eColor, QIcon(swatch));
        row->setData(PduColumn::eColor, Qt::UserRole, static_cast<uint>(traffic->getColor() & 0xffffffu));
        CAnimationController::instance()->clear();
        Simulation::postEngineEvent(Simulation::eRefreshEventListEvent);
        Simulation::postEngineEvent(Simulation::eRefreshUserPdusEvent);
        return;
    }
    case PduColumn::eEdit: {
        // The dialog is first built for the traffic's source device and then, once it sits in the
        // dock, filled from the traffic by editTraffic().
        openCreateCustomPDU(dynamic_cast<Device::CDevice*>(traffic->getSourceDevice()));
        CAppWindow* window = mainWindow();
        if (auto* dialog = window ? qobject_cast<CCreateCustomPDU*>(window->getComplexPduDock()->widget()) : nullptr)
            dialog->editTraffic(traffic);
        return;
    }
    case PduColumn::eDelete:
        // A locked activity keeps the PDU, and so its row.
        if (isInterfaceLocked(QStringLiteral("Remove Packet"), shownScenarioName(), QString(), this))
            return;
        deletePduAt(num);
        return;
    default:
        return;
    }
}

void CUserCreatedPDU::m_removePDUBtn_clicked()
{
    // The current row can remain current after it has been deselected, so both are tested;
    // otherwise a PDU that is not highlighted could be deleted.
    QTreeWidgetItem* row = m_PDUListView->currentItem();
    if (!row || !row->isSelected())
        return;
    if (isInterfaceLocked(QStringLiteral("Remove Packet"), shownScenarioName(), QString(), this))
        return;
    deletePduAt(row->text(PduColumn::eNum).toInt());
}

void CUserCreatedPDU::deviceRemoved(Device::CDevice* device)
{
    // A complex PDU dialog of the device goes with it.
    if (CAppWindow* window = mainWindow(); window && window->getComplexPduDock()) {
        auto* dialog = qobject_cast<CCreateCustomPDU*>(window->getComplexPduDock()->widget());
        if (dialog && device && dialog->sourceDevice() == device)
            dialog->hide();
    }
    // The traffic of every scenario is searched, not just that of the current one, because the
    // others would keep pointers to the device and use them once they are switched to.
    CScenarioSet* set = scenarioSet();
    if (!set || !device)
        return;
    {
        Simulation::CEngineLock lock;
        for (int s = 0; s < set->getScenarioCount(); ++s) {
            CScenario* scenario = set->getScenarioAt(s);
            // Runs from the end because a deletion moves the later entries down. With 0, 1 and 2,
            // deleting 1 moves the old 2 to place 1, and the loop goes on with 0; counting up, it
            // would go on with 2 and miss that entry.
            for (int i = scenario->getUserTrafficCount() - 1; i >= 0; --i) {
                Traffic::CUserTraffic* traffic = scenario->getUserTrafficAt(i);
                // Without its source a PDU cannot be sent and is deleted. One that loses only its
                // destination stays, with no destination device, and its row falls back to the
                // destination text.
                if (traffic->getSourceDevice() == device)
                    scenario->deleteUserTrafficAt(i);
                else if (traffic->getDestinationDevice() == device)
                    traffic->setDestinationDevice(nullptr);
            }
        }
    }
    // An armed tool must not keep the removed device either. Without a source, the next click
    // chooses one again.
    if (m_source == device)
        m_source = nullptr;
    if (m_destination == device)
        m_destination = nullptr;
    // Comes after the clean-up, because building the rows asks the traffic's devices for their
    // names.
    populatePDUList();
}

// Swaps the two lists: the one in the panel is hidden while the button is down, and the dock with
// the detached one is shown in its place. Without the dock, just the panel's list changes.
bool CUserCreatedPDU::m_openListWindowBtn_toggled(bool on)
{
    m_PDUListView->setVisible(!on);
    if (CAppWindow* window = mainWindow(); window && window->getPduListDock()) {
        window->getPduListDock()->setVisible(on);
        // The detached list is filled whenever it is shown.
        if (on)
            emit populateListWindow();
    }
    return on;
}

// Signals are not blocked here, so a change runs m_openListWindowBtn_toggled() and moves the lists
// too. A value the button already has emits nothing, so a call prompted by the dock itself does
// not go round in circles.
void CUserCreatedPDU::setListWindowButton(bool on)
{
    m_openListWindowBtn->setChecked(on);
}
