/*
 * Drives the main window's print dialog from the menu action to the file it produces, for the
 * three choices used here: the topology picture, a console history and a device window picture.
 * Each test opens device windows, sets the answers in seam that stand for the file and print
 * dialogs, then calls printAs, which makes the choice and clicks one of the two buttons. The
 * answers must be set before that call, because the click uses them. Results are checked by
 * reading the files back from a scratch folder, and the last test checks the dialog's initial
 * state and file naming directly.
 */
#include "cli/engine/History.h"
#include "engine/devices/Device.h"
#include "engine/devices/Router.h"
#include "gui/devices/frame/CommandLine.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/frame/FamilyDialogs.h"
#include "gui/shell/CommandLogView.h"
#include "gui/shell/PrintDialog.h"
#include "tests/gui/devices/DeviceWindowKit.h"

#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>

namespace PrintDialogCases {

namespace {

class PrintDialogTest : public DeviceWindowKit::CDeviceWindowTest
{
protected:
    // File > Print, the choice, the device window of the name, then "Print to File..." or "Print...".
    void printAs(int choice, const QString& device, bool toFile)
    {
        // The call returns with the dialog still open, which is why it can then be looked up as a
        // child of the window.
        window->action("filePrintAction")->trigger();
        auto* dialog = window->findChild<CPrintDlgCX4*>();
        // A fatal assertion in this helper returns from printAs only; the calling test runs on
        // with its next line.
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Print..."));
        dialog->refreshList();
        // An empty name leaves the list's selection alone, as the topology choice needs no device
        // window.
        if (!device.isEmpty()) {
            const QList<QListWidgetItem*> rows = dialog->m_dialogsList->findItems(device, Qt::MatchExactly);
            ASSERT_EQ(rows.size(), 1);
            dialog->m_dialogsList->setCurrentItem(rows.front());
        }
        // The choice is the button's id in the group: 0 for the topology, 2 for the console
        // history, 3 for the picture of a device window.
        dialog->m_printOptionsBtnGrp->button(choice)->setChecked(true);
        QTest::mouseClick(toFile ? dialog->m_pPrintToFile : dialog->m_pPrint, Qt::LeftButton);
        // A dialog closed with deleteLater stays a child of the window until its deferred delete
        // is delivered, so without this the lookup below could still find it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(window->findChild<CPrintDlgCX4*>(), nullptr) << "the dialog closes after an action";
    }
    static bool notBlank(const QImage& image)
    {
        // Every third pixel in both directions is enough: a 300 by 200 image gives 100 x 67 = 6700
        // samples. At least four different colours must turn up, so a plain background fails, and
        // so does an empty image.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                colours.insert(image.pixel(x, y));
        return colours.size() > 3;
    }
};

} // namespace

TEST_F(PrintDialogTest, TheConsoleHistoryIsSavedAsRtfAndTheLogListsTheTypedLine)
{
    // The log is a single shared instance, so lines left by earlier tests would upset the exact
    // row count below.
    CommandSet::CCommandLog::instance().clear();
    Device::CRouter* router = bootedRouter();
    ASSERT_NE(router, nullptr);
    showDeviceDialog(router);
    CFamilyDialog* dialog = windowOf(router);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_cliTab);
    CCommandLine* terminal = terminalOf(router);
    // This bare Return adds no row to the log: the count below expects one, for "enable".
    QTest::keyClick(terminal, Qt::Key_Return);
    QTest::keyClicks(terminal, QStringLiteral("enable"));
    QTest::keyClick(terminal, Qt::Key_Return);
    const QString shown = screen(terminal);
    ASSERT_TRUE(shown.endsWith(QStringLiteral("Router#"))) << shown.toStdString();

    // View Log, then Update: the line with the router's name and prompt.
    CCommandLogListView* log = showCommandLogView();
    ASSERT_NE(log, nullptr);
    QTest::mouseClick(log->m_updateBtn, Qt::LeftButton);
    ASSERT_EQ(log->m_listView->topLevelItemCount(), 1);
    QTreeWidgetItem* row = log->m_listView->topLevelItem(0);
    EXPECT_EQ(row->text(1), QStringLiteral("Router0"));
    // The logged prompt is the one the line was typed at, so it is still "Router>" although the
    // command changes it to "Router#".
    EXPECT_EQ(row->text(2), QStringLiteral("Router>"));
    EXPECT_EQ(row->text(3), QStringLiteral("enable"));

    const QString folder = GuiKit::scratchFolder();
    // Taken as HTML so that a change of formatting, not only of text, would show after saving and
    // printing.
    const QString html = terminal->toHtml();
    seam.fileNames = { folder + QStringLiteral("/log") };
    printAs(2, QStringLiteral("Router0"), true);
    QFile saved(folder + QStringLiteral("/log.rtf"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The file holds the bare text in the local 8-bit encoding, without RTF markup and trimmed at
    // both ends.
    EXPECT_EQ(QString::fromLocal8Bit(saved.readAll()), shown.trimmed());
    EXPECT_EQ(terminal->toHtml(), html) << "the console view is left as it was";

    // A name with its own ending keeps it; a printed history is paginated into the PDF.
    seam.fileNames = { folder + QStringLiteral("/my.log") };
    printAs(2, QStringLiteral("Router0"), true);
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/my.log")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/my.log.rtf")));
    seam.printFile = folder + QStringLiteral("/history.pdf");
    printAs(2, QStringLiteral("Router0"), false);
    QFile pdf(seam.printFile);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    EXPECT_EQ(terminal->toHtml(), html);
}

TEST_F(PrintDialogTest, AHubHasNoConsoleAndTheTopologyIsSavedAsAPicture)
{
    Device::CDevice* hub = place(Device::eHub, "Hub-CX", QPointF(300, 200));
    ASSERT_NE(hub, nullptr);
    showDeviceDialog(hub);
    const QString folder = GuiKit::scratchFolder();
    seam.fileNames = { folder + QStringLiteral("/hub") };
    printAs(2, hub->getName(), true);
    // The refusal comes after the click, as one error box, and the dialog still closes, which
    // printAs checks.
    EXPECT_EQ(takeErrors(), (std::vector<QString> { QStringLiteral("Please open a command line interface to print.") }));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/hub.rtf")));

    // Names are used up in order, one for each save: the first for the topology, the second for
    // the hub's window. Assigning the whole list also drops any name left from the refused save.
    seam.fileNames = { folder + QStringLiteral("/topology"), folder + QStringLiteral("/hubwindow.PNG") };
    printAs(0, QString(), true);
    const QImage topology(folder + QStringLiteral("/topology.png"));
    ASSERT_FALSE(topology.isNull());
    EXPECT_TRUE(notBlank(topology));
    printAs(3, hub->getName(), true);
    // The ending is matched by case, so ".PNG" does not count and ".png" is added after it.
    EXPECT_FALSE(QImage(folder + QStringLiteral("/hubwindow.PNG.png")).isNull());

    // Printing a picture goes through the print dialog; a cancelled one prints nothing.
    const int before = seam.printSetups;
    printAs(0, QString(), false);
    EXPECT_EQ(seam.printSetups, before + 1);
    seam.printFile = folder + QStringLiteral("/topology.pdf");
    printAs(0, QString(), false);
    EXPECT_TRUE(QFile::exists(seam.printFile));
}

TEST_F(PrintDialogTest, ALongHistoryPrintsOnNumberedPagesAndTheChosenWindowIsTheOneNamed)
{
    Device::CRouter* router = bootedRouter();
    ASSERT_NE(router, nullptr);
    Device::CDevice* hub = place(Device::eHub, "Hub-CX", QPointF(500, 200));
    showDeviceDialog(hub);
    showDeviceDialog(router);
    CCommandLine* terminal = terminalOf(router);
    for (int i = 0; i < 300; ++i)
        terminal->append(QStringLiteral("Router#show line %1").arg(i));
    const QString folder = GuiKit::scratchFolder();
    seam.printFile = folder + QStringLiteral("/long.pdf");
    printAs(2, QStringLiteral("Router0"), false);
    QFile pdf(seam.printFile);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // The character after "/Page" is part of each pattern so that the page tree's "/Type /Pages"
    // entry is not counted as a page.
    const qsizetype pages = bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page ");
    EXPECT_GE(pages, 3) << "300 lines do not fit on two pages";

    // The picture is of the window named in the list, whichever row it is.
    windowOf(hub)->resize(640, 520);
    windowOf(router)->resize(760, 600);
    // Layouts may hold a window to a minimum size, so the sizes are checked to differ; if they
    // were equal, swapped pictures would pass unnoticed.
    ASSERT_NE(windowOf(hub)->size(), windowOf(router)->size());
    seam.fileNames = { folder + QStringLiteral("/hub.png"), folder + QStringLiteral("/router.png") };
    printAs(3, hub->getName(), true);
    printAs(3, QStringLiteral("Router0"), true);
    const QImage hubPicture(folder + QStringLiteral("/hub.png"));
    const QImage routerPicture(folder + QStringLiteral("/router.png"));
    ASSERT_FALSE(hubPicture.isNull());
    ASSERT_FALSE(routerPicture.isNull());
    // Compared with a fresh grab, not the widget's size, because a grab is measured in device
    // pixels and is larger on a scaled screen.
    EXPECT_EQ(routerPicture.size(), windowOf(router)->grab().size());
    EXPECT_EQ(hubPicture.size(), windowOf(hub)->grab().size());
}

TEST_F(PrintDialogTest, WithoutDeviceWindowsOrDocksTheirChoicesAreOff)
{
    CPrintDlgCX4 dialog(window.get());
    EXPECT_FALSE(dialog.m_pPrntCmdLnOpHist->isEnabled());
    EXPECT_FALSE(dialog.m_dialogImage->isEnabled());
    EXPECT_EQ(dialog.m_printOptionsBtnGrp->checkedId(), 0);
    // Only the last part of the path is searched for an ending: the dot in "y.z" belongs to a
    // folder, so "log" still gets ".rtf".
    EXPECT_EQ(CPrintDlgCX4::historyFileName(QStringLiteral("/x/y.z/log")), QStringLiteral("/x/y.z/log.rtf"));
    // A leading dot does not start an ending, so ".log" counts as a name without one.
    EXPECT_EQ(CPrintDlgCX4::historyFileName(QStringLiteral(".log")), QStringLiteral(".log.rtf"));
    EXPECT_EQ(CPrintDlgCX4::historyFileName(QStringLiteral("my.log")), QStringLiteral("my.log"));
    EXPECT_EQ(CPrintDlgCX4::pictureFileName(QStringLiteral("topology.PNG")), QStringLiteral("topology.PNG.png"));
}

} // namespace PrintDialogCases
