/*
 * Gives each DATA message its own clone of the file content, so copies never share it; null
 * content stays null.
 */
#include "engine/protocols/tftp/TftpMessages.h"

#include "engine/protocols/files/FileContent.h"

namespace Tftp {

CTftpData::CTftpData(std::uint32_t block, const File::CFileContent* content, int dataLength)
    : CTftpResponse(block, eData)
    , m_content(content ? content->clone() : nullptr)
    , m_dataLength(dataLength)
{
}

CTftpData::CTftpData(const CTftpData& other)
    : CTftpResponse(other)
    , m_content(other.m_content ? other.m_content->clone() : nullptr)
    , m_dataLength(other.m_dataLength)
{
}

// Defined here because the unique_ptr needs the complete CFileContent to delete it.
CTftpData::~CTftpData() = default;

} // namespace Tftp
