#pragma once

#include "engine/core/Pdu.h"

#include <string>

namespace Telnet {

// What travels between a telnet client and server: no byte stream and no options, but one key from the
// client, or from the server text to print, a control character for the client's copy of the remote input
// line, or a prompt followed by that line.
class CTelnetPacket : public Traffic::CPdu
{
public:
    explicit CTelnetPacket(const std::string& text = std::string(), bool printable = true, int promptLength = 0)
        : m_text(text)
        , m_printable(printable)
        , m_promptLength(promptLength)
    {
    }
    CTelnetPacket* clone() const override { return new CTelnetPacket(*this); }
    int getSize() const override { return static_cast<int>(m_text.size()); }

    const std::string& getText() const { return m_text; }
    // False: the first character is a control character.
    bool isPrintable() const { return m_printable; }
    // Not 0: the text is a prompt of this length followed by the remote input line.
    int getPromptLength() const { return m_promptLength; }

private:
    std::string m_text;
    bool m_printable;
    int m_promptLength;
};

} // namespace Telnet
