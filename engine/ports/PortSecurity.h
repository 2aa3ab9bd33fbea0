#pragma once

#include "engine/core/Assessment.h"

namespace Port {
class CSwitchPort;
}

namespace Switching {

// The port-security record of one switch port: what the switch port and its commands need of it (whether it
// is on, its defaults, its part of the check tree). The switching engine keeps the secure addresses and the
// violation handling in it.
class CPortSecurity : public Activity::CComparable, public Activity::CInitialPopulator
{
public:
    explicit CPortSecurity(Port::CSwitchPort* port)
        : m_port(port)
    {
    }
    ~CPortSecurity() override = default;

    Port::CSwitchPort* getPort() const { return m_port; }
    bool isEnabled() const { return m_enabled; }
    virtual void setEnabled(bool on) { m_enabled = on; }

    // Back to the defaults: off.
    virtual void reset() { m_enabled = false; }

    // A subtree with the ID "Port Security".
    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    void populate(Activity::CTreeNode* node) override;

protected:
    Port::CSwitchPort* m_port; // the owner
    bool m_enabled = false;
};

// What a switch port makes on first use: the switching engine's port security once it registered its
// creator at start-up, else this record.
using PortSecurityCreator = CPortSecurity* (*)(Port::CSwitchPort* port);
void setPortSecurityCreator(PortSecurityCreator creator);
CPortSecurity* createPortSecurity(Port::CSwitchPort* port);

} // namespace Switching
