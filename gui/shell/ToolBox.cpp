#include "gui/shell/ToolBox.h"
#include "gui/workspace/Workspace.h"

#include "documents/Options.h"
#include "gui/shell/PixmapStore.h"
#include "gui/workspace/LogicalWorkspace.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QKeySequence>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace {

struct CToolRow
{
    const char* name;
    const char* tip;
    const char* art;
    const char* key; // the button's own shortcut
};

// In the order of the tool values.
const CToolRow kTools[] = {
    { "selectButton", QT_TRANSLATE_NOOP("CPLToolBox_Impl", "Select  (Esc)"), "../art/PLToolbox/iSelect.png",
        QT_TRANSLATE_NOOP("CPLToolBox_Impl", "Esc") },
    { "moveButton", QT_TRANSLATE_NOOP("CPLToolBox_Impl", "Move Layout (M)"), "../art/PLToolbox/iHand.png",
        QT_TRANSLATE_NOOP("CPLToolBox_Impl", "M") },
    { "noteButton", QT_TRANSLATE_NOOP("CPLToolBox_Impl", "Place Note (N)"), "../art/PLToolbox/iNote.png",
        QT_TRANSLATE_NOOP("CPLToolBox_Impl", "N") },
    { "deleteButton", QT_TRANSLATE_NOOP("CPLToolBox_Impl", "Delete (Del)"), "../art/PLToolbox/iDelete.png",
        QT_TRANSLATE_NOOP("CPLToolBox_Impl", "Del") },
    { "inspectButton", QT_TRANSLATE_NOOP("CPLToolBox_Impl", "Inspect (I)"), "../art/PLToolbox/iInspect.png",
        QT_TRANSLATE_NOOP("CPLToolBox_Impl", "I") },
    { "addSimplePDUButton", QT_TRANSLATE_NOOP("CPLToolBox_Impl", "Add Simple PDU (P)"),
        "../art/PLToolbox/iAddSimplePDU.png", QT_TRANSLATE_NOOP("CPLToolBox_Impl", "P") },
    { "addComplexPDUButton", QT_TRANSLATE_NOOP("CPLToolBox_Impl", "Add Complex PDU (C)"),
        "../art/userCreatedPDU/iAddComplexPacket.png", QT_TRANSLATE_NOOP("CPLToolBox_Impl", "C") },
    { "userCreatedTemplateDevice", QT_TRANSLATE_NOOP("CPLToolBox_Impl", "Create Custom Device (D)"),
        "../art/PLToolbox/Custom.png", QT_TRANSLATE_NOOP("CPLToolBox_Impl", "D") },
};
constexpr int kToolCount = static_cast<int>(sizeof(kTools) / sizeof(kTools[0]));

} // namespace

CPLToolBox_Impl::CPLToolBox_Impl(QWidget* parent, const QString&)
    : QFrame(parent)
    , m_group(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("CPLToolBox_Impl"));
    setWindowTitle(tr("Right Toolbar"));
    setFixedWidth(80);
    // The gradient fills the bar; the buttons are left clear, so that it shows through them at the bar's
    // origin.
    const QPixmap background = Art::cachedPixmap(QStringLiteral("../art/Common/gVerticalGradient.png"));
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, QBrush(background));
    setPalette(palette);
    setAutoFillBackground(true);

    auto* tools = new QVBoxLayout(this);
    tools->setContentsMargins(2, 10, 2, 4);
    tools->setSpacing(0);
    const bool accessible = COptions::instance().isAccessible();
    for (int id = 0; id < kToolCount; ++id) {
        const CToolRow& row = kTools[id];
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(row.name));
        const QString tip = QCoreApplication::translate("CPLToolBox_Impl", row.tip);
        button->setToolTip(tip);
        button->setShortcut(QKeySequence(QCoreApplication::translate("CPLToolBox_Impl", row.key)));
        if (accessible)
            button->setAccessibleName(tip);
        button->setIcon(QIcon(Art::cachedPixmap(QString::fromLatin1(row.art))));
        button->setIconSize(QSize(32, 32));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setCheckable(true);
        button->setAutoRaise(true);
        // The workspace keeps the keyboard: Escape, Delete and the arrows are its own.
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(76, 42);
        button->installEventFilter(this);
        m_group->addButton(button, id);
        tools->addWidget(button);
        if (id == eInspect) {
            auto* line = new QFrame(this);
            line->setObjectName(QStringLiteral("line1"));
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            line->setMinimumSize(30, 20);
            tools->addWidget(line);
        }
    }
    tools->addStretch(1);
    // The custom-device tool is not offered in the bar; its key sleeps with it. The template manager is the
    // main window's Custom Devices Dialog.
    button(eCustomDevice)->hide();
    button(eSelect)->setChecked(true);
}

QToolButton* CPLToolBox_Impl::button(int state) const
{
    return qobject_cast<QToolButton*>(m_group->button(state));
}

void CPLToolBox_Impl::connectToWorkspace(CLogicalWorkspace* view)
{
    disconnectFromWorkspace();
    if (!view)
        return;
    const auto wire = [this](int state, auto slot, CLogicalWorkspace* target) {
        m_connections.push_back(connect(button(state), &QToolButton::clicked, target, slot));
    };
    // Through its workspace when it has one: the tools end the physical view's modes, and Delete there
    // deletes places.
    if (auto* workspace = qobject_cast<CWorkspace*>(view->parentWidget())) {
        const auto wireWorkspace = [this, workspace](int state, auto slot) {
            m_connections.push_back(connect(button(state), &QToolButton::clicked, workspace, slot));
        };
        wireWorkspace(eSelect, &CWorkspace::doSelect);
        wireWorkspace(eMove, &CWorkspace::doHand);
        wireWorkspace(eNote, &CWorkspace::doNote);
        wireWorkspace(eDelete, &CWorkspace::doDelete);
        wireWorkspace(eInspect, &CWorkspace::doInspect);
        wireWorkspace(eCustomDevice, &CWorkspace::doSaveTemplateManager);
        return;
    }
    wire(eSelect, &CLogicalWorkspace::doSelect, view);
    wire(eMove, &CLogicalWorkspace::doHand, view);
    wire(eNote, &CLogicalWorkspace::doNote, view);
    wire(eDelete, &CLogicalWorkspace::doDelete, view);
    wire(eInspect, &CLogicalWorkspace::doInspect, view);
    wire(eCustomDevice, &CLogicalWorkspace::doSaveTemplateManager, view);
    // The PDU tools belong to the user-created PDU panel, which arms the view's PDU state itself.
}

void CPLToolBox_Impl::disconnectFromWorkspace()
{
    for (const QMetaObject::Connection& connection : m_connections)
        disconnect(connection);
    m_connections.clear();
}

void CPLToolBox_Impl::changeState(int state)
{
    if (state >= eSelect && state < eNone) {
        button(state)->setChecked(true);
        return;
    }
    if (state != eNone)
        return;
    // An exclusive group keeps one button on: it lets go for a moment.
    m_group->setExclusive(false);
    for (QAbstractButton* each : m_group->buttons())
        each->setChecked(false);
    m_group->setExclusive(true);
}

bool CPLToolBox_Impl::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* tool = qobject_cast<QToolButton*>(watched); tool && tool->parent() == this) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
            tool->setAutoRaise(event->type() == QEvent::Leave);
            return true;
        }
        // A tool's key clicks its button at once, without the button's delayed press or a focus change.
        if (event->type() == QEvent::Shortcut) {
            tool->click();
            return true;
        }
        return false;
    }
    return QFrame::eventFilter(watched, event);
}
