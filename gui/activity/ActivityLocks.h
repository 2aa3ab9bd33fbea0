#pragma once

#include "gui/shell/InterfaceLocks.h"

// The interface locks of the installed activity, read from its saved locking tree: an item is locked while
// the activity's locking is enabled and the item, or the fixed item it follows, is ticked.
class CActivityLockQuery : public CInterfaceLockQuery
{
public:
    bool isLocked(const QString& item, const QString& device, const QString& port, QString* text) const override;
};
