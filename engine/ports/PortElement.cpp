// The PORT element of the network file: the settings that every port kind shares.

#include "engine/core/Scheduler.h"
#include "engine/ports/Port.h"
#include "engine/ports/SavedElement.h"

#include <QtXml/QDomDocument>

#include <utility>

namespace Port {
namespace {

// Older files had one negotiation flag in place of the bandwidth and duplex flags.
const QString kOldAutoNegotiate = QStringLiteral("AUTONEGOTIATE");

// Tells the layouts apart by the sixth child. The loop takes five steps from the first child, past
// TYPE, POWER, PINS, BANDWIDTH and FULLDUPLEX. The current layout has AUTONEGOTIATEBANDWIDTH
// there, which is not equal to the old tag, and an element with fewer than six children counts as
// current.
bool isOlderLayout(const QDomElement& element)
{
    QDomElement child = element.firstChildElement();
    for (int i = 1; i < 6 && !child.isNull(); ++i)
        child = child.nextSiblingElement();
    return !child.isNull() && child.tagName() == kOldAutoNegotiate;
}

// Returns no address if the child cannot be read or its text is malformed. The second case is
// reported through the reader, so deserialize() needs just one failed() check after all its reads.
std::optional<CMacAddress> readMac(Util::CChildReader& reader, const char* name)
{
    const std::optional<QString> text = reader.nextText(name);
    if (!text)
        return std::nullopt;
    const std::string address = text->toStdString();
    if (!CMacAddress::isValid(address)) {
        reader.fail(
            QStringLiteral("PORT element: %1 \"%2\" is no MAC address.").arg(QLatin1String(name), *text));
        return std::nullopt;
    }
    return CMacAddress(address);
}

// The older layout is read by position; the current one by name.
Util::CChildReader baseChildren(const QDomElement& element, QString* error)
{
    return Util::CChildReader(element,
        isOlderLayout(element) ? Util::CChildReader::eByPosition : Util::CChildReader::eByName, error);
}

} // namespace

// Writes the eleven children shared by the port kinds. Their number and order matter:
// ownChildren() skips exactly eleven, and isOlderLayout() looks at the sixth, so a new setting
// here means changing both the reading code and that count.
QDomElement CPort::serialize(QDomDocument& doc) const
{
    QDomElement port = doc.createElement(QStringLiteral("PORT"));
    Util::appendTextChild(
        doc, port, QStringLiteral("TYPE"), QString::fromLatin1(portTypeInfo(m_type).enumText));
    Util::appendTextChild(doc, port, QStringLiteral("POWER"), Util::boolText(m_power));
    Util::appendTextChild(doc, port, QStringLiteral("PINS"), Util::boolText(m_wiringClass));
    Util::appendTextChild(doc, port, QStringLiteral("BANDWIDTH"), QString::number(m_bandwidth));
    Util::appendTextChild(doc, port, QStringLiteral("FULLDUPLEX"), Util::boolText(m_fullDuplex));
    Util::appendTextChild(
        doc, port, QStringLiteral("AUTONEGOTIATEBANDWIDTH"), Util::boolText(m_autoNegotiateBandwidth));
    Util::appendTextChild(
        doc, port, QStringLiteral("AUTONEGOTIATEDUPLEX"), Util::boolText(m_autoNegotiateDuplex));
    Util::appendTextChild(
        doc, port, QStringLiteral("MACADDRESS"), QString::fromStdString(m_macAddress.toString()));
    Util::appendTextChild(
        doc, port, QStringLiteral("BIA"), QString::fromStdString(m_burnedInAddress.toString()));
    Util::appendTextChild(doc, port, QStringLiteral("CLOCKRATE"), QString::number(m_clockRate));
    Util::appendTextChild(doc, port, QStringLiteral("DESCRIPTION"), m_description);
    return port;
}

// Empties the stored bandwidth or duplex mode wherever its negotiation flag is "true", in the
// given element and in every PORT below it. QDomElement is a handle to shared data, so the
// caller's document changes although the parameter is const.
void CPort::clearNegotiatedValues(const QDomElement& element)
{
    const auto clear = [](const QDomElement& port) {
        for (const auto& [flag, value] : { std::pair { "AUTONEGOTIATEBANDWIDTH", "BANDWIDTH" },
                 std::pair { "AUTONEGOTIATEDUPLEX", "FULLDUPLEX" } }) {
            // Each flag governs only its own value: with bandwidth negotiation on and duplex
            // negotiation off, BANDWIDTH is emptied and FULLDUPLEX keeps its text.
            if (Util::elementText(port.firstChildElement(QLatin1String(flag))) != QLatin1String("true"))
                continue;
            QDomElement negotiated = port.firstChildElement(QLatin1String(value));
            // Only the content goes. The element itself stays, so the number and order of the
            // children remain the same.
            while (!negotiated.firstChild().isNull())
                negotiated.removeChild(negotiated.firstChild());
        }
    };
    // elementsByTagName() finds descendants only, so an element that is itself a PORT is handled
    // separately.
    if (element.tagName() == QLatin1String("PORT"))
        clear(element);
    const QDomNodeList ports = element.elementsByTagName(QStringLiteral("PORT"));
    for (int i = 0; i < ports.count(); ++i)
        clear(ports.at(i).toElement());
}

bool CPort::deserialize(const QDomElement& element, QString* error)
{
    // Made before the tag is tested, because the reader is also the way to report a wrong tag.
    Util::CChildReader reader = baseChildren(element, error);
    if (element.tagName() != QLatin1String("PORT")) {
        reader.fail(QStringLiteral("A PORT element was expected, not %1.").arg(element.tagName()));
        return false;
    }
    const bool older = reader.mode() == Util::CChildReader::eByPosition;

    // The whole element is read before anything is applied, so a malformed one leaves the port as it was.
    reader.next("TYPE"); // the module that made the port fixed its type
    const std::optional<QString> power = reader.nextText("POWER");
    const std::optional<QString> pins = reader.nextText("PINS");
    const std::optional<QString> bandwidth = reader.nextText("BANDWIDTH");
    const std::optional<QString> fullDuplex = reader.nextText("FULLDUPLEX");
    std::optional<QString> negotiateBandwidth;
    std::optional<QString> negotiateDuplex;
    // The single old flag sets both kinds of negotiation. This is also why the older layout has
    // one child fewer.
    if (older) {
        negotiateBandwidth = reader.nextText("AUTONEGOTIATE");
        negotiateDuplex = negotiateBandwidth;
    } else {
        negotiateBandwidth = reader.nextText("AUTONEGOTIATEBANDWIDTH");
        negotiateDuplex = reader.nextText("AUTONEGOTIATEDUPLEX");
    }
    const std::optional<CMacAddress> mac = readMac(reader, "MACADDRESS");
    const std::optional<CMacAddress> bia = readMac(reader, "BIA");
    const std::optional<QString> clockRate = reader.nextText("CLOCKRATE");
    const std::optional<QString> description = reader.nextText("DESCRIPTION");
    // The optionals are dereferenced below without further tests, so this check has to stay
    // between the last read and the first setter.
    if (reader.failed())
        return false;

    // Taken only once the parsing is done, and held until the function returns, so all the
    // settings are applied under one lock.
    Simulation::CEngineLock lock;
    // For the flags, only the exact text "true" switches a setting on; any other text switches it
    // off.
    setPower(*power == QLatin1String("true"));
    setWiringClass(*pins == QLatin1String("true"));
    // A bandwidth of 0 would stall every frame the port sends: such a value, like one that is no number,
    // leaves the type's speed.
    const std::uint32_t kbps = Util::readUnsigned(*bandwidth).value_or(0);
    setBandwidth(kbps ? kbps : portTypeInfo(m_type).defaultBandwidth);
    setFullDuplex(*fullDuplex == QLatin1String("true"));
    setAutoNegotiateBandwidth(*negotiateBandwidth == QLatin1String("true"));
    setAutoNegotiateDuplex(*negotiateDuplex == QLatin1String("true"));
    m_burnedInAddress = *bia;
    setMacAddress(*mac);
    // A clock rate that cannot be read becomes 0 here, whereas populate() would keep the old rate.
    setClockRate(Util::readUnsigned(*clockRate).value_or(0));
    setDescription(*description);
    return true;
}

// Gives a port kind a reader placed just behind the shared children, ready for the settings it
// stores itself. The layout is worked out again from the element, so this does not depend on an
// earlier deserialize() call.
Util::CChildReader CPort::ownChildren(const QDomElement& element, QString* error) const
{
    Util::CChildReader reader = baseChildren(element, error);
    // The older layout has ten shared children and the current one eleven, as its single
    // negotiation flag became two. A wrong count would make a kind start reading at the wrong
    // child.
    reader.skip(reader.mode() == Util::CChildReader::eByPosition ? 10 : 11);
    return reader;
}

} // namespace Port
