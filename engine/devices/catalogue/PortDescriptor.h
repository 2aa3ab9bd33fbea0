#pragma once

#include <functional>
#include <string>

namespace Port {

class CPort;

// Makes a new port of one class with the given port type. The port kinds register one for each class name at
// engine start-up ("CPort", "CHostPort", "CRouterPort", "CSwitchPort", "CCloudPotsPort", "CCloudSerialPort").
using PortCreator = std::function<CPort*(int portType)>;

// A name registered again keeps only the later creator; an empty creator removes the name.
void registerPortClass(const std::string& className, PortCreator creator);
bool isPortClassRegistered(const std::string& className);

// The port template of a module model: a port type and the class of the port to make.
class CPortDescriptor
{
public:
    CPortDescriptor(int portType, const std::string& className);

    int getPortType() const { return m_portType; }
    std::string getClassName() const { return m_className; }

    // A new port of the class, with its own random addresses, owned by the caller. Null, with a diagnostic
    // line, when no port class of that name is registered.
    CPort* createPort() const;

private:
    int m_portType;
    std::string m_className;
};

} // namespace Port
