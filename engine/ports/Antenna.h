#pragma once

#include "engine/core/Point3D.h"
#include "engine/ports/Link.h"

#include <cstdint>
#include <mutex>
#include <vector>

class CNetwork;

namespace Link {

// The link of a wireless port, which owns it. The antennas of one network form the shared medium: each keeps
// the antennas it hears (in range) and those the association processes joined it with. Frames are handed to
// the receivers at once; the distance only adds to the next frame instance's delay. Never saved.
class CAntenna : public CLink
{
public:
    static constexpr std::int32_t kSignalSpeed = 300000000; // m/s

    explicit CAntenna(Port::CPort* port);
    // Leaves the medium first, so that no other antenna keeps pointing at this one.
    ~CAntenna() override;

    // Every antenna is part of the wireless medium; answered here too, so that the network can still tell
    // while an antenna is being destroyed.
    int getLinkType() const override { return eOmnidirectional; }
    void beginTransmit(Port::CPort*, Traffic::CSignal*, Traffic::CFrameInstance*) override { }
    // Hands a clone to every receiver at once: the associated antennas for a data frame, every antenna in
    // range for anything else.
    void transmit(Port::CPort* from, Traffic::CSignal* signal, Traffic::CFrameInstance* frame,
        std::int64_t delay) override;
    // Ends the reception of every port in range that is receiving.
    void endTransmit(Port::CPort* from, Traffic::CSignal* signal, Traffic::CFrameInstance* frame) override;
    void deliverToPeer(Port::CPort*, Traffic::CSignal*, Traffic::CFrameInstance*) override { }
    void collideAtPeer(Port::CPort* from, int value) override;
    // The ports of the associated antennas.
    std::vector<Port::CPort*> getPeerPorts(const Port::CPort* port) const override;
    // No antenna in range belongs to a port that is sending or receiving.
    bool isMediumIdle(const Port::CPort* port) const override;
    // The owning port is going away.
    void detachPort(Port::CPort* port) override;

    // Stores the position, recomputes the coverage, then re-evaluates the port.
    virtual void setPosition(const CPoint3D& position);
    CPoint3D getPosition() const;
    double getDistanceTo(const CAntenna* other) const;
    // trunc(distance * 1000 / speed) ms.
    std::int64_t getDelayTo(const CAntenna* other) const;
    virtual double getSignalStrength(const CAntenna* other) const = 0;
    // Recomputes who hears whom after a change of position, power or link state.
    virtual void updateCoverage();

    Port::CPort* getPort() const { return m_port; }
    CNetwork* getNetwork() const { return m_network; }
    // Joins the network's medium: the antenna is listed as antenna and as link, then placed at the position.
    void joinNetwork(CNetwork* network, const CPoint3D& position);
    // Leaves the medium: taken out of every list of every antenna of the network, its own lists emptied, and
    // unlisted from the network (which does not delete it).
    void leaveNetwork();

    int getAssociationCount() const;
    // Null past the end.
    CAntenna* getAssociationAt(int index) const;
    bool isAssociated(const CAntenna* other) const;
    void addAssociation(CAntenna* other);
    // This side only.
    void removeAssociation(CAntenna* other);
    // Both sides.
    void removeAssociationAt(int index);
    void removeAllAssociations();

    int getInRangeCount() const;
    CAntenna* getInRangeAt(int index) const;
    bool isInRange(const CAntenna* other) const;
    void addInRange(CAntenna* other);
    // Also ends this side's association with it.
    void removeInRange(CAntenna* other);

    // The one lock of every wireless medium, taken after the engine lock. Recursive: a recomputation runs
    // others inside it.
    static std::recursive_mutex& mediumLock();

private:
    std::vector<CAntenna*> networkAntennas() const;
    void drawConnection(CAntenna* other, bool connected) const;
    void updateAccessPointCoverage();
    void updateHostCoverage();
    void leaveCoverage();

    Port::CPort* m_port; // owns this antenna
    CNetwork* m_network = nullptr; // not owned
    std::int32_t m_speed = kSignalSpeed;
    CPoint3D m_position;
    std::vector<CAntenna*> m_associations; // not owned
    std::vector<CAntenna*> m_inRange; // not owned
};

// An antenna that hears every antenna closer than its range.
class COmniDirectional : public CAntenna
{
public:
    static constexpr double kDefaultRange = 100.0;

    COmniDirectional(Port::CPort* port, double range);

    int getLinkType() const override { return eOmnidirectional; }
    // 1 at distance 0, 0 from the range on, 1 / distance between.
    double getSignalStrength(const CAntenna* other) const override;

    double getRange() const { return m_range; }
    void setRange(double range) { m_range = range; }

private:
    double m_range;
};

} // namespace Link
