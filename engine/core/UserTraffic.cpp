#include "engine/core/UserTraffic.h"

#include "engine/core/DeviceBase.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/NetworkDocument.h"
#include "engine/core/Pdu.h"
#include "engine/core/PduTable.h"
#include "engine/core/PortBase.h"
#include "engine/core/Random.h"

#include <QtCore/QList>
#include <QtCore/QLoggingCategory>
#include <QtXml/QDomDocument>

#include <climits>
#include <optional>

namespace Traffic {
namespace {

Q_LOGGING_CATEGORY(lcTraffic, "cx.engine.traffic", QtWarningMsg)

std::uint32_t randomColor()
{
    const auto channel = [] { return static_cast<std::uint32_t>(Util::random() * 255 / Util::kRandomMax); };
    const std::uint32_t red = channel();
    const std::uint32_t green = channel();
    const std::uint32_t blue = channel();
    return (red << 16) | (green << 8) | blue;
}

QDomElement textChild(QDomDocument& doc, const QString& name, const QString& text)
{
    QDomElement element = doc.createElement(name);
    if (!text.isEmpty())
        element.appendChild(doc.createTextNode(text));
    return element;
}

QList<QDomElement> childElements(const QDomElement& element)
{
    QList<QDomElement> children;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        children.append(child);
    return children;
}

bool refuse(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

std::optional<std::uint32_t> readTrafficUnsigned(const QString& text, std::uint32_t max = UINT32_MAX)
{
    bool ok = false;
    const qulonglong value = text.trimmed().toULongLong(&ok);
    if (!ok || value > max)
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

// Colours have been saved both as signed and as unsigned numbers.
std::optional<std::uint32_t> readColor(const QString& text)
{
    if (const auto value = readTrafficUnsigned(text))
        return value;
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

// A save order in the network element being read; false when it names no device.
bool readDevice(
    const QString& text, const Simulation::CNetworkDocument* document, Device::CDeviceBase*& device)
{
    const auto index = readTrafficUnsigned(text, INT_MAX);
    if (!index || !document || static_cast<int>(*index) >= document->getDeviceCount())
        return false;
    device = document->getDeviceByIndex(static_cast<int>(*index));
    return device != nullptr;
}

QString saveOrderText(const Device::CDeviceBase* device)
{
    return device ? QString::number(device->getSaveOrder()) : QString();
}

} // namespace

CUserTraffic::CUserTraffic() = default;

CUserTraffic::CUserTraffic(std::uint32_t color, int type, Device::CDeviceBase* source,
    Device::CDeviceBase* destination, const QString& destinationText, CPdu* pdu, Port::CPortBase* port)
    : m_color(color == kRandomColor ? randomColor() : color)
    , m_type(type)
    , m_source(source)
    , m_destination(destination)
    , m_destinationText(destinationText)
    , m_pdu(pdu)
{
    setPort(port);
}

Port::CPortBase* CUserTraffic::getPort() const
{
    return m_source && !m_portName.empty() ? m_source->getPortByName(m_portName) : nullptr;
}

void CUserTraffic::setPort(const Port::CPortBase* port)
{
    m_portName = port ? port->getName() : std::string();
}

CUserTraffic::~CUserTraffic() = default;

void CUserTraffic::setPdu(CPdu* pdu)
{
    if (pdu == m_pdu)
        return;
    m_ownedPdu.reset();
    m_pdu = pdu;
}

void CUserTraffic::setOwnedPdu(std::unique_ptr<CPdu> pdu)
{
    m_ownedPdu = std::move(pdu);
    m_pdu = m_ownedPdu.get();
}

bool CUserTraffic::send()
{
    return m_source && m_source->sendUserTraffic(this);
}

void CUserTraffic::startTimeout()
{
    m_timeout.start(new CTimer(static_cast<std::int64_t>(kTimeout), this, &CUserTraffic::timeout, true));
}

void CUserTraffic::timeout()
{
    if (m_state == eStateInProgress)
        m_state = eStateFailed;
    Simulation::postEngineEvent(Simulation::eRefreshUserPdusEvent);
}

QDomElement CUserTraffic::serialize(QDomDocument& doc) const
{
    QDomElement element = doc.createElement(QStringLiteral("PDU"));
    QDomElement type = textChild(doc, QStringLiteral("TYPE"), QString::number(m_type));
    type.setAttribute(QStringLiteral("patterned"), QStringLiteral("no"));
    element.appendChild(type);
    QDomElement source = textChild(doc, QStringLiteral("SOURCE"), saveOrderText(m_source));
    if (!m_sourceText.isEmpty())
        source.setAttribute(QStringLiteral("text"), m_sourceText);
    element.appendChild(source);
    element.appendChild(textChild(
        doc, QStringLiteral("PORT"), QString::fromStdString(m_portName)));
    QDomElement destination = textChild(doc, QStringLiteral("DESTINATION"), m_destinationText);
    if (m_destination)
        destination.setAttribute(QStringLiteral("device"), saveOrderText(m_destination));
    element.appendChild(destination);
    element.appendChild(textChild(doc, QStringLiteral("COLOR"), QString::number(m_color)));
    if (m_pdu)
        element.appendChild(m_pdu->serialize(doc));
    element.appendChild(textChild(doc, QStringLiteral("TEST_CONDITION"), QString::number(m_testCondition)));
    return element;
}

bool CUserTraffic::deserialize(
    const QDomElement& element, const Simulation::CNetworkDocument* document, QString* error)
{
    const QList<QDomElement> children = childElements(element);
    if (children.size() < 5)
        return refuse(
            error, QStringLiteral("A traffic record needs TYPE, SOURCE, PORT, DESTINATION and COLOR."));

    const auto type = readTrafficUnsigned(children[0].text(), INT_MAX);
    if (!type)
        return refuse(error, QStringLiteral("The traffic type is not a number: ") + children[0].text());

    Device::CDeviceBase* source = nullptr;
    const QString sourceText = children[1].text().trimmed();
    if (!sourceText.isEmpty() && !readDevice(sourceText, document, source))
        return refuse(error, QStringLiteral("The source names no device of the network: ") + sourceText);

    // Held by name: a port the device does not have now (a sub-interface that a reload deleted before the
    // save) is written back as it was read, and serves again once the device has it.
    const std::string portName = children[2].text().toStdString();

    const QDomElement& destinationElement = children[3];
    Device::CDeviceBase* destination = nullptr;
    if (destinationElement.hasAttribute(QStringLiteral("device"))) {
        const QString index = destinationElement.attribute(QStringLiteral("device"));
        if (!readDevice(index, document, destination))
            return refuse(error, QStringLiteral("The destination names no device of the network: ") + index);
    }

    const auto color = readColor(children[4].text());
    if (!color)
        return refuse(error, QStringLiteral("The colour is not a number: ") + children[4].text());

    int next = 5;
    std::unique_ptr<CPdu> pdu;
    if (next < children.size() && children[next].tagName() == QLatin1String("PDU")) {
        QString pduError;
        pdu.reset(createPduFromXml(children[next], &pduError));
        if (!pdu)
            return refuse(error, QStringLiteral("The traffic's PDU cannot be read: ") + pduError);
        ++next;
    }

    // A file without TEST_CONDITION has START (or nothing) here, which is not the condition.
    int testCondition = eNotTested;
    if (next < children.size() && children[next].tagName() == QLatin1String("TEST_CONDITION")) {
        const auto condition = readTrafficUnsigned(children[next].text(), eExpectFailure);
        if (!condition)
            return refuse(
                error, QStringLiteral("The test condition is not 0, 1 or 2: ") + children[next].text());
        testCondition = static_cast<int>(*condition);
    }

    m_type = static_cast<int>(*type);
    m_source = source;
    m_portName = portName;
    m_destinationText = destinationElement.text();
    m_sourceText = children[1].attribute(QStringLiteral("text"));
    m_destination = destination;
    m_color = *color;
    if (pdu)
        setOwnedPdu(std::move(pdu));
    m_testCondition = testCondition;
    return true;
}

COneTimeTraffic::COneTimeTraffic(std::uint32_t startTime)
    : m_startTime(startTime)
{
}

COneTimeTraffic::COneTimeTraffic(std::uint32_t color, int type, Device::CDeviceBase* source,
    Device::CDeviceBase* destination, const QString& destinationText, CPdu* pdu, Port::CPortBase* port,
    std::uint32_t startTime)
    : CUserTraffic(color, type, source, destination, destinationText, pdu, port)
    , m_startTime(startTime)
{
}

COneTimeTraffic::~COneTimeTraffic()
{
    stop();
}

void COneTimeTraffic::start()
{
    send();
}

QDomElement COneTimeTraffic::serialize(QDomDocument& doc) const
{
    QDomElement element = CUserTraffic::serialize(doc);
    element.appendChild(textChild(doc, QStringLiteral("START"), QString::number(m_startTime)));
    return element;
}

bool COneTimeTraffic::deserialize(
    const QDomElement& element, const Simulation::CNetworkDocument* document, QString* error)
{
    // The start time is checked first, so that a bad one leaves the whole record unchanged.
    const QDomElement last = element.lastChildElement();
    if (last.tagName() != QLatin1String("START"))
        return refuse(error, QStringLiteral("A one-time traffic record ends with START."));
    const auto startTime = readTrafficUnsigned(last.text());
    if (!startTime)
        return refuse(error, QStringLiteral("The start time is not a number: ") + last.text());
    if (!CUserTraffic::deserialize(element, document, error))
        return false;
    m_startTime = *startTime;
    return true;
}

CConstantTrafficDistribution::CConstantTrafficDistribution(std::uint32_t interval)
    : m_interval(interval == 0 ? 1 : interval)
{
    m_name = QStringLiteral("Constant");
}

CConstantTrafficDistribution::~CConstantTrafficDistribution()
{
    stop();
}

void CConstantTrafficDistribution::setInterval(std::uint32_t interval)
{
    m_interval = interval == 0 ? 1 : interval;
}

void CConstantTrafficDistribution::start()
{
    if (m_traffic)
        m_traffic->send();
    if (!m_timer.isPending())
        startTimer();
}

void CConstantTrafficDistribution::stop()
{
    m_timer.cancel();
}

void CConstantTrafficDistribution::timerExpired()
{
    if (m_traffic)
        m_traffic->send();
    startTimer();
}

void CConstantTrafficDistribution::startTimer()
{
    m_timer.start(
        new CTimer(static_cast<std::int64_t>(m_interval), this, &CConstantTrafficDistribution::timerExpired));
}

CPatternedTraffic::CPatternedTraffic(
    const QString& name, std::uint32_t interval, CTrafficDistribution* distribution)
    : m_name(name)
    , m_interval(interval)
    , m_distribution(distribution)
{
    if (auto* constant = dynamic_cast<CConstantTrafficDistribution*>(distribution))
        constant->setTraffic(this);
}

CPatternedTraffic::CPatternedTraffic(std::uint32_t color, int type, Device::CDeviceBase* source,
    Device::CDeviceBase* destination, const QString& destinationText, CPdu* pdu, Port::CPortBase* port,
    const QString& name, std::uint32_t interval, CTrafficDistribution* distribution)
    : CUserTraffic(color, type, source, destination, destinationText, pdu, port)
    , m_name(name)
    , m_interval(interval)
    , m_distribution(distribution)
{
    if (auto* constant = dynamic_cast<CConstantTrafficDistribution*>(distribution))
        constant->setTraffic(this);
}

CPatternedTraffic::~CPatternedTraffic()
{
    // The distribution's timer goes before the record it sends.
    m_distribution.reset();
}

void CPatternedTraffic::start()
{
    if (m_distribution)
        m_distribution->start();
}

void CPatternedTraffic::stop()
{
    if (m_distribution)
        m_distribution->stop();
}

void CPatternedTraffic::setValue(std::uint32_t interval)
{
    m_interval = interval;
    if (auto* constant = dynamic_cast<CConstantTrafficDistribution*>(m_distribution.get()))
        constant->setInterval(interval);
}

QDomElement CPatternedTraffic::serialize(QDomDocument& doc) const
{
    QDomElement element = CUserTraffic::serialize(doc);
    QDomElement type = element.firstChildElement();
    type.setAttribute(QStringLiteral("patterned"), QStringLiteral("yes"));
    type.setAttribute(QStringLiteral("name"), m_name);
    type.setAttribute(QStringLiteral("start"), QString::number(m_interval));
    return element;
}

bool CPatternedTraffic::deserialize(
    const QDomElement& element, const Simulation::CNetworkDocument* document, QString* error)
{
    const QDomElement type = element.firstChildElement();
    const auto interval = readTrafficUnsigned(type.attribute(QStringLiteral("start")));
    if (!interval || *interval == 0)
        return refuse(error,
            QStringLiteral("The interval of patterned traffic is not a positive number: ")
                + type.attribute(QStringLiteral("start")));
    if (!CUserTraffic::deserialize(element, document, error))
        return false;
    m_name = type.attribute(QStringLiteral("name"));
    setValue(*interval);
    return true;
}

std::unique_ptr<CUserTraffic> createUserTrafficFromXml(
    const QDomElement& element, const Simulation::CNetworkDocument* document, QString* error)
{
    const QDomElement first = element.firstChildElement();
    std::unique_ptr<CUserTraffic> traffic;
    if (first.attribute(QStringLiteral("patterned")) == QLatin1String("yes")) {
        const auto interval = readTrafficUnsigned(first.attribute(QStringLiteral("start")));
        const std::uint32_t value = interval ? *interval : 0;
        traffic = std::make_unique<CPatternedTraffic>(
            first.attribute(QStringLiteral("name")), value, new CConstantTrafficDistribution(value));
    } else if (element.lastChildElement().tagName() == QLatin1String("START")) {
        traffic = std::make_unique<COneTimeTraffic>();
    } else {
        traffic = std::make_unique<CUserTraffic>();
    }
    QString reason;
    if (!traffic->deserialize(element, document, &reason)) {
        qCWarning(lcTraffic).noquote() << "A traffic record cannot be read:" << reason;
        if (error)
            *error = reason;
        return nullptr;
    }
    return traffic;
}

} // namespace Traffic
