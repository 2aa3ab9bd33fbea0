/*
 * Implements construction, cloning and size of the HDLC frame and the SLARP message.
 */
#include "engine/protocols/hdlc/HdlcFrames.h"

namespace Hdlc {

CHdlcFrame::CHdlcFrame(std::uint8_t address, std::uint16_t type, Traffic::CPdu* payload)
    : CHeader(payload)
    , m_address(address == 0x8F ? 0x8F : 0x0F)
    , m_type(type)
{
}

CHdlcFrame* CHdlcFrame::clone() const
{
    return new CHdlcFrame(*this);
}

QString CHdlcFrame::getClassName() const
{
    return QStringLiteral("CHdlcFrame");
}

int CHdlcFrame::getSize() const
{
    // Adds 9 to the payload's size; around a SLARP message, which adds 24 itself, the two come to
    // 33.
    return CHeader::getSize() + 9;
}

CSlarpData::CSlarpData(std::uint32_t code, bool lineUp)
    : m_code(code)
    , m_lineUp(lineUp)
{
}

CSlarpData* CSlarpData::clone() const
{
    return new CSlarpData(*this);
}

QString CSlarpData::getClassName() const
{
    return QStringLiteral("CSlarpData");
}

int CSlarpData::getSize() const
{
    return CHeader::getSize() + 24;
}

} // namespace Hdlc
