/*
 * Setup and lookup helpers for tests that compare the built-in device and module models with
 * expected tables. The fixture fills the catalogue, then points two engine-wide hooks at the
 * running test, which collects what they report until teardown clears them. The remaining
 * functions just read a model: some find a bay record or check its rectangle, others turn ports
 * and slots into short texts that a test can compare as one list.
 */
#include "tests/engine/devices/catalogue/TablesKit.h"

#include "engine/devices/Device.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/HalvoDeviceDescriptor.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/devices/catalogue/PhysicalView.h"

namespace TablesKit {

void BuiltInTables::SetUp()
{
    CatalogueKit::registerKitClasses();
    Port::registerBuiltInModules();
    Device::registerBuiltInDeviceModels();
    // The hook keeps the fixture's address, so it must not outlive the test; TearDown clears it.
    // It records the call and answers true without touching a file.
    Device::setImageFileInstaller(
        [this](Device::CDevice&, int typeCode, const std::string& imageId, const std::string& fileName) {
            installs.push_back(CInstall { typeCode, imageId, fileName });
            return true;
        });
    Device::setSwitchingEngineEnabler([this](Device::CDevice&) { ++switchingEngines; });
}

void BuiltInTables::TearDown()
{
    Device::setImageFileInstaller(nullptr);
    Device::setSwitchingEngineEnabler(nullptr);
}

namespace {

template <class T> void expectRect(const T* view, CArt art)
{
    ASSERT_NE(view, nullptr);
    // Integer division drops the half: an art edge of 25 is expected as 12 in the record.
    EXPECT_EQ(view->getLeft(), art.left / 2);
    EXPECT_EQ(view->getRight(), art.right / 2);
    EXPECT_EQ(view->getTop(), art.top / 2);
    EXPECT_EQ(view->getBottom(), art.bottom / 2);
}

} // namespace

void expectArt(const Port::CPhysicalView* view, CArt art)
{
    expectRect(view, art);
}
void expectArt(const Port::CPortView* view, CArt art)
{
    expectRect(view, art);
}
void expectArt(const Port::CLightView* view, CArt art)
{
    expectRect(view, art);
}

Port::CPhysicalView* bayOfSlot(const Port::CModuleDescriptor* model, int slot)
{
    for (int i = 0; i < model->getBayCount(); ++i) {
        Port::CPhysicalView* bay = model->getBayAt(i);
        // The switch test comes first, so a power-switch record with the same slot index is passed
        // over.
        if (!bay->isPowerSwitch() && bay->getSlotIndex() == slot)
            return bay;
    }
    return nullptr;
}

Port::CPhysicalView* powerSwitch(const Port::CModuleDescriptor* model)
{
    for (int i = 0; i < model->getBayCount(); ++i) {
        if (model->getBayAt(i)->isPowerSwitch())
            return model->getBayAt(i);
    }
    return nullptr;
}

std::vector<std::string> portList(const Device::CDevice& device)
{
    std::vector<std::string> ports;
    for (int i = 0; i < device.getPortCount(); ++i) {
        const Port::CPort* port = device.getPortAt(i);
        const auto* kit = dynamic_cast<const CatalogueKit::CKitPort*>(port);
        // A port outside the kit's classes keeps its place in the list as "?".
        ports.push_back(std::to_string(port->getType()) + " " + (kit ? kit->className : "?"));
    }
    return ports;
}

std::vector<std::string> slotList(const Port::CModule& module)
{
    std::vector<std::string> list;
    for (int slot = 0; slot < module.getSlotCount(); ++slot) {
        std::string text = Port::moduleTypeToString(module.getSlotType(slot));
        if (const Port::CModule* fitted = module.getSlotModuleAt(slot))
            text += "=" + fitted->getModel()->getModelName();
        list.push_back(text);
    }
    return list;
}

} // namespace TablesKit
