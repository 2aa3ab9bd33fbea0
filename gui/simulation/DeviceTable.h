#pragma once

#include "gui/shell/SharedForms.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <atomic>

class CProcess;
class QHideEvent;
namespace Device {
class CDevice;
}

// The inspect tool's window onto one table of a device: its routing, MAC, ARP or NAT table. The engine
// object that holds the table (its holder) knows the window as its GUI receiver and posts 3345 when the
// table changes; it sends 3346 when it goes away or is reset, and the window closes at once.
// The window keeps the holder, never the device: the holder tells it before it goes, so nothing here reads
// a device that is gone. The holder is read and changed only under the engine lock.
class CDeviceTable : public CDeviceTableBaseDlg
{
    Q_OBJECT
public:
    enum EKind { eRoutingTable = 0, eMacTable = 1, eArpTable = 2, eNatTable = 3 };
    static constexpr int kRefreshEvent = 3345;
    static constexpr int kCloseEvent = 3346;

    CDeviceTable(int kind, Device::CDevice* device, QWidget* parent = nullptr, const QString& name = QString(),
        Qt::WindowFlags flags = {});
    ~CDeviceTable() override;

    int getKind() const { return m_kind; }
    // The kind's title (followed by the device's name in the caption) and its column names.
    static QStringList setupColumns(int kind, QString* title);
    // Four columns at first: missing ones are added, the rest removed from the fourth on.
    void setColumns(const QStringList& names);
    // Refills the rows from the holder's table; nothing without a holder.
    void updateTables();
    // Whether the window still follows its table.
    bool isFollowing() const;

protected:
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The engine object that holds the kind's table on the device; null when it has none.
    static CProcess* findHolder(int kind, Device::CDevice* device);
    void setHolderReceiver(QObject* receiver);
    // Under the engine lock: the holder forgets the window, and the window the holder.
    void detachHolder();
    void closeAtOnce();
    // The window was hidden for good (its dock closed): it lets its table go.
    void letGoIfHidden();
    void unregister();
    // Columns widen to their widest entry and never narrow.
    void widenColumns();
    void fillRoutingTable();
    void fillMacTable();
    void fillArpTable();
    void fillNatTable();

    int m_kind;
    bool m_router = false;
    CProcess* m_holder = nullptr; // not owned; engine lock
    const void* m_key = nullptr;
    std::atomic<bool> m_closing { false };
};
