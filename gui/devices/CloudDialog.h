#pragma once

#include "gui/devices/FamilyDialogs.h"
#include "gui/forms/CloudCableConnectionsBase.h"
#include "gui/forms/CloudDSLConnectionsBase.h"
#include "gui/forms/CloudGlobalSettings.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class CLostFocusLineEdit;
class QCheckBox;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTreeWidget;
class QVBoxLayout;
namespace Device {
class CCloud;
}
namespace Port {
class CCloudSerialPort;
}

// The cloud's Global settings: its display name (CDisplayNameField).
class CCloudGlobal : public CCloudGlobalSettings
{
    Q_OBJECT
public:
    CCloudGlobal(Device::CDevice* device, QWidget* parent, const char* name);
};

// A serial port's page: its status, LMI type and DLCI sub-links.
class CFrameRelaySettings : public QWidget
{
    Q_OBJECT
public:
    explicit CFrameRelaySettings(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLabel* m_widgetHeading;
    QFrame* line8;
    QLabel* m_portStatusLabel;
    QCheckBox* m_portStatusCheckBox;
    QFrame* line5;
    QLabel* m_lmiLabel;
    QComboBox* m_lmiBox;
    QFrame* line5_2;
    QLabel* m_sublinkLabel;
    QLabel* m_dlciLabel;
    QLineEdit* m_dlciBox;
    QLabel* m_arrowLabel;
    QLabel* m_portLabel;
    QLineEdit* m_portBox;
    QFrame* line5_3;
    QPushButton* m_addButton;
    QPushButton* m_removeButton;
    QTableWidget* m_mapView;

protected slots:
    virtual void languageChange();
};

// A telephone port's page: its number.
class CPotsSettings : public QWidget
{
    Q_OBJECT
public:
    explicit CPotsSettings(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLabel* m_widgetHeading;
    QFrame* m_line1;
    QLabel* m_portStatusLabel;
    QCheckBox* m_portStatusCheckBox;
    QFrame* m_line2;
    QLabel* m_phoneNumLabel;
    CLostFocusLineEdit* m_phoneNumEdit;
    QLabel* m_bottomLabel;

protected slots:
    virtual void languageChange();
};

// A copper Ethernet port's page: whether its provider network is DSL or cable.
class CEthernetSettings : public QWidget
{
    Q_OBJECT
public:
    explicit CEthernetSettings(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLabel* m_portStatusLabel;
    QLabel* m_widgetHeading;
    QFrame* m_line1;
    QRadioButton* m_dslRadioButton;
    QRadioButton* m_cableRadioButton;
    QLabel* m_bottomLabel;

protected slots:
    virtual void languageChange();
};

// The Frame Relay connection page: a port and sub-link on either side and the table of what the cloud joins.
class CCloudConnectionsBase : public QWidget
{
    Q_OBJECT
public:
    explicit CCloudConnectionsBase(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QVBoxLayout* CCloudConnectionsBaseLayout;
    QVBoxLayout* layout12;
    QLabel* textLabel1;
    QHBoxLayout* layout6;
    QVBoxLayout* layout2;
    QComboBox* m_srcPortBox;
    QLabel* m_srcPortLabel;
    QVBoxLayout* layout3;
    QComboBox* m_srcSublinkBox;
    QLabel* m_srcSublinkLabel;
    QLabel* m_arrowLabel;
    QVBoxLayout* layout4;
    QComboBox* m_dstPortBox;
    QLabel* m_dstPortLabel;
    QVBoxLayout* layout5;
    QComboBox* m_dstSublinkBox;
    QLabel* m_dstSublinkLabel;
    QTreeWidget* m_connectionView;
    QHBoxLayout* layout8;
    QPushButton* m_addButton;
    QPushButton* m_removeButton;

protected slots:
    virtual void languageChange();
};

class CCloudConnections : public CCloudConnectionsBase
{
    Q_OBJECT
public:
    CCloudConnections(Device::CDevice* device, QWidget* parent, const char* name);
};

class CCloudDSLConnections : public CCloudDSLConnectionsBase
{
    Q_OBJECT
public:
    CCloudDSLConnections(Device::CDevice* device, QWidget* parent, const char* name);
};

class CCloudCableConnections : public CCloudCableConnectionsBase
{
    Q_OBJECT
public:
    CCloudCableConnections(Device::CDevice* device, QWidget* parent, const char* name);
};

// The WAN cloud's window: Physical and Config, with the Global page, the Frame Relay, DSL and cable
// connection pages and a page per serial, telephone or Ethernet port. Every change acts on the cloud at once,
// but for the phone number, which applies when its field is left.
class CCloudDialog : public CFamilyDialog
{
    Q_OBJECT
public:
    CCloudDialog(Device::CDevice* device, QWidget* parent);
    ~CCloudDialog() override;

    Device::CCloud* cloud() const;
    CCloudGlobal* cloudGlobalPage() const { return m_cloudGlobal; }
    QWidget* portPage() const { return m_portPage; }
    // The Frame Relay, DSL or cable connection page shown, if any.
    QWidget* connectionPage() const { return m_connectionPage; }
    CCloudConnections* initialFrameRelayPage() const { return m_initialFrameRelayPage; }

    void displayIfPage(Port::CPort* port) override;
    void layoutInterfaceSection() override;

public slots:
    void displaySettingsPage();
    void displayConnections();
    void displayDSLConnections();
    void displayCableConnections();
    bool phoneNumChanged();
    void changePortStatus();
    void changeLmi();
    void dslchecked();
    void cablechecked();
    void addFrameDlciEntries();
    void removeFrameDlciEntries();
    void updateFrameDlciEntries();
    void updateSublinksSrc();
    void updateSublinksDst();
    void addConnectionEntries();
    void removeConnectionEntries();
    void addDSLConnectionEntries();
    void removeDSLConnectionEntries();
    void addCableConnectionEntries();
    void removeCableConnectionEntries();
    void powerStateChanged(bool on) override;

protected:
    void buildSections() override;
    QWidget* makeGlobalPage() override;
    int interfaceKind() const override { return 2; }
    int fixedRowCount() const override { return 7; }
    void refreshConfigTab() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void clearEvents();
    void error(const QString& text);
    void populateFrameDlciEntries();
    void populateConnectionEntries();
    // DSL (true) or cable (false) rows of the modem connections.
    void populateModemConnectionEntries(bool dsl);
    void fillSublinks(QComboBox* portBox, QComboBox* subLinkBox);
    // Both port boxes of a Frame Relay page list the cloud's serial ports.
    void fillSerialPortBoxes(CCloudConnections* page);
    void showConnectionPage(QWidget* page);
    void addModemConnection(bool dsl);
    void removeModemConnection();
    Port::CCloudSerialPort* serialNamed(const QString& name) const;
    int getSublinkDlci(Port::CCloudSerialPort* port, const QString& name) const;

    CCloudGlobal* m_cloudGlobal = nullptr;
    CCloudConnections* m_initialFrameRelayPage = nullptr; // a child of the Config page
    QPointer<QWidget> m_portPage;
    QPointer<QWidget> m_connectionPage;
    bool m_inCheck = false;
    bool m_swallowRelease = false;
};
