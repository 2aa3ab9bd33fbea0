/*
 * Keeps a switch's VLAN database in step with the other switches of its domain over the trunk
 * ports. Local changes arrive through the setters or as VLAN events, adjust the revision, and are
 * advertised and saved to vlan.dat. Received frames go from processReceive to a handler by type; a
 * newer summary opens m_buffer, subsets fill it, and applyUpdate merges it into the VLAN manager.
 * Revision, updater, timestamp, domain name and password feed the digest, so it is recomputed when
 * they change. A pending summary timer doubles as the sign that the switch is advertising. init()
 * must run before anything can be sent.
 */
#include "engine/protocols/vtp/VtpProcess.h"

#include "engine/catalogue/FlowChartNode.h"
#include "engine/catalogue/steps/Vtp.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/MacAddress.h"
#include "engine/core/Param.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/TerminalLineDevice.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/PortEvent.h"
#include "engine/ports/SubInterface.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/files/File.h"
#include "engine/protocols/files/FileExceptions.h"
#include "engine/protocols/files/FileFlashStore.h"
#include "engine/protocols/switching/Vlan.h"
#include "engine/protocols/switching/VlanDat.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QLoggingCategory>

#include <cstdio>
#include <iostream>

namespace Vtp {

namespace Steps = Catalogue::Vtp;

namespace {

Q_LOGGING_CATEGORY(lcVtp, "cx.vtp", QtWarningMsg)

constexpr const char* kVlanDatPath = "flash:/vlan.dat";

// Each byte takes a space and two digits, so 0x0A gives " 0A"; with the terminator that fills the
// four characters of the buffer exactly.
std::string hexBytes(const CMd5Digest& digest)
{
    std::string text;
    char buffer[4];
    for (std::uint8_t byte : digest) {
        std::snprintf(buffer, sizeof buffer, " %02X", byte);
        text += buffer;
    }
    return text;
}

// Steps are optional throughout, since frames can be handled without an event to record them in.
void mark(Traffic::CFrameInstance* step, bool accepted)
{
    if (!step)
        return;
    if (accepted)
        step->setAccepted(true);
    else
        step->setDropped(true);
}

// The switch ports of the device in its port order.
template <class F> void forEachSwitchPort(Device::CDevice* device, F&& f)
{
    // The device is tested in the loop condition, so a null device visits no ports.
    for (int i = 0; device && i < device->getPortCount(); ++i) {
        if (auto* port = dynamic_cast<Port::CSwitchPort*>(device->getPortAt(i)))
            f(port);
    }
}

// Any switch port that is not in access mode counts as a trunk here, but it carries advertisements
// only while its protocol is up.
bool isUpTrunk(const Port::CSwitchPort* port)
{
    return port->isProtocolUp() && !port->isAccessMode();
}

} // namespace

// An index outside the table is ignored, so a wrong one cannot write past the array.
void CVtpCounters::increment(int index, std::uint32_t amount)
{
    if (index >= 0 && index < kCount)
        m_values[static_cast<std::size_t>(index)] += amount;
}

CVtpProcess::CVtpProcess(Device::CDevice* device, Switching::CVlanManager* vlanManager)
    : CProcess(device)
    , m_vlanManager(vlanManager)
{
    // Gives the digest a value that fits the initial fields before any summary can be sent.
    computeDigest();
}

CVtpProcess::~CVtpProcess() = default;

// The manager found through the device is looked up on each call and not stored, so callers have
// to be ready for null while the device has none.
Switching::CVlanManager* CVtpProcess::vlanManager() const
{
    if (m_vlanManager)
        return m_vlanManager;
    const Device::CDevice* device = getDevice();
    return device ? device->getProcess<Switching::CVlanManager>() : nullptr;
}

void CVtpProcess::init()
{
    if (m_lowerProcesses.size() != 1) {
        const std::string text = "There is not exactly one lower process.";
        std::cerr << text << std::endl;
        throw Util::CEngineException(text);
    }
    m_lower = m_lowerProcesses.front();
}

// Returns to the initial state quietly: it does not go through configurationChanged, so nothing is
// sent, vlan.dat is not rewritten and the change handler is not called. The digest comes after the
// last field it depends on.
void CVtpProcess::reset()
{
    m_domainName.clear();
    m_mode = eServer;
    m_version = 1;
    m_password.clear();
    m_configRevision = 0;
    m_updaterIp = CIpAddress();
    m_updateTimestamp = kNoTimestamp;
    m_updating = false;
    m_packetDebugging = false;
    m_eventDebugging = false;
    computeDigest();
    stopAdvertising();
}

void CVtpProcess::setDomainName(const std::string& name)
{
    Simulation::CEngineLock lock;
    if (name == m_domainName)
        return;
    m_domainName = name;
    // The revision falls to 0 before the change is advertised, so a switch already in the new
    // domain at revision 7 sees a lower one and answers with its own summary. That leads this
    // switch to request the VLANs there instead of overwriting them.
    setConfigRevision(0, false);
    configurationChanged();
}

// The mode is taken as given, so the caller checks its range, as populate does. A move between
// server and client keeps the revision; a move to transparent sets it to 0 in
// configurationChanged.
void CVtpProcess::setMode(int mode)
{
    Simulation::CEngineLock lock;
    if (mode == m_mode)
        return;
    m_mode = mode;
    configurationChanged();
}

// False means that nothing changed, either because a client may not choose the version or because
// it is already in use. Otherwise revision 4 becomes 5 with a new stamp, so that the other
// switches see something newer. In transparent mode configurationChanged then puts the revision
// back to 0, while the stamp stays.
bool CVtpProcess::setVersion(int version)
{
    Simulation::CEngineLock lock;
    if (m_mode == eClient || version == m_version)
        return false;
    m_version = static_cast<std::uint8_t>(version);
    setConfigRevision(m_configRevision + 1, true);
    configurationChanged();
    return true;
}

// The revision stays as it is, but the digest covers the password, so summaries from switches with
// another password now fail verifyDigest.
void CVtpProcess::setPassword(const std::string& password)
{
    Simulation::CEngineLock lock;
    if (password == m_password)
        return;
    m_password = password;
    computeDigest();
    configurationChanged();
}

// With stamp, the change is recorded as made here and now; without it, updater and timestamp keep
// their values. The digest is recomputed in both cases, last, because it covers all three.
void CVtpProcess::setConfigRevision(std::uint32_t revision, bool stamp)
{
    m_configRevision = revision;
    if (stamp) {
        Device::CDevice* device = getDevice();
        const QDateTime now = device ? device->getDateTime() : QDateTime();
        // 5 March 2024 at 07:08:09 becomes "3-5-24 07:08:09". The text itself goes into the
        // digest, so a change of format changes the digest too.
        m_updateTimestamp = now.isValid() ? now.toString(QStringLiteral("M-d-yy hh:mm:ss")).toStdString()
                                          : std::string(kNoTimestamp);
        // Cleared first, so that without an active VLAN interface that is up and has an address,
        // no earlier updater is left behind.
        m_updaterIp = CIpAddress();
        const Switching::CVlanManager* manager = vlanManager();
        const Port::CHostPort* active = manager ? manager->getActiveVlanInterface() : nullptr;
        if (active && active->isProtocolUp() && active->getIpAddress().isValid())
            m_updaterIp = active->getIpAddress();
    }
    computeDigest();
}

// Hashes the local domain name and password with the given revision, updater and timestamp. The
// password is never sent in a frame: two switches reach the same digest only if they hold the same
// one. Sender and receiver both use this method, so the order of the parts may only change for
// both together.
CMd5Digest CVtpProcess::digestOf(
    std::uint32_t revision, const CIpAddress& updater, const std::string& timestamp) const
{
    QByteArray data = QByteArray::fromStdString(m_domainName);
    // The bytes are taken by shifting, so the result does not depend on the host's byte order:
    // revision 258 is appended as 02 01 00 00.
    const auto appendLittleEndian = [&data](std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            data.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    appendLittleEndian(revision);
    // A missing updater counts as 0, so the digest is defined before the first stamped change.
    appendLittleEndian(updater.isValid() ? updater.toInt() : 0);
    data.append(QByteArray::fromStdString(timestamp));
    data.append(QByteArray::fromStdString(m_password));
    const QByteArray hash = QCryptographicHash::hash(data, QCryptographicHash::Md5);
    CMd5Digest digest {};
    for (int i = 0; i < 16 && i < hash.size(); ++i)
        digest[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(hash[i]);
    return digest;
}

void CVtpProcess::computeDigest()
{
    m_digest = digestOf(m_configRevision, m_updaterIp, m_updateTimestamp);
}

// Shows the first 8 of the 16 bytes, each followed by a space, the last one included: 0x0A gives
// "0x0A ".
std::string CVtpProcess::getDigestText() const
{
    std::string text;
    char buffer[8];
    for (int i = 0; i < 8; ++i) {
        std::snprintf(buffer, sizeof buffer, "0x%02X ", m_digest[static_cast<std::size_t>(i)]);
        text += buffer;
    }
    return text;
}

// Writes the fields that deserialize reads back by name. The digest is left out because it can be
// computed from them.
QDomElement CVtpProcess::serialize(QDomDocument& doc) const
{
    QDomElement element = doc.createElement(QStringLiteral("VTP"));
    const auto child = [&](const char* name, const QString& text) {
        QDomElement item = doc.createElement(QString::fromLatin1(name));
        item.appendChild(doc.createTextNode(text));
        element.appendChild(item);
    };
    child("DOMAIN_NAME", QString::fromStdString(m_domainName));
    child("MODE", QString::number(m_mode));
    child("VERSION", QString::number(m_version));
    child("PASSWORD", QString::fromStdString(m_password));
    child("CONFIG_REVISION", QString::number(m_configRevision));
    child("UPDATER_IP", QString::fromStdString(m_updaterIp.toString()));
    child("UPDATE_TIMESTAMP", QString::fromStdString(m_updateTimestamp));
    return element;
}

// The tag and the mode are checked before the first field is written, so a false answer leaves the
// process as it was. Nothing is advertised or saved from here.
bool CVtpProcess::deserialize(const QDomElement& element, QString* error)
{
    if (element.tagName() != QLatin1String("VTP")) {
        if (error)
            *error = QStringLiteral("A VTP element was expected, not %1.").arg(element.tagName());
        return false;
    }
    const auto text = [&element](const char* name, bool* present = nullptr) {
        const QDomElement item = element.firstChildElement(QString::fromLatin1(name));
        // An element that is missing or holds no text node reports not present, and the domain
        // name or password then keeps its current value.
        const QDomNode node = item.firstChild();
        if (present)
            *present = node.isText();
        return item.text();
    };
    const QDomElement modeElement = element.firstChildElement(QStringLiteral("MODE"));
    // Without a MODE element the current mode stays; a text that is not a number reads as 0.
    const std::uint32_t mode
        = modeElement.isNull() ? static_cast<std::uint32_t>(m_mode) : modeElement.text().toUInt();
    if (mode > eTransparent) {
        if (error)
            *error = QStringLiteral("The VTP mode %1 is not 0, 1 or 2.").arg(modeElement.text());
        return false;
    }
    bool present = false;
    const QString domain = text("DOMAIN_NAME", &present);
    if (present)
        m_domainName = domain.toStdString();
    const QString password = text("PASSWORD", &present);
    if (present)
        m_password = password.toStdString();
    m_mode = static_cast<int>(mode);
    m_version = static_cast<std::uint8_t>(text("VERSION").toUShort());
    m_configRevision = text("CONFIG_REVISION").toUInt();
    m_updaterIp = CIpAddress(text("UPDATER_IP").toStdString());
    m_updateTimestamp = text("UPDATE_TIMESTAMP").toStdString();
    computeDigest();
    return true;
}

namespace {

// Each step may fail to apply: another kind of device or another kind of store gives null, which
// the callers take as "no flash".
File::CFileSystem* flashOf(Device::CDevice* device)
{
    auto* halvo = dynamic_cast<Device::CHalvoDevice*>(device);
    auto* store = halvo ? dynamic_cast<File::CFileFlashStore*>(halvo->getFlash()) : nullptr;
    return store ? store->getFileManager().getFileSystem("flash:") : nullptr;
}

// The flash's vlan.dat, or null when there is none.
File::CFile* vlanDatOf(File::CFileSystem* flash)
{
    // Only the missing file becomes null, which lets saveVlanDat choose between adding and
    // replacing. Other file exceptions go on to the caller, which catches them.
    try {
        return flash ? flash->getFile("vlan.dat") : nullptr;
    } catch (const File::CFileNotExistException&) {
        return nullptr;
    }
}

} // namespace

// Writes the VLAN list and the VTP settings together, so that both come back from the same moment.
// Callers run it after the revision and the digest have settled. A device without flash is left
// alone, and without a manager just the VTP part is filled in.
void CVtpProcess::saveVlanDat()
{
    const Switching::CVlanManager* manager = vlanManager();
    Switching::CVlanDatFileContent content;
    QDomDocument doc;
    if (manager) {
        content.setVlansElement(manager->serialize(doc));
        content.setVlanCount(static_cast<std::uint32_t>(manager->getVlanCount()));
    }
    content.setVtpElement(serialize(doc));
    try {
        File::CFileSystem* flash = flashOf(getDevice());
        if (!flash)
            return;
        if (File::CFile* file = vlanDatOf(flash)) {
            // A directory named vlan.dat is neither replaced nor joined by a file of that name.
            if (!file->isDirectory())
                file->setContent(&content);
        } else {
            flash->addNewFile("vlan.dat", &content);
        }
    } catch (const File::CFileException& failure) {
        // The previous file stays as it was.
        qCDebug(lcVtp) << "vlan.dat not saved:" << failure.what();
    }
}

// True means that a vlan.dat with usable content was found, even if its VTP part was then refused
// and logged. A missing flash, a directory or another kind of content gives false and changes
// nothing.
bool CVtpProcess::loadVlanDatabaseFile()
{
    const Switching::CVlanDatFileContent* content = nullptr;
    try {
        File::CFileSystem* flash = flashOf(getDevice());
        const File::CFile* file = vlanDatOf(flash);
        if (file && !file->isDirectory())
            content = dynamic_cast<const Switching::CVlanDatFileContent*>(file->getContent());
    } catch (const File::CFileException&) {
        content = nullptr;
    }
    if (!content)
        return false;
    // Restoring VLANs can raise VLAN events, which processEvent passes over while isLoading()
    // holds. The guard therefore spans the whole restore; without it, loading would count as a
    // user's change, raise the revision and write the file again.
    Device::CVlanDatabaseLoading loading(this);
    if (Switching::CVlanManager* manager = vlanManager(); manager && !content->getVlansElement().isNull())
        manager->deserialize(content->getVlansElement());
    if (!content->getVtpElement().isNull()) {
        QString error;
        if (!deserialize(content->getVtpElement(), &error))
            qCWarning(lcVtp).noquote() << kVlanDatPath << "was not read:" << error;
    }
    return true;
}

// The text reaches terminal lines alone, so other devices print nothing; the debugging flag is
// handed on with it.
void CVtpProcess::debugEvents(const std::string& text) const
{
    if (auto* lines = dynamic_cast<Device::CTerminalLineDevice*>(getDevice()))
        lines->printDebug(m_eventDebugging, text);
}

void CVtpProcess::debugPackets(const std::string& text) const
{
    if (auto* lines = dynamic_cast<Device::CTerminalLineDevice*>(getDevice()))
        lines->printDebug(m_packetDebugging, text);
}

std::string CVtpProcess::portText(const Port::CPort* port) const
{
    return port ? port->getShortTypeName() + port->getNumberText() : std::string();
}

bool CVtpProcess::hasUpTrunk() const
{
    bool found = false;
    forEachSwitchPort(
        getDevice(), [&found](const Port::CSwitchPort* port) { found = found || isUpTrunk(port); });
    return found;
}

// Transparent switches and switches without a domain name do not advertise. Passing false skips
// the search for a trunk, for a caller that has just been told of one coming up.
bool CVtpProcess::canAdvertise(bool checkTrunks) const
{
    if (m_mode == eTransparent || m_domainName.empty())
        return false;
    return !checkTrunks || hasUpTrunk();
}

void CVtpProcess::startSummaryTimer()
{
    // Cancelling first keeps a single timer pending, and the interval counts from the latest
    // start.
    m_summaryTimer.cancel();
    m_summaryTimer.start(new CTimer<CVtpProcess>(kSummaryInterval, this, &CVtpProcess::onSummaryTimer, true));
}

// Drops a half-received update along with the timer, so subsets still on their way find no summary
// and are refused.
void CVtpProcess::stopAdvertising()
{
    m_summaryTimer.cancel();
    m_buffer.reset();
}

void CVtpProcess::onSummaryTimer()
{
    sendSummary(0, nullptr);
}

namespace {

// Without a device there is no event; the sending methods carry on with a null step.
Traffic::CFrameInstance* openVtpEvent(Device::CDevice* device)
{
    return device ? Traffic::openOwnEvent(device, CVtpProcess::kTrafficType, CVtpProcess::kColour,
               QStringLiteral("VTP Multicast Address"))
                  : nullptr;
}

// With post false the event list is not refreshed, so that a caller closing several events can
// post one refresh at the end.
void closeVtpEvent(Traffic::CFrameInstance* instance, bool post = true)
{
    if (!instance)
        return;
    Traffic::closeOwnEvent(instance);
    if (post)
        Simulation::postEngineEvent(Simulation::eRefreshEventListEvent);
}

} // namespace

// Hands the same frame to the lower process once for each trunk that is up. Before init() there is
// no lower process and nothing goes out.
void CVtpProcess::sendOnTrunks(Traffic::CSignal* frame, Traffic::CFrameInstance* step)
{
    if (!m_lower)
        return;
    Param::CEthernetEncapParam encap(CMacAddress(std::string(kMulticastAddress)), 1);
    forEachSwitchPort(getDevice(), [&](Port::CSwitchPort* port) {
        if (isUpTrunk(port))
            m_lower->processSend(frame, port, &encap, this, step);
    });
}

// With a step from the caller, the frame is recorded there and the caller closes it; with null, an
// event is opened and closed here. The digest sent is the stored one, so it has to be up to date
// before the call.
void CVtpProcess::sendSummary(int followers, Traffic::CFrameInstance* step)
{
    Traffic::CFrameInstance* own = step ? nullptr : openVtpEvent(getDevice());
    Traffic::CFrameInstance* instance = step ? step : own;
    CVtpSummaryFrame summary(m_version, m_domainName, static_cast<std::uint8_t>(followers), m_configRevision,
        m_updaterIp, m_updateTimestamp, m_digest);
    debugEvents("\nVTP LOG RUNTIME: Transmit vtp summary, domain " + m_domainName + ", rev "
        + std::to_string(m_configRevision) + ", followers " + std::to_string(followers) + "\n"
        + "   MD5 digest calculated =" + hexBytes(m_digest) + "\n");
    Traffic::addStep(instance, Steps::CVtpProcess_send_summary);
    m_counters.increment(eSummaryOut);
    sendOnTrunks(&summary, instance);
    closeVtpEvent(own);
    // Restarted after each summary, also one sent for another reason, so the next periodic one
    // follows a full interval later. onSummaryTimer comes back through here, which keeps the cycle
    // going.
    startSummaryTimer();
}

// Sends the summary first, because a receiver drops subsets that arrive before it has stored one.
// The summary may use the caller's step, while each subset gets an event of its own.
void CVtpProcess::sendUpdate(Traffic::CFrameInstance* step)
{
    const Switching::CVlanManager* manager = vlanManager();
    const int count = manager ? manager->getVlanCount() : 0;
    // Rounds up: no VLANs give 0 subsets, exactly kVlansPerSubset give 1, and one VLAN more gives
    // 2.
    const int followers = (count + kVlansPerSubset - 1) / kVlansPerSubset;
    sendSummary(followers, step);
    // Counts from 1 because receiveSubset expects the first subset to carry number 1.
    for (int s = 1; s <= followers; ++s) {
        Traffic::CFrameInstance* own = openVtpEvent(getDevice());
        CVtpSubsetFrame subset(m_version, m_domainName, static_cast<std::uint8_t>(s), m_configRevision);
        // Subset 1 starts at index 0 and subset 2 at kVlansPerSubset; the test against count ends
        // the last one early. The receiver counts on the earlier subsets being full.
        for (int i = kVlansPerSubset * (s - 1); i < kVlansPerSubset * s && i < count; ++i) {
            const Switching::CVlan* vlan = manager->getVlanAt(i);
            subset.addVlanInfo(new CVtpVlanInfo(
                static_cast<std::uint16_t>(vlan->getNumber()), vlan->getName().toStdString(), 1, 0));
        }
        Traffic::addStep(own, Steps::CVtpProcess_send_subset);
        m_counters.increment(eSubsetOut);
        sendOnTrunks(&subset, own);
        closeVtpEvent(own, false);
    }
    Simulation::postEngineEvent(Simulation::eRefreshEventListEvent);
}

// Unlike sendSummary, this does not start the summary timer, so a caller that wants to be
// advertising afterwards starts it itself.
void CVtpProcess::sendRequest(Traffic::CFrameInstance* step)
{
    Traffic::CFrameInstance* own = step ? nullptr : openVtpEvent(getDevice());
    Traffic::CFrameInstance* instance = step ? step : own;
    CVtpRequestFrame request(m_version, m_domainName, 0);
    debugEvents("\nVTP LOG RUNTIME: Transmit vtp request, domain " + m_domainName + ", start value 0");
    Traffic::addStep(instance, Steps::CVtpProcess_send_request);
    m_counters.increment(eRequestOut);
    sendOnTrunks(&request, instance);
    closeVtpEvent(own);
}

// The common end of a change to the settings. Advertising stops first, so the timer is pending
// afterwards only if the new settings allow it and a trunk is up. Otherwise the change is still
// saved, and the full update goes out when a trunk comes up.
void CVtpProcess::configurationChanged()
{
    computeDigest();
    stopAdvertising();
    if (m_mode == eTransparent) {
        // A transparent switch keeps its own VLANs and takes part with no revision; 0 makes it the
        // older side if it later becomes a server or client.
        setConfigRevision(0, false);
    } else if (canAdvertise(true)) {
        Traffic::CFrameInstance* own = openVtpEvent(getDevice());
        Traffic::addStep(own, Steps::CVtpProcess_config_change);
        // A client asks the domain for its database, while a server announces its own.
        if (m_mode == eClient) {
            Traffic::addStep(own, Steps::CVtpProcess_client_mode);
            sendRequest(own);
            startSummaryTimer();
        } else {
            Traffic::addStep(own, Steps::CVtpProcess_server_mode);
            sendUpdate(own);
        }
        closeVtpEvent(own);
    }
    saveVlanDat();
    if (m_changeHandler)
        m_changeHandler();
}

void CVtpProcess::processEvent(Device::CDeviceEvent* event)
{
    // A VLAN was added, removed or renamed in the manager, which reports it here as an event.
    if (dynamic_cast<const Switching::CVlanEvent*>(event)) {
        // The database's own loading and an applied update are not the user's changes.
        if (m_updating || isLoading())
            return;
        if (m_mode == eServer) {
            // Only a server's change counts for the domain: revision 7 becomes 8. In the other
            // modes the database is saved without touching the revision.
            setConfigRevision(m_configRevision + 1, true);
            // Without a pending timer no trunk is in use, so nothing is sent now; the raised
            // revision travels with the update sent when a trunk comes up.
            if (m_summaryTimer.isPending()) {
                Traffic::CFrameInstance* own = openVtpEvent(getDevice());
                Traffic::addStep(own, Steps::CVtpProcess_vlan_change);
                sendUpdate(own);
                closeVtpEvent(own);
            }
        }
        saveVlanDat();
        return;
    }
    const auto* portEvent = dynamic_cast<const Port::CPortEvent*>(event);
    if (!portEvent
        || (portEvent->getKind() != Port::eProtocolUp && portEvent->getKind() != Port::eProtocolDown))
        return;
    const auto* port = dynamic_cast<const Port::CSwitchPort*>(portEvent->getPort());
    if (!port || port->isAccessMode())
        return;
    debugEvents("\nVTP LOG RUNTIME: switchport trunk mode on " + portText(port) + " has changed");
    if (portEvent->getKind() == Port::eProtocolUp) {
        // Read before anything is sent, since sending a summary starts the timer. A switch already
        // advertising sends just a summary, and a neighbour that is behind asks for the rest; one
        // that was silent sends the full update.
        const bool advertising = m_summaryTimer.isPending();
        // The trunk search is skipped because this event already reports a trunk port coming up.
        if (!advertising && !canAdvertise(false))
            return;
        Traffic::CFrameInstance* own = openVtpEvent(getDevice());
        Traffic::addStep(own, Steps::CVtpProcess_port_up);
        if (advertising)
            sendSummary(0, own);
        else
            sendUpdate(own);
        closeVtpEvent(own);
    } else if (m_summaryTimer.isPending() && !canAdvertise(true)) {
        stopAdvertising();
    }
}

// Handles a frame in a fixed order: transparent relaying first, then the trunk check, then the
// handler for its type. True means that it was relayed or taken in, false that it was refused.
bool CVtpProcess::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam*, CProcess*, Traffic::CFrameInstance* step)
{
    auto* frame = dynamic_cast<CVtpFrame*>(signal);
    if (!frame)
        return false;
    debugPackets("\nvlan manager pkt rcvd on " + (port ? port->getName() : std::string()) + ", length "
        + std::to_string(frame->getSize()));
    if (step) {
        if (Traffic::CDecision* decision = step->addNodeDecision(&Steps::CVtpProcess_receive_vtp_frame))
            decision->addReplacement(
                "[[PORT_NAME]]", QString::fromStdString(port ? port->getName() : std::string()));
    }
    if (m_mode == eTransparent) {
        debugEvents("\nVTP LOG RUNTIME: Relaying packet received on trunk " + portText(port)
            + " - in TRANSPARENT MODE (nc = false)");
        Traffic::addStep(step, Steps::CVtpProcess_transparent_mode);
        if (m_lower) {
            Param::CEthernetEncapParam encap(CMacAddress(std::string(kMulticastAddress)), 1);
            // The frame is passed on unchanged, whatever its domain, and not back through the port
            // it came from, where the sender already has it.
            forEachSwitchPort(getDevice(), [&](Port::CSwitchPort* out) {
                if (out != port && isUpTrunk(out))
                    m_lower->processSend(frame, out, &encap, this, step);
            });
        }
        return true;
    }
    auto* switchPort = dynamic_cast<Port::CSwitchPort*>(port);
    if (!switchPort || switchPort->isAccessMode()) {
        debugEvents("\nVTP LOG RUNTIME: Incoming packet version rcvd on unknown trunk id 0x172FAD0");
        Traffic::addStep(step, Steps::CVtpProcess_receive_on_access_port);
        mark(step, false);
        return false;
    }
    // Code and class are both checked, so a frame whose code does not fit its class is refused
    // before any counter moves.
    switch (frame->getCode()) {
    case CVtpFrame::kSummary:
        if (const auto* summary = dynamic_cast<const CVtpSummaryFrame*>(frame))
            return receiveSummary(*summary, port, step);
        return false;
    case CVtpFrame::kSubset:
        if (const auto* subset = dynamic_cast<const CVtpSubsetFrame*>(frame))
            return receiveSubset(*subset, port, step);
        return false;
    case CVtpFrame::kRequest:
        if (const auto* request = dynamic_cast<const CVtpRequestFrame*>(frame))
            return receiveRequest(*request, port, step);
        return false;
    default:
        return false;
    }
}

// Shared by the three handlers. The frame is marked as dropped, and the handlers return false
// themselves.
void CVtpProcess::dropMismatch(const std::string& domain, Port::CPort* port, Traffic::CFrameInstance* step)
{
    debugEvents("\nVTP LOG RUNTIME: Dropping packet received on trunk " + portText(port) + " - not in domain "
        + domain);
    Traffic::addStep(step, Steps::CVtpProcess_mismatch_domain);
    mark(step, false);
}

// Recomputes the digest from the summary's own fields and this switch's domain name and password.
// A mismatch at the local revision counts as a revision error, since two databases then claim the
// same number; at another revision it counts as a digest error.
bool CVtpProcess::verifyDigest(const CVtpSummaryFrame& summary)
{
    const CMd5Digest computed
        = digestOf(summary.getConfigRevision(), summary.getUpdaterIp(), summary.getUpdateTimestamp());
    if (computed == summary.getMd5Digest())
        return true;
    const std::string revision = std::to_string(summary.getConfigRevision());
    if (summary.getConfigRevision() == m_configRevision) {
        debugEvents("\nVTP LOG RUNTIME: Summary packet rev " + revision + " equal to domain " + m_domainName
            + " rev " + revision);
        debugEvents("\nVTP LOG RUNTIME: MD5 digest checksum mismatch on receive of equal revision summary");
        m_counters.increment(eRevisionErrors);
    } else {
        debugEvents("\nVTP LOG RUNTIME: MD5 digest failing");
        debugEvents("\ncalculated =" + hexBytes(computed));
        debugEvents("\ntransmitted =" + hexBytes(summary.getMd5Digest()));
        m_counters.increment(eDigestErrors);
    }
    return false;
}

// Compares the sender's revision with the local one and decides who has to catch up. The checks
// run in the order domain, digest, revision, so a refused summary never reaches the update buffer.
bool CVtpProcess::receiveSummary(
    const CVtpSummaryFrame& summary, Port::CPort* port, Traffic::CFrameInstance* step)
{
    m_counters.increment(eSummaryIn);
    Traffic::addStep(step, Steps::CVtpProcess_receive_summary);
    if (!m_domainName.empty() && m_domainName != summary.getDomainName()) {
        dropMismatch(summary.getDomainName(), port, step);
        return false;
    }
    const std::string revision = std::to_string(summary.getConfigRevision());
    if (m_domainName.empty())
        debugEvents("\nVTP LOG RUNTIME: Summary packet received in NULL domain state");
    debugEvents("\nVTP LOG RUNTIME: Summary packet received, domain = " + summary.getDomainName()
        + ", rev = " + revision + ", followers = " + std::to_string(summary.getFollowers()));
    // A switch without a domain takes the sender's. This has to come before verifyDigest, which
    // hashes the local name: with an empty one, no summary from a named domain would match.
    if (m_domainName.empty()) {
        debugEvents("\nVTP LOG RUNTIME: Transitioning from NULL to " + summary.getDomainName() + " domain");
        Traffic::addStep(step, Steps::CVtpProcess_null_domain);
        m_domainName = summary.getDomainName();
        computeDigest();
        startSummaryTimer();
        saveVlanDat();
    }
    if (!verifyDigest(summary)) {
        Traffic::addStep(step, Steps::CVtpProcess_md5_mismatch);
        mark(step, false);
        return false;
    }
    // The version is not part of the digest, so taking it over needs no new one.
    if (summary.getVersion() != m_version) {
        Traffic::addStep(step, Steps::CVtpProcess_new_version);
        m_version = summary.getVersion();
    }
    mark(step, true);
    const std::string local = std::to_string(m_configRevision);
    if (summary.getConfigRevision() < m_configRevision) {
        debugEvents("\nVTP LOG RUNTIME: Summary packet rev " + revision + " lower than domain " + m_domainName
            + " rev " + local);
        Traffic::addStep(step, Steps::CVtpProcess_lower_config_revision);
        // With local revision 5 and received 3, the answer is a bare summary of revision 5. The
        // sender sees a greater revision without followers and sends a request, which this switch
        // answers with its full update.
        sendSummary(0, nullptr);
    } else if (summary.getConfigRevision() > m_configRevision) {
        debugEvents("\nVTP LOG RUNTIME: Summary packet rev " + revision + " greater than domain "
            + m_domainName + " rev " + local);
        Traffic::addStep(step, Steps::CVtpProcess_greater_config_revision);
        if (!m_updating) {
            debugEvents("\nVTP LOG RUNTIME: Domain " + m_domainName + " currently not in updating state");
            // A newer summary replaces whatever was collected so far. The buffer keeps a clone of
            // it because the received frame is not ours to hold on to.
            m_buffer = std::make_unique<CVtpUpdateBuffer>();
            if (summary.getFollowers() > 0) {
                Traffic::addStep(step, Steps::CVtpProcess_has_followers);
                m_buffer->summary.reset(summary.clone());
            } else {
                debugEvents("\nVTP LOG RUNTIME: Summary packet with followers field zero");
                Traffic::addStep(step, Steps::CVtpProcess_no_followers);
                // No subsets follow, so the VLANs have to be asked for. The buffer stays without a
                // summary, and subsets are refused until the answer brings a summary with
                // followers.
                sendRequest(nullptr);
            }
        } else {
            Traffic::addStep(step, Steps::CVtpProcess_updating);
        }
    } else {
        debugEvents("\nVTP LOG RUNTIME: Summary packet rev " + revision + " equal to domain " + m_domainName
            + " rev " + local);
        Traffic::addStep(step, Steps::CVtpProcess_equal_config_revision);
    }
    return true;
}

// Collects subsets until the number the summary promised is complete, then applies them all at
// once, so a lost frame never leaves the database half updated.
bool CVtpProcess::receiveSubset(
    const CVtpSubsetFrame& subset, Port::CPort* port, Traffic::CFrameInstance* step)
{
    m_counters.increment(eSubsetIn);
    Traffic::addStep(step, Steps::CVtpProcess_receive_subset);
    if (m_domainName.empty() || subset.getDomainName() != m_domainName) {
        dropMismatch(subset.getDomainName(), port, step);
        return false;
    }
    debugEvents("\nVTP LOG RUNTIME: Subset packet received, domain = " + m_domainName + ", rev = "
        + std::to_string(subset.getConfigRevision()) + ", seq = " + std::to_string(subset.getSequenceNumber())
        + ", length = " + std::to_string(subset.getSize()));
    if (!m_buffer || !m_buffer->summary) {
        Traffic::addStep(step, Steps::CVtpProcess_not_expecting_subset);
        mark(step, false);
        return false;
    }
    // Subsets of another revision belong to another update, and mixing them would give a VLAN list
    // that no switch ever had.
    if (subset.getConfigRevision() != m_buffer->summary->getConfigRevision()) {
        Traffic::addStep(step, Steps::CVtpProcess_wrong_config_in_subset);
        mark(step, false);
        return false;
    }
    // Only the next one in order fits: with two stored, number 3 is taken, while a repeated 2 or
    // an early 4 is dropped. What was already collected stays.
    if (subset.getSequenceNumber() != m_buffer->subsets.size() + 1) {
        Traffic::addStep(step, Steps::CVtpProcess_wrong_sequence_in_subset);
        mark(step, false);
        return false;
    }
    Traffic::addStep(step, Steps::CVtpProcess_add_subset_to_buffer);
    mark(step, true);
    m_buffer->subsets.emplace_back(subset.clone());
    // With three followers, the first two subsets return here and the third completes the update.
    if (m_buffer->subsets.size() < m_buffer->summary->getFollowers())
        return true;
    Traffic::addStep(step, Steps::CVtpProcess_last_subset);
    // Earlier subsets count as full, as sendUpdate fills them: three subsets with 2 entries in the
    // last give 2 * kVlansPerSubset + 2.
    const std::size_t received = (m_buffer->subsets.size() - 1) * kVlansPerSubset
        + static_cast<std::size_t>(subset.getVlanInfoCount());
    const Switching::CVlanManager* manager = vlanManager();
    if (manager && received > static_cast<std::size_t>(manager->getMaxVlanCount())) {
        if (auto* lines = dynamic_cast<Device::CTerminalLineDevice*>(getDevice()))
            lines->printToLines("\n%SW_VLAN-6-VTP_MODE_CHANGE: VLAN manager changing device mode from SERVER "
                                "to TRANSPARENT.");
        debugEvents(
            "\nVTP LOG RUNTIME: VTP mode changed to Transparent.\nVTP LOG RUNTIME: DRAM failed for domain "
            + m_domainName);
        Traffic::addStep(step, Steps::CVtpProcess_exceed_max_vlans);
        m_buffer.reset();
        // The update is not applied, and the local VLANs stay. Going transparent sets the revision
        // to 0 and stops advertising, and later frames are merely relayed.
        setMode(eTransparent);
    } else {
        applyUpdate();
        Traffic::addStep(step, Steps::CVtpProcess_send_about_update);
        // Passes the new database on to the trunks, so that switches further away learn it too. It
        // must follow applyUpdate, which sets the revision and digest that are sent.
        sendUpdate(nullptr);
    }
    // The update is finished; further subsets are refused until another newer summary arrives.
    m_buffer.reset();
    return true;
}

// Merges the buffered VLANs into the local list with one index that moves forward through both,
// which relies on both being in ascending order. With local 1, 10, 30 and received 1, 20, 30, VLAN
// 1 matches, 10 is below 20 and is removed, 20 is added in its place, and 30 matches.
void CVtpProcess::applyUpdate()
{
    Switching::CVlanManager* manager = vlanManager();
    if (!m_buffer || !m_buffer->summary)
        return;
    // The manager's changes below can come back as VLAN events; the flag keeps processEvent from
    // raising the revision or saving for each of them.
    m_updating = true;
    int index = 0;
    for (const auto& subset : m_buffer->subsets) {
        for (int e = 0; manager && e < subset->getVlanInfoCount(); ++e) {
            const CVtpVlanInfo* entry = subset->getVlanInfoAt(e);
            const std::uint32_t number = entry->getVlanNumber();
            const QString name = QString::fromStdString(entry->getName());
            // A VLAN that refuses to go (a built-in one) is stepped past instead of being asked again.
            while (const Switching::CVlan* local = manager->getVlanAt(index)) {
                if (local->getNumber() >= number)
                    break;
                // A removal moves the next VLAN to the same index, so the index advances only when
                // the removal was refused.
                if (!manager->removeVlan(local->getNumber()))
                    ++index;
            }
            const Switching::CVlan* local = manager->getVlanAt(index);
            if (local && local->getNumber() == number) {
                // Renaming only on a difference spares the manager a change that is none.
                if (local->getName() != name)
                    manager->setVlanName(number, name);
            } else {
                manager->addVlan(number, name);
            }
            // Steps past the VLAN just matched or added, so the next entry is compared with the
            // one behind it.
            ++index;
        }
    }
    const CVtpSummaryFrame& summary = *m_buffer->summary;
    // Revision, updater and timestamp are taken over from the summary instead of being stamped
    // here. The digest then equals the sender's, and both switches stand at the same revision.
    m_configRevision = summary.getConfigRevision();
    m_updaterIp = summary.getUpdaterIp();
    m_updateTimestamp = summary.getUpdateTimestamp();
    computeDigest();
    m_updating = false;
    saveVlanDat();
}

// Answers a request from the same domain with the full update. The reply goes out in events of its
// own, apart from the step that recorded the request.
bool CVtpProcess::receiveRequest(
    const CVtpRequestFrame& request, Port::CPort* port, Traffic::CFrameInstance* step)
{
    m_counters.increment(eRequestIn);
    Traffic::addStep(step, Steps::CVtpProcess_receive_request);
    if (request.getDomainName() != m_domainName) {
        dropMismatch(request.getDomainName(), port, step);
        return false;
    }
    Traffic::addStep(step, Steps::CVtpProcess_reply_to_request);
    mark(step, true);
    sendUpdate(nullptr);
    return true;
}

// Builds a tree with one entry for each setting that can be checked. The keys used here are the
// ones compareWith and populate look for.
Activity::CTreeNode* CVtpProcess::compare()
{
    const auto node = [](const Activity::CCheckItem& item, const QString& value) {
        return new Activity::CTreeNode(Activity::eSwitchingClass, item.label(), item.key(), value, true);
    };
    Activity::CTreeNode* root = new Activity::CTreeNode(
        Activity::eSwitchingClass, Steps::kItemVtp.label(), Steps::kItemVtp.key(), QString(), false);
    root->addChild(node(Steps::kItemDomainName, QString::fromStdString(m_domainName)));
    root->addChild(node(Steps::kItemVtpMode, QString::number(m_mode)));
    root->addChild(node(Steps::kItemVtpPassword, QString::fromStdString(m_password)));
    root->addChild(node(Steps::kItemVtpVersion, QString::number(m_version)));
    return root;
}

// Checks each known child of the node and leaves unknown keys alone. A null or different kind of
// other still allows the check against expected values.
void CVtpProcess::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    const auto* answer = dynamic_cast<const CVtpProcess*>(other);
    if (!node)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        const QString key = child->getText();
        QString mine;
        QString theirs;
        if (key == Steps::kItemDomainName.key()) {
            mine = QString::fromStdString(m_domainName);
            theirs = answer ? QString::fromStdString(answer->m_domainName) : QString();
        } else if (key == Steps::kItemVtpMode.key()) {
            mine = QString::number(m_mode);
            theirs = answer ? QString::number(answer->m_mode) : QString();
        } else if (key == Steps::kItemVtpPassword.key()) {
            mine = QString::fromStdString(m_password);
            theirs = answer ? QString::fromStdString(answer->m_password) : QString();
        } else if (key == Steps::kItemVtpVersion.key()) {
            mine = QString::number(m_version);
            theirs = answer ? QString::number(answer->m_version) : QString();
        } else {
            continue;
        }
        // An expected value in the node goes before the other process's setting. With neither of
        // them, the child's mark stays as it was.
        const QString expected = child->getResolvedValue();
        if (!expected.isEmpty())
            child->setChecked(Activity::compareWithVariable(expected, mine));
        else if (answer)
            child->setChecked(mine == theirs);
    }
}

// Applies the values through the public setters, so each real change is advertised and saved like
// a user's. Children take effect in tree order: a version that comes after a change to client mode
// is refused by setVersion.
void CVtpProcess::populate(Activity::CTreeNode* node)
{
    if (!node)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        const QString value = child->getResolvedValue();
        // An empty value means "leave as it is", so a domain name or password cannot be cleared
        // this way.
        if (value.isEmpty())
            continue;
        const QString key = child->getText();
        if (key == Steps::kItemDomainName.key()) {
            setDomainName(value.toStdString());
        } else if (key == Steps::kItemVtpMode.key()) {
            // A mode outside 0-2 changes nothing.
            const std::uint32_t mode = value.toUInt();
            if (mode <= eTransparent)
                setMode(static_cast<int>(mode));
        } else if (key == Steps::kItemVtpPassword.key()) {
            setPassword(value.toStdString());
        } else if (key == Steps::kItemVtpVersion.key()) {
            setVersion(value.toUShort());
        }
    }
}

} // namespace Vtp
