#pragma once

#include "documents/DocumentHost.h"
#include "documents/Prompt.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

class CNetwork;
namespace Device {
class CDevice;
}
namespace Port {
class CPort;
}

namespace DocumentsKit {

// The folder the process-wide options live in for this test run (set before the first COptions::instance),
// and a fresh empty folder per call for tests that build options of their own.
QString applicationDirectory();
QString freshDirectory();

// The built-in catalogue over plain test device and port classes, so that devices of the router, switch and
// PC models can be made and read back from files (once per process).
void registerLabKinds();
// A new device of the catalogue model, named and added to the network.
Device::CDevice* addDevice(CNetwork& network, int type, const std::string& model, const QString& name);
// The first port of the device without a cable.
Port::CPort* freePort(Device::CDevice* device);
// A straight-through copper cable between free ports of the two devices, added to the network.
void cable(CNetwork& network, Device::CDevice* a, Device::CDevice* b);

// The stored form of the text (with its zero byte), padded behind that byte, where readers stop, until the
// stored form begins with the byte: the first stored byte is the low byte of the file's size.
QByteArray storedBeginningWith(char first, const QByteArray& text);

// Caps the size of every file this process writes for its lifetime, with SIGXFSZ ignored, so that a write
// past the cap fails as on a full disk; the old cap and signal action come back after.
class CFileSizeLimit
{
public:
    explicit CFileSizeLimit(unsigned long bytes);
    ~CFileSizeLimit();
    CFileSizeLimit(const CFileSizeLimit&) = delete;
    CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

private:
    unsigned long m_oldSoft = 0;
    unsigned long m_oldHard = 0;
    void (*m_oldHandler)(int) = nullptr;
};

// Answers questions from a queue (the escape answer when it is empty) and records everything put to it.
class CRecordingPrompt : public CPrompt
{
public:
    CRecordingPrompt() { setPrompt(this); }
    ~CRecordingPrompt() override { setPrompt(nullptr); }

    int question(const QString& caption, const QString& text, const QStringList& buttons, int defaultButton,
        int escapeButton) override;
    void warning(const QString& caption, const QString& text) override;
    void critical(const QString& caption, const QString& text) override;

    struct CCall
    {
        std::string kind;
        QString caption;
        QString text;
        QStringList buttons;
        int defaultButton = -1;
        int escapeButton = -1;
    };
    std::vector<CCall> calls;
    std::deque<int> answers;
};

// A host that records what the documents ask of the main window.
class CRecordingHost : public CDocumentHost
{
public:
    CRecordingHost() { setDocumentHost(this); }
    ~CRecordingHost() override
    {
        setNetworkFile(nullptr);
        setDocumentHost(nullptr);
    }

    // A workspace whose PHYSICALWORKSPACE fails to write itself once `throwOnSave` is set.
    std::unique_ptr<CNetworkWorkspace> createWorkspace() override;
    void addWorkspaceWidget(CNetworkWorkspace* workspace) override { stack.push_back(workspace); }
    void removeWorkspaceWidget(CNetworkWorkspace* workspace) override;
    void connectWorkspaceSignals(CNetworkWorkspace* workspace, bool connect) override;
    void setCopyDocument(const QDomDocument& copy, int count) override;
    void showWaitCursor() override { ++waitShown; waitDeepest = std::max(waitDeepest, waitShown - waitRestored); }
    void restoreCursor() override { ++waitRestored; }
    void clearAnimations() override { animationsCleared.push_back(stack.size()); }

    int waitShown = 0;
    int waitRestored = 0;
    int waitDeepest = 0;
    // How many workspaces the stack held each time the animations were cleared.
    std::vector<std::size_t> animationsCleared;
    bool throwOnSave = false;
    std::vector<CNetworkWorkspace*> stack;
    std::vector<std::pair<CNetworkWorkspace*, bool>> raised;
    QString keptCopy;
    int keptCount = -1;
};

} // namespace DocumentsKit
