#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QFrame>
#include <QtWidgets/QWidget>

class QTreeWidget;
class QVBoxLayout;

// The form of the inspect table windows: one list with four placeholder columns, which the table window
// renames and fills. It connects nothing.
class CDeviceTableBaseDlg : public QWidget
{
    Q_OBJECT
public:
    explicit CDeviceTableBaseDlg(QWidget* parent = nullptr, const QString& name = QString(), Qt::WindowFlags flags = {});

    QTreeWidget* CDeviceTblVW;

protected:
    QVBoxLayout* CDeviceTableBaseDlgLayout;

protected slots:
    virtual void languageChange();
};

// The plain frame that device window forms keep in their page area for the page shown there.
class CBaseSubDlg : public QFrame
{
    Q_OBJECT
public:
    explicit CBaseSubDlg(QWidget* parent = nullptr, const QString& name = QString(), Qt::WindowFlags flags = {});

protected slots:
    virtual void languageChange() {}
};

// The texts with which a device's information is laid out in columns on the logical view.
namespace DeviceInfoText {
inline const QString kPort = QStringLiteral("Port");
inline const QString kLink = QStringLiteral("Link");
inline const QString kUp = QStringLiteral("Up");
inline const QString kDown = QStringLiteral("Down");
inline const QString kVlan = QStringLiteral("VLAN");
inline const QString kIpAddress = QStringLiteral("IP Address");
inline const QString kMacAddress = QStringLiteral("MAC Address");
inline const QString kDlciOrPhone = QStringLiteral("DLCI/Phone Number");
inline const QString kGateway = QStringLiteral("Gateway: ");
inline const QString kNotSet = QStringLiteral("<not set>");
inline const QString kWidestAddress = QStringLiteral("255.255.255.255 ");
inline const QString kWidestMac = QStringLiteral("FFFF.FFFF.FFFF");
inline const QString kWidestDlci = QStringLiteral("4000000000");

// A column is as wide as the longest of its header and its values, and 3 more.
int columnWidth(const QString& header, const QStringList& values);
} // namespace DeviceInfoText
