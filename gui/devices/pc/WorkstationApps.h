#pragma once

#include <QtCore/QString>
#include <QtWidgets/QWidget>

class CCommandLine;
class CIpAddress;
class CWorkstationDialog;
class CLostFocusLineEdit;
class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QVBoxLayout;
namespace Device {
class CDevice;
}
namespace Port {
class CHostPort;
}

// The checks of an address typed for a PC port, in the order the windows make them. An empty text means
// "nothing to check" (the caller clears). The returned text is the refusal, empty when accepted.
namespace PcAddressEntry {
// The address field left: `mask` is the mask text, filled with the classful mask when empty.
QString checkAddress(const QString& addressText, QString& maskText, Port::CHostPort* self);
// The mask field left, with the address field's text.
QString checkMask(const QString& maskText, const QString& addressText);
// The broadcast and subnet-address rule; empty when the pair is usable.
QString checkPair(const CIpAddress& address, const CIpAddress& mask);

// The field checks of an interface page: four dotted parts, none above 255 ("Invalid IP address entered."),
// and a mask of mask octets ("Invalid subnet address entered."). Empty when accepted.
QString checkIpAddressText(const QString& text);
QString checkSubnetMaskText(const QString& text);
// The port's checks of an address and mask typed on an interface page; the refusal's text (empty for an
// empty address, which is refused silently) in `refusal`. On acceptance `mask` holds the mask to store (the
// classful one for an empty mask text). The port is not changed here.
bool checkPortIpAndMask(Device::CDevice* device, Port::CHostPort* port, const QString& addressText, const QString& maskText, CIpAddress& address,
    CIpAddress& mask, QString& refusal);

// Marks a field check as running for its scope, so the quiet writes it makes are not checked again.
class CEntryGuard
{
public:
    explicit CEntryGuard(bool& checking);
    ~CEntryGuard();
    CEntryGuard(const CEntryGuard&) = delete;
    CEntryGuard& operator=(const CEntryGuard&) = delete;

private:
    bool& m_checking;
};
} // namespace PcAddressEntry

// The look every desktop program shares: a blue title strip with white text and the "X" that closes it.
class CDesktopTitleBar : public QWidget
{
    Q_OBJECT
public:
    CDesktopTitleBar(QWidget* parent, const QString& title);
    QLabel* m_titleLabel;
    QPushButton* m_closeButton;
};

class CWorkstationIPConfigBase : public QWidget
{
    Q_OBJECT
public:
    CWorkstationIPConfigBase(QWidget* parent, const char* name);

    CDesktopTitleBar* m_titleBar;
    QLabel* m_titleLabel;
    QPushButton* m_closeButton;
    QWidget* grpIPConfig;
    QWidget* grpBtnDhcp;
    QButtonGroup* m_dhcpGroup;
    QRadioButton* radioDHCP;
    QRadioButton* radioStatic;
    QLabel* m_statusMessage;
    QFrame* m_ipConfigDialogUpperLine;
    QLabel* m_ipAddressLabel;
    CLostFocusLineEdit* m_ipAddressEdit;
    QLabel* m_subnetLabel;
    CLostFocusLineEdit* m_subnetEdit;
    QLabel* m_gateLabel;
    CLostFocusLineEdit* m_gatewayEdit;
    QLabel* m_dnsLabel;
    CLostFocusLineEdit* m_dnsServeredit;

public slots:
    virtual void languageChange();
};

// The IP Configuration program: the first port's address and mask, the PC's gateway and DNS server, by hand
// or by DHCP. It keeps no copy: each field is checked when left and written straight into the engine.
class CWorkstationIPSettings : public CWorkstationIPConfigBase
{
    Q_OBJECT
public:
    CWorkstationIPSettings(CWorkstationDialog* window, const char* name);

    // Shows the panel and reads the address, mask and gateway again.
    void show();

public slots:
    virtual bool ipChanged();
    virtual bool gatewayChanged();
    virtual bool subnetChanged();
    void useDhcp();
    void useStatic();
    void staticToggled(bool on);
    void dhcpToggled(bool on);
    void killWindow();
    void getIp(int id);
    virtual bool dnsChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Port::CHostPort* firstPort() const;
    void readEngine(bool withDns);
    void setEditsEnabled(bool on);
    // The address pair goes from the port; the fields named are emptied; the box is shown unlocked.
    bool refuse(const QString& text, bool emptyAddress, bool emptyMask, QWidget* focus);
    void clearPort();

    CWorkstationDialog* m_window; // the parent
    bool m_checking = false; // a handler runs: the fields' lost focus is not acted on
};

class CWorkstationCommandPromptBase : public QWidget
{
    Q_OBJECT
public:
    CWorkstationCommandPromptBase(QWidget* parent, const char* name, Qt::WindowFlags flags = {});

    QVBoxLayout* CWorkstationCommandPromptBaseLayout;
    CDesktopTitleBar* m_titleBar;
    QLabel* m_titleLabel;
    QPushButton* m_closeButton;
    QTextEdit* m_cmdPromptEdit;

public slots:
    virtual void languageChange();
};

// The Command Prompt: the PC's own console line in a console view; the PC's command set does the work.
class CWorkstationCommandPrompt : public CWorkstationCommandPromptBase
{
    Q_OBJECT
public:
    CWorkstationCommandPrompt(Device::CDevice* device, QWidget* parent, const char* name, Qt::WindowFlags flags = {});

    CCommandLine* console() const { return m_console; }

public slots:
    void killWindow();

private:
    Device::CDevice* m_device; // not owned
    CCommandLine* m_console = nullptr;
};
