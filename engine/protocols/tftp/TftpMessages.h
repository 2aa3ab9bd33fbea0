#pragma once

#include "engine/core/Pdu.h"

#include <cstdint>
#include <memory>
#include <string>

namespace File {
class CFileContent;
}

namespace Tftp {

// The TFTP messages. They are records, not bytes: their sizes follow the message layout so that the traffic
// has the right lengths. The content of a file travels whole in the first DATA message.
class CTftpHeader : public Traffic::CPdu
{
public:
    enum EOpcode : int { eReadRequest = 1, eWriteRequest = 2, eData = 3, eAck = 4, eError = 5 };

    explicit CTftpHeader(int opcode = 0)
        : m_opcode(opcode)
    {
    }
    CTftpHeader* clone() const override { return new CTftpHeader(*this); }
    QString getClassName() const override { return QStringLiteral("CTftpHeader"); }
    int getSize() const override { return 2; }

    int getOpcode() const { return m_opcode; }

private:
    int m_opcode;
};

// A read (1) or write (2) request for a file name.
class CTftpRequest : public CTftpHeader
{
public:
    CTftpRequest(int opcode, const std::string& fileName)
        : CTftpHeader(opcode)
        , m_fileName(fileName)
    {
    }
    CTftpRequest* clone() const override { return new CTftpRequest(*this); }
    QString getClassName() const override { return QStringLiteral("CTftpRequest"); }
    // The opcode, the name with its terminator and the mode "octet" with its terminator.
    int getSize() const override { return 2 + static_cast<int>(m_fileName.size()) + 7; }

    const std::string& getFileName() const { return m_fileName; }

private:
    std::string m_fileName;
};

// The acknowledgement of a block.
class CTftpResponse : public CTftpHeader
{
public:
    explicit CTftpResponse(std::uint32_t block, int opcode = eAck)
        : CTftpHeader(opcode)
        , m_block(block)
    {
    }
    CTftpResponse* clone() const override { return new CTftpResponse(*this); }
    QString getClassName() const override { return QStringLiteral("CTftpResponse"); }
    int getSize() const override { return 2 + 2; }

    std::uint32_t getBlock() const { return m_block; }

private:
    std::uint32_t m_block;
};

// A block of a file: the first one carries the content object, every block its length.
class CTftpData : public CTftpResponse
{
public:
    CTftpData(std::uint32_t block, const File::CFileContent* content, int dataLength);
    CTftpData(const CTftpData& other);
    ~CTftpData() override;
    CTftpData* clone() const override { return new CTftpData(*this); }
    QString getClassName() const override { return QStringLiteral("CTftpData"); }
    int getSize() const override { return 4 + m_dataLength; }

    const File::CFileContent* getContent() const { return m_content.get(); }
    int getDataLength() const { return m_dataLength; }

private:
    std::unique_ptr<File::CFileContent> m_content;
    int m_dataLength;
};

// An error with its code and text.
class CTftpError : public CTftpHeader
{
public:
    enum ECode : int { eNotDefined = 0, eFileNotFound = 1, eAccessViolation = 2, eDiskFull = 3, eFileExists = 6 };

    CTftpError(int code, const std::string& text)
        : CTftpHeader(eError)
        , m_code(code)
        , m_text(text)
    {
    }
    CTftpError* clone() const override { return new CTftpError(*this); }
    QString getClassName() const override { return QStringLiteral("CTftpError"); }
    int getSize() const override { return 2 + static_cast<int>(m_text.size()) + 3; }

    int getCode() const { return m_code; }
    const std::string& getText() const { return m_text; }

private:
    int m_code;
    std::string m_text;
};

} // namespace Tftp
