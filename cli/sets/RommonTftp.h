#pragma once

#include "cli/engine/Command.h"
#include "cli/engine/CustomCallBack.h"
#include "engine/core/IpAddress.h"
#include "engine/protocols/tftp/TftpSession.h"

#include <string>

namespace CommandSet {

// "tftpdnld" of the router's ROM monitor: recovers an image over TFTP from the monitor variables IP_ADDRESS,
// IP_SUBNET_MASK, DEFAULT_GATEWAY, TFTP_SERVER and TFTP_FILE. After a confirmation the router's first
// physical port gets the address, a default route leads to the gateway, and the file received becomes the
// only file in flash. Port and route are taken away again however the transfer ends.
void rommonTftpdnldCallBack(const CWords& words, CLine& line);
void printTftpdnldUsage(CLine& line);
// Each reads its variable and returns it, or prints its message and the usage text and returns an invalid
// address (an empty name).
CIpAddress checkTftpdnldIpAddress(CLine& line);
CIpAddress checkTftpdnldSubnetMask(CLine& line, const CIpAddress& address);
CIpAddress checkTftpdnldGateway(CLine& line);
CIpAddress checkTftpdnldServer(CLine& line);
std::string checkTftpdnldFile(CLine& line);

namespace Common::Rommon {

// "Do you wish to continue? y/n:  [n]:  ".
class CTftpdnldCallBack : public CCustomCallBack
{
public:
    CTftpdnldCallBack(CLine& line, const CIpAddress& address, const CIpAddress& mask, const CIpAddress& gateway,
        const CIpAddress& server, std::string file);
    void prompt() override;
    void handleInput() override;
    void cancel() override;

private:
    CIpAddress m_address;
    CIpAddress m_mask;
    CIpAddress m_gateway;
    CIpAddress m_server;
    std::string m_file;
};

// The transfer's marks and its end: the file into flash, then the port and the route taken away.
class CTftpRommonCallback : public Tftp::CTftpCallback
{
public:
    // The default route through `gateway` is removed at the end only when `routeAdded`: a route that was
    // there before the download stays.
    CTftpRommonCallback(CLine& line, std::string file, const CIpAddress& gateway, bool routeAdded);
    void onStart() override;
    void onBlockReceived() override;
    void onComplete(const File::CFileContent* content) override;
    void onTimeout() override;
    void onError(int code) override;
    void onAbort() override;
    void returnToRommon();

private:
    void mark(const std::string& text);
    std::string serverText() const;
    std::string fileText() const;

    CLine& m_line;
    std::string m_file;
    CIpAddress m_gateway;
    bool m_routeAdded;
};

} // namespace Common::Rommon

} // namespace CommandSet
