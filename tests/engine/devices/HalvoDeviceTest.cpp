#include "engine/core/Exception.h"
#include "engine/devices/FlashStore.h"
#include "engine/devices/Router.h"
#include "engine/ports/Console.h"
#include "tests/engine/devices/HalvoKit.h"
#include "tests/support/SimTime.h"

#include <gtest/gtest.h>

namespace HalvoDeviceCases {

namespace {

class HalvoDevice : public ::testing::Test
{
protected:
    ::Test::CSimTime time;
    ::Test::CBootLineFactory lines;
    Device::CRouter device { QStringLiteral("R") };
};

TEST_F(HalvoDevice, ABannerBlockIsOneStartupEntry)
{
    const std::string d(1, '\x03');
    device.setStartupConfig({ "hostname R1", "banner motd " + d + "Welcome", "to the lab" + d, "line con 0", "end" });
    EXPECT_EQ(device.getStartupConfig(),
        (std::vector<std::string> { "hostname R1", "banner motd " + d + "Welcome\nto the lab" + d, "line con 0", "end" }));

    device.setStartupConfig({ "banner motd " + d + "never closed", "hostname R2" });
    EXPECT_EQ(device.getStartupConfig(), (std::vector<std::string> { "banner motd " + d + "never closed\nhostname R2" }))
        << "an open block keeps every line";
    device.setStartupConfig({ "banner motd " + d + "x" + d, "end" });
    EXPECT_EQ(device.getStartupConfig().size(), 2u);
}

TEST_F(HalvoDevice, TheBannerKeepsItsDelimitersAndAnEmptyBannerStaysEmpty)
{
    device.setBannerMotd("#Hello#");
    EXPECT_EQ(device.getBannerMotd(), "\x03Hello\x03");
    EXPECT_EQ(device.getBannerDelimiter(), '\x03');
    device.setBannerMotd("");
    EXPECT_EQ(device.getBannerMotd(), "");
    device.setBannerMotd("x");
    EXPECT_EQ(device.getBannerMotd(), "\x03");
}

TEST_F(HalvoDevice, BootListAndRomMonitorVariables)
{
    EXPECT_TRUE(device.addBootSystem("a.bin"));
    EXPECT_FALSE(device.addBootSystem("a.bin"));
    EXPECT_EQ(device.getBootSystemCount(), 1);
    EXPECT_EQ(device.getBootSystemAt(0), "a.bin");
    EXPECT_THROW(device.getBootSystemAt(1), Util::CEngineException);
    EXPECT_TRUE(device.removeBootSystem("a.bin"));
    EXPECT_FALSE(device.removeBootSystem("a.bin"));

    EXPECT_TRUE(device.setRommonVariable("TFTP_FILE", "x"));
    EXPECT_TRUE(device.setRommonVariable("IP_ADDRESS", "10.0.0.1"));
    EXPECT_EQ(device.getRommonVariableAt(0).first, "IP_ADDRESS");
    EXPECT_EQ(device.getRommonVariable("IP_ADDRESS"), "10.0.0.1");
    EXPECT_EQ(device.getRommonVariable("nothing"), "");
    EXPECT_FALSE(device.unsetRommonVariable("nothing"));
    EXPECT_THROW(device.getRommonVariableAt(2), Util::CEngineException);

    device.setPower(true);
    device.setPower(false);
    EXPECT_EQ(device.getRommonVariableCount(), 0) << "the defaults clear them";
    EXPECT_EQ(device.getBootSystemCount(), 0) << "the boot cleared the list it rebuilt";
}

TEST_F(HalvoDevice, SwitchingOffWhileBootingStopsTheTicks)
{
    ::Test::CFakeImage rom { "rom", "", false };
    ::Test::CFakeImage image { "img", "" };
    Device::registerOsImage(Device::eRouter, "img", &image);
    ASSERT_TRUE(device.getFlash()->addImageFile("img.bin", Device::CImageFile { Device::eRouter, "img" }));
    device.setPower(true);
    EXPECT_TRUE(device.isBooting());
    time.runFor(1000);
    device.setPower(false);
    const std::string screen = ::Test::CBootLineFactory::console(device)->screen;
    time.runFor(20000);
    EXPECT_EQ(::Test::CBootLineFactory::console(device)->screen, screen);
    EXPECT_FALSE(device.isBooting());
    EXPECT_EQ(device.getPort("Console"), static_cast<Port::CPort*>(device.getConsolePort()));
    Device::registerOsImage(Device::eRouter, "img", nullptr);
}

} // namespace

} // namespace HalvoDeviceCases
