#include "engine/protocols/files/FileContent.h"

#include "engine/catalogue/FileFactory.h"
#include "engine/core/XmlText.h"
#include "engine/devices/OsImage.h"
#include "engine/ports/SavedElement.h"
#include "engine/protocols/files/FileExceptions.h"

#include <QtXml/QDomDocument>

#include <array>
#include <typeinfo>

namespace File {

namespace {

constexpr std::array<const char*, 14> kDeviceTypeNames = { "Router", "Switch", "Cloud", "Bridge", "Hub",
    "Repeater", "AccessPoint", "Pc", "Server", "Printer", "WirelessRouter", "IpPhone", "DslModem", "CableModem" };

// Control characters (a banner's delimiter in a configuration line) are escaped so that the file reads back.
QDomElement textElement(QDomDocument& doc, const QString& name, const QString& text)
{
    QDomElement element = doc.createElement(name);
    element.appendChild(doc.createTextNode(Util::escapeXmlText(text)));
    return element;
}

// The element's own text; empty for anything else.
QString textOf(const QDomNode& node)
{
    return Util::elementText(node.toElement());
}

template <class Content> std::unique_ptr<CFileContent> readContent(const QDomNode& node)
{
    auto content = std::make_unique<Content>();
    content->deserialize(node.toElement());
    return content;
}

} // namespace

QDomElement CFileContent::serialize(QDomDocument& doc) const
{
    return doc.createElement(QStringLiteral("FILE_CONTENT"));
}

bool CFileContent::deserialize(const QDomElement&)
{
    return true;
}

bool CFileContent::isSameType(const CFileContent* other) const
{
    return other && typeid(*other) == typeid(*this);
}

QDomElement CTextFileContent::serialize(QDomDocument& doc) const
{
    QDomElement element = CFileContent::serialize(doc);
    element.setAttribute(QStringLiteral("class"), savedClassName());
    element.appendChild(textElement(doc, QStringLiteral("TEXT"), QString::fromStdString(m_text)));
    return element;
}

bool CTextFileContent::deserialize(const QDomElement& element)
{
    const QString text = textOf(element.firstChildElement());
    m_text = text.toStdString();
    return true;
}

int CConfigFileContent::getSize() const
{
    int size = 0;
    for (const std::string& line : m_lines)
        size += static_cast<int>(line.size()) + 1;
    return size;
}

QDomElement CConfigFileContent::serialize(QDomDocument& doc) const
{
    QDomElement element = CFileContent::serialize(doc);
    element.setAttribute(QStringLiteral("class"), QStringLiteral("CConfigFileContent"));
    QDomElement config = doc.createElement(QStringLiteral("CONFIG"));
    for (const std::string& line : m_lines) {
        if (!line.empty())
            config.appendChild(textElement(doc, QStringLiteral("LINE"), QString::fromStdString(line)));
    }
    element.appendChild(config);
    return element;
}

bool CConfigFileContent::deserialize(const QDomElement& element)
{
    m_lines.clear();
    const QDomElement config = element.firstChildElement();
    for (QDomElement line = config.firstChildElement(); !line.isNull(); line = line.nextSiblingElement()) {
        const QString text = textOf(line);
        if (!text.isEmpty())
            m_lines.push_back(text.toStdString());
    }
    if (!m_lines.empty())
        m_lines.emplace_back();
    return true;
}

int CQelFileContent::getSize() const
{
    const Device::COsImage* image = Device::findOsImage(m_deviceType, m_setName);
    return image ? static_cast<int>(image->getImageSize()) : 0;
}

QDomElement CQelFileContent::serialize(QDomDocument& doc) const
{
    QDomElement element = CFileContent::serialize(doc);
    element.setAttribute(QStringLiteral("class"), QStringLiteral("CQelFileContent"));
    element.appendChild(textElement(doc, QStringLiteral("DEVICE_TYPE"), deviceTypeName(m_deviceType)));
    element.appendChild(textElement(doc, QStringLiteral("SET_NAME"), QString::fromStdString(m_setName)));
    return element;
}

bool CQelFileContent::deserialize(const QDomElement& element)
{
    const QDomElement type = element.firstChildElement();
    m_deviceType = deviceTypeFromName(textOf(type));
    m_setName = textOf(type.nextSiblingElement()).toStdString();
    return true;
}

CommandSet::CCommandSet* CQelFileContent::getCommandSet() const
{
    Device::COsImage* image = Device::findOsImage(m_deviceType, m_setName);
    return image ? image->getCommandSet() : nullptr;
}

QString deviceTypeName(int deviceType)
{
    if (deviceType < 0 || deviceType >= static_cast<int>(kDeviceTypeNames.size()))
        return QString::fromLatin1(kDeviceTypeNames[0]);
    return QString::fromLatin1(kDeviceTypeNames[static_cast<std::size_t>(deviceType)]);
}

int deviceTypeFromName(const QString& name)
{
    for (std::size_t i = 0; i < kDeviceTypeNames.size(); ++i) {
        if (name == QLatin1String(kDeviceTypeNames[i]))
            return static_cast<int>(i);
    }
    return 0;
}

CFileContent* createFileContentFromXml(const QDomNode& node)
{
    const QString className = node.toElement().attribute(QStringLiteral("class"));
    std::unique_ptr<CFileContent> content = getContentFactoryMap().create(className, node);
    if (!content)
        throw CNoIdFoundException();
    return content.release();
}

void registerContentClasses()
{
    CContentFactoryMap& map = getContentFactoryMap();
    map.registerCreator(QStringLiteral("CTextFileContent"), &readContent<CTextFileContent>);
    map.registerCreator(QStringLiteral("CConfigFileContent"), &readContent<CConfigFileContent>);
    map.registerCreator(QStringLiteral("CQelFileContent"), &readContent<CQelFileContent>);
}

} // namespace File
