#pragma once

#include "cli/engine/Command.h"
#include "cli/engine/CustomCallBack.h"

#include <string>

namespace File {
class CFileManager;
}

namespace CommandSet {

// The "flash:" file commands and the clock setting of routers and switches.

// "dir", "dir flash:": the listing with permissions, sizes and the totals.
void dirCallBack(const CWords& words, CLine& line);
// "show flash:" of a router: the short listing, used and free bytes and the flash size.
void showFlashCallBack(const CWords& words, CLine& line);
// "delete flash:", "delete WORD": the name question, then the confirmation.
void deleteCallBack(const CWords& words, CLine& line);

// "clock set hh:mm:ss <day> MONTH <year>" and "clock set hh:mm:ss MONTH <day> <year>".
void clockSetCallBack(const CWords& words, CLine& line);
void clockSetMonthFirstCallBack(const CWords& words, CLine& line);
// 1 to 12 for the first month whose name begins with the word (any case), 0 for none.
int monthFromName(const std::string& word);
// Up to three ":"-separated numbers; missing parts are 0.
void parseClockArguments(const std::string& word, unsigned& hours, unsigned& minutes, unsigned& seconds);

// The device's file manager (its flash store's, or a registered one); null when it has none.
File::CFileManager* deviceFiles(CLine& line);

namespace Common::Enable {

class CDeleteWordCallBack : public CCustomCallBack
{
public:
    CDeleteWordCallBack(CLine& line, std::string name)
        : CCustomCallBack(line)
        , m_name(std::move(name))
    {
    }
    void prompt() override;
    void handleInput() override;
    void cancel() override;

private:
    std::string m_name;
};

class CDeleteWordConfirmCallBack : public CCustomCallBack
{
public:
    CDeleteWordConfirmCallBack(CLine& line, std::string name)
        : CCustomCallBack(line)
        , m_name(std::move(name))
    {
    }
    void prompt() override;
    void handleInput() override;
    void cancel() override;

private:
    std::string m_name;
};

} // namespace Common::Enable

} // namespace CommandSet
