#pragma once

#include "gui/devices/homerouter/HomeRouterWebForwarding.h"
#include "gui/devices/homerouter/HomeRouterWebPages.h"
#include "gui/devices/homerouter/HomeRouterWebSetup.h"

#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QWidget>

class QFrame;
class QVBoxLayout;
namespace Device {
class CDevice;
}

// The header strip of the web frame: the tab bar of the page shown. It follows no link itself; it says which
// page name was clicked, for the frame or a host that takes navigation over.
class CZanTrixHeaderView : public QTextBrowser
{
    Q_OBJECT
public:
    CZanTrixHeaderView(QWidget* parent, const char* name);
    QVariant loadResource(int type, const QUrl& name) override;

signals:
    void linkClicked(const QString& link);
};

class CBaseZanTrixGUI : public QWidget
{
    Q_OBJECT
public:
    CBaseZanTrixGUI(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    static constexpr int kLeastHeight = 450;

    QVBoxLayout* CBaseZanTrixGUILayout;
    QFrame* frameLogo;
    CZanTrixHeaderView* m_TabHeader;
    QFrame* m_placeHolder;

public slots:
    virtual void slotLinkClicked(const QString& link);

protected slots:
    virtual void languageChange();
};

// The home wireless router's web interface: banner, header strip and one of its ten pages at a time. It owns
// the pages and binds them to the router; the pages read and change the router themselves. Two hosts show
// it: the home router's device window, and a PC's web browser, which takes over the header links and the
// Save and Cancel buttons.
class CZanTrixGUI : public CBaseZanTrixGUI
{
    Q_OBJECT
public:
    CZanTrixGUI(QWidget* window, Device::CDevice* device, QWidget* parent, const char* name);

    void setDevice(Device::CDevice* device);
    Device::CDevice* getDevice() const { return m_device; }
    QWidget* currentPage() const { return m_currentPage; }
    // The header file the strip shows, by its relative name.
    const QString& headerFile() const { return m_headerFile; }
    // The page of a link name, exactly as written; null for any other name.
    QWidget* pageOf(const QString& link) const;
    // The page shown reads the router again, as when its link is followed: what changed the router meanwhile
    // (its window's Config tab, another browser) shows.
    void refreshCurrentPage();

    CWirelessMACFilter* m_wirelessMACFilter;
    CZanTrixBasicSetup* m_basicSetup;
    CAdminManagement* m_adminManagement;
    CAppAndGaming* m_appAndGaming;
    CRouterStatus* m_routerStatus;
    CAdminDiagnostics* m_adminDiagnostics;
    CWirelessSettings* m_wirelessSettings;
    CWirelessSecurity* m_wirelessSecurity;
    CWirelessNetworkStatus* m_wirelessNetStatus;
    CLocalNetworkStatus* m_localNetStatus;

public slots:
    void slotLinkClicked(const QString& link) override;
    void updateRouterIpInfo(QString& address);

private:
    void loadHeader(const QString& file);
    void refreshPage(QWidget* page);
    void showPage(QWidget* page);
    void fitToPage();
    // The page's lists and number boxes take the mouse wheel only once they have the keyboard.
    void passWheelOfUnfocusedBoxes(QWidget* page);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget* m_window;
    Device::CDevice* m_device;
    QWidget* m_currentPage = nullptr;
    QString m_headerFile;
};

// Puts a new frame for the window's home router into the tab's box, inside a scroll view that keeps the
// frame's own width; the frame lives as long as the tab.
CZanTrixGUI* embedZanTrixGUI(QWidget* window, Device::CDevice* device, QWidget* tab, QVBoxLayout* box);
