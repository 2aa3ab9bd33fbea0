#pragma once

#include "engine/devices/catalogue/ModuleType.h"
#include "tests/engine/devices/catalogue/CatalogueKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Device {
class CDevice;
}
namespace Port {
class CModuleDescriptor;
class CPhysicalView;
class CPortView;
class CLightView;
} // namespace Port

// What the model-table tests share: the built-in catalogue registered over the kit's device and port classes,
// and checks of picture records against the art coordinates the tables are written in.
namespace TablesKit {

// A rectangle as the tables give it, in the coordinates of the double-size art.
struct CArt
{
    int left;
    int right;
    int top;
    int bottom;
};

// Registers the kit's classes and the whole built-in catalogue (once per process), and records the image
// files that the maker-OS models place while a test runs.
class BuiltInTables : public ::testing::Test
{
protected:
    struct CInstall
    {
        int typeCode;
        std::string imageId;
        std::string fileName;
    };

    void SetUp() override;
    void TearDown() override;

    std::vector<CInstall> installs;
    int switchingEngines = 0;
};

// The record holds the rectangle halved.
void expectArt(const Port::CPhysicalView* view, CArt art);
void expectArt(const Port::CPortView* view, CArt art);
void expectArt(const Port::CLightView* view, CArt art);

// The bay of a slot (not the power switch), or null.
Port::CPhysicalView* bayOfSlot(const Port::CModuleDescriptor* model, int slot);
// The power-switch record, or null.
Port::CPhysicalView* powerSwitch(const Port::CModuleDescriptor* model);

// The kit class name of each port of the device, in port order, with its port type: "3 CRouterPort".
std::vector<std::string> portList(const Device::CDevice& device);
// Each slot of a module: the slot type's name, then "=" and the fitted module's model name when one is
// fitted.
std::vector<std::string> slotList(const Port::CModule& module);

} // namespace TablesKit
