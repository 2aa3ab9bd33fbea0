/*
 * Starts TFTP transfers on behalf of a device and answers the requests that reach its server port.
 * Both the client and the server hand each transfer to a session with a UDP port of its own, so
 * the classes here deal with how a transfer begins and what becomes of the stored file, not with
 * blocks or resends. A session is created, initialised, added to the manager's table and then
 * started, in that order. For a write to the server, the callback judges the finished content and
 * puts it in the store before the last block is acknowledged.
 */
#include "engine/protocols/tftp/TftpServices.h"

#include "engine/catalogue/steps/Tftp.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Device.h"
#include "engine/devices/DeviceWindows.h"
#include "engine/ports/SavedElement.h"
#include "engine/protocols/files/FileContent.h"
#include "engine/protocols/files/FileExceptions.h"
#include "engine/protocols/files/FileManager.h"
#include "engine/protocols/tftp/TftpMessages.h"
#include "engine/protocols/transport/UdpProcess.h"

namespace Tftp {

using namespace Catalogue::Tftp;

CTftpClient::CTftpClient(Device::CDevice* device)
    : CTftpSessionManager(device)
{
}

CTftpSession* CTftpClient::createSession(const CIpAddress& server, CTftpCallback* callback)
{
    auto* session = new CTftpSession(getDevice(), this, true, server, kServerPort, callback);
    // init may leave the session unbound. It goes into the table all the same, because a failed
    // start closes it and the later cleanup deletes sessions through that table.
    session->init();
    addSession(session);
    return session;
}

// The request goes out inside this call, in an event frame opened for it. If the session could not
// bind, the callback has heard onError(0) before the pointer is returned, and the closed session
// lives on just until the manager's cleanup timer fires, so check isClosed before keeping the
// pointer.
CTftpSession* CTftpClient::read(const CIpAddress& server, const std::string& fileName, CTftpCallback* callback)
{
    CTftpSession* session = createSession(server, callback);
    Traffic::CFrameInstance* frame = Traffic::openOwnEvent(
        getDevice(), Traffic::eTftpTraffic, CTftpSession::kTrafficColour, QString::fromStdString(server.toString()));
    Traffic::addStep(frame, CTftpClient_start_read);
    session->startReceiving(fileName, frame);
    Traffic::closeOwnEvent(frame);
    Simulation::postEngineEvent(Simulation::eRefreshEventListEvent);
    return session;
}

CTftpSession* CTftpClient::write(const CIpAddress& server, const std::string& fileName,
    const File::CFileContent* content, CTftpCallback* callback)
{
    CTftpSession* session = createSession(server, callback);
    Traffic::CFrameInstance* frame = Traffic::openOwnEvent(
        getDevice(), Traffic::eTftpTraffic, CTftpSession::kTrafficColour, QString::fromStdString(server.toString()));
    Traffic::addStep(frame, CTftpClient_start_write);
    // The session clones the content, so the caller's object need not outlive this call.
    session->startSending(fileName, content, frame);
    Traffic::closeOwnEvent(frame);
    Simulation::postEngineEvent(Simulation::eRefreshEventListEvent);
    return session;
}

CTftpServer::CTftpServer(Device::CDevice* device)
    : CTftpSessionManager(device)
{
}

CTftpServer::~CTftpServer()
{
    // Runs before the base class clears the sessions. If the server is on, the UDP process must
    // still exist here, since its map table is changed.
    setEnabled(false);
}

void CTftpServer::init()
{
    if (getDevice())
        m_udp = getDevice()->getProcess<Udp::CUdpProcess>();
}

void CTftpServer::setEnabled(bool on)
{
    // Leaving early without UDP keeps m_enabled in step with the port entry: the flag changes just
    // where the entry is added or removed.
    if (on == m_enabled || !m_udp)
        return;
    m_enabled = on;
    if (on) {
        if (!hasLowerProcess(m_udp))
            addLowerProcess(m_udp);
        m_udp->addEntryToMapTable(this, kPort);
    } else {
        // Gives up the request port alone. Transfers already running are bound to their own ports
        // and carry on.
        m_udp->removeEntryFromMapTable(this, kPort);
        removeLowerProcess(m_udp);
    }
}

bool CTftpServer::processReceive(
    Traffic::CSignal* signal, Port::CPort*, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    // The casts give null for a signal or parameter of another type, and the test below drops
    // those together with requests that arrive while the service is off. Data and acknowledgements
    // of a running transfer go to the session's port, not here.
    const auto* request = dynamic_cast<const CTftpRequest*>(signal);
    const auto* udp = dynamic_cast<const Param::CUdpParam*>(param);
    if (!request || !udp || !m_enabled
        || (request->getOpcode() != CTftpHeader::eReadRequest && request->getOpcode() != CTftpHeader::eWriteRequest)) {
        Traffic::dropWithStep(frame, CTftpServer_resend_file_request_invalid, signal);
        return false;
    }
    if (request->getOpcode() == CTftpHeader::eReadRequest)
        handleReadRequest(request->getFileName(), *udp, frame);
    else
        handleWriteRequest(request->getFileName(), *udp, frame);
    return true;
}

void CTftpServer::handleReadRequest(
    const std::string& fileName, const Param::CUdpParam& request, Traffic::CFrameInstance* frame)
{
    Traffic::addStep(frame, CTftpServer_resend_file_request_read);
    const File::CFileContent* content = nullptr;
    if (auto* files = getDevice() ? getDevice()->getProcess<File::CFileManager>() : nullptr) {
        try {
            // A request for "a.cfg" looks up "tftp:/a.cfg". A directory leaves content null and so
            // gets the same answer as a missing file.
            if (File::CFile* file = files->getFile(std::string(kStore) + "/" + fileName); file && !file->isDirectory())
                content = file->getContentForWriting();
        } catch (const Util::CEngineException&) {
            content = nullptr;
        }
    }
    const auto peerPort = static_cast<std::uint32_t>(request.getSourcePort());
    if (content) {
        Traffic::addStep(frame, CTftpServer_resend_file_request_sending);
        // No callback is needed, as nothing has to be stored or reported. The file name passed to
        // startSending is empty because a server session sends no request: its first message is
        // data block 1, which itself answers the client.
        auto* session = new CTftpSession(getDevice(), this, false, request.getSourceAddress(), peerPort, nullptr);
        session->init();
        addSession(session);
        session->startSending(std::string(), content, frame);
        return;
    }
    Traffic::addStep(frame, CTftpServer_resend_file_request_not_found);
    CTftpError error(CTftpError::eFileNotFound, std::string());
    Param::CUdpParam reply(request.getDestinationAddress(), request.getSourceAddress(), static_cast<int>(kPort),
        request.getSourcePort());
    if (m_udp)
        m_udp->processSend(&error, nullptr, &reply, this, frame);
}

// Accepts the request without looking at the name or the free space. Both are judged in
// CTftpServerCallback::checkReceived once the content has arrived, so a refusal reaches the client
// at the end of the transfer.
void CTftpServer::handleWriteRequest(
    const std::string& fileName, const Param::CUdpParam& request, Traffic::CFrameInstance* frame)
{
    Traffic::addStep(frame, CTftpServer_resend_file_request_write);
    Traffic::addStep(frame, CTftpServer_resend_file_request_receiving);
    // The callback carries the file name, since the session is started with an empty one. The
    // session owns the callback and deletes it with itself.
    auto* session = new CTftpSession(getDevice(), this, false, request.getSourceAddress(),
        static_cast<std::uint32_t>(request.getSourcePort()), new CTftpServerCallback(getDevice(), fileName));
    session->init();
    addSession(session);
    session->startReceiving(std::string(), frame);
}

Activity::CTreeNode* CTftpServer::compare()
{
    return Device::serviceSwitchTree(kItemTftp, kItemTftpEnable, m_enabled);
}

void CTftpServer::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    // An object of another type gives null, and the node is then left as it was.
    const auto* answer = dynamic_cast<const CTftpServer*>(other);
    if (answer)
        Device::compareServiceSwitch(node, kItemTftpEnable, m_enabled, answer->m_enabled);
}

void CTftpServer::populate(Activity::CTreeNode* node)
{
    Device::populateServiceSwitch(node, kItemTftpEnable, *this);
}

QDomElement CTftpServer::serialize(QDomDocument& doc) const
{
    QDomElement element = doc.createElement(QStringLiteral("TFTP_SERVER"));
    Util::appendTextChild(
        doc, element, QStringLiteral("ENABLED"), m_enabled ? QStringLiteral("1") : QStringLiteral("0"));
    return element;
}

bool CTftpServer::deserialize(const QDomElement& element, QString* error)
{
    auto fail = [error](const QString& message) {
        if (error)
            *error = QStringLiteral("TFTP_SERVER element: %1").arg(message);
        return false;
    };
    if (element.tagName() != QLatin1String("TFTP_SERVER"))
        return fail(QStringLiteral("a TFTP_SERVER element was expected, not %1.").arg(element.tagName()));
    if (Util::nestsDeeperThan(element, Util::kMaxElementNesting))
        return fail(Util::nestingError(QStringLiteral("TFTP_SERVER")));
    // Taken by position, as the other services' switches are; without one the service stays as it is.
    const QDomElement enabled = element.firstChildElement();
    if (enabled.isNull())
        return true;
    const QString switchText = Util::elementText(enabled).trimmed();
    const std::optional<std::uint32_t> on = Util::readUnsigned(switchText);
    if (!on)
        return fail(QStringLiteral("the service switch \"%1\" is not a number.").arg(switchText));
    // Zero switches off and every other number switches on.
    setEnabled(*on != 0);
    return true;
}

int CTftpServerCallback::checkReceived(const File::CFileContent* content, std::string* text)
{
    auto refuse = [text](int code, const char* why) {
        if (text)
            *text = why;
        return code;
    };
    auto* files = m_device ? m_device->getProcess<File::CFileManager>() : nullptr;
    if (!files || !content)
        return refuse(CTftpError::eAccessViolation, "Access violation");
    // A name is one file of the store, never a path into or out of it.
    if (m_fileName.empty() || m_fileName.find('/') != std::string::npos || m_fileName.find(':') != std::string::npos)
        return refuse(CTftpError::eAccessViolation, "Access violation");
    try {
        File::CDirectory* store = files->getDirectory(CTftpServer::kStore);
        File::CFile* existing = nullptr;
        // Just the missing file is caught here, as it means a new one is to be made. Other
        // failures of the lookup go on to the outer handlers and become a refusal.
        try {
            existing = store->getFile(m_fileName);
        } catch (const File::CFileNotExistException&) {
            existing = nullptr;
        }
        if (!existing) {
            store->addNewFile(m_fileName, content);
            return 0;
        }
        if (existing->isDirectory() || !existing->isWritable())
            return refuse(CTftpError::eAccessViolation, "Access violation");
        File::CFileSystem* fileSystem = existing->getFileSystem();
        const std::uint64_t old = existing->getSize();
        const auto wanted = static_cast<std::uint64_t>(content->getSize());
        // Replacing a file needs room for the growth alone. With 1000 bytes stored, 1500 wanted
        // and 400 free, the growth of 500 is refused; 800 wanted passes. Testing wanted > old
        // first keeps the unsigned subtraction from wrapping.
        if (fileSystem && wanted > old && wanted - old > fileSystem->getFreeSpace())
            return refuse(CTftpError::eDiskFull, "Disk full or allocation exceeded");
        existing->setContent(content);
        // This handler stands before the general one so that a full disk is reported with its own
        // code.
        return 0;
    } catch (const File::CFileSystemOutOfSpaceException&) {
        return refuse(CTftpError::eDiskFull, "Disk full or allocation exceeded");
    } catch (const Util::CEngineException&) {
        return refuse(CTftpError::eAccessViolation, "Access violation");
    }
}

// The session calls this after checkReceived has returned 0, so the store already holds the file
// when the window is told.
void CTftpServerCallback::onComplete(const File::CFileContent*)
{
    Device::postToDeviceDialog(m_device, Device::eTftpFilesChangedEvent);
}

} // namespace Tftp
