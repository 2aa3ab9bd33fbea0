#include "cli/sets/TelnetCommands.h"

#include "cli/engine/Line.h"
#include "cli/sets/DnsLineCallback.h"
#include "cli/sets/PcParts.h"
#include "engine/devices/TerminalLineDevice.h"
#include "engine/protocols/telnet/TelnetClient.h"
#include "engine/protocols/transport/TcpProcess.h"

namespace CommandSet {

namespace {

bool onHalvoDevice(const CLine& line)
{
    return line.getDevice() && line.getDevice()->isHalvoDevice();
}

// A new session of the line, started in the foreground; null when the device has no TCP.
Telnet::CTelnetClientProcess* startSession(CLine& line, const std::string& host)
{
    Tcp::CTcpProcess* tcp = PcParts::tcp(line);
    Device::CDevice* device = line.getDevice();
    if (!tcp || !device)
        return nullptr;
    auto* client = new Telnet::CTelnetClientProcess(device);
    client->setHostName(host);
    device->addEventListener(client);
    client->addLowerProcess(tcp);
    client->init();
    line.addSession(client);
    client->setLine(&line);
    client->start();
    return client;
}

void cannotConnect(CLine& line)
{
    line.println(onHalvoDevice(line) ? "% Connection refused by remote host"
                                     : "Could not open connection to the host, on port 23: Connect failed");
}

class CTelnetDnsCallback : public Dns::CDnsTerminalLineCallback
{
public:
    CTelnetDnsCallback(CLine& line, const std::string& host)
        : CDnsTerminalLineCallback(line)
        , m_host(host)
    {
    }

    void onLookupStart() override
    {
        if (onHalvoDevice(getLine()))
            printTranslating(getLine(), m_host);
    }
    void onLookupFailed(const std::string& name, int code) override
    {
        CLine& line = getLine();
        line.setCommandMode(line.getCurrentMode(), true);
        line.clearInput();
        if (!onHalvoDevice(line))
            line.println("Could not open connection to the host, on port 23: Connect failed");
        else if (code == 3)
            line.println("\n% Unknown command or computer name, or unable to find computer address\n");
        else
            line.println("Translating \"" + name + "\"\n% Unknown command or computer name, or unable to find computer address\n");
        line.flushOutput(-1);
        finishLine();
    }
    void onLookupSucceeded(const std::vector<CIpAddress>& addresses) override
    {
        CLine& line = getLine();
        if (addresses.empty()) {
            onLookupFailed(m_host, 3);
            return;
        }
        line.setJob(nullptr);
        line.println("\nTrying " + addresses.front().toString() + " ...");
        line.flushOutput(-1);
        if (Telnet::CTelnetClientProcess* session = startSession(line, m_host)) {
            session->connectToAddresses(addresses);
            return;
        }
        line.setCommandMode(line.getCurrentMode(), true);
        cannotConnect(line);
        finishLine();
    }
    void onLookupAborted() override
    {
        CLine& line = getLine();
        if (onHalvoDevice(line))
            line.print(" % Name lookup aborted");
        line.flushOutput(-1);
        line.setCommandMode(line.getCurrentMode(), true);
        line.clearInput();
        line.setJob(nullptr);
        line.showPrompt();
    }

private:
    // The prompt comes from the command itself when the answer came inside it.
    void finishLine()
    {
        CLine& line = getLine();
        line.setJob(nullptr);
        if (!isAnsweredInsideCommand())
            line.showPrompt();
    }

    std::string m_host;
};

} // namespace

void telnetCallBack(const CWords& words, CLine& line)
{
    if (words.empty())
        return;
    if (onHalvoDevice(line) && line.getSessionLimit() != 0
        && static_cast<unsigned>(line.countOpenSessions()) >= line.getSessionLimit()) {
        line.println("Session limit exceeded");
        return;
    }
    const std::string& host = words.back();
    if (CIpAddress::isValidAddress(host)) {
        const CIpAddress address(host);
        line.println("Trying " + address.toString() + " ...");
        line.flushOutput(-1);
        if (Telnet::CTelnetClientProcess* session = startSession(line, address.toString()))
            session->connectTo(address);
        else
            cannotConnect(line);
        return;
    }
    resolveForLine(line, host, std::make_unique<CTelnetDnsCallback>(line, host));
}

} // namespace CommandSet
