#include "engine/devices/Device.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <string>

namespace CatalogueWiringCases {

namespace {

using Test::CWiredNetwork;

// Every model of the catalogue builds, boots, switches off and goes away with the real processes joined
// (their wiring checks throw on a miswired stack).
TEST(CatalogueWiring, EveryModelBuildsWithTheRealProcesses)
{
    CWiredNetwork net;
    int made = 0;
    for (const auto& [type, models] : Device::getDeviceDescriptorRegistry()) {
        for (const auto& [model, descriptor] : models) {
            const std::string name = "D" + std::to_string(made);
            Device::CDevice* device = nullptr;
            EXPECT_NO_THROW(device = net.add(type, model.c_str(), name.c_str())) << model;
            if (!device)
                continue;
            ++made;
            EXPECT_NO_THROW(net.time.runFor(100)) << model;
            EXPECT_NO_THROW(device->setPower(false)) << model;
            EXPECT_NO_THROW(device->setPower(true)) << model;
        }
    }
    EXPECT_GT(made, 20);
    EXPECT_NO_THROW(net.time.runFor(20000));
}

} // namespace

} // namespace CatalogueWiringCases
