#pragma once

#include "gui/forms/LostFocusLineEdit.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <string>
#include <vector>

class CCommandLine;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QFrame;
namespace Device {
class CDevice;
}
namespace Port {
class CPort;
class CHostPort;
class CSwitchPort;
}

// The checks of typed addresses: dotted decimal of four parts of at most three digits, each up to 255.
bool isValidIpText(const QString& text);

// Applies a typed address and mask to the host port once its field is left: refuses addresses no port may
// use, overlaps with the device's other ports and addresses taken in the network (with their messages), and
// fills an empty mask. With a command view the change is typed as "ip address"; without one (the home
// router's pages) the port is set directly. `focus` takes the focus before an overlap message.
bool applyHostPortAddress(Device::CDevice* device, Port::CHostPort* port, QLineEdit* ipEdit, QLineEdit* maskEdit,
    CCommandLine* view, QWidget* focus);

// Brings the device's console line into the configuration mode of the port's interface (global
// configuration for a modem port), typing every step into the command view.
void walkConsoleToInterface(Device::CDevice* device, Port::CPort* port, CCommandLine* view);

// The widgets the windows fill on an interface form, found by their object names; those the form's kind
// lacks stay null.
struct SPortFormWidgets {
    QLabel* m_widgetHeading = nullptr;
    QLabel* m_portStatusLabel = nullptr;
    QCheckBox* m_portStatusCheckBox = nullptr;
    QCheckBox* m_bandwidthCheckBox = nullptr;
    QRadioButton* m_ethRadio = nullptr;
    QRadioButton* m_fastEthRadio = nullptr;
    QRadioButton* m_gigEthRadio = nullptr;
    QRadioButton* m_bandwidthRadio = nullptr;
    QCheckBox* m_duplexCheckBox = nullptr;
    QRadioButton* m_fullDuplexRadio = nullptr;
    QRadioButton* m_halfDuplexRadio = nullptr;
    QRadioButton* m_duplexRadio = nullptr;
    CLostFocusLineEdit* m_macAddrEdit = nullptr;
    CLostFocusLineEdit* m_ipAddrEdit = nullptr;
    CLostFocusLineEdit* m_subnetEdit = nullptr;
    QComboBox* m_bandwidthCombo = nullptr; // a serial port's clock rate
    // Switch ports: the mode and VLAN fields.
    QLabel* m_trunkSelectionText = nullptr;
    QPushButton* m_trunkComboButton = nullptr;
    QLabel* m_vlanSelectionText = nullptr;
    QPushButton* m_vlanComboButton = nullptr;

    void findIn(QWidget* form);
};

// The interface page of a router or switch port: the designed form of the port's kind, filled from the port,
// each change applied by typing the equivalent command into the command view (the window's "Equivalent QEL
// Commands" box). The page keeps nothing: the port holds every value and the page is built again from it. It
// lives as a child of its form; the widgets of a kind the form lacks stay null.
class CPortPage : public QObject, public SPortFormWidgets
{
    Q_OBJECT
public:
    // The form, named "m_routerIfCfg" or "m_switchIfCfg"; null for a port kind without a page.
    static QWidget* create(Device::CDevice* device, Port::CPort* port, CCommandLine* view, QWidget* parent);
    // The page filling a form that create() made; null for any other widget.
    static CPortPage* of(QWidget* form);

    Port::CPort* port() const { return m_port; }
    QWidget* form() const { return m_form; }

    // A switch port's drop-down views of its mode and VLANs, while one is open.
    QPointer<QMenu> m_trunkView;
    QPointer<QMenu> m_vlanView;

public slots:
    void changePortStatus();
    void changeBandwidth();
    void changeDuplex();
    void changeAutoNegotiateBandwidth();
    void changeAutoNegotiateDuplex();
    void ipLostFocus();
    void subnetLostFocus();
    void validMac();
    void serialUpdateSettings();
    void displayTrunkView();
    void displayVlanView();
    void setTrunkMode(bool trunk);
    // Access mode: the port's VLAN; trunk mode: one VLAN allowed or not.
    void changeVlanTrunkSettings(int vlan, bool allowed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CPortPage(Device::CDevice* device, Port::CPort* port, CCommandLine* view, QWidget* form, bool switchPort);
    // Finds the form's widgets and connects them.
    void bind();
    void fill();
    void type(const QString& text);
    std::vector<QRadioButton*> speedButtons() const;
    void checkSpeedButton(std::uint32_t bandwidth);
    QString vlanText() const;
    std::vector<std::uint32_t> vlanNumbers() const;

    bool applyIpSettings();
    void connectAddressFields(bool on);

    Device::CDevice* m_device;
    Port::CPort* m_port;
    CCommandLine* m_view;
    QWidget* m_form; // the parent
    int m_type;
    bool m_switchPort;
};
