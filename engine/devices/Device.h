#pragma once

#include "engine/core/Assessment.h"
#include "engine/core/DeviceBase.h"
#include "engine/core/Point3D.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <cstdint>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

class CNetwork;
class CProcess;
class QDomDocument;
class QDomElement;
class QDomNode;

namespace Port {
class CPort;
class CModule;
} // namespace Port
namespace Traffic {
class CUserTraffic;
}
namespace Util {
class CChildReader;
}

namespace Device {

class CDevice;
class CDeviceDescriptor;

// Device-type codes: the catalogue and the network's per-type naming use them.
enum EDeviceType : int {
    eRouter = 0,
    eSwitch = 1,
    eCloud = 2,
    eBridge = 3,
    eHub = 4,
    eRepeater = 5,
    eAccessPoint = 6,
    ePc = 7,
    eServer = 8,
    ePrinter = 9,
    eWirelessRouter = 10,
    eIpPhone = 11,
    eDslModem = 12,
    eCableModem = 13,
};
inline constexpr int kDeviceTypeCount = 14;

// The type names of the codes above ("Router", "AccessPoint", ...); any other name gives 0.
int stringToDeviceType(const std::string& name);
// Any other code gives "Router".
std::string deviceTypeToString(int type);

// Something that happened at a device, handed to the processes that listen to it. The sender builds it on its
// own stack; receivers see it only for the length of their processEvent call.
class CDeviceEvent
{
public:
    explicit CDeviceEvent(CDevice* device)
        : m_device(device)
    {
    }
    virtual ~CDeviceEvent() = default;

    virtual std::string getClassName() const { return "CDeviceEvent"; }
    CDevice* getDevice() const { return m_device; }

private:
    CDevice* m_device;
};

// The base of every simulated device: name, power, ports, processes, event listeners and the device clock.
// A device kind creates its ports and processes in its constructor, registers them here and deletes them in
// its own destructor (after switching the device off); the base owns none of them.
class CDevice : public CDeviceBase, public Activity::CComparable, public Activity::CInitialPopulator
{
public:
    explicit CDevice(const QString& name);
    ~CDevice() override;

    CDevice(const CDevice&) = delete;
    CDevice& operator=(const CDevice&) = delete;

    // The device's check tree: its name at the root, then "Power" and "Ports" (the subtree of each port of
    // the ordered list); each kind appends its own items.
    Activity::CTreeNode* compare() override;
    // Marks the items against the same device of the answer network.
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    // Applies the items of an initial set-up; an item without a value changes nothing.
    void populate(Activity::CTreeNode* node) override;

    virtual int getDeviceType() const = 0;
    // The name written to the TYPE element ("Router").
    virtual std::string getTypeName() const = 0;
    // The kind's name in the user's language, the stem of default device names.
    virtual QString getTranslatedTypeName() const = 0;
    // Back to the factory state; runs on every switch-off.
    virtual void setDefaults() = 0;
    // A change switches the device on (the clock restarts at 1 March 1993) or off (defaults, port list
    // rebuilt); every port then re-evaluates its link. Holds the engine lock.
    void setPower(bool on) override;
    // Milliseconds added to every frame the device's ports send: 1 to 4, drawn anew on each call.
    virtual std::int64_t getProcessingDelay();
    // Adopts the port (once): it gets this device and the next index. The device does not own it.
    virtual void addPort(Port::CPort* port);
    // Releases the port (its cable is deleted, it is switched off and announced as removed to every
    // listener, whether or not the device is on); it is not deleted.
    virtual void removePort(Port::CPort* port);
    // By exact name, or "Port n" for the single port of the module in root slot n; null when none.
    virtual Port::CPort* getPort(const std::string& name) const;
    Port::CPortBase* getPortByName(const std::string& name) const override;
    virtual void setPosition(const CPoint3D& position) { m_position = position; }
    // Refills the ordered port list from the module tree (empty without one); a kind appends its ports that
    // are on no module.
    virtual void rebuildPortList();
    // Names the single port of each module in a root slot "Port <slot>". The prefix is not used.
    virtual void assignModulePortNames(Port::CModule* root, const std::string& prefix);
    // The device's own element of the network file (ENGINE): type and model, name, power, description and the
    // module tree. A kind appends its own children after those of its base.
    virtual QDomElement serialize(QDomDocument& doc) const;
    // Reads an ENGINE element of the current layout into a device made from the catalogue: name, power (a
    // kind that boots starts here), description, then the modules, which replace the removable ones. A
    // malformed element answers false with a message before anything is set; a module tree that cannot be
    // read answers false after the rest is set. A kind reads its own children only after a true result.
    virtual bool deserialize(const QDomElement& engine, QString* error = nullptr);
    // The same for a device element of the older (3.x) layout, read by position.
    virtual bool deserialize32(const QDomElement& element, QString* error = nullptr);
    // A boot under way when the document was saved or opened is no change to it. Called under the engine
    // lock as the document counts as saved: a kind that boots keeps its element when a boot is under way,
    // and forgets an earlier one otherwise.
    virtual void keepBootBaseline() { }
    // Under the engine lock: true when the element, this device's own as just written, differs from the one
    // kept by keepBootBaseline only by that boot (still under way, or ended with nothing changed since).
    virtual bool showsOnlyBaselineBoot(const QDomElement&) const { return false; }

    const QString& getName() const override { return m_name; }
    // Renames the device; the network that lists it looks it up by the new name from then on.
    void setName(const QString& name);
    const QString& getDescription() const { return m_description; }
    void setDescription(const QString& description) { m_description = description; }
    bool isPowerOn() const { return m_power; }
    bool isPowered() const override { return m_power; }
    const CPoint3D& getPosition() const { return m_position; }
    // The device's position among the devices of the network element being written or read.
    int getSaveOrder() const override { return m_saveOrder; }
    void setSaveOrder(int order) { m_saveOrder = order; }
    // The network that lists the device, null while none does. Commands that look across the network (the
    // duplicate-address checks) ask this one, not the network shown in the window.
    CNetwork* getNetwork() const { return m_network; }

    CDeviceDescriptor* getDescriptor() const { return m_descriptor; }
    void setDescriptor(CDeviceDescriptor* descriptor) { m_descriptor = descriptor; }

    Port::CModule* getModuleTree() const { return m_moduleTree; }
    // Stores the root and attaches it, which adds every port of the tree through addPort. Set once: a second
    // tree is refused with an exception.
    void setModuleTree(Port::CModule* root);
    // The root is being deleted: forgets it (its ports have been removed already).
    void releaseModuleTree(Port::CModule* root);

    int getPortCount() const { return static_cast<int>(m_ports.size()); }
    // Null for an index outside the list.
    Port::CPort* getPortAt(int index) const;
    int getOrderedPortCount() const { return static_cast<int>(m_orderedPorts.size()); }
    Port::CPort* getOrderedPortAt(int index) const;

    void addEventListener(CProcess* listener);
    void removeEventListener(CProcess* listener);
    int getEventListenerCount() const { return static_cast<int>(m_listeners.size()); }
    // Passes the event to every listener, in the order they were added, while the device is on. The caller
    // keeps the event.
    void fireEvent(CDeviceEvent* event);

    // Registers the process under its exact class; a second process of one class throws
    // "A process of the same type already  added to device." and changes nothing.
    void addProcess(CProcess* process);
    // The process registered under exactly T (a subclass of T is not found), or null.
    template <class T> T* getProcess() const
    {
        const auto it = m_processes.find(std::type_index(typeid(T)));
        return it == m_processes.end() ? nullptr : static_cast<T*>(it->second);
    }

    // The processes that inject user-created PDUs, by the record's type: 0 ICMP, 1 TCP, 2 UDP.
    void setUserTrafficProcess(int protocol, CProcess* process);
    CProcess* getUserTrafficProcess(int protocol) const;
    // The registered process's processUserTraffic result; false when none is registered for the protocol.
    bool sendUserTraffic(Traffic::CUserTraffic* traffic) override;

    // Milliseconds since the last switch-on, from the current scheduler's clock.
    std::uint64_t getUpTime() const;
    // The device clock: the clock base plus the up-time.
    QDateTime getDateTime() const;
    // Makes the clock show this date and time now, leaving the up-time alone. False, changing nothing, when
    // the values make no valid date and time.
    bool setDateTime(int hour, int minute, int second, int day, int month, int year);

    // The date and time the clock shows at power-on.
    static QDateTime powerOnDateTime();
    // The base processing delay for a draw of the random source (0..32767): 1 ms up to 10922, 2 ms up to
    // 21844, 3 ms up to 32766 and 4 ms only for 32767.
    static std::int64_t processingDelayFor(int random);

protected:
    // The children of an ENGINE element that follow the common ones, for a kind's own reader.
    Util::CChildReader ownChildren(const QDomElement& engine, QString* error) const;
    // Appends the ports of one type (loopbacks, VLAN interfaces) to the ordered list in ascending number.
    void appendOrderedPortsOfType(int type);

    QString m_name; // changed only through setName, which keeps the network's name index
    bool m_power = false;
    QString m_description;
    Port::CModule* m_moduleTree = nullptr; // not owned
    std::vector<Port::CPort*> m_ports; // not owned; a port's index is its position
    std::vector<Port::CPort*> m_orderedPorts; // module order, not owned
    std::vector<CProcess*> m_listeners; // not owned, each at most once
    CDeviceDescriptor* m_descriptor = nullptr; // belongs to the catalogue
    std::uint64_t m_powerOnTime = 0;
    QDateTime m_clockBase;
    // The last time getDateTime made: a protocol stamps many routes in the same millisecond.
    mutable std::uint64_t m_stampedUpTime = ~std::uint64_t(0);
    mutable QDateTime m_stamp;
    std::map<int, CProcess*> m_userTrafficProcesses; // not owned
    CPoint3D m_position;
    std::map<std::type_index, CProcess*> m_processes; // not owned
    int m_saveOrder = 0;

private:
    friend class ::CNetwork;
    // fireEvent's delivery, whatever the power.
    void notifyListeners(CDeviceEvent* event);
    CNetwork* m_network = nullptr; // the network that lists the device and indexes its name

    bool canReadModuleTree(const QDomElement& module, QString* error) const;
    bool readModuleTree(const QDomElement& module, bool older, QString* error);
};

} // namespace Device
