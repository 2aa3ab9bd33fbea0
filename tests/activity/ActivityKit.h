#pragma once

#include "documents/DocumentHost.h"
#include "documents/Prompt.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtXml/QDomElement>

#include <string>
#include <vector>

class CNetwork;
class CNetworkFile;
namespace Device {
class CDevice;
}

namespace ActivityKit {

// The program's engine start-up with a seeded random source, and the options in a folder of this run's own
// (once per process).
void startEngine();
// A fresh empty folder per call.
QString freshDirectory();

// A catalogue device, named and added to the document's network.
Device::CDevice* addDevice(CNetworkFile& document, int type, const char* model, const char* name);
// A straight-through copper cable between the first free Ethernet ports of the two devices.
bool cable(CNetworkFile& document, Device::CDevice* a, Device::CDevice* b);
// Sets the address of the device's first host port; false without one.
bool setAddress(Device::CDevice* device, const char* address, const char* mask);

// Hub0 "Hub-CX" cabled to PC0 and PC1; the addresses 10.0.0.1 and 10.0.0.2 with mask 255.0.0.0 when asked.
void buildHubLab(CNetworkFile& document, bool addressed);

// A host whose workspaces can be put in a connect mode and carry notes.
class CActivityHost : public CDocumentHost
{
public:
    CActivityHost() { setDocumentHost(this); }
    ~CActivityHost() override
    {
        setNetworkFile(nullptr);
        setDocumentHost(nullptr);
    }
    std::unique_ptr<CNetworkWorkspace> createWorkspace() override;
    bool isActivityWizardOpen() const override { return wizardOpen; }
    void addWorkspaceWidget(CNetworkWorkspace* workspace) override { ++workspacesAdded; }
    void removeWorkspaceWidget(CNetworkWorkspace* workspace) override { ++workspacesRemoved; }

    bool wizardOpen = false;
    int workspacesAdded = 0;
    int workspacesRemoved = 0;
};

// The headless workspace with a connect flag and a list of notes.
class CNotedWorkspace : public CHeadlessWorkspace
{
public:
    bool isConnecting() const override { return connecting; }
    int getNoteCount() const override { return static_cast<int>(notes.size()); }
    QString getNoteText(int index) const override { return notes.at(static_cast<std::size_t>(index)); }
    void setNoteText(int index, const QString& text) override { notes.at(static_cast<std::size_t>(index)) = text; }

    // A workspace that fails to write itself, so that a save fails half-way.
    QDomElement serialize(QDomDocument& doc) override;
    static inline bool throwOnSave = false;

    bool connecting = false;
    std::vector<QString> notes;
};

// Answers every question with its escape button and records the calls.
class CQuietPrompt : public CPrompt
{
public:
    CQuietPrompt() { setPrompt(this); }
    ~CQuietPrompt() override { setPrompt(nullptr); }
    int question(const QString& caption, const QString& text, const QStringList& buttons, int defaultButton,
        int escapeButton) override
    {
        ++questions;
        return answer < 0 ? escapeButton : answer;
    }
    void warning(const QString& caption, const QString& text) override { ++warnings; }
    void critical(const QString& caption, const QString& text) override
    {
        ++criticals;
        lastCritical = caption + QStringLiteral(": ") + text;
    }

    int answer = -1;
    int questions = 0;
    int warnings = 0;
    int criticals = 0;
    QString lastCritical; // "caption: text"
};

QByteArray readAll(const QString& path);
bool writeAll(const QString& path, const QByteArray& bytes);
// The text a stored file holds, without its zero byte; empty when it is not in the stored form.
QByteArray storedText(const QString& path);

} // namespace ActivityKit
