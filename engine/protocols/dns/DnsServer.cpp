/*
 * Answers name queries arriving over UDP from an in-memory table, and lets the table and the
 * on/off switch be saved, loaded and compared with another server's. init has to find the device's
 * UDP process first, since setEnabled does nothing without it. Switching on registers port 53
 * there; queries then come in through processReceive, which filters them and hands good ones to
 * answerQuery, and the reply goes down through the same UDP process. The table and the switch are
 * independent, so records can be edited while the service is off.
 */
#include "engine/protocols/dns/DnsServer.h"

#include "engine/catalogue/steps/Dns.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/devices/Pc.h"
#include "engine/ports/SavedElement.h"
#include "engine/protocols/dns/DnsMessages.h"
#include "engine/protocols/transport/UdpProcess.h"

#include <QtXml/QDomDocument>

#include <iterator>
#include <set>

namespace Dns {

CDnsServerProcess::CDnsServerProcess(Device::CDevice* device)
    : CProcess(device)
{
}

CDnsServerProcess::~CDnsServerProcess()
{
    // A service that is still on unregisters itself through m_udp here, so the UDP process has to
    // be alive at this point.
    setEnabled(false);
}

void CDnsServerProcess::init()
{
    // A device that is not a CPc, or whose UDP process has another type, leaves m_udp null, and
    // the service then cannot be switched on.
    auto* pc = dynamic_cast<Device::CPc*>(getDevice());
    m_udp = pc ? dynamic_cast<Udp::CUdpProcess*>(pc->getUdp()) : nullptr;
}

void CDnsServerProcess::setEnabled(bool on)
{
    // Asking for the current state returns early, so port 53 is not registered or given back twice
    // in a row.
    if (on == m_enabled || !m_udp)
        return;
    m_enabled = on;
    if (on) {
        if (!hasLowerProcess(m_udp))
            addLowerProcess(m_udp);
        m_udp->addEntryToMapTable(this, kPort);
    } else {
        m_udp->removeEntryFromMapTable(this, kPort);
        removeLowerProcess(m_udp);
    }
}

bool CDnsServerProcess::processReceive(Traffic::CSignal* signal, Port::CPort*, Param::CParam* param, CProcess*,
    Traffic::CFrameInstance* frame)
{
    const auto* header = dynamic_cast<const CDnsHeader*>(signal);
    const auto* udp = dynamic_cast<const Param::CUdpParam*>(param);
    // Responses are refused as well, so a reply landing here is not answered in turn. The UDP
    // parameters are required because the reply's addresses and ports are taken from them.
    if (!header || !udp || !m_enabled || header->isResponse()) {
        Traffic::addStep(frame, Catalogue::Dns::CDnsServerProcess_receive_query_invalid);
        if (frame)
            frame->setDropped(true, signal);
        return false;
    }
    return answerQuery(*header, *udp, frame);
}

bool CDnsServerProcess::answerQuery(
    const CDnsHeader& query, const Param::CUdpParam& received, Traffic::CFrameInstance* frame)
{
    const CDnsQuery* question = query.getQuery();
    if (!question || !m_udp)
        return false;
    Traffic::addStep(frame, Catalogue::Dns::CDnsServerProcess_receive_query_received);
    Param::CUdpParam reply(received.getDestinationAddress(), received.getSourceAddress(),
        received.getDestinationPort(), received.getSourcePort());
    CDnsHeader answer(true);
    answer.addQuery(*question);
    // The key comparison is exact, letter case included. A miss still sends a reply, which carries
    // the question and no answer, so the asker is told instead of left waiting.
    const auto it = m_records.find(question->getName());
    if (it != m_records.end()) {
        answer.addAnswer(CDnsResponse(it->first, it->second));
        Traffic::addStep(frame, Catalogue::Dns::CDnsServerProcess_send_ip);
    } else {
        Traffic::addStep(frame, Catalogue::Dns::CDnsServerProcess_send_ip_notFound);
    }
    return m_udp->processSend(&answer, nullptr, &reply, this, frame);
}

bool CDnsServerProcess::addRecord(const std::string& name, const CIpAddress& address)
{
    if (!isValidHostName(name))
        return false;
    m_records[name] = address;
    return true;
}

void CDnsServerProcess::removeRecord(const std::string& name)
{
    m_records.erase(name);
}

std::pair<std::string, CIpAddress> CDnsServerProcess::getRecordAt(int index) const
{
    if (index < 0 || index >= getRecordCount())
        throw Util::CEngineException("out of range exception.");
    // Positions follow the map's name order, not the order of insertion, so adding a record can
    // shift them: with "b" and "c" stored, index 0 is "b", and after adding "a" it is "a".
    const auto it = std::next(m_records.begin(), index);
    return { it->first, it->second };
}

CIpAddress CDnsServerProcess::lookUp(const std::string& name) const
{
    const auto it = m_records.find(name);
    return it == m_records.end() ? CIpAddress() : it->second;
}

Activity::CTreeNode* CDnsServerProcess::compare()
{
    using namespace Catalogue::Dns;
    Activity::CTreeNode* root = Device::serviceSwitchTree(kItemDnsServer, kItemDnsEnable, m_enabled);
    auto* names = new Activity::CTreeNode(0, kItemDomainNames.label(), kItemDomainNames.key());
    for (const auto& [name, address] : m_records) {
        const QString text = QString::fromStdString(name);
        // The bare name serves as the node's text, and compareWith reads it back from there to
        // find the record; changing one side means changing the other.
        names->addChild(
            new Activity::CTreeNode(0, kItemRecordName.label().replace(QStringLiteral("[[NAME]]"), text), text, text, true));
    }
    root->addChild(names);
    return root;
}

void CDnsServerProcess::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    using namespace Catalogue::Dns;
    const auto* answer = dynamic_cast<const CDnsServerProcess*>(other);
    if (!node || !answer)
        return;
    Device::compareServiceSwitch(node, kItemDnsEnable, m_enabled, answer->m_enabled);
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        if (child->getText() != kItemDomainNames.key())
            continue;
        // Without record nodes the loop below has nothing to check, so the group itself is marked
        // as met.
        if (child->getChildCount() == 0)
            child->setChecked(true);
        for (int j = 0; j < child->getChildCount(); ++j) {
            Activity::CTreeNode* record = child->getChild(j);
            const QString resolved = record->getResolvedValue();
            // A resolved value takes precedence over the node's text as the name to look up.
            const std::string name = (resolved.isEmpty() ? record->getText() : resolved).toStdString();
            const CIpAddress mine = lookUp(name);
            const CIpAddress theirs = answer->lookUp(name);
            // lookUp returns an invalid address for an unknown name, so equality alone could match
            // two misses. Both addresses must be valid before they are compared.
            record->setChecked(hasRecord(name) && mine.isValid() && theirs.isValid() && mine == theirs);
        }
    }
}

void CDnsServerProcess::populate(Activity::CTreeNode* node)
{
    Device::populateServiceSwitch(node, Catalogue::Dns::kItemDnsEnable, *this);
}

QDomElement CDnsServerProcess::serialize(QDomDocument& doc) const
{
    // ENABLED has to stay the first child and MAPPINGS the second, because deserialize goes by
    // position and not by tag name.
    QDomElement element = doc.createElement(QStringLiteral("DNS_SERVER"));
    QDomElement enabled = doc.createElement(QStringLiteral("ENABLED"));
    enabled.appendChild(doc.createTextNode(m_enabled ? QStringLiteral("1") : QStringLiteral("0")));
    element.appendChild(enabled);
    QDomElement mappings = doc.createElement(QStringLiteral("MAPPINGS"));
    for (const auto& [name, address] : m_records) {
        QDomElement record = doc.createElement(QStringLiteral("NAME"));
        record.setAttribute(QStringLiteral("name"), QString::fromStdString(name));
        record.appendChild(doc.createTextNode(QString::fromStdString(address.toString())));
        mappings.appendChild(record);
    }
    element.appendChild(mappings);
    return element;
}

bool CDnsServerProcess::deserialize(const QDomElement& element, QString* error)
{
    auto fail = [error](const QString& message) {
        if (error)
            *error = QStringLiteral("DNS_SERVER element: %1").arg(message);
        return false;
    };
    if (element.tagName() != QLatin1String("DNS_SERVER"))
        return fail(QStringLiteral("a DNS_SERVER element was expected, not %1.").arg(element.tagName()));
    if (Util::nestsDeeperThan(element, Util::kMaxElementNesting))
        return fail(Util::nestingError(QStringLiteral("DNS_SERVER")));
    // Taken by position, whatever the children are called.
    const QDomElement enabled = element.firstChildElement();
    const QString switchText = Util::elementText(enabled).trimmed();
    // An element without children reads as switched off with no mappings; a switch text that is
    // not a number fails the read.
    const std::optional<std::uint32_t> on = enabled.isNull() ? 0 : Util::readUnsigned(switchText);
    if (!on)
        return fail(QStringLiteral("the service switch \"%1\" is not a number.").arg(switchText));
    // Work is done on a copy, so a failure halfway through the list leaves the live table
    // untouched. The copy starts from the current records: names not listed in the element stay,
    // and listed ones take the new address.
    std::map<std::string, CIpAddress> records = m_records;
    std::set<std::string> listed; // a name given twice would keep only its last address
    const QDomElement mappings = enabled.nextSiblingElement();
    for (QDomElement record = mappings.firstChildElement(); !record.isNull(); record = record.nextSiblingElement()) {
        const std::string name = record.attribute(QStringLiteral("name")).toStdString();
        const std::string dotted = Util::elementText(record).trimmed().toStdString();
        if (!isValidHostName(name))
            return fail(QStringLiteral("\"%1\" is not a valid domain name.").arg(QString::fromStdString(name)));
        if (!CIpAddress::isValidAddress(dotted))
            return fail(QStringLiteral("\"%1\" is not an IP address.").arg(QString::fromStdString(dotted)));
        // Duplicates are checked against the names read so far, not against the copy, which may
        // already hold the name from before the read. Such a name is overwritten, while one listed
        // twice in the element fails.
        if (!listed.insert(name).second)
            return fail(QStringLiteral("the name \"%1\" is listed twice.").arg(QString::fromStdString(name)));
        records[name] = CIpAddress(dotted);
    }
    m_records = std::move(records);
    // Reached only after every record has passed. Any non-zero number switches on, so "2" acts
    // like "1"; init must have run before, or the switch is ignored.
    setEnabled(*on != 0);
    return true;
}

} // namespace Dns
