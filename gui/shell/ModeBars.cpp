/*
 * Builds the realtime and logical toolbars and the switches between realtime and simulation and
 * between logical and physical work. A switch's handler asks isInterfaceLocked before anything
 * else, then updates its own look and drives the main window's toolbars, docks and workspace; the
 * realtime switch also sets the mode of the simulation engine. The logical toolbar keeps an id and
 * a name for each of four cluster levels: slotClusterForward records them on the way down and
 * showLevel uses them on the way back up. The base toolbars lay out widgets and texts, and the
 * derived ones connect them.
 */
#include "gui/shell/ModeBars.h"
#include "gui/shell/WorkspaceDialogs.h"

#include "documents/ElapsedTime.h"
#include "documents/Options.h"
#include "documents/Prompt.h"
#include "engine/core/Simulation.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/InterfaceLocks.h"
#include "gui/simulation/SimulationPanel.h"
#include "gui/workspace/PhysicalToolbar.h"
#include "gui/simulation/SimulationToolbar.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/Workspace.h"

#include <QtCore/QEvent>
#include <QtCore/QRegularExpression>
#include <QtGui/QBitmap>
#include <QtGui/QPainter>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// Sets both colour roles because plain widgets are filled with Window and buttons with Button.
// Without automatic filling a child widget would let its parent's background show through.
void setBackground(QWidget* widget, const QColor& colour)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
}

// Starts from the widget's present font, so only the family changes and the size and weight stay
// as they were.
void setVerdana(QWidget* widget)
{
    QFont font = widget->font();
    font.setFamily(QStringLiteral("Verdana"));
    widget->setFont(font);
}

// The bars' vertical-line separator.
QFrame* separator(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(2);
    line->setContentsMargins(3, 3, 3, 3);
    line->setMinimumSize(20, 20);
    line->setMaximumSize(32767, 20);
    // A plain, unshaded frame line is drawn in the WindowText colour, so that role decides how the
    // separator looks.
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, QColor(240, 240, 240));
    line->setPalette(palette);
    return line;
}

// The grey flag chooses more than the shade: grey buttons also get the hand cursor and take focus
// by click and Tab, while white ones keep the defaults of QPushButton.
QPushButton* barButton(QWidget* parent, const char* name, bool grey)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFlat(true);
    setBackground(button, grey ? QColor(248, 248, 248) : QColor(255, 255, 255));
    if (grey) {
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::StrongFocus);
    }
    return button;
}

} // namespace

CBaseRealtimeToolbar::CBaseRealtimeToolbar(QWidget* parent, const QString& name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(name.isEmpty() ? QStringLiteral("CBaseRealtimeToolbar") : name);
    // Equal minimum and maximum heights fix the bar at 25 pixels, while its width may grow from
    // 600.
    setMinimumSize(600, 25);
    setMaximumSize(32767, 25);
    setBackground(this, QColor(236, 31, 31));
    setVerdana(this);
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("CBaseRealtimeToolbarLayout"));
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addItem(new QSpacerItem(16, 16, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_timeLbl = new QLabel(this);
    m_timeLbl->setObjectName(QStringLiteral("m_timeLbl"));
    m_timeLbl->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_timeLbl->setMinimumSize(0, 25);
    m_timeLbl->setMaximumSize(32767, 25);
    layout->addWidget(m_timeLbl);
    line1 = separator(this, "line1");
    layout->addWidget(line1);
    m_resetNetwork = barButton(this, "m_resetNetwork", true);
    m_resetNetwork->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_resetNetwork->setMinimumSize(0, 25);
    layout->addWidget(m_resetNetwork);
    // The expanding spacer takes the spare width, which keeps the time and the button at the left.
    layout->addItem(new QSpacerItem(615, 23, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Runs last because it writes into the label and button made above. The class is named
    // outright since a virtual call from a constructor does not reach a derived override anyway.
    CBaseRealtimeToolbar::languageChange();
    resize(QSize(881, 25).expandedTo(minimumSizeHint()));
}

void CBaseRealtimeToolbar::languageChange()
{
    setWindowTitle(tr("CBaseRealtimeToolbar"));
    m_timeLbl->setText(tr("Time: 0:0:00"));
    m_resetNetwork->setText(tr("Power Cycle Devices"));
    m_resetNetwork->setToolTip(tr("Power Cycle Devices"));
}

CRealtimeToolbar::CRealtimeToolbar(QWidget* parent, const QString& name, Qt::WindowFlags flags)
    : CBaseRealtimeToolbar(parent, name.isEmpty() ? QStringLiteral("CRealtimeToolbar") : name, flags)
{
    m_resetNetwork->installEventFilter(this);
}

bool CRealtimeToolbar::eventFilter(QObject* watched, QEvent* event)
{
    // True stops the event here, so the button never sees it; everything else goes on to the base
    // class.
    if (raiseHoveredButton(watched, event))
        return true;
    return CBaseRealtimeToolbar::eventFilter(watched, event);
}

void CRealtimeToolbar::showTime(qint64 milliseconds)
{
    // A negative time is raised to 0 before the cast, because -1 as an unsigned 64-bit number
    // would show as an enormous time.
    m_timeLbl->setText(tr("Time: %1").arg(formatElapsedTime(static_cast<std::uint64_t>(qMax<qint64>(0, milliseconds)), false)));
}

CBaseLogicalToolbar::CBaseLogicalToolbar(QWidget* parent, const QString& name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(name.isEmpty() ? QStringLiteral("CBaseLogicalToolbar") : name);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMinimumSize(600, 25);
    setMaximumSize(32767, 25);
    setBackground(this, QColor(177, 45, 248));
    setVerdana(this);
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("CBaseLogicalToolbarLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_navigationBtn = barButton(this, "m_navigationBtn", true);
    m_navigationBtn->setMinimumSize(85, 25);
    layout->addWidget(m_navigationBtn);
    // Makes one level button and adds it to the layout at once, so the order of the four calls
    // below is the order of the levels from left to right.
    auto level = [this, layout](const char* name) {
        QPushButton* button = barButton(this, name, false);
        button->setMinimumSize(50, 25);
        button->setMaximumSize(32767, 25);
        layout->addWidget(button);
        return button;
    };
    m_BtnLevelOne = level("m_BtnLevelOne");
    m_BtnLevelTwo = level("m_BtnLevelTwo");
    m_BtnLevelThree = level("m_BtnLevelThree");
    m_BtnLevelFour = level("m_BtnLevelFour");
    layout->addItem(new QSpacerItem(30, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    line9 = separator(this, "line9");
    layout->addWidget(line9);
    m_createClusterBtn = barButton(this, "m_createClusterBtn", false);
    m_createClusterBtn->setMinimumSize(75, 25);
    m_createClusterBtn->setMaximumSize(32767, 25);
    layout->addWidget(m_createClusterBtn);
    line9_2 = separator(this, "line9_2");
    layout->addWidget(line9_2);
    m_moveBtn = barButton(this, "m_moveBtn", false);
    m_moveBtn->setMinimumSize(75, 25);
    m_moveBtn->setMaximumSize(32767, 25);
    layout->addWidget(m_moveBtn);
    m_setBGImageBtn = barButton(this, "m_setBGImageBtn", true);
    m_setBGImageBtn->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_setBGImageBtn->setMinimumSize(130, 25);
    m_setBGImageBtn->setMaximumSize(32767, 25);
    m_setBGImageBtn->setFont(font());
    layout->addWidget(m_setBGImageBtn);
    line9_3 = separator(this, "line9_3");
    layout->addWidget(line9_3);
    m_btnMiniCanvas = barButton(this, "m_btnMiniCanvas", false);
    layout->addWidget(m_btnMiniCanvas);
    CBaseLogicalToolbar::languageChange();
    resize(QSize(830, 25).expandedTo(minimumSizeHint()));
}

void CBaseLogicalToolbar::languageChange()
{
    setWindowTitle(tr("CBaseLogicalToolbar"));
    m_navigationBtn->setText(tr("NAVIGATION:"));
    m_navigationBtn->setToolTip(tr("Navigation Panel"));
    m_BtnLevelOne->setText(tr("[Root]"));
    m_BtnLevelTwo->setText(tr("Level2"));
    m_BtnLevelThree->setText(tr("Level3"));
    m_BtnLevelFour->setText(tr("Level4"));
    for (QPushButton* button : { m_BtnLevelOne, m_BtnLevelTwo, m_BtnLevelThree, m_BtnLevelFour })
        button->setToolTip(QString());
    m_createClusterBtn->setText(tr("New Cluster"));
    m_createClusterBtn->setToolTip(tr("Create Clusters"));
    m_moveBtn->setText(tr("Move Object"));
    m_moveBtn->setToolTip(tr("Move Object"));
    m_setBGImageBtn->setText(tr("Set Tiled Background"));
    m_setBGImageBtn->setToolTip(tr("Set Background Image"));
    m_btnMiniCanvas->setText(tr("Viewport"));
}

CLogicalToolbar::CLogicalToolbar(QWidget* parent, const QString& name, Qt::WindowFlags flags)
    : CBaseLogicalToolbar(parent, name.isEmpty() ? QStringLiteral("CLogicalToolbar") : name, flags)
{
    // The dialog lives on the stack and exec blocks until it is closed, so nothing has to be
    // deleted afterwards.
    connect(m_setBGImageBtn, &QPushButton::clicked, this, [this] {
        CSetBGImageDlg dialog(this, QStringLiteral("Set Background Image Dialog"), true);
        dialog.exec();
    });
    m_btnMiniCanvas->setEnabled(true);
    connect(m_btnMiniCanvas, &QPushButton::clicked, this, [] {
        if (CAppWindow* window = mainWindow(); window && window->currentWorkspace())
            window->currentWorkspace()->logicalView()->showViewPort();
    });
    // The base constructor has already made the buttons, so the search finds them all; eventFilter
    // then raises them under the pointer. A button added after this loop would need its own
    // filter.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->installEventFilter(this);
    connect(m_createClusterBtn, &QPushButton::clicked, this, &CLogicalToolbar::requestCluster);
    connect(m_moveBtn, &QPushButton::clicked, this, &CLogicalToolbar::moveItem);
    connect(m_BtnLevelOne, &QPushButton::clicked, this, &CLogicalToolbar::showLevel1Cluster);
    connect(m_BtnLevelTwo, &QPushButton::clicked, this, &CLogicalToolbar::showLevel2Cluster);
    connect(m_BtnLevelThree, &QPushButton::clicked, this, &CLogicalToolbar::showLevel3Cluster);
    connect(m_BtnLevelFour, &QPushButton::clicked, this, &CLogicalToolbar::showLevel4Cluster);
    m_moveBtn->show();
    updateFonts();
    // When an id for level one is already set, this makes the root button bold and hides levels
    // two to four. Nothing outside can be connected to showCluster during construction, so only
    // the buttons change.
    showLevel1Cluster();
    // The bar starts as if there were no cluster: Move Object stays disabled until
    // slotClusterCreated is called.
    slotClusterLastDeleted();
    m_navigationBtn->hide();
}

// Levels count from 1, while the arrays count from 0. A level outside 1 to 4 gives null, which the
// callers in this class avoid by checking or fixing the level first.
QPushButton* CLogicalToolbar::levelButton(int level) const
{
    QPushButton* const levels[] = { m_BtnLevelOne, m_BtnLevelTwo, m_BtnLevelThree, m_BtnLevelFour };
    return level >= 1 && level <= 4 ? levels[level - 1] : nullptr;
}

namespace {

void setBold(QPushButton* button, bool bold)
{
    QFont font = button->font();
    font.setBold(bold);
    button->setFont(font);
}

// "[Root]" gives Root, "[My Net]" My.
QString firstWord(const QString& text)
{
    // A leading bracket yields an empty first piece, so the word sits at index 1: "[My Net]"
    // splits into "", "My", "Net", "". Text that starts with a word gives something else: "Root=>"
    // splits into "Root" and "", and the result is empty.
    const QStringList pieces = text.split(QRegularExpression(QStringLiteral("\\W+")));
    return pieces.size() > 1 ? pieces[1] : QString();
}

} // namespace

// Copies only the size and family from the stored options, so the bold mark on the current level
// survives a font change.
void CLogicalToolbar::updateFonts()
{
    const COptions::CFont& stored = COptions::instance().getWorkspaceFont();
    for (QPushButton* button : { m_setBGImageBtn, m_moveBtn, m_createClusterBtn, m_BtnLevelOne, m_BtnLevelTwo,
             m_BtnLevelThree, m_BtnLevelFour, m_btnMiniCanvas }) {
        QFont font = button->font();
        font.setPointSize(stored.pointSize);
        font.setFamily(stored.family);
        button->setFont(font);
    }
}

// Records a cluster that has been entered and extends the row of level buttons to it. The level is
// the number before the first dash of the id, so "3-7" belongs to level 3; an id without a leading
// number gives 0 and changes no button.
void CLogicalToolbar::slotClusterForward(const QString& cluster, const QString& name)
{
    m_lastId = cluster;
    const int level = cluster.section(QLatin1Char('-'), 0, 0).toInt();
    // The root only has its name stored. Its button and its id are left alone, and showLevel uses
    // the name when it rebuilds the text.
    if (level == 1) {
        m_levelNames[0] = name;
        return;
    }
    if (level < 2 || level > 4)
        return;
    m_levelIds[level - 1] = cluster;
    m_levelNames[level - 1] = name;
    QPushButton* before = levelButton(level - 1);
    // Shortens the parent's button from "[My Net]" to "My=>". A button already in the arrow form
    // yields an empty word and keeps its text, so entering a second cluster below the same parent
    // adds no second arrow.
    if (const QString word = firstWord(before->text()); !word.isEmpty())
        before->setText(word + QStringLiteral("=>"));
    QPushButton* shown = levelButton(level);
    shown->setText(QLatin1Char('[') + name + QLatin1Char(']'));
    shown->show();
    setBold(shown, true);
    // Only the level just entered stays bold; the levels above it lose the mark.
    for (int i = 1; i < level; ++i)
        setBold(levelButton(i), false);
}

// Goes back to a level already recorded. The level must be 1 to 4, as it indexes the arrays
// unchecked; the four slots below pass only those values.
void CLogicalToolbar::showLevel(int level)
{
    // An empty id means no cluster is known for the level, and the click then does nothing. The id
    // is a copy, so a receiver of showCluster that calls back into this toolbar cannot change it
    // halfway.
    const QString id = m_levelIds[level - 1];
    if (id.isEmpty())
        return;
    emit showCluster(id);
    QPushButton* shown = levelButton(level);
    setBold(shown, true);
    // Levels above the shown one stay visible but lose their bold, and deeper ones are hidden.
    // Their ids and names remain stored until slotClusterForward overwrites them.
    for (int i = 1; i <= 4; ++i) {
        if (i < level)
            setBold(levelButton(i), false);
        else if (i > level)
            levelButton(i)->hide();
    }
    // An equals sign after the first character marks the arrow form. Since "My=>" has lost the
    // rest of the name, the text is rebuilt from the stored name as "[My Net]"; a button still in
    // brackets normally keeps its text.
    if (shown->text().indexOf(QLatin1Char('='), 1) > 0)
        shown->setText(QLatin1Char('[') + m_levelNames[level - 1] + QLatin1Char(']'));
}

void CLogicalToolbar::showLevel1Cluster()
{
    showLevel(1);
}

void CLogicalToolbar::showLevel2Cluster()
{
    showLevel(2);
}

void CLogicalToolbar::showLevel3Cluster()
{
    showLevel(3);
}

void CLogicalToolbar::showLevel4Cluster()
{
    showLevel(4);
}

void CLogicalToolbar::requestCluster()
{
    // The toolbar is passed as the parent of the locked message, and a locked item means
    // createCluster is never emitted.
    if (isInterfaceLocked(QStringLiteral("Create Cluster"), QString(), QString(), this))
        return;
    emit createCluster();
}

void CLogicalToolbar::slotClusterCreated()
{
    m_navigationBtn->setEnabled(true);
    m_moveBtn->setEnabled(true);
}

// The counterpart of slotClusterCreated: without clusters there is nowhere to navigate or move an
// object to, so both buttons are disabled.
void CLogicalToolbar::slotClusterLastDeleted()
{
    m_navigationBtn->setEnabled(false);
    m_moveBtn->setEnabled(false);
}

bool CLogicalToolbar::eventFilter(QObject* watched, QEvent* event)
{
    // The flat buttons rise while the pointer is over them.
    if (auto* button = qobject_cast<QPushButton*>(watched); button && button->parent() == this) {
        // Enter and Leave are consumed after the flat state is set, so the button does not handle
        // them itself. Other events of the button return false and reach it unchanged, which keeps
        // clicks and painting working.
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
            button->setFlat(event->type() == QEvent::Leave);
            return true;
        }
        return false;
    }
    return CBaseLogicalToolbar::eventFilter(watched, event);
}

// Builds two checkable buttons side by side or, when vertical, one above the other. They are not
// in an exclusive group; setFirstOn alone keeps exactly one of them checked.
CModeSwitch::CModeSwitch(QWidget* parent, const QString& name, const QString& first, const QString& second,
    const QColor& firstColour, const QColor& secondColour, bool vertical)
    : QWidget(parent)
{
    setObjectName(name);
    auto* layout = new QBoxLayout(vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    auto make = [this, layout](const QString& text, const QColor& colour) {
        auto* button = new QToolButton(this);
        button->setText(text);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setBackground(button, colour);
        layout->addWidget(button);
        return button;
    };
    m_first = make(first, firstColour);
    m_second = make(second, secondColour);
    m_firstColour = firstColour;
    m_secondColour = secondColour;
    m_first->setObjectName(QStringLiteral("firstButton"));
    m_second->setObjectName(QStringLiteral("secondButton"));
    setBackground(this, QColor(248, 248, 248));
    // Must follow the creation of both buttons and the storing of both colours, since setFirstOn
    // uses all four.
    setFirstOn(true);
}

// Puts both buttons into the given state and emits switched only when the state differs from the
// last one. Checks and colours are set again even without a change, because a click on a checkable
// button toggles it: clicking the side already on would otherwise leave it unchecked.
void CModeSwitch::setFirstOn(bool on)
{
    const bool changed = on != m_firstOn;
    m_firstOn = on;
    m_first->setChecked(on);
    m_second->setChecked(!on);
    // The side that is on wears its bar's colour; the other is pale with its colour in the text.
    auto dress = [](QToolButton* button, const QColor& colour, bool lit) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::Window, lit ? colour : QColor(248, 248, 248));
        palette.setColor(QPalette::Button, lit ? colour : QColor(248, 248, 248));
        palette.setColor(QPalette::ButtonText, lit ? QColor(Qt::black) : colour.darker(130));
        button->setPalette(palette);
        QFont font = button->font();
        font.setBold(lit);
        button->setFont(font);
    };
    dress(m_first, m_firstColour, on);
    dress(m_second, m_secondColour, !on);
    if (changed)
        emit switched(on);
}

namespace {

// The picture of a mode: a panel in the mode's colour with its emblem and its caption.
QPixmap modePicture(const QColor& colour, const QString& caption, const QPoint& captionAt, bool clock)
{
    QPixmap pixmap(111, 70);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, 70);
    fill.setColorAt(0, colour.lighter(135));
    fill.setColorAt(1, colour);
    painter.setPen(QPen(colour.darker(160), 1));
    painter.setBrush(fill);
    // The half-pixel offset puts the one-pixel outline on pixel centres, so antialiasing does not
    // smear it over two rows. From 0.5 the outline runs to 110.5 and 69.5, just inside the 111 by
    // 70 picture.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 110, 69), 8, 8);
    // The emblem: a clock face for real time, a stopwatch for simulation.
    const QPointF centre(30, 24);
    painter.setPen(QPen(QColor(40, 40, 40), 2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, 15, 15);
    if (!clock) {
        // The stopwatch gets a stem and a cap above its face. With the centre at y 24 and a radius
        // of 15, the stem runs from y 9 up to 5 and the cap lies at 4, still inside the picture.
        painter.drawLine(centre + QPointF(0, -15), centre + QPointF(0, -19));
        painter.drawLine(centre + QPointF(-4, -20), centre + QPointF(4, -20));
    }
    painter.drawLine(centre, centre + QPointF(0, -10));
    painter.drawLine(centre, centre + QPointF(clock ? 7 : -6, clock ? 4 : -6));
    QFont font(QStringLiteral("Verdana"), 12, 75);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(captionAt, caption);
    return pixmap;
}

// The button that leads to a mode: a tab of the mode's colour in the top-right corner; the rest of the
// picture is transparent and takes no clicks.
QPixmap modeButtonPicture(const QColor& colour, bool clock)
{
    QPixmap pixmap(111, 70);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The tab covers x 62 to 107 and y 4 to 40, leaving the caption at the lower left of the mode
    // picture uncovered.
    const QRectF tab(62, 4, 45, 36);
    QLinearGradient fill(tab.topLeft(), tab.bottomLeft());
    fill.setColorAt(0, colour.lighter(140));
    fill.setColorAt(1, colour);
    painter.setPen(QPen(colour.darker(170), 1.5));
    painter.setBrush(fill);
    painter.drawRoundedRect(tab, 6, 6);
    const QPointF centre = tab.center();
    painter.setPen(QPen(QColor(40, 40, 40), 1.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, 11, 11);
    if (!clock)
        painter.drawLine(centre + QPointF(0, -11), centre + QPointF(0, -14));
    painter.drawLine(centre, centre + QPointF(0, -7));
    painter.drawLine(centre, centre + QPointF(clock ? 5 : -4, clock ? 3 : -4));
    return pixmap;
}

QPushButton* pictureButton(QWidget* parent, const char* name, const QPixmap& picture)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
    button->setFixedSize(picture.size());
    // The mask, taken from the picture's transparency, cuts the button to its tab. Without it the
    // full 111 by 70 button would cover the mode picture and take clicks anywhere on it.
    button->setMask(picture.mask());
    button->setFlat(true);
    button->setFocusPolicy(Qt::StrongFocus);
    button->move(0, 0);
    return button;
}

QLabel* pictureLabel(QWidget* parent, const char* name, const QPixmap& picture)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setPixmap(picture);
    label->setGeometry(0, 0, 111, 70);
    return label;
}

// Gives null when there is no main window, so callers need a single test before using the panel.
CSimulationPanel* simulationPanel()
{
    CAppWindow* window = mainWindow();
    return window ? window->getSimulationPanel() : nullptr;
}

// Everything on the logical view is drawn again: packets and marks of the mode that ended go.
void redrawCanvas()
{
    CAppWindow* window = mainWindow();
    if (CWorkspace* workspace = window ? window->currentWorkspace() : nullptr) {
        // The scene may be absent, and then only the viewport is repainted. Both calls merely
        // schedule painting, so the new picture appears once control is back in the event loop.
        if (QGraphicsScene* scene = workspace->logicalView()->scene())
            scene->update();
        workspace->logicalView()->viewport()->update();
    }
}

} // namespace

// Stacks two pictures and two buttons of the same size in the same place; showRealtimeMode and
// showSimulationMode decide which picture and which button are visible.
CRSSwitch::CRSSwitch(QWidget* parent, const QString& name, int mode)
    : QWidget(parent)
{
    setObjectName(name.isEmpty() ? QStringLiteral("CRSSwitch") : name);
    setFixedSize(111, 70);
    m_groupBox = new QGroupBox(this);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    m_groupBox->setFlat(true);
    m_groupBox->setStyleSheet(QStringLiteral("QGroupBox { border: none; margin: 0; padding: 0; }"));
    m_groupBox->setGeometry(0, 0, 111, 70);
    m_realtimePicture = pictureLabel(
        m_groupBox, "realtimePicture", modePicture(QColor(236, 31, 31), tr("Realtime"), QPoint(10, 63), true));
    m_simulationPicture = pictureLabel(
        m_groupBox, "simulationPicture", modePicture(QColor(0, 248, 174), tr("Simulation"), QPoint(10, 63), false));
    m_realtimeButton = pictureButton(m_groupBox, "realtime", modeButtonPicture(QColor(236, 31, 31), true));
    m_simulationButton = pictureButton(m_groupBox, "simulation", modeButtonPicture(QColor(0, 248, 174), false));
    m_realtimeButton->setToolTip(tr("Realtime Mode (Shift+R)"));
    m_simulationButton->setToolTip(tr("Simulation Mode (Shift+S)"));
    // Window shortcuts rather than the buttons' own, which click a tenth of a second later.
    auto* toRealtime = new QShortcut(QKeySequence(QStringLiteral("Shift+R")), this);
    auto* toSimulation = new QShortcut(QKeySequence(QStringLiteral("Shift+S")), this);
    connect(toRealtime, &QShortcut::activated, this, [this] {
        // A shortcut still arrives while the button of its mode is hidden, so the mode is tested
        // here. Pressing Shift+R in realtime mode does nothing, not even the sound or the lock
        // message.
        if (!m_realtime)
            realtimeButton_released();
    });
    connect(toSimulation, &QShortcut::activated, this, [this] {
        if (m_realtime)
            simulationButton_released();
    });
    // A mode of 100 starts in realtime and every other value in simulation. The show methods are
    // called directly, so starting up plays no sound, asks no lock and does not set the engine's
    // mode.
    if (mode == 100)
        showRealtimeMode();
    else
        showSimulationMode();
    connect(m_realtimeButton, &QPushButton::released, this, &CRSSwitch::realtimeButton_released);
    connect(m_simulationButton, &QPushButton::released, this, &CRSSwitch::simulationButton_released);
    if (COptions::instance().isAccessible()) {
        m_realtimeButton->setAccessibleName(tr("switch to realtime mode"));
        m_simulationButton->setAccessibleName(tr("switch to simulation mode"));
    }
}

void CRSSwitch::languageChange()
{
}

// Shows the realtime picture with the button that leads to simulation, then brings the main window
// in line. The switch's own state is set first, so it is right even when there is no main window
// yet.
void CRSSwitch::showRealtimeMode()
{
    m_realtime = true;
    m_simulationPicture->hide();
    m_realtimeButton->hide();
    m_realtimePicture->show();
    m_simulationButton->show();
    // The button overlaps the picture completely, so it has to be on top to be seen and clicked.
    m_simulationButton->raise();
    CAppWindow* window = mainWindow();
    if (!window)
        return;
    window->showModeToolbar(false);
    if (CSimulationPanel* panel = simulationPanel())
        panel->stopPlayback();
}

// The mirror of showRealtimeMode, except that the panel refreshes its event list where the other
// one stops playback.
void CRSSwitch::showSimulationMode()
{
    m_realtime = false;
    m_realtimePicture->hide();
    m_simulationButton->hide();
    m_simulationPicture->show();
    m_realtimeButton->show();
    m_realtimeButton->raise();
    CAppWindow* window = mainWindow();
    if (!window)
        return;
    window->showModeToolbar(true);
    if (CSimulationPanel* panel = simulationPanel())
        panel->refreshEventList();
}

// Leaves simulation mode in a fixed order: playback is stopped inside showRealtimeMode and the
// packet window closed before the engine is taken out of simulation mode. The repaint comes last,
// when the engine has already changed over.
void CRSSwitch::realtimeButton_released()
{
    if (isInterfaceLocked(QStringLiteral("Switching to Realtime")))
        return;
    CWaitCursor wait;
    playOptionSound(QStringLiteral("/../Sounds/topologyTab.wav"));
    showRealtimeMode();
    if (CSimulationPanel* panel = simulationPanel())
        panel->closePDUInfoWindow();
    if (CAppWindow* window = mainWindow(); window && window->getSimulationDock())
        window->getSimulationDock()->hide();
    if (Simulation::CSimulation* simulation = Simulation::getSimulation())
        simulation->setSimulationMode(false);
    redrawCanvas();
}

void CRSSwitch::simulationButton_released()
{
    if (isInterfaceLocked(QStringLiteral("Switching to Simulation")))
        return;
    CWaitCursor wait;
    playOptionSound(QStringLiteral("/../Sounds/simulationTab.wav"));
    // Here the engine changes first, the reverse of the way back, so that the event list refreshed
    // by showSimulationMode is read with simulation mode already on.
    if (Simulation::CSimulation* simulation = Simulation::getSimulation())
        simulation->setSimulationMode(true);
    showSimulationMode();
    CAppWindow* window = mainWindow();
    // The event list toggle and the dock are set together, so the toolbar button agrees with the
    // dock shown below.
    if (window && window->getSimulationToolbar())
        window->getSimulationToolbar()->setEventListToggle(true);
    if (window && window->getSimulationDock())
        window->getSimulationDock()->show();
    redrawCanvas();
}

CPLSwitch::CPLSwitch(QWidget* parent, const QString& name)
    : CModeSwitch(parent, name, tr("Logical"), tr("Physical"), QColor(177, 45, 248), QColor(10, 93, 248), false)
{
    // Replaces the general names given by CModeSwitch; anything that finds the buttons by object
    // name has to use these.
    firstButton()->setObjectName(QStringLiteral("Logical"));
    secondButton()->setObjectName(QStringLiteral("Physical"));
    firstButton()->setToolTip(tr("Logical Workspace (Shift+L)"));
    secondButton()->setToolTip(tr("Physical Workspace (Shift+P)"));
    connect(firstButton(), &QToolButton::released, this, &CPLSwitch::logicalButton_released);
    connect(secondButton(), &QToolButton::released, this, &CPLSwitch::physicalButton_released);
    auto* toLogical = new QShortcut(QKeySequence(QStringLiteral("Shift+L")), this);
    auto* toPhysical = new QShortcut(QKeySequence(QStringLiteral("Shift+P")), this);
    // The shortcuts use the same slots as the buttons, so they obey the same locks and change the
    // same toolbars and docks.
    connect(toLogical, &QShortcut::activated, this, &CPLSwitch::logicalButton_released);
    connect(toPhysical, &QShortcut::activated, this, &CPLSwitch::physicalButton_released);
    if (COptions::instance().isAccessible()) {
        firstButton()->setAccessibleName(tr("switch to logical workspace"));
        secondButton()->setAccessibleName(tr("switch to physical workspace"));
    }
}

// Returns to the logical view. The switch is set even without a main window or workspace, and each
// later step is skipped on its own when its part is absent.
void CPLSwitch::logicalButton_released()
{
    if (isInterfaceLocked(QStringLiteral("Switching to Logical")))
        return;
    setFirstOn(true);
    CAppWindow* window = mainWindow();
    // The toolbars are swapped only when both exist, so the bar on show is never hidden without
    // the other taking its place.
    if (window && window->getPhysicalToolbar() && window->getLogicalToolbar()) {
        window->getPhysicalToolbar()->hide();
        window->getLogicalToolbar()->show();
    }
    if (window && window->currentWorkspace())
        window->currentWorkspace()->switchToLogical();
    if (window && window->getPhysicalLocationDock())
        window->getPhysicalLocationDock()->hide();
}

void CPLSwitch::physicalButton_released()
{
    if (isInterfaceLocked(QStringLiteral("Switching to Physical")))
        return;
    CAppWindow* window = mainWindow();
    if (!window || !window->currentWorkspace())
        return;
    // Comes after the workspace test, so the switch never lights Physical when there is no
    // workspace to show. The location dock hidden by logicalButton_released is not shown again
    // here.
    setFirstOn(false);
    if (window->getPhysicalToolbar() && window->getLogicalToolbar()) {
        window->getLogicalToolbar()->hide();
        window->getPhysicalToolbar()->show();
    }
    window->currentWorkspace()->switchToPhysical();
}
