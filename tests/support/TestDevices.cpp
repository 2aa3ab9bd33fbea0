/*
 * Gives engine tests a bare device and a recording process, and joins two of each into a small
 * cabled network. A signal given to one side's send() goes down through the process's first lower
 * process, the port, over the copper cable, and is recorded by the process above the other port.
 * Port events take a separate path into the event list, and a medium coming up is answered by
 * raising the line protocol. The two-device set-up installs its own simulation and network as the
 * current ones, and these are swapped back when it is destroyed.
 */
#include "tests/support/TestDevices.h"

#include "engine/catalogue/FlowChartNode.h"
#include "engine/catalogue/Names.h"
#include "engine/catalogue/TranslationDB.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Scheduler.h"
#include "engine/ports/Module.h"
#include "engine/ports/PortEvent.h"

#include <array>

namespace Test {
namespace {

// Indexed by device type code, so the order must follow the codes. An entry left out at the end
// would still compile and leave a null pointer there.
constexpr std::array<const char*, Device::kDeviceTypeCount> kStems = {
    Names::kRouter,
    Names::kSwitch,
    Names::kCloud,
    Names::kBridge,
    Names::kHub,
    Names::kRepeater,
    Names::kAccessPoint,
    Names::kPc,
    Names::kServer,
    Names::kPrinter,
    Names::kWirelessRouter,
    Names::kIpPhone,
    Names::kDslModem,
    Names::kCableModem,
};

// Without a current scheduler the time is 0, so a record can be made outside simulated time too.
std::uint64_t clockNow()
{
    Simulation::CScheduler* scheduler = Simulation::CScheduler::currentScheduler();
    return scheduler ? scheduler->currentTime() : 0;
}

} // namespace

CTestDevice::CTestDevice(int type, const QString& name)
    : Device::CDevice(name)
    , m_type(type)
{
}

CTestDevice::~CTestDevice()
{
    setPower(false);
    // The listeners are the test's, often declared after the device and gone already: they hear no removal.
    m_listeners.clear();
    // Ports first, then the tree with the ports it owns; each leaves the device as it goes.
    while (!m_ownedPorts.empty()) {
        // Held in a local so that the port is still alive during removePort and is deleted at the
        // end of each round. Ports go in reverse order of creation.
        std::unique_ptr<Port::CPort> port = std::move(m_ownedPorts.back());
        m_ownedPorts.pop_back();
        removePort(port.get());
    }
    m_ownedTree.reset();
}

std::string CTestDevice::getTypeName() const
{
    return Device::deviceTypeToString(m_type);
}

QString CTestDevice::getTranslatedTypeName() const
{
    // The constructor takes any int as type, so a code outside the table gets an empty text
    // instead of an index past its end.
    if (m_type < 0 || m_type >= Device::kDeviceTypeCount)
        return QString();
    return CTranslationDB::instance()->text(kStems[static_cast<std::size_t>(m_type)]);
}

void CTestDevice::setDefaults()
{
    ++m_defaultsCount;
    for (Port::CPort* port : m_ports)
        port->setDefaultSettings();
}

std::int64_t CTestDevice::getProcessingDelay()
{
    // Tests whether a delay is set, not its value: a fixed delay of 0 is used as 0.
    return m_fixedDelay ? *m_fixedDelay : Device::CDevice::getProcessingDelay();
}

Port::CPort* CTestDevice::createPort(int type, const std::string& name)
{
    m_ownedPorts.push_back(std::make_unique<Port::CPort>(type));
    Port::CPort* port = m_ownedPorts.back().get();
    port->setName(name);
    addPort(port);
    return port;
}

void CTestDevice::adoptModuleTree(Port::CModule* root)
{
    m_ownedTree.reset(root);
    setModuleTree(root);
}

CRecordingProcess::CRecordingProcess(Device::CDevice* device)
    : CProcess(device)
{
}

bool CRecordingProcess::processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param,
    CProcess*, Traffic::CFrameInstance* frame)
{
    // Runs before the clone is taken, so whatever the hook changes in the signal shows in the
    // recorded copy. A null signal skips the hook but is still recorded, with an empty signal.
    if (onReceive && signal)
        onReceive(signal);
    CReception reception;
    reception.time = clockNow();
    reception.signal.reset(signal ? signal->clone() : nullptr);
    reception.port = port;
    reception.param = param;
    reception.frame = frame;
    // Values are copied out because the frame pointer may dangle once this call returns. Without a
    // frame the fields keep their defaults.
    if (frame) {
        reception.frameDelay = frame->getDelay();
        reception.frameTime = frame->getTime();
        reception.frameDevice = frame->getDevice();
        reception.framePreviousDevice = frame->getPreviousDevice();
        reception.framePort = frame->getPort();
        reception.frameCollision = frame->isCollision();
        reception.frameCollided = frame->isCollided();
        // Both lists grow together: index i in each belongs to the same decision.
        for (int i = 0; i < frame->getDecisionCount(); ++i) {
            reception.frameSteps.push_back(frame->getDecisionAt(i)->getNode()->getName());
            reception.frameTexts.push_back(frame->getDecisionAt(i)->getText());
        }
    }
    receptions.push_back(std::move(reception));
    return true;
}

bool CRecordingProcess::processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param,
    CProcess*, Traffic::CFrameInstance* frame)
{
    // With no port below, the send is refused and not recorded. Otherwise only the first lower
    // process is used, and this process names itself as the caller.
    if (m_lowerProcesses.empty())
        return false;
    return m_lowerProcesses.front()->processSend(signal, port, param, this, frame);
}

bool CRecordingProcess::send(Traffic::CSignal* signal, Traffic::CFrameInstance* frame)
{
    return processSend(signal, nullptr, nullptr, nullptr, frame);
}

void CRecordingProcess::processEvent(Device::CDeviceEvent* event)
{
    // Device events that are not port events are dropped without a record.
    auto* portEvent = dynamic_cast<Port::CPortEvent*>(event);
    if (!portEvent)
        return;
    events.push_back(
        CEventRecord { clockNow(), portEvent->getKind(), portEvent->getPort(), event->getClassName() });
    // Comes after the record is stored, so any event raised by this answer lands behind the
    // medium-up event in the list.
    if (m_answersLinkUp && portEvent->getKind() == Port::eMediumUp && portEvent->getPort())
        portEvent->getPort()->setProtocolUp(true);
}

std::vector<int> CRecordingProcess::eventKinds() const
{
    std::vector<int> kinds;
    for (const CEventRecord& record : events)
        kinds.push_back(record.kind);
    return kinds;
}

void CRecordingProcess::clear()
{
    receptions.clear();
    events.clear();
}

CTwoDevices::CTwoDevices(int typeA, int typeB, std::int64_t processingDelay)
    : upperA(std::make_unique<CRecordingProcess>())
    , upperB(std::make_unique<CRecordingProcess>())
{
    // Both are made current before the first device is created, so that devices, ports and cable
    // are all set up under them.
    Simulation::setSimulation(&simulation);
    CNetwork::setCurrentNetwork(&network);
    deviceA = new CTestDevice(typeA);
    deviceB = new CTestDevice(typeB);
    network.addDevice(deviceA);
    network.addDevice(deviceB);
    deviceA->setFixedProcessingDelay(processingDelay);
    deviceB->setFixedProcessingDelay(processingDelay);
    portA = deviceA->createPort(Port::eCopperFastEthernet, "FastEthernet0");
    portB = deviceB->createPort(Port::eCopperFastEthernet, "FastEthernet0");
    // Each recorder is attached before its port is initialised and powered, so it is there to
    // answer when the cable brings the link up.
    upperA->addLowerProcess(portA);
    upperB->addLowerProcess(portB);
    portA->init();
    portB->init();
    deviceA->setPower(true);
    deviceB->setPower(true);
    cable = new Link::CCopper(Link::CCopper::eCrossOver, 0);
    cable->connectPorts(portA, portB);
    network.addLink(cable);
    // Drops what the set-up itself recorded; a test starts with empty lists on lines that are
    // already up.
    upperA->clear();
    upperB->clear();
}

// m_restore is declared before simulation and network, so it reads the old pointers before those
// exist and, as members die in reverse order, writes them back after they are gone.
CTwoDevices::CRestore::~CRestore()
{
    CNetwork::setCurrentNetwork(network);
    Simulation::setSimulation(simulation);
}

Traffic::CFrameInstance* CTwoDevices::openEvent(Device::CDevice* device, int trafficType)
{
    return Traffic::openOwnEvent(device, trafficType, 0);
}

} // namespace Test
