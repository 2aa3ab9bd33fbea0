#pragma once

#include "gui/devices/frame/FamilyDialogs.h"

#include <QtCore/QPointer>

#include <functional>

class CPcInterfacePage;
class CWorkstationCommandPrompt;
class CWorkstationGlobal;
class CWorkstationIPSettings;
class QFrame;
class QLabel;
class QPushButton;
namespace Port {
class CHostPort;
}
namespace Wireless {
class CProfile;
}

// The PC's window: Physical, Config (the Global page and a page per port) and the Desktop with its programs,
// of which one at a time is open. It routes the engine's events for the PC to the page or program concerned.
class CWorkstationDialog : public CFamilyDialog
{
    Q_OBJECT
public:
    // The engine's events for a PC window.
    enum EEvent : int { eDhcpFinished = 4001, eDialupStatus = 4002, eWirelessChanged = 4004, eRs232Changed = 4005 };

    CWorkstationDialog(Device::CDevice* device, QWidget* parent);
    ~CWorkstationDialog() override;

    QWidget* application() const { return m_appWindow; }
    CWorkstationGlobal* globalSettingsPage() const { return m_workstationGlobal; }
    // The interface page shown last (the designed form of its port's kind), while it stands.
    QWidget* interfacePage() const;
    QFrame* desktopFrame() const { return m_desktopFrame; }

    // Closes the open program (it is deleted) and forgets the DHCP requester.
    void closeApplication();
    // Asks the DHCP client for port 0's address on behalf of the view; a lease the client holds is kept and
    // shown in the view.
    void requestDhcp(QWidget* requester);
    // Port 0 off DHCP, its address, the gateway and the DNS server cleared; the other views say Static. A PC
    // that is static already keeps its addressing, and the view shows it.
    void useStaticIp(QWidget* requester);
    // The views other than this one show what the PC has now, after an entry in it was applied or refused.
    void othersShowAddressing(QWidget* view);
    // A dial-up status for the open Dial-up program; dropped when another program or none is open.
    void forwardDialupStatus(const QString& text, bool connected);
    // The Terminal takes the place of its settings panel.
    void openTerminal(QWidget* settings);
    // The simulation's event list goes before every change of the PC (simulation mode only).
    void clearSimulationEvents();

public slots:
    void displayIPSettings();
    void displayWebBrowser();
    void displayDialup();
    void displayCommandPrompt();
    void displayTerminal();
    void displayPCWirelessGUI();

    void showGlobalSettings();
    void showInterfacePage(Port::CPort* port);
    void displayIfPage(Port::CPort* port) override { showInterfacePage(port); }
    bool gateChanged();
    bool dnsChanged();
    void getGlobalIp(int id);
    void getFastEthIp(int id);
    void getWirelessIp(int id);
    void globalPageDHCPtoggled(bool on);
    void globalPageStatictoggled(bool on);
    void changeAutoNegotiateBandwidth();
    void changePortStatus();
    void changeBandwidth();
    void changeDuplex();
    void changeAutoNegotiateDuplex();
    virtual bool validMac();
    // A wireless port's security and network name, applied to the wireless client's current profile.
    void wirelessWEPtoggled(bool on);
    void wirelessDisabletoggled(bool on);
    void keyEditlostfocus();
    void ssidEditlostfocus();
    virtual bool ipAddressChanged();
    virtual bool subnetChanged();

    void powerStateChanged(bool on) override;
    void currentTabChanged() override;

protected:
    void buildSections() override;
    QWidget* makeGlobalPage() override;
    int interfaceKind() const override { return 1; }
    int fixedRowCount() const override { return 3; }
    QWidget* poweredTab() const override { return m_DeskTopTab; }
    void refreshConfigTab() override;
    bool refreshesWhenRaised() const override { return true; }
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildDesktop();
    void setAutoNegotiation(bool on);
    void setApplication(QWidget* application, const QRect& geometry);
    Port::CHostPort* firstHostPort() const;
    // The Global page's choice from the current port: DHCP (and the port to the client) or Static.
    void applyAddressingChoice();
    void dhcpFinished();
    // The PC's addressing as it is now into the view's fields, unset or 0.0.0.0 as an empty field.
    void showAddressing(QWidget* view);
    // Every view that shows port 0's addressing and its DHCP or Static choice: IP Configuration, Settings,
    // and the Fast Ethernet or wireless page shown last.
    std::vector<QWidget*> addressingViews() const;
    // The applications' and pages' DHCP and Static buttons checked without running a request.
    static void checkChoice(QWidget* view, bool dhcp);
    // The view's address, gateway and DNS fields greyed while DHCP is chosen.
    static void greyFields(QWidget* view, bool grey);
    // An open IP Configuration shows at once what an entry on Settings (no port) or on port 0's page left.
    void ipConfigurationFollows(Port::CPort* port);
    bool applyGlobalEntry(bool gateway);
    // The security controls from the current profile, then their connections.
    void fillWirelessSecurity(CPcInterfacePage* page);
    // The current profile, changed, applied again: the client keeps its own copy.
    void changeProfile(const std::function<void(Wireless::CProfile&)>& change);

    QPointer<CWorkstationIPSettings> m_ipConfigWindow;
    CWorkstationGlobal* m_workstationGlobal = nullptr;
    QWidget* ifForm() const;
    QPointer<CPcInterfacePage> m_ifPage;
    QPointer<QWidget> m_dhcpRequester;
    QPointer<QWidget> m_appWindow;
    bool m_dhcpPending = false; // a request of this window waits for its answer
    bool m_entryChecking = false;
    QFrame* m_desktopFrame = nullptr;
    std::vector<QPushButton*> m_desktopButtons;
};
