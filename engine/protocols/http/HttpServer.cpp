/*
 * Serves the pages in a device's file store over simulated TCP. init opens a listener,
 * processEvent accepts connection requests, and processReceive hands requests to answerRequest,
 * which checks the login, finds the page and replies on the same connection. m_enabled governs
 * both the listener and the answers; it is also what the comparison tree shows, and it is saved in
 * XML together with the login.
 */
#include "engine/protocols/http/HttpServer.h"

#include "engine/catalogue/steps/Http.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/devices/Device.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/ports/SavedElement.h"
#include "engine/protocols/files/FileFlashStore.h"
#include "engine/protocols/files/FileManager.h"
#include "engine/protocols/files/HttpPage.h"
#include "engine/protocols/http/HttpMessages.h"
#include "engine/protocols/transport/TcpProcess.h"

#include <QtXml/QDomDocument>

namespace Http {

using namespace Catalogue::Http;

CHttpServer::CHttpServer(Device::CDevice* device)
    : CProcess(device)
{
}

CHttpServer::~CHttpServer()
{
    closeListener();
}

// Also serves as the way to switch on: it sets m_enabled and puts the port back to kPort, so
// calling it on a disabled server enables it.
void CHttpServer::init()
{
    m_enabled = true;
    m_port = kPort;
    if (getDevice())
        m_tcp = getDevice()->getProcess<Tcp::CTcpProcess>();
    // Without a TCP process the service counts as enabled, but nothing listens.
    if (!m_tcp)
        return;
    // A repeated call keeps a working listener instead of opening a second one. hasConnection
    // comes first because TCP may have deleted the listener, and the pointer must not be followed
    // then.
    if (m_listener && m_tcp->hasConnection(m_listener) && m_listener->isListening())
        return;
    m_listener = m_tcp->listen(m_port, this, true, nullptr);
}

void CHttpServer::closeListener()
{
    if (m_listener && m_tcp && m_tcp->hasConnection(m_listener))
        m_listener->close(nullptr);
    m_listener = nullptr;
}

void CHttpServer::reset()
{
    // m_enabled keeps its value, but the server listens again only after init or setEnabled(true).
    closeListener();
}

void CHttpServer::setEnabled(bool on)
{
    m_enabled = on;
    if (on)
        init();
    else
        closeListener();
}

void CHttpServer::processEvent(Device::CDeviceEvent* event)
{
    auto* tcp = dynamic_cast<Tcp::CTcpEvent*>(event);
    if (tcp && tcp->getCode() == Tcp::CTcpEvent::eConnectionRequest && tcp->getConnection())
        tcp->getConnection()->setAccepted(true);
}

bool CHttpServer::processReceive(
    Traffic::CSignal* signal, Port::CPort*, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    const auto* header = dynamic_cast<const CHttpHeader*>(signal);
    const auto* connection = dynamic_cast<const Tcp::CTcpConnectionParam*>(param);
    if (!header || !connection || !connection->getConnection())
        return false;
    Tcp::CTcpConnection* live = connection->getConnection();
    // The message is still taken as handled, so a disabled server or a connection that is not
    // established gives silence, not an error response.
    if (!m_enabled || live->getState() != Tcp::CTcpConnection::eEstablished)
        return true;
    if (const auto* request = dynamic_cast<const CHttpRequest*>(header))
        answerRequest(*request, live, frame);
    else
        Traffic::addStep(frame, CHttpServer_send_url_request_received); // no request kind: no answer
    return true;
}

CHttpPage* CHttpServer::getPage(const std::string& path) const
{
    File::CFileManager* files = getDevice() ? getDevice()->getProcess<File::CFileManager>() : nullptr;
    // Routers keep their stores in the flash's own file manager.
    if (const auto* halvo = dynamic_cast<const Device::CHalvoDevice*>(getDevice()); halvo && !files)
        if (auto* flash = dynamic_cast<File::CFileFlashStore*>(halvo->getFlash()))
            files = &flash->getFileManager();
    if (!files)
        return nullptr;
    auto pageAt = [files](const std::string& name) -> CHttpPage* {
        try {
            // Path "a/b.html" is looked up as "http:/a/b.html". A directory, content that is not a
            // page and an engine exception all give null, which answerRequest turns into
            // eNotFound.
            File::CFile* file = files->getFile("http:/" + name);
            return file && !file->isDirectory() ? dynamic_cast<CHttpPage*>(file->getContentForWriting()) : nullptr;
        } catch (const Util::CEngineException&) {
            return nullptr;
        }
    };
    if (!path.empty())
        return pageAt(path);
    // Only an empty path falls back to an index, with index.html before index.asp. A path such as
    // "docs/" is looked up as it stands.
    if (CHttpPage* index = pageAt("index.html"))
        return index;
    return pageAt("index.asp");
}

bool CHttpServer::answerRequest(
    const CHttpRequest& request, Tcp::CTcpConnection* connection, Traffic::CFrameInstance* frame)
{
    Traffic::addStep(frame, CHttpServer_send_url_request_received);
    if (request.getCode() != CHttpHeader::ePageRequest)
        return false;
    // A password set without a user name still guards the pages.
    const bool loginSet = !m_userName.empty() || !m_password.empty();
    // Both parts must match exactly. With only a password set, the request's user name must be
    // empty too. The test comes before the page look-up, so a wrong login gets eUnauthorized
    // whether or not the page exists.
    if (loginSet && (request.getUserName() != m_userName || request.getPassword() != m_password)) {
        CHttpResponse refused(CHttpHeader::eUnauthorized);
        Traffic::addStep(frame, CHttpServer_send_url_request_unauthorized);
        return sendResponse(refused, connection, frame);
    }
    CHttpPage* page = getPage(request.getPath());
    // The page is told which device serves it before it is asked to respond.
    if (page && getDevice())
        page->setDevice(getDevice(), getDevice()->getName());
    const File::CFileContent* reply = page ? page->respond() : nullptr;
    // Covers both a page that was not found and one whose respond gives nothing.
    if (!reply) {
        CHttpResponse missing(CHttpHeader::eNotFound);
        Traffic::addStep(frame, CHttpServer_sending_page_not_found);
        return sendResponse(missing, connection, frame);
    }
    CHttpResponse found(CHttpHeader::eFound);
    // The response carries a copy, so the content that respond returned is not handed over with
    // it.
    found.setPayload(reply->clone());
    Traffic::addStep(frame, CHttpServer_sending_page);
    return sendResponse(found, connection, frame);
}

bool CHttpServer::sendResponse(CHttpResponse& response, Tcp::CTcpConnection* connection, Traffic::CFrameInstance* frame)
{
    if (!m_tcp || !connection)
        return false;
    Tcp::CTcpConnectionParam param(connection);
    return m_tcp->processSend(&response, nullptr, &param, this, frame);
}

Activity::CTreeNode* CHttpServer::compare()
{
    // Only the switch enters the tree; user name and password are not compared.
    return Device::serviceSwitchTree(kItemHttp, kItemHttpEnable, m_enabled);
}

void CHttpServer::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    if (const auto* answer = dynamic_cast<const CHttpServer*>(other))
        Device::compareServiceSwitch(node, kItemHttpEnable, m_enabled, answer->m_enabled);
}

void CHttpServer::populate(Activity::CTreeNode* node)
{
    Device::populateServiceSwitch(node, kItemHttpEnable, *this);
}

QDomElement CHttpServer::serialize(QDomDocument& doc) const
{
    QDomElement element = doc.createElement(QStringLiteral("HTTP_SERVER"));
    auto add = [&doc, &element](const char* name, const QString& text) {
        Util::appendTextChild(doc, element, QString::fromLatin1(name), text);
    };
    // deserialize reads the children by position, so the order of these three calls is part of the
    // saved format.
    add("ENABLED", m_enabled ? QStringLiteral("1") : QStringLiteral("0"));
    add("USERNAME", QString::fromStdString(m_userName));
    add("PASSWORD", QString::fromStdString(m_password));
    return element;
}

bool CHttpServer::deserialize(const QDomElement& element, QString* error)
{
    auto fail = [error](const QString& message) {
        if (error)
            *error = QStringLiteral("HTTP_SERVER element: %1").arg(message);
        return false;
    };
    if (element.tagName() != QLatin1String("HTTP_SERVER"))
        return fail(QStringLiteral("an HTTP_SERVER element was expected, not %1.").arg(element.tagName()));
    if (Util::nestsDeeperThan(element, Util::kMaxElementNesting))
        return fail(Util::nestingError(QStringLiteral("HTTP_SERVER")));
    // Taken by position, whatever the children are called.
    const QDomElement enabled = element.firstChildElement();
    const QDomElement userName = enabled.nextSiblingElement();
    const QDomElement password = userName.nextSiblingElement();
    const QString switchText = Util::elementText(enabled).trimmed();
    // An element without children means enabled, and any number but 0 counts as on. The later
    // siblings may also be absent, since the sibling of a null element is null and its text is
    // empty.
    const std::optional<std::uint32_t> on = enabled.isNull() ? 1 : Util::readUnsigned(switchText);
    if (!on)
        return fail(QStringLiteral("the service switch \"%1\" is not a number.").arg(switchText));
    const QString userText = Util::elementText(userName);
    const QString passwordText = Util::elementText(password);
    // Empty text leaves the present user name in place, and the same holds for the password, so
    // loading cannot clear a login.
    if (!userText.isEmpty())
        m_userName = userText.toStdString();
    if (!passwordText.isEmpty())
        m_password = passwordText.toStdString();
    // Comes after every check that can fail, so a rejected element changes neither login nor
    // listener. It opens or closes the listener to suit the loaded switch.
    setEnabled(*on != 0);
    return true;
}

} // namespace Http
