#include "engine/devices/catalogue/PortDescriptor.h"

#include "engine/devices/catalogue/Diagnostics.h"

#include <map>

namespace Port {
namespace {

std::map<std::string, PortCreator>& portCreators()
{
    static std::map<std::string, PortCreator> creators;
    return creators;
}

} // namespace

void registerPortClass(const std::string& className, PortCreator creator)
{
    if (creator)
        portCreators().insert_or_assign(className, std::move(creator));
    else
        portCreators().erase(className);
}

bool isPortClassRegistered(const std::string& className)
{
    return portCreators().count(className) != 0;
}

CPortDescriptor::CPortDescriptor(int portType, const std::string& className)
    : m_portType(portType)
    , m_className(className)
{
}

CPort* CPortDescriptor::createPort() const
{
    const auto it = portCreators().find(m_className);
    if (it == portCreators().end()) {
        writeDiagnosticLine("No port class \"" + m_className + "\" is registered; no port is made.");
        return nullptr;
    }
    return it->second(m_portType);
}

} // namespace Port
