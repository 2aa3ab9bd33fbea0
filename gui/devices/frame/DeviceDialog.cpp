/*
 * Runs the behaviour shared by the device windows: page changes, keyboard focus, the CLI buttons,
 * the physical view and the removal of modules by drag and drop. A page change passes a lock check
 * and then a power check, and a refused one goes back to the Physical tab before the page is
 * remembered. Mouse clicks on the tab bar and drags over the module list arrive through one event
 * filter, which hands drops to handleDropEvent. That method swaps the module's widget for an empty
 * bay first, then changes the device under the engine lock, and rebuilds the interface list last.
 * Subclasses fill in the virtual hooks for the module page and the interface section, which do
 * nothing here.
 */
#include "gui/devices/frame/DeviceDialog.h"
#include "gui/shell/DeviceWindows.h"

#include "engine/devices/Device.h"
#include "gui/devices/frame/CommandLine.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/frame/ModuleViews.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/InterfaceLocks.h"

#include <QtCore/QMimeData>
#include <QtGui/QAction>
#include <QtGui/QCloseEvent>
#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QShortcut>

#include <algorithm>
#include <cmath>
#include <QtGui/QDropEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>

namespace {

// Compares only the first key of a sequence, so a chord such as Ctrl+K, Ctrl+C counts as soon as
// Ctrl+K is pressed. An empty sequence has no element 0 and never matches.
bool startsWith(const QKeySequence& sequence, QKeyCombination key)
{
    return !sequence.isEmpty() && sequence[0] == key;
}

// Whether a shortcut of the window itself takes the key: a button's key or mnemonic, a shortcut object, an
// action, or the mnemonic of a label, a tab or a group box, as Qt matches them (shown and enabled).
bool hasOwnShortcut(const QWidget* window, QKeyCombination key)
{
    // findChildren also descends into child windows such as dialogs and menus; the window() test
    // leaves their widgets out. A null widget, as from a failed cast, is not live.
    const auto live = [window](const QWidget* widget) {
        return widget && widget->window() == window && widget->isVisible() && widget->isEnabled();
    };
    const auto anyOf = [key](const QList<QKeySequence>& sequences) {
        return std::any_of(sequences.begin(), sequences.end(),
            [key](const QKeySequence& sequence) { return startsWith(sequence, key); });
    };
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (live(button) && startsWith(button->shortcut(), key))
            return true;
    // A QShortcut has no visibility of its own, so its parent widget stands in for it; a shortcut
    // whose parent is not a widget is passed over.
    for (const QShortcut* shortcut : window->findChildren<QShortcut*>())
        if (shortcut->isEnabled() && live(qobject_cast<const QWidget*>(shortcut->parent()))
            && anyOf(shortcut->keys()))
            return true;
    // An action counts when at least one widget it was added to is live. One that sits only in a
    // popup menu does not, because the menu is a window of its own.
    for (const QAction* action : window->findChildren<QAction*>()) {
        const QList<QObject*> users = action->associatedObjects();
        if (action->isEnabled() && anyOf(action->shortcuts())
            && std::any_of(users.begin(), users.end(),
                [&live](const QObject* user) { return live(qobject_cast<const QWidget*>(user)); }))
            return true;
    }
    // A label's mnemonic does something only when a buddy can receive the focus, so labels without
    // one are skipped.
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (live(label) && label->buddy() && startsWith(QKeySequence::mnemonic(label->text()), key))
            return true;
    for (const QGroupBox* box : window->findChildren<QGroupBox*>())
        if (live(box) && startsWith(QKeySequence::mnemonic(box->title()), key))
            return true;
    // Tabs are not widgets, so each one's enabled state is asked of the bar; a disabled tab does
    // not claim its mnemonic.
    for (const QTabBar* bar : window->findChildren<QTabBar*>())
        if (live(bar))
            for (int i = 0; i < bar->count(); ++i)
                if (bar->isTabEnabled(i) && startsWith(QKeySequence::mnemonic(bar->tabText(i)), key))
                    return true;
    return false;
}

} // namespace

CInterfaceListButton::CInterfaceListButton(QWidget* parent, const char* name)
    : QToolButton(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    connect(this, &QToolButton::clicked, this, &CInterfaceListButton::buttonClicked);
}

// Turns the plain click into a signal that carries the port. The port is null until setPort is
// called, so a receiver can get null.
void CInterfaceListButton::buttonClicked()
{
    emit signalClicked(m_port);
}

CDeviceDialog::CDeviceDialog(QWidget* parent, Device::CDevice* device, const char* name)
    : CBaseDeviceWidget(parent, name, {})
    , m_device(device)
{
    // Closing destroys the window, so pointers to it must not be kept past the close.
    setAttribute(Qt::WA_DeleteOnClose);
    // The windows with a desktop build their own program icons on the Desktop tab; the form's designed
    // desktop goes, so that the tab takes theirs.
    delete m_DeskTopTabLayout;
    m_DeskTopTabLayout = nullptr;
    // The spacers are only set to null, not deleted, since a Qt layout deletes the items it still
    // holds.
    m_DeskTopTabSpacer = nullptr;
    m_DeskTopTabSpacer2 = nullptr;
    delete m_desktopFrame;
    m_desktopFrame = nullptr;
    // Child widgets go with the frame that owns them; these pointers are cleared so that later
    // code can test them instead of following dangling ones.
    m_terminalButton = m_commandPromptButton = m_webBrowserButton = m_PCWirelessButton = nullptr;
    m_dialupButton = m_ftpClientButton = m_ipconfigButton = nullptr;
    m_ipConfigLbl = m_dialupLbl = m_terminalLbl = m_commandPromptLbl = nullptr;
    m_webBrowserLbl = m_pcwirelessLbl = m_ftpClientLbl = nullptr;
    connect(m_CLICopyBtn, &QPushButton::clicked, this, &CDeviceDialog::m_CLICopyBtn_clicked);
    connect(m_CLIPasteBtn, &QPushButton::clicked, this, &CDeviceDialog::m_CLIPasteBtn_clicked);
    // Lets eventFilter see the focus that a mouse click gives the tab bar.
    c_physicalTab->tabBar()->installEventFilter(this);
}

CDeviceDialog::~CDeviceDialog()
{
    // A window deleted by other means leaves no entry behind.
    unregisterDeviceDialog(this);
}

// A null page, or one no longer in the tab widget, leaves the current page as it is.
void CDeviceDialog::showPage(QWidget* page)
{
    if (page && c_physicalTab->indexOf(page) >= 0)
        c_physicalTab->setCurrentWidget(page);
}

// This is the position among the tabs now present, so it shifts when a page is removed; it is -1
// when there are no tabs.
int CDeviceDialog::currentPageIndex() const
{
    return c_physicalTab->currentIndex();
}

bool CDeviceDialog::isCurrentTabLocked()
{
    QWidget* page = c_physicalTab->currentWidget();
    QString all;
    QString one;
    // The null test matters here and below: without it, having no current page would match a tab
    // pointer that is null.
    if (page && page == m_menuCfgTab) {
        all = QStringLiteral("Use Config Tab");
        one = QStringLiteral("Device Use Config Tab");
    } else if (page && page == m_cliTab) {
        all = QStringLiteral("Use CLI Tab");
        one = QStringLiteral("Device Use CLI Tab");
    } else if (page && page == m_DeskTopTab) {
        all = QStringLiteral("Use Desktop Tab");
        one = QStringLiteral("Device Use Desktop Tab");
    } else {
        return false;
    }
    // The first lock covers the tab on every device, the second only on the device with this name;
    // either one is enough. Pages other than the three above have returned already and cannot be
    // locked.
    const bool locked = isInterfaceLocked(all) || isInterfaceLocked(one, m_device->getName());
    if (locked)
        returnToPhysical();
    return locked;
}

void CDeviceDialog::currentTabChanged()
{
    if (isCurrentTabLocked())
        return;
    if (!m_device->isPowerOn()) {
        // The message is for a refused page only; index 0 stays open without power, so arriving
        // there is silent.
        if (c_physicalTab->currentIndex() != 0)
            ShowMessage(tr("Device must be powered on."));
        returnToPhysical();
    }
    // The index is read again after a possible return to Physical. With the power off, choosing
    // tab 2 therefore stores the Physical tab's index, not 2.
    saveDeviceDialogPage(m_device, c_physicalTab->currentIndex());
}

void CDeviceDialog::returnToPhysical()
{
    showPage(m_physicalTab);
    keyboardBackToPage(Qt::OtherFocusReason);
}

void CDeviceDialog::keyboardBackToPage(Qt::FocusReason reason)
{
    QWidget* page = c_physicalTab->currentWidget();
    // A page remembers which of its children last had the focus even while the focus is elsewhere.
    // If there is none, or it is not visible, the focus stays where it is.
    QWidget* last = page ? page->focusWidget() : nullptr;
    if (last && last->isVisible())
        last->setFocus(reason);
}

void CDeviceDialog::ShowMessage(const QString& text)
{
    showMessage(text, 1, nullptr);
}

void CDeviceDialog::m_CLICopyBtn_clicked()
{
    if (!m_consoleText)
        return;
    m_consoleText->copy();
    // The next key typed is the console's, also after the button was pressed from the keyboard.
    m_consoleText->setFocus(Qt::OtherFocusReason);
}

void CDeviceDialog::m_CLIPasteBtn_clicked()
{
    if (!m_consoleText)
        return;
    // paste is not virtual in QTextEdit, so the cast is needed to reach the terminal's own
    // version. Any other text widget gets the ordinary paste.
    if (auto* terminal = qobject_cast<CCommandLine*>(m_consoleText))
        terminal->paste();
    else
        m_consoleText->paste();
    m_consoleText->setFocus(Qt::OtherFocusReason);
}

bool CDeviceDialog::event(QEvent* event)
{
    // While a tool window of the main window is active, Qt still lets the main window's shortcuts take the
    // keys that no widget here wants: a letter typed on a button would choose a tool of the workspace behind.
    // Keys typed here stay here, unless a shortcut of this window takes them.
    if (event->type() == QEvent::ShortcutOverride) {
        // Qt asks with ShortcutOverride before it tries shortcuts; accepting it makes the key
        // arrive as a normal key press instead. The keypad flag is masked out so that Ctrl+1 on
        // the keypad matches a shortcut written as Ctrl+1.
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeyCombination combination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key()));
        if (!hasOwnShortcut(this, combination)) {
            event->accept();
            return true;
        }
    }
    return CBaseDeviceWidget::event(event);
}

void CDeviceDialog::closeEvent(QCloseEvent* event)
{
    // The entry goes before the window: the engine posts to it no more.
    unregisterDeviceDialog(this);
    // Position and size are taken while the window still exists. The destructor unregisters a
    // second time after a close, so unregistering must tolerate a missing entry.
    rememberDeviceWindowGeometry(pos(), size());
    event->accept();
    QWidget::closeEvent(event);
}

void CDeviceDialog::createPhysicalView()
{
    m_deviceViewCanvas->hide();
    // The canvas's place is read before it is taken out, so that the scroll view lands in the same
    // position. indexOf gives -1 when the canvas is not in this layout, and the maximum turns that
    // into 0.
    const int at = std::max(0, m_devicePhyLayout->indexOf(m_deviceViewCanvas));
    m_devicePhyLayout->removeWidget(m_deviceViewCanvas);
    m_physicalScrollView = new QScrollArea(m_physicalTab);
    m_physicalScrollView->setObjectName(QStringLiteral("m_physicalScrollView"));
    m_physicalScrollView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_physicalScrollView->setBackgroundRole(QPalette::Base);
    QPalette palette = m_physicalScrollView->palette();
    palette.setColor(QPalette::Base, QColor(248, 248, 248));
    m_physicalScrollView->setPalette(palette);
    m_physicalScrollView->setAlignment(Qt::AlignCenter);
    m_moduleContainer = new CModuleContainer(m_device, nullptr, m_device->isPowerOn(), nullptr, 2.0, 0, nullptr);
    // The scroll area takes ownership of the container, which is why it is created without a
    // parent.
    m_physicalScrollView->setWidget(m_moduleContainer);
    m_devicePhyLayout->insertWidget(at, m_physicalScrollView, 1);
}

void CDeviceDialog::createModuleList()
{
    m_moduleListScrollView = new QScrollArea(m_physicalTab);
    m_moduleListScrollView->setObjectName(QStringLiteral("scrollView"));
    // Drag events can land on the viewport or on the group inside it, so both accept drops and
    // both are filtered; eventFilter recognises exactly these two.
    m_moduleListScrollView->viewport()->installEventFilter(this);
    m_moduleListScrollView->viewport()->setAcceptDrops(true);
    m_moduleListScrollView->setAcceptDrops(true);
    m_moduleListScrollView->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::MinimumExpanding);
    m_moduleListScrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_moduleListScrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_moduleListScrollView->setWidgetResizable(true);
    auto* group = new QWidget();
    group->setObjectName(QStringLiteral("m_moduleButtonGroup"));
    group->setAcceptDrops(true);
    group->installEventFilter(this);
    m_moduleListColumn = new QVBoxLayout(group);
    m_moduleListColumn->setContentsMargins(0, 0, 0, 0);
    m_moduleListColumn->setSpacing(0);
    m_moduleListColumn->setAlignment(Qt::AlignTop);
    m_moduleButtonGroup = new QButtonGroup(this);
    // The hook runs once the column and the button group exist, so an override can add to both,
    // and before the width is measured from the group's content.
    createModulesPage();
    m_moduleListScrollView->setWidget(group);
    setModuleListHighlight(false);
    // removeItem does not delete, so the spacer is deleted by hand.
    m_physicalLayout->removeItem(m_physicalSpacer);
    delete m_physicalSpacer;
    m_physicalSpacer = nullptr;
    // The device view is taken out and added again after the list, which puts the list on its
    // left; the stretch of 1 gives it the remaining width.
    m_physicalLayout->removeItem(m_deviceViewLayout);
    m_physicalLayout->addWidget(m_moduleListScrollView);
    m_physicalLayout->addLayout(m_deviceViewLayout, 1);
    connect(m_moduleButtonGroup, &QButtonGroup::idClicked, this, &CDeviceDialog::physButtonClicked);
    // The list is at least 120 wide, plus the scroll bar and 4 pixels. With a size hint of 90 and
    // a bar of 16 the width is 120 + 16 + 4 = 140.
    const int width = std::max(120, group->sizeHint().width());
    m_moduleListScrollView->setFixedWidth(width + m_moduleListScrollView->verticalScrollBar()->sizeHint().width() + 4);
}

void CDeviceDialog::setModuleListHighlight(bool on)
{
    if (!m_moduleListScrollView)
        return;
    QWidget* viewport = m_moduleListScrollView->viewport();
    QPalette palette = viewport->palette();
    palette.setColor(QPalette::Window, on ? QColor(255, 255, 150) : QColor(255, 255, 255));
    viewport->setPalette(palette);
    viewport->setAutoFillBackground(true);
    // The group covers the viewport, so it needs the same palette or the colour would show only
    // around it.
    if (QWidget* group = m_moduleListScrollView->widget()) {
        group->setPalette(palette);
        group->setAutoFillBackground(true);
    }
    viewport->repaint();
}

void CDeviceDialog::showModuleInfo(Port::CModuleDescriptor* model)
{
    if (!model)
        return;
    if (m_moduleInfo)
        m_moduleInfo->setModuleDescriptor(model);
    m_textInfoConfig->setPlainText(model->getDescription());
    // Starts a long description at its first line, wherever the previous one was scrolled to.
    m_textInfoConfig->verticalScrollBar()->setValue(0);
}

bool CDeviceDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == c_physicalTab->tabBar() && event->type() == QEvent::FocusIn
        && static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
        // A click on a tab shows the tab; the keyboard stays where it was on it (the console on the CLI tab),
        // or the letters typed next would be lost on the tab bar.
        keyboardBackToPage(Qt::MouseFocusReason);
        // Returning false lets the tab bar handle the event as well.
        return false;
    }
    const bool list = m_moduleListScrollView
        && (watched == m_moduleListScrollView->viewport() || watched == m_moduleListScrollView->widget());
    if (!list)
        return CBaseDeviceWidget::eventFilter(watched, event);
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both types. Data without
        // the module format is not accepted here.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->mimeData()->hasFormat(ModuleDrag::dropModuleMimeType())) {
            drag->acceptProposedAction();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::Drop) {
        handleDropEvent(static_cast<QDropEvent*>(event));
        return true;
    }
    return false;
}

void CDeviceDialog::handleDropEvent(QDropEvent* event)
{
    // A null event or undecodable data gives no bay; then only the highlight is cleared.
    CModuleTarget* bay = event ? ModuleDrag::decodeDropModule(event->mimeData()) : nullptr;
    // Only a bay of this window's own device comes out here.
    if (bay && bay->device() == m_device && bay->module() && bay->parentModule()) {
        if (m_device->isPowerOn()) {
            ShowMessage(tr("Cannot remove a module when the power is on."));
        } else {
            // All that the empty bay needs is copied before the old one is hidden and scheduled
            // for deletion. The divisor loses its fraction: 2.7 becomes 2.
            Port::CModule* parentModule = bay->parentModule();
            const int slot = bay->slotIndex();
            QWidget* parent = bay->parentWidget();
            const double divisor = std::trunc(bay->divisor());
            const QRect rect = bay->bayRect();
            bay->hide();
            auto* empty = new CModuleTarget(m_device, QString(), parent, divisor, nullptr, nullptr, 0, nullptr);
            empty->setBayRect(rect);
            empty->setSlotIndex(slot);
            empty->setParentModule(parentModule);
            empty->setKind(CModuleTarget::eBay);
            empty->setAcceptDrops(true);
            empty->place();
            // A bay lies either directly in the container or inside another module's target. The
            // new one must follow its parent's zoom signals, or it would keep its size while the
            // picture around it changes.
            if (auto* container = qobject_cast<CModuleContainer*>(parent)) {
                connect(container, &CModuleContainer::zoomedIn, empty, &CModuleTarget::zoomIn);
                connect(container, &CModuleContainer::zoomedOut, empty, &CModuleTarget::zoomOut);
                connect(container, &CModuleContainer::reset, empty, &CModuleTarget::home);
            } else if (auto* owner = qobject_cast<CModuleTarget*>(parent)) {
                connect(owner, &CModuleTarget::zoomedIn, empty, &CModuleTarget::zoomIn);
                connect(owner, &CModuleTarget::zoomedOut, empty, &CModuleTarget::zoomOut);
                connect(owner, &CModuleTarget::reset, empty, &CModuleTarget::home);
            }
            empty->show();
            layoutInterfaceSection();
            // The bay is inside its own drag: it goes once the drag is over.
            bay->deleteLater();
            {
                // Its ports and their links go: the scheduler stands still meanwhile.
                Simulation::CEngineLock pause(Simulation::CEngineLock::Pause);
                // Declared after the pause, so it is released first and the scheduler resumes only
                // then. The slot is checked under the lock: it must be in range and still hold a
                // module.
                Simulation::CEngineLock lock;
                if (slot >= 0 && slot < parentModule->getSlotCount() && parentModule->getSlotModuleAt(slot))
                    parentModule->removeModule(slot);
            }
            layoutInterfaceSection();
            // Rebuilt after the removal so that the list reflects the module tree without the
            // removed module's ports.
            createInterfaceList(m_device->getModuleTree());
            if (event)
                event->acceptProposedAction();
        }
    }
    // Reached on every path, including a refused or foreign drop, so the list does not stay
    // yellow.
    setModuleListHighlight(false);
}
