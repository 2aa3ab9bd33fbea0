#pragma once

#include <QtCore/QString>

class QWidget;

// What the installed activity locks of the interface. A plain network (no query installed) locks nothing.
class CInterfaceLockQuery
{
public:
    virtual ~CInterfaceLockQuery() = default;
    // Whether the item (for the device and port, either may be empty) is locked; the item's shown text when it is.
    virtual bool isLocked(const QString& item, const QString& device, const QString& port, QString* text) const = 0;
};

// The caller keeps ownership; null: no activity is loaded.
void setInterfaceLockQuery(const CInterfaceLockQuery* query);

// True when the installed activity locks the item; the box "%1 is locked." is shown then, unless the item name
// carries the message-suppression marker (which is taken off before the look-up).
bool isInterfaceLocked(const QString& item, const QString& device = QString(), const QString& port = QString(),
    QWidget* parent = nullptr);
