// The LINK element of the network file: the link type and, for a cable, its length, its two ends by device
// number and port name, the copper kind and the DCE end.

#include "engine/ports/LinkElement.h"

#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortType.h"
#include "engine/ports/SavedElement.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QLocale>
#include <QtXml/QDomDocument>

#include <cmath>
#include <iterator>

// Writes links to the XML of the network file and reads them back, checking everything before
// anything is joined. Writing goes from the base class outward: the link makes the LINK element,
// the cable hangs its CABLE element in it, and copper and serial cables then append their own
// children to that. Reading takes a reader through the children in the order they were written,
// resolves device numbers and port names against the network, and attaches the ends only as its
// last failing step. The network's devices must therefore exist before its cables are read, and
// errors travel through the reader and the optional error string.
Q_LOGGING_CATEGORY(lcLinkElement, "cx.engine.links", QtWarningMsg)

namespace Link {
namespace {

// Indexed by ELinkType, so the order must follow the enum values: type 6 writes "eCoaxial", and
// that text reads back as 6.
const char* const kLinkTypeTexts[]
    = { "eCopper", "eFiber", "eSerial", "eSmartSerial", "ePhoneLine", "eOmnidirectional", "eCoaxial" };
// Indexed by CCopper::ECopperType under the same rule, so entry 1 has to be the cross-over kind.
const char* const kCopperTypeTexts[] = { "eStraightThrough", "eCrossOver", "eRollOver", "eCustomCopper" };

// Exact, case-sensitive match; the index found doubles as the enum value, and -1 means an unknown
// text.
int indexOfText(const char* const* texts, int count, const QString& text)
{
    for (int i = 0; i < count; ++i) {
        if (text == QLatin1String(texts[i]))
            return i;
    }
    return -1;
}

// Writes the device's save order, which readDevice takes as an index into the network's devices,
// so the two numberings must agree when a file is written. A free end gives -1, which readDevice
// refuses.
QString deviceNumberText(const Port::CPort* port)
{
    const Device::CDevice* device = port ? port->getDevice() : nullptr;
    return QString::number(device ? device->getSaveOrder() : -1);
}

QString portNameText(const Port::CPort* port)
{
    return port ? QString::fromStdString(port->getName()) : QString();
}

// The device that a saved device number names, the offset added; null, with the error set, when the text is
// no whole number or names no device of the network.
Device::CDevice* readDevice(Util::CChildReader& reader, const char* name, const CNetwork& network, int offset)
{
    const std::optional<QString> text = reader.nextText(name);
    if (!text)
        return nullptr;
    const std::optional<std::int64_t> number = Util::readInteger(*text);
    // Tested before the offset is added: with an offset of 5, a stored -1 would otherwise become 4
    // and name an unrelated device.
    if (!number || *number < 0) {
        reader.fail(
            QStringLiteral("CABLE element: %1 \"%2\" is no device number.").arg(QLatin1String(name), *text));
        return nullptr;
    }
    // With an offset of 10, a stored 2 becomes device 12, which needs a network of at least 13
    // devices.
    const std::int64_t index = *number + offset;
    if (index < 0 || index >= static_cast<std::int64_t>(network.getNumberOfDevices())) {
        reader.fail(QStringLiteral("CABLE element: %1 names device %2, but the network has %3 devices.")
                        .arg(QLatin1String(name))
                        .arg(index)
                        .arg(network.getNumberOfDevices()));
        return nullptr;
    }
    return network.getDeviceByIndex(static_cast<unsigned int>(index));
}

// Takes the text even when the device is null, and then adds no error of its own, so the message
// readDevice has set stays the one reported.
Port::CPort* readPort(Util::CChildReader& reader, const char* name, Device::CDevice* device)
{
    const std::optional<QString> text = reader.nextText(name);
    if (!text || !device)
        return nullptr;
    Port::CPort* port = device->getPort(text->toStdString());
    if (!port)
        reader.fail(
            QStringLiteral("CABLE element: device \"%1\" has no port \"%2\".").arg(device->getName(), *text));
    return port;
}

// Needs a port that is not null; a port without a device is described with an empty device name.
QString describe(const Port::CPort* port)
{
    const Device::CDevice* device = port->getDevice();
    return QStringLiteral("port \"%1\" of \"%2\"")
        .arg(QString::fromStdString(port->getName()), device ? device->getName() : QString());
}

} // namespace

QString linkTypeText(int type)
{
    if (type < 0 || type >= static_cast<int>(std::size(kLinkTypeTexts)))
        return QString();
    return QString::fromLatin1(kLinkTypeTexts[type]);
}

int linkTypeFromText(const QString& text)
{
    return indexOfText(kLinkTypeTexts, static_cast<int>(std::size(kLinkTypeTexts)), text);
}

// The caller has to take ownership of the new cable. Its zero length and straight-through kind
// only hold until deserialize32 sets the values from the file.
CCable* createCableForText(const QString& text)
{
    switch (linkTypeFromText(text)) {
    case eCopper:
        return new CCopper(CCopper::eStraightThrough, 0.0);
    case eFiber:
        return new CFiber(0.0);
    case eSerial:
    // Becomes a plain CSerial, whose link type is eSerial, so a cable read as "eSmartSerial" is
    // written back as "eSerial".
    case eSmartSerial:
        return new CSerial(0.0);
    case ePhoneLine:
        return new CPhoneLine(0.0);
    case eCoaxial:
        return new CCoaxialLine(0.0);
    // Reached for unknown texts and for eOmnidirectional, which is no cable.
    default:
        return nullptr;
    }
}

QDomElement CLink::serialize(QDomDocument& doc) const
{
    QDomElement link = doc.createElement(QStringLiteral("LINK"));
    Util::appendTextChild(doc, link, QStringLiteral("TYPE"), linkTypeText(getLinkType()));
    return link;
}

// Only checks the type and stores nothing, since the type of a link is fixed by its class.
bool CLink::deserialize(const QDomElement& link, const CNetwork&, QString* error)
{
    Util::CChildReader reader(link, Util::CChildReader::eByName, error);
    const std::optional<QString> type = reader.nextText("TYPE");
    if (!type)
        return false;
    if (linkTypeFromText(*type) < 0) {
        reader.fail(QStringLiteral("Unknown type of link: %1").arg(*type));
        return false;
    }
    return true;
}

// The offset is dropped because this element level holds no device numbers.
bool CLink::deserialize32(const QDomElement& link, const CNetwork& network, int, QString* error)
{
    return deserialize(link, network, error);
}

QDomElement CCable::serialize(QDomDocument& doc) const
{
    QDomElement link = CLink::serialize(doc);
    QDomElement cable = doc.createElement(QStringLiteral("CABLE"));
    // Up to six significant digits, as short as they go: 0, 1, 1.5, 1e+06.
    // The shortest text that reads back as the same number: six digits would turn 399999.9 m into 400000 m
    // and its 1 ms delay into 2 ms.
    Util::appendTextChild(
        doc, cable, QStringLiteral("LENGTH"), QString::number(m_length, 'g', QLocale::FloatingPointShortest));
    // PORT occurs twice and only its position tells which end it names, so each must directly
    // follow its FROM or TO; readEnds reads in the same order.
    Util::appendTextChild(doc, cable, QStringLiteral("FROM"), deviceNumberText(m_endA));
    Util::appendTextChild(doc, cable, QStringLiteral("PORT"), portNameText(m_endA));
    Util::appendTextChild(doc, cable, QStringLiteral("TO"), deviceNumberText(m_endB));
    Util::appendTextChild(doc, cable, QStringLiteral("PORT"), portNameText(m_endB));
    link.appendChild(cable);
    return link;
}

bool CCable::deserialize(const QDomElement& cable, const CNetwork& network, QString* error)
{
    // A virtual call, so copper and serial cables read their extra children through this entry as
    // well.
    return deserialize32(cable, network, 0, error);
}

bool CCable::deserialize32(const QDomElement& cable, const CNetwork& network, int offset, QString* error)
{
    Util::CChildReader reader(cable, Util::CChildReader::eByName, error);
    CEnds ends;
    return readEnds(reader, network, offset, ends) && applyEnds(ends, error);
}

QDomElement CCable::cableElement(const QDomElement& link)
{
    return link.firstChildElement(QStringLiteral("CABLE"));
}

// Fills ends only with ports that exist and that the cable accepts. It leaves the reader behind
// the second PORT, where the copper and serial readers go on with their own children.
bool CCable::readEnds(Util::CChildReader& reader, const CNetwork& network, int offset, CEnds& ends) const
{
    if (reader.failed())
        return false;
    const std::optional<QString> length = reader.nextText("LENGTH");
    Device::CDevice* deviceA = readDevice(reader, "FROM", network, offset);
    Port::CPort* portA = readPort(reader, "PORT", deviceA);
    Device::CDevice* deviceB = readDevice(reader, "TO", network, offset);
    Port::CPort* portB = readPort(reader, "PORT", deviceB);
    // One check covers the five reads above, and it must come before the length and the ports are
    // dereferenced.
    if (reader.failed())
        return false;
    // A text that is no length, or no length a cable can have, reads as 0.
    bool isNumber = false;
    const double metres = length->toDouble(&isNumber);
    // "abc", "-5", "inf" and "nan" all give 0 and the cable is still read; only a missing LENGTH
    // fails.
    ends.length = isNumber && std::isfinite(metres) && metres >= 0.0 ? metres : 0.0;
    ends.from = portA;
    ends.to = portB;
    for (const Port::CPort* port : { portA, portB }) {
        if (!isPortAccepted(port)) {
            reader.fail(QStringLiteral("CABLE element: a cable of type %1 does not take %2 (%3).")
                            .arg(linkTypeText(getLinkType()), describe(port),
                                QString::fromLatin1(Port::portTypeInfo(port->getType()).enumText)));
            return false;
        }
        // Two cables at one port: the file is damaged, and the port could not tell which one it sends on.
        if (port->getLink() && port->getLink() != this) {
            reader.fail(
                QStringLiteral("CABLE element: %1 is joined by another link already.").arg(describe(port)));
            return false;
        }
    }
    // setToPort would refuse this too, but only after end A had been attached.
    if (deviceA == deviceB) {
        reader.fail(QStringLiteral("CABLE element: both ends are on device \"%1\".").arg(deviceA->getName()));
        return false;
    }
    return true;
}

// Call it only after readEnds has passed: connectPorts attaches end A before it tries end B, so a
// late refusal would leave the cable half joined.
bool CCable::applyEnds(const CEnds& ends, QString* error)
{
    setLength(ends.length);
    if (connectPorts(ends.from, ends.to))
        return true;
    Util::setReadError(error, QStringLiteral("CABLE element: the cable could not join its two ports."));
    return false;
}

QDomElement CCopper::serialize(QDomDocument& doc) const
{
    QDomElement link = CCable::serialize(doc);
    // A QDomElement is a handle to a shared node, so what is appended here shows up inside the
    // returned link.
    QDomElement cable = cableElement(link);
    // setCopperType takes any int, so the range is tested before the table is indexed; an unknown
    // kind writes an empty TYPE.
    const bool known = m_copperType >= 0 && m_copperType < static_cast<int>(std::size(kCopperTypeTexts));
    Util::appendTextChild(doc, cable, QStringLiteral("TYPE"),
        known ? QString::fromLatin1(kCopperTypeTexts[m_copperType]) : QString());
    return link;
}

bool CCopper::deserialize32(const QDomElement& cable, const CNetwork& network, int offset, QString* error)
{
    Util::CChildReader reader(cable, Util::CChildReader::eByName, error);
    CEnds ends;
    if (!readEnds(reader, network, offset, ends))
        return false;
    const std::optional<QString> kind = reader.nextText("TYPE");
    if (!kind)
        return false;
    const int copperType
        = indexOfText(kCopperTypeTexts, static_cast<int>(std::size(kCopperTypeTexts)), *kind);
    if (copperType < 0) {
        reader.fail(QStringLiteral("CABLE element: \"%1\" is no kind of copper cable.").arg(*kind));
        return false;
    }
    // Set before the ends are attached, because attaching makes ports update their status and
    // hasCorrectWiring answers from this value.
    setCopperType(copperType);
    return applyEnds(ends, error);
}

QDomElement CSerial::serialize(QDomDocument& doc) const
{
    QDomElement link = CCable::serialize(doc);
    QDomElement cable = cableElement(link);
    // A cable without a DCE end writes both texts empty.
    Util::appendTextChild(
        doc, cable, QStringLiteral("DCEDEV"), m_dcePort ? deviceNumberText(m_dcePort) : QString());
    // portNameText already gives an empty text for null, while deviceNumberText would write -1,
    // hence the test for the device above.
    Util::appendTextChild(doc, cable, QStringLiteral("DCEPORT"), portNameText(m_dcePort));
    return link;
}

bool CSerial::deserialize32(const QDomElement& cable, const CNetwork& network, int offset, QString* error)
{
    Util::CChildReader reader(cable, Util::CChildReader::eByName, error);
    CEnds ends;
    if (!readEnds(reader, network, offset, ends))
        return false;
    Port::CPort* dce = nullptr;
    // Looks ahead without taking the elements: one filled text is enough to demand a complete DCE
    // end, and only two empty ones mean there is none.
    const QDomElement dceDevice = reader.peek();
    const QDomElement dcePort = dceDevice.nextSiblingElement();
    if (!Util::elementText(dceDevice).isEmpty() || !Util::elementText(dcePort).isEmpty()) {
        // The same offset applies as for the ends: pasted with offset 10, ends 2 and 3 become 12
        // and 13, and a DCEDEV of 2 becomes 12.
        Device::CDevice* device = readDevice(reader, "DCEDEV", network, offset);
        dce = readPort(reader, "DCEPORT", device);
        if (dce && dce != ends.from && dce != ends.to)
            reader.fail(
                QStringLiteral("CABLE element: the DCE end, %1, is no end of the cable.").arg(describe(dce)));
    } else {
        reader.next("DCEDEV");
        reader.next("DCEPORT");
    }
    // Covers both branches, before the cable or its ports are changed.
    if (reader.failed())
        return false;
    if (!applyEnds(ends, error)) {
        qCDebug(lcLinkElement).noquote().nospace() << "CSerial deserialize CCable returned false";
        return false;
    }
    // Must follow applyEnds: setDcePort ignores a port that is not yet an end, and detaching an
    // old end clears the DCE port. Null removes an earlier DCE end.
    setDcePort(dce);
    return true;
}

} // namespace Link
