/*
 * Runs the window in which an author edits an activity. CWizardEntry checks the password or builds
 * a new activity, then creates the one CActivityWizard. Widget signals write edits straight into
 * the CActivityFile, and the refresh methods fill the widgets from it, with m_filling and signal
 * blockers keeping a fill from being taken for an edit. The networks are shown in the main window,
 * where a badge leads back to the wizard; coming back pauses the schedulers and rebuilds the page
 * on view, since the network may have changed.
 */
#include "gui/activity/ActivityWizard.h"

#include "activity/Pool.h"
#include "activity/Variable.h"
#include "activity/VariableManager.h"
#include "documents/ActivityFile.h"
#include "documents/DocumentHost.h"
#include "documents/InstructionWindow.h"
#include "documents/Options.h"
#include "documents/Prompt.h"
#include "engine/core/Assessment.h"
#include "engine/core/DeviceBase.h"
#include "engine/core/IpAddress.h"
#include "engine/core/Scenario.h"
#include "engine/core/Scheduler.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Network.h"
#include "gui/activity/CheckAnswerPage.h"
#include "gui/activity/LockingTree.h"
#include "gui/activity/WorkspaceCorners.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/InterfaceLocks.h"
#include "gui/shell/ModeBars.h"
#include "gui/shell/WizardEntry.h"

#include <QtCore/QFileInfo>
#include <QtGui/QBitmap>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QTextCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <memory>
#include <set>

using Activity::CPool;
using Activity::EPoolKind;

namespace {

// The open wizard or null. The constructor sets it, and exitWizard() or the destructor clears it;
// a second wizard is refused while it is set.
CActivityWizard* g_wizard = nullptr;

// The badge's own picture: a pointed wizard's hat on a pale yellow plate.
QPixmap hatPicture()
{
    QPixmap picture(184, 56);
    // The transparent ground matters beyond looks: setLabel() takes the badge's mask from it, so
    // the corners outside the plate are cut off.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 100, 40), 1.5));
    p.setBrush(QColor(250, 225, 120));
    p.drawRoundedRect(QRectF(1, 1, 182, 54), 10, 10);
    QPainterPath hat;
    // The hat and its brim stay left of x 37, and the two lines of text start at x 36.
    hat.moveTo(6, 48);
    hat.lineTo(20, 8);
    hat.lineTo(34, 48);
    hat.closeSubpath();
    p.setBrush(QColor(90, 60, 170));
    p.setPen(QPen(QColor(50, 30, 110), 1));
    p.drawPath(hat);
    p.drawEllipse(QRectF(3, 44, 34, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 80));
    for (const QPointF& star : { QPointF(19, 26), QPointF(24, 38), QPointF(15, 40) })
        p.drawEllipse(star, 2, 2);
    return picture;
}

// The padlock beside "Password": its shackle closed when the activity has a password.
QPixmap padLockPicture(bool closed)
{
    QPixmap picture(20, 20);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 2));
    p.setBrush(Qt::NoBrush);
    // drawArc() counts in sixteenths of a degree from three o'clock, so 180 * 16 draws the upper
    // half circle. Closed, the shackle sits centred over the body, from x 5 to 15; open, it is
    // moved 4 pixels right and 2 up.
    if (closed)
        p.drawArc(QRectF(5, 2, 10, 12), 0, 180 * 16);
    else
        p.drawArc(QRectF(9, 0, 10, 12), 0, 180 * 16);
    p.drawLine(QPointF(closed ? 5 : 19, 8), QPointF(closed ? 5 : 19, 10));
    p.drawLine(QPointF(15, 8), QPointF(15, 10));
    p.setPen(QPen(QColor(110, 80, 10), 1));
    p.setBrush(closed ? QColor(220, 170, 40) : QColor(200, 200, 200));
    p.drawRoundedRect(QRectF(3, 9, 14, 10), 2, 2);
    p.setBrush(QColor(60, 40, 0));
    p.drawEllipse(QPointF(10, 14), 1.5, 1.5);
    return picture;
}

QString suffixed(const QString& title)
{
    return title + QStringLiteral(" -- Corvalumenix 4.11");
}

// The main window may be null, and the callers here test for it.
CAppWindow* mainWin()
{
    return mainWindow();
}

// The wizard's entry from the main window: the password, the answer network, then the wizard.
class CWizardEntry : public CActivityWizardEntry
{
public:
    // Takes one of two paths. A document that is already an activity is edited in place once its
    // password is given. For another document, or none, a new activity is built and installed,
    // with the current network as its answer network if the author wants that.
    void open(CAppWindow* main) override
    {
        if (CActivityWizard::current() || !main)
            return;
        CNetworkFile* document = main->getNetworkFile();
        auto* activity = dynamic_cast<CActivityFile*>(document);
        if (activity) {
            if (activity->hasPassword()) {
                bool ok = false;
                const QString typed = guiSeam()->textInput(main, suffixed(QObject::tr("Password?")),
                    QObject::tr("Please enter the password: "), true, &ok);
                // Cancelling and an empty entry both end here without a message; only a wrong
                // password gets the warning.
                if (!ok || typed.isEmpty())
                    return;
                // The activity keeps only the password's crypt form.
                if (!activity->checkPassword(typed)) {
                    prompt()->warning(suffixed(QObject::tr("Incorrect Password")),
                        QObject::tr("The password you entered is incorrect!"));
                    return;
                }
            }
            main->resetWindows(false);
            show(main, activity);
            return;
        }
        bool useAsAnswer = false;
        // With no network or no devices there is nothing worth keeping as an answer, so the
        // question is left out and useAsAnswer stays false.
        if (document && document->getNetwork() && document->getNetwork()->getNumberOfDevices() > 0) {
            const int answer = prompt()->questionBox(CPrompt::EBoxKind::eQuestion,
                suffixed(QObject::tr("Use as Answer Network?")),
                QObject::tr("Do you want to use the current network as the answer network?"),
                { QObject::tr("&Yes"), QObject::tr("&No"), QObject::tr("&Cancel") }, 0, 2);
            // Only Yes (0) and No (1) go on. Cancel gives up before a window is reset or a
            // document replaced.
            if (answer != 0 && answer != 1)
                return;
            useAsAnswer = answer == 0;
        }
        main->resetWindows(true);
        // Stops the clock of the old network before the new activity takes its place.
        if (document && document->getScheduler())
            document->getScheduler()->pause();
        // A new activity installs itself as it is built.
        auto* created = new CActivityFile();
        if (useAsAnswer && !created->setAnswerNetwork(document)) {
            main->setNetworkFile(created);
            main->releaseNetworkFile(created);
            main->installNewDocument(document);
            prompt()->warning(suffixed(QObject::tr("Activity Wizard")), created->getLastError());
            return;
        }
        // The new activity made itself the current one while it was built. The old document is put
        // back as the current one to be released, and after that the new activity is installed for
        // good.
        main->setNetworkFile(document);
        main->releaseNetworkFile(document);
        main->installNewDocument(created);
        main->setWindowTitle(applicationBanner());
        show(main, created);
    }

    bool isOpen() const override { return CActivityWizard::current() != nullptr; }

    // True means that the caller may go on: either no wizard is open or the author agreed to
    // leave. Passing false keeps exitWizard() from installing an empty network, so the activity is
    // still installed when this returns.
    bool leave() override
    {
        CActivityWizard* wizard = CActivityWizard::current();
        return !wizard || wizard->exitWizard(false) == 0;
    }

private:
    static void show(CAppWindow* main, CActivityFile* activity)
    {
        // The wizard has no parent and deletes itself on closing, so its pointer is not kept here.
        auto* wizard = new CActivityWizard(nullptr, activity, "Activity Wizard");
        const int top = main->menuBar() ? main->menuBar()->height() : 0;
        // Starts below the menu bar's height and has a least size of 808 by 658. A main window of
        // 1024 by 768 with a menu bar of 25 gives 1024 by 743 at height 25; one of 640 by 480
        // gives 808 by 658.
        wizard->setGeometry(QRect(0, top, std::max(main->width(), 808), std::max(main->height() - top, 658)));
        wizard->show();
    }
};

} // namespace

void installActivityWizard()
{
    // Static, because the address handed over must stay valid after this function returns.
    static CWizardEntry entry;
    setActivityWizardEntry(&entry);
}

// setLabel() also fixes the widget's size, so a new badge can be placed by its size at once.
// "Testing" stands on it until the wizard's constructor shows the answer network.
CActivityWizardIcon::CActivityWizardIcon(QWidget* parent, const char* name)
    : QWidget(parent)
{
    setObjectName(QLatin1String(name ? name : "Activity Wizard Icon"));
    setCursor(Qt::PointingHandCursor);
    setLabel(tr("Testing"));
}

// Starts from a fresh hat picture each time, since text painted into the old pixmap could not be
// taken out again.
void CActivityWizardIcon::setLabel(const QString& text)
{
    m_label = text;
    m_picture = hatPicture();
    QPainter p(&m_picture);
    QFont verdana(QStringLiteral("Verdana"), 10);
    verdana.setBold(true);
    p.setFont(verdana);
    p.setPen(QColor(0, 0, 3));
    // With the picture at 184 by 56, both lines are 144 pixels wide from x 36; the upper one
    // covers y 14 to 30 and the lower one y 32 to 48.
    const int width = m_picture.width();
    const int height = m_picture.height();
    // Two centred lines right of the hat.
    p.drawText(QRect(36, height - 42, width - 40, 16), Qt::AlignCenter | Qt::TextDontClip, tr("Activity Wizard"));
    p.drawText(QRect(36, height - 24, width - 40, 16), Qt::AlignCenter | Qt::TextDontClip, text);
    // The painter has to let go of the pixmap before the mask is read from it.
    p.end();
    // The mask shapes the widget itself: clicks on the cut-off corners go to what lies beneath.
    setMask(m_picture.mask());
    setFixedSize(m_picture.size());
    update();
}

// Acts on the press and does not wait for the release. The wizard's deIconize() is connected to
// this signal.
void CActivityWizardIcon::mousePressEvent(QMouseEvent* event)
{
    emit iconClicked();
    QWidget::mousePressEvent(event);
}

void CActivityWizardIcon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, m_picture);
}

CActivityWizard* CActivityWizard::current()
{
    return g_wizard;
}

// Expects an activity that is not null and lives as long as the wizard uses it. It first quiets
// the activity, then fills fields and connects signals, with the feedback texts put in before
// their handlers are connected so that loading them stores nothing. The answer network is shown at
// the end, when the badge and the variable manager are ready.
CActivityWizard::CActivityWizard(QWidget* parent, CActivityFile* activity, const char* name, Qt::WindowFlags flags)
    : Activity_Wizard(parent, name, flags)
    , m_activity(activity)
{
    g_wizard = this;
    // close() also disposes of the object, so after exitWizard() has returned 0 the wizard must
    // not be used any more.
    setAttribute(Qt::WA_DeleteOnClose);
    // These texts fill the cells and the mode boxes, and VM_variableTableValueChanged() compares
    // against them to tell the modes apart. Keeping one translated copy makes both sides agree.
    m_entireRangeText = tr("Entire Range");
    m_randomText = tr("Random");
    m_elementPositionText = tr("Element Position");
    m_numberText = tr("Number");
    m_stringText = tr("String");
    m_ipText = tr("IP");
    // The activity holds still while the author works: its clock stops and its results go.
    if (CInstructionWindow* instructions = m_activity->getInstructionDialog()) {
        instructions->hideWindow();
        instructions->stopTimer();
    }
    // A results page of another activity is left alone.
    if (CCheckAnswerPage* results = CCheckAnswerPage::current(); results && results->activity() == m_activity)
        delete results;
    m_activity->setTimeUp(false);
    m_completedFeedbackTF->setPlainText(m_activity->getCompletedFeedback());
    m_incompletedFeedbackTF->setPlainText(m_activity->getIncompleteFeedback());
    // The filter gives the navigation buttons their raised look under the mouse.
    for (QAbstractButton* button : m_navigationBtnGrp->buttons())
        button->installEventFilter(this);
    connect(m_navigationBtnGrp, &QButtonGroup::idClicked, this, &CActivityWizard::changePage);

    // Without a main window no badge is made, and iconize() and placeBadge() then do nothing.
    if (CAppWindow* main = mainWin()) {
        m_icon = new CActivityWizardIcon(main);
        placeBadge();
        // The badge keeps its corner of the workspace as the main window changes size.
        if (auto* workspace = main->findChild<QWidget*>(QStringLiteral("m_pWorkSpaceWnd")))
            workspace->installEventFilter(this);
        m_icon->show();
        m_icon->raise();
        connect(m_icon, &CActivityWizardIcon::iconClicked, this, &CActivityWizard::deIconize);
    }

    // The first fill comes before the connections below, and later fills are covered by m_filling.
    refreshInstructionPage();
    connect(m_txtInstruction, &QTextEdit::textChanged, this, &CActivityWizard::m_txtInstruction_textChanged);
    connect(m_instructionTabs, &QTabWidget::currentChanged, this, &CActivityWizard::m_instructionTabsChanged);
    connect(m_instPrevBtn, &QPushButton::clicked, this, &CActivityWizard::m_instPrevBtn_clicked);
    connect(m_instNextBtn, &QPushButton::clicked, this, &CActivityWizard::m_instNextBtn_clicked);
    connect(m_instInsertBtn, &QPushButton::clicked, this, &CActivityWizard::m_instInsertBtn_clicked);
    connect(m_instRemoveBtn, &QPushButton::clicked, this, &CActivityWizard::m_instRemoveBtn_clicked);
    connect(m_showAnsNetBtn, &QPushButton::clicked, this, &CActivityWizard::m_showAnsNetBtn_clicked);
    connect(m_exportAnsNetBtn, &QPushButton::clicked, this, &CActivityWizard::m_exportAnsNetBtn_clicked);
    connect(m_importAnsNetBtn, &QPushButton::clicked, this, &CActivityWizard::m_importAnsNetBtn_clicked);
    connect(m_viewFilterGroup, &QButtonGroup::idClicked, this, &CActivityWizard::m_viewFilterGrpBox_clicked);
    connect(m_timeSettingsGroup, &QButtonGroup::idClicked, this, &CActivityWizard::m_timeSettingsGrpBox_clicked);
    connect(m_showInitNetworkBtn, &QPushButton::clicked, this, &CActivityWizard::m_showInitNetworkBtn_clicked);
    connect(m_exportInitNetBtn, &QPushButton::clicked, this, &CActivityWizard::m_exportInitNetBtn_clicked);
    connect(m_importInitNetBtn, &QPushButton::clicked, this, &CActivityWizard::m_importInitNetBtn_clicked);
    connect(m_copyAnsNetBtn, &QPushButton::clicked, this, &CActivityWizard::m_copyAnsNetBtn_clicked);
    connect(m_completedFeedbackTF, &QTextEdit::textChanged, this, &CActivityWizard::m_completedFeedbackTF_textChanged);
    connect(m_incompletedFeedbackTF, &QTextEdit::textChanged, this, &CActivityWizard::m_incompletedFeedbackTF_textChanged);
    // Covers the typed cells. The combo boxes in column 0 are cell widgets, which do not raise
    // cellChanged, so fillTestTable() connects each of them on its own.
    connect(m_PDUTable, &QTableWidget::cellChanged, this, &CActivityWizard::m_PDUTable_valueChanged);
    connect(m_comparatorTreeLV, &QTreeWidget::itemChanged, this, &CActivityWizard::treeItemChanged);
    connect(m_initialTreeLV, &QTreeWidget::itemChanged, this, &CActivityWizard::treeItemChanged);
    for (QTreeWidget* list : { m_comparatorTreeLV, m_initialTreeLV }) {
        // The feedback cell opens its editor wherever it is double-clicked; the label only where a value
        // stands in it.
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Mouse events reach the viewport and not the tree widget itself, so the double-click
        // needs a filter here. The filter for keys is set on the tree in setupVariablePage().
        list->viewport()->installEventFilter(this);
        // The feedback column reaches the list's right edge, however short its texts.
        list->header()->setStretchLastSection(true);
        list->header()->setSectionResizeMode(1, QHeaderView::Stretch);
        // Passes the open or closed state on to the item, so that it does not live in the widget
        // alone, which is cleared at each refresh.
        connect(list, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem* item) {
            if (auto* compare = dynamic_cast<CCheckListCompareItem*>(item))
                compare->takeOpen(true);
        });
        connect(list, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* item) {
            if (auto* compare = dynamic_cast<CCheckListCompareItem*>(item))
                compare->takeOpen(false);
        });
    }

    // The locking tree is a view of the activity's saved tree: the wizard owns the widget, the document the
    // locks, so nothing of the document goes with the wizard.
    m_lockingTree = new CLockingTree(m_activity, m_lockingTab, "Locking Tree");
    // Hidden, not deleted: the real tree takes the place of the form's placeholder in the same
    // layout.
    m_lockingTreePlaceHolder->hide();
    m_lockingTabLayout->addWidget(m_lockingTree);

    // Each change of a spin box stores the whole time again. showTiming() blocks these signals
    // while it loads the three values.
    connect(m_hrSpin, &QSpinBox::valueChanged, this, &CActivityWizard::setTimeSettings);
    connect(m_minSpin, &QSpinBox::valueChanged, this, &CActivityWizard::setTimeSettings);
    connect(m_secSpin, &QSpinBox::valueChanged, this, &CActivityWizard::setTimeSettings);
    connect(m_enablePassBtn, &QPushButton::clicked, this, &CActivityWizard::m_enablePassBtn_clicked);
    connect(m_disablePassBtn, &QPushButton::clicked, this, &CActivityWizard::m_disablePassBtn_clicked);
    // The fields stay empty: the activity keeps only the password's crypt form, and the padlock tells.
    showPadLock(m_activity->hasPassword());

    m_activity->pauseSchedulers();
    // This also fetches m_variableManager, which the page changes and the variable tables use
    // without a null test, so it has to run before the author can press a button.
    setupVariablePage();
    // The wizard keeps its own font but takes the preferences' activity font family and size.
    const COptions::CFont& preferred = COptions::instance().getActivityFont();
    QFont font = this->font();
    // An empty family or a size of zero or less counts as not set and leaves that part of the font
    // as it is.
    if (!preferred.family.isEmpty())
        font.setFamily(preferred.family);
    if (preferred.pointSize > 0)
        font.setPointSize(preferred.pointSize);
    setFont(font);

    // Called directly to start on the answer network. It needs the badge made above, as it also
    // changes the badge's text.
    m_showAnsNetBtn_clicked();
    // removeTab() takes the page out of the tabs but does not delete it, so its widgets still
    // exist.
    m_initNetTabs->removeTab(m_initNetTabs->indexOf(initSetupTab));
}

// Closing only schedules the deletion, so another wizard may have registered itself by now; the
// pointer is cleared only if it is still this one.
CActivityWizard::~CActivityWizard()
{
    if (g_wizard == this)
        g_wizard = nullptr;
    // The badge is a child of the main window and would stay there after the wizard is gone.
    delete m_icon;
}

// Places by the badge's present size, so a new label has to be set before this is called.
void CActivityWizard::placeBadge()
{
    if (CAppWindow* main = mainWin(); main && m_icon)
        m_icon->move(badgePosition(main, m_icon->size()));
}

// Serves several kinds of watched widgets in turn: the workspace, the navigation buttons, the
// variable tables and the two trees with their viewports. Returning true swallows the event, false
// lets the widget have it, and what matches nothing goes to the base class.
bool CActivityWizard::eventFilter(QObject* watched, QEvent* event)
{
    // Only the badge moves along; the workspace still has to handle its own resize, hence the
    // false.
    if ((event->type() == QEvent::Resize || event->type() == QEvent::Move)
        && watched->objectName() == QLatin1String("m_pWorkSpaceWnd")) {
        placeBadge();
        return false;
    }
    if (auto* button = qobject_cast<QPushButton*>(watched); button && m_navigationBtnGrp->buttons().contains(button)) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
            // Flat while the mouse is away and raised while it is over the button.
            button->setFlat(event->type() == QEvent::Leave);
            return true;
        }
        return false;
    }
    // Delete acts on the stored entry and not on the cell text: in a table it removes the pool or
    // variable of the current row, in a tree it clears the variable of the current item.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        for (QTableWidget* table : { m_numberPoolTbl, m_stringPoolTbl, m_ipPoolTbl, m_variableTbl }) {
            if (watched == table) {
                deleteTableRow(table);
                return true;
            }
        }
        for (QTreeWidget* list : { m_comparatorTreeLV, m_initialTreeLV }) {
            if (watched == list) {
                clearTreeVariable(list);
                return true;
            }
        }
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (QTreeWidget* list : { m_comparatorTreeLV, m_initialTreeLV }) {
            if (watched != list->viewport())
                continue;
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            QTreeWidgetItem* item = list->itemAt(at);
            // logicalIndexAt() gives -1 to the right of the last column. Such a click still counts
            // as column 1 when it lies at or past that column's left edge: with column 1 from x
            // 200 to 399, a click at 450 edits the feedback. Otherwise the column stays -1, which
            // editTreeCell() refuses.
            const int column = list->header()->logicalIndexAt(at.x()) >= 0 ? list->header()->logicalIndexAt(at.x())
                : at.x() >= list->header()->sectionViewportPosition(1)    ? 1
                                                                          : -1;
            // The view decides a double-click by the cell it was pressed in; the cell under the pointer is
            // the one the author means.
            if (item && editTreeCell(list, item, column))
                return true;
        }
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        for (QTreeWidget* list : { m_comparatorTreeLV, m_initialTreeLV }) {
            if (watched == list && list->currentItem()) {
                // The label where the current cell is a value's, else the feedback.
                if (list->currentColumn() != 0 || !editTreeCell(list, list->currentItem(), 0))
                    editTreeCell(list, list->currentItem(), 1);
                return true;
            }
        }
    }
    return Activity_Wizard::eventFilter(watched, event);
}

// The id is that of the navigation button. Ids 0 to 5 change the page in the stack, while 6 to 8
// start the test, save or exit and leave the page as it is. Pages that depend on the networks or
// variables are filled again on each visit, because other pages and the main window can change
// them in between.
void CActivityWizard::changePage(int id)
{
    m_currentPage = id;
    switch (id) {
    case 0:
        m_contents->setCurrentIndex(0);
        break;
    case 1:
        refreshVariablePage();
        m_contents->setCurrentIndex(1);
        break;
    case 2:
        // The list beside the text is rebuilt here, as variables may have been added or removed on
        // the variables page.
        fillVariableUse(m_varInstruction);
        m_contents->setCurrentIndex(2);
        break;
    case 3:
        refreshAnswerPage();
        m_contents->setCurrentIndex(3);
        fillVariableUse(m_varAssessmentTree);
        break;
    case 4:
        refreshInitialPage();
        m_contents->setCurrentIndex(4);
        fillVariableUse(m_varInitialTree);
        break;
    case 5:
        m_contents->setCurrentIndex(5);
        break;
    case 6:
        enterTestMode();
        // Set only after the test is running. If it were set earlier, the wizard becoming active
        // during the switch would already ask whether to leave the test.
        m_testMode = true;
        break;
    case 7:
        if (CAppWindow* main = mainWin())
            main->fileSave();
        // Saving switches the main window's network: the author stays in the wizard.
        raise();
        activateWindow();
        break;
    case 8:
        exitWizard(true);
        break;
    default:
        break;
    }
}

// Shows the badge with a new text and brings it to the front; the wizard window itself is neither
// hidden nor minimised. The label comes first because it sets the size that placeBadge() works
// with.
void CActivityWizard::iconize(const QString& text)
{
    if (!m_icon)
        return;
    m_icon->setLabel(text);
    placeBadge();
    m_icon->show();
    m_icon->raise();
}

// Runs on a click on the badge and each time the wizard becomes active. The instruction page is
// always refreshed, and of the network pages the one on view is rebuilt, so that edits made in the
// main window show up.
void CActivityWizard::deIconize()
{
    m_activity->pauseSchedulers();
    refreshInstructionPage();
    if (m_contents->currentWidget() == Answer_Network)
        refreshAnswerPage();
    else if (m_contents->currentWidget() == Initial_Network)
        refreshInitialPage();
    activateWindow();
    raise();
    // All schedulers were paused above. If the activity has a network on show, the document host
    // is asked to resume it once the page is up to date.
    if (m_activity->getShownNetwork())
        documentHost()->resumeScheduler(m_activity);
}

// The badge changes first, then the activity is reset, and only then are the locks asked, so that
// the test starts in views the activity allows. The instruction window is activated last and so
// ends up in front of the main window.
void CActivityWizard::enterTestMode()
{
    iconize(tr("Test Activity"));
    m_activity->resetActivity();
    CAppWindow* main = mainWin();
    if (main)
        main->activateWindow();
    const QString quiet = messageSuppressionToken();
    // If the logical view is locked and the physical one is not, a test that would begin in the
    // logical view is moved to the physical one. With both locked the view stays as it is.
    if (main && isInterfaceLocked(QStringLiteral("Switching to Logical") + quiet)
        && !isInterfaceLocked(QStringLiteral("Switching to Physical") + quiet) && main->getPLSwitch()
        && main->getPLSwitch()->isLogical())
        main->getPLSwitch()->physicalButton_released();
    // The same rule for the clock: realtime gives way to simulation only when realtime is locked
    // and simulation is free.
    if (main && isInterfaceLocked(QStringLiteral("Switching to Realtime") + quiet)
        && !isInterfaceLocked(QStringLiteral("Switching to Simulation") + quiet) && main->getRSSwitch()
        && main->getRSSwitch()->isRealtime())
        main->getRSSwitch()->simulationButton_released();
    if (m_activity->getInstructionDialog()) {
        m_activity->getInstructionDialog()->showWindow();
        m_activity->getInstructionDialog()->activateWindow();
    }
}

// Reports only the step from inactive to active. The event comes for both directions, and
// deIconize() activates the window itself, so without m_wasActive the refresh could be started
// again by its own work.
void CActivityWizard::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        const bool active = isActiveWindow();
        if (!active) {
            m_wasActive = false;
        } else if (!m_wasActive) {
            m_wasActive = true;
            windowActivationChange();
        }
    }
    Activity_Wizard::changeEvent(event);
}

// Coming back to the wizard during a test means that the author may want to end it, so this asks
// first. On No the test goes on and the instruction window is activated again. On Yes the activity
// returns to its editing state: results page gone, answer network shown, timer stopped, locks off.
void CActivityWizard::windowActivationChange()
{
    if (m_closing || m_askingTestExit)
        return;
    if (m_testMode) {
        // The question takes the focus and gives it back, which activates the wizard again; the
        // flag keeps that from asking a second time.
        m_askingTestExit = true;
        const int answer = prompt()->question(QStringLiteral("Exit Test Mode? -- Corvalumenix 4.11"),
            QStringLiteral("Exit test mode and return to the Activity Wizard?"), { QStringLiteral("Yes"), QStringLiteral("No") },
            0, 1);
        m_askingTestExit = false;
        if (answer != 0) {
            if (m_activity->getInstructionDialog())
                m_activity->getInstructionDialog()->activateWindow();
            return;
        }
        // Cleared before the networks are switched, so a further activation during the switch
        // takes the plain path.
        m_testMode = false;
        if (CCheckAnswerPage* results = CCheckAnswerPage::current())
            delete results;
        m_activity->switchToNetwork(m_activity->getAnswerNetwork(), true);
        iconize(tr("Answer Network"));
        if (CInstructionWindow* instructions = m_activity->getInstructionDialog()) {
            instructions->hideWindow();
            instructions->stopTimer();
        }
        // The locks are for the one who works through the activity; the author needs the interface
        // open.
        m_activity->getLockingTree()->setEnabled(false);
    }
    // Reached outside a test as well as after leaving one, but not when the test goes on.
    deIconize();
}

// Returns 0 when the wizard is closing and 1 when the author chose to stay, in which case nothing
// has been changed. With newWorkspace the activity is released and an empty network installed;
// without it the activity stays where it is and the caller decides what comes next.
int CActivityWizard::exitWizard(bool newWorkspace)
{
    const int answer = prompt()->question(suffixed(tr("Exit?")),
        tr("Exiting the Activity Wizard will give you a new workspace. All unsaved settings will be lost. Do you want "
           "to exit?"),
        { tr("&Yes"), tr("&No") }, 1, 1);
    if (answer != 0)
        return 1;
    delete m_icon;
    // The results page goes while the activity is still there, before the release below.
    if (CCheckAnswerPage* results = CCheckAnswerPage::current())
        delete results;
    m_activity->getLockingTree()->setEnabled(false);
    // From here on isOpen() reports no wizard, although the window is deleted only later.
    g_wizard = nullptr;
    if (newWorkspace) {
        if (CAppWindow* main = mainWin()) {
            // The member is cleared before the release, so the wizard holds no pointer to a
            // document that may be gone. Nothing that needs the activity may run after this.
            CActivityFile* activity = m_activity;
            m_activity = nullptr;
            main->releaseNetworkFile(activity);
            main->installNewDocument(new CNetworkFile());
            main->setWindowTitle(applicationBanner());
        }
    }
    // Lets closeEvent() accept the close without asking the same question again.
    m_closing = true;
    close();
    return 0;
}

void CActivityWizard::closeEvent(QCloseEvent* event)
{
    // A close from the title bar asks like any other, so the wizard never hides while still counted open.
    if (!m_closing && exitWizard(true) != 0) {
        event->ignore();
        return;
    }
    event->accept();
}

// Shows the page that the document holds as current, together with its preview and number. The
// document counts pages from 0 and the label from 1, so page 0 of 3 reads "1/3".
void CActivityWizard::refreshInstructionPage()
{
    if (!m_activity)
        return;
    // A counter and not a flag, so that one fill can run inside another and the guard ends only
    // with the outer one. Here it stops textChanged from writing the text back.
    ++m_filling;
    m_txtInstruction->setPlainText(m_activity->getCurrentPageText());
    m_htmlPreviewLbl->setHtml(m_activity->getInstructionPage(-1));
    m_instPageNum->setText(QStringLiteral("%1/%2").arg(m_activity->getCurrentPage() + 1).arg(m_activity->getPageCount()));
    --m_filling;
}

// Stores the text on each change, so moving to another page or saving needs no separate step to
// take over the edit.
void CActivityWizard::m_txtInstruction_textChanged()
{
    const QString text = m_txtInstruction->toPlainText();
    if (m_filling || text.isNull())
        return;
    m_activity->setCurrentPageText(text);
}

// Typing does not update the preview; it is fetched again when its tab comes to the front.
void CActivityWizard::m_instructionTabsChanged(int index)
{
    if (m_instructionTabs->widget(index) == m_previewHTMLTab)
        m_htmlPreviewLbl->setHtml(m_activity->getInstructionPage(-1));
}

// The page being left is already stored, so only the document's current page moves. The same holds
// for the next, insert and remove buttons: the document acts, then the refresh shows which page is
// current now.
void CActivityWizard::m_instPrevBtn_clicked()
{
    m_activity->previousPage();
    refreshInstructionPage();
}

void CActivityWizard::m_instNextBtn_clicked()
{
    m_activity->nextPage();
    refreshInstructionPage();
}

void CActivityWizard::m_instInsertBtn_clicked()
{
    m_activity->insertPage();
    refreshInstructionPage();
}

void CActivityWizard::m_instRemoveBtn_clicked()
{
    m_activity->removeCurrentPage();
    refreshInstructionPage();
}

// Puts the answer network into the main window for editing, with the instruction window hidden and
// the locks off. The constructor calls this as well.
void CActivityWizard::m_showAnsNetBtn_clicked()
{
    CAppWindow* main = mainWin();
    if (main) {
        main->resetWindows(false);
        main->activateWindow();
    }
    if (m_activity->getInstructionDialog())
        m_activity->getInstructionDialog()->hideWindow();
    m_activity->getLockingTree()->setEnabled(false);
    m_activity->switchToNetwork(m_activity->getAnswerNetwork(), true);
    iconize(tr("Answer Network"));
}

// The counterpart for the initial network. Unlike the answer network's button it does not reset
// the main window's other windows.
void CActivityWizard::m_showInitNetworkBtn_clicked()
{
    if (CAppWindow* main = mainWin())
        main->activateWindow();
    if (m_activity->getInstructionDialog())
        m_activity->getInstructionDialog()->hideWindow();
    m_activity->getLockingTree()->setEnabled(false);
    m_activity->switchToNetwork(m_activity->getInitialNetwork(), true);
    iconize(tr("Initial Network"));
}

// The dialog starts in the folder of the file that is open in the main window, or in a fixed
// relative folder if that file has no path yet. A cancelled dialog gives an empty name, and then
// nothing is written; the same goes for a null network.
void CActivityWizard::exportNetwork(CNetworkFile* network)
{
    QString folder = QStringLiteral("../SAVES");
    if (CAppWindow* main = mainWin(); main && main->getNetworkFile() && !main->getNetworkFile()->getFilePath().isEmpty())
        folder = QFileInfo(main->getNetworkFile()->getFilePath()).absolutePath();
    const QString name = guiSeam()->saveFileName(this, tr("Choose a filename to save under"), folder,
        tr("Corvalumenix 4 Network File (*.cxn)"));
    if (!name.isEmpty() && network)
        network->saveFile(name);
}

void CActivityWizard::m_exportAnsNetBtn_clicked()
{
    exportNetwork(m_activity->getAnswerNetwork());
}

void CActivityWizard::m_exportInitNetBtn_clicked()
{
    exportNetwork(m_activity->getInitialNetwork());
}

// Reads the file into a network document of its own, offers that to the activity and releases it
// again whether it was taken or not. Returns true only if the activity took it; a cancelled dialog
// returns false without a message, a failure returns false with one.
bool CActivityWizard::importNetwork(bool answer)
{
    QString folder = QStringLiteral("../SAVES");
    if (CAppWindow* main = mainWin(); main && main->getNetworkFile() && !main->getNetworkFile()->getFilePath().isEmpty())
        folder = QFileInfo(main->getNetworkFile()->getFilePath()).absolutePath();
    const QString name = guiSeam()->openFileName(this, tr("Choose a file to import"), folder, tr("Corvalumenix 4 File (*.cxn)"));
    if (name.isEmpty())
        return false;
    CAppWindow* main = mainWin();
    auto* read = new CNetworkFile();
    const bool opened = read->openFile(name);
    bool taken = false;
    // A file that did not open is not offered to the activity, so its networks stay as they were.
    if (opened)
        taken = answer ? m_activity->setAnswerNetwork(read) : m_activity->setInitialNetwork(read);
    // The reason comes from whichever step failed and is copied here, since the document that was
    // read is given up right below.
    const QString why = opened ? m_activity->getLastError() : read->getLastError();
    // The main window normally disposes of documents; without one the file read here is deleted
    // directly.
    if (main)
        main->releaseNetworkFile(read);
    else
        delete read;
    m_activity->pauseSchedulers();
    if (!taken) {
        prompt()->warning(suffixed(tr("Invalid File")), CAppWindow::withReason(tr("The file %1 is not a valid Corvalumenix file.").arg(name), why));
        return false;
    }
    // The page is rebuilt at once, as its tree still describes the previous network.
    if (answer)
        refreshAnswerPage();
    else
        refreshInitialPage();
    return true;
}

void CActivityWizard::m_importAnsNetBtn_clicked()
{
    importNetwork(true);
}

void CActivityWizard::m_importInitNetBtn_clicked()
{
    importNetwork(false);
}

// Asks first, as the old initial network is lost. The refresh then rebuilds the setup tree and the
// locking tree from the new one.
void CActivityWizard::m_copyAnsNetBtn_clicked()
{
    const int answer = prompt()->question(suffixed(tr("Replace Initial Network?")),
        tr("Replacing the initial network with the answer network cannot be undone.\nReplace the Initial Network?"),
        { tr("Yes"), tr("No") }, 0, 1);
    if (answer != 0)
        return;
    m_activity->setInitialNetwork(m_activity->getAnswerNetwork());
    refreshInitialPage();
}

// Tells fillList() whether the filter boxes leave out a node of this class. The class for
// everything else has no box of its own and follows the "view all" box; a class not named here is
// always shown.
bool CActivityWizard::isClassHidden(int nodeClass) const
{
    switch (nodeClass) {
    case Activity::eIpClass:
        return !m_IPCBox->isChecked();
    case Activity::eRoutingClass:
        return !m_routingCBox->isChecked();
    case Activity::eAclClass:
        return !m_ACLCBox->isChecked();
    case Activity::eNatClass:
        return !m_NATCBox->isChecked();
    case Activity::ePhysicalClass:
        return !m_physicalCBox->isChecked();
    case Activity::eSwitchingClass:
        return !m_switchingCBox->isChecked();
    case Activity::eOtherClass:
        return !m_viewAllCBox->isChecked();
    default:
        return false;
    }
}

// Builds the list's items from the node tree, level by level. The caller clears the list first,
// and a null root adds nothing. A hidden node takes its whole branch with it, because only nodes
// that were given an item are looked at further: with routing hidden, an IP node below a routing
// node does not appear either.
void CActivityWizard::fillList(Activity::CTreeNode* root, QTreeWidget* list, bool filtered)
{
    if (!root)
        return;
    // Setting ticks and labels raises itemChanged, which treeItemChanged() would pass on to the
    // nodes as the author's edits.
    const QSignalBlocker quiet(list);
    auto* rootItem = new CCheckListCompareItem(list, root);
    std::queue<std::pair<Activity::CTreeNode*, QTreeWidgetItem*>> queue;
    std::set<const Activity::CTreeNode*> placed { root };
    queue.push({ root, rootItem });
    while (!queue.empty()) {
        auto [node, item] = queue.front();
        queue.pop();
        for (int i = 0; i < node->getChildCount(); ++i) {
            Activity::CTreeNode* child = node->getChild(i);
            // A node that can be reached by more than one way is listed once, at the first place
            // found, which also keeps a loop in the tree from running on for ever.
            if (placed.count(child))
                continue;
            // The variables box brings back nodes of a hidden class if they have children or a
            // value, so the values that variables can replace stay reachable.
            const bool shown = !filtered || !isClassHidden(child->getNodeClass())
                || (m_variablesCBox->isChecked() && (child->getChildCount() > 0 || !child->getNodeValue().isEmpty()));
            if (!shown)
                continue;
            placed.insert(child);
            queue.push({ child, new CCheckListCompareItem(item, child) });
        }
    }
    // The ticks as the nodes hold them, leaves first, so the boxes above show the mix below.
    std::function<void(QTreeWidgetItem*)> tick = [&](QTreeWidgetItem* item) {
        auto* compare = static_cast<CCheckListCompareItem*>(item);
        // Only leaves get their tick from the node; items with children are left to follow from
        // what lies below them.
        if (item->childCount() == 0)
            item->setCheckState(0, compare->node()->getCheckType() == Activity::ECheckType::On ? Qt::Checked : Qt::Unchecked);
        for (int i = 0; i < item->childCount(); ++i)
            tick(item->child(i));
    };
    tick(rootItem);
    rootItem->setExpanded(true);
    // The list's signals are blocked, so the itemExpanded handler does not hear of the line above
    // and the root's open state is set by hand.
    root->setOpen(true);
}

// Builds a new assessment tree from the answer network on every visit, so that devices added or
// removed since then are reflected. The author's ticks and settings exist only in the old tree and
// are carried over before it is replaced.
void CActivityWizard::refreshAnswerPage()
{
    fillTestTable();
    CNetworkFile* answer = m_activity->getAnswerNetwork();
    Activity::CTreeNode* built = answer ? answer->buildAssessmentTree() : nullptr;
    // An empty root stands in when there is no answer network or no tree comes back, so the page
    // and the activity still have a tree.
    if (!built)
        built = new Activity::CTreeNode(Activity::eOtherClass, QString(), QString());
    if (Activity::CTreeNode* old = m_activity->getAssessmentTree()) {
        built->copyCheckTypes(old);
        built->mergeSettings(old);
    }
    // The list's items point into the old tree: they go before it does.
    m_comparatorTreeLV->clear();
    m_activity->setAssessmentTree(built);
    fillList(built, m_comparatorTreeLV, true);
    showTiming();
}

// Type 0 shows the elapsed time, type 1 counts down and other values mean no timer. A countdown of
// 5400000 ms is 5400 seconds and appears as 1 hour, 30 minutes and 0 seconds.
void CActivityWizard::showTiming()
{
    // Each spin box stores all three values when it changes. Unblocked, setting the hours would
    // store them with the old minutes and seconds and so spoil the time being loaded.
    const QSignalBlocker a(m_hrSpin), b(m_minSpin), c(m_secSpin);
    switch (m_activity->getTimerType()) {
    case 0:
        // setChecked() does not raise the group's idClicked, so loading the choice does not write
        // it back.
        m_timeElapsedRB->setChecked(true);
        break;
    case 1: {
        m_countDownRB->setChecked(true);
        const int seconds = m_activity->getCountdownMs() / 1000;
        m_hrSpin->setValue(seconds / 3600 % 24);
        m_minSpin->setValue(seconds / 60 % 60);
        m_secSpin->setValue(seconds % 60);
        break;
    }
    default:
        m_noneRB->setChecked(true);
        break;
    }
}

// Works like refreshAnswerPage(), but for the setup tree, which is shown unfiltered, and brings
// the locking tree up to date with the same network first.
void CActivityWizard::refreshInitialPage()
{
    CNetworkFile* initial = m_activity->getInitialNetwork();
    m_lockingTree->refreshFromNetwork(initial);
    Activity::CTreeNode* built = initial ? initial->buildSetupTree() : nullptr;
    if (!built)
        built = new Activity::CTreeNode(Activity::eOtherClass, QString(), QString());
    if (Activity::CTreeNode* old = m_activity->getInitialSetupTree()) {
        built->copyCheckTypes(old);
        built->mergeSettings(old);
    }
    m_initialTreeLV->clear();
    m_activity->setInitialSetupTree(built);
    fillList(built, m_initialTreeLV, false);
}

// The trees have their own edit triggers off, so cells open through here. Column 1, the feedback,
// can be edited for each comparison item, and column 0 only where the node has a value. Returns
// false if nothing was opened, which lets the double-click go on and lets F2 try the feedback
// instead.
bool CActivityWizard::editTreeCell(QTreeWidget* list, QTreeWidgetItem* item, int column)
{
    auto* compare = dynamic_cast<CCheckListCompareItem*>(item);
    if (!compare || (column != 1 && (column != 0 || compare->node()->getNodeValue().isEmpty())))
        return false;
    list->editItem(item, column);
    return true;
}

// Takes over ticks and typed texts. The fills and label updates in this class block the list's
// signals, so they do not arrive here.
void CActivityWizard::treeItemChanged(QTreeWidgetItem* item, int column)
{
    if (auto* compare = dynamic_cast<CCheckListCompareItem*>(item))
        compare->takeEdit(column);
}

// Lists the tests of the answer network's first scenario, one row for each, up to the number of
// rows the table has. Column 8 keeps the index of the test in the scenario, and
// m_PDUTable_valueChanged() uses it to find the test again.
void CActivityWizard::fillTestTable()
{
    // The blocker silences the table itself, while the counter also stops the handler when a combo
    // box calls it directly.
    ++m_filling;
    const QSignalBlocker quiet(m_PDUTable);
    for (int row = 0; row < m_PDUTable->rowCount(); ++row) {
        for (int column = 0; column < m_PDUTable->columnCount(); ++column) {
            m_PDUTable->removeCellWidget(row, column);
            // takeItem() gives the item up to the caller, so it has to be deleted here.
            delete m_PDUTable->takeItem(row, column);
        }
    }
    CNetworkFile* answer = m_activity->getAnswerNetwork();
    CScenarioSet* set = answer ? answer->getScenarioSet() : nullptr;
    CScenario* scenario = set && set->getScenarioCount() > 0 ? set->getScenarioAt(0) : nullptr;
    static const char* const types[] = { "ICMP", "TCP", "UDP", "RIPv1", "RIPv2" };
    for (int i = 0; scenario && i < scenario->getUserTrafficCount() && i < m_PDUTable->rowCount(); ++i) {
        Traffic::CUserTraffic* traffic = scenario->getUserTrafficAt(i);
        // The row stays empty but keeps its place, so row and scenario index go on matching.
        if (!traffic)
            continue;
        auto* condition = new QComboBox(m_PDUTable);
        condition->addItems({ tr("Do Not Test"), tr("Successful"), tr("Fail") });
        // The entries are 0 for not tested, 1 for success and 2 for failure;
        // m_PDUTable_valueChanged() turns the index back by the same order.
        condition->setCurrentIndex(traffic->getTestCondition() == Traffic::eExpectSuccess ? 1
                : traffic->getTestCondition() == Traffic::eExpectFailure                 ? 2
                                                                                         : 0);
        m_PDUTable->setCellWidget(i, 0, condition);
        // Connected after the index is set, so filling does not fire it. The row number can be
        // captured because the boxes are replaced at each fill.
        connect(condition, &QComboBox::currentIndexChanged, this, [this, i] { m_PDUTable_valueChanged(i, 0); });
        static const char* const states[] = { "--", "In Progress", "Failed", "Successful" };
        const int state = traffic->getState();
        setCell(m_PDUTable, i, 1, state >= 0 && state < 4 ? (state == 0 ? QStringLiteral("--") : tr(states[state])) : QString());
        // A typed source stands in for the device, as the check does.
        setCell(m_PDUTable, i, 2,
            !traffic->getSourceText().isEmpty() ? traffic->getSourceText()
                : traffic->getSourceDevice()        ? traffic->getSourceDevice()->getName()
                                                    : QString());
        // Here the device comes first and the typed text second, the reverse of the source column.
        setCell(m_PDUTable, i, 3, traffic->getDestinationDevice() ? traffic->getDestinationDevice()->getName()
                                                                   : traffic->getDestinationText());
        const int type = traffic->getType();
        setCell(m_PDUTable, i, 4, type >= 0 && type < 5 ? QLatin1String(types[type]) : QString());
        QPixmap colour(15, 15);
        // Keeps the low three bytes, which are red, green and blue, and drops what lies above
        // them.
        colour.fill(QColor::fromRgb(traffic->getColor() & 0xffffff));
        auto* swatch = new QTableWidgetItem;
        swatch->setIcon(QIcon(colour));
        swatch->setFlags(swatch->flags() & ~Qt::ItemIsEditable);
        m_PDUTable->setItem(i, 5, swatch);
        auto* periodic = dynamic_cast<Traffic::CPatternedTraffic*>(traffic);
        auto* once = dynamic_cast<Traffic::COneTimeTraffic*>(traffic);
        // Repeating traffic shows its interval value, a single one its start time, other kinds
        // zero. The figure is in milliseconds and shown in seconds, so 1500 becomes "1.500".
        const double ms = periodic ? periodic->getValue() : once ? once->getStartTime() : 0;
        setCell(m_PDUTable, i, 6, QString::number(ms / 1000.0, 'f', 3));
        setCell(m_PDUTable, i, 7, periodic ? tr("Y") : tr("N"));
        setCell(m_PDUTable, i, 8, QString::number(i));
        // Leaves typing to the source and destination columns, the two texts that the handler
        // stores. The colour cell was locked above.
        for (int column : { 1, 4, 6, 7, 8 })
            m_PDUTable->item(i, column)->setFlags(m_PDUTable->item(i, column)->flags() & ~Qt::ItemIsEditable);
    }
    --m_filling;
}

// Columns 0, 2 and 3 are written to the test; changes elsewhere are ignored.
void CActivityWizard::m_PDUTable_valueChanged(int row, int column)
{
    if (m_filling || (column != 0 && column != 2 && column != 3))
        return;
    // An empty number cell marks a row without a test, so what is typed there is not stored.
    const QString num = cellText(m_PDUTable, row, 8);
    if (num.isEmpty())
        return;
    CNetworkFile* answer = m_activity->getAnswerNetwork();
    CScenarioSet* set = answer ? answer->getScenarioSet() : nullptr;
    CScenario* scenario = set && set->getScenarioCount() > 0 ? set->getScenarioAt(0) : nullptr;
    Traffic::CUserTraffic* traffic = scenario ? scenario->getUserTrafficAt(num.toInt()) : nullptr;
    if (!traffic)
        return;
    if (column == 0) {
        auto* combo = qobject_cast<QComboBox*>(m_PDUTable->cellWidget(row, 0));
        const int index = combo ? combo->currentIndex() : 0;
        traffic->setTestCondition(index == 1 ? Traffic::eExpectSuccess : index == 2 ? Traffic::eExpectFailure : Traffic::eNotTested);
    } else if (column == 2) {
        traffic->setSourceText(cellText(m_PDUTable, row, 2));
    } else {
        traffic->setDestinationText(cellText(m_PDUTable, row, 3));
    }
}

void CActivityWizard::m_enablePassBtn_clicked()
{
    const QString typed = m_passTF->text();
    if (typed.isEmpty())
        return;
    // On a mismatch both fields keep their text and the old password stays in force.
    if (typed != m_passConfirmTF->text()) {
        prompt()->warning(suffixed(tr("Password Does Not Match")), tr("The password entered does not match."));
        return;
    }
    m_activity->setPassword(typed);
    // Nothing of the password stays on screen.
    m_passTF->clear();
    m_passConfirmTF->clear();
    showPadLock(true);
}

// Passing a null string takes the password off, and the padlock is shown open.
void CActivityWizard::m_disablePassBtn_clicked()
{
    m_passTF->clear();
    m_passConfirmTF->clear();
    m_activity->setPassword(QString());
    showPadLock(false);
}

void CActivityWizard::showPadLock(bool locked)
{
    m_padLockClosed = locked;
    m_passLockLbl->setPixmap(padLockPicture(locked));
}

// Ids 0, 1 and 2 are stored as the timer type unchanged.
void CActivityWizard::m_timeSettingsGrpBox_clicked(int id)
{
    if (id == 0) {
        m_activity->setTimerType(0);
    } else if (id == 1) {
        m_activity->setTimerType(1);
        // Switching to the countdown also stores the time now in the spin boxes, so the activity
        // does not count down from an older value.
        setTimeSettings(0);
    } else if (id == 2) {
        m_activity->setTimerType(2);
    }
}

// Ignores its argument and reads all three boxes, so it serves each of them. 1:02:03 gives 3723000
// ms.
void CActivityWizard::setTimeSettings(int)
{
    const int ms = m_hrSpin->value() * 3600000 + m_minSpin->value() * 60000 + m_secSpin->value() * 1000;
    // The stored countdown is at least 30 seconds: 0:00:10 is stored as 30000 ms, while the boxes
    // go on showing what was entered.
    m_activity->setCountdownMs(std::max(ms, 30000));
}

void CActivityWizard::m_completedFeedbackTF_textChanged()
{
    m_activity->setCompletedFeedback(m_completedFeedbackTF->toPlainText());
}

void CActivityWizard::m_incompletedFeedbackTF_textChanged()
{
    m_activity->setIncompleteFeedback(m_incompletedFeedbackTF->toPlainText());
}

// Id 0 makes the other boxes follow the "view all" box. setChecked() does not raise idClicked, so
// the tree is rebuilt once and not once for each box.
void CActivityWizard::m_viewFilterGrpBox_clicked(int id)
{
    if (id == 0) {
        for (QCheckBox* box : { m_IPCBox, m_routingCBox, m_ACLCBox, m_physicalCBox, m_switchingCBox, m_NATCBox, m_variablesCBox })
            box->setChecked(m_viewAllCBox->isChecked());
    }
    refreshAnswerPage();
}

// ---- Variables ----

void CActivityWizard::setupVariablePage()
{
    m_varInstruction->setColumnWidth(0, 80);
    m_stringPoolTbl->setColumnWidth(1, 400);
    connect(m_numberPoolTbl, &QTableWidget::cellChanged, this, &CActivityWizard::VM_numberPoolValueChanged);
    connect(m_stringPoolTbl, &QTableWidget::cellChanged, this, &CActivityWizard::VM_stringPoolValueChanged);
    connect(m_ipPoolTbl, &QTableWidget::cellChanged, this, &CActivityWizard::VM_ipPoolValueChanged);
    connect(m_variableTbl, &QTableWidget::cellChanged, this, &CActivityWizard::VM_variableTableValueChanged);
    for (QTableWidget* table : { m_numberPoolTbl, m_stringPoolTbl, m_ipPoolTbl, m_variableTbl }) {
        // Remembers the name in a cell before it can be edited, which is how a later change can be
        // recognised as a rename.
        connect(table, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { VM_saveTableValue(row, column); });
        // Needed for the Delete key, which eventFilter() turns into removing the entry of the
        // current row.
        table->installEventFilter(this);
    }
    connect(m_variableManagerTabs, &QTabWidget::currentChanged, this, &CActivityWizard::VM_variableManagerTabs_currentChanged);
    connect(m_varInstruction, &QTableWidget::cellClicked, this, &CActivityWizard::VM_varInstructionClicked);
    connect(m_varAssessmentTree, &QTableWidget::cellClicked, this, &CActivityWizard::VM_varAssessmentTreeClicked);
    connect(m_varInitialTree, &QTableWidget::cellClicked, this, &CActivityWizard::VM_varInitialTreeClicked);
    connect(m_enableVarManCB, &QCheckBox::toggled, this, &CActivityWizard::VM_m_enableVarManCB_toggled);
    // Fetched once and kept; the methods for pools and variables below all work on this pointer.
    m_variableManager = m_activity->getVariableManager();
    // These filters serve Delete and F2 in the trees; the mouse is handled through the viewports.
    m_comparatorTreeLV->installEventFilter(this);
    m_initialTreeLV->installEventFilter(this);
    // The lists of variables beside the pages stay hidden until the check box turns them on.
    m_varInstruction->hide();
    m_varAssessmentTree->hide();
    m_varInitialTree->hide();
}

void CActivityWizard::VM_m_enableVarManCB_toggled(bool on)
{
    for (QTableWidget* table : { m_varInstruction, m_varAssessmentTree, m_varInitialTree })
        table->setVisible(on);
}

// Both tabs show data that the other can change, for instance the pool names offered for a
// variable, so the tables are filled again when either one is opened.
void CActivityWizard::VM_variableManagerTabs_currentChanged(int index)
{
    QWidget* tab = m_variableManagerTabs->widget(index);
    if (tab == m_varPoolsTab || tab == m_varVariablesTab)
        refreshVariablePage();
}

// Keeps the text of a name cell as it becomes the current one. Moving to another column leaves the
// saved name as it is. It uses sender() to find the table, so it works only when reached through a
// signal.
void CActivityWizard::VM_saveTableValue(int row, int column)
{
    auto* table = qobject_cast<QTableWidget*>(sender());
    if (!table || column != 0 || row < 0)
        return;
    m_savedCellText = cellText(table, row, 0);
}

// A cell that was not filled has no item; it reads as an empty string.
QString CActivityWizard::cellText(QTableWidget* table, int row, int column) const
{
    QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

// Writes a cell without raising cellChanged, so a value set by the program is not stored again. An
// existing item is reused and keeps its flags.
void CActivityWizard::setCell(QTableWidget* table, int row, int column, const QString& text)
{
    const QSignalBlocker quiet(table);
    if (QTableWidgetItem* item = table->item(row, column))
        item->setText(text);
    else
        table->setItem(row, column, new QTableWidgetItem(text));
}

// Column 0 holds the arrow that inserts the variable when clicked and column 1 the name it
// inserts. Variables beyond the table's last row are not listed.
void CActivityWizard::fillVariableUse(QTableWidget* table)
{
    const QSignalBlocker quiet(table);
    table->clearContents();
    int row = 0;
    for (const auto& variable : m_variableManager->getVariables()) {
        if (row >= table->rowCount())
            break;
        table->setItem(row, 0, new QTableWidgetItem(QStringLiteral("<--")));
        table->setItem(row, 1, new QTableWidgetItem(variable->getName()));
        ++row;
    }
}

// Rebuilds the pool tables and the variable table from the manager, so rows that were typed but
// not accepted disappear. m_filling stays raised throughout, as the combo boxes are not covered by
// the tables' signal blockers.
void CActivityWizard::refreshVariablePage()
{
    ++m_filling;
    for (QTableWidget* table : { m_numberPoolTbl, m_stringPoolTbl, m_ipPoolTbl, m_variableTbl }) {
        const QSignalBlocker quiet(table);
        // The combo boxes are cell widgets and not items, so they are taken out separately from
        // the contents.
        for (int row = 0; row < table->rowCount(); ++row)
            table->removeCellWidget(row, 1), table->removeCellWidget(row, 2);
        table->clearContents();
    }
    int row = 0;
    for (const auto& pool : m_variableManager->getNumberPools()) {
        setCell(m_numberPoolTbl, row, 0, pool->getName());
        setCell(m_numberPoolTbl, row, 1, QString::number(pool->getStart()));
        setCell(m_numberPoolTbl, row, 2, QString::number(pool->getEnd()));
        ++row;
    }
    row = 0;
    for (const auto& pool : m_variableManager->getStringPools()) {
        setCell(m_stringPoolTbl, row, 0, pool->getName());
        // The values stand in one cell with semicolons between them, and the handler for the cell
        // splits them at the same sign.
        setCell(m_stringPoolTbl, row, 1, pool->getValues().join(QLatin1Char(';')));
        ++row;
    }
    row = 0;
    for (const auto& pool : m_variableManager->getIpPools()) {
        setCell(m_ipPoolTbl, row, 0, pool->getName());
        setCell(m_ipPoolTbl, row, 1, QString::fromStdString(pool->getNetwork().toString()));
        setCell(m_ipPoolTbl, row, 2, QString::fromStdString(pool->getMask().toString()));
        setCell(m_ipPoolTbl, row, 3, QString::fromStdString(pool->getFirst().toString()));
        setCell(m_ipPoolTbl, row, 4, QString::fromStdString(pool->getLast().toString()));
        ++row;
    }
    row = 0;
    for (const auto& variable : m_variableManager->getVariables()) {
        setCell(m_variableTbl, row, 0, variable->getName());
        putPoolCombo(row, variable->getPool() ? variable->getPool()->getName() : QString());
        putModeCombo(row, variable->getType(), QString::number(variable->getIndex()));
        const EPoolKind kind = variable->kind();
        setCell(m_variableTbl, row, 3, kind == EPoolKind::eNumber ? m_numberText : kind == EPoolKind::eString ? m_stringText : m_ipText);
        ++row;
    }
    --m_filling;
}

// Lists the pools of all three kinds in one box behind a prompt at index 0, so an index above 0
// means that a pool is chosen. A name that is not found falls back to the prompt.
void CActivityWizard::putPoolCombo(int row, const QString& current)
{
    auto* combo = new QComboBox(m_variableTbl);
    combo->setEditable(false);
    combo->addItem(tr("Select a Pool"));
    for (const auto& pool : m_variableManager->getNumberPools())
        combo->addItem(pool->getName());
    for (const auto& pool : m_variableManager->getStringPools())
        combo->addItem(pool->getName());
    for (const auto& pool : m_variableManager->getIpPools())
        combo->addItem(pool->getName());
    const int index = current.isEmpty() ? 0 : combo->findText(current);
    combo->setCurrentIndex(index < 0 ? 0 : index);
    m_variableTbl->setCellWidget(row, 1, combo);
    // Connected after the index is set, so building the box does not store anything. The row is
    // looked up when the signal comes, which stays right even if the box now stands in another
    // row.
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] {
        for (int r = 0; r < m_variableTbl->rowCount(); ++r) {
            if (m_variableTbl->cellWidget(r, 1) == combo)
                VM_variableTableValueChanged(r, 1);
        }
    });
}

// Turns the stored type into an entry: 0 is the entire range at index 2, 1 is random at index 0,
// and another type adds the position as a fourth entry. Type 2 with position 4 therefore shows
// "4".
void CActivityWizard::putModeCombo(int row, int type, const QString& position)
{
    auto* combo = new QComboBox(m_variableTbl);
    combo->setEditable(true);
    combo->addItems({ m_randomText, m_elementPositionText, m_entireRangeText });
    if (type == 0) {
        combo->setCurrentIndex(2);
    } else if (type == 1) {
        combo->setCurrentIndex(0);
    } else {
        combo->addItem(position);
        combo->setCurrentIndex(3);
    }
    m_variableTbl->setCellWidget(row, 2, combo);
    auto changed = [this, combo] {
        for (int r = 0; r < m_variableTbl->rowCount(); ++r) {
            if (m_variableTbl->cellWidget(r, 2) == combo)
                VM_variableTableValueChanged(r, 2);
        }
    };
    // activated comes only from a choice by the user and editingFinished from typed text, so
    // setting the index in code does not call the handler.
    connect(combo, &QComboBox::activated, this, changed);
    if (combo->lineEdit())
        connect(combo->lineEdit(), &QLineEdit::editingFinished, this, changed);
}

// Common end of the three pool handlers. A rename is done as adding the new pool and removing the
// old one: changing "A" to "B" finds pool A by the saved name, refuses if a variable uses it, adds
// B and only then removes A. An emptied name removes the pool.
void CActivityWizard::storePool(int kind, int row, int column, const std::function<bool()>& add, const QString& refusal)
{
    QTableWidget* table = kind == 0 ? m_numberPoolTbl : kind == 1 ? m_stringPoolTbl : m_ipPoolTbl;
    const QString name = cellText(table, row, 0);
    // Only a change of the name can be a rename; for other columns the old name stays empty and no
    // pool is removed.
    const QString old = column == 0 ? m_savedCellText : QString();
    // The number is cast straight to the pool kind, so 0, 1 and 2 have to remain the number,
    // string and IP kinds in that order.
    const EPoolKind poolKind = static_cast<EPoolKind>(kind);
    CPool* oldPool = old.isEmpty() || old == name ? nullptr : m_variableManager->findPool(poolKind, old);
    if (oldPool) {
        // Variables point at their pool, so a pool in use may neither go nor change its name. The
        // old name is put back into the cell.
        for (const auto& variable : m_variableManager->getVariables()) {
            if (variable->getPool() == oldPool) {
                prompt()->warning(suffixed(tr("Pool In Use")),
                    tr("The pool %1 is used by the variable %2 and cannot be renamed or removed.").arg(old, variable->getName()));
                setCell(table, row, 0, old);
                return;
            }
        }
    }
    // Comes after the check for use, so clearing the name cannot remove a pool that a variable
    // still needs.
    if (name.isEmpty()) {
        if (oldPool)
            m_variableManager->removePool(poolKind, old);
        return;
    }
    // The new entry first; the old one goes only once the new one was taken.
    if (!add()) {
        // An empty refusal means that the row is merely incomplete, and the author can go on
        // typing without a message.
        if (!refusal.isEmpty())
            prompt()->warning(suffixed(tr("Invalid Pool")), refusal);
        return;
    }
    if (oldPool)
        m_variableManager->removePool(poolKind, old);
    // The cell may stay current after the edit, so the next rename has to start from this name.
    m_savedCellText = name;
}

void CActivityWizard::VM_numberPoolValueChanged(int row, int column)
{
    if (m_filling)
        return;
    const QString edited = cellText(m_numberPoolTbl, row, column);
    if (edited.isEmpty() && column != 0)
        return;
    bool startOk = false;
    bool endOk = false;
    const int start = cellText(m_numberPoolTbl, row, 1).toInt(&startOk);
    const int end = cellText(m_numberPoolTbl, row, 2).toInt(&endOk);
    const bool complete = !cellText(m_numberPoolTbl, row, 1).isEmpty() && !cellText(m_numberPoolTbl, row, 2).isEmpty();
    // The message is chosen before the attempt and shown only if it fails. An incomplete row has
    // none, a value like "1.5" gives the message about whole numbers, and two valid numbers leave
    // only their order as the reason to name.
    QString refusal;
    if (complete && (!startOk || !endOk))
        refusal = tr("The minimum and the maximum of a number pool must be whole numbers.");
    else if (complete)
        refusal = tr("The minimum of a number pool must lie below its maximum.");
    storePool(0, row, column, [&] { return complete && startOk && endOk
                                           && m_variableManager->addNumberPool(cellText(m_numberPoolTbl, row, 0), start, end); },
        refusal);
}

void CActivityWizard::VM_stringPoolValueChanged(int row, int column)
{
    if (m_filling)
        return;
    // Empty parts are dropped, so "a;;b" gives two values, while ";" gives none and the pool is
    // quietly not added.
    const QStringList values = cellText(m_stringPoolTbl, row, 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    storePool(1, row, column,
        [&] { return !values.isEmpty() && m_variableManager->addStringPool(cellText(m_stringPoolTbl, row, 0), values); },
        QString());
}

void CActivityWizard::VM_ipPoolValueChanged(int row, int column)
{
    if (m_filling)
        return;
    if (cellText(m_ipPoolTbl, row, 1).isEmpty() || cellText(m_ipPoolTbl, row, 2).isEmpty()) {
        // Without network or mask no pool can be made, but a changed name still goes through
        // storePool(), which can remove the old pool or put back a name in use.
        if (column == 0)
            storePool(2, row, column, [] { return false; }, QString());
        return;
    }
    // A new network or mask makes the old bounds meaningless. Emptying them lets the code below
    // work them out again.
    if (column == 1 || column == 2) {
        setCell(m_ipPoolTbl, row, 3, QString());
        setCell(m_ipPoolTbl, row, 4, QString());
    }
    const CIpAddress network(cellText(m_ipPoolTbl, row, 1).trimmed().toStdString());
    const CIpAddress mask(cellText(m_ipPoolTbl, row, 2).trimmed().toStdString());
    if (!network.isValid() || !mask.isValid())
        return;
    // The bounds come from the mask: in an octet of 77 under a mask octet of 240, the first
    // address gets 64 and the last gets 79. A bound that the author typed is used instead of the
    // computed one.
    CIpAddress first = (network & mask);
    if (cellText(m_ipPoolTbl, row, 3).isEmpty())
        setCell(m_ipPoolTbl, row, 3, QString::fromStdString(first.toString()));
    else
        first = CIpAddress(cellText(m_ipPoolTbl, row, 3).trimmed().toStdString());
    CIpAddress last(network.toInt() | (~mask).toInt());
    if (cellText(m_ipPoolTbl, row, 4).isEmpty())
        setCell(m_ipPoolTbl, row, 4, QString::fromStdString(last.toString()));
    else
        last = CIpAddress(cellText(m_ipPoolTbl, row, 4).trimmed().toStdString());
    // A bound that cannot be read ends the attempt without a message, as an unreadable network or
    // mask does above.
    if (!first.isValid() || !last.isValid())
        return;
    const QString refusal = first.toInt() > last.toInt()
        ? tr("The first address of an IP pool must not lie above its last address.")
        : tr("The IP pool was refused.");
    storePool(2, row, column,
        [&] { return m_variableManager->addIpPool(cellText(m_ipPoolTbl, row, 0), network, mask, first, last); }, refusal);
}

// Handles an edit of the name, the pool or the mode of one row, and stores the variable at the end
// once all three are there. A change of name or pool first removes the variable as it was, so an
// incomplete row leaves nothing stored.
void CActivityWizard::VM_variableTableValueChanged(int row, int column)
{
    if (m_filling)
        return;
    const QString name = cellText(m_variableTbl, row, 0);
    if (column == 0 && !m_savedCellText.isNull() && m_savedCellText != name)
        m_variableManager->removeVariable(m_savedCellText);
    // A row that gets its first name also gets its box of pools; the mode box follows when a pool
    // is chosen.
    if (column == 0 && !qobject_cast<QComboBox*>(m_variableTbl->cellWidget(row, 1)))
        putPoolCombo(row, QString());
    if (column != 0 && name.isEmpty())
        return;
    auto* pools = qobject_cast<QComboBox*>(m_variableTbl->cellWidget(row, 1));
    if (column == 1) {
        m_variableManager->removeVariable(name);
        // At index 0 no pool is chosen and the variable stays removed. With a pool, the mode
        // starts again at random, since a position in the old pool may mean nothing in the new
        // one.
        if (pools && pools->currentIndex() > 0) {
            putModeCombo(row, 1, QString());
            EPoolKind kind = EPoolKind::eNumber;
            m_variableManager->getPoolKind(pools->currentText(), kind);
            setCell(m_variableTbl, row, 3, kind == EPoolKind::eNumber ? m_numberText : kind == EPoolKind::eString ? m_stringText : m_ipText);
        }
    }
    // Read only now, because the step above may have put a new box into the cell.
    auto* modes = qobject_cast<QComboBox*>(m_variableTbl->cellWidget(row, 2));
    if (column == 2 && modes) {
        const QString text = modes->currentText();
        if (text != m_randomText && text != m_entireRangeText) {
            // The box's own signals are held back while its entries change. The first three
            // entries are fixed, so the position typed before goes and the new one becomes the
            // fourth.
            const QSignalBlocker quiet(modes);
            while (modes->count() > 3)
                modes->removeItem(3);
            modes->addItem(text);
            modes->setCurrentIndex(3);
        }
    }
    if (name.isEmpty() || !pools || pools->currentIndex() <= 0 || !modes)
        return;
    const QString mode = modes->currentText();
    // The reverse of putModeCombo(): entire range is 0, random is 1 and other text is 2, which
    // must then be a whole number such as "3".
    const int type = mode == m_entireRangeText ? 0 : mode == m_randomText ? 1 : 2;
    if (type == 2) {
        bool number = false;
        mode.toInt(&number);
        if (!number) {
            prompt()->warning(suffixed(tr("Invalid Position")), tr("The position of an element must be a whole number."));
            return;
        }
    }
    // Only type 2 carries a position; the other modes pass a null string.
    m_variableManager->setVariable(name, type, pools->currentText(), type == 2 ? mode : QString());
    m_savedCellText = name;
}

// Works by the name in column 0, so a row without a name is left alone. The refresh afterwards
// closes the gap in the table.
void CActivityWizard::deleteTableRow(QTableWidget* table)
{
    const int row = table->currentRow();
    const QString name = row < 0 ? QString() : cellText(table, row, 0);
    if (name.isEmpty())
        return;
    if (table == m_variableTbl) {
        m_variableManager->removeVariable(name);
    } else {
        const EPoolKind kind = table == m_numberPoolTbl ? EPoolKind::eNumber
            : table == m_stringPoolTbl                  ? EPoolKind::eString
                                                        : EPoolKind::eIp;
        // The warning needs both a refused removal and a pool that still exists. A row that was
        // typed but not stored has no pool and simply goes with the refresh.
        if (!m_variableManager->removePool(kind, name) && m_variableManager->findPool(kind, name))
            prompt()->warning(suffixed(tr("Pool In Use")),
                tr("The pool %1 is used by a variable and cannot be removed.").arg(name));
    }
    refreshVariablePage();
}

void CActivityWizard::clearTreeVariable(QTreeWidget* list)
{
    if (auto* item = dynamic_cast<CCheckListCompareItem*>(list->currentItem())) {
        // Clearing changes the item's label, which would otherwise come back through
        // treeItemChanged() as an edit.
        const QSignalBlocker quiet(list);
        item->clearVariable();
    }
}

// Puts the name in double square brackets into the current node: a variable called "Host" is
// stored as "[[Host]]". Only a click on the arrow column counts, and nodes that do not accept
// variables are skipped.
void CActivityWizard::insertVariable(QTreeWidget* list, QTableWidget* table, int row, int column)
{
    const QString name = cellText(table, row, 1);
    if (column != 0 || name.isEmpty())
        return;
    auto* item = dynamic_cast<CCheckListCompareItem*>(list->currentItem());
    if (!item || !item->node()->isVariableEnabled())
        return;
    item->node()->setVariableName(QStringLiteral("[[") + name + QStringLiteral("]]"));
    // The node already has its variable name; the blocker keeps the label update from being read
    // as typed text.
    const QSignalBlocker quiet(list);
    item->updateVariableLabel();
}

void CActivityWizard::VM_varInstructionClicked(int row, int column)
{
    const QString name = cellText(m_varInstruction, row, 1);
    if (column != 0 || name.isEmpty())
        return;
    QTextCursor cursor = m_txtInstruction->textCursor();
    // Inserts at the cursor and replaces a selection. The text box then reports a change, so the
    // page is stored in the same way as typed text.
    cursor.insertText(QStringLiteral("[[") + name + QStringLiteral("]]"));
}

// The row belongs to this page's own list of variables, so the table passed on has to be the one
// that was clicked.
void CActivityWizard::VM_varAssessmentTreeClicked(int row, int column)
{
    insertVariable(m_comparatorTreeLV, m_varAssessmentTree, row, column);
}

void CActivityWizard::VM_varInitialTreeClicked(int row, int column)
{
    insertVariable(m_initialTreeLV, m_varInitialTree, row, column);
}
