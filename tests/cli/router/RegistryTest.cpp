/*
 * Checks what the registry holds once the kit has registered the router command sets: the set and
 * the image found under a device type and id, the refusal of a taken key, the modes of the base
 * image, and the place of the router sets in the start-up order. The first three tests read a
 * registry reached through static calls, so each calls RouterKit::registerOnce before its first
 * look-up. The last one fills a startup object of its own and compares only the names in its
 * order.
 */
#include "cli/engine/CommandSet.h"
#include "cli/engine/Startup.h"
#include "cli/router/Router5450.h"
#include "cli/router/Startup.h"
#include "cli/sets/ImageRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Exception.h"
#include "engine/devices/OsImage.h"
#include "engine/devices/catalogue/Startup.h"
#include "tests/cli/router/RouterKit.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace RegistryCases {

namespace {

using CommandSet::CCommandSet;
using CommandSet::CQelCommandSet;

TEST(RouterRegistry, EngineStartRegistersTheBaseImageUnderItsTypeAndId)
{
    RouterKit::registerOnce();
    // The look-up gives the base type, so the cast yields null both for an unknown key and for a
    // set of another type. The assert stops either case before the pointer is used.
    auto* set = dynamic_cast<CQelCommandSet*>(CCommandSet::getCommandSet(Device::eRouter, "5450_31.6"));
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->getName(), "5450_31.6");
    EXPECT_EQ(set->getVersion(), "31.6");
    EXPECT_EQ(set->getPlatform(), "K5450");
    EXPECT_EQ(set->getImageName(), "K5450-N-R");
    EXPECT_EQ(set->getImageSize(), 5571584u);
    EXPECT_EQ(set->getVersionBanner(),
        "Halvo Quvok Exec Lambda Software\n"
        "QEL (tm) K5450 Software (K5450-N-R), Version 31.6(40), RELEASE SOFTWARE (fc5)\n"
            + std::string(CommandSet::Legal::kTechnicalSupport) + "\n"
            + CommandSet::Legal::kCopyright1986To2005 + "\nCompiled Wed 27-Apr-04 19:01 by relbuild");
    // Only the presence of the two callbacks is checked; neither is called here.
    EXPECT_TRUE(set->getBootBannerCallBack());
    EXPECT_TRUE(set->getShowVersionCallBack());

    // The key is the device type and the id: the same id means nothing for a switch or a PC.
    EXPECT_EQ(CCommandSet::getCommandSet(Device::eSwitch, "5450_31.6"), nullptr);
    // An id has to match in full: "5450" is the beginning of "5450_31.6" and still finds nothing.
    EXPECT_EQ(CCommandSet::getCommandSet(Device::eRouter, "5450"), nullptr);

    // Devices boot it through its image, under the same key.
    Device::COsImage* image = Device::findOsImage(Device::eRouter, "5450_31.6");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getCommandSet(), set);
    EXPECT_EQ(image->getName(), "5450_31.6");
    EXPECT_EQ(image->getPlatform(), "K5450");
    EXPECT_EQ(image->getImageSize(), 5571584u);
    EXPECT_TRUE(image->isImage());
}

TEST(RouterRegistry, ATakenKeyIsRefusedAndTheRegisteredSetStays)
{
    RouterKit::registerOnce();
    CCommandSet* registered = CCommandSet::getCommandSet(Device::eRouter, "5450_31.6");
    Device::COsImage* image = Device::findOsImage(Device::eRouter, "5450_31.6");
    // The registration takes a raw pointer and is refused, so the set stays with this unique_ptr
    // and is freed at the end of the test.
    auto second = std::make_unique<CCommandSet>("5450_31.6");
    try {
        CommandSet::registerCommandSet(Device::eRouter, "5450_31.6", second.get());
        FAIL() << "a second set under a taken key";
    } catch (const Util::CEngineException& error) {
        EXPECT_STREQ(error.what(), "This command set already exists.");
    }
    // Pointers are compared, because the second set was built with the same id and a name would
    // not tell the two apart.
    EXPECT_EQ(CCommandSet::getCommandSet(Device::eRouter, "5450_31.6"), registered);
    EXPECT_EQ(Device::findOsImage(Device::eRouter, "5450_31.6"), image);
}

TEST(RouterRegistry, TheBaseImageHoldsItsTwentyOneModesWithPromptsAndParents)
{
    RouterKit::registerOnce();
    CCommandSet* set = CCommandSet::getCommandSet(Device::eRouter, "5450_31.6");
    ASSERT_NE(set, nullptr);
    struct CRow
    {
        const char* name;
        const char* prompt;
        const char* header;
    };
    const std::vector<CRow> rows = {
        { "logout", "", "" },
        { "user", "[[NAME]]>", "Exec commands:" },
        { "enable", "[[NAME]]#", "Exec commands:" },
        { "global", "[[NAME]](config)#", "Configure commands:" },
        { "intE", "[[NAME]](config-if)#", "" },
        { "intF", "[[NAME]](config-if)#", "" },
        { "intG", "[[NAME]](config-if)#", "" },
        { "intS", "[[NAME]](config-if)#", "" },
        { "subIntE", "[[NAME]](config-subif)#", "" },
        { "subIntF", "[[NAME]](config-subif)#", "" },
        { "subIntG", "[[NAME]](config-subif)#", "" },
        { "subIntS", "[[NAME]](config-subif)#", "" },
        { "intLoopback", "[[NAME]](config-if)#", "" },
        { "lineCon", "[[NAME]](config-line)#", "Line configuration commands:" },
        { "lineVty", "[[NAME]](config-line)#", "Virtual Line configuration commands:" },
        { "routerRip", "[[NAME]](config-router)#", "" },
        { "routerEigrp", "[[NAME]](config-router)#", "" },
        { "routerOspf", "[[NAME]](config-router)#", "" },
        { "stdNacl", "[[NAME]](config-std-nacl)#", "" },
        { "extNacl", "[[NAME]](config-ext-nacl)#", "" },
        { "dhcp", "[[NAME]](dhcp-config)#", "" },
    };
    // The loop uses one index for both lists, so the sizes must agree before it starts. It also
    // makes the order of the modes part of the check.
    ASSERT_EQ(set->getModes().size(), rows.size());
    CommandSet::CCommandMode* global = set->getMode("global");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        CommandSet::CCommandMode* mode = set->getModes()[i];
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(mode->getKeyword(), rows[i].name);
        EXPECT_EQ(mode->getPrompt(), rows[i].prompt);
        EXPECT_EQ(mode->getHelpHeader(), rows[i].header);
        // A shared mode names the last set that took it over: the generic router image, last of the table.
        EXPECT_EQ(mode->getCommandSet(), CCommandSet::getCommandSet(Device::eRouter, "cx_31.6"));
        EXPECT_NE(mode->getKeyListener(), nullptr);
        // Rows 0 to 3, logout to global, have no parent; from row 4, intE, onwards the parent is
        // global.
        EXPECT_EQ(mode->getParentMode(), i > 3 ? global : nullptr);
    }
}

TEST(RouterRegistry, StartUpBuildsTheRouterSetsAfterTheDeviceModelsAndBeforeTheLog)
{
    Simulation::CEngineStartup startup;
    CommandSet::addCommandLineStartupHooks(startup);
    CommandSet::addRouterCommandSetStartupHooks(startup);
    Device::addCatalogueStartupHooks(startup);
    const std::vector<std::string> order = startup.startupOrder();
    // A name that is not in the list gets the position order.size(), because find then returns
    // end().
    const auto at
        = [&order](const char* name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
    EXPECT_LT(at("device models"), at("router command sets"));
    EXPECT_LT(at("terminal lines"), at("router command sets"));
    EXPECT_LT(at("router command sets"), at("command log"));
    // This closes the chain: "command log" lies before the end, so it is present, and the names
    // required to come before it must be present too. Without this line a missing "command log"
    // would pass the check above.
    EXPECT_LT(at("command log"), static_cast<long>(order.size()));
}

} // namespace

} // namespace RegistryCases
