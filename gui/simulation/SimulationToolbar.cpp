/*
 * Builds the bar in two layers: the base constructor makes, names and lays out the widgets, and
 * the derived one connects them, sets fonts and starts a one-second timer that keeps the time
 * label current. Clicks on the play controls are passed to the simulation panel, looked up through
 * the main window at the moment of the click, so the bar stores no pointer to it. The Event List
 * button's checked state drives the dock's visibility, and setEventListToggle() goes through the
 * same button and so through the same slot. An event filter raises the buttons under the mouse.
 */
#include "gui/simulation/SimulationToolbar.h"

#include "documents/ElapsedTime.h"
#include "documents/Options.h"
#include "engine/core/Scheduler.h"
#include "gui/shell/AppWindow.h"
#include "gui/simulation/SimulationPanel.h"

#include "gui/simulation/SimulationWidgets.h"

#include <QtCore/QEvent>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>

namespace {

using SimulationWidgets::setColour;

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
    // A Plain frame is drawn in the WindowText colour, so that role, not Window, sets the colour
    // of the line.
    setColour(line, QPalette::WindowText, QColor(240, 240, 240));
    return line;
}

// The button starts flat; the raised look comes from raiseHoveredButton(), once an event filter
// that calls it is installed. Minimum and maximum height are both 25, which fixes the height,
// while the width follows the given policy.
QPushButton* barButton(QWidget* parent, const char* name, QSizePolicy::Policy horizontal, int minimumWidth)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFlat(true);
    setColour(button, QPalette::Button, QColor(248, 248, 248));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setFont(parent->font());
    button->setSizePolicy(horizontal, QSizePolicy::Minimum);
    button->setMinimumSize(minimumWidth, 25);
    button->setMaximumSize(32767, 25);
    return button;
}

// Looked up anew on each call, since the window or its panel may not exist yet, for instance while
// the bar's own constructor runs; callers have to test for null.
CSimulationPanel* panel()
{
    CAppWindow* window = mainWindow();
    return window ? window->getSimulationPanel() : nullptr;
}

} // namespace

// Returning true from an event filter ends the event there, so the button itself does not receive
// the Enter or Leave handled here. Objects other than push buttons, and other events, give false
// and take their usual course.
bool raiseHoveredButton(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button)
        return false;
    if (event->type() == QEvent::Enter) {
        button->setFlat(false);
        return true;
    }
    if (event->type() == QEvent::Leave) {
        button->setFlat(true);
        return true;
    }
    return false;
}

CBaseSimulationToolbar::CBaseSimulationToolbar(QWidget* parent, const QString& name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(name.isEmpty() ? QStringLiteral("CBaseSimulationToolbar") : name);
    setMinimumSize(600, 25);
    setMaximumSize(32767, 25);
    setColour(this, QPalette::Window, QColor(0, 248, 174));
    QFont verdana = font();
    verdana.setFamily(QStringLiteral("Verdana"));
    setFont(verdana);
    CBaseSimulationToolbarLayout = new QHBoxLayout(this);
    CBaseSimulationToolbarLayout->setObjectName(QStringLiteral("CBaseSimulationToolbarLayout"));
    CBaseSimulationToolbarLayout->setContentsMargins(0, 0, 0, 0);
    CBaseSimulationToolbarLayout->setSpacing(0);
    QHBoxLayout* layout = CBaseSimulationToolbarLayout;
    layout->addItem(new QSpacerItem(16, 16, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_timeLbl = new QLabel(this);
    m_timeLbl->setObjectName(QStringLiteral("m_timeLbl"));
    layout->addWidget(m_timeLbl);
    line1_3 = separator(this, "line1_3");
    layout->addWidget(line1_3);
    m_resetNetwork = barButton(this, "m_resetNetwork", QSizePolicy::Minimum, 0);
    layout->addWidget(m_resetNetwork);
    line1 = separator(this, "line1");
    layout->addWidget(line1);
    m_playControlsLabel = new QLabel(this);
    m_playControlsLabel->setObjectName(QStringLiteral("m_playControlsLabel"));
    // Disabled, the label takes its text colour from the palette's Disabled group, which is why
    // the grey is written to that group below.
    m_playControlsLabel->setEnabled(false);
    m_playControlsLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    m_playControlsLabel->setMinimumSize(1, 0);
    setColour(m_playControlsLabel, QPalette::WindowText, QColor(84, 84, 84));
    QPalette grey = m_playControlsLabel->palette();
    grey.setColor(QPalette::Disabled, QPalette::WindowText, QColor(84, 84, 84));
    m_playControlsLabel->setPalette(grey);
    layout->addWidget(m_playControlsLabel);
    m_backBtn = barButton(this, "m_backBtn", QSizePolicy::Preferred, 100);
    layout->addWidget(m_backBtn);
    m_playBtn = barButton(this, "m_playBtn", QSizePolicy::Minimum, 130);
    layout->addWidget(m_playBtn);
    m_forwardBtn = barButton(this, "m_forwardBtn", QSizePolicy::Minimum, 130);
    layout->addWidget(m_forwardBtn);
    line1_2 = separator(this, "line1_2");
    layout->addWidget(line1_2);
    layout->addItem(new QSpacerItem(16, 23, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_eventListBtn = barButton(this, "m_eventListBtn", QSizePolicy::Minimum, 100);
    m_eventListBtn->setCheckable(true);
    layout->addWidget(m_eventListBtn);
    // Runs after the widgets exist, because it writes to them through their pointers, and before
    // resize(), whose minimumSizeHint() depends on the texts. A virtual call in a constructor
    // would not reach a derived override, and the class name makes that plain.
    CBaseSimulationToolbar::languageChange();
    resize(QSize(1041, 25).expandedTo(minimumSizeHint()));
}

void CBaseSimulationToolbar::languageChange()
{
    setWindowTitle(tr("CBaseSimulationToolbar"));
    m_timeLbl->setText(tr("Time: 0:0:00"));
    m_resetNetwork->setText(tr("Power Cycle Devices"));
    m_resetNetwork->setToolTip(tr("Power Cycle Devices"));
    m_playControlsLabel->setText(tr("PLAY CONTROLS:"));
    m_backBtn->setText(tr("Back"));
    m_backBtn->setToolTip(QString());
    m_playBtn->setText(tr("Auto Capture / Play"));
    m_playBtn->setToolTip(QString());
    m_forwardBtn->setText(tr("Capture / Forward"));
    m_forwardBtn->setToolTip(QString());
    m_eventListBtn->setText(tr("Event List"));
    m_eventListBtn->setToolTip(tr("Show/Hide Simulation Panel"));
}

CSimulationToolbar::CSimulationToolbar(QWidget* parent, const QString& name, Qt::WindowFlags flags)
    : CBaseSimulationToolbar(parent, name.isEmpty() ? QStringLiteral("CSimulationToolbar") : name, flags)
{
    // The base constructor has made the buttons by now, so findChildren() picks them up without a
    // list of names.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->installEventFilter(this);
    connect(m_backBtn, &QPushButton::clicked, this, &CSimulationToolbar::m_backBtn_clicked);
    connect(m_playBtn, &QPushButton::clicked, this, &CSimulationToolbar::m_playBtn_clicked);
    connect(m_forwardBtn, &QPushButton::clicked, this, &CSimulationToolbar::m_forwardBtn_clicked);
    connect(m_eventListBtn, &QPushButton::toggled, this, &CSimulationToolbar::m_eventListBtn_toggled);
    // Set after the connection, so that the change from unchecked to checked reaches
    // m_eventListBtn_toggled(), which shows the dock if window, panel and dock are there already.
    m_eventListBtn->setChecked(true);
    updateFonts();
    // The heading of the play controls is read whole.
    m_playControlsLabel->setMinimumWidth(m_playControlsLabel->sizeHint().width());
    startTimer(1000);
}

void CSimulationToolbar::updateFonts()
{
    const COptions::CFont& stored = COptions::instance().getWorkspaceFont();
    QFont font = this->font();
    font.setFamily(stored.family);
    // QFont does not accept a point size of zero or less, so such a stored value keeps the bar's
    // own size.
    if (stored.pointSize > 0)
        font.setPointSize(stored.pointSize);
    for (QPushButton* button : { m_resetNetwork, m_backBtn, m_playBtn, m_forwardBtn, m_eventListBtn })
        button->setFont(font);
}

void CSimulationToolbar::showClock()
{
    Simulation::CScheduler* scheduler = Simulation::CScheduler::currentScheduler();
    if (!scheduler)
        return;
    m_timeLbl->setText(tr("Time: %1").arg(formatElapsedTime(scheduler->currentTime(), true)));
}

void CSimulationToolbar::showPlaying(bool playing)
{
    // The clicked signal arrives once the button has come up again, so the down state set from
    // m_playBtn_clicked() lasts after the click.
    m_playBtn->setDown(playing);
}

void CSimulationToolbar::timerEvent(QTimerEvent*)
{
    showClock();
}

bool CSimulationToolbar::eventFilter(QObject* watched, QEvent* event)
{
    if (raiseHoveredButton(watched, event))
        return true;
    return CBaseSimulationToolbar::eventFilter(watched, event);
}

// A change emits toggled and so shows or hides the dock; a value equal to the present one does
// nothing.
void CSimulationToolbar::setEventListToggle(bool on)
{
    if (m_eventListBtn->isChecked() != on)
        m_eventListBtn->setChecked(on);
}

void CSimulationToolbar::m_eventListBtn_toggled(bool on)
{
    CAppWindow* window = mainWindow();
    CSimulationPanel* simulationPanel = panel();
    QDockWidget* dock = window ? window->getSimulationDock() : nullptr;
    if (!simulationPanel || !dock)
        return;
    // isHidden() is true for a panel hidden in its own right, not for one out of sight because a
    // parent is hidden. isVisible() would be false in both cases, and a panel inside a hidden dock
    // could then never bring that dock back.
    if (on && !simulationPanel->isHidden())
        dock->show();
    else
        dock->hide();
}

void CSimulationToolbar::m_backBtn_clicked()
{
    if (CSimulationPanel* simulationPanel = panel())
        simulationPanel->backBtn_clicked();
}

void CSimulationToolbar::m_playBtn_clicked()
{
    if (CSimulationPanel* simulationPanel = panel()) {
        simulationPanel->togglePlay();
        showPlaying(simulationPanel->isPlaying());
    }
}

void CSimulationToolbar::m_forwardBtn_clicked()
{
    if (CSimulationPanel* simulationPanel = panel())
        simulationPanel->forwardBtn_clicked();
}
