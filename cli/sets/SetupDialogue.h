#pragma once

#include "cli/engine/Command.h"
#include "cli/engine/CustomCallBack.h"
#include "engine/core/IpAddress.h"

#include <string>
#include <vector>

namespace Port {
class CHostPort;
}

namespace CommandSet {

// "setup", and the boot of a router without a startup configuration: the System Configuration Dialog.
void setupCallBack(const CWords& words, CLine& line);

namespace Router::Common::Enable {

// The basic management setup: host name, enable secret and password, virtual terminal password and one
// management interface; the script built from the answers is applied and saved when the user chooses so.
// A dialogue started by the boot ends with the login prompt, one started in "enable" back at its prompt.
class CSetupCallBack : public CCustomCallBack
{
public:
    using CCustomCallBack::CCustomCallBack;
    void prompt() override;
    void handleInput() override;
    void cancel() override;

private:
    void ask(int state, const std::string& question);
    std::string defaultHostName() const;
    void askHostName();
    void askAddress();
    void printInterfaceSummary();
    // The chosen port, found again by its name: another line may have removed it meanwhile.
    Port::CHostPort* chosenPort() const;
    // False, with the interface question asked again, when the chosen port has gone.
    bool buildScript();
    void save();
    bool startedByBoot() const;
    void finish();

    int m_state = 0;
    std::string m_hostName;
    std::string m_enableSecret;
    std::string m_enablePassword;
    std::string m_vtyPassword;
    std::string m_portName;
    CIpAddress m_ipAddress;
    CIpAddress m_subnetMask;
    std::vector<std::string> m_script;
};

} // namespace Router::Common::Enable

} // namespace CommandSet
