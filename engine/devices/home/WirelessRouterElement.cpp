// The home router's element of the network file and its part of an activity's check tree.
#include "engine/catalogue/steps/Device.h"
#include "engine/core/Assessment.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/FlashStore.h"
#include "engine/devices/home/WirelessRouter.h"
#include "engine/ports/SavedElement.h"
#include "engine/protocols/dhcp/DhcpServer.h"
#include "engine/protocols/dns/DnsClient.h"
#include "engine/protocols/wireless/WirelessCommon.h"

#include <QtCore/QStringList>
#include <QtXml/QDomDocument>

#include <optional>

namespace Device {
namespace {

// Inclusive bound: 65535 itself passes readPort, 65536 does not.
constexpr std::uint32_t kHighestPort = 65535;

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// The text goes to the address constructor without a check here, so an unreadable address raises
// no read error. Code that depends on a usable one has to ask isValid().
CIpAddress readAddress(const QDomElement& element)
{
    return CIpAddress(Util::elementText(element).toStdString());
}

// Text that is no unsigned number counts as 0, and the caller cannot tell it from a written "0".
// For a protocol that means TCP, for the connection type DHCP and for remote management off. Where
// the difference matters, call Util::readUnsigned directly, as readPort does.
std::uint32_t readNumber(const QString& text)
{
    return Util::readUnsigned(text).value_or(0);
}

// Folds any stored number into the enum: 0 is TCP, 1 is UDP, and a 2 or a 7 both become eBoth, so
// a record read from the file never holds another value.
std::int32_t protocolOf(std::uint32_t value)
{
    return value == 0 ? CZantrixPortRecord::eTcp
        : value == 1  ? CZantrixPortRecord::eUdp
                      : CZantrixPortRecord::eBoth;
}

// parseDescription compares these words exactly, including their case. "Both" is the fallback in
// either direction, so a changed spelling of "TCP" or "UDP" here would be read back as eBoth.
const char* protocolText(std::int32_t protocol)
{
    return protocol == CZantrixPortRecord::eTcp ? "TCP"
        : protocol == CZantrixPortRecord::eUdp  ? "UDP"
                                                : "Both";
}

// The six fields joined by blanks, as the check item names a record.
QString describe(const CZantrixPortRecord& record)
{
    return QStringList { qs(record.name), QString::number(record.externalPort),
        QString::number(record.internalPort), QString::fromLatin1(protocolText(record.protocol)),
        qs(record.address.toString()), record.enabled ? QStringLiteral("Enable") : QStringLiteral("Disable") }
        .join(QLatin1Char(' '));
}

// The way back from describe, used for the entries of a check tree both when marking and when
// populating.
CZantrixPortRecord parseDescription(const QString& text)
{
    // QStringList::value yields an empty string past the end, so a text that is too short is not
    // an error. "web 8080" gives a disabled record with protocol eBoth, because a missing protocol
    // word falls through to the last case.
    const QStringList parts = text.split(QLatin1Char(' '));
    const QString protocol = parts.value(3);
    return CZantrixPortRecord(parts.value(0).toStdString(), readNumber(parts.value(1)),
        readNumber(parts.value(2)),
        protocol == QLatin1String("TCP")       ? CZantrixPortRecord::eTcp
            : protocol == QLatin1String("UDP") ? CZantrixPortRecord::eUdp
                                               : CZantrixPortRecord::eBoth,
        CIpAddress(parts.value(4).toStdString()), parts.value(5) == QLatin1String("Enable"));
}

// All six fields count, so a disabled record does not match the same rule enabled. Validity is
// compared beside the address itself, which keeps an invalid address from matching a valid one
// whatever the address comparison says of the two.
bool sameRecord(const CZantrixPortRecord& a, const CZantrixPortRecord& b)
{
    return a.name == b.name && a.externalPort == b.externalPort && a.internalPort == b.internalPort
        && a.protocol == b.protocol && a.address.isValid() == b.address.isValid() && a.address == b.address
        && a.enabled == b.enabled;
}

// A forwarded port: a number in 0..65535.
std::optional<std::uint32_t> readPort(const QDomElement& element)
{
    const std::optional<std::uint32_t> value = Util::readUnsigned(Util::elementText(element));
    // Unreadable text must stay distinct from 0 here, since 0 is an accepted port. The empty
    // optional lets readForwarding refuse the entry instead of storing a port nobody wrote.
    if (!value || *value > kHighestPort)
        return std::nullopt;
    return value;
}

// The entries of SINGLE_PORT_FORWARDING, each read by position; null with a message when one is malformed.
bool readForwarding(const QDomElement& list, std::vector<CZantrixPortRecord>* records, QString* error)
{
    // Raised before use, so messages count entries from 1.
    int number = 0;
    // Tag names are not looked at: each child element is an entry and its children are fields by
    // position. The order in which serialize writes NAME to ENABLED is therefore part of the
    // format.
    for (QDomElement entry = list.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
        ++number;
        std::vector<QDomElement> fields;
        for (QDomElement field = entry.firstChildElement(); !field.isNull();
             field = field.nextSiblingElement())
            fields.push_back(field);
        // The fixed indices 1 to 5 used below rely on this exact count.
        if (fields.size() != 6) {
            Util::setReadError(error,
                QStringLiteral(
                    "SINGLE_PORT_FORWARDING: entry %1 has %2 parts instead of six (name, external port, "
                    "internal port, protocol, address, enabled).")
                    .arg(number)
                    .arg(fields.size()));
            return false;
        }
        // Both ports are read before either is judged, so the message can quote the external one
        // if it is bad and otherwise the internal one.
        const std::optional<std::uint32_t> external = readPort(fields[1]);
        const std::optional<std::uint32_t> internal = readPort(fields[2]);
        if (!external || !internal) {
            Util::setReadError(error,
                QStringLiteral(
                    "SINGLE_PORT_FORWARDING: entry %1 has the port \"%2\", which is no number in 0..65535.")
                    .arg(number)
                    .arg(Util::elementText(external ? fields[2] : fields[1])));
            return false;
        }
        // Past the ports nothing is refused: an unreadable protocol becomes TCP, an unknown number
        // eBoth, and an enabled field other than exactly "true" leaves the record disabled.
        records->emplace_back(Util::elementText(fields[0]).toStdString(), *external, *internal,
            protocolOf(readNumber(Util::elementText(fields[3]))), readAddress(fields[4]),
            Util::elementText(fields[5]) == QLatin1String("true"));
    }
    return true;
}

// An absent element, a missing process or one that is not a CSavedProcess counts as success and
// leaves the process as it is. Only a process that rejects its element makes this false.
bool readProcess(CProcess* process, const QDomElement& element, QString* error)
{
    auto* saved = dynamic_cast<CSavedProcess*>(process);
    return element.isNull() || !saved || saved->deserialize(element, error);
}

} // namespace

QDomElement CWirelessRouter::serialize(QDomDocument& doc) const
{
    QDomElement engine = CRouter::serialize(doc);
    // A process that is missing or cannot be saved writes no element, which readProcess accepts on
    // loading.
    auto append = [&](const CProcess* process) {
        if (const auto* saved = dynamic_cast<const CSavedProcess*>(process))
            engine.appendChild(saved->serialize(doc));
    };
    // Without an image the router part leaves out the flash, which holds the web pages here.
    if (engine.firstChildElement(QStringLiteral("FILE_MANAGER")).isNull() && getFlash())
        engine.appendChild(getFlash()->serialize(doc));
    append(m_wirelessServer.get());
    Util::appendTextChild(
        doc, engine, QStringLiteral("INTERNET_CONNECTION_TYPE"), QString::number(m_connectionType));
    Util::appendTextChild(doc, engine, QStringLiteral("DEFAULT_GATEWAY"), qs(m_defaultGateway.toString()));
    // Without the LAN interface both address elements are still written, as 0.0.0.0.
    const Port::CVlanInterface* lan = getLanInterface();
    Util::appendTextChild(
        doc, engine, QStringLiteral("LAN_IP_ADDRESS"), qs(lan ? lan->getIpAddress().toString() : "0.0.0.0"));
    Util::appendTextChild(doc, engine, QStringLiteral("LAN_SUBNET_MASK"),
        qs(lan ? lan->getSubnetMask().toString() : "0.0.0.0"));
    Util::appendTextChild(doc, engine, QStringLiteral("REMOTE_MANAGEMENT"), m_remoteManagement ? "1" : "0");
    append(getDhcpServerProcess());
    append(m_dnsClient.get());
    append(m_webServer.get());
    QDomElement forwarding = doc.createElement(QStringLiteral("SINGLE_PORT_FORWARDING"));
    // Disabled records and those without a usable address are written too, whereas compare leaves
    // out the latter.
    for (const auto& record : m_forwarding) {
        QDomElement entry = doc.createElement(QStringLiteral("NAT_CONFIG_ENTRY"));
        Util::appendTextChild(doc, entry, QStringLiteral("NAME"), qs(record->name));
        Util::appendTextChild(
            doc, entry, QStringLiteral("EXTERNAL_PORT"), QString::number(record->externalPort));
        Util::appendTextChild(
            doc, entry, QStringLiteral("INTERNAL_PORT"), QString::number(record->internalPort));
        Util::appendTextChild(doc, entry, QStringLiteral("PROTOCOL"), QString::number(record->protocol));
        Util::appendTextChild(doc, entry, QStringLiteral("IP_ADDRESS"), qs(record->address.toString()));
        // Written as a word because readForwarding tests for "true"; REMOTE_MANAGEMENT is written
        // as a digit because it is read as a number.
        Util::appendTextChild(doc, entry, QStringLiteral("ENABLED"), record->enabled ? "true" : "false");
        forwarding.appendChild(entry);
    }
    engine.appendChild(forwarding);
    return engine;
}

// Works in two halves. The connection type, the forwarding list and the saved pages are first read
// into locals, where a malformed one returns false before this router is touched. Then the
// settings are applied in an order that matters, with the forwarding records last.
bool CWirelessRouter::deserialize(const QDomElement& engine, QString* error)
{
    auto child = [&engine](const char* name) { return engine.firstChildElement(QString::fromLatin1(name)); };
    // What this kind reads is checked before anything is applied.
    const QDomElement typeElement = child("INTERNET_CONNECTION_TYPE");
    // Stays empty when the element is absent, and then the connection type is not set below at
    // all.
    std::optional<std::uint32_t> type;
    if (!typeElement.isNull()) {
        type = Util::readUnsigned(Util::elementText(typeElement));
        // 0, 1 and 2 pass, 3 is refused. The value 1 has no enumerator, yet the setter keeps it.
        if (!type || *type > eStatic) {
            Util::setReadError(error,
                QStringLiteral("INTERNET_CONNECTION_TYPE \"%1\" is none of 0 (DHCP), 1 and 2 (static).")
                    .arg(Util::elementText(typeElement)));
            return false;
        }
    }
    std::vector<CZantrixPortRecord> records;
    const QDomElement forwarding = child("SINGLE_PORT_FORWARDING");
    if (!forwarding.isNull() && !readForwarding(forwarding, &records, error))
        return false;
    // The pages saved with the router replace those it was made with; the router part reads a flash only
    // behind an image.
    const QDomElement pages = child("CURRENT_COMMAND_SET").isNull() ? child("FILE_MANAGER") : QDomElement();
    // A scratch store reads the pages first, only to learn whether they are well formed. It is
    // dropped at the end of the block, and the router's own flash reads the same element later,
    // after the router part.
    if (!pages.isNull() && getFlash()) {
        const std::unique_ptr<CFlashStore> check = createFlashStore();
        if (!check->deserialize(pages, error))
            return false;
    }

    // Taken only after the checks and kept to the end of the function, so each change below is
    // made while it is held.
    Simulation::CEngineLock lock;
    // Before the router part, so that DHCP on the Internet port is on or off before the port's own settings.
    if (type)
        setInternetConnectionType(static_cast<std::int32_t>(*type));
    // Comes before the home router's own elements, so what is read below is applied on top of
    // whatever the router part set.
    if (!CRouter::deserialize(engine, error))
        return false;
    if (!readProcess(m_wirelessServer.get(), child("WIRELESS_SERVER"), error))
        return false;
    if (!pages.isNull() && getFlash() && !getFlash()->deserialize(pages, error))
        return false;
    if (const QDomElement gateway = child("DEFAULT_GATEWAY"); !gateway.isNull())
        setDefaultGateway(readAddress(gateway));
    // The address element decides: a LAN_SUBNET_MASK on its own is ignored. Address and mask go in
    // with one call, so the interface is not given the new address with the old mask in between.
    if (const QDomElement address = child("LAN_IP_ADDRESS"); !address.isNull()) {
        if (Port::CVlanInterface* lan = getLanInterface())
            lan->setIpAddress(readAddress(address), readAddress(child("LAN_SUBNET_MASK")));
    }
    if (const QDomElement remote = child("REMOTE_MANAGEMENT"); !remote.isNull())
        setRemoteManagement(readNumber(Util::elementText(remote)) != 0);
    // The first process that fails ends the chain, so later ones are not read and its message is
    // the one reported.
    if (!readProcess(getDhcpServerProcess(), child("DHCP_SERVER"), error)
        || !readProcess(m_dnsClient.get(), child("DNS_CLIENT"), error)
        || !readProcess(m_webServer.get(), child("HTTP_SERVER"), error))
        return false;
    // An enabled record enters its translations as soon as it is added, so the records wait until
    // the addresses above are set. The router takes ownership of each copy.
    for (const CZantrixPortRecord& record : records)
        addPortForwardingEntry(new CZantrixPortRecord(record));
    return true;
}

// Looks at none of the elements that deserialize reads for this kind; the router part does all the
// work.
bool CWirelessRouter::deserialize32(const QDomElement& element, QString* error)
{
    return CRouter::deserialize32(element, error);
}

// ---- check tree ----

Activity::CTreeNode* CWirelessRouter::compare()
{
    using namespace Catalogue::Device;
    // Starts from the plain device's tree and bypasses CRouter, so the items below are chosen for
    // this kind alone.
    Activity::CTreeNode* root = CDevice::compare();
    // Returns the new node so that a caller can hang children under it, as the forwarding entries
    // need.
    auto item
        = [root](const Activity::CCheckItem& item, int nodeClass, const QString& value, bool translate) {
              auto* node = new Activity::CTreeNode(nodeClass, item.label(), item.key(), value, true);
              node->setTranslate(translate);
              root->addChild(node);
              return node;
          };
    item(itemInternetConnection, Activity::eOtherClass, QString::number(m_connectionType), true);
    item(itemDefaultGatewayWirelessRouter, Activity::eIpClass, qs(m_defaultGateway.toString()), true);
    // The value stays empty because compareWith does not use it: it compares the DNS clients of
    // the two routers directly.
    item(itemDnsServerIp, Activity::eIpClass, QString(), false);
    // These processes build their own subtrees, which compareWith later recognises by the texts
    // "DHCP" and "Wireless".
    for (CProcess* process : { getDhcpServerProcess(), m_wirelessServer.get() }) {
        if (auto* comparable = dynamic_cast<Activity::CComparable*>(process))
            root->addChild(comparable->compare());
    }
    Activity::CTreeNode* entries = item(itemNatEntry, Activity::eOtherClass, QString(), false);
    for (const auto& record : m_forwarding) {
        if (!record->address.isValid() || record->address == CIpAddress::nullAddress())
            continue;
        const QString text = describe(*record);
        // The full description is key and value alike, with the name only as label. Two records of
        // the same name thus stay distinct, and compareWith can fall back on the key when the
        // value is empty.
        auto* node = new Activity::CTreeNode(Activity::eOtherClass, qs(record->name), text, text, true);
        node->setTranslate(true);
        entries->addChild(node);
    }
    const auto* login = dynamic_cast<const CWebLogin*>(m_webServer.get());
    item(itemPassword, Activity::eOtherClass, login ? login->getPassword() : QString(), true);
    item(itemRemoteManagement, Activity::eOtherClass, m_remoteManagement ? "1" : "0", true);
    return root;
}

// Marks the items of the tree for this router, with the other one as the answer. For most items a
// non-empty resolved value is what this router is tested against; with an empty value the two
// routers are compared with each other.
void CWirelessRouter::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    using namespace Catalogue::Device;
    CDevice::compareWith(node, other);
    auto* answer = dynamic_cast<CWirelessRouter*>(other);
    // The device part has already run by now; against another kind of device none of this router's
    // own items are marked.
    if (!node || !answer)
        return;
    const auto* myLogin = dynamic_cast<const CWebLogin*>(m_webServer.get());
    const auto* theirLogin = dynamic_cast<const CWebLogin*>(answer->m_webServer.get());
    const QString myPassword = myLogin ? myLogin->getPassword() : QString();
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        const QString key = child->getText();
        const QString value = child->getResolvedValue();
        if (key == QLatin1String("DHCP")) {
            if (auto* mine = dynamic_cast<Activity::CComparable*>(getDhcpServerProcess()))
                mine->compareWith(
                    child, dynamic_cast<Activity::CComparable*>(answer->getDhcpServerProcess()));
        } else if (key == itemRemoteManagement.key()) {
            child->setChecked(value.isEmpty() ? m_remoteManagement == answer->m_remoteManagement
                                              : Activity::compareBoolean(value, m_remoteManagement));
        } else if (key == itemPassword.key()) {
            // Without a value the answer must have a login to compare with, otherwise the item is
            // marked as not met.
            child->setChecked(value.isEmpty() ? theirLogin && myPassword == theirLogin->getPassword()
                                              : Activity::compareWithVariable(value, myPassword));
        } else if (key == itemNatEntry.key()) {
            // An empty list asks for nothing, so it counts as met.
            if (child->getChildCount() == 0)
                child->setChecked(true);
            for (int j = 0; j < child->getChildCount(); ++j) {
                Activity::CTreeNode* entry = child->getChild(j);
                const QString resolved = entry->getResolvedValue();
                const CZantrixPortRecord wanted
                    = parseDescription(resolved.isEmpty() ? entry->getText() : resolved);
                for (const auto& record : m_forwarding) {
                    if (sameRecord(*record, wanted))
                        entry->setChecked(true);
                }
            }
        } else if (key == QLatin1String("Wireless")) {
            auto* mine = dynamic_cast<Activity::CComparable*>(m_wirelessServer.get());
            auto* theirs = dynamic_cast<Activity::CComparable*>(answer->m_wirelessServer.get());
            if (mine && theirs)
                mine->compareWith(child, theirs);
        } else if (key == itemInternetConnection.key()) {
            child->setChecked(value.isEmpty()
                    ? m_connectionType == answer->m_connectionType
                    : Activity::compareWithVariable(value, QString::number(m_connectionType)));
        } else if (key == itemDefaultGatewayWirelessRouter.key()) {
            child->setChecked(value.isEmpty()
                    ? m_defaultGateway.isValid() == answer->m_defaultGateway.isValid()
                        && m_defaultGateway == answer->m_defaultGateway
                    : Activity::compareWithVariable(value, qs(m_defaultGateway.toString())));
        } else if (key == itemDnsServerIp.key()) {
            // The item's value plays no part here. If either router lacks a DNS client the mark is
            // left untouched.
            const auto* mine = dynamic_cast<const Dns::CDnsClient*>(m_dnsClient.get());
            const auto* theirs = dynamic_cast<const Dns::CDnsClient*>(answer->m_dnsClient.get());
            if (mine && theirs)
                child->setChecked(mine->getServerAddress() == theirs->getServerAddress()
                    && mine->getServerAddress().isValid() == theirs->getServerAddress().isValid());
        }
    }
}

// The opposite direction of compareWith: values in the tree are written into this router through
// the same setters that loading uses.
void CWirelessRouter::populate(Activity::CTreeNode* node)
{
    using namespace Catalogue::Device;
    if (!node)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        const QString key = child->getText();
        const QString value = child->getResolvedValue();
        if (key == QLatin1String("DHCP")) {
            if (auto* dhcp = dynamic_cast<Activity::CInitialPopulator*>(getDhcpServerProcess()))
                dhcp->populate(child);
            continue;
        }
        if (key == itemNatEntry.key()) {
            for (int j = 0; j < child->getChildCount(); ++j) {
                const QString entry = child->getChild(j)->getResolvedValue();
                // Entries are added to the records already held, not put in their place. Unlike
                // compareWith, this does not fall back on the entry's text when the value is
                // empty.
                if (!entry.isEmpty())
                    addPortForwardingEntry(new CZantrixPortRecord(parseDescription(entry)));
            }
            continue;
        }
        // Must stay behind the two branches above: compare gives the forwarding node itself an
        // empty value, so testing earlier would skip its children. For the plain items an empty
        // value means the router keeps its setting.
        if (value.isEmpty())
            continue;
        if (key == itemRemoteManagement.key()) {
            // QString::toInt gives 0 for text that is no number, so only a positive number
            // switches it on.
            setRemoteManagement(value.toInt() > 0);
        } else if (key == itemPassword.key()) {
            if (auto* login = dynamic_cast<CWebLogin*>(m_webServer.get()))
                login->setPassword(value);
        } else if (key == itemWirelessSecurityMode.key()) {
            if (auto* server = dynamic_cast<Wireless::CWirelessServerProcess*>(m_wirelessServer.get()))
                server->setAuthenticationType(static_cast<std::int32_t>(readNumber(value)));
        } else if (key == itemInternetConnection.key()) {
            setInternetConnectionType(static_cast<std::int32_t>(readNumber(value)));
        }
    }
}

} // namespace Device
