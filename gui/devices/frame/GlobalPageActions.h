#pragma once

#include <QtCore/QPoint>
#include <QtCore/QString>

class CCommandLine;
class QLineEdit;
class QWidget;
namespace Device {
class CDevice;
}

// What the Global Settings pages of routers and switches do alike: the display name, the host name typed as
// "hostname", NVRAM through "copy" and "erase", and the configurations as text files. The pages only connect
// their widgets to these.
namespace GlobalPageActions {

// The display-name field's text: applied to the device unless it is blank or another device's name, when the
// field turns red instead. True when applied (the icon's label and the window's caption follow).
bool applyDisplayName(Device::CDevice* device, QLineEdit* field);

// The host-name field left: a refused name says so and types nothing; otherwise the console walks to global
// configuration and "hostname" is typed when the name differs from the device's.
void applyHostName(Device::CDevice* device, CCommandLine* view, const QString& name);

// "copy running-config startup-config" from privileged mode, its file-name question answered with Return.
void saveNvram(Device::CDevice* device, CCommandLine* view);
// "erase startup-config", confirmed only when the user answers Yes.
void eraseNvram(Device::CDevice* device, CCommandLine* view);

// Stores a chosen file as the startup configuration; nothing runs.
void loadStartupConfig(QWidget* page, Device::CDevice* device);
// Runs a chosen file's lines on the console line, saying how many were refused.
void mergeRunningConfig(QWidget* page, Device::CDevice* device);
// Writes the configuration with "\r\n" line ends to a chosen file, proposed as the display name and the suffix.
void exportRunningConfig(QWidget* page, Device::CDevice* device);
void exportStartupConfig(QWidget* page, Device::CDevice* device);

// The file name proposed for an export: the display name without anything that leads out of the folder.
QString proposedFileName(const QString& displayName, const QString& suffix);

// Shows the hint that renaming a device in an activity may change its score, when an activity is open.
void showActivityNameHint(const QPoint& globalPosition);

} // namespace GlobalPageActions
