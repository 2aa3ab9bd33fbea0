#pragma once

#include "engine/core/Pdu.h"

#include <QtCore/QString>

#include <string>
#include <vector>

class QDomDocument;
class QDomElement;
class QDomNode;

namespace CommandSet {
class CCommandSet;
}

namespace File {

// The content of a file. It is a packet too, so that a transfer can carry the content itself; its size in
// bytes is what the file system charges.
class CFileContent : public Traffic::CPdu
{
public:
    CFileContent* clone() const override = 0;
    int getSize() const override = 0;
    // An element "FILE_CONTENT" without attribute or children; each kind adds its class and children.
    QDomElement serialize(QDomDocument& doc) const override;
    bool deserialize(const QDomElement& element) override;
    // Whether the other content is of exactly this class.
    virtual bool isSameType(const CFileContent* other) const;
};

// A text; web pages derive from it.
class CTextFileContent : public CFileContent
{
public:
    CTextFileContent() = default;
    explicit CTextFileContent(const std::string& text)
        : m_text(text)
    {
    }
    CTextFileContent* clone() const override { return new CTextFileContent(*this); }
    int getSize() const override { return static_cast<int>(m_text.size()); }
    QDomElement serialize(QDomDocument& doc) const override;
    bool deserialize(const QDomElement& element) override;
    using CFileContent::isSameType;
    virtual bool isSameType(const CTextFileContent* other) const { return CFileContent::isSameType(other); }

    const std::string& getText() const { return m_text; }
    void setText(const std::string& text) { m_text = text; }

protected:
    // The class name written into the element.
    virtual QString savedClassName() const { return QStringLiteral("CTextFileContent"); }

private:
    std::string m_text;
};

// A configuration as lines without line ends; each line costs one more byte for its end.
class CConfigFileContent : public CFileContent
{
public:
    CConfigFileContent() = default;
    explicit CConfigFileContent(const std::vector<std::string>& lines)
        : m_lines(lines)
    {
    }
    CConfigFileContent* clone() const override { return new CConfigFileContent(*this); }
    int getSize() const override;
    QDomElement serialize(QDomDocument& doc) const override;
    // Lines with text are read in order; when any was read, one empty last line follows.
    bool deserialize(const QDomElement& element) override;
    using CFileContent::isSameType;
    virtual bool isSameType(const CConfigFileContent* other) const { return CFileContent::isSameType(other); }

    const std::vector<std::string>& getLines() const { return m_lines; }
    void addLine(const std::string& line) { m_lines.push_back(line); }

private:
    std::vector<std::string> m_lines;
};

// An operating-system image, held as the key of its command set rather than as bytes.
class CQelFileContent : public CFileContent
{
public:
    CQelFileContent() = default;
    CQelFileContent(int deviceType, const std::string& setName)
        : m_deviceType(deviceType)
        , m_setName(setName)
    {
    }
    CQelFileContent* clone() const override { return new CQelFileContent(*this); }
    // The size its registered image records; 0 when none is registered under the key.
    int getSize() const override;
    QDomElement serialize(QDomDocument& doc) const override;
    bool deserialize(const QDomElement& element) override;
    // The command set of the registered image; null when none.
    CommandSet::CCommandSet* getCommandSet() const;

    int getDeviceType() const { return m_deviceType; }
    const std::string& getSetName() const { return m_setName; }

private:
    int m_deviceType = 0;
    std::string m_setName;
};

// The saved name of a device type code (0 "Router" ... 13 "CableModem"), and back (an unknown name is 0).
QString deviceTypeName(int deviceType);
int deviceTypeFromName(const QString& name);

// Re-creates a saved content by the "class" attribute of its element. Throws CNoIdFoundException ("no id
// found.") for a class that nothing registered; never null otherwise.
CFileContent* createFileContentFromXml(const QDomNode& node);

// Puts the three contents above into the content factory.
void registerContentClasses();

} // namespace File
