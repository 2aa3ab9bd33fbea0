#pragma once

#include "gui/devices/BaseDeviceWidget.h"

#include <QtWidgets/QToolButton>

namespace Device {
class CDevice;
}
namespace Port {
class CModule;
class CPort;
}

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
    virtual void createPhysicalView() { }
    virtual void createModuleList() { createModulesPage(); }
    virtual void createModulesPage() { }

    // The activity's lock of the tab just selected; when locked the window is back on Physical.
    bool isCurrentTabLocked();

    // Shows the tab page (when the window still has it).
    void showPage(QWidget* page);
    // The tab page of the index, by the form's page names; null for none.
    int currentPageIndex() const;

signals:
    void ErrorMessage(const QString& text);

public slots:
    void ShowMessage(const QString& text);
    virtual void m_CLIPasteBtn_clicked();
    virtual void m_CLICopyBtn_clicked();
    virtual void physButtonClicked(int) { }

protected:
    void closeEvent(QCloseEvent* event) override;
    // The tab-change handling of this window class: the lock check, the power check and the remembered tab.
    virtual void currentTabChanged();

    Device::CDevice* m_device;
};
