#pragma once

class CScenarioSet;

namespace Device {
class CDeviceBase;
}

namespace Simulation {

// What the engine core asks of a network document and of the views it shows. The document classes live far
// above the core; each implements this, and the installed one is made current with setCurrentDocument.
class CNetworkDocument
{
public:
    CNetworkDocument() = default;
    CNetworkDocument(const CNetworkDocument&) = delete;
    CNetworkDocument& operator=(const CNetworkDocument&) = delete;
    virtual ~CNetworkDocument();

    // The devices of the document's network, in network order (which is also their save order).
    virtual int getDeviceCount() const = 0;
    // Null for an index outside 0..count-1.
    virtual Device::CDeviceBase* getDeviceByIndex(int index) const = 0;
    // The document's scenarios; may be null.
    virtual CScenarioSet* getScenarioSet() const = 0;
    // True when the device's icon is in the cluster that the logical view shows.
    virtual bool isDeviceInCurrentCluster(const Device::CDeviceBase* device) const = 0;
};

// The installed document; null before the first one is installed. With none, the simulation controller acts
// on an empty network without scenarios and takes every device to be on screen. A plain store, like the
// current scheduler: the installer pauses the scheduler around the change, and a document uninstalls itself
// (null) before it goes.
CNetworkDocument* currentDocument();
void setCurrentDocument(CNetworkDocument* document);

} // namespace Simulation
