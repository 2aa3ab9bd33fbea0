#pragma once

#include "engine/core/Exception.h"
#include "engine/devices/CatalogueServices.h"
#include "engine/ports/Module.h"
#include "engine/ports/Port.h"
#include "engine/ports/SavedElement.h"
#include "tests/support/TestDevices.h"

#include <QtXml/QDomDocument>

#include <string>
#include <vector>

namespace Test {

// A catalogue for the file tests. Models: "PC-CX" (a PC with FastEthernet0), "Router-CX" (a router whose
// chassis has a fixed board with FastEthernet0/0 and Serial0/0 in slot 0 and a removable module with
// Serial0/1 and Serial0/2 in slot 1), "Bare" (no module tree), "Misfit" (a device of another type than
// asked for) and "Thrower" (whose construction throws). The MODULE element lists each root slot's module type
// and its ports' PORT elements; reading rebuilds the removable modules.
class CFakeCatalogue : public Device::CCatalogueServices
{
public:
    static constexpr int kBoard = Device::kNonRemovableSlotType;
    static constexpr int kCard = 2;

    CFakeCatalogue() { Device::setCatalogueServices(this); }
    ~CFakeCatalogue() override { Device::setCatalogueServices(nullptr); }

    Device::CDevice* createDevice(int type, const std::string& model) override
    {
        created.push_back(model);
        if (model == "Bare")
            return new CTestDevice(type);
        if (model == "Thrower")
            throw Util::CEngineException("A process of the same type already  added to device.");
        if (model == "Misfit")
            return new CTestDevice(type == Device::eHub ? Device::eSwitch : Device::eHub);
        if (model != "PC-CX" && model != "Router-CX")
            return nullptr;
        auto* device = new CTestDevice(type);
        device->setDescriptor(descriptorFor(model));
        auto* root = new Port::CModule(Port::eLineCard);
        if (model == "PC-CX") {
            root->addPort(namedPort(Port::eCopperFastEthernet, "FastEthernet0"), root->getPortCount());
        } else {
            root->addSlot(Port::MODULE_TYPE(kBoard));
            root->addSlot(Port::MODULE_TYPE(kCard));
            auto* board = new Port::CModule(Port::MODULE_TYPE(kBoard));
            board->addPort(namedPort(Port::eCopperFastEthernet, "FastEthernet0/0"), board->getPortCount());
            board->addPort(namedPort(Port::eSerial, "Serial0/0"), board->getPortCount());
            root->insertModule(board, 0);
            root->insertModule(card(), 1);
        }
        device->adoptModuleTree(root);
        return device;
    }

    std::string getModel(const Device::CDeviceDescriptor* descriptor) const override
    {
        return descriptor == descriptorFor("PC-CX") ? "PC-CX" : descriptor ? "Router-CX" : "";
    }

    QDomElement serializeModuleTree(QDomDocument& doc, const Port::CModule& root) const override
    {
        QDomElement module = doc.createElement("MODULE");
        std::vector<Port::CPort*> ports;
        root.collectPorts(ports);
        for (int slot = 0; slot < root.getSlotCount(); ++slot) {
            const Port::CModule* plugged = root.getSlotModuleAt(slot);
            Util::appendTextChild(
                doc, module, "SLOT", plugged ? QString::number(plugged->getType()) : "");
        }
        for (const Port::CPort* port : ports)
            module.appendChild(port->serialize(doc));
        return module;
    }

    bool deserializeModuleTree(const QDomElement& module, Port::CModule& root, QString* error) override
    {
        ++reads;
        if (failReads) {
            Util::setReadError(error, "MODULE element: bad slot.");
            return false;
        }
        int slot = 0;
        for (QDomElement child = module.firstChildElement("SLOT"); !child.isNull();
             child = child.nextSiblingElement("SLOT"), ++slot) {
            if (child.text() == QString::number(kCard) && !root.getSlotModuleAt(slot))
                root.insertModule(card(), slot);
        }
        std::vector<Port::CPort*> ports;
        root.collectPorts(ports);
        std::size_t index = 0;
        for (QDomElement child = module.firstChildElement("PORT"); !child.isNull() && index < ports.size();
             child = child.nextSiblingElement("PORT")) {
            if (!ports[index++]->deserialize(child, error))
                return false;
        }
        return true;
    }

    bool deserializeModuleTree32(const QDomElement& ports, Port::CModule&, QString*) override
    {
        ++olderReads;
        olderTag = ports.tagName();
        return !failReads;
    }

    static Device::CDeviceDescriptor* descriptorFor(const std::string& model)
    {
        // Any distinct addresses do: the devices only carry the pointer.
        static char pc;
        static char router;
        return reinterpret_cast<Device::CDeviceDescriptor*>(model == "PC-CX" ? &pc : &router);
    }

    std::vector<std::string> created;
    int reads = 0;
    int olderReads = 0;
    QString olderTag;
    bool failReads = false;

private:
    static Port::CPort* namedPort(int type, const std::string& name)
    {
        auto* port = new Port::CPort(type);
        port->setName(name);
        return port;
    }
    static Port::CModule* card()
    {
        auto* module = new Port::CModule(Port::MODULE_TYPE(kCard));
        // Two ports, so that the device keeps their names (a module's only port is named after its slot).
        module->addPort(namedPort(Port::eSerial, "Serial0/1"), module->getPortCount());
        module->addPort(namedPort(Port::eSerial, "Serial0/2"), module->getPortCount());
        return module;
    }
};

} // namespace Test
