#include "activity/VariableManager.h"
#include "documents/ActivityFile.h"
#include "documents/Container.h"
#include "documents/InstructionWindow.h"
#include "documents/Options.h"
#include "engine/core/Assessment.h"
#include "engine/core/Scenario.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Port.h"
#include "tests/activity/ActivityKit.h"
#include "tests/support/Mutator.h"
#include "tests/support/ProgramFolder.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace ActivityFileCases {

namespace {

using Activity::CTreeNode;

QStringList childNames(const QDomElement& element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        names << child.tagName();
    return names;
}

// Ticks the items of these keys under the named devices.
void tick(CTreeNode* node, const QStringList& keys)
{
    for (int i = 0; i < node->getChildCount(); ++i) {
        CTreeNode* child = node->getChild(i);
        if (keys.contains(child->getText()))
            child->setChecked(true);
        tick(child, keys);
    }
}

void tickDevices(CTreeNode* root, const QStringList& devices, const QStringList& keys)
{
    for (int i = 0; i < root->getChildCount(); ++i) {
        if (devices.contains(root->getChild(i)->getText()))
            tick(root->getChild(i), keys);
    }
    root->updateCheckStates();
}

Port::CHostPort* hostPort(CNetworkFile* document, const char* device)
{
    Device::CDevice* found = document->getNetwork()->getDevice(QString::fromLatin1(device));
    for (int i = 0; found && i < found->getPortCount(); ++i) {
        if (auto* port = dynamic_cast<Port::CHostPort*>(found->getPortAt(i)))
            return port;
    }
    return nullptr;
}

// A network document whose copy cannot be read back.
class CBrokenCopy : public CNetworkFile
{
public:
    std::unique_ptr<QDomDocument> serialize() override
    {
        auto doc = std::make_unique<QDomDocument>();
        QDomElement root = doc->createElement("CORVALUMENIX");
        doc->appendChild(root);
        QDomElement version = doc->createElement("VERSION");
        version.appendChild(doc->createTextNode("4.1"));
        root.appendChild(version);
        return doc;
    }
};

class ActivityFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ActivityKit::startEngine();
        directory = ActivityKit::freshDirectory();
    }
    void TearDown() override { ActivityKit::CNotedWorkspace::throwOnSave = false; }

    // The worked activity: Hub0 with PC0 10.0.0.1 and PC1 10.0.0.2 (mask 255.0.0.0) as the answer, the same
    // without addresses as the initial network, both PCs' address and mask ticked, two pages, HOST drawn from
    // PC0;PC1, the password "abc" and a one-minute count-down.
    void buildLab(CActivityFile& activity)
    {
        CNetworkFile answer;
        ActivityKit::buildHubLab(answer, true);
        CNetworkFile initial;
        ActivityKit::buildHubLab(initial, false);
        ASSERT_TRUE(activity.setAnswerNetwork(&answer));
        ASSERT_TRUE(activity.setInitialNetwork(&initial));
        tickDevices(activity.getAssessmentTree(), { "PC0", "PC1" }, { "IP Address", "Subnet Mask" });
        ASSERT_EQ(activity.getPointsPossible(), 4);
        activity.setCurrentPageText("Ping [[HOST]] now");
        activity.insertPage();
        activity.setCurrentPageText("Done");
        ASSERT_TRUE(activity.setCurrentPage(0));
        Activity::CVariableManager* variables = activity.getVariableManager();
        ASSERT_TRUE(variables->addStringPool("HOSTS", { "PC0", "PC1" }));
        ASSERT_TRUE(variables->setVariable("HOST", Activity::eRandom, "HOSTS", ""));
        activity.setPassword("abc");
        activity.setTimerType(1);
        activity.setCountdown(60000);
        activity.pauseSchedulers();
    }

    QString path(const char* name) const { return directory + QLatin1Char('/') + QLatin1String(name); }

    ActivityKit::CActivityHost host;
    ActivityKit::CQuietPrompt prompt;
    QString directory;
};

TEST_F(ActivityFile, ANewActivityShowsItsEmptyUserNetworkWithItsDefaults)
{
    CActivityFile activity;
    activity.pauseSchedulers();
    EXPECT_EQ(host.getNetworkFile(), &activity);
    EXPECT_EQ(activity.getShownNetwork(), activity.getUserNetwork());
    EXPECT_EQ(activity.getNetwork(), activity.getUserNetwork()->getNetwork());
    EXPECT_EQ(activity.getScheduler(), activity.getUserNetwork()->getScheduler());
    EXPECT_EQ(Activity::currentActivityVariables(), activity.getVariableManager());
    for (CNetworkFile* network : { activity.getUserNetwork(), activity.getInitialNetwork(), activity.getAnswerNetwork(), activity.getWorkingNetwork() })
        EXPECT_EQ(network->getDeviceCount(), 0);
    EXPECT_EQ(activity.getPages(), QStringList({ "" }));
    EXPECT_EQ(activity.getTimerType(), 0);
    EXPECT_EQ(activity.getCountdown(), 0);
    EXPECT_EQ(activity.getTimeoutPage(), -1);
    EXPECT_FALSE(activity.hasPassword());
    EXPECT_FALSE(activity.isEnabled());
    EXPECT_FALSE(activity.getLockingTree()->isEnabled());
    EXPECT_EQ(activity.getCompletedFeedback(), "Congratulations on completing this activity!");
    EXPECT_EQ(activity.getIncompleteFeedback(), "This activity is incomplete, please try again.");
    // Nothing assessed: no point to earn and a full score, never a division by zero.
    EXPECT_EQ(activity.getPointsPossible(), 0);
    EXPECT_EQ(activity.getPointsEarned(), 0);
    EXPECT_EQ(activity.getScorePercent(), 100);
    EXPECT_EQ(activity.countConnectivityTests(), 0);

    activity.setDescription("user side");
    activity.switchToNetwork(activity.getAnswerNetwork(), false);
    EXPECT_EQ(activity.getDescription(), "");
    activity.switchToNetwork(activity.getUserNetwork(), true);
    activity.pauseSchedulers();
    EXPECT_EQ(activity.getDescription(), "user side");
}

TEST_F(ActivityFile, StartingRaisesAShortCountDownAndResettingDoesNot)
{
    const std::pair<int, int> cases[] = { { 0, 10000 }, { 9999, 10000 }, { 10000, 10000 }, { 20000, 20000 } };
    for (const auto& [countdown, started] : cases) {
        CActivityFile activity;
        activity.setCountdown(countdown);
        activity.startActivity();
        activity.pauseSchedulers();
        EXPECT_EQ(activity.getCountdownMs(), started) << countdown;
        EXPECT_TRUE(activity.getLockingTree()->isEnabled());
        auto* window = static_cast<CHeadlessInstructionWindow*>(activity.getInstructionDialog());
        EXPECT_TRUE(window->visible);
        EXPECT_TRUE(window->clockRunning);
    }
    CActivityFile activity;
    activity.setCountdown(5000);
    ASSERT_TRUE(activity.resetActivity());
    activity.pauseSchedulers();
    EXPECT_EQ(activity.getCountdown(), 5000);
}

TEST_F(ActivityFile, PagesAreInsertedRemovedAndTurnedWithinTheirBounds)
{
    CActivityFile activity;
    activity.pauseSchedulers();
    EXPECT_EQ(activity.nextPage(), "");
    EXPECT_EQ(activity.previousPage(), "");
    EXPECT_TRUE(activity.removeCurrentPage().isNull());
    EXPECT_EQ(activity.getPageCount(), 1);
    activity.insertPage();
    EXPECT_EQ(activity.getPageCount(), 2);
    EXPECT_EQ(activity.getCurrentPage(), 1u);

    activity.setCurrentPageText("two");
    activity.insertPage();
    activity.setCurrentPageText("three");
    ASSERT_TRUE(activity.setCurrentPage(1));
    EXPECT_EQ(activity.insertPage(), "");
    EXPECT_EQ(activity.getPages(), QStringList({ "", "two", "", "three" }));
    EXPECT_EQ(activity.getCurrentPage(), 2u);
    EXPECT_EQ(activity.removeCurrentPage(), "two");
    EXPECT_EQ(activity.getPages(), QStringList({ "", "two", "three" }));
    EXPECT_EQ(activity.getCurrentPage(), 1u);

    EXPECT_FALSE(activity.setCurrentPage(3));
    EXPECT_FALSE(activity.setCurrentPage(static_cast<std::uint32_t>(-1)));
    EXPECT_EQ(activity.getCurrentPage(), 1u);
    EXPECT_EQ(activity.getInstructionPage(-1), "two");
    EXPECT_EQ(activity.getInstructionPage(9), "two");
    EXPECT_EQ(activity.getInstructionPage(2), "three");
    EXPECT_EQ(activity.nextPage(), "three");
    EXPECT_EQ(activity.nextPage(), "three");

    activity.setCurrentPageText("Ping [[HOST]] {{Countdown 5}} now");
    EXPECT_EQ(activity.getInstructionPage(-1), "Ping ERROR: VARIABLE NOT FOUND [[HOST]]  now");
    EXPECT_EQ(activity.getCurrentPageText(), "Ping [[HOST]] {{Countdown 5}} now");
}

TEST_F(ActivityFile, TheWorkedActivityIsSavedOpenedScoredAndSavedAgainToTheSameBytes)
{
    COptions::instance().setPassword("options secret");
    auto authored = std::make_unique<CActivityFile>();
    buildLab(*authored);
    ASSERT_TRUE(authored->saveFile(path("lab")));
    COptions::instance().setPassword(QString());
    ASSERT_TRUE(QFileInfo::exists(path("lab.cxa")));
    EXPECT_EQ(authored->getFilePath(), path("lab.cxa"));

    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(ActivityKit::storedText(path("lab.cxa"))));
    const QDomElement root = doc.documentElement();
    EXPECT_EQ(root.tagName(), "CORVALUMENIX_ACTIVITY");
    EXPECT_EQ(childNames(root),
        QStringList({ "VERSION", "CORVALUMENIX", "CORVALUMENIX", "CORVALUMENIX", "COMPARISONS", "INITIALSETUP",
            "LOCKINGTREE", "OPTIONS", "ACTIVITY", "VARIABLE_MANAGER", "OVERALL_INCOMPLETE_FEEDBACK",
            "OVERALL_COMPLETE_FEEDBACK" }));
    EXPECT_EQ(root.firstChildElement("VERSION").text(), "4.1");
    EXPECT_EQ(root.firstChildElement("LOCKINGTREE").attribute("enabled"), "no");
    EXPECT_EQ(root.firstChildElement("OPTIONS").firstChildElement("PASS").text(), "");
    const QDomElement activity = root.firstChildElement("ACTIVITY");
    EXPECT_TRUE(QRegularExpression("^\\$1\\$[./0-9A-Za-z]{8}\\$[./0-9A-Za-z]{22}$").match(activity.attribute("PASS")).hasMatch())
        << activity.attribute("PASS").toStdString();
    EXPECT_EQ(activity.attribute("TIMERTYPE"), "1");
    EXPECT_EQ(activity.attribute("COUNTDOWNMS"), "60000");
    EXPECT_EQ(activity.attribute("ENABLED"), "no");
    const QDomElement instructions = activity.firstChildElement("INSTRUCTIONS");
    ASSERT_EQ(childNames(instructions), QStringList({ "PAGE", "PAGE" }));
    EXPECT_EQ(instructions.firstChildElement().text(), "Ping [[HOST]] now");
    EXPECT_EQ(instructions.firstChildElement().attribute("translate"), "true");
    EXPECT_EQ(instructions.lastChildElement().attribute("translate"), "true");
    EXPECT_EQ(childNames(root.firstChildElement("VARIABLE_MANAGER")),
        QStringList({ "NUMBER_POOLS", "STRING_POOLS", "IP_POOLS", "VARIABLES_POOLS" }));
    EXPECT_EQ(root.firstChildElement("OVERALL_COMPLETE_FEEDBACK").text(), "Congratulations on completing this activity!");
    EXPECT_EQ(root.firstChildElement("OVERALL_INCOMPLETE_FEEDBACK").text(), "This activity is incomplete, please try again.");
    EXPECT_FALSE(ActivityKit::storedText(path("lab.cxa")).contains("abc"));

    auto opened = std::make_unique<CActivityFile>();
    ASSERT_TRUE(opened->openFile(path("lab.cxa"))) << opened->getLastError().toStdString();
    opened->pauseSchedulers();
    EXPECT_EQ(host.getNetworkFile(), opened.get());
    EXPECT_EQ(opened->getPages(), authored->getPages());
    EXPECT_EQ(opened->getTimerType(), 1);
    EXPECT_EQ(opened->getCountdown(), 60000);
    EXPECT_EQ(opened->getPassword(), authored->getPassword());
    EXPECT_TRUE(opened->checkPassword("abc"));
    EXPECT_FALSE(opened->checkPassword("abd"));
    EXPECT_EQ(opened->getPointsPossible(), 4);
    EXPECT_EQ(opened->getAnswerNetwork()->getDeviceCount(), 3);
    EXPECT_EQ(opened->getInitialNetwork()->getDeviceCount(), 3);
    EXPECT_EQ(opened->getVariableManager()->substituteVariables("[[HOST]]"), authored->getVariableManager()->substituteVariables("[[HOST]]"));
    ASSERT_TRUE(opened->saveFile(path("lab2")));
    EXPECT_EQ(ActivityKit::storedText(path("lab2.cxa")), ActivityKit::storedText(path("lab.cxa")));
    EXPECT_EQ(ActivityKit::readAll(path("lab2.cxa")), ActivityKit::readAll(path("lab.cxa")));
    authored.reset();

    ASSERT_TRUE(opened->resetActivity());
    opened->pauseSchedulers();
    const QString page = opened->getInstructionPage(-1);
    EXPECT_TRUE(page == "Ping PC0 now" || page == "Ping PC1 now") << page.toStdString();
    EXPECT_EQ(static_cast<CHeadlessInstructionWindow*>(opened->getInstructionDialog())->shownPage, page);
    EXPECT_EQ(opened->getShownNetwork(), opened->getUserNetwork());
    CNetworkFile* user = opened->getUserNetwork();
    ASSERT_EQ(user->getDeviceCount(), 3);
    ASSERT_TRUE(hostPort(user, "PC0"));
    EXPECT_FALSE(hostPort(user, "PC0")->getIpAddress().isValid());
    EXPECT_EQ(opened->getPointsPossible(), 4);
    EXPECT_EQ(opened->getPointsEarned(), 0);
    hostPort(user, "PC0")->setIpAddress(CIpAddress("10.0.0.1"), CIpAddress("255.0.0.0"));
    EXPECT_EQ(opened->getPointsEarned(), 2);
    EXPECT_EQ(opened->getScorePercent(), 50);
    hostPort(user, "PC1")->setIpAddress(CIpAddress("10.0.0.2"), CIpAddress("255.0.0.0"));
    EXPECT_EQ(opened->getScorePercent(), 100);

    auto* workspace = static_cast<ActivityKit::CNotedWorkspace*>(host.getNetworkFile()->getWorkspace());
    workspace->connecting = true;
    EXPECT_EQ(opened->getPointsEarned(), -1);
    EXPECT_EQ(opened->getScorePercent(), -1);
    workspace->connecting = false;
    CNetwork* answer = opened->getAnswerNetwork()->getNetwork();
    EXPECT_EQ(answer->getDeviceByIndex(0)->getName(), "Hub0");
    EXPECT_EQ(answer->getDeviceByIndex(1)->getName(), "PC0");
    EXPECT_EQ(answer->getDeviceByIndex(2)->getName(), "PC1");
}

// Opening an activity takes the digest of its networks while another network is installed. The answer and
// initial networks are not: their PCs read their own addressing under their own network's engine lock, never
// under the installed one's, which the scoring takes first (the test builds stop at once on the other order).
TEST_F(ActivityFile, AnActivityWhoseAnswerNetworkHoldsPcsOpensUnchangedAndIsScoredWhileAnotherNetworkWasShown)
{
    auto authored = std::make_unique<CActivityFile>();
    buildLab(*authored);
    ASSERT_TRUE(authored->saveFile(path("pcs")));
    authored.reset();
    CNetworkFile shownBefore;
    host.setNetworkFile(&shownBefore);

    auto opened = std::make_unique<CActivityFile>();
    ASSERT_TRUE(opened->openFile(path("pcs.cxa"))) << opened->getLastError().toStdString();
    opened->pauseSchedulers();
    EXPECT_EQ(host.getNetworkFile(), opened.get());
    EXPECT_NE(opened->getAnswerNetwork()->getScheduler(), Simulation::CScheduler::installedScheduler());
    EXPECT_FALSE(opened->isModified());
    ASSERT_TRUE(hostPort(opened->getAnswerNetwork(), "PC0"));
    EXPECT_EQ(hostPort(opened->getAnswerNetwork(), "PC0")->getIpAddress().toString(), "10.0.0.1");

    ASSERT_TRUE(opened->resetActivity());
    opened->pauseSchedulers();
    EXPECT_EQ(opened->getPointsEarned(), 0);
    {
        Simulation::CEngineLock lock;
        hostPort(opened->getUserNetwork(), "PC0")->setIpAddress(CIpAddress("10.0.0.1"), CIpAddress("255.0.0.0"));
    }
    EXPECT_EQ(opened->getPointsEarned(), 2);
    ASSERT_TRUE(opened->saveFile(path("pcs2")));
    EXPECT_FALSE(opened->isModified());
}

namespace {

QString lockNode(const QString& id, bool on, const QString& children = QString())
{
    return QStringLiteral("<NODE on=\"%1\"><ID>%2</ID><TEXT>%2</TEXT>%3</NODE>").arg(on ? "yes" : "no", id, children);
}

// The node reached through the identifiers, each found depth first below the one before; null when one is
// missing.
QDomElement lockPath(const QDomElement& from, const QStringList& ids)
{
    QDomElement at = from;
    for (const QString& id : ids) {
        std::function<QDomElement(const QDomElement&)> find = [&](const QDomElement& under) {
            for (QDomElement child = under.firstChildElement("NODE"); !child.isNull(); child = child.nextSiblingElement("NODE")) {
                if (child.firstChildElement().text() == id)
                    return child;
                if (const QDomElement below = find(child); !below.isNull())
                    return below;
            }
            return QDomElement();
        };
        at = find(at);
        if (at.isNull())
            break;
    }
    return at;
}

} // namespace

// Opened, an activity builds the locking branch of every device, port and scenario of its initial network:
// one the file holds keeps its ticks, a new one takes the ticks of its fixed items, and the branch of a device
// the network no longer has goes. The fixed items stay as saved.
TEST_F(ActivityFile, AnOpenedActivityBuildsTheLockingBranchesOfItsInitialNetwork)
{
    {
        CActivityFile authored;
        buildLab(authored);
        const QString scenario = authored.getInitialNetwork()->getScenarioSet()->getScenarioAt(0)->getName();
        const QString topology = lockNode("Topology", false,
            lockNode("Global", false, lockNode("Remove Devices", true) + lockNode("Connect Links", true))
                + lockNode("Existing Devices", false,
                    lockNode("PC1", false,
                        lockNode("Device_Remove", false)
                            + lockNode("Ports", false, lockNode("FastEthernet", false, lockNode("Port_Connect", false))))
                        + lockNode("Gone", false, lockNode("Device_Remove", true))));
        const QString simulation = lockNode("Simulation", false, lockNode("Global", false, lockNode("Remove Scenarios", true)));
        QDomDocument tree;
        ASSERT_TRUE(tree.setContent(QStringLiteral("<LOCKINGTREE enabled=\"yes\">%1</LOCKINGTREE>")
                                        .arg(lockNode("Locking", false, topology + simulation))));
        ASSERT_TRUE(authored.getLockingTree()->deserialize(tree.documentElement(), nullptr));
        ASSERT_TRUE(authored.saveFile(path("locks")));
        ASSERT_FALSE(scenario.isEmpty());
    }
    CActivityFile opened;
    ASSERT_TRUE(opened.openFile(path("locks.cxa"))) << opened.getLastError().toStdString();
    const QString scenario = opened.getInitialNetwork()->getScenarioSet()->getScenarioAt(0)->getName();
    QDomDocument doc;
    const QDomElement root = opened.getLockingTree()->serialize(doc);
    struct Row {
        QStringList path;
        const char* on; // "yes", "no", or null for no such node
    };
    const Row rows[] = {
        { { "Existing Devices", "PC0", "Device_Remove" }, "yes" }, // no branch in the file: the master's tick
        { { "Existing Devices", "PC0", "FastEthernet", "Port_Connect" }, "yes" },
        { { "Existing Devices", "PC0", "Device_Config" }, "no" },
        { { "Existing Devices", "PC0", "Device Use Desktop Tab" }, "no" },
        { { "Existing Devices", "PC0", "Device Use CLI Tab" }, nullptr }, // a PC's branch has no CLI tab
        { { "Existing Devices", "PC1", "Device_Remove" }, "no" }, // its own tick, against the master
        { { "Existing Devices", "PC1", "FastEthernet", "Port_Connect" }, "no" },
        { { "Existing Devices", "Hub0", "Device_Remove" }, "yes" },
        { { "Existing Devices", "Gone" }, nullptr }, // no such device in the network
        { { "Existing Scenarios", scenario, "Remove Scenario" }, "yes" },
        { { "Topology", "Global", "Remove Devices" }, "yes" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path.join(QStringLiteral(" / ")).toStdString());
        const QDomElement node = lockPath(root, row.path);
        if (!row.on) {
            EXPECT_TRUE(node.isNull());
            continue;
        }
        ASSERT_FALSE(node.isNull());
        EXPECT_EQ(node.attribute("on"), QLatin1String(row.on));
    }
    EXPECT_EQ(lockPath(root, { "Existing Devices", "PC0" }).firstChildElement("ID").attribute("translate"), "true");
    EXPECT_TRUE(opened.getLockingTree()->isEnabled());
}

TEST_F(ActivityFile, AReplacementThatCannotBeReadKeepsTheOldNetwork)
{
    CActivityFile activity;
    buildLab(activity);
    CNetworkFile* answer = activity.getAnswerNetwork();
    CTreeNode* tree = activity.getAssessmentTree();
    CBrokenCopy broken;
    EXPECT_FALSE(activity.setAnswerNetwork(&broken));
    EXPECT_FALSE(activity.getLastError().isEmpty());
    EXPECT_EQ(activity.getAnswerNetwork(), answer);
    EXPECT_EQ(answer->getDeviceCount(), 3);
    EXPECT_EQ(activity.getAssessmentTree(), tree);
    EXPECT_EQ(activity.getPointsPossible(), 4);
    EXPECT_FALSE(activity.setUserNetwork(&broken));
    EXPECT_EQ(activity.getShownNetwork(), activity.getUserNetwork());
    EXPECT_EQ(host.getNetworkFile(), &activity);
    // Replacing a network by itself changes nothing.
    EXPECT_TRUE(activity.setAnswerNetwork(answer));
    EXPECT_EQ(activity.getAnswerNetwork(), answer);
    activity.pauseSchedulers();
}

TEST_F(ActivityFile, SavingFromTheWizardStartsFromTheInitialNetworkAndAFailedSaveKeepsTheOldFile)
{
    CActivityFile activity;
    buildLab(activity);
    EXPECT_EQ(activity.getUserNetwork()->getDeviceCount(), 0);
    host.wizardOpen = true;
    ASSERT_TRUE(activity.saveFile(path("wizard.cxa")));
    activity.pauseSchedulers();
    EXPECT_TRUE(QFileInfo::exists(path("wizard.cxa")));
    EXPECT_FALSE(QFileInfo::exists(path("wizard.cxa.cxa")));
    EXPECT_EQ(activity.getUserNetwork()->getDeviceCount(), 3);
    const QByteArray saved = ActivityKit::readAll(path("wizard.cxa"));

    ActivityKit::CNotedWorkspace::throwOnSave = true;
    prompt.answer = 0; // overwrite
    EXPECT_FALSE(activity.saveFile(path("wizard")));
    activity.pauseSchedulers();
    EXPECT_FALSE(activity.getLastError().isEmpty());
    EXPECT_EQ(ActivityKit::readAll(path("wizard.cxa")), saved);
    ActivityKit::CNotedWorkspace::throwOnSave = false;
}

// An activity is no more saved into the program's help folder than a network is: over an activity there or
// under a new name, the save is refused as a file that cannot be written, and the activity keeps its path.
TEST_F(ActivityFile, AnActivityIsNeverSavedIntoTheProgramsHelpFolder)
{
    CActivityFile activity;
    buildLab(activity);
    ASSERT_TRUE(activity.saveFile(path("mine.cxa")));
    activity.pauseSchedulers();
    const ::Test::CProgramFolder program;
    ASSERT_TRUE(ActivityKit::writeAll(program.labs() + "/shipped.cxa", "shipped activity"));
    const struct
    {
        const char* how;
        QString path;
        QString shown;
    } rows[] = {
        { "over an activity there", program.labs() + "/shipped.cxa", program.labs() + "/shipped.cxa" },
        { "under a new name", program.labs() + "/lab", program.labs() + "/lab.cxa" },
        { "up from the program's folder", program.bin() + "/../help/default/labs/up.cxa",
            program.bin() + "/../help/default/labs/up.cxa" },
    };
    prompt.answer = 0; // "Yes" to overwriting
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        const int criticals = prompt.criticals;
        EXPECT_FALSE(activity.saveFile(row.path));
        activity.pauseSchedulers();
        EXPECT_EQ(prompt.criticals, criticals + 1);
        EXPECT_EQ(prompt.lastCritical.toStdString(),
            ("No Write Permission: Unable to write to file \n'" + row.shown + "'").toStdString());
        EXPECT_EQ(activity.getFilePath(), path("mine.cxa"));
        EXPECT_EQ(QDir(program.labs()).entryList(QDir::Files | QDir::Hidden), QStringList { "shipped.cxa" });
        EXPECT_EQ(ActivityKit::readAll(program.labs() + "/shipped.cxa"), "shipped activity");
    }
}

// Sets the value an initial-setup item applies and ticks it, under the named device.
void setUp(CTreeNode* node, const QString& key, const QString& value)
{
    for (int i = 0; i < node->getChildCount(); ++i) {
        CTreeNode* child = node->getChild(i);
        if (child->getText() == key) {
            child->setChecked(true);
            child->setVariableName(value);
        }
        setUp(child, key, value);
    }
}

TEST_F(ActivityFile, AResetRebuildsTheUserNetworkFromTheInitialOneWithItsTickedSettingsAndVariables)
{
    CActivityFile activity;
    buildLab(activity);
    Activity::CVariableManager* variables = activity.getVariableManager();
    ASSERT_TRUE(variables->addIpPool("NETS", CIpAddress("10.0.0.0"), CIpAddress("255.0.0.0"), CIpAddress("10.0.0.5"), CIpAddress("10.0.0.9")));
    ASSERT_TRUE(variables->setVariable("ADDR", Activity::eElementPosition, "NETS", "2"));
    CTreeNode* setup = activity.getInitialSetupTree();
    for (int i = 0; i < setup->getChildCount(); ++i) {
        if (setup->getChild(i)->getText() == "PC0") {
            setUp(setup->getChild(i), "IP Address", "[[ADDR]]");
            setUp(setup->getChild(i), "Subnet Mask", "255.0.0.0");
        }
    }
    setup->updateCheckStates();
    ASSERT_TRUE(activity.resetActivity());
    activity.pauseSchedulers();
    EXPECT_EQ(host.getNetworkFile(), &activity);
    EXPECT_EQ(activity.getShownNetwork(), activity.getUserNetwork());
    ASSERT_TRUE(hostPort(activity.getUserNetwork(), "PC0"));
    EXPECT_EQ(hostPort(activity.getUserNetwork(), "PC0")->getIpAddress().toString(), "10.0.0.7");
    EXPECT_EQ(hostPort(activity.getUserNetwork(), "PC0")->getSubnetMask().toString(), "255.0.0.0");
    EXPECT_FALSE(hostPort(activity.getUserNetwork(), "PC1")->getIpAddress().isValid());
    EXPECT_FALSE(hostPort(activity.getInitialNetwork(), "PC0")->getIpAddress().isValid());
    // The ticks carry over a save and an open.
    ASSERT_TRUE(activity.saveFile(path("setup")));
    CActivityFile opened;
    ASSERT_TRUE(opened.openFile(path("setup.cxa"))) << opened.getLastError().toStdString();
    ASSERT_TRUE(opened.resetActivity());
    opened.pauseSchedulers();
    EXPECT_EQ(hostPort(opened.getUserNetwork(), "PC0")->getIpAddress().toString(), "10.0.0.7");
}

TEST_F(ActivityFile, ReplacingTheAnswerNetworkStartsItsTreeUntickedAndDeletingTheActivityTakesEveryWorkspace)
{
    const int before = host.workspacesAdded - host.workspacesRemoved;
    {
        CActivityFile activity;
        buildLab(activity);
        EXPECT_EQ(host.workspacesAdded - host.workspacesRemoved, before + 4);
        CNetworkFile answer;
        ActivityKit::buildHubLab(answer, true);
        ASSERT_TRUE(activity.setAnswerNetwork(&answer));
        EXPECT_EQ(activity.getPointsPossible(), 0);
        CNetworkFile user;
        ActivityKit::buildHubLab(user, false);
        ASSERT_TRUE(activity.setUserNetwork(&user));
        activity.pauseSchedulers();
        EXPECT_EQ(activity.getShownNetwork(), activity.getUserNetwork());
        EXPECT_EQ(activity.getNetwork(), activity.getUserNetwork()->getNetwork());
        EXPECT_EQ(activity.getDeviceCount(), 3);
        EXPECT_EQ(host.getNetworkFile(), &activity);
    }
    EXPECT_EQ(host.workspacesAdded - host.workspacesRemoved, before);
    EXPECT_EQ(host.getNetworkFile(), nullptr);
    EXPECT_EQ(Activity::currentActivityVariables(), nullptr);
}

// The NODE child of a saved tree node whose identifier (its second element) is the key.
QDomElement nodeWithKey(const QDomElement& node, const QString& key)
{
    for (QDomElement child = node.firstChildElement("NODE"); !child.isNull(); child = child.nextSiblingElement("NODE")) {
        if (child.firstChildElement().nextSiblingElement().text() == key)
            return child;
    }
    return QDomElement();
}

TEST_F(ActivityFile, AnOlderTreeWithStaticRoutesBesideRoutesFindsThemInsideRoutes)
{
    {
        CActivityFile authored;
        CNetworkFile answer;
        ASSERT_TRUE(ActivityKit::addDevice(answer, Device::eRouter, "Router-CX", "R1"));
        ASSERT_TRUE(authored.setAnswerNetwork(&answer));
        authored.pauseSchedulers();
        ASSERT_TRUE(authored.saveFile(path("routes")));
    }
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(ActivityKit::storedText(path("routes.cxa"))));
    const QDomElement root = doc.documentElement().firstChildElement("COMPARISONS").firstChildElement("NODE");
    QDomElement device = nodeWithKey(root, "R1");
    QDomElement routes = nodeWithKey(device, "Routes");
    QDomElement statics = nodeWithKey(routes, "Static Routes");
    ASSERT_FALSE(statics.isNull());
    device.appendChild(routes.removeChild(statics));
    statics.firstChildElement().setAttribute("checkType", "2");
    device.firstChildElement().setAttribute("checkType", "1");
    root.firstChildElement().setAttribute("checkType", "1");
    ASSERT_TRUE(ActivityKit::writeAll(path("older-routes.cxa"), doc.toByteArray(1)));

    CActivityFile opened;
    ASSERT_TRUE(opened.openFile(path("older-routes.cxa"))) << opened.getLastError().toStdString();
    opened.pauseSchedulers();
    CTreeNode* movedRoutes = opened.getAssessmentTree()->findChild("R1")->findChild("Routes");
    ASSERT_TRUE(movedRoutes);
    EXPECT_EQ(movedRoutes->getCheckType(), Activity::ECheckType::NoChange);
    EXPECT_EQ(movedRoutes->findChild("Static Routes")->getCheckType(), Activity::ECheckType::On);
    EXPECT_EQ(opened.getAssessmentTree()->findChild("R1")->findChild("Static Routes"), nullptr);
    EXPECT_EQ(opened.getPointsPossible(), 1);
}

// Builds the plain text of a saved activity with one change made to it.
class HostileActivityFile : public ActivityFile
{
protected:
    void SetUp() override
    {
        ActivityFile::SetUp();
        CActivityFile authored;
        buildLab(authored);
        ASSERT_TRUE(authored.saveFile(path("good")));
        good = ActivityKit::storedText(path("good.cxa"));
        ASSERT_FALSE(good.isEmpty());
    }

    QByteArray changed(const std::function<void(QDomDocument&, QDomElement&)>& change) const
    {
        QDomDocument doc;
        EXPECT_TRUE(doc.setContent(good));
        QDomElement root = doc.documentElement();
        change(doc, root);
        return doc.toByteArray(1);
    }

    static QDomElement child(const QDomElement& root, int index)
    {
        QDomElement element = root.firstChildElement();
        for (int i = 0; i < index; ++i)
            element = element.nextSiblingElement();
        return element;
    }

    static QByteArray nestedNodes(int depth)
    {
        QByteArray text;
        for (int i = 0; i < depth; ++i)
            text += "<NODE><NAME eclass=\"7\" checkType=\"0\">n</NAME><ID>n</ID>";
        for (int i = 0; i < depth; ++i)
            text += "</NODE>";
        return text;
    }

    QByteArray good;
};

TEST_F(HostileActivityFile, ATruncatedForeignOrHostileFileIsRefusedAndChangesNothing)
{
    auto opened = std::make_unique<CActivityFile>();
    ASSERT_TRUE(opened->openFile(path("good.cxa"))) << opened->getLastError().toStdString();
    opened->pauseSchedulers();
    const QString password = opened->getPassword();

    std::vector<std::pair<std::string, QByteArray>> cases;
    for (int keep = 1; keep <= 9; ++keep) {
        cases.emplace_back("children " + std::to_string(keep), changed([keep](QDomDocument&, QDomElement& root) {
            while (root.childNodes().count() > keep)
                root.removeChild(root.lastChild());
        }));
    }
    cases.emplace_back("network root", changed([](QDomDocument&, QDomElement& root) { root.setTagName("CORVALUMENIX"); }));
    cases.emplace_back("version 3.2", changed([](QDomDocument& doc, QDomElement& root) {
        QDomElement version = child(root, 0);
        version.replaceChild(doc.createTextNode("3.2"), version.firstChild());
    }));
    cases.emplace_back("timer type", changed([](QDomDocument&, QDomElement& root) { child(root, 8).setAttribute("TIMERTYPE", "one"); }));
    cases.emplace_back("count-down", changed([](QDomDocument&, QDomElement& root) { child(root, 8).setAttribute("COUNTDOWNMS", "-5"); }));
    cases.emplace_back("variable without pool", changed([](QDomDocument& doc, QDomElement& root) {
        QDomElement poolName = child(root, 9).lastChildElement().firstChildElement().firstChildElement().nextSiblingElement();
        poolName.replaceChild(doc.createTextNode("GONE"), poolName.firstChild());
    }));
    cases.emplace_back("user network", changed([](QDomDocument&, QDomElement& root) {
        QDomElement user = child(root, 1);
        user.removeChild(user.lastChildElement());
        user.firstChildElement("NETWORK").setTagName("NOTWORK");
    }));
    cases.emplace_back("locking tree", changed([](QDomDocument&, QDomElement& root) { child(root, 6).setTagName("LOCKS"); }));
    cases.emplace_back("bad check type", changed([](QDomDocument&, QDomElement& root) {
        child(root, 4).firstChildElement().firstChildElement().setAttribute("checkType", "9");
    }));
    const auto deepTree = [this](int depth) {
        QByteArray text = good;
        const qsizetype open = text.indexOf("<COMPARISONS>") + qsizetype(strlen("<COMPARISONS>"));
        const qsizetype close = text.indexOf("</COMPARISONS>");
        return text.left(open) + nestedNodes(depth) + text.mid(close);
    };
    cases.emplace_back("tree beyond the depth bound", deepTree(66));
    cases.emplace_back("document beyond the depth bound", deepTree(90));
    const QByteArray stored = Documents::pack(Documents::terminated(good));
    cases.emplace_back("truncated", stored.left(stored.size() / 2));
    cases.emplace_back("garbage", QByteArray(300, '\x7f'));
    cases.emplace_back("empty", QByteArray());

    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(ActivityKit::writeAll(path("hostile.cxa"), bytes));
        EXPECT_FALSE(opened->openFile(path("hostile.cxa")));
        opened->pauseSchedulers();
        EXPECT_FALSE(opened->getLastError().isEmpty());
        EXPECT_EQ(host.getNetworkFile(), opened.get());
        EXPECT_EQ(opened->getFilePath(), path("good.cxa"));
        EXPECT_EQ(opened->getPages(), QStringList({ "Ping [[HOST]] now", "Done" }));
        EXPECT_EQ(opened->getAnswerNetwork()->getDeviceCount(), 3);
        EXPECT_EQ(opened->getInitialNetwork()->getDeviceCount(), 3);
        EXPECT_EQ(opened->getPointsPossible(), 4);
        EXPECT_EQ(opened->getPassword(), password);
        EXPECT_EQ(opened->getVariableManager()->getVariables().size(), 1u);
        EXPECT_EQ(opened->getShownNetwork(), opened->getUserNetwork());
    }
}

// Mutated copies of the saved activity, plain and stored: each opens or is refused with a reason, never
// crashes, and a refused one leaves the opened activity as it was.
TEST_F(HostileActivityFile, MutatedFilesOpenOrAreRefusedAndARefusalChangesNothing)
{
    auto opened = std::make_unique<CActivityFile>();
    ASSERT_TRUE(opened->openFile(path("good.cxa"))) << opened->getLastError().toStdString();
    opened->pauseSchedulers();
    const QByteArray stored = Documents::pack(Documents::terminated(good));
    ::Test::CMutator mutate(::Test::fuzzSeed(4242));
    const int rounds = ::Test::fuzzRounds(30);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        const int form = mutate.draw(4);
        const QByteArray bytes = form == 0 ? mutate.bytes(stored)
            : form == 1                    ? Documents::pack(Documents::terminated(mutate.text(good)))
                                           : mutate.text(good);
        ASSERT_TRUE(ActivityKit::writeAll(path("mutated.cxa"), bytes));
        const bool read = opened->openFile(path("mutated.cxa"));
        opened->pauseSchedulers();
        if (read) {
            // What it read is a whole activity; the next round starts from the good one again.
            opened->getAssessmentTree();
            ASSERT_TRUE(opened->openFile(path("good.cxa"))) << opened->getLastError().toStdString();
            opened->pauseSchedulers();
            continue;
        }
        EXPECT_FALSE(opened->getLastError().isEmpty());
        EXPECT_EQ(host.getNetworkFile(), opened.get());
        EXPECT_EQ(opened->getFilePath(), path("good.cxa"));
        EXPECT_EQ(opened->getPages(), QStringList({ "Ping [[HOST]] now", "Done" }));
        EXPECT_EQ(opened->getAnswerNetwork()->getDeviceCount(), 3);
        EXPECT_EQ(opened->getInitialNetwork()->getDeviceCount(), 3);
        EXPECT_EQ(opened->getPointsPossible(), 4);
        EXPECT_EQ(opened->getVariableManager()->getVariables().size(), 1u);
        EXPECT_EQ(opened->getShownNetwork(), opened->getUserNetwork());
    }
}

TEST_F(HostileActivityFile, OlderFilesOpenWithTheirOwnRules)
{
    // Release 4.0: one instruction text, nothing read after ACTIVITY, a clear password kept only hashed.
    const QByteArray older = changed([](QDomDocument& doc, QDomElement& root) {
        QDomElement version = child(root, 0);
        version.replaceChild(doc.createTextNode("4.0"), version.firstChild());
        root.removeChild(child(root, 5)); // no INITIALSETUP
        QDomElement activity = child(root, 7);
        activity.setAttribute("PASS", "clear");
        activity.removeAttribute("TIMERTYPE");
        activity.insertBefore(doc.createTextNode("Only page"), activity.firstChild());
        child(root, 10).firstChild().setNodeValue("changed feedback");
    });
    ASSERT_TRUE(ActivityKit::writeAll(path("older.cxa"), older));
    CActivityFile opened;
    opened.setTimerType(2);
    ASSERT_TRUE(opened.openFile(path("older.cxa"))) << opened.getLastError().toStdString();
    opened.pauseSchedulers();
    EXPECT_EQ(opened.getPages(), QStringList({ "Only page" }));
    EXPECT_EQ(opened.getTimerType(), 2);
    EXPECT_TRUE(COptions::isStoredPasswordForm(opened.getPassword()));
    EXPECT_TRUE(opened.checkPassword("clear"));
    EXPECT_EQ(opened.getIncompleteFeedback(), "This activity is incomplete, please try again.");
    EXPECT_TRUE(opened.getVariableManager()->getVariables().empty());
    EXPECT_EQ(opened.getPointsPossible(), 4);
}

} // namespace

} // namespace ActivityFileCases
