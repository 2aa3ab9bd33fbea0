#include "engine/devices/Bridge.h"

#include "engine/catalogue/Names.h"
#include "engine/catalogue/TranslationDB.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/ports/SwitchPort.h"

namespace Device {

CBridge::CBridge(const QString& name)
    : CSwitch(name)
{
}

CBridge::~CBridge()
{
    setPower(false);
    delete m_moduleTree;
}

QString CBridge::getTranslatedTypeName() const
{
    return CTranslationDB::instance()->text(Names::kBridge);
}

Activity::CTreeNode* CBridge::compare()
{
    return CDevice::compare();
}

void CBridge::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    CDevice::compareWith(node, other);
}

void CBridge::setPower(bool on)
{
    Simulation::CEngineLock lock;
    if (on == m_power)
        return;
    CDevice::setPower(on);
}

std::int64_t CBridge::processingDelayFor(int random)
{
    return static_cast<std::int64_t>(1.0 + 2.0 * random / 32767.0);
}

std::int64_t CBridge::getProcessingDelay()
{
    return processingDelayFor(Util::random());
}

CIPPhone::CIPPhone(const QString& name)
    : CBridge(name)
{
    m_hostName = "IP Phone";
    if (!m_ports.empty())
        m_ports.front()->setPower(false);
    if (auto* lnq = dynamic_cast<CNeighbourDiscovery*>(getLnq()))
        lnq->startDiscovery();
}

CIPPhone::~CIPPhone()
{
    setPower(false);
    delete m_moduleTree;
}

QString CIPPhone::getTranslatedTypeName() const
{
    return CTranslationDB::instance()->text(Names::kIpPhone);
}

void CIPPhone::addPort(Port::CPort* port)
{
    if (!port || port->getDevice() == this)
        return;
    Simulation::CEngineLock lock;
    CBridge::addPort(port);
    if (port->getIndex() != 1)
        return;
    if (auto* switchPort = dynamic_cast<Port::CSwitchPort*>(port))
        switchPort->setAccessMode(false);
    port->setWiringClass(false);
}

void CIPPhone::assignModulePortNames(Port::CModule* root, const std::string&)
{
    if (!root || root->getSlotCount() == 0)
        return;
    const Port::CModule* module = root->getSlotModuleAt(0);
    if (!module)
        return;
    if (module->getPortCount() >= 1)
        module->getPortAt(0)->setName("Switch");
    if (module->getPortCount() >= 2)
        module->getPortAt(1)->setName("PC");
}

void CIPPhone::setVoiceVlan(std::int32_t vlan)
{
    // The VLAN manager, which moves the management interface, comes with the switching core.
    m_voiceVlan = vlan;
}

} // namespace Device
