/*
 * Checks that a module tree survives being written to XML and read back, that bad input changes
 * nothing, and that port lists of older files turn into generic modules. ModuleFiles builds a
 * router with a nested tree, serializes it, edits the element and feeds it to deserialize.
 * GenericDevices builds chassis without ports of their own and feeds hand-made PORT lists to
 * deserialize32. Model descriptors go into registries shared by the tests, so the kit classes and
 * generic models are registered before a device is made, and the models ModuleFiles registers get
 * unique names. The edits address child elements by position, so they depend on the order that
 * serialize writes.
 */
#include "engine/devices/CatalogueServices.h"
#include "engine/devices/Device.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/FileServices.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortType.h"
#include "tests/engine/devices/catalogue/CatalogueKit.h"
#include "tests/support/XmlRoundTrip.h"

#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

#include <gtest/gtest.h>

#include <functional>

namespace ModuleXmlCases {

using namespace CatalogueKit;

namespace {

// The generic modules of older files, registered by the kit unless the built-in tables have them already.
void ensureGenericModels()
{
    // The built-in models go in first, so that the lookup below finds them and the kit fills in
    // just the missing ones.
    Port::registerBuiltInModules();
    struct CFamily
    {
        Port::MODULE_TYPE type;
        const char* portClass;
        std::vector<const char*> names;
    };
    const CFamily families[] = {
        { Port::eCxRouterModule, "CRouterPort",
            { "CX-ROUTER-QB-1CE", "CX-ROUTER-QB-1CFE", "CX-ROUTER-QB-1CGE", "CX-ROUTER-QB-1FFE",
                "CX-ROUTER-QB-1FGE", "CX-ROUTER-QB-1S" } },
        { Port::eCxSwitchModule, "CSwitchPort",
            { "CX-SWITCH-QB-1CE", "CX-SWITCH-QB-1CFE", "CX-SWITCH-QB-1CGE", "CX-SWITCH-QB-1FFE",
                "CX-SWITCH-QB-1FGE" } },
        { Port::eCxRepeaterModule, "CPort",
            { "CX-REPEATER-QB-1CE", "CX-REPEATER-QB-1CFE", "CX-REPEATER-QB-1CGE", "CX-REPEATER-QB-1FFE",
                "CX-REPEATER-QB-1FGE" } },
        { Port::eCxCloudModule, "CCloudSerialPort", { "CX-CLOUD-QB-1S", "CX-CLOUD-QB-1AM" } },
        { Port::eCxHostModule, "CHostPort",
            { "CX-HOST-QB-1CE", "CX-HOST-QB-1CFE", "CX-HOST-QB-1CGE", "CX-HOST-QB-1FFE", "CX-HOST-QB-1FGE",
                "CX-HOST-QB-1W", "CX-HOST-QB-1AM" } },
    };
    for (const CFamily& family : families) {
        for (const char* name : family.names) {
            // Both fixtures call this before each of their tests, so a name that is already
            // registered has to be skipped.
            if (!Port::findModuleDescriptor(family.type, name))
                Port::registerModuleDescriptor(makeModel(family.type, name, { family.portClass }));
        }
    }
}

// A chassis of `slotCount` empty slots of the type and `ports` ports of its own.
Port::CModuleDescriptor* makeChassis(Port::MODULE_TYPE slotType, int slotCount, int ports = 1)
{
    // The chassis gets an empty model name, which is written as an empty MODEL element. With ports
    // at 0 the class list is empty and the chassis has slots only.
    auto* chassis = makeModel(Port::eNonRemovableModule, "", std::vector<std::string>(ports, "CPort"));
    for (int i = 0; i < slotCount; ++i)
        chassis->addSlot(slotType);
    return chassis;
}

std::vector<QString> childNames(const QDomElement& element)
{
    std::vector<QString> names;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        names.push_back(child.tagName());
    return names;
}

// Counts child elements from 0 whatever their tag. An index past the end gives a null element,
// because the loop stops at the first null child.
QDomElement childAt(const QDomElement& element, int index)
{
    QDomElement child = element.firstChildElement();
    for (int i = 0; i < index && !child.isNull(); ++i)
        child = child.nextSiblingElement();
    return child;
}

// The element is passed by value, but a QDomElement is a handle to shared data, so the change
// shows in the caller's tree. Removing the old children first makes the text replace the former
// content instead of adding to it.
void setText(QDomElement element, const QString& text)
{
    while (element.hasChildNodes())
        element.removeChild(element.firstChild());
    element.appendChild(element.ownerDocument().createTextNode(text));
}

// Empty text gives an element without children, not one left out, so the elements after it keep
// their positions.
QDomElement addElement(QDomElement parent, const QString& name, const QString& text = QString())
{
    QDomElement element = parent.ownerDocument().createElement(name);
    if (!text.isEmpty())
        element.appendChild(parent.ownerDocument().createTextNode(text));
    parent.appendChild(element);
    return element;
}

// A router whose chassis has one port and two network-module slots, slot 0 holding a module with two router
// ports and an interface-card slot that holds a one-port card.
class ModuleFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerKitClasses();
        ensureGenericModels();
        // Registered models outlast a single test while SetUp runs before each one, so fixed names
        // would collide on the second run.
        m_moduleName = uniqueName("QB-XML");
        m_otherModuleName = uniqueName("QB-XML-ALT");
        m_cardName = uniqueName("KRD-XML");
        auto* card = makeModel(Port::eInterfaceCard, m_cardName, { "CRouterPort" });
        Port::registerModuleDescriptor(card);
        auto* module = makeModel(Port::eNetworkModule, m_moduleName, { "CRouterPort", "CRouterPort" });
        module->addSlot(Port::eInterfaceCard);
        // The default modules make createDevice fit the whole tree: the card goes into the module
        // here, and the module into slot 0 of the chassis below.
        module->setDefaultModule(card, 0);
        Port::registerModuleDescriptor(module);
        // This model differs from the first in shape too, with one port and no slot, so a swap
        // shows in the port count.
        Port::registerModuleDescriptor(makeModel(Port::eNetworkModule, m_otherModuleName, { "CRouterPort" }));

        m_descriptor = std::make_unique<Device::CDeviceDescriptor>(Device::eRouter, "XmlRouter");
        // The finished device has 4 ports: 1 on the chassis, 2 on the module in slot 0 and 1 on
        // its card. Slot 1 stays empty for the tests to fill.
        auto* chassis = makeChassis(Port::eNetworkModule, 2);
        chassis->setDefaultModule(module, 0);
        m_descriptor->setChassisModel(chassis);
        m_device.reset(m_descriptor->createDevice());
        ASSERT_NE(m_device, nullptr);
        m_root = m_device->getModuleTree();
    }

    // Each call builds the element anew from the live tree, so a test can spoil the result without
    // touching the device.
    QDomElement written() { return m_root->serialize(m_doc); }
    QString text() { return ::Test::xmlText(written()); }

    std::string m_moduleName;
    std::string m_otherModuleName;
    std::string m_cardName;
    // Declared before m_device and therefore destroyed after it, so the descriptor outlives the
    // device made from it.
    std::unique_ptr<Device::CDeviceDescriptor> m_descriptor;
    std::unique_ptr<Device::CDevice> m_device;
    // Borrowed from m_device, which must stay alive as long as this pointer is used.
    Port::CModule* m_root = nullptr;
    QDomDocument m_doc;
};

TEST_F(ModuleFiles, WritesTypeModelTheSlotsInOrderThenThePorts)
{
    const QDomElement root = written();
    // The other tests rely on these positions: 0 TYPE, 1 MODEL, 2 the filled slot, 3 the empty
    // slot, 4 the chassis port.
    EXPECT_EQ(childNames(root), (std::vector<QString> { "TYPE", "MODEL", "SLOT", "SLOT", "PORT" }));
    EXPECT_EQ(childAt(root, 0).text(), "eNonRemovableModule");
    EXPECT_FALSE(childAt(root, 1).hasChildNodes()) << "a model without name writes an empty MODEL";
    const QDomElement filled = childAt(root, 2);
    EXPECT_EQ(childNames(filled), (std::vector<QString> { "TYPE", "MODULE" }));
    EXPECT_EQ(childAt(filled, 0).text(), "eNetworkModule");
    const QDomElement nested = childAt(filled, 1);
    EXPECT_EQ(childNames(nested), (std::vector<QString> { "TYPE", "MODEL", "SLOT", "PORT", "PORT" }));
    EXPECT_EQ(childAt(nested, 1).text().toStdString(), m_moduleName);
    EXPECT_EQ(childNames(childAt(root, 3)), std::vector<QString> { "TYPE" })
        << "an empty slot holds only its type";

    // A template keeps modules and slots but leaves out ports. elementsByTagName looks at
    // descendants only, so the root is not counted: the 2 modules are the network module and its
    // card, the 3 slots are two on the chassis and one on the module.
    const QDomElement form = m_root->serializeTemplate(m_doc);
    EXPECT_EQ(form.elementsByTagName("PORT").count(), 0);
    EXPECT_EQ(form.elementsByTagName("MODULE").count(), 2);
    EXPECT_EQ(form.elementsByTagName("SLOT").count(), 3);

    Port::CModule empty(Port::eLineCard);
    EXPECT_EQ(childNames(empty.serialize(m_doc)), (std::vector<QString> { "TYPE", "MODEL" }));
}

TEST_F(ModuleFiles, ReadingBackIntoAFreshDeviceGivesTheSameElement)
{
    m_root->getPortAt(0)->setDescription("uplink");
    Port::CModule* module = m_root->getSlotModuleAt(0);
    // Slot 1 is already empty, so this has no effect and the insertion that follows finds the slot
    // free.
    m_root->removeModule(1);
    ASSERT_TRUE(m_root->insertModule(Port::createModule(Port::eNetworkModule, m_otherModuleName), 1));
    const QString original = text();

    std::unique_ptr<Device::CDevice> copy(m_descriptor->createDevice());
    // The fresh device already has the default module in slot 0. Reading must reuse it when the
    // model matches and build a module only for slot 1, so the pointer is remembered for
    // comparison.
    Port::CModule* kept = copy->getModuleTree()->getSlotModuleAt(0);
    ASSERT_TRUE(copy->getModuleTree()->deserialize(written()));
    QDomDocument doc;
    EXPECT_EQ(::Test::xmlText(copy->getModuleTree()->serialize(doc)), original);
    EXPECT_EQ(copy->getModuleTree()->getSlotModuleAt(0), kept) << "the fitted module of the same model stays";
    EXPECT_EQ(copy->getModuleTree()->getSlotModuleAt(1)->getModel()->getModelName(), m_otherModuleName);
    EXPECT_EQ(copy->getPortCount(), m_device->getPortCount());
    EXPECT_NE(module, nullptr);
}

TEST_F(ModuleFiles, ANestedModelOfAnotherNameReplacesTheFittedModule)
{
    QDomElement element = written();
    Port::CModule* before = m_root->getSlotModuleAt(0);
    QDomElement nested = childAt(childAt(element, 2), 1);
    setText(childAt(nested, 1), QString::fromStdString(m_otherModuleName));
    // The replacing model has one port and no slots.
    nested.removeChild(childAt(nested, 2));
    // The nested children were TYPE, MODEL, SLOT, PORT, PORT. Once the slot at 2 is gone the ports
    // move to 2 and 3, so index 3 now removes the second port and leaves one.
    nested.removeChild(childAt(nested, 3));
    ASSERT_TRUE(m_root->deserialize(element));
    Port::CModule* after = m_root->getSlotModuleAt(0);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_EQ(after->getModel()->getModelName(), m_otherModuleName);
    // One port on the chassis and one on the new module; the old module's two ports and its card's
    // port are gone from the device.
    EXPECT_EQ(m_device->getPortCount(), 2);
}

// Each row spoils a good element in one way; the read fails and the device is as it was.
TEST_F(ModuleFiles, AMalformedElementFailsAndLeavesTheDeviceAsItWas)
{
    using Spoil = std::function<void(QDomElement&)>;
    const struct
    {
        const char* what;
        Spoil spoil;
    } rows[] = {
        { "unknown module type", [](QDomElement& e) { setText(childAt(e, 0), "eBogusModule"); } },
        { "the root given another type", [](QDomElement& e) { setText(childAt(e, 0), "eNetworkModule"); } },
        { "unregistered root model", [](QDomElement& e) { setText(childAt(e, 1), "No-Such-Chassis"); } },
        { "unknown slot type", [](QDomElement& e) { setText(childAt(childAt(e, 3), 0), "eSlotOfDreams"); } },
        { "a slot given another type, so the slot would refuse its module",
            [](QDomElement& e) {
                // Slot and module are changed together, so they agree with each other but not with
                // the network-module slot that the chassis really has.
                QDomElement slot = childAt(e, 2);
                setText(childAt(slot, 0), "eInterfaceCard");
                QDomElement nested = childAt(slot, 1);
                setText(childAt(nested, 0), "eInterfaceCard");
            } },
        { "unregistered nested model",
            [](QDomElement& e) { setText(childAt(childAt(childAt(e, 2), 1), 1), "QB-Nothing"); } },
        { "a slot the chassis does not have",
            [](QDomElement& e) {
                // The chassis has two slots and this makes a third. It goes in after child 3,
                // ahead of the PORT element, so the usual order of slots before ports is kept.
                QDomElement slot = e.ownerDocument().createElement("SLOT");
                addElement(slot, "TYPE", "eNetworkModule");
                e.insertAfter(slot, childAt(e, 3));
            } },
        { "more PORT elements than ports", [](QDomElement& e) { e.appendChild(childAt(e, 4).cloneNode()); } },
        { "not a MODULE element", [](QDomElement& e) { e.setTagName("MODULES"); } },
        { "a card offered to a network-module slot, which would refuse it",
            [card = m_cardName](QDomElement& e) {
                // The slot that is empty on the device gets a registered card, and its written
                // type is changed to suit. The element is consistent in itself, so the refusal has
                // to come from comparing it with the real slot.
                QDomElement slot = childAt(e, 3);
                QDomElement nested = e.ownerDocument().createElement("MODULE");
                addElement(nested, "TYPE", "eInterfaceCard");
                addElement(nested, "MODEL", QString::fromStdString(card));
                setText(childAt(slot, 0), "eInterfaceCard");
                slot.appendChild(nested);
            } },
        { "a port that refuses its element, after another port read its own",
            [](QDomElement& e) {
                // The chassis port gets a new description while the second port of the nested
                // module is marked to refuse. If the read left that description in place, the
                // comparison with the text taken before would show it.
                QDomElement nested = childAt(childAt(e, 2), 1);
                setText(childAt(e, 4).lastChildElement("DESCRIPTION"), "changed");
                childAt(nested, 4).setAttribute("refuse", "yes");
            } },
    };
    // A description that differs from the "changed" of the last row, so that a value left behind
    // by a failed read is visible in the text.
    m_root->getPortAt(0)->setDescription("kept");
    const QString before = text();
    // Equal text would not reveal a module replaced by an identical one. Comparing port pointers
    // before and after does.
    std::vector<Port::CPort*> ports;
    m_root->collectPorts(ports);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // A new element for each row keeps the damage of one row from reaching the next.
        QDomElement element = written();
        row.spoil(element);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(m_root->deserialize(element));
        EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty()) << "the reader says why";
        EXPECT_EQ(text(), before);
        std::vector<Port::CPort*> after;
        m_root->collectPorts(after);
        EXPECT_EQ(after, ports) << "no module was replaced";
    }
}

TEST_F(ModuleFiles, NestingIsBounded)
{
    // A model that can hold itself, nested far deeper than any real tree.
    const std::string name = uniqueName("QB-NEST");
    // The model has one slot of its own type, so a chain of any length matches the slot types and
    // only the depth can be the reason for refusing it.
    Port::CModuleDescriptor* nesting = makeModel(Port::eNetworkModule, name);
    nesting->addSlot(Port::eNetworkModule);
    Port::registerModuleDescriptor(nesting);
    // Builds a chain of modules starting in the empty second slot of the chassis. Each pass hangs
    // a MODULE with TYPE, MODEL and one SLOT into the current slot, then moves into that new slot.
    auto nest = [&](int levels) {
        QDomElement element = written();
        QDomElement parent = childAt(element, 3);
        for (int depth = 0; depth < levels; ++depth) {
            QDomElement nested = m_doc.createElement("MODULE");
            addElement(nested, "TYPE", "eNetworkModule");
            addElement(nested, "MODEL", QString::fromStdString(name));
            QDomElement inner = addElement(nested, "SLOT");
            addElement(inner, "TYPE", "eNetworkModule");
            parent.appendChild(nested);
            parent = inner;
        }
        return element;
    };
    ::testing::internal::CaptureStderr();
    // 40 levels must fail with a message about nesting and 3 must pass. The exact limit is not
    // pinned, only that it lies somewhere between.
    EXPECT_FALSE(m_root->deserialize(nest(40)));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("nest"), std::string::npos);
    // The failed read must not leave the upper part of the chain fitted.
    EXPECT_EQ(m_root->getSlotModuleAt(1), nullptr);
    ASSERT_TRUE(m_root->deserialize(nest(3)));
    // Slot 1 of the chassis holds the first level, and each slot 0 after it leads one level down
    // to the third and last.
    EXPECT_EQ(m_root->getSlotModuleAt(1)->getSlotModuleAt(0)->getSlotModuleAt(0)->getModel(), nesting);
}

// The network file reads and writes device elements through the catalogue once start-up installs it.
TEST_F(ModuleFiles, ADeviceElementRoundTripsThroughTheCatalogue)
{
    Device::installCatalogueFileServices();
    // The services are global to the process. Clearing them in a destructor works even when an
    // ASSERT returns early, and since the guard is declared before the devices it runs after they
    // are destroyed.
    struct CUninstall
    {
        ~CUninstall() { Device::setCatalogueServices(nullptr); }
    } uninstall;
    const std::string model = uniqueName("XmlRouter");
    auto* descriptor = new Device::CDeviceDescriptor(Device::eRouter, model);
    descriptor->setChassisModel(m_descriptor->getChassisModel());
    Device::registerDeviceDescriptor(descriptor);
    std::unique_ptr<Device::CDevice> original(Device::createDevice(Device::eRouter, model));
    ASSERT_NE(original, nullptr);
    // Port 0 is on the chassis and port 1 is the first of the nested module, so the text has to
    // travel through the nested element.
    original->getPortAt(1)->setDescription("to the core");
    QDomDocument doc;
    const QDomElement engine = original->serialize(doc);
    EXPECT_EQ(engine.firstChildElement("TYPE").attribute("model").toStdString(), model);

    // The second device is made through the installed services and not by the direct call used
    // above, so that path is covered as well.
    std::unique_ptr<Device::CDevice> copy(Device::catalogueServices()->createDevice(Device::eRouter, model));
    ASSERT_NE(copy, nullptr);
    QString error;
    ASSERT_TRUE(copy->deserialize(engine, &error)) << error.toStdString();
    QDomDocument again;
    EXPECT_EQ(::Test::xmlText(copy->serialize(again)), ::Test::xmlText(engine));

    // cloneNode copies deeply by default. A plain assignment would share the nodes, and the edit
    // would spoil the original element too.
    QDomElement spoiled = engine.cloneNode().toElement();
    setText(childAt(spoiled.firstChildElement("MODULE"), 1), "No-Such-Chassis");
    EXPECT_FALSE(copy->deserialize(spoiled, &error));
    // The reason has to reach the caller through the error argument, with the offending model name
    // in it.
    EXPECT_NE(error.indexOf("No-Such-Chassis"), -1) << error.toStdString();
}

// Devices of the generic models, whose chassis the older files' import extends.
class GenericDevices : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerKitClasses();
        ensureGenericModels();
    }

    // The descriptor is used directly without being registered, so the same model name can be made
    // twice in one test. The chassis has no ports of its own, so the device's port count equals
    // the ports of its fitted modules. The fixture owns the device that is returned.
    Device::CDevice* make(int type, const std::string& model, Port::MODULE_TYPE slotType, int slotCount)
    {
        auto* descriptor = new Device::CDeviceDescriptor(type, model);
        descriptor->setChassisModel(makeChassis(slotType, slotCount, 0));
        m_descriptors.emplace_back(descriptor);
        m_devices.emplace_back(descriptor->createDevice());
        return m_devices.back().get();
    }

    // One PORT element of an older file: the children by position, the last one named BIA when given.
    QDomElement oldPort(QDomElement list, const std::vector<QString>& values, const QString& bia = QString())
    {
        QDomElement port = addElement(list, "PORT");
        // The tags P0, P1 and so on are placeholders, as the values are told apart by position.
        // Empty values still produce an element, or the later ones would shift.
        for (std::size_t i = 0; i < values.size(); ++i)
            addElement(port, "P" + QString::number(i), values[i]);
        if (!bia.isEmpty())
            addElement(port, "BIA", bia);
        return port;
    }

    QDomElement portList() { return m_doc.createElement("PORTS"); }

    // Position 0 power, 1 medium, 2 bandwidth, 3 duplex, 4 negotiation, 8 MAC, 9 mask, 10 IP, 11 slot.
    static std::vector<QString> fields(const QString& medium, const QString& slot,
        const QString& ip = QString(), const QString& mask = QString(), const QString& mac = QString())
    {
        // Twelve values, with positions 2 to 7 left empty. The parameter order differs from the
        // order in the element, where the MAC comes at 8 and the slot last at 11.
        return { "true", medium, "", "", "", "", "", "", mac, mask, ip, slot };
    }

    QDomDocument m_doc;
    // Declared before m_devices, so the devices are destroyed while their descriptors still exist.
    std::vector<std::unique_ptr<Device::CDeviceDescriptor>> m_descriptors;
    std::vector<std::unique_ptr<Device::CDevice>> m_devices;
};

TEST_F(GenericDevices, SavedExtraSlotsOfAConvertedDeviceReadBackOnlyWhereTheImportAddsThem)
{
    Device::CDevice* hub = make(Device::eHub, "Hub-CX", Port::eCxRepeaterModule, 10);
    QDomElement list = portList();
    // Slots 0 to 9 exist on the chassis; 10 and 11 are added by the import, so the saved element
    // has two more slots than the model.
    for (int slot = 0; slot < 12; ++slot)
        oldPort(list, fields("Copper Ethernet", QString::number(slot)));
    ASSERT_TRUE(hub->getModuleTree()->deserialize32(list));
    const QDomElement saved = hub->getModuleTree()->serialize(m_doc);

    Device::CDevice* again = make(Device::eHub, "Hub-CX", Port::eCxRepeaterModule, 10);
    // The new chassis has 10 slots and the element 12, yet the read succeeds because this generic
    // model may grow by slots of its own kind.
    ASSERT_TRUE(again->getModuleTree()->deserialize(saved));
    EXPECT_EQ(again->getModuleTree()->getSlotCount(), 12);
    EXPECT_EQ(again->getPortCount(), 12);

    // The same slots offered to a PC, or router slots offered to a PC, are refused.
    Device::CDevice* pc = make(Device::ePc, "PC-CX", Port::eCxHostModule, 10);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(pc->getModuleTree()->deserialize(saved));
    QDomElement routerSlot = saved.cloneNode().toElement();
    // The modules are taken out so that the slot types alone decide the next read.
    for (QDomElement slot = routerSlot.firstChildElement("SLOT"); !slot.isNull();
         slot = slot.nextSiblingElement("SLOT"))
        slot.removeChild(slot.lastChildElement("MODULE"));
    setText(childAt(routerSlot, 0), "eNonRemovableModule");
    // Children 0 and 1 are TYPE and MODEL, so children 2 to 11 are slots 0 to 9, which now match
    // those of the PC. Child 12 is slot 10, the first extra one, and becomes a router slot that a
    // PC may not gain.
    for (int i = 2; i < 12; ++i)
        setText(childAt(childAt(routerSlot, i), 0), "eCxHostModule");
    setText(childAt(childAt(routerSlot, 12), 0), "eCxRouterModule");
    EXPECT_FALSE(pc->getModuleTree()->deserialize(routerSlot));
    ::testing::internal::GetCapturedStderr();
    // Neither refused read may leave an added slot behind.
    EXPECT_EQ(pc->getModuleTree()->getSlotCount(), 10);
}

TEST_F(GenericDevices, AnOlderRouterPortOfAnyOtherMediumBecomesASerialModuleWithTheSettings)
{
    Device::CDevice* router = make(Device::eRouter, "Router-CX", Port::eCxRouterModule, 4);
    QDomElement list = portList();
    // "Token Ring" matches none of the Ethernet media, and on a router such a port falls back to
    // the serial model. The other values are bandwidth 1544, duplex, negotiation, the MAC at
    // position 8 and slot 2 at position 11.
    oldPort(list, { "true", "Token Ring", "1544", "true", "true", "", "", "", "0001.4321.ABCD", "", "", "2" },
        "0001.4321.0000");
    oldPort(list, { "false", "", "", "", "", "", "", "", "", "", "", "3" }); // no medium: skipped
    ASSERT_TRUE(router->getModuleTree()->deserialize32(list));
    Port::CModule* module = router->getModuleTree()->getSlotModuleAt(2);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->getModel()->getModelName(), "CX-ROUTER-QB-1S");
    // A port without a medium is passed over without failing the list, so slot 3 stays empty.
    EXPECT_EQ(router->getModuleTree()->getSlotModuleAt(3), nullptr);
    const Port::CPort* port = module->getPortAt(0);
    EXPECT_TRUE(port->getPower());
    EXPECT_EQ(port->getBandwidth(), 1544u);
    EXPECT_TRUE(port->isFullDuplex());
    // The older format has a single negotiation value, which sets both the bandwidth and the
    // duplex flag.
    EXPECT_TRUE(port->isAutoNegotiateBandwidth());
    EXPECT_TRUE(port->isAutoNegotiateDuplex());
    EXPECT_EQ(port->getMacAddress().toString(), "0001.4321.ABCD");
    EXPECT_EQ(port->getBurnedInAddress().toString(), "0001.4321.0000");
    EXPECT_TRUE(port->getDescription().isEmpty());
    EXPECT_EQ(router->getModuleTree()->getGenericModuleModel("Fiber Gigabit Ethernet"), "CX-ROUTER-QB-1FGE");
}

TEST_F(GenericDevices, AnOlderWirelessServerPortGetsItsAddressAndMask)
{
    Device::CDevice* server = make(Device::eServer, "Server-CX", Port::eCxHostModule, 2);
    QDomElement list = portList();
    oldPort(list, fields("Wireless", "1", "192.168.0.5", "255.255.255.0"));
    ASSERT_TRUE(server->getModuleTree()->deserialize32(list));
    Port::CModule* module = server->getModuleTree()->getSlotModuleAt(1);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->getModel()->getModelName(), "CX-HOST-QB-1W");
    // The port must offer the host address interface whatever its class is. The stored values are
    // compared only when it is the kit's own host port, which exposes them as fields.
    auto* host = dynamic_cast<Port::CHostAddressHolder*>(module->getPortAt(0));
    ASSERT_NE(host, nullptr);
    auto* kit = dynamic_cast<CKitHostPort*>(module->getPortAt(0));
    if (kit) {
        EXPECT_EQ(kit->ipAddress.toString(), "192.168.0.5");
        EXPECT_EQ(kit->subnetMask.toString(), "255.255.255.0");
    }
}

TEST_F(GenericDevices, TwelveOlderHubPortsAddTwoSlotsToATenSlotChassis)
{
    Device::CDevice* hub = make(Device::eHub, "Hub-CX", Port::eCxRepeaterModule, 10);
    QDomElement list = portList();
    // Slot 10 equals the slot count when it is reached and adds one slot; slot 11 then does the
    // same, which gives 12. Odd slots are copper and even ones fiber, so slot 11 ends up with the
    // 1CFE model and slot 10 with 1FFE.
    for (int slot = 0; slot < 12; ++slot)
        oldPort(
            list, fields(slot % 2 ? "Copper Fast Ethernet" : "Fiber Fast Ethernet", QString::number(slot)));
    ASSERT_TRUE(hub->getModuleTree()->deserialize32(list));
    ASSERT_EQ(hub->getModuleTree()->getSlotCount(), 12);
    EXPECT_EQ(hub->getModuleTree()->getSlotType(11), Port::eCxRepeaterModule);
    EXPECT_EQ(hub->getModuleTree()->getSlotModuleAt(11)->getModel()->getModelName(), "CX-REPEATER-QB-1CFE");
    EXPECT_EQ(hub->getModuleTree()->getSlotModuleAt(10)->getModel()->getModelName(), "CX-REPEATER-QB-1FFE");
    EXPECT_EQ(hub->getPortCount(), 12);
}

TEST_F(GenericDevices, ABadOlderPortListFailsAndLeavesTheDeviceAsItWas)
{
    const struct
    {
        // The chassis made below has slots 0 to 2. Slot 5 would leave a gap at 3 and 4, and the
        // "no slot" row has just two values, so position 11 does not exist. The model "3815" gets
        // the same slot type as the others, so its name is what rules out generic modules.
        const char* what;
        const char* model;
        std::vector<QString> values;
        QString bia;
    } rows[] = {
        { "a slot two past the last", "Hub-CX", fields("Copper Ethernet", "5"), "" },
        { "a negative slot", "Hub-CX", fields("Copper Ethernet", "-1"), "" },
        { "a slot that is no number", "Hub-CX", fields("Copper Ethernet", "two"), "" },
        { "no slot", "Hub-CX", { "true", "Copper Ethernet" }, "" },
        { "a model without generic modules", "3815", fields("Copper Ethernet", "0"), "" },
        { "a MAC address that is none", "Hub-CX", fields("Copper Ethernet", "0", "", "", "zz.yy"), "" },
        { "a burned-in address that is none", "Hub-CX", fields("Copper Ethernet", "0"), "1.2.3.4" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Device::CDevice* device = make(Device::eHub, row.model, Port::eCxRepeaterModule, 3);
        QDomElement list = portList();
        // With a valid port ahead of the bad one, a reader that fitted modules as it went would
        // leave slot 0 filled after the failure.
        oldPort(list, fields("Copper Ethernet", "0")); // a good port first
        oldPort(list, row.values, row.bia);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(device->getModuleTree()->deserialize32(list));
        EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty());
        EXPECT_EQ(device->getModuleTree()->getSlotCount(), 3);
        EXPECT_EQ(device->getModuleTree()->getSlotModuleAt(0), nullptr);
        EXPECT_EQ(device->getPortCount(), 0);
    }
}

TEST_F(GenericDevices, AnOlderPortBandwidthOfZeroOrNoNumberKeepsTheTypesSpeedAsThePortReaderDoes)
{
    // typeSpeed tells whether the port keeps the speed of its type. Zero, text and negative
    // numbers count as no bandwidth; 10000 is taken as given.
    const struct
    {
        const char* text;
        bool typeSpeed;
    } rows[] = { { "0", true }, { "fast", true }, { "-10", true }, { "10000", false } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        Device::CDevice* hub = make(Device::eHub, "Hub-CX", Port::eCxRepeaterModule, 3);
        QDomElement list = portList();
        oldPort(list, { "true", "Copper Fast Ethernet", row.text, "", "", "", "", "", "", "", "", "0" });
        QString error;
        ASSERT_TRUE(hub->getModuleTree()->deserialize32(list, &error)) << error.toStdString();
        const Port::CPort* port = hub->getModuleTree()->getSlotModuleAt(0)->getPortAt(0);
        // The expected speed is looked up from the type of the port that was created, so the test
        // does not repeat the number.
        const std::uint32_t speed = Port::portTypeInfo(port->getType()).defaultBandwidth;
        EXPECT_EQ(port->getBandwidth(), row.typeSpeed ? speed : 10000u);
        EXPECT_NE(port->getBandwidth(), 0u);

        // What the import made is saved and read back unchanged.
        QDomDocument doc;
        const QDomElement saved = port->serialize(doc);
        // A new port of the same type reads the saved element, so 10000 has to come from the XML
        // and not from the type.
        Port::CPort copy(port->getType());
        ASSERT_TRUE(copy.deserialize(saved, &error)) << error.toStdString();
        EXPECT_EQ(copy.getBandwidth(), port->getBandwidth());
    }
}

} // namespace

} // namespace ModuleXmlCases
