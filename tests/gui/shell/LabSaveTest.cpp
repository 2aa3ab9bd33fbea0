#include "documents/ActivityFile.h"
#include "documents/NetworkFile.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "gui/shell/AppWindow.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/gui/support/ShownWindow.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ProgramFolder.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <functional>
#include <string>
#include <vector>

namespace LabSaveCases {

namespace {

using Test::readAll;
using Test::writeAll;

class LabSave : public GuiKit::CShownWindowTest
{
protected:
    // What the student was told, in order: "kind caption: text" per box.
    std::vector<std::string> told() const
    {
        std::vector<std::string> boxes;
        for (const GuiKit::CRecordingPrompt::CCall& call : prompt.calls)
            boxes.push_back(call.kind + " " + (call.caption + QStringLiteral(": ") + call.text).toStdString());
        return boxes;
    }

    GuiKit::CRecordingPrompt prompt;
    GuiKit::CRecordingSeam seam;
};

// A lab opened from the program's labs folder is the copy the next student starts from, and the next build
// puts it back: neither Save nor Save As writes there. The student is told the file cannot be written, the lab
// keeps its bytes, and the change stays on screen, unsaved, until it is saved elsewhere.
TEST_F(LabSave, ALabIsNeverSavedOverAndTheChangeStaysUnsavedUntilSavedElsewhere)
{
    const ::Test::CProgramFolder program;
    const QString lab = program.labs() + QStringLiteral("/vlans.cxn");
    ASSERT_TRUE(QFile::copy(QStringLiteral(CX_HELP_DIR "/labs/vlans.cxn"), lab));
    const QByteArray shipped = readAll(lab);
    seam.fileNames = { lab };
    window->action("fileOpenAction")->trigger();
    ASSERT_FALSE(seam.openPlaces.empty());
    EXPECT_TRUE(seam.openPlaces.back().contains(QUrl::fromLocalFile(program.labs())));
    ASSERT_EQ(window->getNetworkFile()->getFilePath(), lab);
    const unsigned int devices = network()->getNumberOfDevices();
    Device::CDevice* placed = view()->placeDevice(QPointF(600, 400), QPixmap(), GuiKit::firstModel(Device::ePc));
    ASSERT_NE(placed, nullptr);
    const QString name = placed->getName();
    // The network on screen is the file's, with the change.
    auto changeKept = [&](const QString& file) {
        EXPECT_EQ(network()->getNumberOfDevices(), devices + 1);
        EXPECT_NE(network()->getDevice(name), nullptr);
        EXPECT_EQ(QDir(program.labs()).entryList(QDir::Files | QDir::Hidden), QStringList { "vlans.cxn" });
        EXPECT_EQ(readAll(lab), shipped);
        EXPECT_EQ(window->getNetworkFile()->getFilePath().toStdString(), file.toStdString());
        EXPECT_EQ(window->windowTitle().toStdString(),
            (window->applicationTitle() + QStringLiteral(" - ") + file).toStdString());
    };
    const std::string refused = "critical No Write Permission: Unable to write to file \n'";
    const std::string overwrite = "question Overwrite File?: Overwrite\n'" + lab.toStdString() + "'?";

    QApplication::setActiveWindow(window.get());
    const struct
    {
        const char* how;
        std::function<void()> save;
        std::vector<std::string> told;
    } rows[] = {
        { "Ctrl+S, then Yes to overwriting",
            [&] {
                prompt.answers = { 0 };
                QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
            },
            { overwrite, refused + lab.toStdString() + "'" } },
        { "File > New, then Yes to saving and to overwriting",
            [&] {
                prompt.answers = { 0, 0 };
                EXPECT_FALSE(window->fileNew());
                ASSERT_FALSE(prompt.calls.empty());
                prompt.calls.erase(prompt.calls.begin());
            },
            { overwrite, refused + lab.toStdString() + "'" } },
        { "Save As a new name in the labs",
            [&] {
                seam.fileNames = { program.labs() + QStringLiteral("/mine") };
                window->action("fileSaveAsAction")->trigger();
            },
            { refused + program.labs().toStdString() + "/mine.cxn'" } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        prompt.calls.clear();
        row.save();
        EXPECT_EQ(told(), row.told);
        // Still the lab's: a refused name is not kept.
        changeKept(lab);
        // Still unsaved: New asks, and Cancel keeps the network.
        prompt.calls.clear();
        prompt.answers = { 2 };
        window->action("fileNewAction")->trigger();
        ASSERT_EQ(prompt.calls.size(), 1u);
        EXPECT_EQ(prompt.calls[0].text, "Any unsaved changes will be lost. Do you want to save your network?");
        changeKept(lab);
    }
    prompt.calls.clear();
    prompt.answers = { 2 };
    EXPECT_FALSE(window->close());
    ASSERT_EQ(prompt.calls.size(), 1u);
    EXPECT_EQ(prompt.calls[0].text, "Any unsaved changes will be lost. Do you want to save your work?");

    // Saved in another folder, the change holds, and nothing is left to lose.
    const QString kept = GuiKit::scratchFolder() + QStringLiteral("/vlans-mine.cxn");
    seam.fileNames = { kept };
    window->action("fileSaveAsAction")->trigger();
    prompt.calls.clear();
    window->action("fileNewAction")->trigger();
    EXPECT_TRUE(told().empty()) << told().front();
    EXPECT_EQ(network()->getNumberOfDevices(), 0u);
    ASSERT_TRUE(window->fileOpen(kept));
    changeKept(kept);
}

// A save that fails, whatever stops it, leaves the document as it was: its file, the window's title, the
// name the next Save As offers and the file the next Save writes. A new network, the student's own network
// and activity, and a lab, each saved where nothing can be written: into the labs, and into a folder that is
// a file (which stops root too). Save of a document that has a file goes to that file, made unwritable by its
// folder turning into a file, as a removed stick leaves it.
TEST_F(LabSave, ASaveThatFailsLeavesTheDocumentsFileAsItWas)
{
    const ::Test::CProgramFolder program;
    const QString lab = program.labs() + QStringLiteral("/vlans.cxn");
    ASSERT_TRUE(QFile::copy(QStringLiteral(CX_HELP_DIR "/labs/vlans.cxn"), lab));
    const QString scratch = GuiKit::scratchFolder();
    const QString notAFolder = scratch + QStringLiteral("/notAFolder");
    writeAll(notAFolder, "a file");
    const QString networks = scratch + QStringLiteral("/networks");
    const QString activities = scratch + QStringLiteral("/activities");
    ASSERT_TRUE(QDir().mkpath(networks));
    ASSERT_TRUE(QDir().mkpath(activities));
    const QString ownNetwork = networks + QStringLiteral("/mine.cxn");
    const QString ownActivity = activities + QStringLiteral("/mine.cxa");
    seam.fileNames = { ownNetwork };
    ASSERT_TRUE(window->fileSaveAs());
    {
        CNetworkFile* shown = window->getNetworkFile();
        CActivityFile authored;
        CNetworkFile initial;
        initial.setDescription(QStringLiteral("The student's own activity"));
        ASSERT_TRUE(authored.setAnswerNetwork(&initial));
        ASSERT_TRUE(authored.setInitialNetwork(&initial));
        ASSERT_TRUE(authored.setUserNetwork(&initial));
        authored.pauseSchedulers();
        ASSERT_TRUE(authored.saveFile(ownActivity));
        window->setNetworkFile(shown);
        window->connectWorkspaceSignals(shown->getWorkspace(), true);
    }
    const QString banner = window->applicationTitle();

    const struct
    {
        const char* what;
        QString own; // its file; none for a new network
        QString extension;
    } documents[] = {
        { "a new network", QString(), ".cxn" },
        { "the student's own network", ownNetwork, ".cxn" },
        { "a lab opened from the labs", lab, ".cxn" },
        { "the student's own activity", ownActivity, ".cxa" },
    };
    const struct
    {
        const char* how;
        bool saveAs;
        QString chosen; // in the dialog, when one is asked
    } attempts[] = {
        { "Save, into the labs", false, program.labs() + QStringLiteral("/mine") },
        { "Save, into a folder that is a file", false, notAFolder + QStringLiteral("/mine") },
        { "Save As, into the labs", true, program.labs() + QStringLiteral("/mine") },
        { "Save As, into a folder that is a file", true, notAFolder + QStringLiteral("/mine") },
    };
    const QStringList shippedLabs { "vlans.cxn" };
    for (const auto& document : documents) {
        SCOPED_TRACE(document.what);
        prompt.answers = { 1 }; // not saving the network before
        if (document.own.isEmpty()) {
            window->fileNew();
        } else {
            ASSERT_TRUE(window->fileOpen(document.own));
        }
        ASSERT_EQ(window->getNetworkFile()->getFilePath(), document.own);
        const QString caption = window->windowTitle();
        EXPECT_EQ(caption, document.own.isEmpty() ? banner : banner + QStringLiteral(" - ") + document.own);
        const QString offered = document.own.isEmpty() ? QStringLiteral("../SAVES") : document.own;
        const QString ownFolder = QFileInfo(document.own).absolutePath();
        // Only the student's own files can be made unwritable and written again.
        const bool own = !document.own.isEmpty() && document.own != lab;
        for (const auto& attempt : attempts) {
            // Save of a document that has its file asks no name: once is enough.
            if (!attempt.saveAs && !document.own.isEmpty() && attempt.chosen != attempts[0].chosen)
                continue;
            SCOPED_TRACE(attempt.how);
            const QString target = !attempt.saveAs && !document.own.isEmpty()
                ? document.own
                : attempt.chosen + document.extension;
            if (!attempt.saveAs && own) {
                ASSERT_TRUE(QDir().rename(ownFolder, ownFolder + QStringLiteral("-away")));
                writeAll(ownFolder, "the folder went away");
            }
            prompt.calls.clear();
            prompt.answers = { 0 }; // "Yes" to overwriting the lab
            seam.fileNames = { attempt.chosen };
            window->action(attempt.saveAs ? "fileSaveAsAction" : "fileSaveAction")->trigger();
            seam.fileNames.clear();
            if (!attempt.saveAs && own) {
                ASSERT_TRUE(QFile::remove(ownFolder));
                ASSERT_TRUE(QDir().rename(ownFolder + QStringLiteral("-away"), ownFolder));
            }
            ASSERT_FALSE(prompt.calls.empty());
            EXPECT_EQ(prompt.calls.back().kind, "critical");
            EXPECT_EQ(prompt.calls.back().caption, "No Write Permission");
            EXPECT_EQ(prompt.calls.back().text.toStdString(),
                ("Unable to write to file \n'" + target + "'").toStdString());
            EXPECT_EQ(QDir(program.labs()).entryList(QDir::Files | QDir::Hidden), shippedLabs);
            EXPECT_EQ(readAll(notAFolder), "a file");

            EXPECT_EQ(window->getNetworkFile()->getFilePath().toStdString(), document.own.toStdString());
            EXPECT_EQ(window->windowTitle().toStdString(), caption.toStdString());
            // The next Save As offers the document's own name (cancelled here).
            window->action("fileSaveAsAction")->trigger();
            ASSERT_FALSE(seam.saveStarts.empty());
            EXPECT_EQ(seam.saveStarts.back().toStdString(), offered.toStdString());
            // The next Save goes to the document's own file: written when it is the student's.
            const std::size_t asked = seam.saveStarts.size();
            prompt.calls.clear();
            prompt.answers = { 0 };
            if (own)
                writeAll(document.own, "before the next Save");
            window->action("fileSaveAction")->trigger();
            if (document.own.isEmpty()) {
                ASSERT_EQ(seam.saveStarts.size(), asked + 1) << "Save asked no name";
                EXPECT_EQ(seam.saveStarts.back().toStdString(), offered.toStdString());
            } else if (own) {
                EXPECT_NE(readAll(document.own), "before the next Save");
                EXPECT_EQ(window->getNetworkFile()->getFilePath().toStdString(), document.own.toStdString());
            } else {
                ASSERT_FALSE(prompt.calls.empty());
                EXPECT_EQ(prompt.calls.back().text, "Unable to write to file \n'" + lab + "'");
            }
            EXPECT_EQ(window->windowTitle().toStdString(), caption.toStdString());
        }
    }
}

} // namespace

} // namespace LabSaveCases
