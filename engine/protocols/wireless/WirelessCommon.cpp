/*
 * Keeps the settings that stations and access points have in common, and answers stations on
 * behalf of an access point. The port is set first, then init reads its address and radio
 * standards into the fields that createManagementFrame copies into each frame. On the server a
 * received frame passes an address filter and a payload check, is measured against the stored
 * settings, and is answered through the first lower process. The same settings are saved, loaded
 * by element position, and compared item by item with another instance.
 */
#include "engine/protocols/wireless/WirelessCommon.h"

#include "engine/catalogue/steps/Wireless.h"
#include "engine/core/Exception.h"
#include "engine/core/Param.h"
#include "engine/core/Scheduler.h"
#include "engine/ports/Antenna.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortType.h"
#include "engine/ports/SavedElement.h"
#include "engine/protocols/wireless/WirelessHeader.h"

#include <iostream>

namespace Wireless {

namespace Items = Catalogue::Wireless;

namespace {

// Counts element children only, so text between them does not shift the positions. Past the end
// the result is a null element: index 2 of an element with two children steps twice and gives
// null, which deserializeCommon takes as "keep the value".
QDomElement childAt(const QDomElement& element, int index)
{
    QDomElement child = element.firstChildElement();
    for (int i = 0; i < index && !child.isNull(); ++i)
        child = child.nextSiblingElement();
    return child;
}

} // namespace

CWEPProcess::CWEPProcess(Device::CDevice* device)
    : CProcess(device)
{
}

QDomElement CWEPProcess::serialize(QDomDocument& doc) const
{
    QDomElement element = doc.createElement(QStringLiteral("WEP_PROCESS"));
    Util::appendTextChild(doc, element, QStringLiteral("KEY"), m_key);
    return element;
}

bool CWEPProcess::deserialize(const QDomElement& element)
{
    const QDomElement key = element.firstChildElement();
    if (!key.isNull() && key.hasChildNodes())
        m_key = Util::elementText(key);
    return true;
}

CWirelessCommon::CWirelessCommon(Device::CDevice* device)
    : CProcess(device)
    , m_wep(std::make_unique<CWEPProcess>(device))
{
}

CWirelessCommon::~CWirelessCommon() = default;

void CWirelessCommon::init()
{
    if (m_lowerProcesses.size() != 1) {
        const std::string text = "Exception in CWirelessCommon::init() : lower process count is not equal to 1";
        std::cerr << text << '\n';
        throw Util::CEngineException(text);
    }
    // Without a port the address stays empty and the mask keeps its initial 7, so setPort has to
    // run before init.
    if (!m_port)
        return;
    m_ownMac = m_port->getMacAddress();
    // The mask is rebuilt from the port type on each call: a G port gives 1 | 2 = 3, an N port 1 |
    // 2 | 4 = 7, and other types just 1.
    m_networkType = eBaseStandard;
    const int type = m_port->getType();
    if (type == Port::eAccessPointWirelessG || type == Port::eHostWirelessG)
        m_networkType |= eStandardG;
    if (type == Port::eAccessPointWirelessN || type == Port::eHostWirelessN)
        m_networkType |= eStandardG | eStandardN;
}

void CWirelessCommon::restartPort()
{
    // One lock spans both switches, so that code waiting for the engine lock does not run while
    // the port is off.
    Simulation::CEngineLock lock;
    if (!m_port)
        return;
    m_port->setPower(false);
    m_port->setPower(true);
}

CWirelessHeader* CWirelessCommon::createManagementFrame(std::uint16_t frameControl, const CMacAddress& destination) const
{
    // The header takes over the frame, so deleting the header is enough. The own address goes into
    // address 2, which is where answer() finds the station to reply to.
    auto* frame = new CManagementFrame;
    frame->ssid = m_ssid;
    frame->networkType = m_networkType;
    frame->radioBand = m_radioBand;
    frame->authenticationType = m_authenticationType;
    frame->wepKey = m_wep ? m_wep->getKey() : QString();
    return new CWirelessHeader(frame, frameControl, destination, m_ownMac, broadcastMac(), broadcastMac(), 0, 0);
}

QDomElement CWirelessCommon::serializeCommon(QDomDocument& doc) const
{
    // The order of the three children is part of the format, because deserializeCommon finds them
    // by position: 0 is the SSID, 1 the security mode, 2 the key. A new setting has to go after
    // them.
    QDomElement element = doc.createElement(QStringLiteral("WIRELESS_COMMON"));
    Util::appendTextChild(doc, element, QStringLiteral("SSID"), m_ssid);
    Util::appendTextChild(doc, element, QStringLiteral("AUTHEN_TYPE"), QString::number(m_authenticationType));
    element.appendChild(m_wep->serialize(doc));
    return element;
}

bool CWirelessCommon::deserializeCommon(const QDomElement& element, QString* error)
{
    // Everything is read before anything changes, so that a bad value leaves the settings as they were.
    QString ssid = m_ssid;
    std::int32_t authentication = m_authenticationType;
    const QDomElement ssidElement = childAt(element, 0);
    if (!ssidElement.isNull() && ssidElement.hasChildNodes())
        ssid = Util::elementText(ssidElement);
    const QDomElement typeElement = childAt(element, 1);
    if (!typeElement.isNull() && typeElement.hasChildNodes()) {
        const QString text = Util::elementText(typeElement);
        // Surrounding blanks are dropped before the number is read, so " 1 " is accepted as 1,
        // while "2" or "WEP" is refused with the text quoted as it was found.
        const std::optional<std::uint32_t> value = Util::readUnsigned(text.trimmed());
        if (!value || *value > 1) {
            Util::setReadError(error,
                QStringLiteral("The wireless security mode \"%1\" is not 0 (open) or 1 (WEP).").arg(text));
            return false;
        }
        authentication = static_cast<std::int32_t>(*value);
    }
    // Nothing can fail from here on: CWEPProcess::deserialize returns true in both of its cases,
    // so storing these two before the key leaves no half-read state.
    m_ssid = ssid;
    m_authenticationType = authentication;
    const QDomElement wep = childAt(element, 2);
    return wep.isNull() || m_wep->deserialize(wep);
}

Activity::CTreeNode* CWirelessCommon::compare()
{
    auto* root = new Activity::CTreeNode(
        Activity::eOtherClass, Items::kWirelessItem.label(), Items::kWirelessItem.key());
    for (const Activity::CCheckItem* item : { &Items::kSsidItem, &Items::kSecurityModeItem, &Items::kWepKeyItem })
        root->addChild(new Activity::CTreeNode(Activity::eOtherClass, item->label(), item->key(), QString()));
    return root;
}

void CWirelessCommon::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    // An object of another kind, or no node, leaves the check marks as they are.
    const auto* answer = dynamic_cast<const CWirelessCommon*>(other);
    if (!node || !answer)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        // Items are recognised by key and not by position, so their order in the tree is free; an
        // unknown key is passed over.
        const QString& key = child->getText();
        if (key == Items::kSsidItem.key())
            child->setChecked(m_ssid == answer->m_ssid);
        else if (key == Items::kSecurityModeItem.key())
            child->setChecked(m_authenticationType == answer->m_authenticationType);
        else if (key == Items::kWepKeyItem.key() && m_wep && answer->m_wep)
            child->setChecked(m_wep->getKey() == answer->m_wep->getKey());
    }
}

CWirelessServerProcess::CWirelessServerProcess(Device::CDevice* device)
    : CWirelessCommon(device)
{
}

void CWirelessServerProcess::setServedPort(CProcess* port)
{
    // A process that is not a port gives a null port here. Then init reads no address, and
    // association requests are refused for want of an antenna.
    setPort(dynamic_cast<Port::CPort*>(port));
}

QDomElement CWirelessServerProcess::serialize(QDomDocument& doc) const
{
    QDomElement element = doc.createElement(QStringLiteral("WIRELESS_SERVER"));
    element.appendChild(serializeCommon(doc));
    return element;
}

bool CWirelessServerProcess::deserialize(const QDomElement& element, QString* error)
{
    const QDomElement common = element.firstChildElement();
    // An element with no children is accepted and changes nothing.
    return common.isNull() || deserializeCommon(common, error);
}

bool CWirelessServerProcess::answer(const CWirelessHeader& request, std::uint16_t frameControl, bool blankKey)
{
    if (m_lowerProcesses.empty())
        return false;
    // The response is owned here and freed on return, so the lower process gets it only for the
    // length of the call. It goes to the requester's address 2 and repeats the request's sequence
    // number.
    std::unique_ptr<CWirelessHeader> response(createManagementFrame(frameControl, request.getAddress2()));
    response->setSequence(request.getSequence());
    if (blankKey) {
        if (auto* frame = dynamic_cast<CManagementFrame*>(response->getPayload()))
            frame->wepKey.clear();
    }
    return m_lowerProcesses.front()->processSend(response.get(), m_port, nullptr, this, nullptr);
}

bool CWirelessServerProcess::processReceive(
    Traffic::CSignal* signal, Port::CPort*, Param::CParam* param, CProcess*, Traffic::CFrameInstance*)
{
    const auto* header = dynamic_cast<const CWirelessHeader*>(signal);
    if (!header)
        return false;
    // Only frames sent to this port's address or to broadcast are handled. The own address is the
    // one init read, so it has to have run by then.
    if (header->getAddress1() != m_ownMac && header->getAddress1() != broadcastMac())
        return false;
    const auto* request = dynamic_cast<const CManagementFrame*>(header->getPayload());
    if (!request)
        return false;
    // One common standard is enough: a station with mask 7 and a port with mask 3 share 7 & 3 = 3,
    // which is not zero.
    const bool overlap = (request->networkType & m_networkType) != 0;
    // The keys are compared in open mode too, so two sides with type 0 but different keys do not
    // match.
    const bool sameSecurity = request->authenticationType == m_authenticationType
        && request->wepKey == (m_wep ? m_wep->getKey() : QString());
    switch (header->getFrameType()) {
    case eAssociationRequest: {
        // Unlike a probe, an association has to name the network exactly; an empty name matches
        // only an empty SSID.
        if (request->ssid != m_ssid || !sameSecurity || !overlap)
            return false;
        // The port must currently be linked to its own antenna, since that antenna keeps the list
        // of associated stations.
        Link::CAntenna* antenna = m_port ? m_port->getAntenna() : nullptr;
        if (!antenna || m_port->getLink() != antenna)
            return false;
        const auto* delivery = dynamic_cast<const Param::CAntennaParam*>(param);
        if (delivery && delivery->getAntenna())
            antenna->addAssociation(delivery->getAntenna());
        return answer(*header, eAssociationResponse, false);
    }
    case eProbeRequest:
        // A probe with an empty name asks for any network and is answered whatever its security or
        // standards. A named probe has to match on all three. The answer carries the security mode
        // but a blank key.
        if (!request->ssid.isEmpty() && (request->ssid != m_ssid || !sameSecurity || !overlap))
            return false;
        return answer(*header, eProbeResponse, true);
    default:
        // Other management frames count as handled and get no answer.
        return true;
    }
}

} // namespace Wireless
