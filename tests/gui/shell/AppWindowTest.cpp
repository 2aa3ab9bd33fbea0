/*
 * Runs the main window end to end: devices are dropped from the palette, cabled, run for simulated
 * seconds, saved, reopened and closed, and the frame, docks, tool box and fonts are compared with
 * what is expected. Control goes from a synthetic mouse, key or drag event into the window and is
 * read back from the view, the network and the document. Message boxes and file dialogs are
 * replaced by two recorders, which a test has to load with answers and file names before the step
 * that asks. The window itself comes from the fixture's base class.
 */
#include "gui/shell/AppWindow.h"
#include "documents/Container.h"
#include "documents/ElapsedTime.h"
#include "documents/NetworkFile.h"
#include "documents/Options.h"
#include "engine/core/Scheduler.h"
#include "gui/workspace/DeviceTemplateManager.h"
#include "engine/core/Timer.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "gui/shell/ComponentDrag.h"
#include "gui/shell/DevicePalette.h"
#include "gui/shell/InfoDialog.h"
#include "gui/shell/ModeBars.h"
#include "gui/shell/ToolBox.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/ConnectionItem.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/GeoView.h"
#include "gui/workspace/Workspace.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/gui/support/ShownWindow.h"

#include "gui/simulation/UserCreatedPDU.h"

#include <QtWidgets/QFrame>
#include <QtCore/QFile>
#include <QtCore/QUrl>
#include <QtCore/QSet>
#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QTextDocument>
#include <QtWidgets/QGraphicsScene>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <map>
#include <memory>

namespace AppWindowCases {

namespace {

using Item = CConnectionItem;

// Fixture shared by the cases. Window, view and network come from the base class; here are added a
// palette drag, a timer pump, a scene picture and the two recorders. GoogleTest builds a new
// fixture for a test, so the clock starts at zero and the recorders start fresh.
class AppWindowTest : public GuiKit::CShownWindowTest
{
protected:
    // Drags the palette's model of the category onto the view, as a drag from its button carries it.
    Device::CDevice* dragFromPalette(int category, int type, const QPointF& scene, const std::string& name = {})
    {
        CNetworkComponentBox* box = window->componentBox();
        // The category comes first: the search below covers the model buttons that the box offers
        // for the one shown.
        box->showCategory(category);
        Device::CDeviceDescriptor* model = nullptr;
        // Takes the first button of the wanted type, or with a name the first that matches both.
        // Buttons without a descriptor are passed over. With no match the function returns null
        // before an event is sent.
        for (CDeviceButton* button : box->modelButtons())
            if (button->descriptor() && button->descriptor()->getTypeCode() == type
                && (name.empty() || button->descriptor()->getModel() == name)) {
                model = button->descriptor();
                break;
            }
        if (!model)
            return nullptr;
        // The three events carry a bare pointer to this data, so it has to live until the drop has
        // been handled.
        std::unique_ptr<QMimeData> data(ComponentDrag::encode(*model));
        // Enter, move, drop, in that order: QApplication hands a move or a drop to the widget that
        // accepted the enter. They go to the viewport because a scroll area receives its input
        // there.
        QDragEnterEvent enter(at(scene), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view()->viewport(), &enter);
        QDragMoveEvent move(at(scene), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view()->viewport(), &move);
        QDropEvent drop(at(scene), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view()->viewport(), &drop);
        // Takes the device with the highest index as the one just dropped, which relies on new
        // devices being appended. After drops of a router and a switch, the second call reads
        // index 2 - 1 = 1.
        return network()->getDeviceByIndex(network()->getNumberOfDevices() - 1);
    }

    // Fires, in order, every timer of the installed document due within the span (its clock stands still
    // while paused, so the timers are fired one due time after the other).
    void runSeconds(int seconds)
    {
        Simulation::CScheduler* scheduler = window->getNetworkFile()->getScheduler();
        // The limit is absolute, in milliseconds, and grows with each call: runSeconds(1) followed
        // by runSeconds(60) ends at 61000.
        m_clock += seconds * 1000ull;
        for (;;) {
            // The queue is read again on every turn, so a timer that re-arms itself within the
            // span is fired again. One due exactly at the limit still fires; the loop ends at the
            // first later one or when none is left.
            CNTTimer* next = scheduler->peekNextTimer();
            if (!next || next->getDueTime() > m_clock)
                break;
            scheduler->fireNextTimer();
        }
        // Delivers events that the fired timers posted, so that a check right after this call sees
        // their effect.
        QCoreApplication::sendPostedEvents();
    }
    // Time reached so far, in milliseconds. Installing another document does not reset it: two
    // calls of 90 seconds with a file opened between them fire timers up to 180000.
    std::uint64_t m_clock = 0;

    QImage sceneImage() const
    {
        // Draws the scene at one pixel per unit, whatever the view's zoom. The scene rectangle's
        // corner lands at (0, 0), so scene points can be used as pixel positions when that
        // rectangle starts at the origin.
        QGraphicsScene* scene = view()->canvas();
        QImage image(scene->sceneRect().size().toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        scene->render(&painter, QRectF(QPointF(0, 0), image.size()), scene->sceneRect());
        return image;
    }

    static Port::CPort* portOf(Link::CLink* link, const Device::CDevice* device)
    {
        // Null for a link that is not a cable. The other end is returned without comparing it, so
        // the device must be at one end: asked for a device on neither, this gives the to port.
        auto* cable = dynamic_cast<Link::CCable*>(link);
        if (!cable)
            return nullptr;
        return cable->getFromPort()->getDevice() == device ? cable->getFromPort() : cable->getToPort();
    }

    // Answers message boxes from the numbers put in answers and notes them in calls. In the save
    // question 0 is Yes, 1 is No and 2 is Cancel; in the overwrite question 0 agrees.
    GuiKit::CRecordingPrompt prompt;
    // Supplies file names in place of the file dialog and records the sounds that are asked for.
    GuiKit::CRecordingSeam seam;
};

TEST_F(AppWindowTest, FrameHasTheBannerMenusToolbarPaletteAndAnEmptyWorkspace)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Corvalumenix 4.11 by Halvo"));
    EXPECT_EQ(mainWindow(), window.get());
    QStringList menus;
    for (QAction* entry : window->menuBar()->actions())
        menus << entry->text();
    EXPECT_EQ(menus, (QStringList { "&File", "&Edit", "&Options", "&Help" }));
    EXPECT_EQ(window->action("fileNewAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(window->action("fileSaveAsAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    EXPECT_EQ(window->action("zoomInAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
    EXPECT_EQ(window->action("zoomInAction")->toolTip(), QStringLiteral("ZoomIn (Ctrl+I)"));
    EXPECT_EQ(window->action("helpContentsAction")->toolTip(), QStringLiteral("Contents (F1)"));
    EXPECT_EQ(window->action("PaletteAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
    EXPECT_TRUE(window->action("PaletteAction")->isEnabled()); // it opens the drawing palette
    EXPECT_TRUE(window->action("optionsSoundAction")->isCheckable());
    EXPECT_TRUE(window->action("optionsSoundAction")->isChecked());
    EXPECT_FALSE(window->action("helpUpdates_Instructors_OnlyAction")->isVisible());
    for (const char* name : { "fileAction", "editAction", "Custom Devices Box Action", "infoBoxAction" })
        EXPECT_NE(window->action(QString::fromLatin1(name)), nullptr) << name;
    // The network information button shows the description in its dock.
    window->getNetworkFile()->setDescription(QStringLiteral("<b>Lab</b> two"));
    window->action("infoBoxAction")->trigger();
    QDockWidget* info = window->dockWindow(QStringLiteral("Info Dialog"));
    EXPECT_FALSE(info->isHidden());
    EXPECT_EQ(info->windowTitle(), QStringLiteral("Network Description:"));
    // Opening the dock fills the edit, and that must not count as typing: the plain text has lost
    // its tags, while the document keeps the bold markup.
    EXPECT_EQ(window->networkInfo()->m_txtInfo->toPlainText(), QStringLiteral("Lab two"));
    EXPECT_EQ(window->getNetworkFile()->getDescription(), QStringLiteral("<b>Lab</b> two"));
    info->hide();
    ASSERT_NE(window->currentWorkspace(), nullptr);
    // The view-area window holds the workspace stack.
    ASSERT_NE(window->viewAreaWindow(), nullptr);
    EXPECT_EQ(window->viewAreaWindow()->objectName(), QStringLiteral("ViewArea_Window"));
    EXPECT_EQ(window->objectName(), QStringLiteral("CAppWindowBase"));
    // Each area sits in its named frame: the workspace, the tool box, and the device box with the user's PDUs.
    auto frameNamed = [&](const char* name) { return window->findChild<QFrame*>(QString::fromLatin1(name)); };
    // Asserted before use, since the lines below dereference the frames.
    for (const char* name : { "m_PLFrame", "m_pWorkSpaceWnd", "m_pPLToolBox", "m_RSFrame", "m_pNwCmpbxFrame",
             "m_pNetWorkCompBoxFrame", "m_contextHelpFrame" })
        ASSERT_NE(frameNamed(name), nullptr) << name;
    EXPECT_TRUE(frameNamed("m_pWorkSpaceWnd")->isAncestorOf(window->viewAreaWindow()));
    EXPECT_TRUE(frameNamed("m_pPLToolBox")->isAncestorOf(window->toolBox()));
    EXPECT_TRUE(frameNamed("m_pNetWorkCompBoxFrame")->isAncestorOf(window->componentBox()));
    EXPECT_TRUE(frameNamed("m_pNetWorkCompBoxFrame")->isAncestorOf(window->getUserCreatedPdu()));
    EXPECT_TRUE(frameNamed("m_pNwCmpbxFrame")->isAncestorOf(frameNamed("m_contextHelpFrame")));
    EXPECT_TRUE(frameNamed("m_contextHelpFrame")->isHidden());
    EXPECT_EQ(view()->objectName(), QStringLiteral("LogicalWorkspace"));
    EXPECT_TRUE(window->viewAreaWindow()->centralWidget()->isAncestorOf(window->currentWorkspace()));
    EXPECT_TRUE(view()->icons().empty());
    EXPECT_EQ(network()->getNumberOfDevices(), 0u);
    EXPECT_NE(window->componentBox(), nullptr);

    // Opening any menu plays the pull-down sound.
    for (QAction* entry : window->menuBar()->actions()) {
        ASSERT_NE(entry->menu(), nullptr);
        seam.sounds.clear();
        // Emitting the signal runs the connected code without opening a popup. The record was
        // cleared just before, so one sound belongs to this one menu.
        emit entry->menu()->aboutToShow();
        ASSERT_EQ(seam.sounds.size(), 1u) << entry->text().toStdString();
        EXPECT_EQ(seam.sounds.back(), QStringLiteral("/../Sounds/pullDown.wav"));
    }

    // The tool buttons switch the view's tool and follow it.
    QTest::mouseClick(window->toolButton(QStringLiteral("deleteButton")), Qt::LeftButton);
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::eDeleteTool);
    // The reverse direction: the view changes its own tool and the button must follow.
    view()->doSelect();
    EXPECT_TRUE(window->toolButton(QStringLiteral("selectButton"))->isChecked());
    // "No tool" turns every button off; a value past the tools changes nothing.
    emit view()->changePLToolBoxState(9);
    EXPECT_TRUE(window->toolButton(QStringLiteral("selectButton"))->isChecked());
    emit view()->changePLToolBoxState(8);
    for (const char* name : { "selectButton", "moveButton", "noteButton", "deleteButton", "inspectButton",
             "addSimplePDUButton", "addComplexPDUButton" })
        EXPECT_FALSE(window->toolButton(QString::fromLatin1(name))->isChecked()) << name;
}

TEST_F(AppWindowTest, DescriptionsFindTheirPicturesBesideTheFilesSavedOrOpened)
{
    auto* text = dynamic_cast<CRichTextEdit*>(window->networkInfo()->m_txtInfo);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(RichText::searchPaths().contains(QCoreApplication::applicationDirPath()));
    const QString saved = GuiKit::scratchFolder();
    const QString opened = GuiKit::scratchFolder();
    // Different sizes, 6 by 4 and 5 by 3, tell later which of the two files was loaded.
    QImage blue(6, 4, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(saved + QStringLiteral("/saved-picture.png")));
    QImage green(5, 3, QImage::Format_RGB32);
    green.fill(Qt::green);
    ASSERT_TRUE(green.save(opened + QStringLiteral("/opened-picture.png")));
    const auto picture = [&](const char* name) {
        return text->loadResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(name)))
            .value<QImage>();
    };
    EXPECT_TRUE(picture("saved-picture.png").isNull());

    // The name has no extension; the save adds it, as the copy of lab.cxn below relies on.
    seam.fileNames.push_back(saved + QStringLiteral("/lab"));
    ASSERT_TRUE(window->fileSaveAs());
    EXPECT_EQ(picture("saved-picture.png").size(), QSize(6, 4));
    EXPECT_TRUE(picture("opened-picture.png").isNull());
    // Saving again into the same folder does not list it twice.
    prompt.answers.push_back(0); // overwrite
    ASSERT_TRUE(window->fileSave());
    EXPECT_EQ(RichText::searchPaths().count(saved), 1);

    // A copy of the document in the second folder makes the folder of the opened file, not of the
    // saved one, the new place to look.
    ASSERT_TRUE(QFile::copy(saved + QStringLiteral("/lab.cxn"), opened + QStringLiteral("/lab.cxn")));
    ASSERT_TRUE(window->fileOpen(opened + QStringLiteral("/lab.cxn")));
    EXPECT_EQ(picture("opened-picture.png").size(), QSize(5, 3));
    // A description shown in the dock lays its picture out.
    window->getNetworkFile()->setDescription(QStringLiteral("<img src=\"opened-picture.png\">"));
    window->action("infoBoxAction")->trigger();
    text = dynamic_cast<CRichTextEdit*>(window->networkInfo()->m_txtInfo);
    ASSERT_NE(text, nullptr);
    // Read through the document, the way the text layout asks for images, and not through the
    // helper above, which calls the edit directly.
    const QImage shown = text->document()
                             ->resource(QTextDocument::ImageResource, QUrl("opened-picture.png"))
                             .value<QImage>();
    EXPECT_EQ(shown.size(), QSize(5, 3));
}

TEST_F(AppWindowTest, ToolBoxNamesItsToolsRaisesTheOneUnderThePointerAndHidesTheCustomDeviceTool)
{
    struct CTool
    {
        const char* name;
        const char* tip;
        Qt::Key key;
    };
    // Eight entries against seven visible tools: the last is built with its tip and key but stays
    // hidden.
    const CTool tips[] = { { "selectButton", "Select  (Esc)", Qt::Key_Escape },
        { "moveButton", "Move Layout (M)", Qt::Key_M }, { "noteButton", "Place Note (N)", Qt::Key_N },
        { "deleteButton", "Delete (Del)", Qt::Key_Delete }, { "inspectButton", "Inspect (I)", Qt::Key_I },
        { "addSimplePDUButton", "Add Simple PDU (P)", Qt::Key_P },
        { "addComplexPDUButton", "Add Complex PDU (C)", Qt::Key_C },
        { "userCreatedTemplateDevice", "Create Custom Device (D)", Qt::Key_D } };
    for (const CTool& tool : tips) {
        QToolButton* button = window->toolButton(QString::fromLatin1(tool.name));
        ASSERT_NE(button, nullptr) << tool.name;
        EXPECT_EQ(button->toolTip(), QString::fromLatin1(tool.tip));
        EXPECT_EQ(button->shortcut(), QKeySequence(tool.key)) << tool.name;
        EXPECT_TRUE(button->autoRaise()) << tool.name;
    }
    QToolButton* custom = window->toolButton(QStringLiteral("userCreatedTemplateDevice"));
    EXPECT_TRUE(custom->isHidden());
    EXPECT_EQ(custom->parentWidget()->width(), 80);
    // Number 7 is the place of the hidden tool in the view's signal, and 0 is Select. Emitting the
    // signal alone tests the buttons without going through the view's own tool change.
    emit view()->changePLToolBoxState(7);
    EXPECT_TRUE(custom->isChecked());
    emit view()->changePLToolBoxState(0);
    EXPECT_TRUE(window->toolButton(QStringLiteral("selectButton"))->isChecked());

    // The tools' keys reach the workspace through the buttons.
    QApplication::setActiveWindow(window.get());
    // Shortcuts fire just in the active window, so it is activated and the focus is put in the
    // view before keys are sent.
    view()->setFocus();
    const std::pair<Qt::Key, CLogicalWorkspace::EState> keys[]
        = { { Qt::Key_M, CLogicalWorkspace::eHand }, { Qt::Key_I, CLogicalWorkspace::eInspect } };
    for (const auto& [key, state] : keys) {
        QTest::keyClick(window.get(), key);
        EXPECT_EQ(view()->getState(), state) << key;
    }
    EXPECT_TRUE(window->toolButton(QStringLiteral("inspectButton"))->isChecked());
    // Outside the workspace Delete and Escape are the buttons' keys as well.
    QTest::keyClick(window.get(), Qt::Key_Delete);
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::eDeleteTool);
    EXPECT_TRUE(window->toolButton(QStringLiteral("deleteButton"))->isChecked());
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::eSelect);
    QTest::keyClick(window.get(), Qt::Key_N);
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::eNote);
    // Escape is the workspace's own.
    QTest::keyClick(view(), Qt::Key_Escape);
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::eSelect);
    // Typing a description is not taken for tool keys.
    window->action("infoBoxAction")->trigger();
    QTextEdit* description = window->networkInfo()->m_txtInfo;
    // With the focus in a text edit the same M must arrive as a letter, leaving the tool at
    // Select.
    description->setFocus();
    QTest::keyClick(description, Qt::Key_M);
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::eSelect);
    EXPECT_EQ(description->toPlainText(), QStringLiteral("m"));
    EXPECT_TRUE(window->toolButton(QStringLiteral("selectButton"))->isChecked());

    QToolButton* move = window->toolButton(QStringLiteral("moveButton"));
    // Sent by hand, so that the test does not depend on where the real pointer is. Auto-raise off
    // draws the button raised without hovering.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(move, &enter);
    EXPECT_FALSE(move->autoRaise());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(move, &leave);
    EXPECT_TRUE(move->autoRaise());
}

// The bar offers seven tools; its hidden custom-device tool answers neither a click nor its key, and the
// template manager is the tool bar's Custom Devices Dialog.
TEST_F(AppWindowTest, TheBarOffersSevenToolsAndTheCustomDevicesDialogOpensTheTemplateManager)
{
    window->show();
    QApplication::setActiveWindow(window.get());
    QStringList offered;
    // Counts a button as offered if it is visible and at least partly inside the box; one laid out
    // past the edge would be missing from the list.
    for (QToolButton* button : window->toolBox()->findChildren<QToolButton*>())
        if (button->isVisible() && button->geometry().intersects(window->toolBox()->rect()))
            offered << button->objectName();
    EXPECT_EQ(offered, (QStringList { "selectButton", "moveButton", "noteButton", "deleteButton",
                           "inspectButton", "addSimplePDUButton", "addComplexPDUButton" }));

    view()->setFocus();
    // D is the hidden tool's shortcut in the table of the case above, and a hidden button does not
    // answer its shortcut.
    QTest::keyClick(window.get(), Qt::Key_D);
    EXPECT_EQ(view()->templateManager(), nullptr) << "D is no tool's key";
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::eSelect);
    EXPECT_TRUE(window->toolButton(QStringLiteral("selectButton"))->isChecked());

    auto* bar = window->findChild<QToolBar*>(QStringLiteral("Main Toolbar"));
    ASSERT_NE(bar, nullptr);
    // The tool bar creates this button for the action itself, so it is reached through the action
    // and not by a name.
    QWidget* dialog = bar->widgetForAction(window->action("Custom Devices Box Action"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    QTest::mouseClick(dialog, Qt::LeftButton);
    ASSERT_NE(view()->templateManager(), nullptr);
    EXPECT_TRUE(view()->templateManager()->isVisible());
    // Hidden again so that no dialog stays open over the teardown.
    view()->templateManager()->hide();
}

TEST_F(AppWindowTest, BarsSwitchesAndDocksSitWhereTheyBelong)
{
    // The bars carry their toolbars; the window starts in real time and in the logical view.
    CRealtimeToolbar* realtime = window->getRealtimeToolbar();
    ASSERT_NE(realtime, nullptr);
    EXPECT_EQ(realtime->objectName(), QStringLiteral("Realtime Toolbar"));
    EXPECT_EQ(realtime->m_timeLbl->text(), QStringLiteral("Time: 0:0:00"));
    EXPECT_EQ(realtime->m_resetNetwork->text(), QStringLiteral("Power Cycle Devices"));
    // 3723000 ms is 3600 s + 120 s + 3 s, hence 01:02:03. Hours and minutes are padded here,
    // unlike in the starting text.
    realtime->showTime(3723000);
    EXPECT_EQ(realtime->m_timeLbl->text(), QStringLiteral("Time: 01:02:03"));
    // The clock shows the installed document's simulated time.
    runSeconds(65);
    window->updateRealtimeClock();
    // The expectation is built from the scheduler's own time: firing timers up to 65 seconds does
    // not promise a clock that reads 65.
    const auto now = window->getNetworkFile()->getScheduler()->currentTime();
    EXPECT_EQ(realtime->m_timeLbl->text(), QStringLiteral("Time: ") + formatElapsedTime(now, false));
    CLogicalToolbar* logical = window->getLogicalToolbar();
    ASSERT_NE(logical, nullptr);
    EXPECT_EQ(logical->objectName(), QStringLiteral("Logical Toolbar"));
    EXPECT_EQ(logical->m_BtnLevelOne->text(), QStringLiteral("[Root]"));
    EXPECT_TRUE(logical->m_btnMiniCanvas->toolTip().isEmpty());
    EXPECT_FALSE(logical->m_BtnLevelTwo->isVisible());
    EXPECT_FALSE(logical->m_navigationBtn->isEnabled());
    for (QWidget* bar : { static_cast<QWidget*>(realtime), static_cast<QWidget*>(logical) }) {
        EXPECT_LE(bar->height(), 25);
        EXPECT_GE(bar->width(), 600);
    }
    EXPECT_TRUE(window->isRealtimeMode());
    EXPECT_FALSE(window->isSimulationMode());
    EXPECT_TRUE(window->isLogicalView());
    EXPECT_FALSE(window->isPhysicalView());

    // The physical switch shows the Intercity map; the logical switch brings the logical view back.
    QTest::mouseClick(window->getPLSwitch()->secondButton(), Qt::LeftButton);
    EXPECT_TRUE(prompt.calls.empty());
    EXPECT_TRUE(window->isPhysicalView());
    EXPECT_EQ(window->currentWorkspace()->getGeoView()->object(), window->currentWorkspace()->getPhysicalRoot());
    // Opens the rack so that the next switch has something to close: going back to the logical
    // view must drop the rack view too.
    window->currentWorkspace()->switchToHomeCloset();
    EXPECT_NE(window->currentWorkspace()->rackView(), nullptr);
    QTest::mouseClick(window->getPLSwitch()->firstButton(), Qt::LeftButton);
    EXPECT_TRUE(window->isLogicalView());
    EXPECT_EQ(window->currentWorkspace()->rackView(), nullptr);

    // The real-time switch keeps to the right edge, 70 high, ending at the bottom of the real-time bar.
    for (const QSize size : { QSize(900, 700), QSize(1200, 800) }) {
        window->resize(size);
        // Lets the resize and the layout it triggers finish before the geometries are read.
        QCoreApplication::processEvents();
        const QRect bar = window->centralWidget()->findChild<QFrame*>(QStringLiteral("m_RSFrame"))->geometry();
        const QRect placed = window->getRSSwitch()->geometry();
        // QRect::right is x + width - 1, so a switch flush with the edge of an area 900 wide has
        // its right at 899.
        EXPECT_EQ(placed.right(), window->centralWidget()->width() - 1);
        EXPECT_EQ(placed.height(), 70);
        EXPECT_EQ(placed.width(), 111);
        EXPECT_EQ(placed.bottom(), bar.bottom());
    }

    // Every dock belongs to the view area and starts hidden.
    for (const char* label : { "Simulation Panel", "PDU Info", "create Custom PDU", "command log dock window",
             "Info Dialog", "Physical Location:", "PDU List Window:" }) {
        QDockWidget* dock = window->dockWindow(QString::fromLatin1(label));
        ASSERT_NE(dock, nullptr) << label;
        EXPECT_EQ(dock->parent(), window->viewAreaWindow()) << label;
        EXPECT_TRUE(dock->isHidden()) << label;
    }
    EXPECT_EQ(window->getPduListDock()->windowTitle(), QStringLiteral("PDU List Window"));
    EXPECT_EQ(window->getPduInfoDock(), window->dockWindow(QStringLiteral("PDU Info")));
    EXPECT_EQ(window->getPhysicalLocationDock(), window->dockWindow(QStringLiteral("Physical Location:")));
    EXPECT_EQ(window->networkInfo()->objectName(), QStringLiteral("info dock widget"));
    // What is typed in the network description dock becomes the document's description.
    window->networkInfo()->m_txtInfo->setPlainText(QStringLiteral("Lab 3: two PCs"));
    EXPECT_EQ(window->getNetworkFile()->getDescription(), QStringLiteral("Lab 3: two PCs"));

    // A dock made for a widget shows it under the widget's name; painting makes it current, hiding clears it.
    auto* table = new QLabel(QStringLiteral("inspect"));
    table->setObjectName(QStringLiteral("Inspect Table"));
    table->setWindowTitle(QStringLiteral("Inspect"));
    // The dock takes its object name from the widget and its title from the widget's window title,
    // so both are set before the call.
    QDockWidget* made = window->createDockWindow(table, Qt::BottomDockWidgetArea, true, true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->objectName(), QStringLiteral("Inspect Table"));
    EXPECT_EQ(made->windowTitle(), QStringLiteral("Inspect"));
    EXPECT_EQ(made->widget(), table);
    EXPECT_FALSE(made->isHidden());
    // Delivered directly, so that the check does not wait for the window system to repaint.
    QPaintEvent paint(made->rect());
    QApplication::sendEvent(made, &paint);
    EXPECT_EQ(window->currentDockWindow(), made);
    made->hide();
    EXPECT_EQ(window->currentDockWindow(), nullptr);
    EXPECT_EQ(window->createDockWindow(nullptr, Qt::BottomDockWidgetArea, true, true), nullptr);
}

TEST_F(AppWindowTest, EscapeInADockWindowReachesTheWorkspace)
{
    CNetworkComponentBox* box = window->componentBox();
    box->showCategory(0);
    // Arms a placement first; without it the state would be Select from the start and the Escape
    // would prove nothing.
    QTest::mouseClick(box->modelButtons().front(), Qt::LeftButton);
    ASSERT_EQ(view()->getState(), CLogicalWorkspace::ePlaceOnce);
    QDockWidget* dock = window->dockWindow(QStringLiteral("Info Dialog"));
    dock->show();
    QTest::keyClick(dock, Qt::Key_Escape);
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::eSelect);
    // Other keys in a dock leave the workspace alone.
    QTest::mouseClick(box->modelButtons().front(), Qt::LeftButton);
    QTest::keyClick(dock, Qt::Key_A);
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::ePlaceOnce);
}

// The Realtime/Simulation switch stands over the workspace's bottom-right corner: a window docked beside
// the workspace or along its bottom shows what it holds clear of the switch, giving up only a strip, and
// takes its whole room back when it floats.
TEST_F(AppWindowTest, DockedWindowsShowWhatTheyHoldClearOfTheRealtimeSimulationSwitch)
{
    const struct
    {
        const char* what;
        QDockWidget* dock;
    } rows[] = {
        { "the simulation panel beside the workspace", window->getSimulationDock() },
        { "the PDU list along its bottom", window->getPduListDock() },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        row.dock->show();
        QApplication::processEvents();
        ASSERT_FALSE(row.dock->isFloating());
        // Dock, switch and content have different parents, so their rectangles are compared in
        // screen coordinates.
        const QRect switchRect = GuiKit::globalRect(window->getRSSwitch());
        const QRect docked = GuiKit::globalRect(row.dock);
        // Guards the check below, which would hold trivially for a dock that ends short of the
        // switch.
        ASSERT_TRUE(docked.intersects(switchRect)) << "the dock does not reach the corner";
        const QRect shown = GuiKit::globalRect(row.dock->widget());
        EXPECT_FALSE(shown.intersects(switchRect));
        // In whole numbers, the content keeps at least three quarters of the dock's area: of 400
        // by 600 = 240000 pixels at least 180000 must remain.
        EXPECT_GE(shown.width() * shown.height() * 4, docked.width() * docked.height() * 3);
        row.dock->setFloating(true);
        QApplication::processEvents();
        // A floating dock needs no room for the switch, so its contents margins must be zero.
        EXPECT_EQ(row.dock->contentsMargins(), QMargins());
        // Docked again and hidden, so the next dock is measured alone at the corner.
        row.dock->setFloating(false);
        row.dock->hide();
    }
}

TEST_F(AppWindowTest, MenusTakeTheStoredMenuFontAndTheBarsTheWorkspaceFont)
{
    COptions& options = COptions::instance();
    // Copies of the stored fonts. The options object is a single instance shared with later tests,
    // so the end of this case writes them back.
    const COptions::CFont menuFont = options.getFileMenuFont();
    const COptions::CFont workspaceFont = options.getWorkspaceFont();
    // The window built at start shows the stored fonts.
    EXPECT_EQ(window->menuBar()->font().pointSize(), menuFont.pointSize);
    EXPECT_EQ(window->menuBar()->font().family(), menuFont.family);

    options.setFileMenuFont(13, QStringLiteral("Courier New"));
    options.setWorkspaceFont(11, QStringLiteral("Serif"));
    window->updateFonts();
    EXPECT_EQ(window->menuBar()->font().pointSize(), 13);
    EXPECT_EQ(window->menuBar()->font().family(), QStringLiteral("Courier New"));
    for (const char* name : { "File Menu", "Edit Menu", "Options Menu", "Help Menu" }) {
        auto* menu = window->menuBar()->findChild<QMenu*>(QString::fromLatin1(name));
        ASSERT_NE(menu, nullptr) << name;
        EXPECT_EQ(menu->font().pointSize(), 13) << name;
        EXPECT_EQ(menu->font().family(), QStringLiteral("Courier New")) << name;
    }
    EXPECT_EQ(window->getLogicalToolbar()->font().pointSize(), 11);
    EXPECT_EQ(window->getRealtimeToolbar()->font().family(), QStringLiteral("Serif"));
    options.setFileMenuFont(menuFont.pointSize, menuFont.family);
    options.setWorkspaceFont(workspaceFont.pointSize, workspaceFont.family);
}

TEST_F(AppWindowTest, HidingDeviceLabelsRepaintsTheShownViewOnlyWhenAsked)
{
    class CPaintCounter : public QObject
    {
    public:
        int paints = 0;
        // Returns false so that the viewport still gets the event; the filter counts and consumes
        // nothing.
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    } counter;
    view()->viewport()->installEventFilter(&counter);
    // Works off the paints still waiting from start-up, so that the count can begin at zero.
    QCoreApplication::processEvents();
    counter.paints = 0;
    COptions& options = COptions::instance();
    // The second argument asks for the repaint. Hiding with false must leave the viewport
    // unpainted, and showing again with true must paint it; the events are processed before each
    // count because Qt queues updates.
    options.setDeviceLabelHidden(true, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    options.setDeviceLabelHidden(false, true);
    QCoreApplication::processEvents();
    EXPECT_GT(counter.paints, 0);
    view()->viewport()->removeEventFilter(&counter);
}

TEST_F(AppWindowTest, LoadingAndSavingShowTheWaitCursorAndRestoreIt)
{
    window->showWaitCursor();
    // Qt keeps override cursors on a stack, and null means it is empty; a set without its matching
    // restore would show in the checks after saving and opening.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    window->restoreCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Saving and opening through the window leave no wait cursor behind.
    Device::CDevice* pc = dragFromPalette(5, Device::ePc, QPointF(200, 200));
    ASSERT_NE(pc, nullptr);
    const QString path = GuiKit::scratchFolder() + QStringLiteral("/cursor.cxn");
    seam.fileNames.push_back(path);
    ASSERT_TRUE(window->fileSaveAs());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // No, should New ask; the open that follows must then bring the one device back from the file.
    prompt.answers.push_back(1);
    ASSERT_TRUE(window->fileNew());
    ASSERT_TRUE(window->fileOpen(path));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(network()->getNumberOfDevices(), 1u);
}

TEST_F(AppWindowTest, RouterSwitchAndTwoPcsAreWiredLitSavedClosedAndReopenedAlike)
{
    Device::CDevice* router = dragFromPalette(0, Device::eRouter, QPointF(400, 80));
    Device::CDevice* sw = dragFromPalette(1, Device::eSwitch, QPointF(400, 250));
    Device::CDevice* pc0 = dragFromPalette(5, Device::ePc, QPointF(250, 420));
    Device::CDevice* pc1 = dragFromPalette(5, Device::ePc, QPointF(550, 420));
    ASSERT_TRUE(router && sw && pc0 && pc1);
    EXPECT_EQ(network()->getNumberOfDevices(), 4u);
    for (Device::CDevice* device : { router, sw, pc0, pc1 })
        EXPECT_TRUE(device->isPowerOn());

    // The order of cabling fixes the link indices used below: 0 and 1 are the PCs' links, 2 is the
    // router's.
    autoCable(pc0, sw);
    autoCable(pc1, sw);
    autoCable(router, sw);
    ASSERT_EQ(network()->getNumberOfLinks(), 3u);
    for (Item* item : view()->linkItems())
        EXPECT_EQ(item->getConnectType(), Item::CONNECT_STRAIGHT);

    // The switch boots and holds its ports out of forwarding (amber) for the spanning-tree delay, then lets
    // them forward (green); the router's interface stays down until it is configured.
    int amber = 0;
    // Advances a second at a time for at most 20 and stops once both ports are amber together; a
    // single long step could run past the amber phase. The count restarts each second, since a
    // comparison adds 1 for a port that is amber at that moment.
    for (int second = 0; second < 20 && amber < 2; ++second) {
        runSeconds(1);
        amber = 0;
        for (unsigned i = 0; i < 2; ++i)
            amber += portOf(network()->getLinkAt(i), sw)->getLinkLight() == Port::CPort::eLightAmber;
    }
    EXPECT_EQ(amber, 2) << "the switch's ports toward the PCs turn amber once it has booted";
    // Sixty more seconds must take the two ports through the delay to green.
    runSeconds(60);
    for (unsigned i = 0; i < 2; ++i) {
        const int light = portOf(network()->getLinkAt(i), sw)->getLinkLight();
        EXPECT_TRUE(light == Port::CPort::eLightGreen || light == Port::CPort::eLightTraffic) << light;
    }
    // Each link item shows its ports' own lights; a light that traffic is flashing shows the traffic colour.
    const QImage picture = sceneImage();
    // No timer is fired between taking the picture and reading the ports, so the two can be
    // compared.
    for (unsigned i = 0; i < 3; ++i) {
        auto* cable = static_cast<Link::CCable*>(network()->getLinkAt(i));
        Item* item = view()->findLinkItem(cable);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->hasLights());
        const Port::CPort* ends[] = { cable->getFromPort(), cable->getToPort() };
        for (int end = 0; end < 2; ++end) {
            const QColor shown = picture.pixelColor(item->lightPoint(end).toPoint());
            const int light = ends[end]->getLinkLight();
            // A port that reports green may be drawn in the traffic colour, because traffic makes
            // its light flash. That one difference is allowed; an amber or dark port has to match
            // its own colour.
            const bool flashing = light == Port::CPort::eLightGreen && shown == Item::lightColour(Port::CPort::eLightTraffic);
            EXPECT_TRUE(shown == Item::lightColour(light) || flashing) << "link " << i << " end " << end;
        }
    }
    EXPECT_EQ(portOf(network()->getLinkAt(2), router)->getLinkLight(), Port::CPort::eLightOff);

    // Keyed by name: the device pointers do not hold after New and Open.
    std::map<QString, QPointF> positions;
    for (CComponentItem* icon : view()->icons())
        positions[icon->getDevice()->getName()] = icon->centrePoint();
    const QString path = GuiKit::scratchFolder() + QStringLiteral("/office.cxn");
    seam.fileNames = { path };
    ASSERT_TRUE(window->fileSaveAs());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Corvalumenix 4.11 by Halvo - ") + path);

    // Saved and not changed since: New has nothing to ask.
    const std::size_t asked = prompt.calls.size();
    ASSERT_TRUE(window->fileNew());
    // Compared with the count before, since earlier questions stay in the list.
    EXPECT_EQ(prompt.calls.size(), asked);
    EXPECT_EQ(network()->getNumberOfDevices(), 0u);
    EXPECT_TRUE(view()->icons().empty());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Corvalumenix 4.11 by Halvo"));

    seam.fileNames = { path };
    ASSERT_TRUE(window->fileOpen());
    EXPECT_EQ(network()->getNumberOfDevices(), 4u);
    ASSERT_EQ(network()->getNumberOfLinks(), 3u);
    ASSERT_EQ(view()->icons().size(), 4u);
    for (CComponentItem* icon : view()->icons()) {
        SCOPED_TRACE(icon->getDevice()->getName().toStdString());
        // Asserted first, as operator[] below would insert a point at the origin for an unknown
        // name.
        ASSERT_EQ(positions.count(icon->getDevice()->getName()), 1u);
        EXPECT_EQ(icon->centrePoint(), positions[icon->getDevice()->getName()]);
    }
    const std::vector<Item*> links = view()->linkItems();
    ASSERT_EQ(links.size(), 3u);
    QStringList pairs;
    for (Item* item : links) {
        EXPECT_EQ(item->getConnectType(), Item::CONNECT_STRAIGHT);
        pairs << item->fromItem()->getDevice()->getName() + QLatin1Char('-') + item->toItem()->getDevice()->getName();
    }
    // Sorted so that the order of the links does not matter, while the direction does: PC0-Switch0
    // reversed would fail.
    pairs.sort();
    EXPECT_EQ(pairs, (QStringList { "PC0-Switch0", "PC1-Switch0", "Router0-Switch0" }));
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("office.cxn")));
}

// The picture of the worked network; CI takes it under Xvfb (CX_SCREENSHOT names the file to write).
TEST_F(AppWindowTest, PictureOfTheWorkedNetworkIsNotBlank)
{
    Device::CDevice* router = dragFromPalette(0, Device::eRouter, QPointF(420, 70));
    Device::CDevice* sw = dragFromPalette(1, Device::eSwitch, QPointF(420, 220));
    Device::CDevice* pc0 = dragFromPalette(5, Device::ePc, QPointF(250, 380));
    Device::CDevice* pc1 = dragFromPalette(5, Device::ePc, QPointF(590, 380));
    ASSERT_TRUE(router && sw && pc0 && pc1);
    autoCable(pc0, sw);
    autoCable(pc1, sw);
    autoCable(router, sw);
    window->resize(1000, 720);
    QCoreApplication::processEvents();
    const QImage shot = window->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // More than 20 different colours cannot come from a blank or single-coloured window.
    EXPECT_GT(GuiKit::colourCount(shot, 3), 20);
    EXPECT_TRUE(GuiKit::saveWhereAsked(shot, "CX_SCREENSHOT"));
}

// The guide's picture of the tool box: its seven tools over the gradient, Select on.
TEST_F(AppWindowTest, PictureOfTheToolBoxShowsItsSevenTools)
{
    window->resize(1000, 720);
    QCoreApplication::processEvents();
    CPLToolBox_Impl* box = window->toolBox();
    int bottom = 0;
    int shown = 0;
    for (QToolButton* button : box->findChildren<QToolButton*>())
        if (button->isVisible()) {
            ++shown;
            // Keeps the lowest edge among the visible buttons, so the picture ends just below the
            // last one. For a bottom of 300 the grab is 308 high, rows 0 to 307.
            bottom = std::max(bottom, button->geometry().bottom());
        }
    EXPECT_EQ(shown, 7);
    const QImage shot = box->grab(QRect(0, 0, box->width(), bottom + 8)).toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(GuiKit::colourCount(shot, 2), 20);
    EXPECT_TRUE(GuiKit::saveWhereAsked(shot, "CX_SCREENSHOT"));
}

TEST_F(AppWindowTest, PaletteButtonIsArmedUntilThePlacementEndsAndASecondClickCancels)
{
    CNetworkComponentBox* box = window->componentBox();
    box->showCategory(5);
    CDeviceButton* pc = box->modelButtons().front();
    QTest::mouseClick(pc, Qt::LeftButton);
    EXPECT_TRUE(pc->isArmed());
    EXPECT_EQ(pc->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::ePlaceOnce);
    QTest::mouseClick(pc, Qt::LeftButton);
    EXPECT_FALSE(pc->isArmed());
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::eSelect);

    QTest::mouseClick(pc, Qt::LeftButton);
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at(QPointF(300, 200)));
    EXPECT_EQ(network()->getNumberOfDevices(), 1u);
    EXPECT_FALSE(pc->isArmed());

    // With Shift the model is placed again and again.
    QTest::mouseClick(pc, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::ePlaceRepeat);
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at(QPointF(100, 300)));
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at(QPointF(200, 300)));
    EXPECT_EQ(network()->getNumberOfDevices(), 3u);
    EXPECT_TRUE(pc->isArmed());
    // Repeat placement goes on after a device is placed, so Escape has to stop it and disarm the
    // button.
    QTest::keyClick(view(), Qt::Key_Escape);
    EXPECT_FALSE(pc->isArmed());

    // The accelerator places one device at once.
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_1, Qt::AltModifier);
    // One single placement, two repeated and this one make 4.
    EXPECT_EQ(network()->getNumberOfDevices(), 4u);
    EXPECT_NE(view()->iconAtPoint(QPointF(110, 71)), nullptr);
}

TEST_F(AppWindowTest, CommandLineFileOpensBeforeTheWindowShows)
{
    dragFromPalette(5, Device::ePc, QPointF(200, 200));
    const QString path = GuiKit::scratchFolder() + QStringLiteral("/one.cxn");
    seam.fileNames = { path };
    // With no name given to the document yet, fileSave takes the one queued for the dialog.
    ASSERT_TRUE(window->fileSave());
    prompt.answers = { 1 };
    // The old window is destroyed first; assigning directly would construct the new one while the
    // old still exists, as the right side is evaluated first.
    window.reset();
    window = std::make_unique<CAppWindow>(path);
    EXPECT_EQ(network()->getNumberOfDevices(), 1u);
    ASSERT_EQ(view()->icons().size(), 1u);
    EXPECT_EQ(view()->icons().front()->centrePoint(), QPointF(200, 200));
}

TEST_F(AppWindowTest, FilesThatCannotBeOpenedAnswerFalseAndKeepTheShownNetwork)
{
    const QString folder = GuiKit::scratchFolder();
    // A switch whose VLAN list gives VLAN 9 twice, as no save of the program writes it.
    Device::CDevice* core = dragFromPalette(1, Device::eSwitch, QPointF(200, 200));
    ASSERT_NE(core, nullptr);
    core->setName(QStringLiteral("Core"));
    QByteArray doubled = window->getNetworkFile()->serializeText();
    // replace changes each occurrence, so the text must hold the tag once for the damage to hit
    // just this switch.
    ASSERT_EQ(doubled.count("<VLANS>"), 1);
    doubled.replace("<VLANS>", "<VLANS><VLAN number=\"9\" name=\"x\"/><VLAN number=\"9\" name=\"default\"/>");
    // No: the switch is discarded and a PC put in its place, the network that the failed opens
    // must leave untouched.
    prompt.answers = { 1 };
    ASSERT_TRUE(window->fileNew());
    Device::CDevice* kept = dragFromPalette(5, Device::ePc, QPointF(200, 200));
    ASSERT_NE(kept, nullptr);
    // The file is closed when the local QFile goes out of scope, so its bytes are written out
    // before fileOpen reads them. Returns the full path for the table.
    auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(folder + QLatin1Char('/') + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    struct Row {
        const char* what;
        QString path;
        // The reader's reason, shown after the fixed sentence; none when the file holds no document.
        QString why;
    };
    // The length 12 given for the noise row covers 3 control bytes, 8 characters of text and the
    // literal's closing zero. The VLAN row is packed like a saved document, so that it gets past
    // the outer format and fails on its content.
    const Row rows[] = { { "missing", folder + QStringLiteral("/none.cxn"), QString() },
        { "not a document", write(QStringLiteral("noise.cxn"), QByteArray("\x01\x02\x03 not xml", 12)), QString() },
        { "rejected content", write(QStringLiteral("bad.cxn"), QByteArray("<CORVALUMENIX><VERSION>4.11</VERSION></CORVALUMENIX>")),
            QStringLiteral("The file's version \"4.11\" is not one this release reads (4.0 or 4.1).") },
        { "a VLAN listed twice", write(QStringLiteral("vlans.cxn"), Documents::pack(doubled)),
            QStringLiteral("The network cannot be read: DEVICE 0 (\"Core\"): VLANS element: VLAN 9 is listed twice.") },
        // An activity that cannot be read is refused the same way, and the network stays.
        { "an activity", write(QStringLiteral("a.cxa"), QByteArray("<ACTIVITY><VERSION/></ACTIVITY>")),
            QStringLiteral("The root element is ACTIVITY, not CORVALUMENIX_ACTIVITY.") } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Cleared for each row, so that one call means one warning for this file.
        prompt.calls.clear();
        EXPECT_FALSE(window->fileOpen(row.path));
        ASSERT_EQ(prompt.calls.size(), 1u);
        EXPECT_EQ(prompt.calls[0].kind, "warning");
        EXPECT_EQ(prompt.calls[0].caption, QStringLiteral("Invalid File -- Corvalumenix 4.11"));
        QString text = QStringLiteral("The file %1 is not a valid Corvalumenix file.").arg(row.path);
        // Rows without a reason expect the fixed sentence alone; the others add a blank line and
        // the reader's reason.
        if (!row.why.isEmpty())
            text += QStringLiteral("\n\n") + row.why;
        EXPECT_EQ(prompt.calls[0].text.toStdString(), text.toStdString());
        // The PC and its icon must still be there: a file is refused before the shown network is
        // given up.
        EXPECT_EQ(network()->getNumberOfDevices(), 1u);
        EXPECT_EQ(view()->findComponentItem(kept) != nullptr, true);
    }
}

TEST_F(AppWindowTest, SaveQuestionCancelKeepsEverythingAndAFailedSaveStopsNew)
{
    dragFromPalette(0, Device::eRouter, QPointF(200, 200));
    prompt.answers = { 2 }; // Cancel
    // True here does not mean a new network: a cancelled question counts as dealt with, and the
    // router is still there.
    EXPECT_TRUE(window->fileNew());
    ASSERT_EQ(prompt.calls.size(), 1u);
    EXPECT_EQ(prompt.calls[0].text, QStringLiteral("Any unsaved changes will be lost. Do you want to save your network?"));
    EXPECT_EQ(prompt.calls[0].buttons, (QStringList { "&Yes", "&No", "Cancel" }));
    EXPECT_EQ(prompt.calls[0].box, "information");
    EXPECT_EQ(network()->getNumberOfDevices(), 1u);

    // The name queue is empty, which acts as a file dialog that was cancelled. The save fails, so
    // New gives up and answers false.
    prompt.answers = { 0 }; // Yes, then no file name is chosen
    EXPECT_FALSE(window->fileNew());
    EXPECT_EQ(network()->getNumberOfDevices(), 1u);

    prompt.answers = { 2 };
    EXPECT_TRUE(window->fileOpen());
    EXPECT_EQ(prompt.calls.back().caption, QStringLiteral("Open -- Corvalumenix 4.11"));
    EXPECT_EQ(prompt.calls.back().box, "information");
    EXPECT_EQ(network()->getNumberOfDevices(), 1u);
}

// A saved network that has run on but was not changed has nothing to lose; a change after the save asks again.
TEST_F(AppWindowTest, ClosingRightAfterASaveAsksNothingUntilTheNetworkChanges)
{
    ASSERT_NE(dragFromPalette(0, Device::eRouter, QPointF(200, 200)), nullptr);
    ASSERT_NE(dragFromPalette(5, Device::ePc, QPointF(400, 200)), nullptr);
    seam.fileNames = { GuiKit::scratchFolder() + QStringLiteral("/kept.cxn") };
    ASSERT_TRUE(window->fileSaveAs());
    // Simulated time alone should not mark the document as changed; the PC dropped next does.
    runSeconds(30);

    ASSERT_NE(dragFromPalette(5, Device::ePc, QPointF(600, 200)), nullptr);
    prompt.calls.clear();
    prompt.answers = { 2 }; // Cancel
    // Cancel refuses the close, so the window is still usable for the save below.
    EXPECT_FALSE(window->close());
    ASSERT_EQ(prompt.calls.size(), 1u);
    EXPECT_EQ(prompt.calls[0].text, QStringLiteral("Any unsaved changes will be lost. Do you want to save your work?"));

    prompt.answers = { 0 }; // overwrite
    ASSERT_TRUE(window->fileSave());
    runSeconds(30);
    // Drops the overwrite question, so the list holds just what closing asks.
    prompt.calls.clear();
    EXPECT_TRUE(window->close());
    // The message after the arrows is evaluated on failure alone, so front is not called on an
    // empty list.
    EXPECT_TRUE(prompt.calls.empty()) << prompt.calls.front().text.toStdString();
}

// Saved while its router and switch still boot: the boots ending and the links coming up change nothing the
// student made, so New asks nothing; a change after them asks.
TEST_F(AppWindowTest, ASaveWhileTheDevicesBootHoldsOnceTheyHaveBooted)
{
    Device::CDevice* router = dragFromPalette(0, Device::eRouter, QPointF(200, 200));
    Device::CDevice* lanSwitch = dragFromPalette(1, Device::eSwitch, QPointF(400, 200));
    Device::CDevice* pc = dragFromPalette(5, Device::ePc, QPointF(600, 200));
    ASSERT_TRUE(router && lanSwitch && pc);
    autoCable(router, lanSwitch);
    autoCable(pc, lanSwitch);
    const QString path = GuiKit::scratchFolder() + QStringLiteral("/booting.cxn");
    seam.fileNames = { path };
    ASSERT_TRUE(window->fileSaveAs());
    // Runs the boots to their end after the save, the change of state that must not count as an
    // edit.
    runSeconds(90);
    prompt.calls.clear();
    prompt.answers = { 2 }; // Cancel, should it ask
    EXPECT_TRUE(window->fileNew());
    EXPECT_TRUE(prompt.calls.empty()) << prompt.calls.front().text.toStdString();

    seam.fileNames = { path };
    ASSERT_TRUE(window->fileOpen());
    runSeconds(90);
    // Looked up by name, since the pointers from before belong to the network that New discarded.
    // A description is an edit by the user, unlike the booting, and must bring the question back.
    network()->getDevice(QStringLiteral("PC0"))->setDescription(QStringLiteral("By the window"));
    prompt.calls.clear();
    prompt.answers = { 2 };
    EXPECT_TRUE(window->fileNew());
    ASSERT_EQ(prompt.calls.size(), 1u);
    EXPECT_EQ(network()->getNumberOfDevices(), 3u);
}

TEST_F(AppWindowTest, ClosingAsksAboutUnsavedWork)
{
    dragFromPalette(5, Device::ePc, QPointF(200, 200));
    prompt.answers = { 2 };
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(prompt.calls.back().caption, QStringLiteral("Exit -- Corvalumenix 4.11"));
    EXPECT_EQ(prompt.calls.back().text, QStringLiteral("Any unsaved changes will be lost. Do you want to save your work?"));
    EXPECT_EQ(prompt.calls.back().box, "information");
    // No discards the work and lets the window close.
    prompt.answers = { 1 };
    EXPECT_TRUE(window->close());
}

} // namespace

} // namespace AppWindowCases
