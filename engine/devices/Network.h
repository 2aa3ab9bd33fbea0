#pragma once

#include "engine/core/Assessment.h"
#include "engine/core/IndexedList.h"
#include "engine/core/IpAddress.h"
#include "engine/devices/NumberedNames.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <QtCore/QVarLengthArray>

#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

class CNetworkWorkspace;
struct CNetworkViews;
namespace Util {
class CElementSink;
class CXmlStream;
}
class QDomDocument;
class QDomElement;

namespace Device {
class CDevice;
}
namespace Port {
class CHostPort;
}
namespace Link {
class CLink;
class CAntenna;
} // namespace Link

// The simulated network of one document: its devices, the cables between their ports, the wireless media that
// wireless ports register, the devices of each type and, per type, the counter that default names come from.
// It owns its devices and cables; a wireless medium belongs to its port.
class CNetwork : public Activity::CComparable, public Activity::CInitialPopulator
{
public:
    CNetwork();
    // Removes (and deletes) every device with its cables.
    ~CNetwork();

    CNetwork(const CNetwork&) = delete;
    CNetwork& operator=(const CNetwork&) = delete;

    // The network of the installed document, which ports remove their links from; set by the document that is
    // installed, null when none is.
    static CNetwork* currentNetwork();
    static void setCurrentNetwork(CNetwork* network);

    // Adds the device once; a device without a name gets the first free default name of its type ("Router0").
    // A device whose type code is outside 0-13 is not added.
    void addDevice(Device::CDevice* device);
    // Deletes the cables at the device's ports, unlists the device and deletes it (only when it was listed).
    void removeDevice(Device::CDevice* device);
    unsigned int getNumberOfDevices() const { return static_cast<unsigned int>(m_devices.size()); }
    // Whether the device is listed; safe for a pointer to a device already gone (it is only compared).
    bool hasDevice(const Device::CDevice* device) const { return m_devices.contains(device); }
    // Throws std::out_of_range past the end.
    Device::CDevice* getDeviceByIndex(unsigned int index) const;
    // 0 and null for a code without an entry or an index past the end.
    unsigned int getDeviceCount(int type) const;
    Device::CDevice* getDeviceAt(int type, unsigned int index) const;
    // The first device whose name is exactly this (letter case counts), or null. Names are indexed: a device
    // renamed through Device::CDevice::setName is found under its new name.
    Device::CDevice* getDevice(const QString& name) const;
    // Empties the device list without deleting anything; the lists per type stay.
    void clearDevices();
    // The first host port holding this address, devices in list order and each device's ports in order; null
    // when none does. An unset address matches only an unset one.
    Port::CHostPort* findHostPortByIp(const CIpAddress& address) const;

    // Appends a link unless it is listed.
    void addLink(Link::CLink* link);
    // Unlists the link and deletes it unless it is a wireless medium; an unlisted link is left alone.
    void removeLink(Link::CLink* link);
    unsigned int getNumberOfLinks() const { return static_cast<unsigned int>(m_links.size()); }
    // Whether the link is listed.
    bool hasLink(const Link::CLink* link) const { return m_links.contains(link); }
    Link::CLink* getLinkAt(unsigned int index) const;

    void addAntenna(Link::CAntenna* antenna);
    bool hasAntenna(const Link::CAntenna* antenna) const;
    void removeAntenna(Link::CAntenna* antenna);
    void removeAntennaAt(unsigned int index);
    unsigned int getNumberOfAntennas() const { return static_cast<unsigned int>(m_antennas.size()); }
    Link::CAntenna* getAntennaAt(unsigned int index) const;

    // The counter that the next default name of the type starts from.
    std::int32_t getNameCounter(int type) const;

    // The root of an activity's check tree: one subtree per device, in list order.
    Activity::CTreeNode* compare() override;
    // Compares each device the node names with the device of that name and class in the other network.
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    // The tree compare builds, for an initial set-up; the caller owns it.
    Activity::CTreeNode* getPopulateTree() override;
    // Hands each device the node names its subtree.
    void populate(Activity::CTreeNode* node) override;

    // The NETWORK element: every device (its own element and its workspace part), then every cable. Stamps
    // each device's save order, by which the cables name their ends. Without a workspace the workspace parts
    // are empty.
    QDomElement serialize(QDomDocument& doc, CNetworkWorkspace* workspace) const;
    // The NETWORK element's DEVICES and LINKS, into the sink's open container: as a stream of text, a large
    // network is written without the tree of the whole element. `adjust`, when given, sees each DEVICE
    // element before it is written.
    using CDeviceAdjust = std::function<void(QDomElement&, const Device::CDevice*)>;
    void serialize(
        Util::CElementSink& sink, CNetworkWorkspace* workspace, const CDeviceAdjust& adjust = {}) const;
    // The same without LINKS, for as many of the first devices as the logical view has selected entries.
    QDomElement serializeWithoutLinks(QDomDocument& doc, CNetworkWorkspace* workspace) const;
    // Reads a NETWORK element into this network, which must be empty, creating the devices from the
    // catalogue. Stops at the first element it cannot read and answers false with a message: what was read
    // before stays in the network, the device or cable that failed is deleted.
    bool deserialize(const QDomElement& network, CNetworkWorkspace* workspace, QString* error = nullptr);
    // The same read from a stream standing at the NETWORK start tag, each device and cable built as a tree of
    // its own and freed once read; the same checks and messages. The stream then stands inside NETWORK.
    bool deserialize(Util::CXmlStream& stream, CNetworkWorkspace* workspace, QString* error = nullptr);
    // The same with the outline of NETWORK (its children, those below them left out) and the depth of the
    // nodes below it, found by a pass over the text before.
    bool deserialize(Util::CXmlStream& stream, const QDomElement& outline, int depth, CNetworkWorkspace* workspace,
        QString* error = nullptr);
    // The same read in one pass, as a document reads its file: each device and cable is built as it streams
    // by, its element in one scratch document, and its icon and place wait in `views` for placeViews (the
    // views stand after the network in the file). After the first fault the rest of the element is only passed
    // over, so that a fault of its nesting, of its children's names or of the text is the one reported, as
    // the tree reader reports it; a read that fails, here or in placeViews, leaves the network empty. The
    // stream then stands at the end of NETWORK; `views` holds its outline.
    bool deserialize(Util::CXmlStream& stream, CNetworkWorkspace* workspace, CNetworkViews& views, QString* error);
    // Gives the devices of such a read their icons and places, then draws its cables, in file order; false,
    // with the message of the first that fails.
    bool placeViews(CNetworkViews& views, CNetworkWorkspace* workspace, QString* error);
    // The NETWORK element of a 3.1 or 3.2 file (devices of sixteen children named by old kinds, cables that
    // name devices and module slots by number), into this empty network; the same failure rules.
    bool deserialize32(const QDomElement& network, CNetworkWorkspace* workspace, QString* error = nullptr);

private:
    friend class Device::CDevice;
    // A listed device's name changed from `former`: the name index follows.
    void deviceRenamed(Device::CDevice* device, const QString& former);
    void indexName(Device::CDevice* device);
    void unindexName(Device::CDevice* device, const QString& name);
    // Unlists and deletes the cables of this network that have an end at one of the device's ports, last
    // listed first.
    void removeCablesOf(Device::CDevice* device);

    QDomElement writeElement(QDomDocument& doc, CNetworkWorkspace* workspace, int deviceCount, bool withLinks) const;
    void write(Util::CElementSink& sink, CNetworkWorkspace* workspace, int deviceCount, bool withLinks,
        const CDeviceAdjust& adjust = {}) const;
    // With `views` the workspace parts wait there; without, they go to the workspace at once.
    bool readDevice(
        const QDomElement& entry, int number, CNetworkWorkspace* workspace, CNetworkViews* views, QString* error);
    bool readLink(
        const QDomElement& entry, int number, CNetworkWorkspace* workspace, CNetworkViews* views, QString* error);
    bool readStream(Util::CXmlStream& stream, CNetworkWorkspace* workspace, CNetworkViews& views, QString* error);
    // Removes every device and cable after a failed one-pass read; the first `shown` devices had their icons.
    void discardRead(CNetworkViews& views, std::size_t shown, CNetworkWorkspace* workspace);

    // A name with its hash kept beside it: the index compares and rehashes its names without reading their
    // text, which at thousands of devices lies all over memory. Seeded like Qt's own, so that names a file
    // brings cannot be chosen to collide.
    struct SNameKey
    {
        explicit SNameKey(const QString& name)
            : text(name)
            , hash(qHash(name, QHashSeed::globalSeed()))
        {
        }
        bool operator==(const SNameKey& other) const { return hash == other.hash && text == other.text; }
        // Already seeded: the table takes the kept hash as it is.
        struct SHash
        {
            size_t operator()(const SNameKey& key) const noexcept { return key.hash; }
        };

        QString text;
        size_t hash;
    };

    Util::CIndexedList<Device::CDevice> m_devices; // owned
    Util::CIndexedList<Link::CLink> m_links; // cables owned, wireless media not
    Util::CIndexedList<Link::CAntenna> m_antennas; // not owned
    std::map<int, Util::CIndexedList<Device::CDevice>> m_devicesByType; // the same devices, not owned again
    std::map<int, std::int32_t> m_nameCounters;
    // The listed devices under each name, in no particular order; names may repeat. One device per name, as a
    // rule: kept inline.
    std::unordered_map<SNameKey, QVarLengthArray<Device::CDevice*, 1>, SNameKey::SHash> m_names;
    Device::CNumberedNames m_numberedNames; // the names of m_names that end in a number
};
