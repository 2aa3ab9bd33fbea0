#pragma once

#include "cli/engine/Command.h"

namespace CommandSet {

class CCommandMode;

// The nine interface and sub-interface modes of a router.
enum class EInterfaceMode { E, F, G, Loopback, S, SubE, SubF, SubG, SubS };

// Builds the whole command tree of one interface mode on its root.
void addInterfaceModeCommands(CCommandMode* mode, EInterfaceMode kind);

// "encapsulation dot1Q <1-1005> [native]" and "no encapsulation dot1Q" on an Ethernet sub-interface.
void encapsulationDot1QCallBack(const CWords& words, CLine& line);
// "[no] ip address" on an Ethernet sub-interface: refused until it has its VLAN.
void subInterfaceIpAddressCallBack(const CWords& words, CLine& line);

} // namespace CommandSet

namespace CommandSet {

// Serial lines: "clock rate", "keepalive", "encapsulation hdlc|ppp|frame-relay [ietf]" and their no forms.
void addSerialLineCommands(CCommand* mode, CCommand* no);
void clockRateCallBack(const CWords& words, CLine& line);
void noClockRateCallBack(const CWords& words, CLine& line);
void keepaliveCallBack(const CWords& words, CLine& line);
void encapsulationHdlcCallBack(const CWords& words, CLine& line);
void encapsulationPppCallBack(const CWords& words, CLine& line);
void encapsulationFrameRelayCallBack(const CWords& words, CLine& line);
void encapsulationFrameRelayIetfCallBack(const CWords& words, CLine& line);

} // namespace CommandSet

namespace CommandSet {

// "bandwidth", "delay" and "[no] lnq enable".
void addMetricCommands(CCommand* mode, CCommand* no, bool withLnq);
void bandwidthCallBack(const CWords& words, CLine& line);
void delayCallBack(const CWords& words, CLine& line);
void routerLnqEnableCallBack(const CWords& words, CLine& line);
void routerNoLnqEnableCallBack(const CWords& words, CLine& line);

// The routing protocols' interface settings under "ip": EIGRP hello interval and summaries, OSPF
// authentication, keys, cost, intervals and priority, split horizon.
void addRoutingProtocolCommands(CCommand* ip, CCommand* noIp);
void ipHelloIntervalEigrpCallBack(const CWords& words, CLine& line);
void ipOspfAuthenticationCallBack(const CWords& words, CLine& line);
void ipOspfAuthenticationKeyCallBack(const CWords& words, CLine& line);
void ipOspfCostCallBack(const CWords& words, CLine& line);
void ipOspfDeadIntervalCallBack(const CWords& words, CLine& line);
void ipOspfHelloIntervalCallBack(const CWords& words, CLine& line);
void ipOspfMessageDigestKeyMd5CallBack(const CWords& words, CLine& line);
void ipOspfPriorityCallBack(const CWords& words, CLine& line);
void ipSummaryAddressEigrpCallBack(const CWords& words, CLine& line);
void ipSplitHorizonCallBack(const CWords& words, CLine& line);

// "ip access-group <1-199>|WORD in|out" (unless told) and "ip nat inside|outside", with their no forms.
void addAccessGroupAndNatCommands(CCommand* ip, CCommand* noIp, bool withAccessGroups);
void ipAccessGroupCallBack(const CWords& words, CLine& line);
void noIpAccessGroupCallBack(const CWords& words, CLine& line);
void ipNatInsideCallBack(const CWords& words, CLine& line);
void ipNatOutsideCallBack(const CWords& words, CLine& line);

} // namespace CommandSet

namespace CommandSet {

// PPP authentication and the PAP credentials sent to the peer (serial interfaces).
void addPppCommands(CCommand* mode, CCommand* no);
void pppAuthenticationChapCallBack(const CWords& words, CLine& line);
void pppAuthenticationChapPapCallBack(const CWords& words, CLine& line);
void pppAuthenticationPapCallBack(const CWords& words, CLine& line);
void pppAuthenticationPapChapCallBack(const CWords& words, CLine& line);
void noPppAuthenticationCallBack(const CWords& words, CLine& line);
void pppPapSentUsernamePasswordCallBack(const CWords& words, CLine& line);

// Frame Relay DLCIs, address maps and (on the serial interface) the LMI type.
void addFrameRelayCommands(CCommand* mode, CCommand* no, bool withLmiType);
void frameRelayInterfaceDlciCallBack(const CWords& words, CLine& line);
void noFrameRelayInterfaceDlciCallBack(const CWords& words, CLine& line);
void frameRelayLmiTypeCallBack(const CWords& words, CLine& line);
void noFrameRelayLmiTypeCallBack(const CWords& words, CLine& line);
void frameRelayMapIpCallBack(const CWords& words, CLine& line);
void noFrameRelayMapIpCallBack(const CWords& words, CLine& line);

} // namespace CommandSet
