#pragma once

#include "engine/core/Assessment.h"
#include "engine/devices/TerminalLine.h"
#include "engine/devices/TerminalLineDevice.h"
#include "engine/ports/Module.h"
#include "engine/ports/Port.h"

#include <memory>
#include <string>
#include <vector>

namespace Test {

// A terminal line that keeps what is queued and what reached the screen.
class CFakeTerminalLine : public CommandSet::CTerminalLine
{
public:
    using CTerminalLine::CTerminalLine;

    void reset() override
    {
        ++resets;
        queued.clear();
        screen.clear();
        mode.clear();
    }
    void print(const std::string& text) override { queued += text; }
    void println(const std::string& text) override { queued += text + "\n"; }
    void flushOutput(int) override
    {
        screen += queued;
        queued.clear();
    }
    std::string getCurrentModeName() const override { return mode; }
    using CTerminalLine::setMode;
    void setMode(const std::string& modeName, bool) override { mode = modeName; }

    Activity::CTreeNode* compare() override { return new Activity::CTreeNode(Activity::eOtherClass, {}, {}); }
    void compareWith(Activity::CTreeNode*, Activity::CComparable*) override { }
    void populate(Activity::CTreeNode*) override { }

    std::string queued;
    std::string screen;
    std::string mode;
    int resets = 0;
};

// Installs itself as the line factory for its lifetime, so that the devices made meanwhile get fake lines.
class CFakeLineFactory : public CommandSet::CTerminalLineFactory
{
public:
    CFakeLineFactory()
        : m_previous(CommandSet::terminalLineFactory())
    {
        CommandSet::setTerminalLineFactory(this);
    }
    ~CFakeLineFactory() override { CommandSet::setTerminalLineFactory(m_previous); }

    CommandSet::CTerminalLine* createConsoleLine(Device::CTerminalLineDevice*) override
    {
        return new CFakeTerminalLine(CommandSet::CTerminalLine::EKind::eConsole, 0);
    }
    CommandSet::CTerminalLine* createVirtualLine(Device::CTerminalLineDevice*, int number) override
    {
        return new CFakeTerminalLine(CommandSet::CTerminalLine::EKind::eVirtual, number);
    }

    // The device's line at the index, as the fake it is.
    static CFakeTerminalLine* line(const Device::CTerminalLineDevice& device, int index)
    {
        return static_cast<CFakeTerminalLine*>(device.getLineAt(index));
    }

private:
    CommandSet::CTerminalLineFactory* m_previous;
};

// A device with terminal lines and the ports it is given. It counts its defaults; as a device that runs the
// operating system it builds the "Enable Secret" item.
class CTestLineDevice : public Device::CTerminalLineDevice
{
public:
    CTestLineDevice(int type, const QString& name, bool halvo = true)
        : CTerminalLineDevice(name)
        , m_type(type)
        , m_halvo(halvo)
    {
    }
    ~CTestLineDevice() override
    {
        setPower(false);
        while (!m_ownedPorts.empty()) {
            std::unique_ptr<Port::CPort> port = std::move(m_ownedPorts.back());
            m_ownedPorts.pop_back();
            removePort(port.get());
        }
        m_tree.reset();
    }

    int getDeviceType() const override { return m_type; }
    std::string getTypeName() const override { return Device::deviceTypeToString(m_type); }
    QString getTranslatedTypeName() const override { return QString::fromStdString(getTypeName()); }
    void setDefaults() override
    {
        CTerminalLineDevice::setDefaults();
        ++defaults;
        for (Port::CPort* port : m_ports)
            port->setDefaultSettings();
    }
    bool isHalvoDevice() const override { return m_halvo; }

    void setHostName(const std::string& name) { m_hostName = name; }
    void setEnablePassword(const std::string& text, int type)
    {
        m_enablePassword = text;
        m_enablePasswordType = type;
    }

    // A port of the module tree (the ordered port list), named and owned by the tree.
    template <class P = Port::CPort> P* addModulePort(int type, const std::string& name)
    {
        if (!m_tree) {
            m_tree = std::make_unique<Port::CModule>(Port::eNonRemovableModule);
            setModuleTree(m_tree.get());
        }
        auto* port = new P(type);
        port->setName(name);
        m_tree->addPort(port, m_tree->getPortCount());
        return port;
    }
    // A port outside the module tree, as a router's console port is; owned by the device.
    template <class P = Port::CPort> P* addLoosePort(int type, const std::string& name)
    {
        auto* port = new P(type);
        port->setName(name);
        m_ownedPorts.emplace_back(port);
        addPort(port);
        return port;
    }

    int defaults = 0;

private:
    int m_type;
    bool m_halvo;
    std::unique_ptr<Port::CModule> m_tree;
    std::vector<std::unique_ptr<Port::CPort>> m_ownedPorts;
};

} // namespace Test
