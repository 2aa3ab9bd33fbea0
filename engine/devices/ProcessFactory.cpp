#include "engine/devices/ProcessFactory.h"

#include "engine/ports/SavedElement.h"

#include <map>
#include <mutex>

namespace Device {
namespace {

struct CRegistry
{
    std::mutex lock;
    std::map<std::string, ProcessCreator> creators;
};

CRegistry& registry()
{
    static CRegistry instance;
    return instance;
}

ProcessCreator creatorOf(const std::string& className)
{
    CRegistry& r = registry();
    std::lock_guard<std::mutex> guard(r.lock);
    const auto it = r.creators.find(className);
    return it == r.creators.end() ? ProcessCreator() : it->second;
}

} // namespace

void registerProcessClass(const std::string& className, ProcessCreator creator)
{
    CRegistry& r = registry();
    std::lock_guard<std::mutex> guard(r.lock);
    if (creator)
        r.creators[className] = std::move(creator);
    else
        r.creators.erase(className);
}

bool isProcessClassRegistered(const std::string& className)
{
    return static_cast<bool>(creatorOf(className));
}

CProcess* createProcess(const std::string& className, CDevice* device, Port::CPort* port)
{
    if (const ProcessCreator creator = creatorOf(className)) {
        if (CProcess* process = creator(device, port))
            return process;
    }
    return new CStandInProcess(className, device);
}

CProcess* createSavedProcess(const std::string& className, CDevice* device, const QString& elementName)
{
    if (const ProcessCreator creator = creatorOf(className)) {
        if (CProcess* process = creator(device, nullptr))
            return process;
    }
    if (elementName == QLatin1String("WIRELESS_SERVER"))
        return new CStandInWirelessServer(device);
    return new CStandInSavedProcess(className, device, elementName);
}

CStandInProcess::CStandInProcess(const std::string& className, CDevice* device)
    : CProcess(device)
    , m_className(className)
{
}

bool CStandInProcess::processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param,
    CProcess*, Traffic::CFrameInstance* frame)
{
    return !m_higherProcesses.empty()
        && m_higherProcesses.front()->processReceive(signal, port, param, this, frame);
}

bool CStandInProcess::processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param,
    CProcess*, Traffic::CFrameInstance* frame)
{
    return !m_lowerProcesses.empty()
        && m_lowerProcesses.front()->processSend(signal, port, param, this, frame);
}

CStandInSavedProcess::CStandInSavedProcess(
    const std::string& className, CDevice* device, const QString& elementName)
    : CStandInProcess(className, device)
    , m_elementName(elementName)
{
}

QDomElement CStandInSavedProcess::serialize(QDomDocument& doc) const
{
    const QDomElement kept = m_kept.documentElement();
    if (kept.isNull())
        return doc.createElement(m_elementName);
    return doc.importNode(kept, true).toElement();
}

bool CStandInSavedProcess::deserialize(const QDomElement& element, QString* error)
{
    if (element.tagName() != m_elementName) {
        Util::setReadError(error,
            QStringLiteral("A %1 element was expected, not %2.").arg(m_elementName, element.tagName()));
        return false;
    }
    if (Util::nestsDeeperThan(element, Util::kMaxElementNesting)) {
        Util::setReadError(error,
            QStringLiteral("%1 element: elements nest deeper than %2 levels.")
                .arg(m_elementName)
                .arg(Util::kMaxElementNesting));
        return false;
    }
    QDomDocument kept;
    kept.appendChild(kept.importNode(element, true));
    m_kept = kept;
    return true;
}

CStandInWirelessServer::CStandInWirelessServer(CDevice* device)
    : CStandInSavedProcess("Wireless::CWirelessServerProcess", device, QStringLiteral("WIRELESS_SERVER"))
{
}

QDomElement CStandInWirelessServer::serialize(QDomDocument& doc) const
{
    // WIRELESS_SERVER > WIRELESS_COMMON > SSID, AUTHEN_TYPE, WEP_PROCESS > KEY; only the SSID is ours.
    QDomElement element = CStandInSavedProcess::serialize(doc);
    QDomElement common = element.firstChildElement();
    if (common.isNull()) {
        common = doc.createElement(QStringLiteral("WIRELESS_COMMON"));
        element.appendChild(common);
        common.appendChild(doc.createElement(QStringLiteral("SSID")));
        Util::appendTextChild(doc, common, QStringLiteral("AUTHEN_TYPE"), QStringLiteral("0"));
        QDomElement wep = doc.createElement(QStringLiteral("WEP_PROCESS"));
        common.appendChild(wep);
        wep.appendChild(doc.createElement(QStringLiteral("KEY")));
    }
    QDomElement ssid = common.firstChildElement();
    if (ssid.isNull()) {
        ssid = doc.createElement(QStringLiteral("SSID"));
        common.appendChild(ssid);
    }
    while (ssid.hasChildNodes())
        ssid.removeChild(ssid.firstChild());
    if (!m_ssid.isEmpty())
        ssid.appendChild(doc.createTextNode(m_ssid));
    return element;
}

bool CStandInWirelessServer::deserialize(const QDomElement& element, QString* error)
{
    if (!CStandInSavedProcess::deserialize(element, error))
        return false;
    const QDomElement ssid = element.firstChildElement().firstChildElement();
    if (!ssid.isNull())
        m_ssid = Util::elementText(ssid);
    return true;
}

} // namespace Device
