/*
 * Runs the station side of a wireless connection and keeps its profiles. An association starts
 * with a scan unless the current profile names an access point; answers are collected until the
 * scan timer fires, and the strongest match then gets the association request. A reply counts only
 * if it carries the number of the latest request and the matching m_scanning or m_connecting flag
 * is set. The current profile is a copy separate from the stored ones, and setting it pushes its
 * radio and address settings to the process, the port and the PC. Profiles are also saved to and
 * read from XML.
 */
#include "engine/protocols/wireless/WirelessClient.h"

#include "engine/core/Param.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/DeviceWindows.h"
#include "engine/devices/Pc.h"
#include "engine/ports/Antenna.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortEvent.h"
#include "engine/ports/SavedElement.h"
#include "engine/ports/WirelessEvent.h"
#include "engine/protocols/wireless/WirelessHeader.h"

#include <stdexcept>

namespace Wireless {

namespace {

QString addressText(const CIpAddress& address)
{
    return address.isValid() ? QString::fromStdString(address.toString()) : QString();
}

// Text that is no valid address gives a default address and no error, so a bad address does not
// fail the reading of a profile.
CIpAddress parseAddress(const QString& text)
{
    const std::string address = text.trimmed().toStdString();
    return CIpAddress::isValidAddress(address) ? CIpAddress(address) : CIpAddress();
}

// The element's text when it has one.
std::optional<QString> textOf(const QDomElement& parent, const char* name)
{
    const QDomElement element = parent.firstChildElement(QString::fromLatin1(name));
    // A missing element and an empty one look the same to the callers, which then keep the value
    // they already have.
    if (element.isNull() || !element.hasChildNodes())
        return std::nullopt;
    return Util::elementText(element);
}

// Success also covers an absent number, which leaves value as it was; only text that is present
// and unusable fails.
bool readNumber(const QDomElement& parent, const char* name, std::int32_t& value, QString* error)
{
    const std::optional<QString> text = textOf(parent, name);
    if (!text)
        return true;
    const std::optional<std::uint32_t> number = Util::readUnsigned(text->trimmed());
    // The limit is the largest std::int32_t, so the cast below cannot overflow: 2147483647 passes
    // and 2147483648 is refused.
    if (!number || *number > 0x7FFFFFFFu) {
        Util::setReadError(error,
            QStringLiteral("The wireless profile's %1 \"%2\" is not a whole number.").arg(QLatin1String(name), *text));
        return false;
    }
    value = static_cast<std::int32_t>(*number);
    return true;
}

} // namespace

CProfile::CProfile(const QString& profileName)
    : name(profileName)
{
}

// The caller owns the copy.
CProfile* CProfile::clone() const
{
    return new CProfile(*this);
}

// The access point's address and the signal strength are not written; a scan fills those in.
QDomElement CProfile::serialize(QDomDocument& doc) const
{
    QDomElement element = doc.createElement(QStringLiteral("WIRELESS_PROFILE"));
    Util::appendTextChild(doc, element, QStringLiteral("NAME"), name);
    Util::appendTextChild(doc, element, QStringLiteral("SSID"), ssid);
    Util::appendTextChild(doc, element, QStringLiteral("NETWORK_TYPE"), QString::number(networkType));
    Util::appendTextChild(doc, element, QStringLiteral("RADIO_BAND"), QString::number(radioBand));
    Util::appendTextChild(doc, element, QStringLiteral("AUTHEN_TYPE"), QString::number(authenticationType));
    Util::appendTextChild(doc, element, QStringLiteral("WEP_KEY"), wepKey);
    Util::appendTextChild(doc, element, QStringLiteral("DHCP_ENABLED"), dhcpEnabled ? QStringLiteral("1") : QStringLiteral("0"));
    Util::appendTextChild(doc, element, QStringLiteral("IP_ADDRESS"), addressText(ipAddress));
    Util::appendTextChild(doc, element, QStringLiteral("SUBNET_MASK"), addressText(subnetMask));
    Util::appendTextChild(doc, element, QStringLiteral("DEFAULT_GATEWAY"), addressText(defaultGateway));
    Util::appendTextChild(doc, element, QStringLiteral("DNS"), addressText(dnsServer));
    return element;
}

bool CProfile::deserialize(const QDomElement& element, QString* error)
{
    // Everything is read into a copy that replaces this profile only at the end, so a failure
    // halfway changes nothing, and absent elements keep their present values.
    CProfile read(*this);
    if (const auto text = textOf(element, "NAME"))
        read.name = *text;
    if (const auto text = textOf(element, "SSID"))
        read.ssid = *text;
    if (!readNumber(element, "NETWORK_TYPE", read.networkType, error)
        || !readNumber(element, "RADIO_BAND", read.radioBand, error)
        || !readNumber(element, "AUTHEN_TYPE", read.authenticationType, error))
        return false;
    if (read.authenticationType > 1) {
        Util::setReadError(error,
            QStringLiteral("The wireless security mode \"%1\" is not 0 (open) or 1 (WEP).").arg(read.authenticationType));
        return false;
    }
    if (const auto text = textOf(element, "WEP_KEY"))
        read.wepKey = *text;
    if (const auto text = textOf(element, "DHCP_ENABLED")) {
        const std::optional<std::uint32_t> number = Util::readUnsigned(text->trimmed());
        if (!number) {
            Util::setReadError(error, QStringLiteral("The wireless profile's DHCP_ENABLED \"%1\" is not a whole number.").arg(*text));
            return false;
        }
        // Any number other than 0 switches DHCP on, so 2 reads as true.
        read.dhcpEnabled = *number != 0;
    }
    if (const auto text = textOf(element, "IP_ADDRESS"))
        read.ipAddress = parseAddress(*text);
    if (const auto text = textOf(element, "SUBNET_MASK"))
        read.subnetMask = parseAddress(*text);
    if (const auto text = textOf(element, "DEFAULT_GATEWAY"))
        read.defaultGateway = parseAddress(*text);
    if (const auto text = textOf(element, "DNS"))
        read.dnsServer = parseAddress(*text);
    *this = read;
    return true;
}

CWirelessClientProcess::CWirelessClientProcess(Device::CDevice* device)
    : CWirelessCommon(device)
{
}

CWirelessClientProcess::~CWirelessClientProcess()
{
    reset();
}

// Takes ownership of the profile. One already stored under the same name is deleted, which ends
// the life of pointers got from findProfile or getProfileAt, so the argument must not be a profile
// the map already holds.
bool CWirelessClientProcess::addProfile(CProfile* profile)
{
    if (!profile)
        return false;
    Simulation::CEngineLock lock;
    const QString name = profile->name;
    m_profiles[name].reset(profile);
    return true;
}

CProfile* CWirelessClientProcess::findProfile(const QString& name) const
{
    const auto it = m_profiles.find(name);
    return it == m_profiles.end() ? nullptr : it->second.get();
}

// The index follows the map's own order, not the order of adding, so an index may mean another
// profile after one is added or removed.
CProfile* CWirelessClientProcess::getProfileAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_profiles.size()))
        throw std::out_of_range("out_of_range.");
    auto it = m_profiles.begin();
    std::advance(it, index);
    return it->second.get();
}

bool CWirelessClientProcess::removeProfile(const QString& name)
{
    Simulation::CEngineLock lock;
    const auto it = m_profiles.find(name);
    // The last profile cannot be removed, so a client that has had one still finds one in init.
    if (it == m_profiles.end() || m_profiles.size() == 1)
        return false;
    m_profiles.erase(it);
    return true;
}

void CWirelessClientProcess::addCurrentProfile(const QString& name, const QString& ssid)
{
    auto* profile = new CProfile(name);
    profile->ssid = ssid;
    // The map owns the profile from here on; the pointer stays good for the next call, which makes
    // its own copy.
    addProfile(profile);
    setCurrentProfile(profile);
}

bool CWirelessClientProcess::setCurrentProfile(CProfile* profile)
{
    if (!profile)
        return false;
    Simulation::CEngineLock lock;
    // Later edits of a stored profile do not reach m_current until it is set again. When the
    // caller passes m_current itself, after editing it for instance, the copy is skipped, since
    // replacing it would delete the object the caller still holds.
    if (profile != m_current.get())
        m_current.reset(profile->clone());
    applyProfile();
    return true;
}

const CProfile* CWirelessClientProcess::getCurrentProfile() const
{
    // The address fields are refreshed from the device first, so even this const getter changes
    // the stored current profile.
    if (m_current)
        readDeviceAddressing(*m_current);
    return m_current.get();
}

CProfile* CWirelessClientProcess::getCurrentProfileForEdit()
{
    if (m_current)
        readDeviceAddressing(*m_current);
    return m_current.get();
}

void CWirelessClientProcess::readDeviceAddressing(CProfile& profile) const
{
    Simulation::CEngineLock lock;
    const auto* host = dynamic_cast<const Port::CHostPort*>(m_port);
    // Without a host port there is nothing to read, and the profile keeps its address fields.
    if (!host)
        return;
    profile.dhcpEnabled = host->isDhcpEnabled();
    // A lease is no setting: on DHCP the static fields keep what was last set, and applying leaves them unused.
    if (profile.dhcpEnabled)
        return;
    profile.ipAddress = host->getIpAddress();
    profile.subnetMask = host->getSubnetMask();
    const auto* pc = dynamic_cast<const Device::CPc*>(getDevice());
    // On a device that is no PC the gateway and the DNS server become default addresses, replacing
    // what the profile held.
    profile.defaultGateway = pc ? pc->getDefaultGateway() : CIpAddress();
    const auto* dns = pc ? dynamic_cast<const Device::CDnsClientService*>(pc->getDnsClient()) : nullptr;
    profile.dnsServer = dns ? dns->getServerAddress() : CIpAddress();
}

// Dereferences m_current unchecked, so callers set it first, as setCurrentProfile and deserialize
// do.
void CWirelessClientProcess::applyRadioSettings()
{
    const CProfile& profile = *m_current;
    m_ssid = profile.ssid;
    m_authenticationType = profile.authenticationType;
    m_wep->setKey(profile.wepKey);
}

void CWirelessClientProcess::applyProfile()
{
    applyRadioSettings();
    const CProfile& profile = *m_current;
    auto* pc = dynamic_cast<Device::CPc*>(getDevice());
    auto* dhcp = pc ? dynamic_cast<Device::CDhcpClientService*>(pc->getDhcpClient()) : nullptr;
    auto* dns = pc ? dynamic_cast<Device::CDnsClientService*>(pc->getDnsClient()) : nullptr;
    if (auto* host = dynamic_cast<Port::CHostPort*>(m_port)) {
        if (profile.dhcpEnabled) {
            host->setDhcpEnabled(true);
            if (dhcp)
                dhcp->startOnPort(host);
            // On DHCP the work ends here: the profile's static address, gateway and DNS server are
            // not applied.
            return;
        }
        // The DHCP client is stopped before the static address is set, so it is no longer running
        // on the port at that point.
        if (dhcp)
            dhcp->stopOnPort(host);
        host->setDhcpEnabled(false);
        host->setIpAddress(profile.ipAddress, profile.subnetMask);
    } else if (profile.dhcpEnabled) {
        // With no host port there is nothing to start DHCP on, whereas a static profile still goes
        // on to set the gateway and the DNS server.
        return;
    }
    if (pc)
        pc->setDefaultGateway(profile.defaultGateway);
    if (dns)
        dns->setServerAddress(profile.dnsServer);
}

bool CWirelessClientProcess::connectWithProfile(CProfile* profile)
{
    // The methods called below take the lock again, so it has to allow nesting within one thread.
    Simulation::CEngineLock lock;
    if (!setCurrentProfile(profile))
        return false;
    startAssociation(nullptr);
    return true;
}

void CWirelessClientProcess::postToWindow(int type) const
{
    Device::postToDeviceDialog(getDevice(), type);
}

void CWirelessClientProcess::startAssociation(CProfile* profile)
{
    Simulation::CEngineLock lock;
    // The old access point is forgotten and the window told before the checks below, so the loss
    // shows even when no new attempt can start.
    m_accessPoint = emptyMac();
    postToWindow(eAssociationChangedEvent);
    if (profile && profile != m_current.get())
        setCurrentProfile(profile);
    Link::CAntenna* antenna = m_port ? m_port->getAntenna() : nullptr;
    // The port's link must be its own antenna; a port linked by anything else does not associate.
    if (!m_port || !m_port->isProtocolUp() || !m_current || !antenna || m_port->getLink() != antenna)
        return;
    antenna->removeAllAssociations();
    // Set before the scan, because onScanTimer goes on to associate only if it finds this flag. A
    // scan started without it just fills the result list.
    m_connecting = true;
    if (isValidMac(m_current->accessPoint))
        associate();
    else
        startScan(m_current->ssid);
}

bool CWirelessClientProcess::sendRequest(CWirelessHeader* request)
{
    // Takes ownership, so the request is freed on every path, and the lower process must copy what
    // it wants to keep. CCsmaCaProcess does so and answers false even for a request it has queued.
    std::unique_ptr<CWirelessHeader> owned(request);
    // processReceive compares replies with this number, so each new request makes the replies to
    // earlier ones stale. After 255 comes 0.
    ++m_requestNumber; // wraps at 8 bits
    owned->setSequence(m_requestNumber);
    if (m_lowerProcesses.empty())
        return false;
    return m_lowerProcesses.front()->processSend(owned.get(), m_port, nullptr, this, nullptr);
}

void CWirelessClientProcess::startScan(const QString& ssid)
{
    Simulation::CEngineLock lock;
    m_scanning = true;
    // Scan and association share one timer, so starting a scan also ends a running association
    // timeout.
    m_timer.cancel();
    m_timer.start(new CTimer<CWirelessClientProcess>(kScanTime, this, &CWirelessClientProcess::onScanTimer, true));
    // Cleared before the probe leaves, so the list holds only answers to this scan.
    m_scanResults.clear();
    CWirelessHeader* probe = createManagementFrame(eProbeRequest, broadcastMac());
    if (auto* frame = dynamic_cast<CManagementFrame*>(probe->getPayload()))
        frame->ssid = ssid;
    sendRequest(probe);
}

void CWirelessClientProcess::onScanTimer()
{
    // From here on late probe responses are refused, and the list no longer changes while
    // associate picks from it.
    m_scanning = false;
    postToWindow(eScanFinishedEvent);
    if (m_connecting)
        associate();
}

bool CWirelessClientProcess::associate()
{
    Simulation::CEngineLock lock;
    CMacAddress target = m_current ? m_current->accessPoint : emptyMac();
    // Without a fixed access point, the strongest result with the profile's SSID and security mode
    // is chosen. Of two matches with strengths 0.4 and 0.7 the second wins; on a tie the earlier
    // one stays, because the comparison is strict.
    if (!isValidMac(target) && m_current) {
        const CProfile* best = nullptr;
        for (const auto& entry : m_scanResults) {
            if (entry->ssid != m_current->ssid || entry->authenticationType != m_current->authenticationType)
                continue;
            if (!best || entry->signalStrength > best->signalStrength)
                best = entry.get();
        }
        if (best)
            target = best->accessPoint;
    }
    // With no target the attempt ends, and nothing here repeats it; the next event or call to
    // startAssociation begins a new one.
    if (!isValidMac(target)) {
        m_connecting = false;
        return false;
    }
    m_timer.cancel();
    m_timer.start(new CTimer<CWirelessClientProcess>(
        kAssociationTime, this, &CWirelessClientProcess::onAssociationTimer, true));
    return sendRequest(createManagementFrame(eAssociationRequest, target));
}

void CWirelessClientProcess::onAssociationTimer()
{
    // Closes the time in which an association response is accepted. An association already made is
    // not touched, as m_accessPoint stays.
    m_connecting = false;
}

bool CWirelessClientProcess::processReceive(
    Traffic::CSignal* signal, Port::CPort*, Param::CParam* param, CProcess*, Traffic::CFrameInstance*)
{
    const auto* header = dynamic_cast<const CWirelessHeader*>(signal);
    if (!header)
        return false;
    // Frames for other stations arrive here too, so only those sent to this station or to everyone
    // go further.
    if (header->getAddress1() != m_ownMac && header->getAddress1() != broadcastMac())
        return false;
    if (header->getSequence() != m_requestNumber)
        return false;
    const auto* frame = dynamic_cast<const CManagementFrame*>(header->getPayload());
    // Both accept methods look for the sender's antenna in param, so a frame without one is
    // refused.
    if (!frame || !param)
        return false;
    switch (header->getFrameType()) {
    case eAssociationResponse:
        return m_connecting && acceptAssociation(*header, *frame, param);
    case eProbeResponse:
        return m_scanning && acceptProbeResponse(*header, *frame, param);
    default:
        // Other frame types with the right number are accepted without any action.
        return true;
    }
}

bool CWirelessClientProcess::acceptAssociation(
    const CWirelessHeader& header, const CManagementFrame& frame, Param::CParam* param)
{
    Link::CAntenna* antenna = m_port ? m_port->getAntenna() : nullptr;
    if (!antenna || m_port->getLink() != antenna)
        return false;
    // Keeps the standards both sides support and takes the fastest. If the access point offers N
    // and G and the client has G and the base standard, only G remains and the bandwidth is 54000.
    // With nothing in common the association is refused before any state changes.
    const std::int32_t usable = frame.networkType & m_networkType;
    std::uint32_t bandwidth = 0;
    if (usable & eStandardN)
        bandwidth = 270000;
    else if (usable & eStandardG)
        bandwidth = 54000;
    else if (usable & eBaseStandard)
        bandwidth = 11000;
    else
        return false;
    m_port->setBandwidth(bandwidth);
    // The second address is that of the sender, here the access point.
    m_accessPoint = header.getAddress2();
    if (const auto* delivery = dynamic_cast<const Param::CAntennaParam*>(param); delivery && delivery->getAntenna())
        antenna->addAssociation(delivery->getAntenna());
    auto* host = dynamic_cast<Port::CHostPort*>(m_port);
    // A host on DHCP starts its client again now that the association is in place, since the new
    // access point may lead to another network.
    if (host && host->isDhcpEnabled()) {
        auto* pc = dynamic_cast<Device::CPc*>(getDevice());
        if (auto* dhcp = pc ? dynamic_cast<Device::CDhcpClientService*>(pc->getDhcpClient()) : nullptr)
            dhcp->startOnPort(host);
    }
    postToWindow(eAssociationChangedEvent);
    return true;
}

bool CWirelessClientProcess::acceptProbeResponse(
    const CWirelessHeader& header, const CManagementFrame& frame, Param::CParam* param)
{
    const auto* delivery = dynamic_cast<const Param::CAntennaParam*>(param);
    Link::CAntenna* antenna = m_port ? m_port->getAntenna() : nullptr;
    if (!delivery || !delivery->getAntenna() || !antenna)
        return false;
    auto entry = std::make_unique<CProfile>();
    entry->ssid = frame.ssid;
    entry->networkType = frame.networkType;
    entry->radioBand = frame.radioBand;
    entry->authenticationType = frame.authenticationType;
    entry->accessPoint = header.getAddress2();
    entry->signalStrength = antenna->getSignalStrength(delivery->getAntenna());
    // A strength of zero or less means that the sender is out of reach, so it is not listed.
    if (entry->signalStrength <= 0.0)
        return false;
    // While connecting, only access points that fit the current settings and share a standard are
    // kept. A plain scan lists whatever answers.
    if (m_connecting
        && (entry->ssid != m_ssid || entry->authenticationType != m_authenticationType
            || (entry->networkType & m_networkType) == 0))
        return false;
    m_scanResults.push_back(std::move(entry));
    return true;
}

void CWirelessClientProcess::processEvent(Device::CDeviceEvent* event)
{
    if (const auto* wireless = dynamic_cast<const CWirelessEvent*>(event)) {
        // Only the value 0 starts an association; other wireless events end here without effect.
        if (wireless->getValue() == 0)
            startAssociation(nullptr);
        return;
    }
    const auto* portEvent = dynamic_cast<const Port::CPortEvent*>(event);
    // Events of the device's other ports are ignored, as are other kinds of event on this one.
    if (portEvent && m_port && portEvent->getPort() == m_port && portEvent->getKind() == Port::eProtocolUp)
        startAssociation(nullptr);
}

void CWirelessClientProcess::init()
{
    CWirelessCommon::init();
    // The first profile in the map's order becomes the current one, whichever was current before.
    if (!m_profiles.empty())
        setCurrentProfile(m_profiles.begin()->second.get());
}

// Ends a running scan or association attempt and forgets the access point. The profiles, the
// current profile and the last scan results stay.
void CWirelessClientProcess::reset()
{
    m_timer.cancel();
    m_scanning = false;
    m_connecting = false;
    m_accessPoint = emptyMac();
    m_requestNumber = 0;
}

QDomElement CWirelessClientProcess::serialize(QDomDocument& doc) const
{
    QDomElement element = doc.createElement(QStringLiteral("WIRELESS_CLIENT"));
    element.appendChild(serializeCommon(doc));
    QDomElement profiles = doc.createElement(QStringLiteral("PROFILES"));
    for (const auto& [name, profile] : m_profiles)
        profiles.appendChild(profile->serialize(doc));
    element.appendChild(profiles);
    QDomElement current = doc.createElement(QStringLiteral("CURRENT_PROFILE"));
    // Going through the getter refreshes the addresses, so the saved profile has those the device
    // uses now.
    if (const CProfile* profile = getCurrentProfile())
        current.appendChild(profile->serialize(doc));
    element.appendChild(current);
    return element;
}

bool CWirelessClientProcess::deserialize(const QDomElement& element, QString* error)
{
    // The settings are checked on a scratch copy, so that a bad profile later on changes nothing.
    CWirelessCommon settings(nullptr);
    // The scratch copy starts from the present values, so a setting that deserializeCommon leaves
    // alone comes back unchanged.
    settings.setSsid(m_ssid);
    settings.setAuthenticationType(m_authenticationType);
    settings.getWepProcess()->setKey(m_wep->getKey());
    // The common settings are found by position, not by name, so serialize has to keep writing
    // them as the first child.
    if (!settings.deserializeCommon(element.firstChildElement(), error))
        return false;
    std::vector<std::unique_ptr<CProfile>> profiles;
    const QDomElement list = element.firstChildElement(QStringLiteral("PROFILES"));
    for (QDomElement child = list.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        auto profile = std::make_unique<CProfile>();
        if (!profile->deserialize(child, error))
            return false;
        profiles.push_back(std::move(profile));
    }
    std::unique_ptr<CProfile> current;
    const QDomElement currentChild = element.firstChildElement(QStringLiteral("CURRENT_PROFILE")).firstChildElement();
    // An empty or missing CURRENT_PROFILE leaves the present one in place.
    if (!currentChild.isNull()) {
        current = std::make_unique<CProfile>();
        if (!current->deserialize(currentChild, error))
            return false;
    }
    // All reading is done by now, and no later step returns a failure, so the new settings go in
    // together under the lock.
    Simulation::CEngineLock lock;
    m_ssid = settings.getSsid();
    m_authenticationType = settings.getAuthenticationType();
    m_wep->setKey(settings.getWepProcess()->getKey());
    // The profiles read are merged into the map: one with a known name replaces the old one, and
    // stored profiles with other names remain.
    for (auto& profile : profiles)
        addProfile(profile.release());
    if (current) {
        m_current = std::move(current);
        // Only the radio settings are applied; the addresses of the port and the PC are left as
        // they are.
        applyRadioSettings();
    }
    return true;
}

} // namespace Wireless
