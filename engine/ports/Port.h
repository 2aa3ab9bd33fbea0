#pragma once

#include "engine/core/Assessment.h"
#include "engine/core/MacAddress.h"
#include "engine/core/PortBase.h"
#include "engine/core/Timer.h"
#include "engine/ports/PortType.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QDomDocument;
class QDomElement;

namespace Link {
class CLink;
class CCable;
class CAntenna;
} // namespace Link
namespace Util {
class CChildReader;
}

namespace Port {

class CHostPort;
class CPortKeepAliveProcess;
class CRouterPort;

// The physical end of an interface: the bottom of a device's process graph (one higher process, no lower
// process) and the end of a link. It works out whether its link and line protocol are up, turns a frame from
// its higher process into a transmission of computed duration on the link, and passes a frame that has
// arrived up. It owns the signal it is receiving; it owns neither its device, its higher process nor its
// link.
class CPort : public CPortBase, public Activity::CComparable, public Activity::CInitialPopulator
{
public:
    // Light values.
    enum ELight : int { eLightOff = 0, eLightAmber = 1, eLightGreen = 2, eLightTraffic = 3 };

    explicit CPort(int type);
    ~CPort() override;

    // Exactly one higher process and no lower process, else throws.
    void init() override;
    // A signal handed over directly (not through a reception): passed up at once.
    bool processReceive(Traffic::CSignal* signal, CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    // Starts a transmission on the link. False when the port is not ready (the caller keeps the signal and
    // retries on event 6 or 7), and after event 6 when the line protocol is not possible (the frame is gone).
    bool processSend(Traffic::CSignal* signal, CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    // The same for a frame the caller keeps for a resend and shares with the link, which then carries it
    // without a copy of its own: nobody may change it while it is shared.
    bool sendShared(const std::shared_ptr<Traffic::CSignal>& signal, Traffic::CFrameInstance* frame);
    void processEvent(Device::CDeviceEvent*) override { }

    // The port's check tree: its name at the root, then the settings its type has and the link; the kinds
    // append their own items.
    Activity::CTreeNode* compare() override;
    // Marks the items against the same port of the answer network.
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    // Applies the items that carry a value; links are not set up from the tree.
    void populate(Activity::CTreeNode* node) override;

    // The port as a host or routed port, or null: the layers ask it of every packet, so no cast.
    virtual CHostPort* asHostPort() { return nullptr; }
    virtual const CHostPort* asHostPort() const { return nullptr; }
    virtual CRouterPort* asRouterPort() { return nullptr; }
    virtual const CRouterPort* asRouterPort() const { return nullptr; }

    // The type's defaults; type, names, index, wiring class and link stay. The caller re-evaluates the
    // status.
    virtual void setDefaultSettings();
    // Attaches a link (null detaches), re-evaluating the status when asked.
    virtual void setLink(Link::CLink* link, bool update);
    // Recomputes link and line protocol, raises the events, sets the light and wakes the far port.
    virtual void updateStatus();
    // Drops the frame being received because it collided on the medium and records its step at once. The
    // value is not used.
    virtual void collideFrame(int value);
    // Drops the frame being received because it collided and hands its step, not yet recorded, to the
    // caller, who records it and hands it back; null when nothing is being received.
    Traffic::CFrameInstance* takeCollidedFrame();
    virtual void setLinkLight(int light);
    virtual int getLinkLight() const { return m_linkLight; }
    virtual bool computeLinkUp();
    virtual bool computeProtocolUp();
    // Tells the higher process the link state; answers the line protocol to keep.
    virtual bool announceLinkState();
    // The PORT element of the network file: the settings every kind shares. A kind appends its own children.
    virtual QDomElement serialize(QDomDocument& doc) const;
    // Empties BANDWIDTH and FULLDUPLEX of every PORT in the element (itself or below it) that negotiates
    // them: those follow the link, not the user, when a document is compared with what it saved.
    static void clearNegotiatedValues(const QDomElement& element);
    // Reads the PORT element back; the file's TYPE does not change the port's type. A malformed element
    // answers false with a message and leaves the port as it was. A kind reads its own children only after a
    // true result.
    virtual bool deserialize(const QDomElement& element, QString* error = nullptr);

    int getType() const { return m_type; }
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    const std::string& getName() const override { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    // The part of the name after the type prefix ("0/1" of FastEthernet0/1).
    std::string getNumberText() const { return m_numberText; }
    void setNumberText(const std::string& text) { m_numberText = text; }
    void setDevice(Device::CDevice* device) { m_device = device; }

    std::string getTypeName() const { return portTypeInfo(m_type).prefix; }
    std::string getShortTypeName() const { return portTypeInfo(m_type).shortPrefix; }
    std::uint32_t getMaxBandwidth() const { return portTypeInfo(m_type).maxBandwidth; }
    bool isSerial() const { return isSerialType(m_type); }
    bool isSerialOrModem() const { return isSerialOrModemType(m_type); }
    bool isCopperEthernet() const { return isCopperEthernetType(m_type); }
    bool isFiberEthernet() const { return isFiberEthernetType(m_type); }
    bool isEthernet() const { return isEthernetType(m_type); }
    bool isWireless() const { return isWirelessType(m_type); }
    bool isAccessPointWireless() const { return isAccessPointWirelessType(m_type); }
    bool isHostWireless() const { return isHostWirelessType(m_type); }
    bool isPhysical() const { return isPhysicalType(m_type); }

    // Settings. Each setter holds the engine lock and re-evaluates the status.
    void setPower(bool on);
    bool getPower() const { return m_power; }
    void setBandwidth(std::uint32_t kbps);
    std::uint32_t getBandwidth() const { return m_bandwidth; }
    void setFullDuplex(bool full);
    bool isFullDuplex() const { return m_fullDuplex; }
    // Sets all three negotiation flags.
    void setAutoNegotiate(bool on);
    bool isAutoNegotiate() const { return m_autoNegotiate; }
    void setAutoNegotiateBandwidth(bool on);
    bool isAutoNegotiateBandwidth() const { return m_autoNegotiateBandwidth; }
    void setAutoNegotiateDuplex(bool on);
    bool isAutoNegotiateDuplex() const { return m_autoNegotiateDuplex; }
    void setClockRate(std::uint32_t rate);
    std::uint32_t getClockRate() const { return m_clockRate; }
    // Announces a real change to the device's listeners (event 9).
    void setMacAddress(const CMacAddress& address);
    const CMacAddress& getMacAddress() const { return m_macAddress; }
    const CMacAddress& getBurnedInAddress() const { return m_burnedInAddress; }
    // The address the hardware was made with; no event.
    void setBurnedInAddress(const CMacAddress& address) { m_burnedInAddress = address; }
    const QString& getDescription() const { return m_description; }
    void setDescription(const QString& description);
    // The pin-out class for copper cables: equal classes need a cross-over cable.
    bool getWiringClass() const { return m_wiringClass; }
    void setWiringClass(bool wiringClass) { m_wiringClass = wiringClass; }

    Link::CLink* getLink() const { return m_link; }
    // The antenna a wireless port made for itself (its link); null for every other port.
    Link::CAntenna* getAntenna() const { return m_antenna; }
    bool isLinkUp() const { return m_linkUp; }
    bool isProtocolPossible() const { return m_protocolPossible; }
    bool isProtocolUp() const { return m_protocolUp; }
    bool isSending() const { return m_sending; }
    bool isReceiving() const { return m_receiving; }
    // The frame instance of the signal now arriving, or null.
    Traffic::CFrameInstance* getReceivingStep() const { return m_incomingFrame; }
    // For the code that decides the state itself (dial-up signalling, keepalive-driven encapsulations).
    void setLinkUp(bool up);
    // A request to go up while the link is down is ignored.
    void setProtocolUp(bool up);
    bool isReadyToSend() const;

    // The two halves of a reception, called by the link. beginReceive takes the signal over; a delivery that
    // the port cannot take (link down) is dropped, the signal deleted and the frame instance handed back.
    void beginReceive(Traffic::CSignal* signal, Traffic::CFrameInstance* frame, Param::CParam* delivery);
    void beginReceive(
        std::shared_ptr<Traffic::CSignal> signal, Traffic::CFrameInstance* frame, Param::CParam* delivery);
    // Passes the signal kept since beginReceive up, with the delivery record as parameter.
    void endReceive(Param::CParam* delivery);

    void flashLinkLight();
    void restoreLinkLight();
    // Removes the port's cable from the installed network, which deletes it.
    void deleteLink();
    // The ports at the far end of the link.
    std::vector<CPort*> getLinkedPorts() const;
    void appendPeerDevices(std::vector<Device::CDeviceBase*>& devices) const override;

    CProcess* getEncapsulationProcess() const { return m_encapsulationProcess; }
    void setEncapsulationProcess(CProcess* process) { m_encapsulationProcess = process; }
    CPortKeepAliveProcess* getKeepAliveProcess() const { return m_keepAliveProcess; }
    void setKeepAliveProcess(CPortKeepAliveProcess* process) { m_keepAliveProcess = process; }
    // The rack picture's widget that draws this port's light, guarded: null once the widget is gone. Set and
    // read under the engine lock; the engine only tests it for being there.
    void setLightWidget(QObject* widget) { m_lightWidget = widget; }
    bool hasLightWidget() const { return !m_lightWidget.isNull(); }
    QObject* getLightWidget() const { return m_lightWidget.data(); }

    // Transmission time of a frame on this port, in ms (a signal that is no PDU takes 0).
    std::int64_t getTransmissionTime(Traffic::CSignal* signal, Traffic::CFrameInstance* frame) const;

    // Counters and five-minute rates.
    std::uint32_t getInterfaceResets() const { return m_interfaceResets; }
    std::uint32_t getInputPackets() const { return m_inputPackets; }
    std::uint32_t getOutputPackets() const { return m_outputPackets; }
    std::uint32_t getInputBytes() const { return m_inputBytes; }
    std::uint32_t getOutputBytes() const { return m_outputBytes; }
    std::uint32_t getCollisions() const { return m_collisions; }
    // IP packets to the limited broadcast received on the port.
    std::uint32_t getInputBroadcasts() const { return m_inputBroadcasts; }
    void addInputBroadcasts(std::uint32_t count);
    void recordInputPacket(std::uint32_t count);
    void recordOutputPacket(std::uint32_t count);
    void recordInputBytes(std::uint32_t bytes);
    void recordOutputBytes(std::uint32_t bytes);
    // One packet of so many bytes each way, the clock read once for both counts.
    void recordInputFrame(std::uint32_t bytes);
    void recordOutputFrame(std::uint32_t bytes);
    std::uint32_t getInputPacketRate(); // packets/s
    std::uint32_t getOutputPacketRate();
    std::uint32_t getInputBitRate(); // bits/s
    std::uint32_t getOutputBitRate();

protected:
    // The children of a PORT element that follow the ones every port writes, for a kind's own reader.
    Util::CChildReader ownChildren(const QDomElement& element, QString* error) const;

    struct CRateSample
    {
        std::uint64_t amount;
        std::uint64_t second;
    };

    // The light shown while the link is up; a switch port shows amber until a VLAN forwards.
    virtual int getLinkLightWhenUp() const { return eLightGreen; }

    CProcess* getHigherProcess() const
    {
        return m_higherProcesses.empty() ? nullptr : m_higherProcesses.front();
    }
    Link::CCable* getCable() const;
    // The other end of the cable, or null.
    CPort* getCablePeer() const;
    void negotiateWithPeer();
    void onTransmitTimer();
    // The common part of processSend and sendShared, with the shared copy when there is one.
    bool startTransmission(Traffic::CSignal* signal, const std::shared_ptr<Traffic::CSignal>* shared,
        Traffic::CFrameInstance* frame);
    void fireDeviceEvent(int kind);
    void sendToHigher(int kind);
    // Deletes the signal being received and hands its frame instance back.
    void dropIncoming();
    std::uint64_t currentSecond() const;
    void recordSample(std::vector<CRateSample>& samples, std::uint64_t amount);
    void recordSample(std::vector<CRateSample>& samples, std::uint64_t amount, std::uint64_t now);
    // One packet of so many bytes into one direction's samples and counts.
    void recordFrame(std::vector<CRateSample>& bitSamples, std::vector<CRateSample>& packetSamples,
        std::uint32_t& byteCount, std::uint32_t& packetCount, std::uint32_t bytes);
    std::uint32_t rateOf(std::vector<CRateSample>& samples);

    int m_type;
    int m_index = -1;
    std::string m_name = "Port";
    std::string m_numberText;
    bool m_power = true;
    bool m_wiringClass = true;
    std::uint32_t m_bandwidth;
    bool m_fullDuplex;
    bool m_autoNegotiate = false;
    bool m_autoNegotiateBandwidth = false;
    bool m_autoNegotiateDuplex = false;
    CMacAddress m_macAddress;
    CMacAddress m_burnedInAddress;
    std::uint32_t m_clockRate = 0;
    Link::CLink* m_link = nullptr; // not owned, unless it is m_antenna
    Link::CAntenna* m_antenna = nullptr; // owned
    QString m_description;
    bool m_linkUp = false;
    bool m_protocolPossible = false;
    bool m_protocolUp = false;
    bool m_sending = false;
    bool m_receiving = false;
    int m_linkLight = eLightOff;
    std::shared_ptr<Traffic::CSignal> m_incomingSignal; // the sender may still share it
    Traffic::CFrameInstance* m_incomingFrame = nullptr; // handed back to the simulation, never deleted here
    CTimerHandle m_transmitTimer;
    CProcess* m_encapsulationProcess = nullptr; // not owned
    CPortKeepAliveProcess* m_keepAliveProcess = nullptr; // not owned
    QPointer<QObject> m_lightWidget;
    int m_savedLight = eLightOff;
    std::uint32_t m_interfaceResets = 0;
    std::uint32_t m_inputPackets = 0;
    std::uint32_t m_outputPackets = 0;
    std::uint32_t m_inputBytes = 0;
    std::uint32_t m_outputBytes = 0;
    std::uint32_t m_collisions = 0;
    std::uint32_t m_inputBroadcasts = 0;
    std::vector<CRateSample> m_inputPacketSamples;
    std::vector<CRateSample> m_outputPacketSamples;
    std::vector<CRateSample> m_inputBitSamples;
    std::vector<CRateSample> m_outputBitSamples;
};

} // namespace Port
