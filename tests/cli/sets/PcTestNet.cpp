/*
 * Builds the PC that the prompt tests type at: a device with a hand-wired host stack, placed in a
 * test network with its console on a screen. The command set is registered first, since the PC
 * looks its image up while it is constructed. Teardown runs the other way: the screen is detached,
 * the network goes, and the registration ends last.
 */
#include "tests/cli/sets/PcTestNet.h"

#include "cli/engine/CommandSet.h"
#include "cli/sets/PcPrompt.h"
#include "engine/devices/OsImage.h"
#include "engine/devices/Pc.h"
#include "engine/ports/PortType.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"

namespace PcTest {

CPcSetRegistration::CPcSetRegistration()
{
    CommandSet::registerPcCommandSet();
}

CPcSetRegistration::~CPcSetRegistration()
{
    CommandSet::unregisterPcCommandSet();
    CommandSet::CCommandSet::deleteCommandSets();
}

CTestPc::CTestPc(const QString& name)
    : CTestLineDevice(Device::ePc, name, false)
{
    setHostName("PC");
    // Without a registered image the PC is still built, but no command set is assigned here.
    if (Device::COsImage* image = Device::findOsImage(Device::ePc, Device::kPcImageId))
        setCurrentCommandSet(image->getCommandSet());
    arp = std::make_unique<Arp::CArpProcess>(this);
    addEventListener(arp.get());
    ip = std::make_unique<Ip::CHostIp>(this);
    icmp = std::make_unique<Icmp::CIcmpProcess>(this);
    icmp->addLowerProcess(ip.get());
    // 1 is the IP protocol number of ICMP, so incoming echo packets reach the ICMP process.
    ip->addEntryToMapTable(icmp.get(), 1);
    addProcess(arp.get());
    addProcess(ip.get());
    addProcess(icmp.get());

    m_port = addLoosePort<Port::CHostPort>(Port::eCopperFastEthernet, "FastEthernet0");
    csma = std::make_unique<Ethernet::CCsmaCdProcess>(this);
    csma->addLowerProcess(m_port);
    encap = std::make_unique<Ethernet::CEthernetEncapProcess>(this);
    encap->addLowerProcess(csma.get());
    lookUp = std::make_unique<Arp::CArpLookUp>(this, arp.get());
    lookUp->addLowerProcess(encap.get());
    ip->addLowerProcess(lookUp.get());
    arp->addLowerProcess(encap.get());
    // Outgoing packets pass from IP through the ARP look-up, encapsulation and CSMA/CD to the
    // port. On the way in, the encapsulation chooses by protocol key: IP goes to the look-up, ARP
    // to the ARP process.
    encap->addEntryToMapTable(lookUp.get(), Ethernet::ipKey());
    encap->addEntryToMapTable(arp.get(), Ethernet::arpKey());
    arp->addPort(m_port, encap.get());
    // Initialised from the port upwards, after all links are set.
    m_port->init();
    csma->init();
    encap->init();
    lookUp->init();
    ip->init();
    icmp->init();
}

CTestPc::~CTestPc()
{
    setPower(false);
    // The device must drop the listener while the ARP process still exists.
    removeEventListener(arp.get());
    // Users go before what they use: the look-up was given the ARP process, and ARP was given the
    // encapsulation. The members' own destruction order would delete the encapsulation before ARP.
    icmp.reset();
    ip.reset();
    lookUp.reset();
    arp.reset();
    encap.reset();
    csma.reset();
}

void CTestPc::setAddress(const char* address, const char* mask)
{
    m_port->setIpAddress(CIpAddress(address), CIpAddress(mask));
}

CPcFixture::CPcFixture()
{
    pc = new CTestPc(QStringLiteral("PC0"));
    net.network.addDevice(pc);
    console().setDisplay(&screen);
    // Power comes after the display, so that the banner reaches the screen.
    pc->setPower(true);
    pc->getLineAt(0)->setMode("user");
}

CPcFixture::~CPcFixture()
{
    // The screen is the last member and is destroyed first, while the network still holds the PC.
    console().setDisplay(nullptr);
}

CommandSet::CConsoleLine& CPcFixture::console() const
{
    return *dynamic_cast<CommandSet::CConsoleLine*>(pc->getLineAt(0));
}

std::string CPcFixture::run(const std::string& command)
{
    // Drops earlier output, so the answer starts with the echo of this command.
    screen.take();
    type(command + "\r");
    return screen.take();
}

} // namespace PcTest
