/*
 * Replaces the contents of a router's flash with a file fetched over TFTP, driven by the monitor
 * variables. The command checks the variables in turn and installs a yes/no dialogue; on yes the
 * dialogue configures the first physical port, adds a default route if needed and starts the
 * transfer with a callback object. That object prints the progress and rewrites the flash, and its
 * error, abort and completion handlers all end in returnToRommon, which undoes the setup.
 * Meanwhile the line's key listener changes from the monitor's to the dialogue's, then to the busy
 * one and back.
 */
#include "cli/sets/RommonTftp.h"

#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "cli/sets/FlashCommands.h"
#include "engine/devices/Network.h"
#include "engine/devices/Router.h"
#include "engine/ports/HostPort.h"
#include "engine/protocols/files/File.h"
#include "engine/protocols/files/FileContent.h"
#include "engine/protocols/files/FileExceptions.h"
#include "engine/protocols/files/FileManager.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/tftp/TftpServices.h"

namespace CommandSet {
namespace {

constexpr int kEnterKey = 13;
// Has to equal the mode name that Rommon.cpp gives to both monitors.
constexpr char kMonitorMode[] = "rommon";

Device::CHalvoDevice* monitorDevice(CLine& line)
{
    return dynamic_cast<Device::CHalvoDevice*>(line.getDevice());
}

// Without a device the result is an empty string, which the checks then report just like a missing
// variable.
std::string monitorVariable(CLine& line, const char* name)
{
    Device::CHalvoDevice* device = monitorDevice(line);
    return device ? device->getRommonVariable(name) : std::string();
}

// Prints the check's message and the usage text.
void refuse(CLine& line, const std::string& message)
{
    line.println(message);
    printTftpdnldUsage(line);
}

// Shared by the gateway and server checks. On failure the message and usage are already printed
// and the returned address is not valid, so the caller only has to test isValid() and stop.
CIpAddress readAddressVariable(CLine& line, const char* name, const char* illegal)
{
    const CIpAddress address(monitorVariable(line, name));
    if (!address.isValid()) {
        refuse(line, std::string("Missing or illegal ip address for variable ") + name + "\n" + illegal);
        return CIpAddress();
    }
    return address;
}

// The first physical port, whatever its kind; null when the router has none.
Port::CPort* firstPhysicalPort(Device::CRouter& router)
{
    for (int i = 0; i < router.getPortCount(); ++i) {
        Port::CPort* port = router.getPortAt(i);
        if (port && port->isPhysical())
            return port;
    }
    return nullptr;
}

// Null when the router's routing process is of another type or absent.
Routing::CRoutingProcess* routingOf(Device::CRouter& router)
{
    return dynamic_cast<Routing::CRoutingProcess*>(router.getRoutingProcess());
}

// Builds the route from the gateway alone: network and mask zero, no port, administrative distance
// 1. The same function serves for adding and for removing, so the route given to removeStaticRoute
// has the same values as the one added.
Routing::CStaticRoute defaultRouteThrough(const CIpAddress& gateway)
{
    return Routing::CStaticRoute(CIpAddress::nullAddress(), CIpAddress::nullAddress(), gateway, nullptr, 1);
}

// Compares the very fields that defaultRouteThrough fills in; a change to one has to be made in
// the other. A default route with another distance or bound to a port does not count as the same
// route.
bool holdsDefaultRoute(Routing::CRoutingProcess& routing, const CIpAddress& gateway)
{
    for (int i = 0; i < routing.getStaticRouteCount(); ++i) {
        const Routing::CStaticRoute* route = routing.getStaticRouteAt(i);
        if (route->getNetwork() == CIpAddress::nullAddress() && route->getSubnetMask() == CIpAddress::nullAddress()
            && route->getNextHop() == gateway && route->getPort() == nullptr && route->getAdminDistance() == 1)
            return true;
    }
    return false;
}

// Ends a dialogue or a transfer: the monitor's prompt again, through an Enter on an empty line.
void backToMonitor(CLine& line)
{
    line.flushOutput();
    // The mode is switched before the key listener is fetched, so that the Enter below goes to the
    // monitor and not to the dialogue's or the busy listener. The input is cleared first, or a
    // leftover such as the "n" of the dialogue would be run as a monitor command.
    line.setMode(kMonitorMode);
    line.clearInput();
    if (CKeyListener* listener = line.getKeyListener())
        listener->keyPressed(line, kEnterKey, 0);
}

} // namespace

void printTftpdnldUsage(CLine& line)
{
    line.print("\nusage: tftpdnld\n"
               "  Use this command for disaster recovery only to recover an image via TFTP.\n"
               "  Monitor variables are used to set up parameters for the transfer.\n"
               "  (Syntax: \"VARIABLE_NAME=value\" and use \"set\" to show current variables.)\n"
               "  \"ctrl-c\" or \"break\" stops the transfer before flash erase begins.\n"
               "\n"
               "  The following variables are REQUIRED to be set for tftpdnld:\n"
               "            IP_ADDRESS: The IP address for this unit\n"
               "        IP_SUBNET_MASK: The subnet mask for this unit\n"
               "       DEFAULT_GATEWAY: The default gateway for this unit\n"
               "           TFTP_SERVER: The IP address of the server to fetch from\n"
               "             TFTP_FILE: The filename to fetch\n"
               "\n"
               "  The following variables are OPTIONAL:\n"
               "          TFTP_VERBOSE: Print setting. 0=quiet, 1=progress(default), 2=verbose\n"
               "      TFTP_RETRY_COUNT: Retry count for ARP and TFTP (default=7)\n"
               "          TFTP_TIMEOUT: Overall timeout of operation in seconds (default=7200)\n"
               "         TFTP_CHECKSUM: Perform checksum test on image, 0=no, 1=yes (default=1)\n"
               "         FE_SPEED_MODE: 0=10/hdx, 1=10/fdx, 2=100/hdx, 3=100/fdx, 4=Auto(deflt)\n");
}

// Returns the address from IP_ADDRESS, or one that is not valid after printing the reason. The
// duplicate search goes through the ports of the other devices in the router's network and stops
// at the first match; ports that are not host ports are passed over.
CIpAddress checkTftpdnldIpAddress(CLine& line)
{
    const CIpAddress address(monitorVariable(line, "IP_ADDRESS"));
    if (!address.isValid() || !address.isValidHost()) {
        refuse(line, "Missing or illegal ip address for variable IP_ADDRESS\nIllegal IP address.");
        return CIpAddress();
    }
    // Another device of the router's own network holding the address; the router's own ports do not count.
    Device::CDevice* self = line.getDevice();
    CNetwork* network = self ? self->getNetwork() : nullptr;
    // The test for the network is part of the loop condition, so a device without a network skips
    // the duplicate search.
    for (unsigned int d = 0; network && d < network->getNumberOfDevices(); ++d) {
        Device::CDevice* device = network->getDeviceByIndex(d);
        if (device == self)
            continue;
        for (int i = 0; i < device->getPortCount(); ++i) {
            auto* port = dynamic_cast<Port::CHostPort*>(device->getPortAt(i));
            if (port && port->getIpAddress() == address) {
                refuse(line, "Duplicate IP address on " + port->getName() + " of " + device->getName().toStdString()
                        + "\nIllegal IP address.");
                return CIpAddress();
            }
        }
    }
    return address;
}

CIpAddress checkTftpdnldSubnetMask(CLine& line, const CIpAddress& address)
{
    const CIpAddress mask(monitorVariable(line, "IP_SUBNET_MASK"));
    if (!mask.isValid() || mask.toInt() < address.getClassfulMask().toInt() || mask == CIpAddress::nullAddress()
        || mask == CIpAddress::broadcastAddress() || !address.isValidHostForMask(mask)) {
        refuse(line, "Missing or illegal ip address for variable IP_SUBNET_MASK\nIllegal subnet mask.");
        return CIpAddress();
    }
    return mask;
}

CIpAddress checkTftpdnldGateway(CLine& line)
{
    return readAddressVariable(line, "DEFAULT_GATEWAY", "Illegal gateway address.");
}

CIpAddress checkTftpdnldServer(CLine& line)
{
    return readAddressVariable(line, "TFTP_SERVER", "Illegal tftp server IP address.");
}

// An empty result means that the refusal has been printed; the caller stops on it.
std::string checkTftpdnldFile(CLine& line)
{
    const std::string file = monitorVariable(line, "TFTP_FILE");
    if (file.empty())
        refuse(line, "Missing or illegal variable TFTP_FILE\nIllegal filename.");
    return file;
}

// Runs the checks one after the other and echoes each value once it has passed, so the user sees
// how far the settings were accepted. The address comes before the mask because the mask is
// checked against it. Each check prints its own refusal, which is why this method just returns;
// nothing on the router has been changed by then.
void rommonTftpdnldCallBack(const CWords&, CLine& line)
{
    line.println("");
    const CIpAddress address = checkTftpdnldIpAddress(line);
    if (!address.isValid())
        return;
    line.println("          IP_ADDRESS: " + address.toString());
    const CIpAddress mask = checkTftpdnldSubnetMask(line, address);
    if (!mask.isValid())
        return;
    line.println("      IP_SUBNET_MASK: " + mask.toString());
    const CIpAddress gateway = checkTftpdnldGateway(line);
    if (!gateway.isValid())
        return;
    line.println("     DEFAULT_GATEWAY: " + gateway.toString());
    const CIpAddress server = checkTftpdnldServer(line);
    if (!server.isValid())
        return;
    line.println("         TFTP_SERVER: " + server.toString());
    const std::string file = checkTftpdnldFile(line);
    if (file.empty())
        return;
    line.println("           TFTP_FILE: " + file);
    line.print("Invoke this command for disaster recovery only.\n"
               "WARNING: all existing data in all partitions on flash will be lost!\n");
    // The dialogue is given the checked values, so handleInput does not read the variables again.
    // The prompt is shown first; then the line gets the dialogue and the listener for custom
    // dialogues, and the typed answer goes to the dialogue instead of the monitor.
    auto* dialogue = new Common::Rommon::CTftpdnldCallBack(line, address, mask, gateway, server, file);
    line.flushOutput();
    dialogue->prompt();
    line.setCustomCallBack(dialogue);
    line.setKeyListener(CCustomCommandLineKeyListener::getInstance());
}

namespace Common::Rommon {

CTftpdnldCallBack::CTftpdnldCallBack(CLine& line, const CIpAddress& address, const CIpAddress& mask,
    const CIpAddress& gateway, const CIpAddress& server, std::string file)
    : CCustomCallBack(line)
    , m_address(address)
    , m_mask(mask)
    , m_gateway(gateway)
    , m_server(server)
    , m_file(std::move(file))
{
}

void CTftpdnldCallBack::prompt()
{
    CLine& line = getLine();
    line.setPromptText("Do you wish to continue? y/n:  [n]:  ");
    line.clearInput();
    line.showPrompt();
}

// Only the first character of the answer counts, and its case matters: "yes" works like "y", while
// "Y" is neither yes nor no. An empty answer takes the default shown in the prompt, no. All the
// cases that end in cancel() are settled before the port or the routes are touched.
void CTftpdnldCallBack::handleInput()
{
    CLine& line = getLine();
    const std::string answer = line.getInput();
    line.println("");
    if (answer.empty() || answer[0] == 'n') {
        line.println("TFTP download aborted - user request");
        cancel();
        return;
    }
    if (answer[0] != 'y') {
        line.clearInput();
        if (CKeyListener* listener = line.getKeyListener())
            listener->keyPressed(line, kEnterKey, 0);
        return;
    }
    auto* router = dynamic_cast<Device::CRouter*>(line.getDevice());
    if (!router) {
        cancel();
        return;
    }
    // The first physical port is chosen without regard to its kind, and only then tested for being
    // a host port. If it is not one, the download is refused; no later port is tried.
    auto* port = dynamic_cast<Port::CHostPort*>(firstPhysicalPort(*router));
    Routing::CRoutingProcess* routing = routingOf(*router);
    if (!port || !routing) {
        line.println("TFTP download aborted - no usable interface");
        cancel();
        return;
    }
    port->setIpAddress(m_address, m_mask);
    port->setPower(true);
    // A default route through the gateway that is there already is left to whoever made it.
    const bool routeAdded = !holdsDefaultRoute(*routing, m_gateway);
    if (routeAdded) {
        const Routing::CStaticRoute route = defaultRouteThrough(m_gateway);
        routing->addStaticRoute(new Routing::CStaticRoute(route));
    }
    // The callback keeps the gateway and the flag because it has to take the route away again, and
    // only if it was added here.
    auto* callback = new CTftpRommonCallback(line, m_file, m_gateway, routeAdded);
    line.clearInput();
    line.flushOutput();
    line.setKeyListener(CBusyKeyListener::getInstance());
    auto* client = router->getProcess<Tftp::CTftpClient>();
    // With no client there is no session to report an ending, so the setup is undone by hand and
    // the callback deleted here.
    if (!client) {
        callback->returnToRommon();
        delete callback;
        return;
    }
    // If the transfer fails inside read(), returnToRommon has already cleared the line's job;
    // setting the session afterwards would leave the line with a job that is over.
    Tftp::CTftpSession* session = client->read(m_server, m_file, callback);
    // A session that failed at once has gone back to the monitor already.
    if (session && !session->isClosed())
        line.setJob(session);
}

// Undoes neither port nor route, because handleInput calls it before changing them.
void CTftpdnldCallBack::cancel()
{
    CLine& line = getLine();
    line.println("");
    backToMonitor(line);
}

CTftpRommonCallback::CTftpRommonCallback(CLine& line, std::string file, const CIpAddress& gateway, bool routeAdded)
    : m_line(line)
    , m_file(std::move(file))
    , m_gateway(gateway)
    , m_routeAdded(routeAdded)
{
}

// Flushes after each piece, so that the progress marks appear one by one during the transfer.
void CTftpRommonCallback::mark(const std::string& text)
{
    m_line.print(text);
    m_line.flushOutput();
}

// Empty while the callback has no session; fileText falls back on the requested name in the same
// situation.
std::string CTftpRommonCallback::serverText() const
{
    return getSession() ? getSession()->getPeerAddress().toString() : std::string();
}

std::string CTftpRommonCallback::fileText() const
{
    return getSession() ? getSession()->getFileName() : m_file;
}

void CTftpRommonCallback::onStart()
{
    mark("\nReceiving " + fileText() + " from " + serverText() + " ");
}

void CTftpRommonCallback::onBlockReceived()
{
    mark("!");
}

void CTftpRommonCallback::onTimeout()
{
    mark(".");
}

// Codes 0 to 2 index the table, so 1 prints "[NO SUCH FILE]". The range test keeps other codes
// away from the array; they give an empty line before the common ending.
void CTftpRommonCallback::onError(int code)
{
    static const char* const kReasons[] = { "[TIMED OUT]", "[NO SUCH FILE]", "[PERMISSION DENIED]" };
    m_line.println(code >= 0 && code <= 2 ? kReasons[code] : "");
    m_line.println("TFTP: Operation terminated.");
    m_line.flushOutput();
    returnToRommon();
}

void CTftpRommonCallback::onAbort()
{
    m_line.println(" [CTRL-C]");
    m_line.println("TFTP: Operation terminated.");
    m_line.flushOutput();
    returnToRommon();
}

// Runs once the whole file has arrived: it empties the flash, stores the file and returns to the
// monitor, whether or not the copy succeeded. Null content counts as size 0 and no file is added
// for it.
void CTftpRommonCallback::onComplete(const File::CFileContent* content)
{
    mark("\nFile reception completed.\nCopying file " + m_file + " to flash.\n");
    // These lines are display only; the files go later, in removeAllFiles. The range does not
    // depend on the file: 0xfc0000 / 0x40000 gives 63 lines, the last for 0x60f80000.
    for (std::uint32_t address = 0x60000000; address < 0x60fc0000; address += 0x40000) {
        m_line.println("Erasing flash at 0x" + toHexString(address, 8));
        m_line.flushOutput();
    }
    m_line.println("");
    const std::uint32_t size = content ? static_cast<std::uint32_t>(content->getSize()) : 0;
    try {
        File::CFileManager* files = deviceFiles(m_line);
        // A missing file manager and a missing flash directory both end in the throw below, so
        // they share the error message of a failed copy.
        File::CDirectory* flash = files ? files->getDirectory("flash:") : nullptr;
        if (!flash)
            throw File::CFileException("no flash", "flash:");
        // A file that may not be written stops the erase, and the new file does not go in beside it.
        flash->removeAllFiles();
        if (content)
            flash->addNewFile(m_file, content);
        // One line for each started block of 65536 bytes, printed after the file has been stored.
        // A file of 150000 bytes gives offsets 0, 0x10000 and 0x20000, so three lines; size 0
        // gives none.
        for (std::uint32_t offset = 0; offset < size; offset += 0x10000) {
            m_line.println("program flash location 0x" + toHexString(0x60000000 + offset, 8));
            m_line.flushOutput();
        }
    } catch (const File::CFileException& error) {
        // The two known exception types add a reason in brackets; any other file error is reported
        // without one.
        std::string text = "%Error copying tftp://" + serverText() + "/" + fileText();
        if (dynamic_cast<const File::CFilePermissionException*>(&error))
            text += " (Permission denied)";
        else if (dynamic_cast<const File::CFileSystemOutOfSpaceException*>(&error))
            text += " (Not enough space on device)";
        m_line.println(text);
        m_line.flushOutput();
    }
    returnToRommon();
}

// Takes back what handleInput set up, and therefore has to find the same port: both ask
// firstPhysicalPort. The port ends without an address and switched off, whatever it had before the
// download.
void CTftpRommonCallback::returnToRommon()
{
    auto* router = dynamic_cast<Device::CRouter*>(m_line.getDevice());
    auto* port = router ? dynamic_cast<Port::CHostPort*>(firstPhysicalPort(*router)) : nullptr;
    if (!port)
        return;
    port->setIpAddress(CIpAddress(), CIpAddress());
    port->setPower(false);
    Routing::CRoutingProcess* routing = routingOf(*router);
    if (routing && m_routeAdded) {
        routing->removeStaticRoute(defaultRouteThrough(m_gateway));
        // Cleared after the removal, so a repeated call does not take away an equal route that was
        // added later.
        m_routeAdded = false;
    }
    // The job is dropped before the monitor takes over, so the line no longer refers to the
    // transfer when the prompt appears.
    m_line.setJob(nullptr);
    backToMonitor(m_line);
}

} // namespace Common::Rommon

} // namespace CommandSet
