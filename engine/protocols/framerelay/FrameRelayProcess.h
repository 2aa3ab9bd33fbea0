#pragma once

#include "engine/core/IpAddress.h"
#include "engine/ports/KeepAlive.h"
#include "engine/ports/RouterPort.h"

#include <cstdint>
#include <map>
#include <vector>

namespace FrameRelay {

class CDlciLookUp;
class CDlciMapEntry;
class CDlciTable;
class CLmiSignaling;

// The Frame Relay encapsulation of a router serial port: frames packets with the DLCI that the look-up chose,
// hands received frames up by protocol type, holds the LMI type and default encapsulation, and is the way
// in to the interface's DLCI table, whose changes it mirrors into the sub-interface dispatcher.
class CFrameRelayProcess : public Port::CPortKeepAliveProcess, public Port::CEncapsulationCheckItems
{
public:
    enum ELmiType : int { eAnsi = 0, eHalvo = 1, eQ933a = 2 };

    CFrameRelayProcess(Device::CDevice* device, CDlciLookUp* lookUp);
    ~CFrameRelayProcess() override;

    // At least one higher process, exactly one lower (the sub-interface dispatcher over the LMI process).
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    // A port whose link went down loses its learned entries.
    void processEvent(Device::CDeviceEvent* event) override;
    void reset() override { }
    // Switches LMI signalling on and off.
    void setKeepAliveEnabled(bool enabled) override;

    void start();
    void stop();
    bool isStarted() const { return m_started; }

    void addEntryToMapTable(CProcess* higher, std::uint16_t type);
    std::uint16_t findTypeForProcess(CProcess* process) const;
    CProcess* findProcessForType(std::uint16_t type) const;

    int getLmiType() const { return m_lmiType; }
    void setLmiType(int type) { m_lmiType = type; }
    int getEncapsulation() const { return m_encapsulation; }
    void setEncapsulation(int encapsulation) { m_encapsulation = encapsulation; }

    // "Frame Relay" under a router port's check subtree: encapsulation type, LMI type and the port's maps; the
    // PVCs of a Frame Relay sub-interface.
    QString getCheckItemKey() const override;
    Activity::CTreeNode* compareEncapsulation(const Port::CPort& port) const override;
    void compareEncapsulationWith(Activity::CTreeNode* node, const Port::CPort& port,
        const Port::CEncapsulationCheckItems& answer, const Port::CPort& answerPort) const override;
    void populateEncapsulation(Activity::CTreeNode* node, Port::CPort& port) override;
    std::vector<std::uint16_t> getPortDlcis(const Port::CPort& port) const override;
    void addPortDlci(Port::CPort& port, std::uint16_t dlci) override;

    CDlciLookUp* getLookUp() const { return m_lookUp; }
    CDlciTable* getTable() const;
    CLmiSignaling* getLmi() const { return m_lmi; }

    // The table's operations, mirrored into the dispatcher where they succeed.
    Port::CPort* addMapEntry(CDlciMapEntry* entry);
    Port::CPort* addPvc(Port::CPort* port, std::uint16_t dlci);
    Port::CPort* removeMapEntry(Port::CPort* port, const CIpAddress& address);
    Port::CPort* removePvc(Port::CPort* port, std::uint16_t dlci);
    // Also drops the port's DLCIs from the dispatcher, so that nothing reaches a deleted sub-interface.
    void removePortEntries(Port::CPort* port);
    void reportLmiPvc(std::uint16_t dlci, bool active);
    void clearLmiPvcStatus();
    void removeDynamicEntries();

private:
    CDlciLookUp* m_lookUp; // not owned
    CLmiSignaling* m_lmi = nullptr;
    bool m_started = false;
    int m_lmiType = eHalvo;
    int m_encapsulation = 0;
    std::map<CProcess*, std::uint16_t> m_typeByProcess;
    std::map<std::uint16_t, CProcess*> m_processByType;
};

// Below the Frame Relay process: hands each received frame to the port that owns its DLCI (the serial port or
// a Frame Relay sub-interface).
class CFRSubIntDispatcher : public CProcess
{
public:
    explicit CFRSubIntDispatcher(Device::CDevice* device = nullptr);

    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent*) override { }

    void addDlci(std::uint16_t dlci, Port::CPort* port) { m_ports[dlci] = port; }
    void removeDlci(std::uint16_t dlci) { m_ports.erase(dlci); }
    void removePort(const Port::CPort* port);
    Port::CPort* getPort(std::uint16_t dlci) const;

private:
    std::map<std::uint16_t, Port::CPort*> m_ports; // not owned
};

} // namespace FrameRelay
