// The device tooltip's report, column by column.
#include "gui/workspace/QuickDeviceInfo.h"

#include "engine/core/IpAddress.h"
#include "engine/core/MacAddress.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Bridge.h"
#include "engine/devices/Cloud.h"
#include "engine/devices/Device.h"
#include "engine/devices/LanDevices.h"
#include "engine/devices/Modems.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/devices/Server.h"
#include "engine/devices/Switch.h"
#include "engine/devices/TerminalLineDevice.h"
#include "engine/devices/home/WirelessRouter.h"
#include "engine/ports/CloudPorts.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Port.h"
#include "engine/ports/SubInterface.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/dns/DnsClient.h"
#include "engine/protocols/ip/HostIp.h"
#include "engine/protocols/switching/Vlan.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <bit>
#include <vector>

namespace {

// The helpers here are outside the class and have no tr() of their own; naming its context lets
// them share the class's translations.
QString infoText(const char* text)
{
    return QCoreApplication::translate("CQuickDeviceInfo", text);
}

// The answer for a null device, for a device of none of the classes deviceInfoText tests, and for
// switchInfoText on a device without a VLAN manager.
const QString kNoDevice = QStringLiteral("ERROR: DEVICE DOES NOT EXIST");

// These labels serve both cells and column widths: a column is measured from the same translated
// texts that are later put in it. infoTexts fills the fields by position, so their order must
// match its list.
struct CInfoTexts
{
    QString down, up, notSet, port, link, vlan, ip, mac, dlci, gateway;
};

CInfoTexts infoTexts()
{
    return { infoText("Down"), infoText("Up"), infoText("<not set>"), infoText("Port"), infoText("Link"),
        infoText("VLAN"), infoText("IP Address"), infoText("MAC Address"), infoText("DLCI/Phone Number"),
        infoText("Gateway: ") };
}

std::vector<Port::CPort*> orderedPorts(const Device::CDevice* device)
{
    std::vector<Port::CPort*> ports;
    for (int i = 0; i < device->getPortCount(); ++i)
        if (Port::CPort* port = device->getOrderedPortAt(i))
            ports.push_back(port);
    return ports;
}

QString portName(const Port::CPort* port)
{
    return QString::fromStdString(port->getName());
}

int widest(std::initializer_list<QString> texts)
{
    int width = 0;
    for (const QString& text : texts)
        width = std::max(width, static_cast<int>(text.size()));
    return width + 3;
}

int portWidth(const CInfoTexts& t, const std::vector<Port::CPort*>& ports)
{
    int width = static_cast<int>(t.port.size());
    for (const Port::CPort* port : ports)
        width = std::max(width, static_cast<int>(portName(port).size()));
    return width + 3;
}

QString linkText(const CInfoTexts& t, const Port::CPort* port)
{
    return port->isLinkUp() ? t.up : t.down;
}

QString ipText(const CInfoTexts& t, const Port::CPort* port)
{
    const auto* host = dynamic_cast<const Port::CHostPort*>(port);
    if (!host || !host->getIpAddress().isValid())
        return t.notSet;
    const int bits = std::popcount(host->getSubnetMask().toInt());
    return QStringLiteral("%1/%2").arg(QString::fromStdString(host->getIpAddress().toString())).arg(bits);
}

QString macText(const CInfoTexts& t, const Port::CPort* port)
{
    if (port->isSerialOrModem())
        return t.notSet;
    return QString::fromStdString(port->getMacAddress().toString());
}

// A table: a header row and the rows, each cell padded to its column.
class CInfoTable
{
public:
    // The header goes through row() like any other line, so it gets the same padding; m_columns
    // must be filled before that, as row() reads the widths from it.
    explicit CInfoTable(std::vector<std::pair<QString, int>> columns) : m_columns(std::move(columns))
    {
        QStringList header;
        for (const auto& column : m_columns)
            header << column.first;
        row(header);
    }
    // Cells past the last column are dropped and missing ones leave the line short. A cell longer
    // than its column is kept whole and pushes the rest of that line to the right.
    void row(const QStringList& cells)
    {
        for (int i = 0; i < cells.size() && i < static_cast<int>(m_columns.size()); ++i)
            m_text += CQuickDeviceInfo::padRight(cells[i], static_cast<unsigned>(m_columns[i].second));
        m_text += QLatin1Char('\n');
    }
    QString text() const { return m_text; }

private:
    std::vector<std::pair<QString, int>> m_columns;
    QString m_text;
};

// The host name the device runs with ("hostname R1"); the display name stays the icon's label.
QString hostnameLine(const Device::CDevice* device)
{
    const auto* lines = dynamic_cast<const Device::CTerminalLineDevice*>(device);
    const QString name = lines && !lines->getHostName().empty() ? QString::fromStdString(lines->getHostName())
                                                                : device->getName();
    return infoText("Hostname: ") + name + QLatin1Char('\n');
}

// Starts with a line break of its own. The table's text already ends with one, so a blank line
// separates the two.
QString gatewayLine(const CInfoTexts& t, Device::CDevice* device)
{
    const Ip::CHostIp* ip = device->getProcess<Ip::CHostIp>();
    if (ip && ip->getDefaultGateway().isValid())
        return QLatin1Char('\n') + t.gateway + QString::fromStdString(ip->getDefaultGateway().toString());
    return QLatin1Char('\n') + t.gateway + QLatin1Char(' ') + t.notSet;
}

// Adds the row only for a host port; for any other the table comes back as it was. The table is
// changed in place, so a second call would add a second row.
QString hostRow(const CInfoTexts& t, CInfoTable& table, const Port::CPort* port)
{
    if (dynamic_cast<const Port::CHostPort*>(port))
        table.row({ linkText(t, port), ipText(t, port), macText(t, port) });
    return table.text();
}

} // namespace

QString CQuickDeviceInfo::spaces(unsigned count)
{
    return QString(static_cast<qsizetype>(count), QLatin1Char(' '));
}

QString CQuickDeviceInfo::padRight(const QString& text, unsigned width)
{
    const auto length = static_cast<unsigned>(text.size());
    // The comparison comes before the subtraction because both numbers are unsigned: length 5 in
    // width 3 would wrap to a huge count. "Up" in width 7 gets 5 blanks.
    return length >= width ? text : text + spaces(width - length);
}

QString CQuickDeviceInfo::portStatusInfoText(Device::CDevice* device)
{
    const CInfoTexts t = infoTexts();
    const std::vector<Port::CPort*> ports = orderedPorts(device);
    CInfoTable table({ { t.port, portWidth(t, ports) }, { t.link, widest({ t.down, t.up, t.link }) } });
    for (const Port::CPort* port : ports)
        table.row({ portName(port), linkText(t, port) });
    return table.text();
}

QString CQuickDeviceInfo::routerInfoText(Device::CDevice* device)
{
    // A router that runs a VLAN manager gets the switch report, which does not filter the ports
    // and adds the VLAN column; the report below lists host ports only.
    if (device->getProcess<Switching::CVlanManager>())
        return switchInfoText(device);
    const CInfoTexts t = infoTexts();
    std::vector<Port::CPort*> ports;
    for (Port::CPort* port : orderedPorts(device))
        if (dynamic_cast<Port::CHostPort*>(port))
            ports.push_back(port);
    CInfoTable table({ { t.port, portWidth(t, ports) }, { t.link, widest({ t.down, t.up, t.link }) },
        { t.ip, widest({ t.notSet, QStringLiteral("255.255.255.255 "), t.ip }) },
        { t.mac, widest({ t.notSet, QStringLiteral("FFFF.FFFF.FFFF"), t.mac }) } });
    for (const Port::CPort* port : ports)
        table.row({ portName(port), linkText(t, port), ipText(t, port), macText(t, port) });
    return table.text() + hostnameLine(device);
}

QString CQuickDeviceInfo::switchInfoText(Device::CDevice* device)
{
    if (!device->getProcess<Switching::CVlanManager>())
        return kNoDevice;
    const CInfoTexts t = infoTexts();
    const std::vector<Port::CPort*> ports = orderedPorts(device);
    CInfoTable table({ { t.port, portWidth(t, ports) }, { t.link, widest({ t.down, t.up, t.link }) },
        { t.vlan, widest({ t.vlan }) }, { t.ip, widest({ t.notSet, QStringLiteral("255.255.255.255 "), t.ip }) },
        { t.mac, widest({ t.notSet, QStringLiteral("FFFF.FFFF.FFFF"), t.mac }) } });
    for (const Port::CPort* port : ports) {
        // A switch port in access mode shows its access VLAN and a VLAN interface its own number;
        // other ports, such as a switch port not in access mode, keep the dashes.
        QString vlan = QStringLiteral("--");
        if (const auto* access = dynamic_cast<const Port::CSwitchPort*>(port); access && access->isAccessMode())
            vlan = QString::number(access->getAccessVlan());
        else if (const auto* interface = dynamic_cast<const Port::CVlanInterface*>(port))
            vlan = QString::number(interface->getVlanNumber());
        // Dashes mean that the port is not a host port, while a host port without a valid address
        // reads as not set.
        const QString ip = dynamic_cast<const Port::CHostPort*>(port) ? ipText(t, port) : QStringLiteral("--");
        table.row({ portName(port), linkText(t, port), vlan, ip, macText(t, port) });
    }
    return table.text() + hostnameLine(device);
}

// Lists the ports in two passes, host ports first and switch ports after them, whatever their
// order on the device; a port of neither kind is left out.
QString CQuickDeviceInfo::homeRouterInfoText(Device::CDevice* device)
{
    const CInfoTexts t = infoTexts();
    const std::vector<Port::CPort*> ports = orderedPorts(device);
    CInfoTable table({ { t.port, portWidth(t, ports) }, { t.link, widest({ t.down, t.up, t.link }) },
        { t.ip, widest({ t.notSet, QStringLiteral("255.255.255.255 "), t.ip }) },
        { t.mac, widest({ t.notSet, QStringLiteral("FFFF.FFFF.FFFF"), t.mac }) } });
    for (const Port::CPort* port : ports)
        if (dynamic_cast<const Port::CHostPort*>(port)) {
            // The column was measured with "Vlan1", which is longer than "LAN", so the renamed
            // cell still fits.
            const QString name = portName(port) == QLatin1String("Vlan1") ? QStringLiteral("LAN") : portName(port);
            table.row({ name, linkText(t, port), ipText(t, port), macText(t, port) });
        }
    for (const Port::CPort* port : ports)
        if (dynamic_cast<const Port::CSwitchPort*>(port))
            table.row({ portName(port), linkText(t, port), QStringLiteral("--"),
                QString::fromStdString(port->getMacAddress().toString()) });
    return table.text();
}

QString CQuickDeviceInfo::cloudInfoText(Device::CDevice* device)
{
    const CInfoTexts t = infoTexts();
    const std::vector<Port::CPort*> ports = orderedPorts(device);
    CInfoTable table({ { t.port, portWidth(t, ports) }, { t.link, widest({ t.down, t.up, t.link }) },
        { t.dlci, widest({ t.notSet, QStringLiteral("4000000000"), t.dlci }) } });
    for (const Port::CPort* port : ports) {
        // What the third column holds depends on the port: the DLCIs of a serial port's sub-links
        // joined as "102, 103", the phone number of a POTS port, dashes elsewhere. It is the last
        // column, so a list longer than its width shifts nothing.
        QString third = QStringLiteral("--");
        if (const auto* serial = dynamic_cast<const Port::CCloudSerialPort*>(port)) {
            QStringList dlcis;
            for (int i = 0; i < serial->getSubLinkCount(); ++i)
                dlcis << QString::number(serial->getSubLinkAt(i)->getDlci());
            third = dlcis.isEmpty() ? t.notSet : dlcis.join(QStringLiteral(", "));
        } else if (const auto* pots = dynamic_cast<const Port::CCloudPotsPort*>(port)) {
            third = pots->getPhoneNumber().empty() ? t.notSet : QString::fromStdString(pots->getPhoneNumber());
        }
        table.row({ portName(port), linkText(t, port), third });
    }
    return table.text();
}

QString CQuickDeviceInfo::hostInfoText(Device::CDevice* device)
{
    const CInfoTexts t = infoTexts();
    CInfoTable table({ { t.link, widest({ t.down, t.up, t.link }) },
        { t.ip, widest({ t.notSet, QStringLiteral("255.255.255.255 "), t.ip }) },
        { t.mac, widest({ t.notSet, QStringLiteral("FFFF.FFFF.FFFF"), t.mac }) } });
    // Only port 0 is reported. Without it the table is just its header, and the gateway and DNS
    // lines still follow.
    QString text = device->getPortCount() > 0 && device->getPortAt(0) ? hostRow(t, table, device->getPortAt(0))
                                                                       : table.text();
    text += gatewayLine(t, device);
    const Dns::CDnsClient* dns = device->getProcess<Dns::CDnsClient>();
    if (dns && dns->getServerAddress().isValid())
        text += QLatin1Char('\n') + infoText("DNS Server: ") + QString::fromStdString(dns->getServerAddress().toString());
    else
        text += QLatin1Char('\n') + infoText("DNS Server: ") + QLatin1Char(' ') + t.notSet;
    return text;
}

// Reports the phone by its VLAN interface, not by port 0 as hosts are: the VLAN manager's active
// interface first, then the port named Vlan1. If neither is found, the table keeps only its
// header.
QString CQuickDeviceInfo::ipPhoneInfoText(Device::CDevice* device)
{
    const CInfoTexts t = infoTexts();
    CInfoTable table({ { t.link, widest({ t.down, t.up, t.link }) },
        { t.ip, widest({ t.notSet, QStringLiteral("255.255.255.255 "), t.ip }) },
        { t.mac, widest({ t.notSet, QStringLiteral("FFFF.FFFF.FFFF"), t.mac }) } });
    QString text = table.text();
    if (device->getPortCount() > 0) {
        const Port::CPort* port = nullptr;
        if (const auto* vlans = device->getProcess<Switching::CVlanManager>())
            port = vlans->getActiveVlanInterface();
        if (!port)
            port = device->getPort("Vlan1");
        if (port)
            text = hostRow(t, table, port);
    }
    return text + gatewayLine(t, device);
}

// Strips from the end inwards, so the device name has to go before the rack is last.
// "Intercity,Home,Office,Closet,Rack,R1" for R1 first loses ",R1", then ",Rack", and ends as
// "Intercity, Home, Office, Closet".
QString CQuickDeviceInfo::locationText(const QString& path, const QString& deviceName)
{
    QString rest = path;
    // The comma in front makes the match cover a whole part of the path: R1 is not cut from one
    // ending in ",PR1".
    const QString own = QLatin1Char(',') + deviceName;
    if (rest.endsWith(own))
        rest.chop(own.size());
    if (rest.endsWith(QLatin1String(",Rack")) || rest.endsWith(QLatin1String(",Table")))
        rest.truncate(rest.lastIndexOf(QLatin1Char(',')));
    rest.replace(QLatin1Char(','), QStringLiteral(", "));
    return rest;
}

// The first class that matches picks the report, so a class must be tested before any class it
// derives from. The null test is made only here; the report methods use the device at once, so a
// direct caller must pass a real one.
QString CQuickDeviceInfo::deviceInfoText(Device::CDevice* device)
{
    if (!device)
        return kNoDevice;
    if (dynamic_cast<Device::CIPPhone*>(device))
        return ipPhoneInfoText(device);
    if (dynamic_cast<Device::CAccessPoint*>(device) || dynamic_cast<Device::CBridge*>(device)
        || dynamic_cast<Device::CHub*>(device) || dynamic_cast<Device::CModem*>(device))
        return portStatusInfoText(device);
    if (dynamic_cast<Device::CWirelessRouter*>(device))
        return homeRouterInfoText(device);
    if (dynamic_cast<Device::CRouter*>(device))
        return routerInfoText(device);
    if (dynamic_cast<Device::CCloud*>(device))
        return cloudInfoText(device);
    if (dynamic_cast<Device::CSwitch*>(device))
        return switchInfoText(device);
    if (dynamic_cast<Device::CPc*>(device))
        return hostInfoText(device);
    return kNoDevice;
}
