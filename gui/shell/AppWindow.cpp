/*
 * Runs the program's main window: it builds the menus, bars, workspace stack and docks, and holds
 * one network document at a time. As the document host it puts a document's workspace into the
 * stack and takes it out again. Opening or creating a file goes through a fixed path: ask to save,
 * release the old document, install the new one, wire its workspace and resume its scheduler. The
 * wiring is kept in a list so that it can be undone before another workspace takes over. The mode
 * and view switches hold the current state, which the window reads back from them.
 */
#include "gui/shell/AppWindow.h"

#include "gui/simulation/AnimationController.h"
#include "gui/shell/WizardEntry.h"

#include "documents/ActivityFile.h"
#include "documents/InstructionWindow.h"
#include "documents/Container.h"
#include "documents/NetworkFile.h"
#include "documents/Options.h"
#include "documents/XmlScan.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Simulation.h"
#include "engine/devices/Network.h"
#include "gui/shell/CommandLogView.h"
#include "gui/shell/DevicePalette.h"
#include "gui/shell/DeviceTableWindows.h"
#include "gui/shell/DeviceWindows.h"
#include "gui/shell/FileDialogStart.h"
#include "gui/shell/PaletteDialog.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/HelpPages.h"
#include "gui/shell/InfoDialog.h"
#include "gui/shell/ModeBars.h"
#include "gui/shell/OptionsDialog.h"
#include "gui/shell/PixmapStore.h"
#include "gui/shell/PrintDialog.h"
#include "gui/shell/ToolBox.h"
#include "gui/simulation/AnimationController.h"
#include "gui/simulation/SimulationPanel.h"
#include "gui/simulation/SimulationToolbar.h"
#include "gui/workspace/PhysicalLocationDialog.h"
#include "gui/workspace/PhysicalToolbar.h"
#include "gui/simulation/PDUListWindow.h"
#include "gui/simulation/UserCreatedPDU.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/Workspace.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLoggingCategory>
#include <QtCore/QSignalBlocker>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <QtXml/QDomDocument>

namespace {
// Off below warnings unless QT_LOGGING_RULES turns it on.
Q_LOGGING_CATEGORY(lcAppWindow, "cx.gui.shell", QtWarningMsg)

CAppWindow* g_mainWindow = nullptr;
// Shared by every call of resume in this file. While it is false, a document that is installed or
// brought back does not have its scheduler resumed.
bool g_resumeSchedulers = true;

// Accepts a null document or one without a scheduler, so callers need not check first.
void resume(CNetworkFile* document)
{
    if (g_resumeSchedulers && document && document->getScheduler())
        document->getScheduler()->resume();
}

// Makes the caption for message boxes: "New" becomes "New -- Corvalumenix 4.11".
QString suffixed(const QString& caption)
{
    return caption + QStringLiteral(" -- Corvalumenix 4.11");
}

// The root element's name of a network or activity file, in either stored form; empty when the file cannot
// be read or decoded, and `hasRoot` false for a document without a root.
bool readRoot(const QString& name, QString* root, bool* hasRoot)
{
    QFile file(name);
    // The size is checked before reading, so a huge file is turned away without being loaded into
    // memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > Documents::kMaxUnpackedSize)
        return false;
    const QByteArray bytes = file.readAll();
    QDomDocument doc;
    QString why;
    // Plain XML is tried first; only when that does not parse are the bytes unpacked and parsed
    // again. The order lets one function serve both stored forms without looking at the file's
    // extension.
    if (!Documents::parseDocument(bytes, doc, &why)) {
        const std::optional<QByteArray> text = Documents::unpack(bytes, Documents::EContainer::eDocument, &why);
        if (!text) {
            qCDebug(lcAppWindow).noquote() << "unable to decompress";
            return false;
        }
        // Starts again with an empty document, so nothing of the failed first parse can mix with
        // the unpacked text.
        doc = QDomDocument();
        if (!Documents::parseDocument(Documents::textBeforeZero(*text), doc, &why))
            return false;
    }
    const QDomElement element = doc.documentElement();
    *hasRoot = !element.isNull();
    *root = element.tagName();
    // True means the file was decoded, even when it has no root. fileOpen treats the two cases
    // differently: an undecodable file brings up a warning, while a missing root just ends with
    // false.
    return true;
}

} // namespace

// Affects later resumes only. A scheduler that is already running is not paused, and one that was
// held back does not start by itself when this turns true.
void CAppWindow::setSchedulersResumed(bool resumed)
{
    g_resumeSchedulers = resumed;
}

// Null until a window has been constructed and again once that window is destroyed, so callers
// have to check it.
CAppWindow* mainWindow()
{
    return g_mainWindow;
}

// The order matters throughout: the window becomes the document host before it makes a document,
// the widgets exist before the document's workspace is wired to them, and the file named at the
// start is opened last, over a working blank network.
CAppWindow::CAppWindow(const QString& fileToOpen, QWidget* parent)
    : QMainWindow(parent)
{
    // The form's own name: the window is made without one.
    setObjectName(QStringLiteral("CAppWindowBase"));
    qCDebug(lcAppWindow).noquote() << " Initialization the CAppWindow ... ";
    // The first window made becomes the main one; a further window leaves the pointer alone, and
    // the destructor clears it only for its owner.
    if (!g_mainWindow)
        g_mainWindow = this;
    setDocumentHost(this);
    // Descriptions name their pictures relative to the program first, then to the files opened or saved.
    RichText::addSearchPath(QCoreApplication::applicationDirPath());
    installWorkspaceNotifier();
    // closeEvent sets this flag to true, so a newly made window has to put it back.
    setWorkspaceClosing(false);
    setWindowTitle(applicationBanner());
    setWindowIcon(QIcon(Art::devicePicture(0, 32)));
    setMinimumSize(650, 650);
    resize(1000, 720);
    buildActions();
    buildCentralArea();
    statusBar()->hide();
    // Needs the two bar frames made by buildCentralArea, and must itself come before
    // initDockWindows, which connects to both mode toolbars' reset buttons.
    initSwitchesAndToolbars();
    initDockWindows();

    qCDebug(lcAppWindow).noquote() << " Initialization the CAppWindow 1 ... ";
    auto* document = new CNetworkFile();
    // The document becomes the current one before its workspace is wired and its scheduler
    // resumed, the same order installNewDocument uses.
    setNetworkFile(document);
    connectWorkspaceSignals(document->getWorkspace(), true);
    m_simulationPanel->updateFilters();
    m_userCreatedPdu->resetScenarios();
    resume(document);

    // Hiding the device labels in the Options dialog draws the shown logical view again at once.
    COptions::setLogicalViewRepaint([] {
        if (CAppWindow* window = mainWindow(); window && window->currentWorkspace())
            window->currentWorkspace()->logicalView()->viewport()->update();
    });

    qCDebug(lcAppWindow).noquote() << " Initialization the CAppWindow 3 ... ";
    // The blank network is already in place, so a file that is refused leaves the user with that
    // one instead of an empty window.
    if (!fileToOpen.isEmpty())
        fileOpen(fileToOpen);
    qCDebug(lcAppWindow).noquote() << " Initialization the CAppWindow 4 ... ";
    // Runs last because it sets fonts on menus and toolbars that must all exist by now.
    updateFonts();
}

// Takes the document down in steps: the scheduler stops, the device windows close, the animations
// go, the window lets go of the document, and only then is it deleted. The child widgets are still
// alive during all of this, as Qt deletes them after this body has run.
CAppWindow::~CAppWindow()
{
    CNetworkFile* document = getNetworkFile();
    if (document) {
        if (document->getScheduler())
            document->getScheduler()->pause();
        deviceWindows()->closeAllDeviceDialogs();
        // The PDUs on screen own pictures on the view's canvas: they go before the canvas deletes its items.
        CAnimationController::instance()->clear();
        setNetworkFile(nullptr);
        delete document;
    }
    // Clears the shared view pointer even when there was no document, so that it cannot outlast
    // the window.
    setCurrentLogicalView(nullptr);
    // The repaint callback goes together with the pointer it looks up; another window's
    // registration is left untouched.
    if (g_mainWindow == this) {
        g_mainWindow = nullptr;
        COptions::setLogicalViewRepaint(nullptr);
    }
    setDocumentHost(nullptr);
}

// Makes the actions from a table, then fits them with tips and handlers, and last places them in
// the menus and the toolbar. The later steps find each action by its object name, so a name in the
// table and its uses below must match exactly; these lookups are not checked for null.
void CAppWindow::buildActions()
{
    struct Row {
        const char* name;
        const char* text;
        const char* shortcut;
        QStyle::StandardPixmap icon;
    };
    // SP_CustomBase stands for "no icon" in this table, and an empty shortcut string for "no
    // shortcut"; the loop below skips both.
    const Row rows[] = {
        { "fileNewAction", "&New", "Ctrl+N", QStyle::SP_FileIcon },
        { "fileOpenAction", "&Open...", "Ctrl+O", QStyle::SP_DialogOpenButton },
        { "fileSaveAction", "&Save", "Ctrl+S", QStyle::SP_DialogSaveButton },
        { "fileSaveAsAction", "Save &As...", "Ctrl+Shift+S", QStyle::SP_CustomBase },
        { "filePrintAction", "&Print...", "Ctrl+P", QStyle::SP_CustomBase },
        { "fileActivityWizardAction", "Activity Wizard...", "Ctrl+W", QStyle::SP_CustomBase },
        { "fileExitAction", "E&xit", "", QStyle::SP_CustomBase },
        { "editCopyAction", "Copy", "Ctrl+C", QStyle::SP_CustomBase },
        { "editPasteAction", "Paste", "Ctrl+V", QStyle::SP_CustomBase },
        { "editUndoAction", "Undo", "Ctrl+Z", QStyle::SP_CustomBase },
        { "optionsPreferencesAction", "Prefe&rences", "Ctrl+R", QStyle::SP_CustomBase },
        { "helpContentsAction", "&Contents...", "F1", QStyle::SP_CustomBase },
        { "helpTutorialsAction", "&Tutorials", "F11", QStyle::SP_CustomBase },
        { "helpAboutAction", "&About", "F12", QStyle::SP_CustomBase },
        { "zoomInAction", "Zoom In", "Ctrl+I", QStyle::SP_CustomBase },
        { "zoomOutAction", "Zoom Out", "Ctrl+U", QStyle::SP_CustomBase },
        { "zoomResetAction", "Zoom Reset", "Ctrl+T", QStyle::SP_CustomBase },
        { "fileAction", "", "", QStyle::SP_CustomBase },
        { "optionsSoundAction", "&Sound", "", QStyle::SP_CustomBase },
        { "editAction", "Unnamed", "", QStyle::SP_CustomBase },
        { "helpUpdates_Instructors_OnlyAction", "&Updates (Instructors Only)", "", QStyle::SP_CustomBase },
        { "PaletteAction", "Palette", "Ctrl+D", QStyle::SP_CustomBase },
        { "Custom Devices Box Action", "Custom Devices Dialog", "", QStyle::SP_CustomBase },
        { "infoBoxAction", "Network Information", "", QStyle::SP_CustomBase },
    };
    for (const Row& row : rows) {
        // The window is the direct parent, which is what action() relies on: it searches direct
        // children only.
        auto* made = new QAction(tr(row.text), this);
        made->setObjectName(QString::fromLatin1(row.name));
        // Tests the first character, so an empty string sets no key sequence.
        if (*row.shortcut)
            made->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        if (row.icon != QStyle::SP_CustomBase)
            made->setIcon(style()->standardIcon(row.icon));
    }
    const std::pair<const char*, const char*> tips[] = { { "helpContentsAction", "Contents (F1)" },
        { "fileActivityWizardAction", "Activity Wizard (Ctrl+W)" }, { "zoomInAction", "ZoomIn (Ctrl+I)" },
        { "zoomOutAction", "ZoomOut (Ctrl+U)" }, { "PaletteAction", "Palette (Ctrl+D)" },
        { "zoomResetAction", "ZoomReset (Ctrl+T)" } };
    for (const auto& [name, tip] : tips)
        action(QString::fromLatin1(name))->setToolTip(tr(tip));
    // The sound entry starts switched on. It is in neither a menu nor the toolbar built here.
    action("optionsSoundAction")->setCheckable(true);
    action("optionsSoundAction")->setChecked(true);
    // The updates entry is for instructors' builds only.
    action("helpUpdates_Instructors_OnlyAction")->setVisible(false);
    connect(action("infoBoxAction"), &QAction::triggered, this, &CAppWindow::showNetworkInfo);
    connect(action("fileNewAction"), &QAction::triggered, this, [this] { fileNew(); });
    // A lambda is used because fileOpen is overloaded, so its bare address would be ambiguous. It
    // also drops the bool that triggered sends and the bool that fileOpen returns.
    connect(action("fileOpenAction"), &QAction::triggered, this, [this] { fileOpen(); });
    connect(action("fileSaveAction"), &QAction::triggered, this, [this] { fileSave(); });
    connect(action("fileSaveAsAction"), &QAction::triggered, this, [this] { fileSaveAs(); });
    connect(action("fileExitAction"), &QAction::triggered, this, &CAppWindow::fileExit);
    connect(action("helpAboutAction"), &QAction::triggered, this, &CAppWindow::helpAbout);
    connect(action("helpContentsAction"), &QAction::triggered, this, [] { openHelpPage(QStringLiteral("index.htm")); });
    connect(action("helpTutorialsAction"), &QAction::triggered, this, [] { openHelpPage(QStringLiteral("tutorials.htm")); });
    connect(action("editCopyAction"), &QAction::triggered, this, [this] { editCopy(); });
    connect(action("editPasteAction"), &QAction::triggered, this, [this] { editPaste(); });
    // The workspace is looked up at the moment of the click, so undo acts on the document shown
    // then and does nothing when there is none.
    connect(action("editUndoAction"), &QAction::triggered, this, [this] {
        if (CWorkspace* workspace = currentWorkspace())
            workspace->logicalView()->undo();
    });
    connect(action("zoomInAction"), &QAction::triggered, this, [this] { zoomIn(); });
    connect(action("zoomOutAction"), &QAction::triggered, this, [this] { zoomOut(); });
    connect(action("zoomResetAction"), &QAction::triggered, this, [this] { zoomReset(); });
    connect(action("PaletteAction"), &QAction::triggered, this, [this] { Palette(); });
    // The wizard may be absent: without an entry the action does nothing.
    connect(action("fileActivityWizardAction"), &QAction::triggered, this, [this] {
        if (CActivityWizardEntry* entry = activityWizardEntry())
            entry->open(this);
    });
    connect(action("optionsPreferencesAction"), &QAction::triggered, this, &CAppWindow::optionsPreferences);
    connect(action("filePrintAction"), &QAction::triggered, this, &CAppWindow::filePrint);
    connect(action("Custom Devices Box Action"), &QAction::triggered, this, [this] {
        if (CWorkspace* workspace = currentWorkspace())
            workspace->doSaveTemplateManager();
    });

    QMenu* file = menuBar()->addMenu(tr("&File"));
    // updateFonts finds the four menus by these object names, so a renamed menu would no longer
    // follow the font options.
    file->setObjectName(QStringLiteral("File Menu"));
    file->addActions({ action("fileNewAction"), action("fileOpenAction"), action("fileSaveAction"),
        action("fileSaveAsAction") });
    file->addSeparator();
    file->addAction(action("filePrintAction"));
    file->addSeparator();
    file->addAction(action("fileActivityWizardAction"));
    file->addSeparator();
    file->addAction(action("fileExitAction"));
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("Edit Menu"));
    edit->addActions({ action("editCopyAction"), action("editPasteAction") });
    edit->addSeparator();
    edit->addAction(action("editUndoAction"));
    edit->addSeparator();
    QMenu* options = menuBar()->addMenu(tr("&Options"));
    options->setObjectName(QStringLiteral("Options Menu"));
    options->addAction(action("optionsPreferencesAction"));
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("Help Menu"));
    help->addActions({ action("helpContentsAction"), action("helpTutorialsAction") });
    help->addSeparator();
    help->addAction(action("helpAboutAction"));
    help->addAction(action("helpUpdates_Instructors_OnlyAction"));
    // Each of the four menus plays the sound as it is about to open.
    for (QMenu* menu : { file, edit, options, help })
        connect(menu, &QMenu::aboutToShow, this, [] { playOptionSound(QStringLiteral("/../Sounds/pullDown.wav")); });

    QToolBar* bar = addToolBar(tr("Tools"));
    bar->setObjectName(QStringLiteral("Main Toolbar"));
    bar->setMovable(false);
    bar->addActions({ action("fileNewAction"), action("fileOpenAction"), action("fileSaveAction"),
        action("filePrintAction"), action("fileActivityWizardAction") });
    bar->addSeparator();
    bar->addActions({ action("editCopyAction"), action("editPasteAction"), action("editUndoAction") });
    bar->addSeparator();
    bar->addActions({ action("zoomInAction"), action("zoomResetAction"), action("zoomOutAction") });
    bar->addSeparator();
    bar->addActions({ action("PaletteAction"), action("Custom Devices Box Action") });
    // The description and help buttons sit at the right end.
    auto* filler = new QWidget(bar);
    filler->setObjectName(QStringLiteral("toolbarFiller"));
    filler->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    bar->addWidget(filler);
    bar->addActions({ action("infoBoxAction"), action("helpContentsAction") });
}

// Shows the current network's description in its floating dock. Without a document or before the
// dock exists it does nothing. The signal blocker holds back updateText, which would otherwise
// reach updateNetworkInfo.
void CAppWindow::showNetworkInfo()
{
    CNetworkFile* document = getNetworkFile();
    if (!document || !m_networkInfoDock)
        return;
    m_networkInfoDock->setWindowTitle(tr("Network Description:"));
    // Filling the text area must not write the same text back as an edit.
    const QSignalBlocker quiet(m_networkInfo);
    m_networkInfo->m_txtInfo->setHtml(document->getDescription());
    m_networkInfoDock->show();
    m_networkInfoDock->raise();
}

// Lays out four grid rows: the view bar, the workspace with the tool box beside it, the mode bar,
// and the device box. The bars and the device box span both columns; only the second row uses them
// separately. The toolbars that go into the bars are added later by initSwitchesAndToolbars.
void CAppWindow::buildCentralArea()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("qt_central_widget"));
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    // The thin mode bars keep their colours under their toolbars.
    auto bar = [central](const char* name, const QColor& colour) {
        auto* frame = new QFrame(central);
        frame->setObjectName(QString::fromLatin1(name));
        frame->setFixedHeight(25);
        // Without this a plain child frame leaves its background unpainted, and the palette colour
        // set below would not show.
        frame->setAutoFillBackground(true);
        QPalette palette = frame->palette();
        palette.setColor(QPalette::Window, colour);
        frame->setPalette(palette);
        return frame;
    };
    m_PLFrame = bar("m_PLFrame", QColor(177, 45, 248));
    grid->addWidget(m_PLFrame, 0, 0, 1, 2);

    // The inner window that holds the workspace stack (and, later, the dock windows of the views).
    // Each area has its named frame, so that an activity's locks and tests find it by name.
    auto frame = [](QWidget* parent, const char* name) {
        auto* made = new QFrame(parent);
        made->setObjectName(QString::fromLatin1(name));
        made->setFrameShape(QFrame::StyledPanel);
        made->setFrameShadow(QFrame::Raised);
        made->setLineWidth(0);
        return made;
    };
    auto fill = [](QFrame* holder, QBoxLayout* layout, const char* name) {
        layout->setObjectName(QString::fromLatin1(name));
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        holder->setLayout(layout);
        return layout;
    };
    QFrame* workSpaceWnd = frame(central, "m_pWorkSpaceWnd");
    QBoxLayout* workSpaceLayout = fill(workSpaceWnd, new QVBoxLayout, "m_pWorkSpaceWndLayout");
    m_viewArea = new QMainWindow(workSpaceWnd);
    m_viewArea->setObjectName(QStringLiteral("ViewArea_Window"));
    // A QMainWindow is a top-level window by default even with a parent. Qt::Widget makes it an
    // ordinary child that can sit in the layout, so the docks can be arranged inside the workspace
    // area.
    m_viewArea->setWindowFlags(Qt::Widget);
    m_viewStack = new QStackedWidget(m_viewArea);
    m_viewStack->setObjectName(QStringLiteral("m_viewStack"));
    m_viewArea->setCentralWidget(m_viewStack);
    workSpaceLayout->addWidget(m_viewArea);
    grid->addWidget(workSpaceWnd, 1, 0);

    // The frame takes the tool box's own width, which is fixed by the tool box.
    QFrame* plToolBoxFrame = frame(central, "m_pPLToolBox");
    // The fixed horizontal policy keeps the frame from sharing in extra width, so the workspace
    // column takes all of it.
    plToolBoxFrame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    QBoxLayout* toolBoxLayout = fill(plToolBoxFrame, new QVBoxLayout, "m_pPLToolBoxLayout");
    m_toolBox = new CPLToolBox_Impl(plToolBoxFrame, QStringLiteral("Main Manipulation Toolbar"));
    toolBoxLayout->addWidget(m_toolBox);
    grid->addWidget(plToolBoxFrame, 1, 1);
    m_RSFrame = bar("m_RSFrame", QColor(236, 31, 31));
    grid->addWidget(m_RSFrame, 2, 0, 1, 2);

    // The device box and, beside it, the user's own PDUs.
    QFrame* nwCmpbxFrame = frame(central, "m_pNwCmpbxFrame");
    nwCmpbxFrame->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    nwCmpbxFrame->setLineWidth(1);
    QBoxLayout* nwCmpbxLayout = fill(nwCmpbxFrame, new QHBoxLayout, "m_pNwCmpbxFrameLayout");
    QFrame* bottom = frame(nwCmpbxFrame, "m_pNetWorkCompBoxFrame");
    bottom->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    bottom->setMinimumSize(100, 100);
    QBoxLayout* bottomLayout = fill(bottom, new QHBoxLayout, "m_pNetWorkCompBoxFrameLayout");
    m_componentBox = new CNetworkComponentBox(bottom);
    // The stretch factors 3 and 2 share out the row: of 1000 free pixels the device box gets 600
    // and the PDU box 400, as long as their minimum sizes allow it.
    bottomLayout->addWidget(m_componentBox, 3);
    m_userCreatedPdu = new CUserCreatedPDU(bottom, nullptr, QStringLiteral("User Created PDU"));
    bottomLayout->addWidget(m_userCreatedPdu, 2);
    nwCmpbxLayout->addWidget(bottom);
    QFrame* contextHelp = frame(nwCmpbxFrame, "m_contextHelpFrame");
    // Starts hidden and so takes no room; the layout makes space for it when it is shown.
    contextHelp->hide();
    nwCmpbxLayout->addWidget(contextHelp);
    grid->addWidget(nwCmpbxFrame, 3, 0, 1, 2);
    setCentralWidget(central);
}

// Fills the two bars and adds the two switches that lie over them. Both toolbars of a pair are
// made at once and one is hidden, so changing the view or mode is a matter of showing and hiding.
void CAppWindow::initSwitchesAndToolbars()
{
    qCDebug(lcAppWindow).noquote() << "  Initializing Toolbars 1 ... ";
    auto* plLayout = new QHBoxLayout(m_PLFrame);
    plLayout->setObjectName(QStringLiteral("m_PLFrameLayout"));
    plLayout->setContentsMargins(0, 0, 0, 0);
    plLayout->setSpacing(0);
    // The leading stretch pushes the toolbars to the right end and leaves the left end free for
    // the physical/logical switch. The mode bar does the reverse with a stretch at its end, as its
    // switch sits at the right.
    plLayout->addStretch(1);
    m_logicalToolbar = new CLogicalToolbar(m_PLFrame, QStringLiteral("Logical Toolbar"));
    plLayout->addWidget(m_logicalToolbar);
    m_physicalToolbar = new CPhysicalToolbar(m_PLFrame, QStringLiteral("Physical Toolbar"));
    m_physicalToolbar->hide();
    plLayout->addWidget(m_physicalToolbar);

    qCDebug(lcAppWindow).noquote() << "  Initializing Toolbars 2 ... ";
    auto* rsLayout = new QHBoxLayout(m_RSFrame);
    rsLayout->setObjectName(QStringLiteral("m_RSFrameLayout"));
    rsLayout->setContentsMargins(0, 0, 0, 0);
    rsLayout->setSpacing(0);
    m_realtimeToolbar = new CRealtimeToolbar(m_RSFrame, QStringLiteral("Realtime Toolbar"));
    rsLayout->addWidget(m_realtimeToolbar);
    m_simulationToolbar = new CSimulationToolbar(m_RSFrame, QStringLiteral("Simulation Toolbar"));
    m_simulationToolbar->hide();
    rsLayout->addWidget(m_simulationToolbar);
    rsLayout->addStretch(1);
    // The bar's clock follows the installed document's simulated time.
    auto* clock = new QTimer(this);
    clock->setObjectName(QStringLiteral("realtimeClock"));
    connect(clock, &QTimer::timeout, this, &CAppWindow::updateRealtimeClock);
    // Half a second between ticks: the clock display is refreshed twice a second at most,
    // independent of how fast the simulated time runs.
    clock->start(500);

    qCDebug(lcAppWindow).noquote() << "  Initializing Switches 1 ... ";
    // The switches are children of the central widget but not part of its grid. Their position is
    // set by placeSwitches, and raise keeps them above the frames they overlap.
    m_plSwitch = new CPLSwitch(centralWidget(), QStringLiteral("Physical/Logical Switch"));
    m_plSwitch->raise();
    qCDebug(lcAppWindow).noquote() << "  Initializing Switches 2 ... ";
    m_rsSwitch = new CRSSwitch(centralWidget(), QStringLiteral("Realtime/Simulation Switch"), 100);
    m_rsSwitch->raise();
    placeSwitches();
    qCDebug(lcAppWindow).noquote() << "  END Init Switches 2 ... ";
}

// Receives the edits made in the network description box and writes them to whichever document is
// current, if there is one.
void CAppWindow::updateNetworkInfo(const QString& text)
{
    if (CNetworkFile* document = getNetworkFile(); document && m_networkInfo)
        document->setDescription(text);
}

// Runs on every timer tick and leaves the display as it is while there is no document or
// scheduler, as between two files.
void CAppWindow::updateRealtimeClock()
{
    CNetworkFile* document = getNetworkFile();
    if (m_realtimeToolbar && document && document->getScheduler())
        m_realtimeToolbar->showTime(static_cast<qint64>(document->getScheduler()->currentTime()));
}

// Puts the switches over their bars by hand, since no layout does it, and then makes the docks
// give way. Called on each resize and show of the window; it returns at once if the switches do
// not exist yet.
void CAppWindow::placeSwitches()
{
    if (!m_rsSwitch)
        return;
    // Applies pending layout changes first, since the positions below are read from the bar frames
    // and would otherwise be the old ones.
    centralWidget()->layout()->activate();
    m_plSwitch->setGeometry(0, m_PLFrame->y(), 160, m_PLFrame->height());
    const int width = 111;
    // bottom() is the last pixel inside the frame, hence the + 1. With a bar at y 500 and 25 high,
    // bottom() is 524 and the switch starts at 525 - 70 = 455, so it ends level with the bar and
    // reaches 45 pixels up into the workspace. In a width of 1000 it starts at 889.
    m_rsSwitch->setGeometry(centralWidget()->width() - width, m_RSFrame->geometry().bottom() + 1 - 70, width, 70);
    m_plSwitch->raise();
    m_rsSwitch->raise();
    for (QDockWidget* dock : m_viewArea->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly))
        keepDockClearOfSwitch(dock);
}

// Finds how far the dock lies under the mode switch and turns that into a margin on one side. For
// a dock at the side whose last row is 499 and a switch that starts at 455, the bottom margin is
// 499 - 455 + 1 = 45.
void CAppWindow::keepDockClearOfSwitch(QDockWidget* dock)
{
    // Starts as zero margins, so a dock that floats or no longer touches the switch gets its full
    // area back.
    QMargins margins;
    if (m_rsSwitch && !dock->isFloating()) {
        // Both rectangles must be in the central widget's coordinates, as the dock's own position
        // is relative to the view area.
        const QRect docked(dock->mapTo(centralWidget(), QPoint(0, 0)), dock->size());
        const QRect under = docked & m_rsSwitch->geometry();
        // A dock beside the workspace gives up its foot, one along its top or bottom its right end; the strip
        // stays the same however wide or tall the student drags the dock.
        const Qt::DockWidgetArea area = m_viewArea->dockWidgetArea(dock);
        const bool beside = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
        if (!under.isEmpty() && beside)
            margins.setBottom(docked.bottom() - under.top() + 1);
        else if (!under.isEmpty())
            margins.setRight(docked.right() - under.left() + 1);
    }
    // This runs from the dock's own move and resize events, and a new margin can cause another
    // layout pass. Setting it only when it differs lets that settle.
    if (dock->contentsMargins() != margins)
        dock->setContentsMargins(margins);
}

// Makes a hidden dock and puts the event filter on it. The label becomes the object name, by which
// dockWindow finds it later. The widget may be null: the dock then stays empty until somebody
// gives it one.
QDockWidget* CAppWindow::addDock(QWidget* widget, const QString& label, Qt::DockWidgetArea area, bool floating)
{
    auto* dock = new QDockWidget(m_viewArea);
    dock->setObjectName(label);
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
        | QDockWidget::DockWidgetFloatable);
    if (widget) {
        dock->setWidget(widget);
        dock->setWindowTitle(widget->windowTitle());
    }
    m_viewArea->addDockWidget(area, dock);
    // The dock is given an area before it is floated, so it has a place to go when it is docked
    // again.
    dock->setFloating(floating);
    dock->installEventFilter(this);
    dock->hide();
    return dock;
}

// Creates the docks and connects their contents with the toolbars and the PDU box, all of which
// must exist already. Every dock starts hidden through addDock.
void CAppWindow::initDockWindows()
{
    // The simulation panel, PDU windows, command log and location chooser come with their own views; their
    // docks exist already so the rest of the program can find them.
    m_simulationPanel = new CSimulationPanel(nullptr, QStringLiteral("CSimulationPanel"));
    m_simulationPanelDock = addDock(m_simulationPanel, QStringLiteral("Simulation Panel"), Qt::RightDockWidgetArea, false);
    connect(m_simulationPanel, &CSimulationPanel::eventListShown, m_simulationToolbar,
        &CSimulationToolbar::setEventListToggle);
    // The reset buttons of both mode toolbars lead to the same slot of the panel, so a reset does
    // the same in either mode.
    connect(m_realtimeToolbar->m_resetNetwork, &QPushButton::clicked, m_simulationPanel,
        &CSimulationPanel::resetNetworkBtn_clicked);
    connect(m_simulationToolbar->m_resetNetwork, &QPushButton::clicked, m_simulationPanel,
        &CSimulationPanel::resetNetworkBtn_clicked);
    m_pduInfoDock = addDock(nullptr, QStringLiteral("PDU Info"), Qt::RightDockWidgetArea, true);
    m_customPduDock = addDock(nullptr, QStringLiteral("create Custom PDU"), Qt::RightDockWidgetArea, true);
    m_commandLogDock = addDock(nullptr, QStringLiteral("command log dock window"), Qt::RightDockWidgetArea, false);
    m_networkInfo = new CInfoDialog(nullptr, QStringLiteral("info dock widget"));
    m_networkInfoDock = addDock(m_networkInfo, QStringLiteral("Info Dialog"), Qt::RightDockWidgetArea, true);
    m_networkInfoDock->setWindowTitle(QString());
    // Places the floating dock at half the window's size: with 1000 x 720 at the point 500, 360.
    // The scenario dock goes 10 pixels further right and down, so that one does not fully cover
    // the other.
    m_networkInfoDock->setGeometry(QRect(QPoint(width() / 2, height() / 2), m_networkInfo->sizeHint()));
    m_scenarioInfo = new CInfoDialog(nullptr, QStringLiteral("info dock widget"));
    m_scenarioInfoDock = addDock(m_scenarioInfo, QStringLiteral("Info Dialog"), Qt::RightDockWidgetArea, true);
    m_scenarioInfoDock->setWindowTitle(QString());
    m_scenarioInfoDock->setGeometry(
        QRect(QPoint(width() / 2 + 10, height() / 2 + 10), m_scenarioInfo->sizeHint()));
    // This is the connection that the signal blocker in showNetworkInfo and showDescription
    // silences while text is filled in.
    connect(m_networkInfo, &CInfoDialog::updateText, this, &CAppWindow::updateNetworkInfo);
    m_physicalLocationDialog = new CPhysicalLocationDialog(nullptr, QStringLiteral("Physical Location"));
    m_physicalLocationDock = addDock(m_physicalLocationDialog, QStringLiteral("Physical Location:"), Qt::RightDockWidgetArea, true);
    m_physicalLocationDock->resize(m_physicalLocationDialog->sizeHint());
    m_pduListWindow = new CPDUListWindow(nullptr, QStringLiteral("PDU List Window"), m_userCreatedPdu);
    m_pduListDock = addDock(m_pduListWindow, QStringLiteral("PDU List Window:"), Qt::BottomDockWidgetArea, false);
    m_pduListDock->setWindowTitle(tr("PDU List Window"));
    connect(m_scenarioInfo, &CInfoDialog::updateText, m_userCreatedPdu, &CUserCreatedPDU::setScenarioDescription);
    // Firing or removing a user PDU changes what the panel lists.
    connect(m_userCreatedPdu, &CUserCreatedPDU::clearEventList, m_simulationPanel, &CSimulationPanel::clearEventList);
    connect(m_userCreatedPdu, &CUserCreatedPDU::refreshEventList, m_simulationPanel, &CSimulationPanel::refreshEventList);
}

// Looks among the view area's direct children, where addDock and createDockWindow put their docks.
// Returns null for an unknown label.
QDockWidget* CAppWindow::dockWindow(const QString& label) const
{
    return m_viewArea->findChild<QDockWidget*>(label, Qt::FindDirectChildrenOnly);
}

// Unlike addDock, this names and titles the dock after its widget and shows it at once. A null
// widget gives null back and makes no dock. The event filter is installed here too, so these docks
// also keep clear of the switch.
QDockWidget* CAppWindow::createDockWindow(QWidget* widget, Qt::DockWidgetArea area, bool closable, bool resizable)
{
    if (!widget)
        return nullptr;
    auto* dock = new QDockWidget(m_viewArea);
    QDockWidget::DockWidgetFeatures features = QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable;
    if (closable)
        features |= QDockWidget::DockWidgetClosable;
    dock->setFeatures(features);
    dock->setObjectName(widget->objectName());
    dock->setWindowTitle(widget->windowTitle());
    dock->setWidget(widget);
    widget->show();
    // The size hint is read after the widget is set and shown, so it includes the contents. The
    // dock is then frozen at that size.
    if (!resizable)
        dock->setFixedSize(dock->sizeHint());
    m_viewArea->addDockWidget(area, dock);
    dock->installEventFilter(this);
    dock->show();
    return dock;
}

// Swaps the toolbars and recolours the bar to match: green for simulation, red for realtime. It
// changes the appearance only; the mode itself is read from the switch.
void CAppWindow::showModeToolbar(bool simulation)
{
    if (!m_realtimeToolbar || !m_simulationToolbar)
        return;
    m_realtimeToolbar->setVisible(!simulation);
    m_simulationToolbar->setVisible(simulation);
    QPalette palette = m_RSFrame->palette();
    palette.setColor(QPalette::Window, simulation ? QColor(0, 248, 174) : QColor(236, 31, 31));
    m_RSFrame->setPalette(palette);
    if (simulation)
        m_simulationToolbar->showClock();
}

// Asks isHidden and not isVisible, so the answer is also right while the main window itself is not
// on screen.
bool CAppWindow::isSimulationToolbarShown() const
{
    return m_simulationToolbar && !m_simulationToolbar->isHidden();
}

// The switch holds the mode. Before it exists the answer is false, so isRealtimeMode gives true at
// that stage.
bool CAppWindow::isSimulationMode() const
{
    return m_rsSwitch && !m_rsSwitch->isRealtime();
}

bool CAppWindow::isRealtimeMode() const
{
    return !isSimulationMode();
}

bool CAppWindow::isLogicalView() const
{
    return !isPhysicalView();
}

// Follows the same pattern as the mode: without a switch the view counts as logical.
bool CAppWindow::isPhysicalView() const
{
    return m_plSwitch && !m_plSwitch->isLogical();
}

void CAppWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    placeSwitches();
}

// The layout may get its real sizes only when the window appears, so the switches are placed again
// here.
void CAppWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    placeSwitches();
}

// Watches the docks of the view area and never swallows an event: each one goes on to the base
// class. The check for spontaneous events leaves out those from the window system, such as
// minimising the window, which do not mean that the panel was opened or closed.
bool CAppWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* dock = qobject_cast<QDockWidget*>(watched); dock && dock->parent() == m_viewArea) {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show)
            keepDockClearOfSwitch(dock);
        // The docked panel takes the right of the workspace: the devices stay in view.
        if (dock == m_simulationPanelDock && !event->spontaneous()
            && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
            keepDevicesInView(event->type() == QEvent::Show && !dock->isFloating());
        // The dock painted last counts as the current one, until that same dock is hidden or
        // closed. Hiding another dock does not change it.
        if (event->type() == QEvent::Paint)
            m_currentDock = dock;
        else if ((event->type() == QEvent::Hide || event->type() == QEvent::Close) && m_currentDock == dock)
            m_currentDock = nullptr;
        // Escape in a dock window still reaches the workspace's own Escape handling.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            if (CLogicalWorkspace* view = currentWorkspace() ? currentWorkspace()->logicalView() : nullptr) {
                // A fresh event with the same modifiers is sent to the view, while the original
                // continues to the dock, so both can react to the key.
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, static_cast<QKeyEvent*>(event)->modifiers());
                QCoreApplication::sendEvent(view, &escape);
            }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Called when the simulation panel's dock is shown or hidden; a floating panel counts as not shown
// because it takes no room from the view.
void CAppWindow::keepDevicesInView(bool panelShown)
{
    CLogicalWorkspace* view = currentWorkspace() ? currentWorkspace()->logicalView() : nullptr;
    if (!view)
        return;
    // The view takes its new width now, not when the layout's posted request comes.
    m_viewArea->layout()->activate();
    view->keepDevicesInView(panelShown);
}

// Returns null for a name that was never given to an action, so names must match the table in
// buildActions exactly, spaces included.
QAction* CAppWindow::action(const QString& objectName) const
{
    return findChild<QAction*>(objectName, Qt::FindDirectChildrenOnly);
}

// Searches the tool box at every depth, unlike action(), because its buttons may sit inside nested
// widgets.
QToolButton* CAppWindow::toolButton(const QString& objectName) const
{
    return m_toolBox->findChild<QToolButton*>(objectName);
}

// Null before the stack is built, while it is empty, or when the page shown is not a CWorkspace;
// callers have to check.
CWorkspace* CAppWindow::currentWorkspace() const
{
    return m_viewStack ? qobject_cast<CWorkspace*>(m_viewStack->currentWidget()) : nullptr;
}

// Documents get the workspace through its base type, which is why the methods below cast back to
// CWorkspace before they touch the stack.
std::unique_ptr<CNetworkWorkspace> CAppWindow::createWorkspace()
{
    return std::make_unique<CWorkspace>();
}

void CAppWindow::addWorkspaceWidget(CNetworkWorkspace* workspace)
{
    if (auto* widget = dynamic_cast<CWorkspace*>(workspace))
        m_viewStack->addWidget(widget);
}

// Undoes addWorkspaceWidget and, if this workspace is the wired one, its connections as well. A
// workspace that was never wired leaves the current wiring alone.
void CAppWindow::removeWorkspaceWidget(CNetworkWorkspace* workspace)
{
    if (auto* widget = dynamic_cast<CWorkspace*>(workspace)) {
        if (m_wired == widget) {
            for (const auto& connection : m_wiring)
                disconnect(connection);
            m_wiring.clear();
            m_toolBox->disconnectFromWorkspace();
            if (m_userCreatedPdu)
                m_userCreatedPdu->disconnectSignals();
            m_wired = nullptr;
        }
        m_viewStack->removeWidget(widget);
        // removeWidget takes the page out of the stack but leaves it as a child. Clearing the
        // parent makes sure the stack will not delete a widget that belongs to someone else.
        widget->setParent(nullptr);
        // The shared view pointer is cleared only if it names this workspace's view; another
        // document may have set it by now.
        if (currentLogicalView() == widget->logicalView())
            setCurrentLogicalView(nullptr);
    }
}

// Shows a workspace, starts it and, when reconnect is true, moves all the tool connections over to
// it. With reconnect false it stops after the start and leaves the existing wiring in place. A
// workspace that is not a CWorkspace is ignored.
void CAppWindow::connectWorkspaceSignals(CNetworkWorkspace* networkWorkspace, bool reconnect)
{
    auto* workspace = dynamic_cast<CWorkspace*>(networkWorkspace);
    if (!workspace)
        return;
    m_viewStack->setCurrentWidget(workspace);
    // The shown document takes the view the switch names.
    if (getPLSwitch() && !getPLSwitch()->isLogical())
        workspace->switchToPhysical();
    else
        workspace->switchToLogical();
    // The loop also stops the workspace being shown; the start after it sets that one going again,
    // so exactly one is left running.
    for (int i = 0; i < m_viewStack->count(); ++i)
        if (auto* other = qobject_cast<CWorkspace*>(m_viewStack->widget(i)))
            other->stop();
    workspace->start();
    if (!reconnect || !m_componentBox)
        return;
    // The old connections go first. Otherwise one click in the device box would reach the earlier
    // view as well, or reach the same view twice.
    for (const auto& connection : m_wiring)
        disconnect(connection);
    m_wiring.clear();
    CLogicalWorkspace* view = workspace->logicalView();
    m_wiring.push_back(connect(m_componentBox, &CNetworkComponentBox::signalDevSel, view, &CLogicalWorkspace::addItem));
    m_wiring.push_back(connect(m_componentBox, &CNetworkComponentBox::cancelled, view, &CLogicalWorkspace::cancelItem));
    m_wiring.push_back(connect(view, &CLogicalWorkspace::reset, m_componentBox, &CNetworkComponentBox::resetButtons));
    // A key press has no drop point, so a chosen model is placed at the fixed position 110, 71
    // with an empty picture. A code without a model goes through addItem instead, as a choice made
    // by mouse does.
    m_wiring.push_back(connect(m_componentBox, &CNetworkComponentBox::placeByKey, view,
        [view](const QString& code, Device::CDeviceDescriptor* model) {
            if (model)
                view->placeDevice(QPointF(110, 71), QPixmap(), model);
            else
                view->addItem(code, nullptr, false);
        }));
    m_wiring.push_back(connect(view, &CLogicalWorkspace::changePLToolBoxState, m_toolBox, &CPLToolBox_Impl::changeState));
    m_wiring.push_back(connect(workspace, &CWorkspace::updateToolbar, m_physicalToolbar, &CPhysicalToolbar::updateToolbar));
    // The bar names the place of the workspace now shown.
    if (isPhysicalView())
        workspace->switchToPhysical();
    if (m_simulationPanel)
        m_wiring.push_back(connect(view, &CLogicalWorkspace::pduInfoRequested, m_simulationPanel,
            [this](Traffic::CFrameInstance* frame) { m_simulationPanel->showPDUInfoWindow(frame); }));
    m_toolBox->connectToWorkspace(view);
    if (m_userCreatedPdu) {
        // Disconnecting before connecting keeps the PDU box from ending up with doubled
        // connections when the same window is wired again.
        m_userCreatedPdu->disconnectSignals();
        m_userCreatedPdu->connectSignals();
        // A device the user deletes takes its PDUs along; a closing document's devices do not.
        m_wiring.push_back(connect(view, &CLogicalWorkspace::deviceDeleted, m_userCreatedPdu,
            [this](Device::CDevice* device) { m_userCreatedPdu->deviceRemoved(device); }));
    }
    // The logical toolbar drives the clusters of the view and follows what it shows.
    if (!m_logicalToolbar) {
        // Recorded on this early way out as well, so removeWorkspaceWidget still knows which
        // workspace to disconnect.
        m_wired = workspace;
        return;
    }
    m_wiring.push_back(connect(m_logicalToolbar, &CLogicalToolbar::createCluster, view, &CLogicalWorkspace::createCluster));
    m_wiring.push_back(connect(m_logicalToolbar, &CLogicalToolbar::moveItem, view, &CLogicalWorkspace::moveItem));
    m_wiring.push_back(connect(m_logicalToolbar, &CLogicalToolbar::showCluster, view,
        qOverload<const QString&>(&CLogicalWorkspace::showClusterContents)));
    m_wiring.push_back(connect(view, &CLogicalWorkspace::signalClusterForward, m_logicalToolbar, &CLogicalToolbar::slotClusterForward));
    m_wiring.push_back(connect(view, &CLogicalWorkspace::clusterCreated, m_logicalToolbar, &CLogicalToolbar::slotClusterCreated));
    m_wiring.push_back(connect(view, &CLogicalWorkspace::clusterLastDeleted, m_logicalToolbar, &CLogicalToolbar::slotClusterLastDeleted));
    // A newly wired workspace starts at the top cluster, so that the toolbar does not go on naming
    // a cluster of the previous document.
    m_logicalToolbar->showLevel1Cluster();
    m_wired = workspace;
}

// Qt stacks override cursors, so each call needs one matching restoreCursor; a missing one would
// leave the wait cursor on.
void CAppWindow::showWaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CAppWindow::restoreCursor()
{
    QApplication::restoreOverrideCursor();
}

void CAppWindow::clearAnimations()
{
    // The packets go before the document's canvas, which would otherwise free their pictures first.
    CAnimationController::instance()->clear();
}

void CAppWindow::addRichTextSearchPath(const QString& folder)
{
    RichText::addSearchPath(folder);
}

// Runs as a modal dialog on the stack, so it returns only when the dialog is closed.
void CAppWindow::optionsPreferences()
{
    CAdministrativeOptions dialog(this);
    dialog.exec();
}

// The print dialog is modeless and outlives this call, which is why it is made on the heap and
// deletes itself when closed.
void CAppWindow::filePrint()
{
    auto* dialog = new CPrintDlgCX4(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(false);
    dialog->show();
}

// Brings the menus, toolbars and simulation panel in line with the stored options. The menu bar's
// font is set first and then each of the four menus, found by the names given in buildActions.
void CAppWindow::updateFonts()
{
    const COptions& options = COptions::instance();
    // Starts from the widget's present font and changes only size and family, so weight and style
    // are kept.
    auto apply = [](QWidget* widget, const COptions::CFont& stored) {
        QFont font = widget->font();
        font.setPointSize(stored.pointSize);
        font.setFamily(stored.family);
        widget->setFont(font);
    };
    apply(menuBar(), options.getFileMenuFont());
    for (const char* name : { "File Menu", "Edit Menu", "Options Menu", "Help Menu" })
        if (auto* menu = menuBar()->findChild<QMenu*>(QString::fromLatin1(name)))
            apply(menu, options.getFileMenuFont());
    apply(m_logicalToolbar, options.getWorkspaceFont());
    m_logicalToolbar->updateFonts();
    m_physicalToolbar->updateFonts();
    apply(m_realtimeToolbar, options.getWorkspaceFont());
    if (m_simulationToolbar)
        m_simulationToolbar->updateFonts();
    if (m_simulationPanel)
        m_simulationPanel->updateFonts();
}

void CAppWindow::setCaption(const QString& caption)
{
    setWindowTitle(caption);
}

QString CAppWindow::getCaption() const
{
    return windowTitle();
}

QString CAppWindow::applicationTitle() const
{
    return applicationBanner();
}

bool CAppWindow::isActivityWizardOpen() const
{
    return activityWizardEntry() && activityWizardEntry()->isOpen();
}

// Brings the window back to realtime mode with the device, description, PDU and location windows
// closed. The instruction window is hidden only when the caller asks for it and the document is an
// activity.
void CAppWindow::resetWindows(bool closeActivityWindows)
{
    auto* activity = dynamic_cast<CActivityFile*>(getNetworkFile());
    // The switches below must not be refused by the activity's own locks.
    const bool locking = activity && activity->getLockingTree() && activity->getLockingTree()->isEnabled();
    if (locking)
        activity->getLockingTree()->setEnabled(false);
    deviceWindows()->closeAllDeviceDialogs();
    // Goes through the button's own handler, so the change of mode runs as if the user had pressed
    // it. It is skipped when realtime is already on.
    if (!m_rsSwitch->isRealtime())
        m_rsSwitch->realtimeButton_released();
    if (closeActivityWindows && activity && activity->getInstructionDialog())
        activity->getInstructionDialog()->hideWindow();
    for (QDockWidget* dock : { m_networkInfoDock, m_scenarioInfoDock, m_pduInfoDock, m_customPduDock, m_physicalLocationDock })
        if (dock)
            dock->hide();
    closeAllDeviceTableWindows();
    // The locks come back only if they were on at the start; an activity whose locks were off
    // keeps them off.
    if (locking)
        activity->getLockingTree()->setEnabled(true);
}

void CAppWindow::resumeScheduler(CNetworkFile* document)
{
    resume(document);
}

// A document that is not modified never counts. A modified one counts when it holds a device, or
// failing that when its canvas still shows an icon; a modified but empty network is not worth a
// question.
bool CAppWindow::hasUnsavedWork() const
{
    CNetworkFile* document = getNetworkFile();
    // A network saved and not changed since has nothing to lose.
    if (document && !document->isModified())
        return false;
    if (document && document->getNetwork() && document->getNetwork()->getNumberOfDevices() > 0)
        return true;
    CWorkspace* workspace = currentWorkspace();
    return workspace && !workspace->logicalView()->icons().empty();
}

// Returns true when the caller may go on, and then leaves result alone. On false the caller must
// stop and return result: false after a save that failed or was called off, true when the user
// chose Cancel. The answers are button positions, 0 for Yes and 1 for No.
bool CAppWindow::askToSave(const QString& caption, bool* result)
{
    if (!hasUnsavedWork())
        return true;
    const int answer = prompt()->questionBox(CPrompt::EBoxKind::eInformation, suffixed(caption),
        tr("Any unsaved changes will be lost. Do you want to save your network?"),
        { tr("&Yes"), tr("&No"), tr("Cancel") }, 0, 2);
    if (answer == 0) {
        if (!fileSave()) {
            *result = false;
            return false;
        }
        return true;
    }
    if (answer == 1)
        return true;
    *result = true;
    return false;
}

// Ends a document's life and deletes it, so the caller's pointer is invalid afterwards. It copes
// with null and with a document that is not the current one; for that case the shared steps, such
// as closing device windows and leaving simulation mode, are skipped.
void CAppWindow::releaseNetworkFile(CNetworkFile* document)
{
    if (!document)
        return;
    if (isSimulationMode() && getNetworkFile() == document) {
        // The recorded events name this document's devices: they go before it does.
        m_rsSwitch->showRealtimeMode();
        m_simulationPanel->closePDUInfoWindow();
        m_simulationPanelDock->hide();
        if (Simulation::CSimulation* simulation = Simulation::getSimulation())
            simulation->setSimulationMode(false);
    }
    // The scheduler is stopped before windows and devices go, so no simulated event runs in a
    // half-closed network.
    if (document->getScheduler())
        document->getScheduler()->pause();
    // The shown network's device windows go with it.
    if (getNetworkFile() == document)
        deviceWindows()->closeAllDeviceDialogs();
    if (getNetworkFile() == document)
        setNetworkFile(nullptr);
    // Cancels a placement still in progress in the view while the document and its workspace
    // exist.
    if (CWorkspace* workspace = dynamic_cast<CWorkspace*>(document->getWorkspace()))
        workspace->logicalView()->cancelItem();
    delete document;
}

// Expects the previous document to have been released already, as it just replaces the pointer.
// The document becomes current before the wiring and the resume, and the description dock is
// updated at the end from the new one.
void CAppWindow::installNewDocument(CNetworkFile* document)
{
    resetCommandLogView();
    setNetworkFile(document);
    connectWorkspaceSignals(document->getWorkspace(), true);
    resume(document);
    updateDescriptionDock();
}

// Kind 1 picks the scenario's box and dock; any other value picks the network's. Signals are
// blocked while the text is filled in, so showing a description is not taken for an edit.
void CAppWindow::showDescription(const QString& caption, const QString& text, int kind)
{
    CInfoDialog* editor = kind == 1 ? m_scenarioInfo : m_networkInfo;
    QDockWidget* dock = kind == 1 ? m_scenarioInfoDock : m_networkInfoDock;
    if (!editor || !dock)
        return;
    dock->setWindowTitle(caption);
    const QSignalBlocker quiet(editor);
    editor->m_txtInfo->setHtml(text);
    dock->show();
    dock->raise();
}

void CAppWindow::hideScenarioDescription()
{
    if (m_scenarioInfoDock)
        m_scenarioInfoDock->hide();
}

// Both chances to back out, the save question and the wizard, come before anything is released.
// After that point the old network is gone and a blank one takes its place.
bool CAppWindow::fileNew()
{
    bool result = true;
    if (!askToSave(tr("New"), &result))
        return result;
    if (isActivityWizardOpen() && !activityWizardEntry()->leave())
        return false;
    releaseNetworkFile(getNetworkFile());
    installNewDocument(new CNetworkFile());
    setWindowTitle(applicationBanner());
    return true;
}

// Chooses the starting folder. A saved document offers its own folder. Otherwise it is the saves
// folder, unless that does not exist, no folder was used before and the labs folder is there; then
// it is the labs.
bool CAppWindow::fileOpen()
{
    bool result = true;
    if (!askToSave(tr("Open"), &result))
        return result;
    QString folder = QStringLiteral("../SAVES");
    const QString labs = labsDirectory();
    if (CNetworkFile* document = getNetworkFile(); document && !document->getFilePath().isEmpty())
        folder = QFileInfo(document->getFilePath()).absolutePath();
    else if (!QFileInfo(folder).isDir() && FileDialogStart::lastFolder().isEmpty() && QFileInfo(labs).isDir())
        folder = labs; // a newcomer's first network is a lab of the guide
    QList<QUrl> places;
    // The labs folder is offered as a shortcut in the dialog whenever it exists, wherever the
    // dialog starts.
    if (QFileInfo(labs).isDir())
        places.push_back(QUrl::fromLocalFile(labs));
    const QString name = guiSeam()->openFileName(this, tr("Choose a file to open"), folder,
        tr("Corvalumenix 4 File (*.cxa *.cxn)"), places);
    if (name.isEmpty())
        return false;
    return fileOpen(name);
}

// Puts the reason below the message after an empty line; with no reason the message stays as it
// is.
QString CAppWindow::withReason(const QString& invalid, const QString& why)
{
    return why.isEmpty() ? invalid : invalid + QStringLiteral("\n\n") + why;
}

// Looks at the root element first and decides by it which kind of document to build. The new
// document is loaded completely before the old one is released, so a refused file costs the user
// nothing. This overload does not ask about unsaved work; the dialog version above has done that.
bool CAppWindow::fileOpen(const QString& name)
{
    const QString invalid = tr("The file %1 is not a valid Corvalumenix file.").arg(name);
    QString root;
    bool hasRoot = false;
    bool readable = false;
    {
        // The inner block limits the wait cursor to the reading, so it is gone before a warning
        // opens.
        CWaitCursor wait;
        readable = readRoot(name, &root, &hasRoot);
    }
    // A file that cannot be read, decoded or that holds no document opens nothing: the answer is false.
    if (!readable) {
        prompt()->warning(suffixed(tr("Invalid File")), invalid);
        return false;
    }
    if (!hasRoot)
        return false;
    if (isActivityWizardOpen() && !activityWizardEntry()->leave())
        return false;
    // Any other root is taken for an activity. A file that is neither fails in openActivity's own
    // load and brings up the same warning.
    if (root != QLatin1String("CORVALUMENIX"))
        return openActivity(name, invalid);
    qCDebug(lcAppWindow).noquote() << "CX Regular File";
    CNetworkFile* old = getNetworkFile();
    // The old network stands still while the new file loads; it is resumed further down if the
    // file is refused.
    if (old && old->getScheduler())
        old->getScheduler()->pause();
    auto* document = new CNetworkFile();
    if (document->openFile(name)) {
        qCDebug(lcAppWindow).noquote() << "CX Regular File opened successfully";
        // The new network must not run before its workspace is wired; installNewDocument resumes
        // it.
        if (document->getScheduler())
            document->getScheduler()->pause();
        releaseNetworkFile(old);
        installNewDocument(document);
        setWindowTitle(applicationBanner() + QStringLiteral(" - ") + QFileInfo(name).absoluteFilePath());
        return true;
    }
    // The reason is copied out first, because the next line deletes the document that holds it.
    const QString why = document->getLastError();
    releaseNetworkFile(document);
    // Makes the old document current again and wires its workspace anew before it resumes, since
    // loading the other file may have changed what is shown.
    if (old) {
        setNetworkFile(old);
        connectWorkspaceSignals(old->getWorkspace(), true);
        resume(old);
        updateDescriptionDock();
    }
    qCDebug(lcAppWindow).noquote() << why;
    prompt()->warning(suffixed(tr("Invalid File")), withReason(invalid, why));
    return false;
}

// Follows the same plan as a network file, but has to set the current document by hand before each
// release, because the activity has put itself in that place.
bool CAppWindow::openActivity(const QString& name, const QString& invalid)
{
    qCDebug(lcAppWindow).noquote() << "CX Activity File";
    CNetworkFile* old = getNetworkFile();
    if (old && old->getScheduler())
        old->getScheduler()->pause();
    // A new activity installs itself as it is built: the old document comes back when the file is refused.
    auto* activity = new CActivityFile();
    if (activity->openFile(name)) {
        activity->pauseSchedulers();
        // releaseNetworkFile does its full clean-up only for the current document. Making the old
        // one current again lets its device windows close and simulation mode end before it is
        // deleted.
        setNetworkFile(old);
        releaseNetworkFile(old);
        installNewDocument(activity);
        setWindowTitle(applicationBanner() + QStringLiteral(" - ") + QFileInfo(name).absoluteFilePath());
        // The activity starts only after it is installed and wired, and the locked views are
        // applied last, to the window as the activity has left it.
        activity->startActivity();
        applyLockedViews(this);
        return true;
    }
    const QString why = activity->getLastError();
    // Makes sure the refused activity is the current document, so that its release also clears the
    // current pointer before the old one is put back.
    setNetworkFile(activity);
    releaseNetworkFile(activity);
    if (old) {
        setNetworkFile(old);
        connectWorkspaceSignals(old->getWorkspace(), true);
        resume(old);
        updateDescriptionDock();
    }
    qCDebug(lcAppWindow).noquote() << why;
    prompt()->warning(suffixed(tr("Invalid File")), withReason(invalid, why));
    return false;
}

// A document that has no path yet goes through the file dialog, so false can mean a failed write,
// a cancelled dialog or no document.
bool CAppWindow::fileSave()
{
    CNetworkFile* document = getNetworkFile();
    if (!document)
        return false;
    if (document->getFilePath().isEmpty())
        return fileSaveAs();
    return document->saveFile(document->getFilePath());
}

bool CAppWindow::fileSaveAs()
{
    CNetworkFile* document = getNetworkFile();
    if (!document)
        return false;
    // The dialog starts at the document's own file if it has one, so confirming it saves under the
    // same name; a new document starts in the saves folder.
    const QString start = document->getFilePath().isEmpty() ? QStringLiteral("../SAVES")
                                                             : QFileInfo(document->getFilePath()).absoluteFilePath();
    const QString name = guiSeam()->saveFileName(this, tr("Choose a filename to save under"), start,
        dynamic_cast<CActivityFile*>(document) ? tr("Corvalumenix 4 Activity File (*.cxa)")
                                                : tr("Corvalumenix 4 Network File (*.cxn)"));
    if (name.isEmpty())
        return false;
    return document->saveFile(name);
}

// Goes through closeEvent, so leaving by the menu asks the same questions as closing the window.
void CAppWindow::fileExit()
{
    close();
}

void CAppWindow::helpAbout()
{
    openHelpPage(QStringLiteral("about.htm"));
}

// The dialog is made on first use and kept. It is given a function and not a view, so it works on
// whichever workspace is shown at the time, also after another file was opened.
bool CAppWindow::Palette()
{
    if (!m_paletteDialog)
        m_paletteDialog = new CPaletteDialog(this, [this]() -> CLogicalWorkspace* {
            CWorkspace* workspace = currentWorkspace();
            return workspace ? workspace->logicalView() : nullptr;
        });
    m_paletteDialog->show();
    m_paletteDialog->applyFill();
    return true;
}

// Answers true even when there is no document to copy from, as do paste and the three zoom methods
// without a workspace.
bool CAppWindow::editCopy()
{
    // The document reads the devices it copies under the engine lock.
    if (CNetworkFile* document = getNetworkFile())
        document->copySelection();
    return true;
}

bool CAppWindow::editPaste()
{
    // The document pauses the scheduler while the copies join the network.
    if (CNetworkFile* document = getNetworkFile())
        document->pasteSelection();
    return true;
}

bool CAppWindow::zoomIn()
{
    if (CWorkspace* workspace = currentWorkspace())
        workspace->zoomIn();
    return true;
}

bool CAppWindow::zoomOut()
{
    if (CWorkspace* workspace = currentWorkspace())
        workspace->zoomOut();
    return true;
}

bool CAppWindow::zoomReset()
{
    if (CWorkspace* workspace = currentWorkspace())
        workspace->zoomReset();
    return true;
}

// Settles every question before it changes anything, so an ignored event leaves the window as it
// was. An open wizard decides in place of the save question. The document is only paused here; the
// destructor deletes it.
void CAppWindow::closeEvent(QCloseEvent* event)
{
    if (isActivityWizardOpen()) {
        if (!activityWizardEntry()->leave()) {
            event->ignore();
            return;
        }
    } else if (hasUnsavedWork()) {
        const int answer = prompt()->questionBox(CPrompt::EBoxKind::eInformation, suffixed(tr("Exit")),
            tr("Any unsaved changes will be lost. Do you want to save your work?"),
            { tr("&Yes"), tr("&No"), tr("Cancel") }, 0, 2);
        // Yes lets the window close only if the save succeeds, so a failed write or a cancelled
        // file dialog keeps it open with the work still there.
        if (answer == 2 || (answer == 0 && !fileSave())) {
            event->ignore();
            return;
        }
    }
    if (CNetworkFile* document = getNetworkFile(); document && document->getScheduler())
        document->getScheduler()->pause();
    // Both closing marks are set before the device windows are shut, so code that runs during the
    // closing can already see them.
    m_closing = true;
    setWorkspaceClosing(true);
    deviceWindows()->closeAllDeviceDialogs();
    QMainWindow::closeEvent(event);
}
