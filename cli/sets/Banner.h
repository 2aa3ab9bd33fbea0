#pragma once

#include "cli/engine/Command.h"
#include "cli/engine/CustomCallBack.h"

#include <string>

namespace CommandSet {

// "banner motd LINE": the first character of the text is the delimiter ("^C" stands for "^"); with the closing
// delimiter on the same line the banner is stored at once, else the following typed lines are collected until
// one holds it. "no banner motd" clears the banner.
void bannerMotdCallBack(const CWords& words, CLine& line);

namespace Common::Global {

// The multi-line banner entry: every typed line goes here until one holds the delimiter; Ctrl-C drops what
// was collected and keeps the banner that was stored before.
class CBannerCallBack : public CCustomCallBack
{
public:
    // The text so far opens with the delimiter.
    CBannerCallBack(CLine& line, const std::string& text);

    void prompt() override { }
    void handleInput() override;
    void cancel() override;

    const std::string& getText() const { return m_text; }

private:
    std::string m_text;
    char m_delimiter;
};

} // namespace Common::Global

} // namespace CommandSet
