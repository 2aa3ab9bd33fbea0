#pragma once

#include "gui/devices/frame/PortPages.h"

#include <QtCore/QList>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <cstdint>

class CButtonGroupBox;
namespace Wireless {
class CProfile;
}

// Unchecks a radio of an exclusive group, which a click alone cannot.
void uncheckRadio(QRadioButton* radio);
// The margin the windows give their pages' own layouts.
void setPageMargin(QWidget* page);

// The widgets of an end device's interface form, found by their object names; those the form's kind lacks
// stay null.
struct SHostFormWidgets : SPortFormWidgets {
    // Wireless cards: the speeds, the network name and the security.
    QRadioButton* m_bandwidthRadio11 = nullptr;
    QRadioButton* m_bandwidthRadio54 = nullptr;
    QRadioButton* m_bandwidthRadio270 = nullptr;
    CLostFocusLineEdit* m_SSIDEdit = nullptr;
    QRadioButton* radioDisabled = nullptr;
    QRadioButton* radioWEP = nullptr;
    CLostFocusLineEdit* m_KeyEdit = nullptr;
    // The Fast Ethernet and wireless pages' IP mode and the labels of the address fields.
    CButtonGroupBox* grpIPSettings = nullptr;
    QRadioButton* radioDHCP = nullptr;
    QRadioButton* radioStatic = nullptr;
    QLabel* m_ipAddrLabel = nullptr;
    QLabel* m_subnetLabel = nullptr;

    void findIn(QWidget* form);
};

// The interface page of an end device's port (server, printer, PC): the designed form of the port's kind,
// its widgets found by their names and filled from the port. The window connects the controls to its own
// slots, which change the port at once. It lives as a child of its form.
class CHostPortPage : public QObject, public SHostFormWidgets
{
    Q_OBJECT
public:
    // Copper and fibre Ethernet, the host's wireless cards and the modem have a page.
    static bool hasPage(int portType);
    // The form of the kind under the given object name, with its page; null for a kind without one.
    static CHostPortPage* create(int portType, QWidget* parent, const char* name);
    // The page filling a form that create() made; null for any other widget.
    static CHostPortPage* of(const QObject* form);

    QWidget* form() const { return m_form; }
    int portType() const { return m_portType; }
    // The copper pages, whose speed and duplex the user chooses.
    bool isCopper() const { return m_ethRadio != nullptr; }
    bool isWireless() const { return m_SSIDEdit != nullptr; }
    QList<QRadioButton*> speedRadios() const;

    // The page's controls from the port, as every window that shows the page fills them: heading, status,
    // speed and duplex, MAC address, the profile's network name and security (wireless, when given) and the
    // address. The IP mode is the window's. Called with the engine lock held.
    void fill(Port::CPort* port, const Wireless::CProfile* profile);
    // The speed and duplex choices from the port, greyed while negotiated (engine lock held).
    void fillSpeedAndDuplex(Port::CPort* port);
    // The speed chosen on a copper page in kbit/s; 0 where the page offers no choice.
    std::uint32_t chosenBandwidth() const;
    // The two Auto boxes show the one switch; the radios grey with it and, switched off, follow the port
    // again (engine lock held).
    void showAutoNegotiation(Port::CPort* port, bool on);
    // The port controls to the window's slots of the same names. The address fields and the wireless
    // security are the window's own to connect.
    template <class TWindow> void connectPortControls(TWindow* window);

private:
    CHostPortPage(QWidget* form, int portType);

    QWidget* m_form; // the parent
    int m_portType;
};

template <class TWindow> void CHostPortPage::connectPortControls(TWindow* window)
{
    connect(m_portStatusCheckBox, &QCheckBox::clicked, window, &TWindow::changePortStatus);
    if (isCopper()) {
        for (QRadioButton* radio : speedRadios())
            connect(radio, &QRadioButton::clicked, window, &TWindow::changeBandwidth);
        connect(m_fullDuplexRadio, &QRadioButton::clicked, window, &TWindow::changeDuplex);
        connect(m_halfDuplexRadio, &QRadioButton::clicked, window, &TWindow::changeDuplex);
        connect(m_bandwidthCheckBox, &QCheckBox::clicked, window, &TWindow::changeAutoNegotiateBandwidth);
        connect(m_duplexCheckBox, &QCheckBox::clicked, window, &TWindow::changeAutoNegotiateDuplex);
    }
    if (m_macAddrEdit)
        connect(m_macAddrEdit, &CLostFocusLineEdit::lostFocus, window, &TWindow::validMac);
}
