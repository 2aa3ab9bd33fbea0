#include "engine/devices/ProcessFactory.h"

#include <map>
#include <mutex>

namespace Device {
namespace {

struct CRegistry
{
    std::mutex lock;
    std::map<std::string, ProcessCreator> creators;
};

CRegistry& registry()
{
    // Built on first use, so a registration made during another unit's static initialisation
    // already finds the table ready.
    static CRegistry instance;
    return instance;
}

ProcessCreator creatorOf(const std::string& className)
{
    CRegistry& r = registry();
    std::lock_guard<std::mutex> guard(r.lock);
    const auto it = r.creators.find(className);
    // The creator is returned as a copy, so createProcess runs it after the lock is released, and
    // a creator may itself call createProcess without blocking on the mutex.
    return it == r.creators.end() ? ProcessCreator() : it->second;
}

} // namespace

void registerProcessClass(const std::string& className, ProcessCreator creator)
{
    CRegistry& r = registry();
    std::lock_guard<std::mutex> guard(r.lock);
    if (creator)
        r.creators[className] = std::move(creator);
    else
        r.creators.erase(className);
}

bool isProcessClassRegistered(const std::string& className)
{
    return static_cast<bool>(creatorOf(className));
}

CProcess* createProcess(const std::string& className, CDevice* device, Port::CPort* port)
{
    if (const ProcessCreator creator = creatorOf(className)) {
        if (CProcess* process = creator(device, port))
            return process;
    }
    return new CStandInProcess(className, device);
}

CStandInProcess::CStandInProcess(const std::string& className, CDevice* device)
    : CProcess(device)
    , m_className(className)
{
}

bool CStandInProcess::processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param,
    CProcess*, Traffic::CFrameInstance* frame)
{
    return !m_higherProcesses.empty()
        && m_higherProcesses.front()->processReceive(signal, port, param, this, frame);
}

bool CStandInProcess::processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param,
    CProcess*, Traffic::CFrameInstance* frame)
{
    return !m_lowerProcesses.empty()
        && m_lowerProcesses.front()->processSend(signal, port, param, this, frame);
}

} // namespace Device
