#pragma once

#include "gui/devices/frame/BaseDeviceWidget.h"

#include <QtWidgets/QToolButton>

namespace Device {
class CDevice;
}
namespace Port {
class CModule;
class CModuleDescriptor;
class CPort;
}
class CModuleContainer;
class CModuleListButton;
class QButtonGroup;
class QDropEvent;
class QScrollArea;
class QVBoxLayout;

// One button of the Config column's INTERFACE section: it knows its port.
class CInterfaceListButton : public QToolButton
{
    Q_OBJECT
public:
    CInterfaceListButton(QWidget* parent, const char* name);

    Port::CPort* port() const { return m_port; }
    void setPort(Port::CPort* port) { m_port = port; }

public slots:
    void buttonClicked();

signals:
    void signalClicked(Port::CPort* port);

private:
    Port::CPort* m_port = nullptr;
};

// The base of every device window: it keeps the device (never owned), checks the activity's tab locks,
// connects the CLI tab's Copy and Paste and shows error messages. The window deletes itself when it closes.
class CDeviceDialog : public CBaseDeviceWidget
{
    Q_OBJECT
public:
    CDeviceDialog(QWidget* parent, Device::CDevice* device, const char* name = nullptr);
    ~CDeviceDialog() override;

    virtual Device::CDevice* getDevice() const { return m_device; }
    virtual void createInterfaceList(Port::CModule*) { }
    virtual void layoutInterfaceSection() { }
    // The Physical tab's device picture in its scroll view, and the MODULES list left of it.
    virtual void createPhysicalView();
    virtual void createModuleList();
    virtual void createModulesPage() { }
    CModuleContainer* moduleContainer() const { return m_moduleContainer; }
    QScrollArea* moduleListView() const { return m_moduleListScrollView; }
    CModuleListButton* moduleInfo() const { return m_moduleInfo; }
    // The MODULES list turns light yellow while a module is dragged out of its bay.
    void setModuleListHighlight(bool on);
    // The module information area shows the model's picture and description.
    void showModuleInfo(Port::CModuleDescriptor* model);

    // The activity's lock of the tab just selected; when locked the window is back on Physical.
    bool isCurrentTabLocked();

    // Shows the tab page (when the window still has it).
    void showPage(QWidget* page);
    // The tab page of the index, by the form's page names; null for none.
    int currentPageIndex() const;

signals:
    void ErrorMessage(const QString& text);

public slots:
    // A module dragged out of its bay and dropped on the MODULES list comes out of the device.
    void handleDropEvent(QDropEvent* event);
    void ShowMessage(const QString& text);
    virtual void m_CLIPasteBtn_clicked();
    virtual void m_CLICopyBtn_clicked();
    virtual void physButtonClicked(int) { }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    // The tab-change handling of this window class: the lock check, the power check and the remembered tab.
    virtual void currentTabChanged();
    // Back to the Physical tab from a tab refused, with the keyboard where it was there: the refused page,
    // disabled while the device is off, left it on the tab bar.
    void returnToPhysical();
    // The keyboard goes back to where it was on the current page.
    void keyboardBackToPage(Qt::FocusReason reason);

    bool eventFilter(QObject* watched, QEvent* event) override;

    CModuleListButton* m_moduleInfo = nullptr;
    QScrollArea* m_physicalScrollView = nullptr;
    CModuleContainer* m_moduleContainer = nullptr;
    Device::CDevice* m_device;
    QVBoxLayout* m_moduleListColumn = nullptr;
    QButtonGroup* m_moduleButtonGroup = nullptr;
    QScrollArea* m_moduleListScrollView = nullptr;
};
