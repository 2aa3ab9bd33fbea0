#include "engine/core/Pdu.h"

#include "engine/core/PduTable.h"

#include <QtXml/QDomDocument>
#include <QtXml/QDomText>

#include <memory>

namespace Traffic
{

std::shared_ptr<CSignal> share(CSignal* owned)
{
    if (!owned)
        return nullptr;
    return std::shared_ptr<CSignal>(owned, std::default_delete<CSignal>(), Util::CSmallAllocator<CSignal>());
}

namespace
{

const char* const kPduTag = "PDU";
const char* const kTypeTag = "TYPE";

QDomElement textElement(QDomDocument& doc, const QString& tag, const QString& text)
{
    QDomElement element = doc.createElement(tag);
    element.appendChild(doc.createTextNode(text));
    return element;
}

// The n-th child element (0 = first), or a null element.
QDomElement childElementAt(const QDomElement& element, int index)
{
    QDomElement child = element.firstChildElement();
    for (int i = 0; i < index && !child.isNull(); ++i)
        child = child.nextSiblingElement();
    return child;
}

// Reads an optional unsigned decimal: no text keeps the value, a bad one fails.
bool readUnsigned(const QDomElement& child, std::uint32_t& value)
{
    if (child.isNull() || !child.firstChild().isText())
        return true;
    const QString text = child.firstChild().toText().data();
    bool ok = false;
    const qulonglong parsed = text.toULongLong(&ok, 10);
    if (!ok || parsed > 0xFFFFFFFFull || text.startsWith(QLatin1Char('+'))
        || text.startsWith(QLatin1Char('-')))
        return false;
    value = static_cast<std::uint32_t>(parsed);
    return true;
}

} // namespace

CSignal* CSignal::clone() const
{
    return new CSignal(*this);
}

QString CSignal::getClassName() const
{
    return QStringLiteral("CSignal");
}

CPdu* CPdu::clone() const
{
    return new CPdu(*this);
}

QString CPdu::getClassName() const
{
    return QStringLiteral("CPdu");
}

int CPdu::getSize() const
{
    return 0;
}

QDomElement CPdu::serialize(QDomDocument& doc) const
{
    return doc.createElement(kPduTag);
}

bool CPdu::deserialize(const QDomElement& element)
{
    return element.tagName() == QLatin1String(kPduTag);
}

CHeader::CHeader(CPdu* payload)
    : m_payload(payload)
{
}

CHeader::CHeader(const CHeader& other)
    : CPdu(other)
    , m_payload(other.m_payload ? other.m_payload->clone() : nullptr)
{
}

CHeader::~CHeader()
{
    delete m_payload;
}

CHeader* CHeader::clone() const
{
    return new CHeader(*this);
}

QString CHeader::getClassName() const
{
    return QStringLiteral("CHeader");
}

int CHeader::getSize() const
{
    return m_payload ? m_payload->getSize() : 0;
}

QDomElement CHeader::serialize(QDomDocument& doc) const
{
    QDomElement element = CPdu::serialize(doc);
    // Kept as files have always carried it: the IP header owns this name.
    element.appendChild(textElement(doc, kTypeTag, QStringLiteral("CIpHeader")));
    return element;
}

void CHeader::setPayload(CPdu* payload)
{
    if (payload == m_payload)
        return;
    delete m_payload;
    m_payload = payload;
}

CPdu* CHeader::detachPayload()
{
    CPdu* payload = m_payload;
    m_payload = nullptr;
    return payload;
}

bool CHeader::readPayload(const QDomElement& element, QString* error)
{
    CPdu* payload = createPduFromXml(element, error);
    if (!payload)
        return false;
    setPayload(payload);
    return true;
}

CSegmentHeader::CSegmentHeader(CPdu* payload, std::uint32_t sourcePort, std::uint32_t destinationPort)
    : CHeader(payload)
    , m_sourcePort(sourcePort)
    , m_destinationPort(destinationPort)
{
}

CSegmentHeader* CSegmentHeader::clone() const
{
    return new CSegmentHeader(*this);
}

QString CSegmentHeader::getClassName() const
{
    return QStringLiteral("CSegmentHeader");
}

int CSegmentHeader::getSize() const
{
    return CHeader::getSize() + 12;
}

QDomElement CSegmentHeader::serialize(QDomDocument& doc) const
{
    QDomElement element = CHeader::serialize(doc);
    QDomElement type = element.firstChildElement(kTypeTag);
    type.replaceChild(doc.createTextNode(getClassName()), type.firstChild());
    element.appendChild(textElement(doc, QStringLiteral("SRC"), QString::number(m_sourcePort)));
    element.appendChild(textElement(doc, QStringLiteral("DST"), QString::number(m_destinationPort)));
    element.appendChild(textElement(doc, QStringLiteral("CHK"), QString::number(m_checksum)));
    if (getPayload())
        element.appendChild(getPayload()->serialize(doc));
    return element;
}

bool CSegmentHeader::deserialize(const QDomElement& element)
{
    if (!CHeader::deserialize(element))
        return false;
    // Counted from TYPE as the first child.
    if (!readUnsigned(childElementAt(element, 1), m_sourcePort))
        return false;
    if (!readUnsigned(childElementAt(element, 2), m_destinationPort))
        return false;
    if (!readUnsigned(childElementAt(element, 3), m_checksum))
        return false;
    const QDomElement payload = childElementAt(element, 4);
    return payload.isNull() || readPayload(payload);
}

} // namespace Traffic
