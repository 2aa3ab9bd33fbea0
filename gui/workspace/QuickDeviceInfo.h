#pragma once

#include <QtCore/QString>
#include <QtWidgets/QWidget>

namespace Device {
class CDevice;
}

// The report a device icon's tooltip shows: a table of the ports with link state, addresses and VLANs in
// space-padded columns, and lines such as the host name, the gateway and the physical location.
class CQuickDeviceInfo : public QWidget
{
    Q_OBJECT
public:
    // The whole report; the location line comes from the shown workspace's physical tree. Read under the
    // engine lock.
    static QString deviceInfoText(Device::CDevice* device);
    static QString portStatusInfoText(Device::CDevice* device);
    static QString routerInfoText(Device::CDevice* device);
    static QString switchInfoText(Device::CDevice* device);
    static QString homeRouterInfoText(Device::CDevice* device);
    static QString cloudInfoText(Device::CDevice* device);
    static QString hostInfoText(Device::CDevice* device);
    static QString ipPhoneInfoText(Device::CDevice* device);
    // The location part of a device's physical path: places only, without its rack or table, ", " between.
    static QString locationText(const QString& path, const QString& deviceName);
    // The text followed by spaces up to the width; a longer text is returned whole.
    static QString padRight(const QString& text, unsigned width);
    static QString spaces(unsigned count);
};
