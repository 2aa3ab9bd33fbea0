#pragma once

class CAppWindow;

// The activity wizard lives in the activity windows, above the shell: the main window reaches it through the
// entry they install.
class CActivityWizardEntry
{
public:
    virtual ~CActivityWizardEntry() = default;
    // File > Activity Wizard...: the password or answer-network question, then the wizard.
    virtual void open(CAppWindow* window) = 0;
    virtual bool isOpen() const = 0;
    // The wizard's exit question before the window opens a file, starts anew or closes; false when the author
    // stays, and the window gives its own action up.
    virtual bool leave() = 0;
};

// Null until the activity windows install theirs; the caller keeps ownership.
CActivityWizardEntry* activityWizardEntry();
void setActivityWizardEntry(CActivityWizardEntry* entry);
