#include "cli/engine/CommandSet.h"
#include "cli/router/Router5450.h"
#include "engine/devices/OsImage.h"
#include "tests/cli/router/RouterKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ImageTableCases {

namespace {

using CommandSet::CCommandSet;
using CommandSet::CQelCommandSet;

CQelCommandSet* routerSet(const char* id)
{
    return dynamic_cast<CQelCommandSet*>(CCommandSet::getCommandSet(Device::eRouter, id));
}

TEST(RouterImageTable, EveryRouterImageIsRegisteredWithItsDataAndItsParentsModes)
{
    RouterKit::registerOnce();
    struct CRow
    {
        const char* id;
        const char* parent; // whose mode objects it holds
        const char* version;
        const char* platform;
        const char* imageName;
        std::uint32_t size;
        const char* firstLine;
    };
    const std::vector<CRow> rows = {
        { "5450_31.6", "5450_31.6", "31.6", "K5450", "K5450-N-R", 5571584, "Halvo Quvok Exec Lambda Software" },
        { "5450_31.9", "5450_31.6", "31.9", "K5450", "K5450-NETCORW5-R", 13169700,
            "Halvo QEL Software, K5450 Software (K5450-NETCORW5-R), Version 31.9(3), RELEASE SOFTWARE (fc1)" },
        { "4370_31.8", "4370_31.8", "31.8", "K4370", "K4370QB-NETCOR-R", 5571584,
            "Halvo QEL Software, 4370 Software (K4370QB-NETCOR-R), Version 31.8(37)J7, RELEASE SOFTWARE (fc2)" },
        { "4370_31.9", "4370_31.8", "31.9", "K4370", "K4370QB-NETCORW5-R", 15522644,
            "Halvo QEL Software, 4370 Software (K4370QB-NETCORW5-R), Version 31.9(3), RELEASE SOFTWARE (fc1)" },
        { "6093_31.8", "4370_31.8", "31.8", "K6093", "K6093-NETCOR-R", 13832032,
            "Halvo QEL Software, 6093 Software (K6093-NETCOR-R), Version 31.8(37)J7, RELEASE SOFTWARE (fc2)" },
        { "6093_31.9", "4370_31.8", "31.9", "K6093", "K6093-NETCOR-R", 16599160,
            "Halvo QEL Software, 6093 Software (K6093-NETCORW5-R), Version 31.9(56), RELEASE SOFTWARE (fc1)" },
        { "cx_31.6", "5450_31.6", "31.6", "CX1000", "CX1000-N-R", 5571584, "Halvo Quvok Exec Lambda Software" },
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.id);
        CQelCommandSet* set = routerSet(row.id);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->getName(), row.id);
        EXPECT_EQ(set->getVersion(), row.version);
        EXPECT_EQ(set->getPlatform(), row.platform);
        EXPECT_EQ(set->getImageName(), row.imageName);
        EXPECT_EQ(set->getImageSize(), row.size);
        EXPECT_EQ(set->getVersionBanner().substr(0, set->getVersionBanner().find('\n')), row.firstLine);
        EXPECT_EQ(set->getModes(), routerSet(row.parent)->getModes());
        EXPECT_TRUE(set->getBootBannerCallBack());
        EXPECT_TRUE(set->getShowVersionCallBack());
        EXPECT_TRUE(set->getRunningConfigWriter());
        Device::COsImage* image = Device::findOsImage(Device::eRouter, row.id);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getCommandSet(), set);
        EXPECT_TRUE(image->isImage());
    }
    // The generic router keeps the base image's version texts; the derived releases bring their own.
    EXPECT_NE(routerSet("cx_31.6")->getVersionBanner().find("QEL (tm) CX1000 Software (CX1000-N-R)"),
        std::string::npos);
    // The image with its own trees shares no mode with the base image.
    for (CommandSet::CCommandMode* mode : routerSet("4370_31.8")->getModes())
        EXPECT_NE(routerSet("5450_31.6")->getMode(mode->getKeyword()), mode) << mode->getKeyword();
}

TEST(RouterImageTable, TheImageWithItsOwnTreesHoldsTwentySixModesInOrder)
{
    RouterKit::registerOnce();
    CQelCommandSet* set = routerSet("4370_31.8");
    ASSERT_NE(set, nullptr);
    const std::vector<std::pair<const char*, const char*>> rows = {
        { "logout", "" },
        { "user", "[[NAME]]>" },
        { "enable", "[[NAME]]#" },
        { "vlanDatabase", "[[NAME]](vlan)#" },
        { "global", "[[NAME]](config)#" },
        { "intV", "[[NAME]](config-if)#" },
        { "intE", "[[NAME]](config-if)#" },
        { "switchIntE", "[[NAME]](config-if)#" },
        { "intF", "[[NAME]](config-if)#" },
        { "switchIntF", "[[NAME]](config-if)#" },
        { "intG", "[[NAME]](config-if)#" },
        { "switchIntG", "[[NAME]](config-if)#" },
        { "intS", "[[NAME]](config-if)#" },
        { "subIntE", "[[NAME]](config-subif)#" },
        { "subIntF", "[[NAME]](config-subif)#" },
        { "subIntG", "[[NAME]](config-subif)#" },
        { "subIntS", "[[NAME]](config-subif)#" },
        { "intLoopback", "[[NAME]](config-if)#" },
        { "lineCon", "[[NAME]](config-line)#" },
        { "lineVty", "[[NAME]](config-line)#" },
        { "routerRip", "[[NAME]](config-router)#" },
        { "routerEigrp", "[[NAME]](config-router)#" },
        { "routerOspf", "[[NAME]](config-router)#" },
        { "stdNacl", "[[NAME]](config-std-nacl)#" },
        { "extNacl", "[[NAME]](config-ext-nacl)#" },
        { "dhcp", "[[NAME]](dhcp-config)#" },
    };
    ASSERT_EQ(set->getModes().size(), rows.size());
    CommandSet::CCommandMode* global = set->getModes()[4];
    for (std::size_t i = 0; i < rows.size(); ++i) {
        CommandSet::CCommandMode* mode = set->getModes()[i];
        SCOPED_TRACE(rows[i].first);
        EXPECT_EQ(mode->getKeyword(), rows[i].first);
        EXPECT_EQ(mode->getPrompt(), rows[i].second);
        EXPECT_NE(mode->getKeyListener(), nullptr);
        // The VLAN database mode has no parent.
        EXPECT_EQ(mode->getParentMode(), i > 4 ? global : nullptr);
    }
}

struct CModelCase
{
    const char* model;
    const char* imageId;
};

class CatalogueRouter : public ::testing::TestWithParam<CModelCase>
{
};

// Every catalogue router model boots its own image to the login prompt and then to "Router>", instead of
// stopping in the ROM monitor.
TEST_P(CatalogueRouter, BootsItsImageToThePrompt)
{
    RouterKit::CBootedRouter r(GetParam().model);
    ASSERT_NE(r.router->getCurrentImage(), nullptr);
    EXPECT_EQ(r.router->getCurrentImage()->getName(), GetParam().imageId);
    const std::string boot = r.screen.take();
    EXPECT_NE(boot.find("####################### [OK]\n"), std::string::npos) << boot;
    EXPECT_NE(boot.find("Press RETURN to get started!"), std::string::npos) << boot;
    EXPECT_EQ(r.console().getCurrentModeName(), "logout");
    r.type("\r");
    EXPECT_NE(r.screen.take().find("Router>"), std::string::npos);
    EXPECT_EQ(r.console().getCurrentModeName(), "user");
    // The running configuration names the booted image's version, through the image the device saves with.
    const std::vector<std::string> running = r.router->getCurrentImage()->writeRunningConfig(*r.router);
    ASSERT_GE(running.size(), 2u);
    const auto* set = dynamic_cast<CommandSet::CQelCommandSet*>(r.router->getCurrentImage()->getCommandSet());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(running[1], "version " + set->getVersion());
}

INSTANTIATE_TEST_SUITE_P(Models, CatalogueRouter,
    ::testing::Values(CModelCase { "5453QV", "5450_31.6" }, CModelCase { "5457QV", "5450_31.6" },
        CModelCase { "6093", "6093_31.8" }, CModelCase { "4375", "4370_31.8" },
        CModelCase { "Router-CX", "cx_31.6" }),
    [](const ::testing::TestParamInfo<CModelCase>& info) {
        std::string name = info.param.model;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

std::string run(RouterKit::CBootedRouter& r, const CommandSet::LineCallBack& callBack)
{
    r.screen.take();
    callBack(r.console());
    r.console().flushOutput(1000);
    return r.screen.take();
}

TEST(RouterImageTexts, TheDerivedReleasesPrintTheirOwnVersionBlockAndTheExportNotice)
{
    RouterKit::CBootedRouter r("6093");
    const std::string boot = r.screen.take();
    const std::string version
        = "Halvo QEL Software, 6093 Software (K6093-NETCOR-R), Version 31.8(37)J7, RELEASE SOFTWARE (fc2)";
    const std::string block = version + "\n" + CommandSet::Legal::kTechnicalSupport + "\n"
        + CommandSet::Legal::kCopyright1986To2006 + "\nCompiled Mon 15-May-06 14:54 by relbuild\n";
    // Twice in the boot text, with the statistics line and no export notice.
    const std::size_t first = boot.find(block);
    ASSERT_NE(first, std::string::npos) << boot;
    EXPECT_NE(boot.find(block, first + 1), std::string::npos) << boot;
    EXPECT_NE(boot.find("Image text-base: 0x6007D180, data-base: 0x61400000\n\n"
                        "Port Statistics for unclassified packets is not turned on.\n"),
        std::string::npos)
        << boot;
    EXPECT_EQ(boot.find(CommandSet::Legal::kExportNotice.front()), std::string::npos);
    EXPECT_NE(boot.find("191K bytes of NVRAM.\n31360K bytes of ATA CompactFlash (Read/Write)\n"), std::string::npos);

    r.router->setNextConfigRegister(0x2142);
    auto* set = dynamic_cast<CQelCommandSet*>(r.console().getCommandSet());
    ASSERT_NE(set, nullptr);
    const std::string text = run(r, set->getShowVersionCallBack());
    EXPECT_EQ(text.find(block), 0u) << text;
    EXPECT_NE(text.find("\nSystem returned to ROM by power-on\n"
                        "System image file is \"flash:k6093-netcor-rv.318-37.J7.bin\"\n\n\n"
            + CommandSet::Legal::kExportNotice.front() + "\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("\n191K bytes of NVRAM.\n31360K bytes of ATA CompactFlash (Read/Write)\n\n"
                        "Configuration register is 0x2102 (will be 0x2142 at next reload)\n\n"),
        std::string::npos)
        << text;
}

TEST(RouterImageTexts, TheGenericRouterPrintsItsOwnBannerThroughTheBaseTexts)
{
    RouterKit::CBootedRouter r("Router-CX");
    const std::string boot = r.screen.take();
    EXPECT_NE(boot.find(routerSet("cx_31.6")->getVersionBanner()), std::string::npos) << boot;
    auto* set = dynamic_cast<CQelCommandSet*>(r.console().getCommandSet());
    ASSERT_NE(set, nullptr);
    const std::string text = run(r, set->getShowVersionCallBack());
    EXPECT_NE(text.find("QEL (tm) CX1000 Software (CX1000-N-R), Version 31.6(40)"), std::string::npos) << text;
    EXPECT_NE(text.find("System image file is \"flash:cx1000-n-rv.316-40.bin\""), std::string::npos) << text;
}

} // namespace

} // namespace ImageTableCases
