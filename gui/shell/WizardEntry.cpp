/*
 * Holds one process-wide pointer, null at first, without owning its object.
 */
#include "gui/shell/WizardEntry.h"

namespace {
CActivityWizardEntry* g_entry = nullptr;
}

CActivityWizardEntry* activityWizardEntry()
{
    return g_entry;
}

void setActivityWizardEntry(CActivityWizardEntry* entry)
{
    g_entry = entry;
}
