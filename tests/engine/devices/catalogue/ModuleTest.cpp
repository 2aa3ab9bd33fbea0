/*
 * Checks how a tree of modules keeps its slots and ports, and how it stays in step with the device
 * it is attached to. Trees are built from kit ports by makeModule, then changed through
 * insertModule, removeModule, addPort or deletion of the root. Port lists are compared by pointer,
 * so both order and identity are covered. A module that a slot accepts passes to the parent, which
 * is why refused modules sit in a unique_ptr here and accepted ones are raw pointers.
 */
#include "engine/devices/catalogue/Module.h"

#include "tests/engine/devices/catalogue/CatalogueKit.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ModuleCases {

using namespace CatalogueKit;

namespace {

// A module with `ports` kit ports of the class and `slots` slots of the type.
Port::CModule* makeModule(Port::MODULE_TYPE type, int ports = 0, int slotCount = 0,
    Port::MODULE_TYPE slotType = Port::eInterfaceCard, const std::string& className = "CPort")
{
    // The caller owns the result until a parent module or a device takes it.
    auto* module = new Port::CModule(type);
    // Index i equals the current port count on each pass, so addPort appends.
    for (int i = 0; i < ports; ++i)
        module->addPort(new CKitPort(Port::eCopperFastEthernet, className), i);
    for (int i = 0; i < slotCount; ++i)
        module->addSlot(slotType);
    return module;
}

std::vector<Port::CPort*> portsOf(const Port::CModule& module)
{
    std::vector<Port::CPort*> ports;
    for (int i = 0; i < module.getPortCount(); ++i)
        ports.push_back(module.getPortAt(i));
    return ports;
}

std::vector<Port::CPort*> devicePorts(const Device::CDevice& device)
{
    std::vector<Port::CPort*> ports;
    for (int i = 0; i < device.getPortCount(); ++i)
        ports.push_back(device.getPortAt(i));
    return ports;
}

TEST(ModuleSlots, InsertRefusesAModuleOfAnotherTypeAndATakenSlot)
{
    // The parent's only slot takes network modules, so the interface card must be turned away
    // although the slot is empty.
    std::unique_ptr<Port::CModule> parent(makeModule(Port::eNonRemovableModule, 0, 1, Port::eNetworkModule));
    std::unique_ptr<Port::CModule> card(makeModule(Port::eInterfaceCard, 1));
    EXPECT_FALSE(parent->insertModule(card.get(), 0));
    EXPECT_EQ(parent->getSlotModuleAt(0), nullptr);

    Port::CModule* first = makeModule(Port::eNetworkModule);
    ASSERT_TRUE(parent->insertModule(first, 0));
    // The type is right this time but slot 0 is taken. The refused module stays with its
    // unique_ptr, which would delete it a second time if the parent had kept it.
    std::unique_ptr<Port::CModule> second(makeModule(Port::eNetworkModule));
    EXPECT_FALSE(parent->insertModule(second.get(), 0));
    EXPECT_EQ(parent->getSlotModuleAt(0), first) << "the fitted module stays";
    EXPECT_FALSE(parent->insertModule(nullptr, 0));
}

TEST(ModuleSlots, IndexesPastTheEndThrowTheStandardError)
{
    // With one port and one slot, 0 is the only index that can be read and 1 is the first past the
    // end.
    std::unique_ptr<Port::CModule> module(makeModule(Port::eNetworkModule, 1, 1));
    EXPECT_THROW(module->getSlotType(1), std::out_of_range);
    EXPECT_THROW(module->getSlotModuleAt(-1), std::out_of_range);
    EXPECT_THROW(module->getPortAt(1), std::out_of_range);
    std::unique_ptr<Port::CModule> card(makeModule(Port::eInterfaceCard));
    EXPECT_THROW(module->insertModule(card.get(), 1), std::out_of_range);
    // addPort accepts the port count itself as an index, meaning append, so 1 would work here and
    // 2 is the first index to throw. The unique_ptr keeps the port because a throwing addPort does
    // not take it.
    std::unique_ptr<CKitPort> port(new CKitPort(Port::eSerial, "CPort"));
    EXPECT_THROW(module->addPort(port.get(), 2), std::out_of_range);
    EXPECT_EQ(module->getPortCount(), 1) << "the caller keeps a port that was not taken";
    module->removeModule(5); // nothing to remove: no effect
    module->removeModule(0);
    EXPECT_EQ(module->getSlotCount(), 1);
}

TEST(ModuleSlots, AddPortInsertsBeforeTheIndex)
{
    std::unique_ptr<Port::CModule> module(makeModule(Port::eNetworkModule, 2));
    const std::vector<Port::CPort*> before = portsOf(*module);
    auto* middle = new CKitPort(Port::eSerial, "CPort");
    module->addPort(middle, 1);
    EXPECT_EQ(portsOf(*module), (std::vector<Port::CPort*> { before[0], middle, before[1] }));
}

TEST(ModuleDevice, AttachingAnnouncesTheParentsPortsBeforeTheChildsAndInsertingLaterAddsToo)
{
    CKitDevice device(Device::eRouter);
    Port::CModule* root = makeModule(Port::eNonRemovableModule, 2, 2, Port::eNetworkModule);
    Port::CModule* child = makeModule(Port::eNetworkModule, 2);
    ASSERT_TRUE(root->insertModule(child, 1));
    EXPECT_EQ(child->getDevice(), nullptr) << "nothing to attach to yet";
    EXPECT_EQ(device.getPortCount(), 0);

    device.setModuleTree(root);
    std::vector<Port::CPort*> expected = portsOf(*root);
    for (Port::CPort* port : portsOf(*child))
        expected.push_back(port);
    EXPECT_EQ(devicePorts(device), expected);
    EXPECT_EQ(child->getDevice(), &device);

    Port::CModule* late = makeModule(Port::eNetworkModule, 1);
    ASSERT_TRUE(root->insertModule(late, 0));
    EXPECT_EQ(late->getDevice(), &device);
    // getPortAt follows the order of attachment, getOrderedPortAt the order of the tree. The
    // root's ports are 0 and 1, the child's 2 and 3, and the late one is 4; in tree order the late
    // port comes at 2, right after the root's own.
    EXPECT_EQ(device.getPortAt(4), late->getPortAt(0));
    EXPECT_EQ(device.getOrderedPortAt(2), late->getPortAt(0)) << "slot 0 comes before slot 1 in module order";
}

TEST(ModuleDevice, RemovingAModuleTakesItsSubtreesPortsOffTheDeviceBeforeDeletingThem)
{
    CKitDevice device(Device::eRouter);
    Port::CModule* root = makeModule(Port::eNonRemovableModule, 1, 1, Port::eNetworkModule);
    Port::CModule* module = makeModule(Port::eNetworkModule, 1, 1, Port::eInterfaceCard);
    ASSERT_TRUE(
        module->insertModule(makeModule(Port::eInterfaceCard, 2, 0, Port::eInterfaceCard, "CSwitchPort"), 0));
    ASSERT_TRUE(root->insertModule(module, 0));
    device.setModuleTree(root);
    // One port on the root, one on the module and two on the card inside it make 4.
    ASSERT_EQ(device.getPortCount(), 4);

    // The record of deleted ports is not tied to this device, so it is emptied before the 3 deaths
    // expected here are counted.
    portDeaths().clear();
    root->removeModule(0);
    EXPECT_EQ(root->getSlotModuleAt(0), nullptr);
    EXPECT_EQ(devicePorts(device), portsOf(*root));
    EXPECT_EQ(device.getOrderedPortCount(), 1);
    ASSERT_EQ(portDeaths().size(), 3u);
    for (const CPortDeath& death : portDeaths())
        EXPECT_FALSE(death.stillInDevice) << death.className;
}

TEST(ModuleDevice, DeletingTheRootLeavesTheDeviceWithoutTreeOrPorts)
{
    CKitDevice device(Device::eHub);
    Port::CModule* root = makeModule(Port::eNonRemovableModule, 1, 1, Port::eCxRepeaterModule);
    ASSERT_TRUE(root->insertModule(makeModule(Port::eCxRepeaterModule, 1), 0));
    device.setModuleTree(root);
    // The device has to let go of the tree when its root dies, or it would be left with dangling
    // pointers to the root and both ports.
    delete root;
    EXPECT_EQ(device.getModuleTree(), nullptr);
    EXPECT_EQ(device.getPortCount(), 0);
    EXPECT_EQ(device.getOrderedPortCount(), 0);
}

TEST(ModulePorts, CollectsEachRouterPortsSubInterfacesRightAfterItThenTheSlots)
{
    Port::CModule module(Port::eNetworkModule);
    module.addSlot(Port::eInterfaceCard);
    module.addSlot(Port::eInterfaceCard);
    auto* first = new CKitPort(Port::eCopperFastEthernet, "CPort");
    auto* router = new CKitRouterPort(Port::eCopperFastEthernet);
    // Sub-interfaces belong to the router port and are not added to the module, so collectPorts
    // has to ask the port for them.
    Port::CPort* sub1 = router->addSubInterface();
    Port::CPort* sub2 = router->addSubInterface();
    auto* third = new CKitPort(Port::eCopperFastEthernet, "CPort");
    module.addPort(first, 0);
    module.addPort(router, 1);
    module.addPort(third, 2);
    // The card goes into slot 1; slot 0 stays empty and adds nothing to the collected list.
    Port::CModule* card = makeModule(Port::eInterfaceCard, 1);
    ASSERT_TRUE(module.insertModule(card, 1));

    std::vector<Port::CPort*> collected;
    module.collectPorts(collected);
    EXPECT_EQ(
        collected, (std::vector<Port::CPort*> { first, router, sub1, sub2, third, card->getPortAt(0) }));

    Port::CModule empty(Port::eLineCard);
    std::vector<Port::CPort*> none;
    empty.collectPorts(none);
    EXPECT_TRUE(none.empty());
}

} // namespace

} // namespace ModuleCases
