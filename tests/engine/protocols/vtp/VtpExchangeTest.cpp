/*
 * Runs two simulated switches joined by one cable and checks how VTP settings and VLANs travel
 * from S1 to S2, into vlan.dat, and through saving, loading and activity checks. A typical test
 * sets domain and mode, brings up the trunks, changes a VLAN on S1, runs the simulated clock and
 * reads the outcome on S2. Nothing crosses the cable until that clock runs, so the waits belong to
 * the test and are not padding. The second fixture leaves S1 out of the exchange and hands frames
 * directly to S2's VTP process, which gives control over their order and content.
 */
#include "cli/engine/ConsoleLine.h"
#include "engine/core/Assessment.h"
#include "engine/devices/Switch.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/files/File.h"
#include "engine/protocols/files/FileContent.h"
#include "engine/protocols/files/FileExceptions.h"
#include "engine/protocols/files/FileFlashStore.h"
#include "engine/protocols/switching/Vlan.h"
#include "engine/protocols/switching/VlanDat.h"
#include "engine/protocols/vtp/VtpProcess.h"
#include "tests/support/FakeActivity.h"
#include "tests/support/WiredNetwork.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace VtpExchangeCases {

namespace {

using namespace Vtp;
using Port::CSwitchPort;

// Two booted catalogue switches, S1 Fa0/1 to S2 Fa0/1 by a cross-over cable.
class VtpPair : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s1 = net.add<Device::CSwitch>(Device::eSwitch, "Switch-CX", "S1");
        s2 = net.add<Device::CSwitch>(Device::eSwitch, "Switch-CX", "S2");
        ASSERT_NE(s1, nullptr);
        ASSERT_NE(s2, nullptr);
        ASSERT_TRUE(net.settle(s1));
        ASSERT_TRUE(net.settle(s2));
        ASSERT_NE(net.cable(s1, "FastEthernet0/1", s2, "FastEthernet0/1", true), nullptr);
        // The cast yields null if the switch runs another kind of VTP process, and the asserts
        // below stop the setup before a test could use such a pointer.
        vtp1 = dynamic_cast<CVtpProcess*>(s1->getVtp());
        vtp2 = dynamic_cast<CVtpProcess*>(s2->getVtp());
        ASSERT_NE(vtp1, nullptr);
        ASSERT_NE(vtp2, nullptr);
        net.time.runFor(100);
    }

    static CSwitchPort* uplink(Device::CSwitch* sw)
    {
        return dynamic_cast<CSwitchPort*>(sw->getPort("FastEthernet0/1"));
    }
    static Switching::CVlanManager* vlans(Device::CSwitch* sw)
    {
        return dynamic_cast<Switching::CVlanManager*>(sw->getVlanManager());
    }

    // Both uplinks trunks, then long enough for their spanning tree to forward again.
    void trunkBoth()
    {
        for (Device::CSwitch* sw : { s1, s2 }) {
            // The port mode changes restart spanning tree on the link. Its classic listening and
            // learning phases take 15 s each, so 35000 ms leaves about 5 s to spare; with a
            // shorter wait the ports would not yet forward VTP frames.
            uplink(sw)->setSwitchportMode(CSwitchPort::eModeTrunk);
            uplink(sw)->setAccessMode(false);
        }
        net.time.runFor(35000);
    }

    // What the switch's flash holds as vlan.dat, or null.
    static const Switching::CVlanDatFileContent* vlanDat(Device::CSwitch* sw)
    {
        // Walks from the flash store to its "flash:" file system and then to the file, giving null
        // at the first missing step. A lookup that throws also counts as a missing file. The last
        // cast gives null for content of another type, so a text file named vlan.dat is not taken
        // for a VLAN database.
        auto* store = dynamic_cast<File::CFileFlashStore*>(sw->getFlash());
        File::CFileSystem* flash = store ? store->getFileManager().getFileSystem("flash:") : nullptr;
        const File::CFile* file = nullptr;
        try {
            file = flash ? flash->getFile("vlan.dat") : nullptr;
        } catch (const File::CFileException&) {
            return nullptr;
        }
        return file ? dynamic_cast<const Switching::CVlanDatFileContent*>(file->getContent()) : nullptr;
    }
    static QString savedRevision(Device::CSwitch* sw)
    {
        // A missing file gives a null string and a missing element an empty one, so neither can
        // pass for a saved revision such as "1".
        const Switching::CVlanDatFileContent* content = vlanDat(sw);
        return content ? content->getVtpElement().firstChildElement("CONFIG_REVISION").text() : QString();
    }

    static std::string console(Device::CSwitch* sw)
    {
        auto* line = dynamic_cast<CommandSet::CConsoleLine*>(sw->getConsoleLine());
        return line ? line->getScreenText() : std::string();
    }

    void powerCycle(Device::CSwitch* sw)
    {
        // Switching off and on makes the switch load its saved state again. A failed settle ends
        // this helper and is reported, but the calling test runs on.
        sw->setPower(false);
        sw->setPower(true);
        ASSERT_TRUE(net.settle(sw));
    }

    ::Test::CWiredNetwork net;
    Device::CSwitch* s1 = nullptr;
    Device::CSwitch* s2 = nullptr;
    // Fetched once in SetUp and used again after power cycles, so these tests also rely on the
    // process object surviving a loss of power.
    CVtpProcess* vtp1 = nullptr;
    CVtpProcess* vtp2 = nullptr;
};

TEST_F(VtpPair, AServersVlanChangeReachesItsClientWithTheRevisionAndVlanDat)
{
    vtp1->setDomainName("LAB");
    vtp2->setDomainName("LAB");
    vtp2->setMode(CVtpProcess::eClient);
    // Without event debugging the summary would not be logged on S2's console, where the test
    // looks for it further down.
    vtp2->setEventDebugging(true);
    trunkBoth();
    ASSERT_TRUE(vtp1->isAdvertising()) << "a server advertises from its first trunk up";

    // The empty name makes the switch derive one from the number: 10 becomes VLAN0010. As S1 is a
    // server, the change also takes its revision from 0 to 1.
    ASSERT_TRUE(vlans(s1)->addVlan(10, QString()));
    EXPECT_EQ(vtp1->getConfigRevision(), 1u);
    net.time.runFor(100);
    ASSERT_NE(vlans(s2)->getVlan(10), nullptr);
    EXPECT_EQ(vlans(s2)->getVlan(10)->getName(), "VLAN0010");
    EXPECT_EQ(vtp2->getConfigRevision(), 1u);
    // Equal digests show that S2 took over the settings that enter the digest, not just the
    // revision number.
    EXPECT_EQ(vtp2->getDigest(), vtp1->getDigest());
    EXPECT_EQ(savedRevision(s2), "1");
    // Five built-in VLANs (1 and 1002 to 1005) plus VLAN 10 make 6.
    EXPECT_EQ(vlanDat(s2)->getVlanCount(), 6u);
    // One follower means that a single subset frame with the VLANs comes after this summary.
    EXPECT_NE(
        console(s2).find("VTP LOG RUNTIME: Summary packet received, domain = LAB, rev = 1, followers = 1"),
        std::string::npos)
        << console(s2);
    EXPECT_GE(vtp2->getCounters().get(CVtpProcess::eSubsetIn), 1u);

    // A client's own VLAN change raises nothing, but it is saved.
    ASSERT_TRUE(vlans(s2)->addVlan(20, QString()));
    EXPECT_EQ(vtp2->getConfigRevision(), 1u);
    EXPECT_EQ(vlanDat(s2)->getVlanCount(), 7u);
}

TEST_F(VtpPair, AClientWithoutADomainLearnsItFromTheNextSummaryAndRequestsTheVlans)
{
    vtp1->setDomainName("LAB");
    // Added while no trunk is up, so this change cannot reach S2 by itself and the VLAN has to
    // come with a later exchange.
    ASSERT_TRUE(vlans(s1)->addVlan(10, QString("Office")));
    vtp2->setMode(CVtpProcess::eClient);
    trunkBoth();
    // The summary at trunk up met a listening port; the periodic one carries the exchange.
    net.time.runFor(CVtpProcess::kSummaryInterval + 10000);
    // S2 first takes the domain from the summary, then asks for the VLANs and gets them in a
    // subset. The request counters below, one on each side, show that the VLANs came by that
    // route.
    EXPECT_EQ(vtp2->getDomainName(), "LAB");
    EXPECT_EQ(vtp2->getConfigRevision(), 1u);
    ASSERT_NE(vlans(s2)->getVlan(10), nullptr);
    EXPECT_EQ(vlans(s2)->getVlan(10)->getName(), "Office");
    EXPECT_GE(vtp2->getCounters().get(CVtpProcess::eRequestOut), 1u);
    EXPECT_GE(vtp1->getCounters().get(CVtpProcess::eRequestIn), 1u);
}

TEST_F(VtpPair, SummariesWithAnotherPasswordAreDroppedAndCounted)
{
    vtp1->setDomainName("LAB");
    vtp2->setDomainName("LAB");
    // The password enters the digest. S2 therefore computes another value than the one S1 sent,
    // drops the summary and counts a digest error, while its own revision stays 0.
    vtp2->setPassword("other");
    trunkBoth();
    ASSERT_TRUE(vlans(s1)->addVlan(10, QString()));
    net.time.runFor(100);
    EXPECT_EQ(vlans(s2)->getVlan(10), nullptr);
    EXPECT_EQ(vtp2->getConfigRevision(), 0u);
    EXPECT_GE(vtp2->getCounters().get(CVtpProcess::eDigestErrors), 1u);
}

TEST_F(VtpPair, AClientKeepsItsDomainVlansAndRevisionAcrossPowerCycles)
{
    vtp1->setDomainName("LAB");
    vtp2->setDomainName("LAB");
    vtp2->setMode(CVtpProcess::eClient);
    trunkBoth();
    ASSERT_TRUE(vlans(s1)->addVlan(10, QString()));
    net.time.runFor(100);
    ASSERT_NE(vlans(s2)->getVlan(10), nullptr);

    // The second round starts from whatever the first one saved, so a revision that grew on
    // loading or was written back wrongly would show up here.
    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        powerCycle(s2);
        powerCycle(s1);
        // Loading vlan.dat re-creates VLAN 10, which is no change of the user's.
        EXPECT_EQ(vtp2->getDomainName(), "LAB");
        EXPECT_EQ(vtp2->getMode(), CVtpProcess::eClient);
        EXPECT_EQ(vtp2->getConfigRevision(), 1u);
        EXPECT_NE(vlans(s2)->getVlan(10), nullptr);
        EXPECT_EQ(savedRevision(s2), "1");
        EXPECT_EQ(vtp1->getConfigRevision(), 1u) << "the server's revision does not grow either";
        EXPECT_NE(vlans(s1)->getVlan(10), nullptr);
    }
}

TEST_F(VtpPair, ReadingTheSwitchElementIsNoLocalChange)
{
    vtp1->setDomainName("LAB");
    ASSERT_TRUE(vlans(s1)->addVlan(10, QString()));
    ASSERT_TRUE(vlans(s1)->addVlan(11, QString()));
    // The two additions count one each, 0 to 1 to 2, and the state is saved at 2. The removal
    // below makes it 3, which lets the test tell a restored revision from an untouched one.
    ASSERT_EQ(vtp1->getConfigRevision(), 2u);
    QDomDocument doc;
    const QDomElement saved = s1->serialize(doc);
    ASSERT_FALSE(saved.firstChildElement("VTP").isNull());
    ASSERT_TRUE(vlans(s1)->removeVlan(11));
    ASSERT_EQ(vtp1->getConfigRevision(), 3u);

    QString error;
    ASSERT_TRUE(s1->deserialize(saved, &error)) << error.toStdString();
    // Reading puts VLAN 11 back. Had that counted as a user's change, the revision would end above
    // the saved 2.
    EXPECT_EQ(vtp1->getConfigRevision(), 2u);
    EXPECT_NE(vlans(s1)->getVlan(11), nullptr);
    EXPECT_EQ(vtp1->getDomainName(), "LAB");

    QDomDocument bad;
    bad.setContent(QStringLiteral("<VTP><MODE>7</MODE></VTP>"));
    // QDom copies share their nodes, so a deep clone is needed to swap in the bad VTP element
    // without altering the saved one. Note that replaceChild takes the new node first.
    QDomElement broken = saved.cloneNode(true).toElement();
    broken.replaceChild(bad.documentElement(), broken.firstChildElement("VTP"));
    // Modes run from 0 to 2, so 7 makes the whole read fail, with an error text that names the VTP
    // mode.
    EXPECT_FALSE(s1->deserialize(broken, &error));
    EXPECT_NE(error.indexOf("VTP mode"), -1) << error.toStdString();
}

TEST_F(VtpPair, TheCheckTreeHoldsTheFourSettingsAndTheInitialSettingsApplyThem)
{
    vtp1->setDomainName("LAB");
    vtp1->setPassword("pw");
    // The caller owns the tree that compare returns.
    std::unique_ptr<Activity::CTreeNode> tree(s1->compare());
    Activity::CTreeNode* item = nullptr;
    for (int i = 0; i < tree->getChildCount(); ++i) {
        if (tree->getChild(i)->getText() == "VTP")
            item = tree->getChild(i);
    }
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->getChildCount(), 4);
    EXPECT_EQ(item->getChild(0)->getText(), "Domain Name");
    EXPECT_EQ(item->getChild(0)->getNodeValue(), "LAB");
    // The mode is held as its number, and 0 is the server mode S1 still has.
    EXPECT_EQ(item->getChild(1)->getNodeValue(), "0");
    EXPECT_EQ(item->getChild(2)->getNodeValue(), "pw");
    EXPECT_EQ(item->getChild(3)->getText(), "VTP Version");

    vtp2->setDomainName("LAB");
    // Compares S2 with S1's values and sets the check types in the tree: the equal domain turns
    // on, the differing password turns off.
    s2->compareWith(tree.get(), s1);
    EXPECT_EQ(item->getChild(0)->getCheckType(), Activity::ECheckType::On);
    EXPECT_EQ(item->getChild(2)->getCheckType(), Activity::ECheckType::Off) << "S2 has no password";

    // Initial settings take their values from the activity.
    ::Test::CFakeActivity activity;
    // The password now comes by way of the variable name, so S2 ends up with "secret" and not with
    // the node's own value "pw".
    item->getChild(2)->setVariableName("secret");
    s2->populate(tree.get());
    EXPECT_EQ(vtp2->getPassword(), "secret");
    EXPECT_EQ(vtp2->getDomainName(), "LAB");
}

TEST_F(VtpPair, AForeignVlanDatIsReplacedAndAModeOutOfRangeInItIsRefused)
{
    auto* store = dynamic_cast<File::CFileFlashStore*>(s2->getFlash());
    ASSERT_NE(store, nullptr);
    File::CFileSystem* flash = store->getFileManager().getFileSystem("flash:");
    ASSERT_NE(flash, nullptr);
    const File::CTextFileContent text("not a VLAN database");
    ASSERT_TRUE(flash->addNewFile("vlan.dat", &text));
    // Any saved VTP change would do here: it writes vlan.dat and has to replace the text content.
    // The helper returns null for text, so a non-null result proves the replacement.
    vtp2->setDomainName("LAB");
    ASSERT_NE(vlanDat(s2), nullptr) << "replaced by a VLAN database";

    // A saved mode outside 0-2: the VLANs are read, the VTP settings refused.
    Switching::CVlanDatFileContent content(*vlanDat(s2));
    QDomDocument doc;
    doc.setContent(QStringLiteral("<VTP><DOMAIN_NAME>OTHER</DOMAIN_NAME><MODE>5</MODE></VTP>"));
    // VTP settings and VLANs are separate elements of the file, which is why one can be refused
    // and the other still read.
    content.setVtpElement(doc.documentElement());
    QDomDocument vlanDoc;
    vlanDoc.setContent(QStringLiteral("<VLANS><VLAN name=\"default\" number=\"1\"/>"
                                      "<VLAN name=\"Lab\" number=\"30\"/></VLANS>"));
    content.setVlansElement(vlanDoc.documentElement());
    flash->getFile("vlan.dat")->setContent(&content);
    powerCycle(s2);
    // Neither OTHER from the file nor the earlier LAB remains. The refusal covers the whole VTP
    // element and leaves the process at its defaults.
    EXPECT_EQ(vtp2->getDomainName(), "");
    EXPECT_EQ(vtp2->getMode(), CVtpProcess::eServer);
    ASSERT_NE(vlans(s2)->getVlan(30), nullptr);
    EXPECT_EQ(vlans(s2)->getVlan(30)->getName(), "Lab");
}

// Frames handed straight to S2's trunk.
class VtpAdvertisements : public VtpPair
{
protected:
    void SetUp() override
    {
        // GoogleTest calls just the most derived SetUp, so the switches have to be built through
        // this explicit call.
        VtpPair::SetUp();
        vtp2->setDomainName("LAB");
        uplink(s2)->setSwitchportMode(CSwitchPort::eModeTrunk);
        uplink(s2)->setAccessMode(false);
    }

    CVtpSummaryFrame summary(std::uint32_t revision, int followers)
    {
        // A throwaway process with S2's domain and the wanted revision computes the digest S2 will
        // expect. It holds none of S2's VLANs, so the digest S2 accepts does not depend on them.
        CVtpProcess sender(nullptr, nullptr);
        sender.setDomainName("LAB");
        sender.setConfigRevision(revision, false);
        return CVtpSummaryFrame(1, "LAB", static_cast<std::uint8_t>(followers), revision, CIpAddress(),
            CVtpProcess::kNoTimestamp, sender.getDigest());
    }
    bool receive(Traffic::CSignal* frame)
    {
        // Goes past the port and spanning tree, so no waiting is needed. The result tells whether
        // S2 accepted the frame.
        return vtp2->processReceive(frame, uplink(s2), nullptr, nullptr, nullptr);
    }
};

TEST_F(VtpAdvertisements, SubsetsMustComeInOrderAndAnUpdateStepsPastBuiltInVlans)
{
    ASSERT_TRUE(vlans(s2)->addVlan(10, QString()));
    ASSERT_TRUE(vlans(s2)->addVlan(1500, QString()));
    // S2 is a server, so its two new VLANs already brought it to revision 2. The summary needs a
    // higher one, here 5, and announces one subset.
    CVtpSummaryFrame announce = summary(5, 1);
    ASSERT_TRUE(receive(&announce));
    CVtpSubsetFrame second(1, "LAB", 2, 5);
    EXPECT_FALSE(receive(&second)) << "sequence 2 before 1";
    // The refused subset neither ends the announced update nor leaves an entry in it, so sequence
    // 1 can still follow.
    ASSERT_NE(vtp2->getUpdateBuffer(), nullptr);
    EXPECT_TRUE(vtp2->getUpdateBuffer()->subsets.empty());

    // The entries jump from 1 to 1004: VLAN 10 goes, 1002 and 1003 refuse to and are stepped past.
    CVtpSubsetFrame first(1, "LAB", 1, 5);
    // The frame takes ownership of the entries created here.
    first.addVlanInfo(new CVtpVlanInfo(1, "default", 1, 0));
    first.addVlanInfo(new CVtpVlanInfo(1004, "fddinet-default", 1, 0));
    first.addVlanInfo(new CVtpVlanInfo(1005, "trnet-default", 1, 0));
    ASSERT_TRUE(receive(&first));
    EXPECT_EQ(vlans(s2)->getVlan(10), nullptr);
    EXPECT_NE(vlans(s2)->getVlan(1002), nullptr);
    EXPECT_NE(vlans(s2)->getVlan(1500), nullptr) << "not reached: the walk stops at 1004";
    // One subset was announced and one has arrived, so the update is complete: S2 takes revision 5
    // and discards the buffer.
    EXPECT_EQ(vtp2->getConfigRevision(), 5u);
    EXPECT_EQ(vtp2->getUpdateBuffer(), nullptr);
}

TEST_F(VtpAdvertisements, MoreVlansThanTheSwitchHoldsTurnItTransparent)
{
    CVtpSummaryFrame announce = summary(3, 1);
    ASSERT_TRUE(receive(&announce));
    CVtpSubsetFrame subset(1, "LAB", 1, 3);
    // Numbers 100 to 169, 70 VLANs on top of the built-in ones.
    for (int i = 0; i < 70; ++i)
        subset.addVlanInfo(
            new CVtpVlanInfo(static_cast<std::uint16_t>(100 + i), "V" + std::to_string(i), 1, 0));
    // The frame itself is valid and counts as received, even though its VLANs cannot be taken
    // over. VLAN 100, the first entry, must be missing afterwards.
    ASSERT_TRUE(receive(&subset));
    EXPECT_EQ(vtp2->getMode(), CVtpProcess::eTransparent);
    EXPECT_EQ(vtp2->getConfigRevision(), 0u);
    EXPECT_EQ(vlans(s2)->getVlan(100), nullptr);
    EXPECT_NE(console(s2).find("%SW_VLAN-6-VTP_MODE_CHANGE: VLAN manager changing device mode from SERVER to "
                               "TRANSPARENT."),
        std::string::npos);
}

TEST_F(VtpAdvertisements, OtherDomainsAccessPortsAndStrayFramesAreDropped)
{
    // S2 already has a domain, so unlike a client without one it does not learn another from a
    // summary.
    CVtpSummaryFrame foreign(1, "OTHER", 0, 9, CIpAddress(), CVtpProcess::kNoTimestamp, CMd5Digest {});
    EXPECT_FALSE(receive(&foreign));
    CVtpSubsetFrame stray(1, "LAB", 1, 9);
    EXPECT_FALSE(receive(&stray)) << "no summary announced it";
    CVtpRequestFrame otherRequest(1, "OTHER", 0);
    EXPECT_FALSE(receive(&otherRequest));
    Traffic::CPdu notVtp;
    EXPECT_FALSE(receive(&notVtp));
    uplink(s2)->setAccessMode(true);
    // This summary has the right domain, digest and a higher revision, which leaves the access
    // mode of the port as the reason for the refusal.
    CVtpSummaryFrame onAccess = summary(9, 0);
    EXPECT_FALSE(receive(&onAccess));
    EXPECT_EQ(vtp2->getConfigRevision(), 0u);
}

} // namespace

} // namespace VtpExchangeCases
