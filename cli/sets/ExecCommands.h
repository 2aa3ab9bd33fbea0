#pragma once

#include "cli/engine/Command.h"
#include "cli/engine/CustomCallBack.h"

#include <string>
#include <vector>

namespace CommandSet {

// The EXEC handlers that routers and switches share: entering and leaving privileged mode, and the
// configuration files (show, save, erase, re-apply), configuration mode and reload.

// "enable": straight into "enable" without secret and password (refused on a virtual line), otherwise the
// "Password: " dialogue; nothing outside "user".
void enableCallBack(const CWords& words, CLine& line);
// "exit", "logout": to the logout mode (the engine asks first when sessions are open).
void exitCallBack(const CWords& words, CLine& line);
// "disable": back to "user".
void disableCallBack(const CWords& words, CLine& line);

void configureCallBack(const CWords& words, CLine& line);
void configureTerminalCallBack(const CWords& words, CLine& line);
// "copy running-config startup-config", "write", "write memory".
void copyRunningConfigStartupConfigCallBack(const CWords& words, CLine& line);
void copyStartupConfigRunningConfigCallBack(const CWords& words, CLine& line);
// "erase startup-config", "write erase".
void eraseStartupConfigCallBack(const CWords& words, CLine& line);
// "show running-config", "write terminal".
void showRunningConfigCallBack(const CWords& words, CLine& line);
void showStartupConfigCallBack(const CWords& words, CLine& line);
void reloadCallBack(const CWords& words, CLine& line);
// "clear arp-cache", "clear lnq table": the ARP cache and the neighbour table emptied, silently.
void clearArpCacheCallBack(const CWords& words, CLine& line);
void clearLnqTableCallBack(const CWords& words, CLine& line);

// The running configuration of the line's device as its image writes it; empty for a set that is no image.
std::vector<std::string> runningConfigOf(CLine& line);
// Bytes of a configuration: each line and its line end.
std::size_t configSize(const std::vector<std::string>& lines);
// Prints the entries, a banner entry in its "^C" display form.
void printConfigLines(CLine& line, const std::vector<std::string>& lines);

namespace Common::User {

// "Password: " for "enable": the secret when one is set, else the password; three tries.
class CPasswordCallBack : public CCustomCallBack
{
public:
    CPasswordCallBack(CLine& line, bool checksPassword)
        : CCustomCallBack(line)
        , m_checksPassword(checksPassword)
    {
    }
    void prompt() override;
    void handleInput() override;
    void cancel() override;

private:
    unsigned m_failed = 0;
    bool m_checksPassword;
};

} // namespace Common::User

namespace Common::Enable {

// The question-and-answer forms of the configuration-file commands; each holds only its line.
#define CX_EXEC_DIALOGUE(name)                                                                                \
    class name : public CCustomCallBack                                                                       \
    {                                                                                                         \
    public:                                                                                                   \
        using CCustomCallBack::CCustomCallBack;                                                               \
        void prompt() override;                                                                               \
        void handleInput() override;                                                                          \
        void cancel() override;                                                                               \
    };
CX_EXEC_DIALOGUE(CCopyRunStart)
CX_EXEC_DIALOGUE(CCopyStartRun)
CX_EXEC_DIALOGUE(CConfigureCallBack)
CX_EXEC_DIALOGUE(CEraseConfigCallBack)
CX_EXEC_DIALOGUE(CReloadCallBack)
#undef CX_EXEC_DIALOGUE

} // namespace Common::Enable

} // namespace CommandSet
