#include "engine/protocols/vtp/VtpProcess.h"

#include "engine/core/Exception.h"
#include "engine/devices/Device.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/SubInterface.h"
#include "engine/protocols/switching/Vlan.h"

#include <QtCore/QCryptographicHash>

#include <cstdio>
#include <iostream>

namespace Vtp {

void CVtpCounters::increment(int index, std::uint32_t amount)
{
    if (index >= 0 && index < kCount)
        m_values[static_cast<std::size_t>(index)] += amount;
}

CVtpProcess::CVtpProcess(Device::CDevice* device, Switching::CVlanManager* vlanManager)
    : CProcess(device)
    , m_vlanManager(vlanManager)
{
    computeDigest();
}

void CVtpProcess::init()
{
    if (m_lowerProcesses.size() != 1) {
        const std::string text = "There is not exactly one lower process.";
        std::cerr << text << std::endl;
        throw Util::CEngineException(text);
    }
    m_lower = m_lowerProcesses.front();
}

void CVtpProcess::reset()
{
    m_domainName.clear();
    m_mode = eServer;
    m_version = 1;
    m_password.clear();
    m_configRevision = 0;
    m_updaterIp = CIpAddress();
    m_updateTimestamp = kNoTimestamp;
    m_updating = false;
    m_packetDebugging = false;
    m_eventDebugging = false;
    computeDigest();
}

void CVtpProcess::configurationChanged()
{
    if (m_changeHandler)
        m_changeHandler();
}

void CVtpProcess::setDomainName(const std::string& name)
{
    if (name == m_domainName)
        return;
    m_domainName = name;
    setConfigRevision(0, false);
    configurationChanged();
}

void CVtpProcess::setMode(int mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    configurationChanged();
}

bool CVtpProcess::setVersion(int version)
{
    if (m_mode == eClient || version == m_version)
        return false;
    m_version = static_cast<std::uint8_t>(version);
    setConfigRevision(m_configRevision + 1, true);
    configurationChanged();
    return true;
}

void CVtpProcess::setPassword(const std::string& password)
{
    if (password == m_password)
        return;
    m_password = password;
    computeDigest();
    configurationChanged();
}

void CVtpProcess::setConfigRevision(std::uint32_t revision, bool stamp)
{
    m_configRevision = revision;
    if (stamp) {
        Device::CDevice* device = getDevice();
        const QDateTime now = device ? device->getDateTime() : QDateTime();
        m_updateTimestamp = now.isValid() ? now.toString(QStringLiteral("M-d-yy hh:mm:ss")).toStdString()
                                          : std::string(kNoTimestamp);
        m_updaterIp = CIpAddress();
        const Port::CHostPort* active = m_vlanManager ? m_vlanManager->getActiveVlanInterface() : nullptr;
        if (active && active->isProtocolUp() && active->getIpAddress().isValid())
            m_updaterIp = active->getIpAddress();
    }
    computeDigest();
}

void CVtpProcess::computeDigest()
{
    QByteArray data = QByteArray::fromStdString(m_domainName);
    const auto appendLittleEndian = [&data](std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            data.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    appendLittleEndian(m_configRevision);
    appendLittleEndian(m_updaterIp.isValid() ? m_updaterIp.toInt() : 0);
    data.append(QByteArray::fromStdString(m_updateTimestamp));
    data.append(QByteArray::fromStdString(m_password));
    const QByteArray hash = QCryptographicHash::hash(data, QCryptographicHash::Md5);
    for (int i = 0; i < 16 && i < hash.size(); ++i)
        m_digest[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(hash[i]);
}

std::string CVtpProcess::getDigestText() const
{
    std::string text;
    char buffer[8];
    for (int i = 0; i < 8; ++i) {
        std::snprintf(buffer, sizeof buffer, "0x%02X ", m_digest[static_cast<std::size_t>(i)]);
        text += buffer;
    }
    return text;
}

QDomElement CVtpProcess::serialize(QDomDocument& doc) const
{
    QDomElement element = doc.createElement(QStringLiteral("VTP"));
    const auto child = [&](const char* name, const QString& text) {
        QDomElement item = doc.createElement(QString::fromLatin1(name));
        item.appendChild(doc.createTextNode(text));
        element.appendChild(item);
    };
    child("DOMAIN_NAME", QString::fromStdString(m_domainName));
    child("MODE", QString::number(m_mode));
    child("VERSION", QString::number(m_version));
    child("PASSWORD", QString::fromStdString(m_password));
    child("CONFIG_REVISION", QString::number(m_configRevision));
    child("UPDATER_IP", QString::fromStdString(m_updaterIp.toString()));
    child("UPDATE_TIMESTAMP", QString::fromStdString(m_updateTimestamp));
    return element;
}

bool CVtpProcess::deserialize(const QDomElement& element, QString* error)
{
    const auto text = [&element](const char* name, bool* present = nullptr) {
        const QDomElement item = element.firstChildElement(QString::fromLatin1(name));
        const QDomNode node = item.firstChild();
        if (present)
            *present = node.isText();
        return item.text();
    };
    const QDomElement modeElement = element.firstChildElement(QStringLiteral("MODE"));
    const std::uint32_t mode = modeElement.isNull() ? static_cast<std::uint32_t>(m_mode) : modeElement.text().toUInt();
    if (mode > eTransparent) {
        if (error)
            *error = QStringLiteral("The VTP mode %1 is not 0, 1 or 2.").arg(modeElement.text());
        return false;
    }
    bool present = false;
    const QString domain = text("DOMAIN_NAME", &present);
    if (present)
        m_domainName = domain.toStdString();
    const QString password = text("PASSWORD", &present);
    if (present)
        m_password = password.toStdString();
    m_mode = static_cast<int>(mode);
    m_version = static_cast<std::uint8_t>(text("VERSION").toUShort());
    m_configRevision = text("CONFIG_REVISION").toUInt();
    m_updaterIp = CIpAddress(text("UPDATER_IP").toStdString());
    m_updateTimestamp = text("UPDATE_TIMESTAMP").toStdString();
    computeDigest();
    return true;
}

} // namespace Vtp
