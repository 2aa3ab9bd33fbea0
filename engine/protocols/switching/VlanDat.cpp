/*
 * Holds the content of a VLAN database file: a VLAN count and optional VLANS and VTP elements. The
 * elements are deep copies kept in the object's own document, and serialize imports them into the
 * target document. The registered creator turns a saved node back into such an object through
 * deserialize.
 */
#include "engine/protocols/switching/VlanDat.h"

#include "engine/catalogue/FileFactory.h"

#include <memory>

namespace Switching {

CVlanDatFileContent::CVlanDatFileContent(const CVlanDatFileContent& other)
    : File::CFileContent(other)
    , m_vlanCount(other.m_vlanCount)
{
    // QDomElement is a handle to shared nodes, so copying the members would let both objects edit
    // one tree. The setters import the elements into this object's document instead.
    setVlansElement(other.m_vlans);
    setVtpElement(other.m_vtp);
}

QDomElement CVlanDatFileContent::copyIn(const QDomElement& element)
{
    // A null element stays null, which serialize takes as nothing to write.
    if (element.isNull())
        return QDomElement();
    return m_doc.importNode(element, true).toElement();
}

void CVlanDatFileContent::setVlansElement(const QDomElement& element)
{
    m_vlans = copyIn(element);
}

void CVlanDatFileContent::setVtpElement(const QDomElement& element)
{
    m_vtp = copyIn(element);
}

int CVlanDatFileContent::getSize() const
{
    // Five VLANs give 5 * 60 + 256 = 556. The product is formed in 64 bits so that it does not
    // wrap before the cast.
    return static_cast<int>(static_cast<std::int64_t>(m_vlanCount) * 60 + 256);
}

QDomElement CVlanDatFileContent::serialize(QDomDocument& doc) const
{
    QDomElement content = doc.createElement(QStringLiteral("FILE_CONTENT"));
    content.setAttribute(QStringLiteral("class"), QString::fromLatin1(kClassName));
    QDomElement count = doc.createElement(QStringLiteral("VLAN_COUNT"));
    count.appendChild(doc.createTextNode(QString::number(m_vlanCount)));
    content.appendChild(count);
    if (!m_vlans.isNull())
        content.appendChild(doc.importNode(m_vlans, true));
    if (!m_vtp.isNull())
        content.appendChild(doc.importNode(m_vtp, true));
    return content;
}

void CVlanDatFileContent::registerFactory()
{
    // The key is the text serialize writes as the class attribute; the two must stay the same for
    // saved files to be read back.
    File::getContentFactoryMap().registerCreator(QString::fromLatin1(kClassName),
        [](const QDomNode& node) -> std::unique_ptr<File::CFileContent> {
            auto content = std::make_unique<CVlanDatFileContent>();
            content->deserialize(node.toElement());
            return content;
        });
}

bool CVlanDatFileContent::deserialize(const QDomElement& element)
{
    const QDomElement count = element.firstChildElement(QStringLiteral("VLAN_COUNT"));
    bool ok = false;
    // A missing VLAN_COUNT yields null nodes and an empty text, which fails to parse and gives 0,
    // as does a non-decimal text.
    const std::uint32_t value = count.firstChild().nodeValue().trimmed().toUInt(&ok, 10);
    m_vlanCount = ok ? value : 0;
    const QDomElement vlans = element.firstChildElement(QStringLiteral("VLANS"));
    // An absent element leaves the one already held in place, whereas the count is always
    // replaced.
    if (!vlans.isNull())
        setVlansElement(vlans);
    const QDomElement vtp = element.firstChildElement(QStringLiteral("VTP"));
    if (!vtp.isNull())
        setVtpElement(vtp);
    return true;
}

} // namespace Switching
