/*
 * Decides, at each step of simulation mode, which frame instances get a drawing on the logical
 * view and when those drawings go. The three public refreshes meet in one private routine, which
 * drops outdated managers, gathers the simulation's events by device and makes a manager for each
 * frame that has none. Managers sit in two maps keyed by frame pointer, one for still drawings and
 * one for running ones, and both belong to the canvas last refreshed. A timer advances that
 * canvas, while a separate marker frame follows a chosen device. The simulation panel reaches all
 * this through a small adapter at the end.
 */
#include "gui/simulation/AnimationController.h"

#include "engine/core/FrameInstance.h"
#include "engine/core/Simulation.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/GuiSeam.h"
#include "gui/simulation/PacketAnimation.h"
#include "gui/simulation/PanelAnimation.h"
#include "gui/simulation/PduArt.h"
#include "gui/workspace/ClusterItem.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/Workspace.h"

#include <QtCore/QTimer>
#include <QtWidgets/QGraphicsScene>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

CAnimationController* CAnimationController::instance()
{
    static CAnimationController* controller = new CAnimationController();
    return controller;
}

CAnimationController::CAnimationController()
    : m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("Animation Controller"));
    m_timer->setObjectName(QStringLiteral("canvasAdvance"));
    m_timer->setInterval(kAdvancePeriod);
    // m_canvas is a QPointer, so it turns null when the scene is destroyed. The next tick then
    // stops the timer, and a later refresh starts it again.
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (m_canvas)
            m_canvas->advance();
        else
            m_timer->stop();
    });
}

// Out-of-range values are pulled to the nearest limit rather than refused: 0 becomes 0.01 and 3
// becomes 1.0. Managers receive the speed when they are made.
void CAnimationController::setSpeed(double speed)
{
    m_speed = std::clamp(speed, kMinSpeed, kMaxSpeed);
}

void CAnimationController::setAutoAdvance(bool on)
{
    m_autoAdvance = on;
    // Without a canvas there is nothing to advance, so the timer stays off here and refresh()
    // starts it once a canvas is known.
    if (!on)
        m_timer->stop();
    else if (m_canvas)
        m_timer->start();
}

// Null while the main window is missing or invisible, or has no current workspace. Callers treat
// that as nothing to draw on.
CLogicalWorkspace* CAnimationController::shownView() const
{
    CAppWindow* window = mainWindow();
    if (!window || !window->isVisible())
        return nullptr;
    CWorkspace* workspace = window->currentWorkspace();
    return workspace ? workspace->logicalView() : nullptr;
}

void CAnimationController::refreshAnimated()
{
    refresh(true);
}

void CAnimationController::refreshStill()
{
    refresh(false);
}

// Does the same work as refreshStill(): frames without a manager are drawn still, while a running
// one whose event is still listed goes on running.
void CAnimationController::refreshView()
{
    refresh(false);
}

void CAnimationController::refresh(bool animated)
{
    CLogicalWorkspace* view = shownView();
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    if (!view || !simulation)
        return;
    // Animation is drawn on the logical view whichever view the workspace shows.
    if (m_canvas != view->canvas()) {
        // The managers' items belong to the old canvas, so they are released before m_canvas moves
        // to the new one.
        clear();
        m_canvas = view->canvas();
    }
    if (m_autoAdvance && !m_timer->isActive())
        m_timer->start();
    // Must come before the new managers are made: it empties m_still, so each still frame is built
    // afresh with its present place and count.
    removeFinished();
    for (const auto& [frame, manager] : m_running)
        if (manager->isPaused())
            manager->resume();

    Traffic::CEventList drawn = simulation->getCurrentEvents();
    for (Traffic::CEvent* event : simulation->getEventsInTransit())
        drawn.append(event);
    // The PDUs of each device, in list order; the devices in the network's order.
    std::unordered_map<const Device::CDeviceBase*, std::vector<Traffic::CFrameInstance*>> byDevice;
    // Events that are not frame instances have no drawing and fall out at this cast.
    for (Traffic::CEvent* event : drawn)
        if (auto* frame = dynamic_cast<Traffic::CFrameInstance*>(event))
            byDevice[frame->getDevice()].push_back(frame);
    CNetwork* network = CNetwork::currentNetwork();
    if (!network)
        return;
    // Found devices are erased from the map, so the loop ends as soon as the last one is served.
    // Frames of a device outside the network stay in the map and are not drawn.
    for (unsigned i = 0; i < network->getNumberOfDevices() && !byDevice.empty(); ++i) {
        const auto found = byDevice.find(network->getDeviceByIndex(i));
        if (found == byDevice.end())
            continue;
        const std::vector<Traffic::CFrameInstance*>& frames = found->second;
        const int count = static_cast<int>(frames.size());
        bool arrivals = false;
        std::vector<CPacketAnimationManager*> madeHere;
        for (int k = 0; k < count; ++k) {
            Traffic::CFrameInstance* frame = frames[static_cast<std::size_t>(k)];
            if (frame->getPreviousDevice())
                arrivals = true;
            // A PDU already running keeps its manager, and its place in the grid.
            if (m_running.count(frame) || m_still.count(frame))
                continue;
            // k and count give the frame's place among the PDUs of its device. With one arrived
            // and one locally created PDU, they get places 0 and 1 of 2, and the second is then
            // hidden.
            auto* manager = new CPacketAnimationManager(view, frame, k, count, animated, m_speed);
            (animated ? m_running : m_still)[frame] = manager;
            if (!frame->getPreviousDevice())
                madeHere.push_back(manager);
        }
        // PDUs created at a device wait while PDUs arrive at it.
        if (arrivals)
            for (CPacketAnimationManager* manager : madeHere)
                manager->setHidden(true);
        byDevice.erase(found);
    }
}

// The manager must already be out of both maps, or they would keep a dangling pointer.
void CAnimationController::release(CPacketAnimationManager* manager)
{
    manager->deleteItems();
    delete manager;
}

void CAnimationController::removeFinished()
{
    std::map<Traffic::CFrameInstance*, CPacketAnimationManager*> still;
    // The map is emptied before its managers are deleted, so a call to forget() during the release
    // finds no half-deleted entry.
    still.swap(m_still);
    for (const auto& [frame, manager] : still)
        release(manager);
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    std::unordered_set<const Traffic::CEvent*> needed;
    if (simulation) {
        for (const Traffic::CEvent* event : simulation->getCurrentEvents())
            needed.insert(event);
        for (const Traffic::CEvent* event : simulation->getEventsInTransit())
            needed.insert(event);
    }
    // Running managers survive while their frame is current or in transit. The frame is compared
    // by address alone and not dereferenced, since it may no longer exist.
    for (auto it = m_running.begin(); it != m_running.end();) {
        if (needed.count(it->first)) {
            ++it;
            continue;
        }
        CPacketAnimationManager* manager = it->second;
        // Erasing first yields the next valid iterator and takes the manager out of the map before
        // it is deleted.
        it = m_running.erase(it);
        release(manager);
    }
}

void CAnimationController::clear()
{
    std::map<Traffic::CFrameInstance*, CPacketAnimationManager*> still;
    std::map<Traffic::CFrameInstance*, CPacketAnimationManager*> running;
    still.swap(m_still);
    running.swap(m_running);
    for (const auto& [frame, manager] : still)
        release(manager);
    for (const auto& [frame, manager] : running)
        release(manager);
}

CPacketAnimationManager* CAnimationController::managerOf(const Traffic::CFrameInstance* frame) const
{
    // The maps are keyed by non-const pointers; the cast serves the lookup and nothing is changed
    // through it.
    auto* key = const_cast<Traffic::CFrameInstance*>(frame);
    if (const auto found = m_running.find(key); found != m_running.end())
        return found->second;
    if (const auto found = m_still.find(key); found != m_still.end())
        return found->second;
    return nullptr;
}

// Searches by value because the caller has the manager but not its frame. It removes entries
// without deleting the manager, whose deletion is already under way elsewhere.
void CAnimationController::forget(CPacketAnimationManager* manager)
{
    for (auto* map : { &m_still, &m_running })
        for (auto it = map->begin(); it != map->end();)
            it = it->second == manager ? map->erase(it) : std::next(it);
}

void CAnimationController::showFrame(Device::CDevice* device)
{
    // Only one marker at a time: an earlier one would stay on the canvas for good.
    hideFrame();
    CLogicalWorkspace* view = shownView();
    if (!view || !device)
        return;
    CComponentItem* icon = view->findComponentItem(device);
    QPointF point;
    // A device inside a nested cluster has no visible icon at this level, so the marker goes on
    // the cluster item that holds it. With neither, no marker is shown.
    if (icon && view->isDeviceInCurrentCluster(device))
        point = icon->centrePoint();
    else if (CClusterItem* holder = icon ? view->getCurrentClusterItem(icon, view->getParentCluster()) : nullptr)
        point = holder->centrePoint();
    else
        return;
    m_frame = new CImagedCanvasItem(PduArt::selectionFrame(), view->canvas(), view->getTopZ() + 1);
    m_frameView = view;
    m_frame->setPos(point.toPoint());
    m_frame->show();
}

void CAnimationController::hideFrame()
{
    // A marker whose view went was deleted with its canvas.
    if (m_frame && m_frameView)
        delete m_frame;
    m_frame = nullptr;
    m_frameView = nullptr;
}

void CAnimationController::playMoveSound()
{
    playOptionSound(QStringLiteral("/../Sounds/packetMove.wav"));
}

void CAnimationController::playCrashSound()
{
    playOptionSound(QStringLiteral("/../Sounds/packetCrash.wav"));
}

namespace {

// Keeps no state of its own; speed and drawings live in the controller, so the panel and direct
// callers see the same values.
class CControllerPanelAnimation : public CPanelAnimation
{
public:
    double getSpeed() const override { return CAnimationController::instance()->getSpeed(); }
    void setSpeed(double speed) override { CAnimationController::instance()->setSpeed(speed); }
    void refreshAnimated() override { CAnimationController::instance()->refreshAnimated(); }
    void refreshStill() override { CAnimationController::instance()->refreshStill(); }
    void refreshView() override { CAnimationController::instance()->refreshView(); }
    void clear() override { CAnimationController::instance()->clear(); }
};

} // namespace

CPanelAnimation* controllerPanelAnimation()
{
    static CControllerPanelAnimation adapter;
    return &adapter;
}
