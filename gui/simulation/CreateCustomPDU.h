#pragma once

#include <QtWidgets/QWidget>

#include <map>
#include <string>
#include <utility>
#include <vector>

class CGenericL3Config;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
namespace Device {
class CDevice;
}
namespace Port {
class CPort;
}
namespace Traffic {
class CUserTraffic;
}

// The complex PDU form: source settings, the application with its settings page, and when it is sent.
class CBaseCreateCustomPDU : public QWidget
{
    Q_OBJECT
public:
    explicit CBaseCreateCustomPDU(QWidget* parent = nullptr, const QString& name = QString(), Qt::WindowFlags flags = {});

    QGroupBox* m_createPDUGroupBox;
    QLabel* m_sourceDeviceLabel;
    QLabel* m_selectPortLabel;
    QComboBox* m_portsComboBox;
    QCheckBox* m_autoSelectPort;
    QGroupBox* m_pduSettingsGroupBox;
    QLabel* m_appLabel;
    QComboBox* m_appComboBox;
    // The simulation settings box; the ids of One Shot (0) and Periodic (1) are kept by m_simulationButtons.
    QGroupBox* m_simulationBtnGrp;
    QButtonGroup* m_simulationButtons;
    QRadioButton* m_oneTimeRB;
    QLabel* m_timeLbl;
    QLineEdit* m_timeLE;
    QLabel* m_secondsLbl1;
    QRadioButton* m_periodicRB;
    QLabel* m_intervalLbl;
    QLineEdit* m_intervalLE;
    QLabel* m_secondsLbl2;
    QPushButton* m_editPDUBtn;
    QPushButton* m_createPDUBtn;

    QVBoxLayout* CBaseCreateCustomPDULayout;
    QGridLayout* m_createPDUGroupBoxLayout;
    QGridLayout* m_pduSettingsGroupBoxLayout;
    QGridLayout* m_simulationBtnGrpLayout;
    QHBoxLayout* m_buttonsLayout;

protected slots:
    virtual void languageChange();
};

class CCreateCustomPDU : public CBaseCreateCustomPDU
{
    Q_OBJECT
public:
    CCreateCustomPDU(QWidget* parent, Device::CDevice* source, std::vector<Port::CPort*> usablePorts,
        const QString& name = QString(), Qt::WindowFlags flags = {});

    // Loads an existing PDU; Apply Changes replaces it.
    void editTraffic(Traffic::CUserTraffic* traffic);
    Device::CDevice* sourceDevice() const { return m_source; }
    CGenericL3Config* settingsPage() const { return m_settings; }
    const QString& destinationText() const { return m_destinationText; }
    // The usable ports of a source: host ports with an address, none for devices that carry no IP.
    static std::vector<Port::CPort*> usablePortsOf(Device::CDevice* device);

public slots:
    void fillDestDeviceInfo(Device::CDevice* device);
    void languageChange() override { }
    void initMapTables();
    virtual void m_appComboBox_activated(int index);
    virtual void m_simulationBtnGrp_clicked(int id);
    virtual void m_createPDUBtn_clicked();
    virtual void m_editPDUBtn_clicked();

signals:
    void addUserTraffic(Traffic::CUserTraffic* traffic);
    void removeUserTraffic(Traffic::CUserTraffic* traffic);

protected:
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum EProtocol { eIcmp = 0, eUdp = 1, eTcp = 2 };
    static constexpr int kPing = 7;
    static constexpr int kOther = 15;

    int protocolOf(int application) const;
    unsigned portOf(int application) const;
    int applicationOf(unsigned port) const;
    bool checkTiming();
    // Null when a check fails; the checks have told the user.
    Traffic::CUserTraffic* buildTraffic();

    // By name: "no interface" or a reload may delete a listed port while the dialog is open.
    std::vector<std::string> m_usablePorts;
    CGenericL3Config* m_settings = nullptr;
    Device::CDevice* m_source = nullptr;
    Traffic::CUserTraffic* m_edited = nullptr; // compared only: the panel may have deleted it
    std::uint32_t m_editedColour = 0;
    std::map<unsigned, std::pair<int, int>> m_portToApplication;
    std::map<int, std::pair<unsigned, int>> m_applicationToPort;
    QString m_destinationText;
};
