#pragma once

#include "engine/core/Timer.h"

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

class CNetwork;
class QDomDocument;
class QDomElement;

namespace Port {
class CPort;
}
namespace Util {
class CChildReader;
}
namespace Traffic {
class CSignal;
class CFrameInstance;
} // namespace Traffic

namespace Link {

// Link type codes, as the file names them ("eCopper" ...).
enum ELinkType : int {
    eCopper = 0,
    eFiber = 1,
    eSerial = 2,
    eSmartSerial = 3, // read from files as a serial cable
    ePhoneLine = 4,
    eOmnidirectional = 5, // the wireless medium
    eCoaxial = 6,
};

// Carries every signal between the ports it joins. The network owns the cables; a wireless medium belongs to
// its port.
class CLink
{
public:
    CLink() = default;
    CLink(const CLink&) = delete;
    CLink& operator=(const CLink&) = delete;
    virtual ~CLink() = default;

    virtual int getLinkType() const = 0;
    // Starts a reception at the far end at once (no frame instance).
    virtual void beginTransmit(Port::CPort* from, Traffic::CSignal* signal, Traffic::CFrameInstance* frame)
        = 0;
    // Carries a frame that takes `delay` ms to send; the caller keeps the signal.
    virtual void transmit(
        Port::CPort* from, Traffic::CSignal* signal, Traffic::CFrameInstance* frame, std::int64_t delay)
        = 0;
    // The same with a copy the sender shares: the link keeps it rather than a copy of its own.
    virtual void transmitShared(Port::CPort* from, const std::shared_ptr<Traffic::CSignal>& signal,
        Traffic::CFrameInstance* frame, std::int64_t delay)
    {
        transmit(from, signal.get(), frame, delay);
    }
    // The sender's transmission is over: ends the reception at the far end.
    virtual void endTransmit(Port::CPort* from, Traffic::CSignal* signal, Traffic::CFrameInstance* frame) = 0;
    // Hands the signal at once to the far port's higher process, without a copy.
    virtual void deliverToPeer(Port::CPort* from, Traffic::CSignal* signal, Traffic::CFrameInstance* frame)
        = 0;
    // Makes the far end drop the frame it is receiving.
    virtual void collideAtPeer(Port::CPort* from, int value) = 0;

    // The ports at the far end as seen from `port`.
    virtual std::vector<Port::CPort*> getPeerPorts(const Port::CPort* port) const = 0;
    // Whether `port` may start sending as far as the medium is concerned; a cable never objects.
    virtual bool isMediumIdle(const Port::CPort*) const { return true; }
    // The port is going away: forget it without calling it back.
    virtual void detachPort(Port::CPort* port) = 0;

    // The LINK element of the network file, holding the link type; a cable appends its CABLE element.
    virtual QDomElement serialize(QDomDocument& doc) const;
    // Here the LINK element, whose TYPE must be a known link type; a cable reads its CABLE element instead,
    // with its ends found among the network's devices. False with a message when the element cannot be read.
    virtual bool deserialize(const QDomElement& element, const CNetwork& network, QString* error = nullptr);
    // The same with `offset` added to every device number (pasting copied devices).
    virtual bool deserialize32(
        const QDomElement& element, const CNetwork& network, int offset, QString* error = nullptr);

    // The link's position in the network's list, stamped by the writer.
    int getSaveIndex() const { return m_saveIndex; }
    void setSaveIndex(int index) { m_saveIndex = index; }

private:
    int m_saveIndex = 0;
};

// A wire with exactly two ends (A, the "from" end, attached first; then B). It clones what one end sends,
// records the hop as a frame instance at the far device and calls the far end back through timers: the
// reception begins after the propagation delay and ends when the sender's transmission is over, plus the
// delay. Every delivery in flight arrives, in the order it was sent.
class CCable : public CLink
{
public:
    static constexpr std::uint32_t kSignalSpeed = 200000000; // m/s

    explicit CCable(double length);
    // Detaches both ends and drops every delivery in flight.
    ~CCable() override;

    void setLength(double metres);
    double getLength() const { return m_length; }
    void setSpeed(std::uint32_t metresPerSecond);
    std::uint32_t getSpeed() const { return m_speed; }
    // Propagation delay in whole ms: length * 1000 / speed, truncated.
    std::int32_t getDelay() const { return m_delay; }

    virtual bool isPortAccepted(const Port::CPort* port) const = 0;
    // False, changing nothing, for a refused port type; a previous end A is detached.
    bool setFromPort(Port::CPort* port);
    // Also refuses a port of the device of end A.
    bool setToPort(Port::CPort* port);
    bool connectPorts(Port::CPort* a, Port::CPort* b);
    Port::CPort* getFromPort() const { return m_endA; }
    Port::CPort* getToPort() const { return m_endB; }
    // End B when given end A, otherwise end A.
    Port::CPort* getOtherPort(const Port::CPort* port) const;

    void beginTransmit(Port::CPort* from, Traffic::CSignal* signal, Traffic::CFrameInstance* frame) override;
    void transmit(Port::CPort* from, Traffic::CSignal* signal, Traffic::CFrameInstance* frame,
        std::int64_t delay) override;
    void transmitShared(Port::CPort* from, const std::shared_ptr<Traffic::CSignal>& signal,
        Traffic::CFrameInstance* frame, std::int64_t delay) override;
    void endTransmit(Port::CPort* from, Traffic::CSignal* signal, Traffic::CFrameInstance* frame) override;
    void deliverToPeer(Port::CPort* from, Traffic::CSignal* signal, Traffic::CFrameInstance* frame) override;
    void collideAtPeer(Port::CPort* from, int value) override;
    std::vector<Port::CPort*> getPeerPorts(const Port::CPort* port) const override;
    void detachPort(Port::CPort* port) override;

    // Deliveries in flight (begin and end halves counted apart).
    int getPendingDeliveryCount() const { return static_cast<int>(m_deliveries.size()); }
    // Drops every delivery in flight: the copies are deleted and the frame instances handed back.
    void cancelPendingTimers();

    QDomElement serialize(QDomDocument& doc) const override;
    // Reads the CABLE element: the length and both ends, which it attaches. A malformed element, a device
    // number that names no device, an unknown port or one the cable refuses answers false and attaches
    // nothing.
    bool deserialize(const QDomElement& cable, const CNetwork& network, QString* error = nullptr) override;
    bool deserialize32(
        const QDomElement& cable, const CNetwork& network, int offset, QString* error = nullptr) override;

protected:
    struct CEnds
    {
        double length = 0.0;
        Port::CPort* from = nullptr;
        Port::CPort* to = nullptr;
    };
    static QDomElement cableElement(const QDomElement& link);
    // Reads LENGTH and the two ends and checks that the cable takes them, attaching nothing.
    bool readEnds(Util::CChildReader& reader, const CNetwork& network, int offset, CEnds& ends) const;
    bool applyEnds(const CEnds& ends, QString* error);

    // An end has just been detached.
    virtual void endDetached(Port::CPort*) { }

private:
    struct CDelivery;

    bool attach(Port::CPort*& end, Port::CPort* port);
    void schedule(bool begin, Port::CPort* from, Port::CPort* to, std::shared_ptr<Traffic::CSignal> copy,
        Traffic::CFrameInstance* frame, std::int64_t delay);
    void onDeliveryTimer(CDelivery* delivery);
    // Drops the deliveries from or to the port (all of them for null).
    void dropDeliveries(const Port::CPort* port);
    void recomputeDelay();

    Port::CPort* m_endA = nullptr; // not owned
    Port::CPort* m_endB = nullptr; // not owned
    double m_length = 0.0;
    std::uint32_t m_speed = kSignalSpeed;
    std::int32_t m_delay = 0;
    std::list<CDelivery, Util::CSmallAllocator<CDelivery>> m_deliveries; // in the order they were sent
};

// Copper Ethernet, console, aux and RS-232 ports.
class CCopper : public CCable
{
public:
    enum ECopperType : int { eStraightThrough = 0, eCrossOver = 1, eRollOver = 2, eCustomCopper = 3 };

    CCopper(int copperType, double length);

    int getLinkType() const override { return eCopper; }
    bool isPortAccepted(const Port::CPort* port) const override;

    int getCopperType() const { return m_copperType; }
    void setCopperType(int copperType) { m_copperType = copperType; }
    bool isStraightThrough() const { return m_copperType == eStraightThrough; }
    bool isCrossOver() const { return m_copperType == eCrossOver; }
    // Ports of the same wiring class need a cross-over cable, of different classes a straight-through one;
    // false with an end free and for roll-over and custom cables.
    bool hasCorrectWiring() const;

    // Adds the copper kind (TYPE) to the CABLE element.
    QDomElement serialize(QDomDocument& doc) const override;
    bool deserialize32(
        const QDomElement& cable, const CNetwork& network, int offset, QString* error = nullptr) override;

private:
    int m_copperType;
};

class CFiber : public CCable
{
public:
    explicit CFiber(double length);
    int getLinkType() const override { return eFiber; }
    bool isPortAccepted(const Port::CPort* port) const override;
};

// The line protocol comes up only when the DCE end supplies a clock.
class CSerial : public CCable
{
public:
    explicit CSerial(double length);
    int getLinkType() const override { return eSerial; }
    bool isPortAccepted(const Port::CPort* port) const override;

    // One of the two ends (or null), whose status is then re-evaluated; any other port is ignored.
    void setDcePort(Port::CPort* port);
    Port::CPort* getDcePort() const { return m_dcePort; }

    // Adds the DCE end (DCEDEV, DCEPORT) to the CABLE element; both are empty for a cable without one.
    QDomElement serialize(QDomDocument& doc) const override;
    // The DCE end must be one of the two ends.
    bool deserialize32(
        const QDomElement& cable, const CNetwork& network, int offset, QString* error = nullptr) override;

protected:
    void endDetached(Port::CPort* port) override;

private:
    Port::CPort* m_dcePort = nullptr; // one of the ends, not owned
};

class CPhoneLine : public CCable
{
public:
    explicit CPhoneLine(double length);
    int getLinkType() const override { return ePhoneLine; }
    bool isPortAccepted(const Port::CPort* port) const override;
};

class CCoaxialLine : public CCable
{
public:
    explicit CCoaxialLine(double length);
    int getLinkType() const override { return eCoaxial; }
    bool isPortAccepted(const Port::CPort* port) const override;
};

} // namespace Link
