/*
 * Drives the event list and the playback of simulation mode on top of the controller from
 * Simulation::getSimulation(), which holds the events and the current step. The handlers change
 * the controller first and then rebuild the rows with refreshEventList; playback is the same
 * stepForward repeated by a timer. Whether it plays is recorded in the checked state of the play
 * button alone. Engine notices arrive as custom events in event(). A row's index equals the
 * event's position in the visible list, and the click handlers depend on that.
 */
#include "gui/simulation/SimulationPanel.h"

#include "documents/DocumentHost.h"
#include "documents/NetworkFile.h"
#include "documents/Options.h"
#include "documents/Prompt.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Scenario.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Simulation.h"
#include "engine/core/DeviceBase.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Network.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/DeviceWindows.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/InterfaceLocks.h"
#include "gui/shell/ScreenPlacement.h"
#include "gui/simulation/FilterMenu.h"
#include "gui/simulation/PanelAnimation.h"
#include "gui/simulation/PDUInfo.h"
#include "gui/simulation/SimulationArt.h"
#include "gui/simulation/SimulationToolbar.h"
#include "gui/simulation/SimulationWidgets.h"
#include "gui/workspace/Workspace.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QHideEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>
#include <QtWidgets/QTreeWidget>

#include <algorithm>
#include <optional>

namespace {

using SimulationWidgets::currentDocument;
using SimulationWidgets::currentScenarioName;

// Indexed by the user-traffic type code, so the order is fixed by those codes: 5 gives "ARP", 17
// gives "DNS", and 18 is past the end. An insertion in the middle would relabel the types after
// it.
const char* const kTypeTexts[] = { "ICMP", "TCP", "UDP", "RIPv1", "RIPv2", "ARP", "LNQ", "DHCP", "NAT", "EIGRP",
    "VTP", "STP", "OSPF", "DTP", "TELNET", "TFTP", "HTTP", "DNS" };

// Serves as the test for simulation mode: clearEventList and the engine notices do nothing while
// this is false, which includes the time without a main window.
bool simulationToolbarShown()
{
    CAppWindow* window = mainWindow();
    return window && window->isSimulationToolbarShown();
}

bool workspaceShown()
{
    CAppWindow* window = mainWindow();
    return window && window->currentWorkspace();
}

// Queries a lock with the suppression token added to the item's name, so that showPDUInfoWindow
// can combine several answers and show one warning of its own.
bool lockedSilently(const QString& item, const QString& scenario = QString())
{
    return isInterfaceLocked(item + messageSuppressionToken(), scenario);
}

QString deviceName(const Device::CDeviceBase* device)
{
    return device ? device->getName() : QString();
}

} // namespace

QString trafficTypeText(int type)
{
    if (type < 0 || type >= static_cast<int>(std::size(kTypeTexts)))
        return QString();
    return QString::fromLatin1(kTypeTexts[type]);
}

CSimulationPanel::CSimulationPanel(QWidget* parent, const QString& name, Qt::WindowFlags flags)
    : CBaseSimulationPanel(parent, name.isEmpty() ? QStringLiteral("CSimulationPanel") : name, flags)
{
    setWindowTitle(tr("Simulation Panel"));
    m_playTimer = new QTimer(this);
    m_playTimer->setObjectName(QStringLiteral("playTimer"));
    m_captureTimer = new QTimer(this);
    m_captureTimer->setObjectName(QStringLiteral("captureTimer"));
    connect(m_playBtn, &QPushButton::toggled, this, &CSimulationPanel::playBtn_toggled);
    connect(m_backBtn, &QPushButton::clicked, this, &CSimulationPanel::backBtn_clicked);
    connect(m_forwardBtn, &QPushButton::clicked, this, &CSimulationPanel::forwardBtn_clicked);
    connect(m_clearEventListBtn, &QPushButton::clicked, this, &CSimulationPanel::m_clearEventListBtn_clicked);
    connect(m_resetSimulationBtn, &QPushButton::clicked, this, &CSimulationPanel::m_resetSimulationBtn_clicked);
    // Connected to clicked, which setChecked does not emit: the panel can set the box from the
    // controller without running the handler that clears the recording.
    connect(m_constantDelayCBox, &QCheckBox::clicked, this, &CSimulationPanel::m_constantDelayCBox_clicked);
    connect(m_editFiltersBtn, &QPushButton::clicked, this, &CSimulationPanel::m_editFiltersBtn_clicked);
    connect(m_showAllBtn, &QPushButton::clicked, this, &CSimulationPanel::m_showAllBtn_clicked);
    connect(m_eventListView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int column) {
        m_eventListView_clicked(Qt::LeftButton, item, QCursor::pos(), column);
    });
    connect(m_eventListView, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int column) {
        m_eventListView_doubleClicked(item, QCursor::pos(), column);
    });
    connect(m_playTimer, &QTimer::timeout, this, &CSimulationPanel::timerDone);
    connect(m_captureTimer, &QTimer::timeout, this, &CSimulationPanel::captureTimerDone);
    connect(m_playSpeedSlider, &QSlider::valueChanged, this, &CSimulationPanel::m_playSpeedSlider_valueChanged);
    if (Simulation::CSimulation* simulation = Simulation::getSimulation())
        m_constantDelayCBox->setChecked(simulation->isConstantDelay());
    // The user must not reorder the rows, because their index is used as the position in the
    // controller's visible list.
    m_eventListView->setSortingEnabled(false);
    m_eventListView->header()->setSectionsClickable(false);
    m_eventListView->setIconSize(QSize(20, 20));
    // A click in the Info cell would scroll the list sideways and keep the "Vis." column out of view.
    m_eventListView->setAutoScroll(false);
    // The stretched Info column never shrinks below the width it had when it began to stretch: that is its
    // heading's width, so that an empty list fits without a sideways scroll bar.
    QHeaderView* columns = m_eventListView->header();
    columns->setStretchLastSection(false);
    columns->resizeSection(columns->count() - 1, columns->sectionSizeHint(columns->count() - 1));
    columns->setStretchLastSection(true);
    // Removes the sample row that the base form's languageChange put in.
    m_eventListView->clear();
    m_clearEventListBtn->hide();
    m_filterMenu = new CFilterMenu(mainWindow() ? static_cast<QWidget*>(mainWindow()) : this,
        QStringLiteral("FilterMenu"));
    connect(m_filterMenu, &CFilterMenu::filterTextChanged, this, &CSimulationPanel::updateFilterDisplay);
    m_filtersLbl->setText(m_filterMenu->getFilterListString());
    m_filterMenu->hide();
    setFocusPolicy(Qt::StrongFocus);
    updateFonts();
    updateCaptureMsg();
    // Its two lines show when the panel is shorter than it would like: the list gives way instead.
    const int twoLines = m_capTillLbl->minimumSizeHint().height();
    m_capTillLbl->setMinimumHeight(std::max(m_capTillLbl->minimumHeight(), twoLines));
    // From here on engine notices of these two types are directed at this panel and handled in
    // event(); the destructor takes the registration back.
    Simulation::setEventReceiver(Simulation::eRefreshEventListEvent, this);
    Simulation::setEventReceiver(Simulation::eResetSimulationEvent, this);
}

CSimulationPanel::~CSimulationPanel()
{
    for (int type : { Simulation::eRefreshEventListEvent, Simulation::eResetSimulationEvent }) {
        // Only a registration that still points here is withdrawn, so a receiver set by someone
        // else in the meantime keeps its notices.
        if (Simulation::getEventReceiver(type) == this)
            Simulation::setEventReceiver(type, nullptr);
    }
}

// Stays empty on purpose of content: the base version would write its sample filter text and
// sample row over the live ones.
void CSimulationPanel::languageChange()
{
}

void CSimulationPanel::updateFonts()
{
    const COptions::CFont& stored = COptions::instance().getWorkspaceFont();
    for (QWidget* widget : std::initializer_list<QWidget*> { m_eventListView, m_backBtn, m_playBtn, m_forwardBtn,
             m_resetSimulationBtn, m_editFiltersBtn, m_showAllBtn }) {
        QFont font = widget->font();
        font.setFamily(stored.family);
        // A stored size of 0 or less leaves the widget's own size alone; setPointSize accepts only
        // positive values.
        if (stored.pointSize > 0)
            font.setPointSize(stored.pointSize);
        widget->setFont(font);
    }
}

void CSimulationPanel::refreshEventList()
{
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    if (!simulation)
        return;
    const Traffic::CEventList& visible = simulation->getVisibleEvents();
    const Traffic::CEventList current = simulation->getCurrentEvents();
    // Clearing the list and scrolling to a row can both move the view sideways, so the offset is
    // kept here and put back at the end.
    const int scrollX = m_eventListView->horizontalScrollBar()->value();
    m_eventListView->clear();
    QTreeWidgetItem* lastCurrent = nullptr;
    QList<QTreeWidgetItem*> rows;
    rows.reserve(visible.getCount());
    for (Traffic::CEvent* event : visible) {
        auto* row = new QTreeWidgetItem();
        // Event times are whole milliseconds and shown in seconds: 1234 becomes "1.234".
        row->setText(1, QString::number(event->getTime() / 1000.0, 'f', 3));
        // An event that is not a frame still gets a row with its time, since leaving it out would
        // shift the index of the rows after it.
        if (auto* frame = dynamic_cast<Traffic::CFrameInstance*>(event)) {
            const Device::CDeviceBase* previous = frame->getPreviousDevice();
            row->setText(2, previous ? previous->getName() : QStringLiteral("--"));
            row->setText(3, deviceName(frame->getDevice()));
            if (const Traffic::CUserTraffic* traffic = frame->getUserTraffic()) {
                row->setText(4, trafficTypeText(traffic->getType()));
                row->setIcon(5, QIcon(SimulationArt::swatch(traffic->getColor())));
            }
        }
        // Several events can belong to the current step. Each gets the eye, and lastCurrent ends
        // up as the lowest of their rows.
        if (current.contains(event)) {
            row->setIcon(0, QIcon(SimulationArt::eye()));
            lastCurrent = row;
        }
        rows.push_back(row);
    }
    m_eventListView->addTopLevelItems(rows);
    if (lastCurrent) {
        for (QTreeWidgetItem* row : rows) {
            // The eye icon doubles as the mark for current rows. With single selection the last
            // one visited stays selected, which is the same row the list then scrolls to.
            if (!row->icon(0).isNull())
                m_eventListView->setCurrentItem(row);
        }
        m_eventListView->scrollToItem(lastCurrent, QAbstractItemView::PositionAtTop);
        m_eventListView->horizontalScrollBar()->setValue(scrollX);
    }
    panelAnimation()->refreshView();
    updateCaptureMsg(false);
}

void CSimulationPanel::forwardBtn_clicked()
{
    CWaitCursor wait;
    playOptionSound(QStringLiteral("/../Sounds/movieControlButton.wav"));
    stepForward();
}

// Shared by the forward button and the play timer. A full buffer is handled according to the
// stored option and ends the step there; otherwise the step finishes with the animation, provided
// a workspace is open.
void CSimulationPanel::stepForward()
{
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    if (!simulation)
        return;
    // Must come before captureForward: it compares the current step with the end of the list as
    // they stood before this step. The timer it may start keeps "Capturing... " on show through
    // the refresh below.
    updateCaptureMsg(true);
    simulation->captureForward();
    refreshEventList();
    if (simulation->isEventListFull()) {
        switch (COptions::instance().getBufferFullAction()) {
        case 1:
            panelAnimation()->refreshView();
            clearEventList();
            // Set after clearEventList, whose refresh can write its own text to this label.
            // Clearing also goes through stopPlayback, so automatic play ends here too.
            m_capTillLbl->setText(tr("Buffer Full,\nClearing Events"));
            return;
        case 2:
            // Unchecking the button reaches playBtn_toggled(false), which stops the timer.
            m_playBtn->setChecked(false);
            panelAnimation()->refreshView();
            m_capTillLbl->setText(tr("Buffer Full,\nView Previous Events"));
            return;
        default: {
            // Playback stops before the question opens, so that the play timer cannot start
            // further steps while the dialog waits.
            m_playBtn->setChecked(false);
            panelAnimation()->refreshView();
            const int answer = prompt()->question(tr("Buffer Full -- Corvalumenix 4.11"),
                tr("The maximum number of events has been reached. \nYou may clear the event list and continue "
                   "from where you \nleft off or adjust the filters to view previous events."),
                { tr("Clear Event List"), tr("View Previous Events") }, 1, -1);
            // Answer 0 is the first button, "Clear Event List"; with any other answer the list
            // stays as it is.
            if (answer == 0)
                clearEventList();
            return;
        }
        }
    }
    if (workspaceShown())
        panelAnimation()->refreshAnimated();
}

void CSimulationPanel::backBtn_clicked()
{
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    if (!simulation)
        return;
    playOptionSound(QStringLiteral("/../Sounds/movieControlButton.wav"));
    simulation->stepBack();
    refreshEventList();
    if (workspaceShown())
        panelAnimation()->refreshStill();
}

int CSimulationPanel::playInterval()
{
    // Turns the animation's speed factor into a delay, where a smaller factor means faster play:
    // 0.5 gives 6000 ms and 0.01 about 120 ms.
    return static_cast<int>(panelAnimation()->getSpeed() * 12000);
}

void CSimulationPanel::playBtn_toggled(bool on)
{
    if (on) {
        // Takes the first step at once instead of after a full interval. The button is already
        // checked when toggled arrives, so timerDone does not return early.
        timerDone();
        // The first step may have met a full buffer and stopped playing already.
        if (m_playBtn->isChecked())
            m_playTimer->start(playInterval());
    } else {
        m_playTimer->stop();
    }
    // Reads the button again rather than using `on`: a full buffer in the first step may have
    // unchecked it, and the nested call has then already reported the stop.
    if (CAppWindow* window = mainWindow(); window && window->getSimulationToolbar())
        window->getSimulationToolbar()->showPlaying(m_playBtn->isChecked());
}

void CSimulationPanel::timerDone()
{
    if (!m_playBtn->isChecked())
        return;
    // The interval is set anew on each tick, so a moved speed slider takes effect from the next
    // wait without restarting playback.
    m_playTimer->setInterval(playInterval());
    stepForward();
}

void CSimulationPanel::m_playSpeedSlider_valueChanged(int value)
{
    // 100 is the fastest: the step stays at 1/100 rather than dropping to 0 or back to a slow 1/10.
    const int d = qMax(1, 100 - value);
    panelAnimation()->setSpeed(d / 100.0);
}

void CSimulationPanel::togglePlay()
{
    m_playBtn->toggle();
}

bool CSimulationPanel::isPlaying() const
{
    return m_playBtn->isChecked();
}

void CSimulationPanel::stopPlayback()
{
    // When the button was checked, this emits toggled, and playBtn_toggled stops the timer and
    // updates the toolbar. When it was not, nothing is emitted and only the animation is cleared.
    m_playBtn->setChecked(false);
    panelAnimation()->clear();
}

// The lamp is a text label, so its colour is the palette's text colour.
void CSimulationPanel::setLamp(const QColor& colour)
{
    QPalette palette = m_ledLbl->palette();
    palette.setColor(QPalette::WindowText, colour);
    m_ledLbl->setPalette(palette);
}

void CSimulationPanel::updateCaptureMsg()
{
    updateCaptureMsg(false);
}

// Chooses between "no captures", "Capturing... " and the captured time. The last two are touched
// only when the current step reaches the end of the visible list; while the user looks at earlier
// events the label keeps its text.
void CSimulationPanel::updateCaptureMsg(bool capturing)
{
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    if (!simulation)
        return;
    if (simulation->getAllEvents().isEmpty() && !capturing) {
        setLamp(Qt::gray);
        m_capTillLbl->setText(tr("Captured to:\n (no captures)"));
        return;
    }
    const int lastVisible = simulation->getVisibleEvents().getCount() - 1;
    // Index of the last event in the current step. With 10 visible events and a step of 3 starting
    // at index 7, both values are 9, so the next forward step has to capture.
    const int lastOfStep = simulation->getCurrentEventIndex() + simulation->getCurrentEvents().getCount() - 1;
    // While the one-second timer runs the green lamp stays, even though refreshEventList calls in
    // here with false right after the capture.
    if (m_captureTimer->isActive())
        return;
    if (capturing && lastVisible == lastOfStep) {
        setLamp(Qt::green);
        m_capTillLbl->setText(tr("Capturing... "));
        m_captureTimer->start(1000);
    } else if (lastVisible == lastOfStep) {
        captureTimerDone();
    }
}

void CSimulationPanel::captureTimerDone()
{
    // Also called directly from updateCaptureMsg with the timer idle, where stopping it has no
    // effect. As a timeout handler it makes the repeating timer fire once.
    m_captureTimer->stop();
    setLamp(Qt::gray);
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    if (!simulation || simulation->getAllEvents().isEmpty()) {
        m_capTillLbl->setText(tr("Captured to:\n (no captures)"));
        return;
    }
    m_capTillLbl->setText(
        tr("Captured to:\n %1 s").arg(QString::number(simulation->getSimulationTime() / 1000.0, 'f', 3)));
}

void CSimulationPanel::clearEventList()
{
    CWaitCursor wait;
    if (!simulationToolbarShown())
        return;
    // Playback and the PDU window go first, because both work on events of the recording that
    // enterSimulationMode starts over.
    stopPlayback();
    closePDUInfoWindow();
    if (Simulation::CSimulation* simulation = Simulation::getSimulation())
        simulation->enterSimulationMode();
    refreshEventList();
}

void CSimulationPanel::m_clearEventListBtn_clicked()
{
    clearEventList();
}

void CSimulationPanel::m_resetSimulationBtn_clicked()
{
    clearEventList();
}

void CSimulationPanel::m_constantDelayCBox_clicked()
{
    // The recording is emptied before the new delay setting is passed on. Outside simulation mode
    // clearEventList returns early, yet the setting still reaches the controller.
    clearEventList();
    if (Simulation::CSimulation* simulation = Simulation::getSimulation())
        simulation->setConstantDelay(m_constantDelayCBox->isChecked());
}

void CSimulationPanel::resetNetworkBtn_clicked()
{
    const int answer = prompt()->question(tr("Reset Network? -- Corvalumenix 4.11"),
        tr("Configurations not in the startup configuration will be lost.\nReset the network?"),
        { tr("Yes"), tr("No") }, 0, -1);
    if (answer != 0)
        return;
    CNetworkFile* document = currentDocument();
    stopPlayback();
    closePDUInfoWindow();
    // A device window would show the configuration the reset throws away.
    deviceWindows()->closeAllDeviceDialogs();
    m_eventListView->clear();
    Simulation::CScheduler* scheduler = document ? document->getScheduler() : nullptr;
    // Remembers whether the pause is made here, so that a scheduler already paused before the
    // reset is not set running at the end.
    const bool pausedHere = scheduler && !scheduler->isPaused();
    if (pausedHere)
        scheduler->pause();
    if (Simulation::CSimulation* simulation = Simulation::getSimulation())
        simulation->resetSimulation();
    // Rebuilt while the scheduler is still paused, so the list shows the state right after the
    // reset.
    refreshEventList();
    if (pausedHere)
        scheduler->resume();
}

void CSimulationPanel::m_eventListView_clicked(int button, QTreeWidgetItem* item, const QPoint& point, int column)
{
    // Column 5 is Info, the only one that opens the PDU window; a click elsewhere just selects the
    // row.
    if (column != 5 || !item)
        return;
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    const int position = m_eventListView->indexOfTopLevelItem(item);
    if (!simulation || position < 0 || position >= simulation->getVisibleEvents().getCount())
        return;
    if (auto* frame = dynamic_cast<Traffic::CFrameInstance*>(simulation->getVisibleEvents().getEventAt(position)))
        showPDUInfoWindow(frame);
}

void CSimulationPanel::m_eventListView_doubleClicked(QTreeWidgetItem* item, const QPoint& point, int column)
{
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    const int position = item ? m_eventListView->indexOfTopLevelItem(item) : -1;
    if (!simulation || position < 0)
        return;
    simulation->setCurrentEventIndex(position);
    // Posted rather than called: refreshEventList deletes the rows, and the tree is still
    // delivering the double click for one of them.
    QCoreApplication::postEvent(this, new Simulation::CEngineEvent(Simulation::eRefreshEventListEvent));
}

void CSimulationPanel::showPDUInfoWindow(Traffic::CFrameInstance* frame)
{
    CAppWindow* window = mainWindow();
    if (!frame || !window || !window->getPduInfoDock())
        return;
    const QString scenario = currentScenarioName();
    // An empty scenario asks for the lock that holds everywhere, the next check for the one of the
    // current scenario. Either is enough to keep the window closed.
    if (isInterfaceLocked(QStringLiteral("Open All PDU Info"), QString(), QString(), this))
        return;
    if (isInterfaceLocked(QStringLiteral("Open PDU Info"), scenario, QString(), this))
        return;
    // A direction without a PDU counts as locked. A frame with only an inbound PDU that is locked
    // still opens as long as the OSI view is free.
    const bool inLocked = !frame->getInboundPdu() || lockedSilently(QStringLiteral("Open All InBound PDU Info"))
        || lockedSilently(QStringLiteral("Open InBound PDU Info"), scenario);
    const bool outLocked = !frame->getOutboundPdu() || lockedSilently(QStringLiteral("Open All OutBound PDU Info"))
        || lockedSilently(QStringLiteral("Open OutBound PDU Info"), scenario);
    const bool osiLocked = lockedSilently(QStringLiteral("Open All OSI PDU Info"))
        || lockedSilently(QStringLiteral("Open OSI PDU Info"), scenario);
    if (inLocked && outLocked && osiLocked) {
        prompt()->warning(tr("Interface Locked -- Corvalumenix 4.11"), tr("All PDU views are locked"));
        return;
    }
    QDockWidget* dock = window->getPduInfoDock();
    dock->hide();
    closePDUInfoWindow();
    auto* info = new CPDUInfo(dock, frame, QStringLiteral("PDU Info"));
    // Taken before the dock gets the widget, because the dock's layout then resizes it and the
    // size it was created with would be lost.
    const QSize drawn = info->size();
    dock->setWidget(info);
    dock->show();
    fitPduWindow(dock, info, drawn, window);
    dock->raise();
}

void CSimulationPanel::fitPduWindow(QDockWidget* dock, CPDUInfo* info, const QSize& drawn, QWidget* window)
{
    // At least as large as the window is drawn, then grown until every layer box shows its whole text, as far
    // as the screen's free part allows.
    const QSize room = availableArea(window).size();
    // What the dock needs beyond its content: a 620 x 440 dock around a 600 x 400 widget gives 20
    // x 40, which is added to the drawn size.
    const QSize titleBar = dock->size() - info->size();
    dock->resize(dock->size().expandedTo(drawn + titleBar).boundedTo(room));
    // Resizing can change how much text is missing, so the shortfall is measured again after each
    // growth. A shortfall of 30 x 12 adds 60 to the width and 12 to the height. The loop ends when
    // nothing is missing, when the screen's room is used up, or after eight rounds.
    for (int i = 0; i < 8; ++i) {
        const QSize shortfall = info->layerTextShortfall();
        const QSize grown = (dock->size() + QSize(2 * shortfall.width(), shortfall.height())).boundedTo(room);
        if (shortfall.isNull() || grown == dock->size())
            break;
        dock->resize(grown);
    }
    // Over the main window the first time; later where the last one was left, on the screen either way.
    std::optional<QPoint> corner;
    if (m_pduWindowPlaced)
        corner = dock->pos();
    placeOnScreen(dock, window, corner);
    m_pduWindowPlaced = true;
}

void CSimulationPanel::closePDUInfoWindow()
{
    CAppWindow* window = mainWindow();
    QDockWidget* dock = window ? window->getPduInfoDock() : nullptr;
    if (!dock)
        return;
    dock->hide();
    if (QWidget* old = dock->widget()) {
        // The widget is detached before it is deleted, so the dock keeps no pointer to it.
        // Deletion is immediate; a pointer to the old window must not be used after this call.
        dock->setWidget(nullptr);
        delete old;
    }
}

void CSimulationPanel::m_editFiltersBtn_clicked()
{
    // The menu is brought up to date before exec, which blocks until it closes. Changes made in it
    // come back through filterTextChanged and updateFilterDisplay.
    m_filterMenu->updateView();
    m_filterMenu->exec(QCursor::pos());
}

void CSimulationPanel::m_showAllBtn_clicked()
{
    m_filterMenu->enableAllFilters(true);
}

void CSimulationPanel::updateFilterDisplay(const QString& text)
{
    m_filtersLbl->setText(text);
    // What was drawn belongs to the old visible list.
    panelAnimation()->clear();
    refreshEventList();
}

void CSimulationPanel::updateFilters()
{
    stopPlayback();
    closePDUInfoWindow();
    m_filterMenu->updateView();
    m_filtersLbl->setText(m_filterMenu->getFilterListString());
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    CNetworkFile* document = currentDocument();
    if (simulation && document)
        simulation->setEventFilter(document->getFilters());
    if (simulation)
        m_constantDelayCBox->setChecked(simulation->isConstantDelay());
}

bool CSimulationPanel::event(QEvent* event)
{
    if (event->type() == static_cast<QEvent::Type>(Simulation::eRefreshEventListEvent)) {
        if (simulationToolbarShown())
            refreshEventList();
        // The notice counts as handled even outside simulation mode, so it is dropped rather than
        // kept for later or passed to the base class.
        return true;
    }
    if (event->type() == static_cast<QEvent::Type>(Simulation::eResetSimulationEvent)) {
        if (simulationToolbarShown())
            clearEventList();
        return true;
    }
    return CBaseSimulationPanel::event(event);
}

void CSimulationPanel::hideEvent(QHideEvent* event)
{
    CBaseSimulationPanel::hideEvent(event);
    CAppWindow* window = mainWindow();
    // A spontaneous hide comes from the window system, for example on minimising, and does not
    // mean that the list was closed. Hiding during the shutdown of the main window is not
    // announced either.
    if (!event->spontaneous() && !(window && window->isClosing()))
        emit eventListShown(false);
}
