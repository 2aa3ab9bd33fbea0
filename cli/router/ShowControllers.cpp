#include "cli/router/ShowControllers.h"

#include "cli/engine/Line.h"
#include "cli/router/InterfaceEntry.h"
#include "engine/devices/Router.h"
#include "engine/ports/Link.h"
#include "engine/ports/PortType.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/SubInterface.h"
#include "engine/ports/SwitchPort.h"

#include <cstdio>
#include <string>
#include <vector>

namespace CommandSet {
namespace {

constexpr char kControllerInvalid[] = "%Invalid interface type and number";

std::string controllerHex(const char* format, unsigned value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

const std::vector<std::string>& ethernetControllerLines()
{
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> out = {
            "Hardware is PQUICC MPC860P ADDR: 80C95180, FASTSEND: 80011BA4",
            "DIST ROUTE ENABLED: 0",
            "Route Cache Flag: 0",
            " ADDR_LOW =0x00078580, ADDR_HIGH =0x00005BAD, HASH_HIGH =0x00000100, HASH_LOW =0x00000000",
            " R_CNTRL  =0x00000004, R_HASH   =0x00000000, X_CNTRL  =0x00000004, IVEC     =0xC0000000",
            " ECNTRL   =0x00000002, MII_DATA =0x58000000, MII_SPEED=0x0000001A, R_BOUND  =0x00000600",
            " R_FSTART =0x00000500, X_WMRK   =0x00000000, X_FSTART =0x00000440, FUN_CODE =0x78000000",
            " R_BUFF_SIZE=0x000005F0, R_DES_START=0x01DF7000, X_DES_START=0x01E84C00",
            " R_DES_ACTIVE=0x01000000, X_DES_ACTIVE=0x00000000, INT_MASK=0x1E000000",
            " X_CNTRL  =0x00000004",
            " HW filtering information:",
            "  Promiscuous Mode Disabled",
            " Software MAC address filter(hash:length/addr/mask/hits):",
            " pquicc_fec_instance=0x80C96EE0",
            " rx ring entries=64, tx ring entries=32",
            " rxring=0x1DF7000, rxr shadow=0x80C970B0, rx_head=0, rx_tail=0",
            " txring=0x1E84C00, txr shadow=0x80C971E4, tx_head=0, tx_tail=0, tx_count=0",
            "",
            "RX_RING_ENTRIES",
        };
        for (unsigned i = 0; i < 63; ++i)
            out.push_back(controllerHex(" status 8000,  len 175, buf_ptr %X", 0x1DF7680 + i * 0x600));
        out.push_back(" status A000,  len 175, buf_ptr 1DF7020");
        out.push_back("");
        out.push_back("TX_RING_ENTRIES");
        for (unsigned i = 0; i < 31; ++i) {
            const bool longFrame = i % 7 == 5; // four of the first 31
            out.push_back(controllerHex(longFrame ? " status 0,  len 163, buf_ptr %X" : " status 0,  len 3C, buf_ptr %X",
                0x1E84DAA + i * 0x600));
        }
        out.push_back(" status 2000,  len 3C, buf_ptr 1E8462A");
        for (const char* text : { " throttled=0, enabled=0, disabled=0",
                 " rx_framing_err=0, rx_overflow_err=0, rx_buffer_err=0",
                 " rx_bpe_err=0, rx_soft_overflow_err=0, rx_no_enp_err=0",
                 " rx_discard=0, rx_crc_err=0, rx_late_collision_err=0",
                 " tx_one_col_err=0, tx_more_col_err=0, tx_no_enp_err=0, tx_deferred_err=0",
                 " tx_exc_collision_err=0, tx_buff_err=0, fatal_tx_err=0", " PHY registers:",
                 " Register 00 3100", " Register 01 786D", " Register 02 2000", " Register 03 5C90",
                 " Register 04 01E1", " Register 05 41E1", " Register 06 0001", " Register 16 0000",
                 " Register 17 0000", " Register 18 0320", " Register 19 0000" })
            out.push_back(text);
        return out;
    }();
    return lines;
}

const std::vector<std::string>& serialControllerLines()
{
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> out = {
            "idb at 0x81081AC4, driver data structure at 0x81084AC0",
            "SCC Registers:",
            "General [GSMR]=0x2:0x00000000, Protocol-specific [PSMR]=0x8",
            "Events [SCCE]=0x0000, Mask [SCCM]=0x0000, Status [SCCS]=0x00",
            "Transmit on Demand [TODR]=0x0, Data Sync [DSR]=0x7E7E",
            "Interrupt Registers:",
            "Config [CICR]=0x00367F80, Pending [CIPR]=0x0000C000",
            "Mask   [CIMR]=0x00200000, In-srv [CISR]=0x00000000",
            "Command register [CR]=0x580",
            "Port A [PADIR]=0x1030, [PAPAR]=0xFFFF",
            "       [PAODR]=0x0010, [PADAT]=0xCBFF",
            "Port B [PBDIR]=0x09C0F, [PBPAR]=0x0800E",
            "       [PBODR]=0x00000, [PBDAT]=0x3FFFD",
            "Port C [PCDIR]=0x00C, [PCPAR]=0x200",
            "       [PCSO]=0xC20, [PCDAT]=0xDF2, [PCINT]=0x00F",
            "Receive Ring",
            "        rmd(68012830): status 9000 length 60C address 3B6DAC4",
            "        rmd(68012838): status B000 length 60C address 3B6D444",
            "Transmit Ring",
        };
        for (unsigned i = 0; i < 15; ++i)
            out.push_back(controllerHex("        tmd(%X): status 0 length 0 address 0", 0x680128B0 + i * 8));
        for (const char* text : { "        tmd(68012928): status 2000 length 0 address 0", "", "tx_limited=1(2)", " ",
                 "SCC GENERAL PARAMETER RAM (at 0x68013C00)", "Rx BD Base [RBASE]=0x2830, Fn Code [RFCR]=0x18",
                 "Tx BD Base [TBASE]=0x28B0, Fn Code [TFCR]=0x18", "Max Rx Buff Len [MRBLR]=1548",
                 "Rx State [RSTATE]=0x18008440, BD Ptr [RBPTR]=0x2830",
                 "Tx State [TSTATE]=0x18000548, BD Ptr [TBPTR]=0x28B0", " ",
                 "SCC HDLC PARAMETER RAM (at 0x68013C38)", "CRC Preset [C_PRES]=0xFFFF, Mask [C_MASK]=0xF0B8",
                 "Errors: CRC [CRCEC]=0, Aborts [ABTSC]=0, Discards [DISFC]=0", "Nonmatch Addr Cntr [NMARC]=0",
                 "Retry Count [RETRC]=0", "Max Frame Length [MFLR]=1608",
                 "Rx Int Threshold [RFTHR]=0, Frame Cnt [RFCNT]=65454", "User-defined Address 0000/0000/0000/0000",
                 "User-defined Address Mask 0x0000", "", "", "buffer size 1524", "",
                 "PowerQUICC SCC specific errors:", "0 input aborts on receiving flag sequence",
                 "0 throttles, 0 enables", "0 overruns", "0 transmitter underruns", "0 transmitter CTS losts",
                 "0 aborted short frames", "" })
            out.push_back(text);
        return out;
    }();
    return lines;
}

const std::vector<std::string>& switchPortControllerLines()
{
    static const std::vector<std::string> lines = {
        "Hardware is CXS4618 Unit 0 Port 0 PHY CXP4228",
        "-------------------------------- PHY Registers -------------------------------",
        "00:1000   01:782D   02:0040   03:61D4   04:01E1   05:0021   06:0004   07:2001 ",
        "08:0000   09:0000   0A:0000   0B:0000   0C:0000   0D:0000   0E:0000   0F:0000 ",
        "10:0000   11:0F00   12:0000   13:0000   14:0000   15:0000   16:0000   17:0000 ",
        "18:0400   19:0000   1A:0000   1B:0000   1C:0000   1D:0000   1E:0000   1F:0000 ",
        "------------------------------ Shadow Registers ------------------------------",
        "00:0000   01:0000   02:0000   03:0000   04:0000   05:0000   06:0000   07:0000 ",
        "08:0000   09:0000   0A:0000   0B:0000   0C:0000   0D:0000   0E:0000   0F:0000 ",
        "10:0000   11:0000   12:0000   13:0000   14:0000   15:0000   16:0000   17:0000 ",
        "18:0000   19:0000   1A:0000   1B:0000   1C:0000   1D:0000   1E:0000   1F:0000 ",
        "",
        "Counters : RPKT  0 TPKT  8327 FCS   0",
        "RDISC 0 TAGE  0 TABRT 0",
        "",
    };
    return lines;
}

void printController(CLine& line, const Port::CPort& port, const std::vector<std::string>& lines)
{
    line.println("Interface " + port.getName());
    for (const std::string& text : lines)
        line.println(text);
}

// The cable, its DTE or DCE end and the DCE end's clock, as the serial dump reports them.
std::string serialCableLine(const Port::CPort& port)
{
    const auto* cable = dynamic_cast<const Link::CSerial*>(port.getLink());
    if (!cable)
        return "No serial cable attached";
    const Port::CPort* dce = cable->getDcePort();
    if (!dce)
        return "";
    if (dce == &port)
        return std::string("DCE V.35, ")
            + (dce->getClockRate() != 0 ? "clock rate " + std::to_string(dce->getClockRate()) : "no clock");
    return std::string("DTE V.35 ") + (dce->getClockRate() != 0 ? "TX and RX clocks detected" : "clocks stopped.");
}

void printSerialController(CLine& line, const Port::CPort& port)
{
    line.println("Interface " + port.getName());
    line.println("Hardware is PowerQUICC MPC860");
    line.println(serialCableLine(port));
    for (const std::string& text : serialControllerLines())
        line.println(text);
}

} // namespace

void showControllersEthernetCallBack(const CWords& typed, CLine& line)
{
    CWords words = typed;
    const Port::CPort* port = findPortByName(words, line);
    if (dynamic_cast<const Port::CSwitchPort*>(port))
        printController(line, *port, switchPortControllerLines());
    else if (dynamic_cast<const Port::CRouterPort*>(port))
        printController(line, *port, ethernetControllerLines());
    else
        line.println(kControllerInvalid);
}

void showControllersSerialCallBack(const CWords& typed, CLine& line)
{
    CWords words = typed;
    const Port::CPort* port = findPortByName(words, line);
    if (dynamic_cast<const Port::CRouterPort*>(port))
        printSerialController(line, *port);
    else
        line.println(kControllerInvalid);
}

void showControllersCallBack(const CWords&, CLine& line)
{
    const auto* router = dynamic_cast<const Device::CRouter*>(line.getDevice());
    if (!router)
        return;
    const int count = router->getOrderedPortCount();
    for (int i = 0; i < count; ++i) {
        const Port::CPort* port = router->getOrderedPortAt(i);
        if (!port || dynamic_cast<const Port::CVlanInterface*>(port))
            continue;
        if (dynamic_cast<const Port::CSwitchPort*>(port)) {
            printController(line, *port, switchPortControllerLines());
            continue;
        }
        switch (port->getType()) {
        case Port::eCopperEthernet:
        case Port::eCopperFastEthernet:
        case Port::eFiberGigabitEthernet:
            printController(line, *port, ethernetControllerLines());
            break;
        case Port::eSerial:
        case Port::eSmartSerial:
            printSerialController(line, *port);
            break;
        default:
            break;
        }
        if (i + 1 < count)
            line.printStop();
    }
}

void addRouterShowControllers(CCommand* show)
{
    CCommand* controllers = show->addCommand("controllers", "Interface controllers status");
    controllers->setEnterHandler(&showControllersCallBack);
    struct CType
    {
        const char* keyword;
        const char* help;
        const char* numberHelp;
        Handler handler;
    };
    const CType types[] = {
        { "Ethernet", "IEEE 802.3", "Ethernet interface number", &showControllersEthernetCallBack },
        { "FastEthernet", "FastEthernet IEEE 802.3", "FastEthernet interface number", &showControllersEthernetCallBack },
        { "GigabitEthernet", "GigabitEthernet IEEE 802.3z", "GigabitEthernet interface number",
            &showControllersEthernetCallBack },
        { "Serial", "Serial", "Serial interface number", &showControllersSerialCallBack },
    };
    for (const CType& type : types)
        controllers->addCommandJoinable(type.keyword, type.help)
            ->addCommandSlotted("<0-9>", type.numberHelp)
            ->addCommand("<0-24>", type.numberHelp)
            ->setEnterHandler(type.handler);
}

} // namespace CommandSet
