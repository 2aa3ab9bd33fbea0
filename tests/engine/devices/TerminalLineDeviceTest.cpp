/*
 * Checks how a router gets its terminal lines, where log text goes, what a power-off clears, and
 * how the enable secret is compared and set up. The line tests read the screen, queue and reset
 * count of fake lines that a factory supplies while a device is being built. The secret tests let
 * compare() build a tree, edit its "Enable Secret" item, and hand the tree back through
 * compareWith() for a verdict or populate() to change the device.
 */
#include "engine/devices/TerminalLineDevice.h"
#include "engine/core/Assessment.h"
#include "engine/core/Md5.h"
#include "engine/devices/TerminalLine.h"
#include "tests/support/FakeActivity.h"
#include "tests/support/SimTime.h"
#include "tests/support/TestLineDevices.h"

#include <gtest/gtest.h>

#include <memory>

namespace TerminalLineDeviceCases {

using Activity::CTreeNode;
using Activity::ECheckType;
using CommandSet::CTerminalLine;
using ::Test::CFakeLineFactory;

namespace {

class TerminalLineDeviceTest : public ::testing::Test
{
protected:
    ::Test::CSimTime time;
    // Declared before the router because members are built in order and destroyed in reverse: the
    // factory must exist while the router makes its lines and must outlive it.
    CFakeLineFactory factory;
    ::Test::CTestLineDevice router { Device::eRouter, QStringLiteral("R1") };
};

TEST_F(TerminalLineDeviceTest, DeviceIsBornWithTheConsoleLineAndFiveVirtualLines)
{
    ASSERT_EQ(router.getLineCount(), 6);
    EXPECT_EQ(router.getLineAt(0)->getKind(), CTerminalLine::EKind::eConsole);
    EXPECT_TRUE(router.getLineAt(0)->isLogOutput());
    for (int number = 0; number < 5; ++number) {
        SCOPED_TRACE(number);
        CTerminalLine* line = router.getVirtualLine(number);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line, router.getLineAt(number + 1));
        EXPECT_EQ(line->getKind(), CTerminalLine::EKind::eVirtual);
        EXPECT_FALSE(line->isLogOutput());
    }
    // Look-ups outside the range give null and do not throw: 5 is one past the last virtual
    // number, 6 one past the last index.
    EXPECT_EQ(router.getVirtualLine(5), nullptr);
    EXPECT_EQ(router.getLineAt(6), nullptr);
    EXPECT_EQ(router.getLineAt(-1), nullptr);

    // The added line is found by the number it was made with, 5, and takes the next free index, 6.
    router.addLine(new ::Test::CFakeTerminalLine(CTerminalLine::EKind::eVirtual, 5));
    EXPECT_EQ(router.getVirtualLine(5), router.getLineAt(6));
}

TEST_F(TerminalLineDeviceTest, WithoutALineFactoryADeviceHasNoLines)
{
    // Lines are made during construction, so the factory has to be gone before the PC is built. It
    // is put back straight after, because the setting is global. The router already has its lines
    // and is not affected.
    CommandSet::setTerminalLineFactory(nullptr);
    ::Test::CTestLineDevice pc(Device::ePc, QStringLiteral("PC0"), false);
    CommandSet::setTerminalLineFactory(&factory);
    EXPECT_EQ(pc.getLineCount(), 0);
    EXPECT_EQ(pc.getLineAt(0), nullptr);
    pc.printToLines("\nnothing to print on"); // no line, no harm
}

TEST_F(TerminalLineDeviceTest, PrintToLinesWritesOnLogLinesOnlyAndFlushesThem)
{
    CFakeLineFactory::line(router, 3)->setLogOutput(true); // virtual line 2, as "terminal monitor" does
    router.printToLines("\n%SYS-5-CONFIG_I: Configured from console by console");
    for (int index = 0; index < router.getLineCount(); ++index) {
        SCOPED_TRACE(index);
        const ::Test::CFakeTerminalLine* line = CFakeLineFactory::line(router, index);
        // The console logs from the start and index 3 was switched on above; the other four lines
        // must stay blank.
        const bool logs = index == 0 || index == 3;
        EXPECT_EQ(line->screen, logs ? "\n%SYS-5-CONFIG_I: Configured from console by console" : "");
        // An empty queue shows that the text was flushed to the screen and is not still waiting.
        EXPECT_EQ(line->queued, "");
    }

    // The first argument decides whether anything is printed. The false case has to come first, as
    // the true case leaves "RIP" on the same screen; the system message printed earlier does not
    // contain it.
    router.printDebug(false, "\nRIP: sending v1 update");
    EXPECT_EQ(CFakeLineFactory::line(router, 0)->screen.find("RIP"), std::string::npos);
    router.printDebug(true, "\nRIP: sending v1 update");
    EXPECT_NE(CFakeLineFactory::line(router, 0)->screen.find("\nRIP: sending v1 update"), std::string::npos);
}

TEST_F(TerminalLineDeviceTest, SwitchingOffForgetsNamesAndPasswordsAndResetsEveryLine)
{
    router.setPower(true);
    router.setHostName("Core");
    router.setEnablePassword("class", 7);
    router.setEnableSecret(Util::md5Crypt("lantern"));
    CFakeLineFactory::line(router, 0)->mode = "privileged";

    router.setPower(false);

    EXPECT_EQ(router.getName(), "R1") << "the device name is not the host name";
    EXPECT_EQ(router.getHostName(), "");
    EXPECT_EQ(router.getEnablePassword(), "");
    EXPECT_EQ(router.getEnablePasswordType(), 0);
    EXPECT_EQ(router.getEnableSecret(), "");
    for (int index = 0; index < router.getLineCount(); ++index) {
        SCOPED_TRACE(index);
        // Exactly one reset per line: switching on must not count as one, or the value here would
        // be 2.
        EXPECT_EQ(CFakeLineFactory::line(router, index)->resets, 1);
    }
    EXPECT_EQ(CFakeLineFactory::line(router, 0)->mode, "");
}

TEST_F(TerminalLineDeviceTest, OnlyDevicesRunningTheOperatingSystemCheckTheirEnableSecret)
{
    router.setEnableSecret(Util::md5Crypt("lantern"));
    std::unique_ptr<CTreeNode> root(router.compare());
    // The secret is the last of three children, hence index 2 below.
    ASSERT_EQ(root->getChildCount(), 3);
    const CTreeNode* secret = root->getChild(2);
    EXPECT_EQ(secret->getText(), "Enable Secret");
    EXPECT_EQ(secret->getName(), "Enable Secret");
    EXPECT_EQ(secret->getNodeClass(), Activity::eOtherClass);
    EXPECT_EQ(secret->getNodeValue().toStdString(), router.getEnableSecret());
    EXPECT_TRUE(secret->isVariableEnabled());

    // Clearing the secret empties the item's value but keeps the item, so its presence depends on
    // the kind of device and not on a secret being set.
    router.setEnableSecret("");
    root.reset(router.compare());
    EXPECT_EQ(root->findChild("Enable Secret")->getNodeValue(), "");

    ::Test::CTestLineDevice pc(Device::ePc, QStringLiteral("PC0"), false);
    root.reset(pc.compare());
    EXPECT_EQ(root->findChild("Enable Secret"), nullptr);
}

class EnableSecretTest : public TerminalLineDeviceTest
{
protected:
    // The user's secret compared along the answer's tree, the item given the expected text (none: empty).
    ECheckType check(
        const std::string& userSecret, const std::string& answerSecret, const QString& expected = {})
    {
        // Both secrets are set before compare() runs, since the tree takes its values from the
        // answer at that moment. compareWith() then writes the verdict into the item, which
        // belongs to root and so is read before root goes.
        router.setEnableSecret(userSecret);
        answer.setEnableSecret(answerSecret);
        std::unique_ptr<CTreeNode> root(answer.compare());
        CTreeNode* item = root->findChild("Enable Secret");
        item->setVariableName(expected);
        // A neutral start value, so that an On or Off read back can only come from compareWith().
        item->setCheckType(ECheckType::NoChange);
        router.compareWith(root.get(), &answer);
        return item->getCheckType();
    }

    ::Test::CTestLineDevice answer { Device::eRouter, QStringLiteral("R1") };
};

TEST_F(EnableSecretTest, SecretsOfOnePasswordWithDifferentSaltsDiffer)
{
    // The salt is part of the stored text, so one password gives two different strings. Without an
    // expected value the stored texts are compared as they are, and two empty secrets count as
    // equal.
    const std::string one = Util::md5Crypt("lantern", "abcd");
    const std::string other = Util::md5Crypt("lantern", "wxyz");
    EXPECT_EQ(check(one, one), ECheckType::On);
    EXPECT_EQ(check(one, other), ECheckType::Off);
    EXPECT_EQ(check("", ""), ECheckType::On);
    EXPECT_EQ(check(one, ""), ECheckType::Off);
}

TEST_F(EnableSecretTest, ExpectedValueDecidesInAnActivity)
{
    ::Test::CFakeActivity activity;
    activity.addPool("secrets", { "class", "lantern" });
    activity.addValue("pw", "lantern");
    const std::string stored = Util::md5Crypt("lantern", "abcd");
    const QString storedText = QString::fromStdString(stored);

    // The answer's secret is empty in all these checks, which alone would give Off as in the test
    // above; an On therefore comes from the expected text.
    EXPECT_EQ(check(stored, "", storedText), ECheckType::On) << "the hash itself";
    EXPECT_EQ(check(stored, "", QString::fromStdString(Util::md5Crypt("lantern", "wxyz"))), ECheckType::Off);
    // A password as the author types it fits the hash made from it, whatever the salt.
    EXPECT_EQ(check(stored, "", "lantern"), ECheckType::On);
    EXPECT_EQ(check(stored, "", "class"), ECheckType::Off);
    // The variable resolves to "lantern" and then matches the hash just as the typed password did.
    EXPECT_EQ(check(stored, "", "[[pw]]"), ECheckType::On);
    EXPECT_EQ(check("", "", "lantern"), ECheckType::Off) << "no secret set";
    // A pool variable lets its pool decide on the stored text.
    EXPECT_EQ(check("class", "", "[[secrets]]"), ECheckType::On);
    // "lantern" is in the pool, but its hash is not: pool entries are compared with the stored
    // text without hashing.
    EXPECT_EQ(check(stored, "", "[[secrets]]"), ECheckType::Off);
}

TEST_F(EnableSecretTest, SetUpStoresAHashAsItIsAndHashesAPlainValue)
{
    ::Test::CFakeActivity activity;
    std::unique_ptr<CTreeNode> root(router.compare());
    CTreeNode* item = root->findChild("Enable Secret");

    const std::string given = Util::md5Crypt("class", "abcd");
    item->setVariableName(QString::fromStdString(given));
    router.populate(root.get());
    EXPECT_EQ(router.getEnableSecret(), given);

    item->setVariableName("lantern");
    router.populate(root.get());
    const std::string stored = router.getEnableSecret();
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(stored.rfind("$1$", 0), 0u) << stored;
    // Equality holds only because md5Crypt without a salt argument gives the same text for the
    // same password on each call.
    EXPECT_EQ(stored, Util::md5Crypt("lantern")) << "hashed as the enable secret command does";
    // Passing the stored hash as the salt reuses the salt inside it, so the right password
    // reproduces the whole string.
    EXPECT_EQ(Util::md5Crypt("lantern", stored.c_str()), stored) << "so that enable can match it";

    item->setVariableName(QString());
    router.populate(root.get());
    EXPECT_EQ(router.getEnableSecret(), stored) << "no value, no change";
}

} // namespace

} // namespace TerminalLineDeviceCases
