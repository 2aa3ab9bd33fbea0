#pragma once

#include "engine/protocols/files/FileContent.h"

#include <QtCore/QString>

namespace Device {
class CDevice;
}

namespace Http {

// A web page of an "http:" store: a text content of its own class.
class CHttpPage : public File::CTextFileContent
{
public:
    CHttpPage() = default;
    explicit CHttpPage(const std::string& text)
        : File::CTextFileContent(text)
    {
    }
    CHttpPage* clone() const override { return new CHttpPage(*this); }
    QString getClassName() const override { return QStringLiteral("CHttpPage"); }
    // What the server sends for this page; an ordinary page is sent as it is.
    virtual const File::CFileContent* respond() const { return this; }
    // The server names itself and its current name before each reply; an ordinary page keeps neither.
    virtual void setDevice(Device::CDevice*, const QString&) { }

    static void registerFactory();

protected:
    QString savedClassName() const override { return QStringLiteral("CHttpPage"); }
};

} // namespace Http
