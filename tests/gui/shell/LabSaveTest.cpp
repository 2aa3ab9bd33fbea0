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
    auto changeKept = [&] {
        EXPECT_EQ(network()->getNumberOfDevices(), devices + 1);
        EXPECT_NE(network()->getDevice(name), nullptr);
        EXPECT_EQ(QDir(program.labs()).entryList(QDir::Files | QDir::Hidden), QStringList { "vlans.cxn" });
        EXPECT_EQ(readAll(lab), shipped);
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
        changeKept();
        // Still unsaved: New asks, and Cancel keeps the network.
        prompt.calls.clear();
        prompt.answers = { 2 };
        window->action("fileNewAction")->trigger();
        ASSERT_EQ(prompt.calls.size(), 1u);
        EXPECT_EQ(prompt.calls[0].text, "Any unsaved changes will be lost. Do you want to save your network?");
        changeKept();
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
    changeKept();
}

} // namespace

} // namespace LabSaveCases
