/*
 * Types answers into the router's "setup" dialogue and compares the screen text that comes back.
 * The fixture starts at the enable prompt with an emptied screen, and run() both types and
 * empties, so its result holds just what those keys printed, echo included. Answers are checked
 * one at a time and gathered into a command script, which is applied and stored when choice 2 of
 * the closing menu is taken. The last test meets the same dialogue at a boot without a startup
 * configuration.
 */
#include "cli/engine/Line.h"
#include "cli/sets/ExecCommands.h"
#include "engine/ports/HostPort.h"
#include "tests/cli/router/RouterKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SetupDialogueCases {
namespace {

const std::string kStart = "\n\n         --- System Configuration Dialog ---\n\n"
                           "Continue with configuration dialog? [yes/no]: ";
const std::string kInterfaceQuestion
    = "Enter interface name used to connect to the\nmanagement network from the above interface summary: ";

// "setup" typed in "enable" on a 5453QV, whose one port is FastEthernet0/0.
class SetupDialogue : public ::testing::Test
{
protected:
    SetupDialogue()
    {
        r.enter("enable");
        r.console().showPrompt();
        r.screen.take();
    }
    std::string run(const std::string& keys)
    {
        r.type(keys);
        return r.screen.take();
    }
    // Answers up to the interface question.
    void answerToTheInterface()
    {
        // In order: yes to the dialogue, yes to basic management setup, host name R2, enable
        // secret class, enable password cx, virtual terminal password cx.
        run("setup\ryes\ryes\rR2\rclass\rcx\rcx\r");
    }
    // The last screen line, which is the question asked.
    std::string question() { return r.console().getPrompt(); }

    RouterKit::CBootedRouter r;
};

TEST_F(SetupDialogue, SavingAppliesTheAnswersAndStoresTheRunningConfiguration)
{
    EXPECT_EQ(run("setup\r"), "setup\n" + kStart);
    // The dialogue is already open, so the helper's leading "setup" counts as a wrong yes/no
    // answer and the question is repeated; the first yes then answers it.
    answerToTheInterface();
    const std::string ask = run("");
    EXPECT_EQ(question(), kInterfaceQuestion);
    EXPECT_EQ(run("FASTETHERNET0/0\r"),
        "FASTETHERNET0/0\n\nConfiguring interface FastEthernet0/0:\n  Configure IP on this interface? [yes]: ");
    EXPECT_EQ(run("\r"), "\n    IP address for this interface: ");
    EXPECT_EQ(run("10.1.1.1\r"), "10.1.1.1\n    Subnet mask for this interface [255.0.0.0] : ");
    const std::string script = run("255.255.0.0\r");
    // The secret is matched just up to $1$, because a hash follows there and not the typed word.
    const std::size_t begin = script.find("The following configuration command script was created:\n\n!\nhostname R2\n"
                                          "enable secret 5 $1$");
    ASSERT_NE(begin, std::string::npos) << script;
    EXPECT_NE(script.find("enable password cx\nline vty 0 4\npassword cx\n!\ninterface FastEthernet0/0\nno shutdown\n"
                          "ip address 10.1.1.1 255.255.0.0\n!\nend\n\n[0] Go to the QEL command prompt without saving "
                          "this config.\n[1] Return back to the setup without saving this config.\n[2] Save this "
                          "configuration to nvram and exit.\n\nEnter your selection [2]: "),
        std::string::npos)
        << script;
    const std::string saved = run("\r");
    EXPECT_NE(saved.find("Building configuration...\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("[OK]\nUse the enabled mode 'configure' command to modify this configuration.\n\nR2#"),
        std::string::npos)
        << saved;
    EXPECT_EQ(r.router->getHostName(), "R2");
    EXPECT_EQ(r.router->getEnablePassword(), "cx");
    EXPECT_EQ(r.router->getStartupConfig(), CommandSet::runningConfigOf(r.console()));
    EXPECT_EQ(r.console().getCurrentModeName(), "enable");
}

TEST_F(SetupDialogue, DecliningOrCtrlCChangesNothing)
{
    // The first keys decline at once. The second give a host name and a secret, then press Ctrl-C
    // at the enable password question, so the unchanged values below show that answers are held
    // back until the save.
    for (const std::string keys : { "setup\rno\r", "setup\ryes\ryes\rR2\rclass\r\x03" }) {
        SCOPED_TRACE(keys);
        r.enter("enable");
        const std::string text = run(keys);
        EXPECT_EQ(text.substr(text.size() - 8), "\nRouter#");
        EXPECT_EQ(r.router->getHostName(), "Router");
        EXPECT_TRUE(r.router->getEnableSecret().empty());
        EXPECT_TRUE(r.router->getStartupConfig().empty());
        EXPECT_EQ(r.console().getCurrentModeName(), "enable");
    }
}

TEST_F(SetupDialogue, AWrongAnswerRepeatsTheQuestionWithItsMessage)
{
    run("setup\r");
    EXPECT_EQ(run("yess\r"), "yess\n% Please answer 'yes' or 'no'.\nContinue with configuration dialog? [yes/no]: ");
    EXPECT_EQ(run("\r"), "\n% Please answer 'yes' or 'no'.\nContinue with configuration dialog? [yes/no]: ");
    // Case and surrounding blanks do not matter. This moves on to the second question, where "n"
    // does not leave the dialogue but gets the question again.
    run(" YES \r");
    EXPECT_EQ(run("n\r"), "n\n% This version of Corvalumenix supports only basic management setup.\n"
                          "Would you like to enter basic management setup? [yes/no]: ");
    EXPECT_EQ(run("y\r"), "y\nConfiguring global parameters:\n\n  Enter host name [Router]: ");
    run("\r");
    EXPECT_EQ(run("\r"), "\n% No defaulting allowed\n  Enter enable secret: ");
    run("class\r");
    EXPECT_EQ(run("class\r"),
        "class\n% Please choose a password that is different from the enable secret\n  Enter enable password: ");
    // Different in letter case only is different.
    EXPECT_NE(run("CLASS\r").find("  Enter virtual terminal password: "), std::string::npos);
}

TEST_F(SetupDialogue, PasswordsTheScriptCannotCarryAreRefused)
{
    run("setup\ryes\ryes\r\rclass\r");
    // In a script line such as "enable password 7 cx" the 7 would read as a type number and not as
    // part of the password.
    for (const char* typed : { "   ", " cx", "cx ", "7 cx", "7" }) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(run(std::string(typed) + "\r"), std::string(typed)
                + "\n% The password may not begin or end with a blank, nor begin with the word 7\n"
                  "  Enter enable password: ");
    }
    run("c x\r");
    for (const char* typed : { "  ", "7 vty", "vty " }) {
        SCOPED_TRACE(typed);
        EXPECT_NE(run(std::string(typed) + "\r").find("nor begin with the word 7\n  Enter virtual terminal password: "),
            std::string::npos);
    }
    // This begins with the character 7 but not with the word 7, so it is accepted.
    EXPECT_NE(run("7x\r").find(kInterfaceQuestion), std::string::npos);
}

TEST_F(SetupDialogue, TheInterfaceMustBeNamedInFullAndTheAddressAndMaskChecked)
{
    answerToTheInterface();
    EXPECT_EQ(run("fa0/0\r"), "fa0/0\nInvalid interface\n" + kInterfaceQuestion);
    EXPECT_EQ(run("\r"), "\n% No defaulting allowed\n" + kInterfaceQuestion);
    run("FastEthernet0/0\r");
    EXPECT_EQ(run("maybe\r"), "maybe\n% Please answer 'yes' or 'no'.\n  Configure IP on this interface? [yes]: ");
    run("y\r");
    const std::string badAddress = "% Bad Internet address.\n% Enter an Internet address of the form 'X.X.X.X', where "
                                   "each\n% letter corresponds to a decimal number between 0 and 255.\n\n";
    // The empty answer is refused because this port has no address to offer as a default. The
    // others are a loopback, an all-zero, a multicast and a three-part address.
    for (const char* typed : { "", "127.0.0.1", "0.0.0.0", "224.0.0.5", "10.1.1" }) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(run(std::string(typed) + "\r"),
            std::string(typed) + "\n" + badAddress + "    IP address for this interface: ");
    }
    const std::string badMask = "% Bad subnet mask.\n% Enter an subnet mask of the form 'X.X.X.X', where each\nletter "
                                "corresponds to a decimal number between 0 and 255.\n\n";
    for (const char* typed : { "254.0.0.0", "255.255.255.255", "0.0.0.0", "x" }) {
        SCOPED_TRACE(typed);
        // A bad mask leads back to the address question, so the address must be typed again before
        // the next mask.
        run("10.1.1.1\r");
        EXPECT_EQ(run(std::string(typed) + "\r"),
            std::string(typed) + "\n" + badMask + "    IP address for this interface: ");
    }
    run("192.168.1.0\r");
    EXPECT_NE(run("\r").find(badMask), std::string::npos);
    run("10.1.1.1\r");
    // A mask with a gap in its ones passes the check and reaches the script as typed.
    EXPECT_NE(run("255.0.255.0\r").find("ip address 10.1.1.1 255.0.255.0\n"), std::string::npos);
    // A choice outside 0 to 2 repeats the selection line without the menu above it.
    EXPECT_EQ(run("3\r"), "3\n% A decimal number between 0 and 2.\nEnter your selection [2]: ");
    // Choice 1 restarts at the host name, past both yes/no questions. It offers Router, since the
    // R2 answered earlier was not applied.
    EXPECT_EQ(run("1\r"), "1\nConfiguring global parameters:\n\n  Enter host name [Router]: ");
}

TEST_F(SetupDialogue, ThePortsAddressIsTheDefaultAndNoAddressIsScriptedAsNone)
{
    auto* port = dynamic_cast<Port::CHostPort*>(r.router->getPort("FastEthernet0/0"));
    ASSERT_NE(port, nullptr);
    port->setIpAddress(CIpAddress("192.168.5.1"), CIpAddress("255.255.255.0"));
    answerToTheInterface();
    run("FastEthernet0/0\r");
    EXPECT_EQ(run("\r"), "\n    IP address for this interface [192.168.5.1]: ");
    EXPECT_NE(run("300.1.1.1\r").find("    IP address for this interface [192.168.5.1]: "), std::string::npos);
    EXPECT_EQ(run("\r"), "\n    Subnet mask for this interface [255.255.255.0] : ");
    // Ctrl-C ends this round, so the helper's "setup" is typed at the command prompt again.
    run("\x03");

    answerToTheInterface();
    run("FastEthernet0/0\r");
    EXPECT_NE(run("no\r").find("interface FastEthernet0/0\nno shutdown\nno ip address\n!\nend\n"), std::string::npos);
    EXPECT_EQ(run("0\r"), "0\n% You can enter the setup, by typing setup at QEL command prompt\n\nRouter#");
}

TEST_F(SetupDialogue, AnInterfaceRemovedDuringTheQuestionsIsAskedForAgain)
{
    answerToTheInterface();
    run("FastEthernet0/0\r");
    // The name was accepted while the port still existed. The dialogue has to look the port up
    // again when the next answer comes, and finding none it returns to the interface question.
    r.router->removePort(r.router->getPort("FastEthernet0/0"));
    EXPECT_EQ(run("no\r"), "no\nInvalid interface\n" + kInterfaceQuestion);
    EXPECT_EQ(run("FastEthernet0/0\r"), "FastEthernet0/0\nInvalid interface\n" + kInterfaceQuestion);
}

TEST(SetupAtBoot, ARouterWithoutAStartupConfigurationBootsIntoTheDialogue)
{
    RouterKit::CBootedRouter r("Router-CX", false);
    r.router->setPower(true);
    r.time.runFor(15000);
    const std::string boot = r.screen.take();
    // Guards the subtraction below, which would wrap around for a shorter text.
    ASSERT_GE(boot.size(), kStart.size());
    EXPECT_EQ(boot.substr(boot.size() - kStart.size()), kStart);
    EXPECT_EQ(r.console().getCurrentMode(), nullptr);
    EXPECT_EQ(r.screen.take(), "");
    // Declined, the boot ends at the login prompt.
    r.type("no\r");
    EXPECT_EQ(r.screen.take(), "no\n\n\nPress RETURN to get started!\n\n");
    EXPECT_EQ(r.console().getCurrentModeName(), "logout");

    // Saved, the boot ends at the login prompt too, and the next boot applies what was saved.
    r.router->setPower(false);
    // Declining stored nothing, so this boot opens the dialogue again.
    r.router->setPower(true);
    r.time.runFor(15000);
    r.screen.take();
    // The "no" skips the address and mask questions, and the lone Return at the end takes the
    // default choice 2, which saves.
    r.type("y\ry\rR3\rclass\rcx\rcx\rFastEthernet0/0\rno\r\r");
    const std::string saved = r.screen.take();
    EXPECT_NE(saved.find("[OK]\nUse the enabled mode 'configure' command to modify this configuration.\n\n\n"
                         "Press RETURN to get started!\n\n"),
        std::string::npos)
        << saved;
    EXPECT_EQ(r.console().getCurrentModeName(), "logout");
    EXPECT_FALSE(r.router->getStartupConfig().empty());
    r.router->setPower(false);
    r.router->setPower(true);
    r.time.runFor(15000);
    EXPECT_EQ(r.screen.take().find("System Configuration Dialog"), std::string::npos);
    EXPECT_EQ(r.router->getHostName(), "R3");
}

} // namespace
} // namespace SetupDialogueCases
