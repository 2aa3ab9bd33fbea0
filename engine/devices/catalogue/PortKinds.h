#pragma once

class CIpAddress;

namespace Port {

class CPort;

// What the module code needs of port kinds that it does not know by class. A kind implements the interface
// beside its port base; the module finds it by testing the port.

// A port that carries sub-interfaces (the router port): the device's port list holds them right after it.
class CSubInterfaceHolder
{
public:
    virtual ~CSubInterfaceHolder() = default;
    virtual int getSubInterfaceCount() const = 0;
    virtual CPort* getSubInterfaceAt(int index) const = 0;
};

// A port with an IP address of its own (the host port), which the import of older files sets without events.
class CHostAddressHolder
{
public:
    virtual ~CHostAddressHolder() = default;
    virtual void setIpAddressValue(const CIpAddress& address) = 0;
    virtual void setSubnetMaskValue(const CIpAddress& mask) = 0;
};

} // namespace Port
