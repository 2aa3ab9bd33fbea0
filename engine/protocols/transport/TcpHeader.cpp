#include "engine/protocols/transport/TcpHeader.h"

#include "engine/protocols/transport/SegmentXml.h"

#include <QtXml/QDomDocument>

namespace Tcp {

CTcpHeader::CTcpHeader(Traffic::CPdu* payload, std::uint32_t sourcePort, std::uint32_t destinationPort,
    std::uint32_t sequenceNumber, std::uint32_t acknowledgementNumber, std::uint8_t flags)
    : CSegmentHeader(payload, sourcePort, destinationPort)
    , m_sequenceNumber(sequenceNumber)
    , m_acknowledgementNumber(acknowledgementNumber)
    , m_flags(flags)
{
}

CTcpHeader* CTcpHeader::clone() const
{
    return new CTcpHeader(*this);
}

QString CTcpHeader::getClassName() const
{
    return QStringLiteral("CTcpHeader");
}

int CTcpHeader::getSize() const
{
    return CSegmentHeader::getSize() + kOwnSize;
}

QDomElement CTcpHeader::serialize(QDomDocument& doc) const
{
    return Transport::Xml::writeSegment(*this, doc, m_length);
}

bool CTcpHeader::deserialize(const QDomElement& element)
{
    std::uint32_t length = m_length;
    if (!Transport::Xml::readSegment(*this, element, 255, length))
        return false;
    m_length = static_cast<std::uint8_t>(length);
    return true;
}

bool CTcpHeader::isPureAck() const
{
    return isAck() && !hasPayload() && !isFin() && !isRst() && !isSyn();
}

void CTcpHeader::setFlags(std::uint8_t flags, bool replace)
{
    m_flags = replace ? flags : static_cast<std::uint8_t>(m_flags | flags);
}

QString CTcpHeader::getFlagText() const
{
    QString text;
    if (isFin())
        text += QStringLiteral("FIN+");
    if (isSyn())
        text += QStringLiteral("SYN+");
    if (isRst())
        text += QStringLiteral("RST+");
    if (isPsh())
        text += QStringLiteral("PUSH+");
    if (isAck())
        text += QStringLiteral("ACK+");
    text.chop(1);
    return text;
}

QDomElement CTcpBuffer::serialize(QDomDocument& doc) const
{
    return doc.createElement(QStringLiteral("PDU"));
}

CTcpHeader* CTcpBuffer::frontAsTcpHeader() const
{
    return dynamic_cast<CTcpHeader*>(front());
}

Traffic::CPdu* CTcpBuffer::at(int index) const
{
    if (index < 0 || index >= size())
        return nullptr;
    return m_pdus[static_cast<std::size_t>(index)];
}

void CTcpBuffer::removeAt(int index)
{
    if (index >= 0 && index < size())
        m_pdus.erase(m_pdus.begin() + index);
}

void CTcpBuffer::insertAt(int index, Traffic::CPdu* pdu)
{
    if (index < 0 || index > size())
        index = size();
    m_pdus.insert(m_pdus.begin() + index, pdu);
}

bool CTcpBuffer::append(Traffic::CPdu* pdu)
{
    if (m_pdus.size() > m_capacity)
        return false;
    m_pdus.push_back(pdu);
    return true;
}

void CTcpBuffer::removeFront()
{
    if (!m_pdus.empty())
        m_pdus.erase(m_pdus.begin());
}

} // namespace Tcp
