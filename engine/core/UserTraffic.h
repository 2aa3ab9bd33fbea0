#pragma once

#include "engine/core/Timer.h"

#include <QtCore/QString>
#include <QtXml/QDomElement>

#include <cstdint>
#include <memory>
#include <string>

class QDomDocument;

namespace Device {
class CDeviceBase;
}
namespace Port {
class CPortBase;
}
namespace Simulation {
class CNetworkDocument;
}

namespace Traffic {

class CPdu;

// The kind of traffic a record stands for; the event list and the type filters show it.
enum ETrafficType : int {
    eIcmpTraffic = 0,
    eTcpTraffic = 1,
    eUdpTraffic = 2,
    eRipV1Traffic = 3,
    eRipV2Traffic = 4,
    eArpTraffic = 5,
    eLnqTraffic = 6,
    eDhcpTraffic = 7,
    eEigrpTraffic = 9,
    eVtpTraffic = 10,
    eStpTraffic = 11,
    eOspfTraffic = 12,
    eDtpTraffic = 13,
    eTelnetTraffic = 14,
    eTftpTraffic = 15,
    eHttpTraffic = 16,
    eDnsTraffic = 17,
};

// Shown in the user-created PDU list as "--", "In Progress", "Failed", "Successful".
enum ETrafficState : int {
    eStateNone = 0,
    eStateInProgress = 1,
    eStateFailed = 2,
    eStateSuccessful = 3,
};

// The result an activity expects: "Do Not Test", "Successful", "Fail".
enum ETestCondition : int {
    eNotTested = 0,
    eExpectSuccess = 1,
    eExpectFailure = 2,
};

// The colour value that asks the constructor for a random colour.
inline constexpr std::uint32_t kRandomColor = 2147483647;

// The record every packet belongs to: its type and colour, and for traffic the user created, where it starts,
// where it goes and what it sends. Records are counted by the simulation controller, which deletes a record
// when the last counted reference (its scenario's, its frame instances', an engine's own) is released.
class CUserTraffic
{
public:
    static constexpr std::uint64_t kTimeout = 2000;

    // The type is left for deserialize to set.
    CUserTraffic();
    // kRandomColor draws red, green and blue from the random source, red first.
    CUserTraffic(std::uint32_t color, int type, Device::CDeviceBase* source, Device::CDeviceBase* destination,
        const QString& destinationText, CPdu* pdu, Port::CPortBase* port);
    CUserTraffic(const CUserTraffic&) = delete;
    CUserTraffic& operator=(const CUserTraffic&) = delete;
    // Cancels a running time-out. Deletes neither the devices, the port nor a PDU it was given; a PDU it read
    // from a file is its own and goes with it.
    virtual ~CUserTraffic();

    virtual void start() { }
    virtual void stop() { }
    // "PDU": TYPE, SOURCE (save order), PORT, DESTINATION, COLOR, the PDU chain when there is one,
    // TEST_CONDITION.
    virtual QDomElement serialize(QDomDocument& doc) const;
    // Reads the element's children by position, resolving save orders in the document's network. False, with
    // the reason in `error`, when a child is missing or holds a value out of range; the record is then
    // unchanged. Never throws.
    virtual bool deserialize(
        const QDomElement& element, const Simulation::CNetworkDocument* document, QString* error = nullptr);

    // The source device hands the record to the process that serves its type; false without a source device
    // or without such a process.
    bool send();
    // (Re)starts the 2000 ms time-out, with jitter.
    void startTimeout();
    // The time-out: an attempt still in progress has failed; the user-created PDU list refreshes either way.
    void timeout();
    bool isTimeoutPending() const { return m_timeout.isPending(); }

    std::uint32_t getColor() const { return m_color; }
    void setColor(std::uint32_t color) { m_color = color; }
    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }
    Device::CDeviceBase* getSourceDevice() const { return m_source; }
    void setSourceDevice(Device::CDeviceBase* device) { m_source = device; }
    Device::CDeviceBase* getDestinationDevice() const { return m_destination; }
    void setDestinationDevice(Device::CDeviceBase* device) { m_destination = device; }
    const QString& getDestinationText() const { return m_destinationText; }
    void setDestinationText(const QString& text) { m_destinationText = text; }
    // An activity's test may name its source by text (a variable, say) in place of the device.
    const QString& getSourceText() const { return m_sourceText; }
    void setSourceText(const QString& text) { m_sourceText = text; }
    CPdu* getPdu() const { return m_pdu; }
    // The caller keeps the PDU.
    void setPdu(CPdu* pdu);
    // The record keeps the PDU and deletes it with itself.
    void setOwnedPdu(std::unique_ptr<CPdu> pdu);
    bool ownsPdu() const { return m_ownedPdu != nullptr; }
    // The port is held by name and found on the source device on each use: a power cycle, "no interface"
    // or a module taken out may delete it, and a port of that name made again serves.
    Port::CPortBase* getPort() const;
    void setPort(const Port::CPortBase* port);
    const std::string& getPortName() const { return m_portName; }
    int getState() const { return m_state; }
    void setState(int state) { m_state = state; }
    int getTestCondition() const { return m_testCondition; }
    void setTestCondition(int condition) { m_testCondition = condition; }

private:
    std::uint32_t m_color = 0;
    int m_type = 0;
    Device::CDeviceBase* m_source = nullptr;
    Device::CDeviceBase* m_destination = nullptr;
    QString m_destinationText;
    QString m_sourceText;
    CPdu* m_pdu = nullptr;
    std::unique_ptr<CPdu> m_ownedPdu; // set when m_pdu is the record's own
    std::string m_portName;
    int m_state = eStateNone;
    CTimerHandle m_timeout;
    int m_testCondition = eNotTested;
};

// Sent once, at a time counted from the moment simulation mode begins.
class COneTimeTraffic : public CUserTraffic
{
public:
    COneTimeTraffic() = default;
    explicit COneTimeTraffic(std::uint32_t startTime);
    COneTimeTraffic(std::uint32_t color, int type, Device::CDeviceBase* source,
        Device::CDeviceBase* destination, const QString& destinationText, CPdu* pdu, Port::CPortBase* port,
        std::uint32_t startTime);
    ~COneTimeTraffic() override;

    // Sends at once; the timers that wait for the start time belong to the simulation controller.
    void start() override;
    void stop() override { }
    // The record's element with "START" appended.
    QDomElement serialize(QDomDocument& doc) const override;
    bool deserialize(const QDomElement& element, const Simulation::CNetworkDocument* document,
        QString* error = nullptr) override;

    std::uint32_t getStartTime() const { return m_startTime; }
    void setStartTime(std::uint32_t startTime) { m_startTime = startTime; }

private:
    std::uint32_t m_startTime = 0;
};

// Decides when a patterned record sends.
class CTrafficDistribution
{
public:
    CTrafficDistribution() = default;
    CTrafficDistribution(const CTrafficDistribution&) = delete;
    CTrafficDistribution& operator=(const CTrafficDistribution&) = delete;
    virtual ~CTrafficDistribution() = default;

    virtual void start() = 0;
    virtual void stop() = 0;
    const QString& getName() const { return m_name; }

protected:
    QString m_name;
};

// Sends at once and then again after every interval, until stopped.
class CConstantTrafficDistribution : public CTrafficDistribution
{
public:
    explicit CConstantTrafficDistribution(std::uint32_t interval);
    ~CConstantTrafficDistribution() override;

    void setTraffic(CUserTraffic* traffic) { m_traffic = traffic; }
    CUserTraffic* getTraffic() const { return m_traffic; }
    // Sends now; starts the interval timer unless it already runs (so a second start sends once more).
    void start() override;
    void stop() override;
    void timerExpired();
    bool isRunning() const { return m_timer.isPending(); }
    std::uint32_t getInterval() const { return m_interval; }
    // Takes effect at the next interval timer. An interval of 0 counts as 1 ms, so that a repeating send
    // always lets simulated time move on.
    void setInterval(std::uint32_t interval);

private:
    void startTimer();

    CUserTraffic* m_traffic = nullptr; // not owned
    std::uint32_t m_interval;
    CTimerHandle m_timer;
};

// A named record that its distribution sends over and over between start and stop.
class CPatternedTraffic : public CUserTraffic
{
public:
    // Takes the distribution; a constant distribution is tied to this record.
    CPatternedTraffic(const QString& name, std::uint32_t interval, CTrafficDistribution* distribution);
    CPatternedTraffic(std::uint32_t color, int type, Device::CDeviceBase* source,
        Device::CDeviceBase* destination, const QString& destinationText, CPdu* pdu, Port::CPortBase* port,
        const QString& name, std::uint32_t interval, CTrafficDistribution* distribution);
    ~CPatternedTraffic() override;

    void start() override;
    void stop() override;
    // The record's element, its TYPE marked "patterned" with the name and the interval (as "start").
    QDomElement serialize(QDomDocument& doc) const override;
    bool deserialize(const QDomElement& element, const Simulation::CNetworkDocument* document,
        QString* error = nullptr) override;

    const QString& getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    std::uint32_t getValue() const { return m_interval; }
    // The interval; a constant distribution follows it.
    void setValue(std::uint32_t interval);
    CTrafficDistribution* getDistribution() const { return m_distribution.get(); }

private:
    QString m_name;
    std::uint32_t m_interval;
    std::unique_ptr<CTrafficDistribution> m_distribution;
};

// Re-creates a saved record, choosing its class as the scenario reader does: "patterned" = "yes" on the first
// child gives a patterned record (with a constant distribution of the interval in "start"), a last child
// "START" a one-time record, anything else a plain one. Null, with the reason in `error`, when it cannot be
// read. Never throws.
std::unique_ptr<CUserTraffic> createUserTrafficFromXml(
    const QDomElement& element, const Simulation::CNetworkDocument* document, QString* error = nullptr);

} // namespace Traffic
