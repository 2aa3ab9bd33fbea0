#include "cli/engine/ConsoleLine.h"
#include "engine/devices/Switch.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/files/File.h"
#include "engine/protocols/files/FileExceptions.h"
#include "engine/protocols/files/FileFlashStore.h"
#include "engine/protocols/lnq/LnqProcess.h"
#include "engine/protocols/switching/Vlan.h"
#include "engine/protocols/switching/VlanDat.h"
#include "engine/protocols/vtp/VtpProcess.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <string>

namespace SwitchProtocolsRoadCases {

namespace {

using Port::CSwitchPort;

CSwitchPort* uplink(Device::CSwitch* sw)
{
    return dynamic_cast<CSwitchPort*>(sw->getPort("FastEthernet0/1"));
}

const Lnq::CLnqNeighbor* neighbour(Device::CSwitch* sw, const std::string& id)
{
    auto* lnq = dynamic_cast<Lnq::CLnqProcess*>(sw->getLnq());
    for (int i = 0; lnq && i < lnq->getNeighborTable().getNeighborCount(); ++i) {
        if (lnq->getNeighborTable().getNeighborAt(i)->getDeviceId() == id)
            return lnq->getNeighborTable().getNeighborAt(i);
    }
    return nullptr;
}

QString savedRevision(Device::CSwitch* sw)
{
    auto* store = dynamic_cast<File::CFileFlashStore*>(sw->getFlash());
    File::CFileSystem* flash = store ? store->getFileManager().getFileSystem("flash:") : nullptr;
    const File::CFile* file = nullptr;
    try {
        file = flash ? flash->getFile("vlan.dat") : nullptr;
    } catch (const File::CFileException&) {
        return QString();
    }
    const auto* content
        = file ? dynamic_cast<const Switching::CVlanDatFileContent*>(file->getContent()) : nullptr;
    return content ? content->getVtpElement().firstChildElement("CONFIG_REVISION").text() : QString();
}

// S1 (VTP server) and S2 (client), both in domain LAB, Fa0/1 to Fa0/1 by a cross-over cable, S1's port
// dynamic desirable and S2's dynamic auto. The VTP settings, port modes and debugging flags are set through
// the processes and ports, as the switch commands would set them.
TEST(SwitchProtocolsRoad, TrunkNegotiationNeighboursAndVlanTrunkingRunTogether)
{
    ::Test::CWiredNetwork net(7);
    auto* s1 = net.add<Device::CSwitch>(Device::eSwitch, "Switch-CX", "S1");
    auto* s2 = net.add<Device::CSwitch>(Device::eSwitch, "Switch-CX", "S2");
    ASSERT_NE(s1, nullptr);
    ASSERT_NE(s2, nullptr);
    ASSERT_TRUE(net.settle(s1));
    ASSERT_TRUE(net.settle(s2));
    auto* vtp1 = dynamic_cast<Vtp::CVtpProcess*>(s1->getVtp());
    auto* vtp2 = dynamic_cast<Vtp::CVtpProcess*>(s2->getVtp());
    ASSERT_NE(vtp1, nullptr);
    ASSERT_NE(vtp2, nullptr);
    vtp1->setDomainName("LAB");
    vtp2->setDomainName("LAB");
    vtp2->setMode(Vtp::CVtpProcess::eClient);
    vtp2->setEventDebugging(true);
    uplink(s1)->setSwitchportMode(CSwitchPort::eDynamicDesirable);
    ASSERT_EQ(uplink(s2)->getSwitchportMode(), CSwitchPort::eDynamicAuto);

    ASSERT_NE(net.cable(s1, "FastEthernet0/1", s2, "FastEthernet0/1", true), nullptr);
    ASSERT_TRUE(net.time.runUntilDone(
        [&] { return uplink(s1)->isProtocolUp() && uplink(s2)->isProtocolUp(); }, 1000));
    const std::uint64_t up = net.time.now();

    // The hellos at line protocol up meet listening ports; a periodic one makes the first trunk.
    ASSERT_TRUE(net.time.runUntilDone(
        [&] { return !uplink(s1)->isAccessMode() || !uplink(s2)->isAccessMode(); }, 40000));
    EXPECT_LE(net.time.now(), up + 61000);
    // Becoming a trunk bounced the port's line protocol, which started its spanning tree again.
    CSwitchPort* first = !uplink(s1)->isAccessMode() ? uplink(s1) : uplink(s2);
    EXPECT_TRUE(first->isProtocolUp());
    EXPECT_EQ(first->getStpPortState(1), CSwitchPort::eStpListening);

    net.time.runUntil(up + 121000);
    EXPECT_FALSE(uplink(s1)->isAccessMode());
    EXPECT_FALSE(uplink(s2)->isAccessMode());

    // A VLAN made on the server reaches the client at once.
    net.time.runUntil(up + 160000);
    auto* vlans1 = dynamic_cast<Switching::CVlanManager*>(s1->getVlanManager());
    auto* vlans2 = dynamic_cast<Switching::CVlanManager*>(s2->getVlanManager());
    ASSERT_EQ(vtp1->getConfigRevision(), 0u);
    ASSERT_TRUE(vlans1->addVlan(10, QString()));
    EXPECT_EQ(vtp1->getConfigRevision(), 1u);
    net.time.runFor(50);
    ASSERT_NE(vlans2->getVlan(10), nullptr);
    EXPECT_EQ(vlans2->getVlan(10)->getName(), "VLAN0010");
    EXPECT_EQ(vtp2->getConfigRevision(), 1u);
    EXPECT_EQ(savedRevision(s2), "1");
    auto* console = dynamic_cast<CommandSet::CConsoleLine*>(s2->getConsoleLine());
    ASSERT_NE(console, nullptr);
    EXPECT_NE(
        console->getScreenText().find("VTP LOG RUNTIME: Summary packet received, domain = LAB, rev = 1, "
                                      "followers = 1"),
        std::string::npos);

    // Each lists the other by its device ID, port ID and platform.
    net.time.runUntil(up + 180000);
    for (auto [sw, peer] : { std::pair { s1, "S2" }, std::pair { s2, "S1" } }) {
        SCOPED_TRACE(peer);
        const Lnq::CLnqNeighbor* heard = neighbour(sw, peer);
        ASSERT_NE(heard, nullptr);
        EXPECT_EQ(heard->getRemotePortId(), "FastEthernet0/1");
        EXPECT_EQ(heard->getPlatform(), "CX3000");
    }

    // "no lnq run" on S2: its entry on S1 goes 180 s after its last advertisement.
    dynamic_cast<Lnq::CLnqProcess*>(s2->getLnq())->stop();
    const std::uint64_t left = neighbour(s1, "S2")->getRemainingHoldTime();
    EXPECT_GT(left, 180000u - 61000u);
    net.time.runFor(left - 1000);
    EXPECT_NE(neighbour(s1, "S2"), nullptr);
    net.time.runFor(2000);
    EXPECT_EQ(neighbour(s1, "S2"), nullptr);
}

} // namespace

} // namespace SwitchProtocolsRoadCases
