/*
 * Owns one CEigrpProcess per autonomous system and passes traffic between them and the single
 * process below. A received packet goes to the process found by its AS number, while a sent one
 * goes straight down. addProcess and removeProcess keep the owning list, the lookup map, the
 * device's event listeners and the routing process in step. init has to run before anything can be
 * sent, because it sets the lower process. Comparing and populating pair tree nodes with processes
 * through the AS number in the node's text.
 */
#include "engine/protocols/eigrp/EigrpMainProcess.h"

#include "engine/catalogue/steps/Eigrp.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/TypeCast.h"
#include "engine/devices/Device.h"
#include "engine/protocols/eigrp/EigrpPacket.h"
#include "engine/protocols/eigrp/EigrpProcess.h"
#include "engine/protocols/routing/RoutingProcess.h"

#include <iostream>

namespace Eigrp {

using namespace Catalogue::Eigrp;

CEigrpMainProcess::CEigrpMainProcess(Device::CDevice* router, Routing::CRoutingProcess* routingProcess)
    : CProcess(router)
    , m_routingProcess(routingProcess)
{
}

CEigrpMainProcess::~CEigrpMainProcess()
{
    // Goes through removeProcess, so the device and the routing process are told to let go of each
    // process before it is deleted.
    reset();
}

void CEigrpMainProcess::init()
{
    // Exactly one lower process is accepted; none at all throws as well.
    if (getLowerProcessCount() != 1) {
        std::cerr << "Eigrp::CEigrpMainProcess has more than one lower process.\n";
        throw Util::CEngineException("Eigrp::CEigrpMainProcess has more than one lower process.");
    }
    m_lower = getLowerProcessAt(0);
}

bool CEigrpMainProcess::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    auto* packet = Util::typeCast<CEigrpPacket>(signal);
    if (!packet)
        return false;
    const auto it = m_processMap.find(packet->getAsNumber());
    if (it != m_processMap.end())
        return it->second->processReceive(signal, port, param, this, frame);
    Traffic::addStep(frame, CEigrpMainProcess_no_as);
    // The frame is optional. Without one the packet is still refused, only the drop is not
    // recorded.
    if (frame)
        frame->setDropped(true);
    return false;
}

bool CEigrpMainProcess::processSend(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    if (!m_lower)
        return false;
    return m_lower->processSend(signal, port, param, this, frame);
}

// Returns false and changes nothing when the AS number is already running. The order matters: the
// lower process is attached before init, and both debug flags are copied in before
// startEigrpOnPorts, so the first activity on the ports already follows them.
bool CEigrpMainProcess::addProcess(std::uint32_t asNumber)
{
    if (findProcess(asNumber))
        return false;
    auto process = std::make_unique<CEigrpProcess>(getDevice(), asNumber, m_routingProcess);
    CEigrpProcess* added = process.get();
    m_processes.push_back(std::move(process));
    added->addLowerProcess(this);
    added->init();
    m_processMap[asNumber] = added;
    if (Device::CDevice* device = getDevice())
        device->addEventListener(added);
    if (m_routingProcess)
        m_routingProcess->addRoutingProtocol(added);
    added->setDebugFsm(m_debugFsm);
    added->setDebugPackets(m_debugPackets);
    added->startEigrpOnPorts();
    return true;
}

bool CEigrpMainProcess::removeProcess(std::uint32_t asNumber)
{
    for (auto it = m_processes.begin(); it != m_processes.end(); ++it) {
        if ((*it)->getAsNumber() != asNumber)
            continue;
        // Ownership moves to a local first, so erasing the list slot does not delete the process
        // while the map, the device and the routing process still refer to it.
        std::unique_ptr<CEigrpProcess> process = std::move(*it);
        m_processes.erase(it);
        process->removeLowerProcess(this);
        m_processMap.erase(asNumber);
        if (Device::CDevice* device = getDevice())
            device->removeEventListener(process.get());
        if (m_routingProcess)
            m_routingProcess->removeRoutingProtocol(process.get());
        process.reset();
        return true;
    }
    return false;
}

CEigrpProcess* CEigrpMainProcess::findProcess(std::uint32_t asNumber) const
{
    for (const auto& process : m_processes) {
        if (process->getAsNumber() == asNumber)
            return process.get();
    }
    return nullptr;
}

void CEigrpMainProcess::setDebugFsm(bool on)
{
    // Remembered here as well, because addProcess hands the flag to processes created later.
    m_debugFsm = on;
    for (const auto& process : m_processes)
        process->setDebugFsm(on);
}

void CEigrpMainProcess::setDebugPackets(bool on)
{
    m_debugPackets = on;
    for (const auto& process : m_processes)
        process->setDebugPackets(on);
}

void CEigrpMainProcess::reset()
{
    // Each pass removes the front entry by its own AS number, so the list shrinks until the loop
    // ends.
    while (!m_processes.empty())
        removeProcess(m_processes.front()->getAsNumber());
    m_debugFsm = false;
    m_debugPackets = false;
}

Activity::CTreeNode* CEigrpMainProcess::compare()
{
    auto* root = new Activity::CTreeNode(
        Activity::eRoutingClass, itemEigrp.label(), itemEigrp.key(), QString(), false);
    for (const auto& process : m_processes)
        root->addChild(process->compare());
    return root;
}

void CEigrpMainProcess::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    if (!node)
        return;
    // A leaf is simply checked, before the other side is looked at, so it works even when other is
    // null.
    if (node->getChildCount() == 0) {
        node->setChecked(true);
        return;
    }
    auto* answer = dynamic_cast<CEigrpMainProcess*>(other);
    if (!answer)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        bool ok = false;
        const unsigned int as = child->getText().toUInt(&ok);
        if (!ok)
            continue;
        // A child with the text "100" is compared only if AS 100 runs on both sides; otherwise the
        // node is left as it was.
        CEigrpProcess* mine = findProcess(as);
        CEigrpProcess* theirs = answer->findProcess(as);
        if (mine && theirs)
            mine->compareWith(child, theirs);
    }
}

void CEigrpMainProcess::populate(Activity::CTreeNode* node)
{
    if (!node)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        bool ok = false;
        const unsigned int as = child->getText().toUInt(&ok);
        if (!ok)
            continue;
        // Populating never creates a process: a node whose AS is not running here is skipped.
        if (CEigrpProcess* process = findProcess(as))
            process->populate(child);
    }
}

} // namespace Eigrp
