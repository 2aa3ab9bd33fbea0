#pragma once

#include "gui/shell/EngineTypes.h"

#include <QtCore/QPointer>
#include <QtCore/QRecursiveMutex>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include <vector>

class CScenario;
class CScenarioSet;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
namespace Traffic {
class CPdu;
}

// The columns of the user-created PDU lists.
namespace PduColumn {
enum { eFire = 0, eLastStatus, eSource, eDestination, eType, eColor, eTime, ePeriodic, eNum, eEdit, eDelete, eCount };
}

// The form of the user-created PDU panel: scenario controls, the list of the scenario's PDUs and the create
// buttons. It only builds and names its widgets.
class CBaseUserCreatedPDU : public QWidget
{
    Q_OBJECT
public:
    explicit CBaseUserCreatedPDU(QWidget* parent = nullptr, const QString& name = QString(), Qt::WindowFlags flags = {});

    QPushButton* m_scenarioInfoBtn;
    QComboBox* m_scenarioComboBox;
    QPushButton* m_newScenarioBtn;
    QPushButton* m_deleteScenarioBtn;
    QPushButton* m_openListWindowBtn;
    QPushButton* m_removePDUBtn;
    QTreeWidget* m_PDUListView;
    QGroupBox* m_createPDUGroupBox;
    QPushButton* m_addSimplePacketBtn;
    QPushButton* m_addComplexPacketBtn;
    QPushButton* m_addBgTrafficBtn;

    // The eleven columns of a PDU list, shared with the detached list's form.
    static QStringList columnTitles();
    static void setUpList(QTreeWidget* list);

protected:
    QHBoxLayout* CBaseUserCreatedPDULayout;
    QVBoxLayout* layout15;
    QHBoxLayout* layout12;
    QHBoxLayout* layout13;
    QHBoxLayout* layout14;

protected slots:
    virtual void languageChange();
};

// The panel of the user's own PDUs, in named scenarios of the installed document: the envelope tool picks a
// source and a destination and adds a simple ping; each row fires, recolours or deletes its PDU and shows
// its last status. It keeps no copy of the scenarios: every operation reads the installed document's again.
class CUserCreatedPDU : public CBaseUserCreatedPDU
{
    Q_OBJECT
public:
    enum EMode { eNoMode = 0, eSimpleMode = 1, eComplexMode = 2 };

    CUserCreatedPDU(QWidget* parent = nullptr, CScenarioSet* scenarios = nullptr, const QString& name = QString(),
        Qt::WindowFlags flags = {});
    ~CUserCreatedPDU() override;

    int getMode() const { return m_mode; }
    Device::CDevice* sourceDevice() const { return m_source; }
    int shownScenarioIndex() const { return m_shownIndex; }

    virtual void connectSignals();
    virtual void disconnectSignals();
    // The device is going: its PDUs go from every scenario, and PDUs aimed at it keep only their text.
    virtual void deviceRemoved(Device::CDevice* device);
    virtual bool isRefreshSuppressed() const { return false; }

    // Back to the installed document's first scenario.
    void resetScenarios();
    void updateFonts();
    void setListWindowButton(bool on);
    // Rebuilds the list from the current scenario, keeping the selected Num.
    void populatePDUList();
    // One row of the traffic at its index, in either list.
    static QTreeWidgetItem* addPduRow(QTreeWidget* list, const Traffic::CUserTraffic* traffic, int index);
    // The echo request of a simple PDU between the devices; null when the destination has no usable port.
    static Traffic::CPdu* createSimplePdu(Device::CDevice* source, Device::CDevice* destination);
    // A colour whose components come from the project's seeded random source, each 0..255.
    static std::uint32_t randomColour();

    void show();
    void hide();

public slots:
    void deviceSelected(Device::CDevice* device);
    void setScenarioDescription(const QString& text);
    void addUserTraffic(Traffic::CUserTraffic* traffic);
    void removeUserTraffic(Traffic::CUserTraffic* traffic);
    void m_addSimplePacketBtn_toggled(bool on);
    void m_addComplexPacketBtn_toggled(bool on);
    bool m_openListWindowBtn_toggled(bool on);
    void m_PDUListView_doubleClicked(QTreeWidgetItem* row, const QPoint& point, int column);
    virtual void m_scenarioComboBox_activated(int index);
    virtual void m_scenarioComboBox_rename();
    virtual void m_newScenarioBtn_clicked();
    virtual void m_deleteScenarioBtn_clicked();
    virtual void m_scenarioInfoBtn_clicked();
    virtual void m_removePDUBtn_clicked();
    virtual void m_addBgTrafficBtn_clicked() { }

signals:
    void workspace_doSelect();
    void workspace_doAddPDUState();
    void destinationSelected(Device::CDevice* device);
    void userCreatedPDUBtn_toggle(bool on);
    void populateListWindow();
    // The simulation panel starts its event list again (resetting the simulation in simulation mode), or
    // reads the controller's events again.
    void clearEventList();
    void refreshEventList();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void languageChange() override { }
    // The colour dialog, preset to white; an invalid colour when cancelled.
    virtual QColor chooseColour();
    // The complex PDU dialog for the source.
    virtual void openCreateCustomPDU(Device::CDevice* source);

private:
    CScenarioSet* scenarioSet() const;
    CScenario* currentScenario() const;
    QString shownScenarioName() const;
    bool isSimulationMode() const;
    void refillComboBox();
    void updateDescriptionWindow();
    void deletePduAt(int num);
    void setToolButton(QPushButton* button, bool on);
    void selectUnlessAnotherTool();

    int m_mode = eNoMode;
    int m_shownIndex = 0;
    Device::CDevice* m_source = nullptr;
    Device::CDevice* m_destination = nullptr;
    QRecursiveMutex m_mutex;
    std::vector<QMetaObject::Connection> m_connections;
};
