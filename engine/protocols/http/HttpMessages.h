#pragma once

#include "engine/core/Pdu.h"

#include <string>

namespace Http {

// Web messages carry no HTTP text: a request is a kind, a path and a login; a response is a status with, on
// success, the page itself as payload.
class CHttpHeader : public Traffic::CHeader
{
public:
    // Request kinds and response statuses.
    enum ECode : int {
        ePageRequest = 1,
        eOtherRequest = 2, // reaches the server, which does not answer it
        eFound = 3,
        eUnauthorized = 4,
        eNotFound = 5,
        eInvalidRequest = 6,
        eRequestTimeout = 7,
        eServerReset = 8,
        eDnsServerNotFound = 9,
        eHostUnresolved = 10,
        eProtocolNotSupported = 11,
    };

    explicit CHttpHeader(int code = 0)
        : m_code(code)
    {
    }
    CHttpHeader* clone() const override { return new CHttpHeader(*this); }
    QString getClassName() const override { return QStringLiteral("CHttpHeader"); }
    int getSize() const override { return Traffic::CHeader::getSize() + 1; }

    int getCode() const { return m_code; }
    void setCode(int code) { m_code = code; }

private:
    int m_code;
};

class CHttpRequest : public CHttpHeader
{
public:
    CHttpRequest(int kind, const std::string& path, const std::string& userName, const std::string& password)
        : CHttpHeader(kind)
        , m_path(path)
        , m_userName(userName)
        , m_password(password)
    {
    }
    CHttpRequest* clone() const override { return new CHttpRequest(*this); }
    QString getClassName() const override { return QStringLiteral("CHttpRequest"); }
    int getSize() const override
    {
        return static_cast<int>(m_path.size() + m_userName.size() + m_password.size()) + CHttpHeader::getSize();
    }

    // Without the leading "/".
    const std::string& getPath() const { return m_path; }
    const std::string& getUserName() const { return m_userName; }
    const std::string& getPassword() const { return m_password; }

private:
    std::string m_path;
    std::string m_userName;
    std::string m_password;
};

class CHttpResponse : public CHttpHeader
{
public:
    using CHttpHeader::CHttpHeader;
    CHttpResponse* clone() const override { return new CHttpResponse(*this); }
    QString getClassName() const override { return QStringLiteral("CHttpResponse"); }
};

} // namespace Http
