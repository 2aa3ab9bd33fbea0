/*
 * Keeps the two-way links of a process graph: a link is one entry in the upper process's lower
 * list and one in the lower process's higher list, and adding or removing a link changes both
 * sides. The same pair may be linked more than once, and each link counts separately. A process
 * deleted while still linked takes itself out of its neighbours' lists and notifies those above
 * it. The port-mapped kind keeps a port table beside the links and uses that notice to drop the
 * entries of the deleted process.
 */
#include "engine/core/Process.h"

#include "engine/core/Exception.h"

#include <algorithm>

namespace
{

// Removes the first occurrence; answers whether there was one.
bool eraseFirst(std::vector<CProcess*>& list, const CProcess* process)
{
    const auto it = std::find(list.begin(), list.end(), process);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

void eraseAll(std::vector<CProcess*>& list, const CProcess* process)
{
    list.erase(std::remove(list.begin(), list.end(), process), list.end());
}

bool contains(const std::vector<CProcess*>& list, const CProcess* process)
{
    return std::find(list.begin(), list.end(), process) != list.end();
}

} // namespace

CProcess::CProcess() = default;

CProcess::CProcess(Device::CDevice* device)
    : m_device(device)
{
}

CProcess::~CProcess()
{
    // Owners are meant to unlink before deleting; one that forgets must not
    // leave its neighbours holding a dangling pointer.
    const std::vector<CProcess*> higher = std::move(m_higherProcesses);
    const std::vector<CProcess*> lower = std::move(m_lowerProcesses);
    m_higherProcesses.clear();
    m_lowerProcesses.clear();
    for (CProcess* process : lower) {
        if (process != this)
            eraseAll(process->m_higherProcesses, this);
    }
    // With two links to the same upper process p, this list is [p, p]: the first pass erases both
    // entries and notifies p, the second finds none left, so p is notified once.
    for (CProcess* process : higher) {
        if (process == this || !contains(process->m_lowerProcesses, this))
            continue; // listed twice, already handled
        eraseAll(process->m_lowerProcesses, this);
        // The derived part of this object is already destroyed here, so the receiver can compare
        // the pointer but must not rely on the object's overrides.
        process->lowerProcessDeleted(this);
    }
}

bool CProcess::processUserTraffic(Traffic::CUserTraffic*)
{
    return true;
}

void CProcess::reset()
{
}

void CProcess::lowerProcessDeleted(CProcess*)
{
}

void CProcess::addLowerProcess(CProcess* lower)
{
    if (!lower)
        return;
    m_lowerProcesses.push_back(lower);
    lower->m_higherProcesses.push_back(this);
}

void CProcess::insertLowerProcess(CProcess* lower, int index)
{
    // Checked before the null test, so a bad index throws even for a null process.
    if (index < 0 || index > getLowerProcessCount())
        throw Util::CEngineException("out of range.");
    if (!lower)
        return;
    m_lowerProcesses.insert(m_lowerProcesses.begin() + index, lower);
    // Appended whatever the index was: the higher list keeps link order, not position.
    lower->m_higherProcesses.push_back(this);
}

void CProcess::removeLowerProcess(CProcess* lower)
{
    if (!lower)
        return;
    eraseFirst(m_lowerProcesses, lower);
    eraseFirst(lower->m_higherProcesses, this);
}

void CProcess::removeLowerProcessAt(int index)
{
    if (index < 0 || index >= getLowerProcessCount())
        throw Util::CEngineException("out of range.");
    CProcess* lower = m_lowerProcesses[index];
    // Equal entries are interchangeable on the higher side, so dropping the first one keeps the
    // counts equal, while the lower side must lose exactly the entry at the index.
    eraseFirst(lower->m_higherProcesses, this);
    m_lowerProcesses.erase(m_lowerProcesses.begin() + index);
}

bool CProcess::hasHigherProcess(const CProcess* process) const
{
    return contains(m_higherProcesses, process);
}

bool CProcess::hasLowerProcess(const CProcess* process) const
{
    return contains(m_lowerProcesses, process);
}

CProcess* CProcess::getHigherProcessAt(int index) const
{
    // A negative index converts to a huge unsigned value, so at() throws for it too.
    return m_higherProcesses.at(index);
}

CProcess* CProcess::getLowerProcessAt(int index) const
{
    return m_lowerProcesses.at(index);
}

CPortMappedProcess::CPortMappedProcess(Device::CDevice* device)
    : CProcess(device)
{
}

CPortMappedProcess::~CPortMappedProcess()
{
    m_portMap.clear();
}

void CPortMappedProcess::mapPort(CProcess* lower, Port::CPort* port)
{
    if (m_portMap.count(port))
        throw Util::CEngineException("Port is already mapped to another process.");
    // Several ports may share one lower process; each mapping adds its own link, and unmapPort
    // takes one away again.
    addLowerProcess(lower);
    m_portMap[port] = lower;
}

void CPortMappedProcess::unmapPort(Port::CPort* port)
{
    const auto it = m_portMap.find(port);
    if (it == m_portMap.end())
        throw Util::CEngineException("Port is not mapped to a process.");
    removeLowerProcess(it->second);
    m_portMap.erase(it);
}

CProcess* CPortMappedProcess::getProcessForPort(Port::CPort* port) const
{
    const auto it = m_portMap.find(port);
    return it == m_portMap.end() ? nullptr : it->second;
}

// Drops every port mapped to the deleted process in one pass, because the notice comes once
// however many links there were.
void CPortMappedProcess::lowerProcessDeleted(CProcess* lower)
{
    // A port whose stack top is gone can no longer be reached.
    m_portMap.eraseIf([lower](const auto& entry) { return entry.second == lower; });
}
