#pragma once

#include "cli/engine/Command.h"
#include "cli/engine/CustomCallBack.h"

#include <string>

namespace CommandSet {

// The TFTP copies of privileged EXEC mode: a configuration to a server, or a server's file into a
// configuration or into flash. The line is busy for the transfer; "!" marks each block.
void copyRunningConfigTftpCallBack(const CWords& words, CLine& line);
void copyStartupConfigTftpCallBack(const CWords& words, CLine& line);
void copyTftpRunningConfigCallBack(const CWords& words, CLine& line);
void copyTftpStartupConfigCallBack(const CWords& words, CLine& line);
void copyTftpFlashCallBack(const CWords& words, CLine& line);

// Server, file names and, onto an existing flash file, the overwrite question.
class CCopyTftpCallBack : public CCustomCallBack
{
public:
    using CCustomCallBack::CCustomCallBack;
    void prompt() override;
    void handleInput() override;
    void cancel() override;

    bool isStartupConfig() const { return m_startupConfig; }
    bool isRunningConfig() const { return m_runningConfig; }
    bool isUpload() const { return m_upload; }
    void setStartupConfig(bool on) { m_startupConfig = on; }
    void setRunningConfig(bool on) { m_runningConfig = on; }
    void setUpload(bool on) { m_upload = on; }

private:
    void ask(const std::string& question);
    void askDestination();
    void startTransfer();
    std::string defaultDestination() const;

    std::string m_host;
    std::string m_source;
    std::string m_destination;
    bool m_startupConfig = false;
    bool m_runningConfig = false;
    bool m_upload = false;
};

} // namespace CommandSet
