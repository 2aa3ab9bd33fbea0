#include "gui/shell/ModeBars.h"

#include "documents/Options.h"
#include "documents/Prompt.h"
#include "gui/shell/InterfaceLocks.h"

#include <QtCore/QEvent>
#include <QtCore/QRegularExpression>

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace {

void setBackground(QWidget* widget, const QColor& colour)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
}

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
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, QColor(240, 240, 240));
    line->setPalette(palette);
    return line;
}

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
    layout->addItem(new QSpacerItem(615, 23, QSizePolicy::Expanding, QSizePolicy::Minimum));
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
    : CBaseRealtimeToolbar(parent, name, flags)
{
}

void CRealtimeToolbar::showTime(qint64 milliseconds)
{
    const qint64 seconds = qMax<qint64>(0, milliseconds / 1000);
    m_timeLbl->setText(tr("Time: %1:%2:%3")
                           .arg(seconds / 3600)
                           .arg(seconds / 60 % 60)
                           .arg(seconds % 60, 2, 10, QLatin1Char('0')));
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
    // Backgrounds and the viewport come with their own windows.
    for (QPushButton* button : { m_setBGImageBtn, m_btnMiniCanvas })
        button->setEnabled(false);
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
    showLevel1Cluster();
    slotClusterLastDeleted();
    m_navigationBtn->hide();
}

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
    const QStringList pieces = text.split(QRegularExpression(QStringLiteral("\\W+")));
    return pieces.size() > 1 ? pieces[1] : QString();
}

} // namespace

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

void CLogicalToolbar::slotClusterForward(const QString& cluster, const QString& name)
{
    m_lastId = cluster;
    const int level = cluster.section(QLatin1Char('-'), 0, 0).toInt();
    if (level == 1) {
        m_levelNames[0] = name;
        return;
    }
    if (level < 2 || level > 4)
        return;
    m_levelIds[level - 1] = cluster;
    m_levelNames[level - 1] = name;
    QPushButton* before = levelButton(level - 1);
    if (const QString word = firstWord(before->text()); !word.isEmpty())
        before->setText(word + QStringLiteral("=>"));
    QPushButton* shown = levelButton(level);
    shown->setText(QLatin1Char('[') + name + QLatin1Char(']'));
    shown->show();
    setBold(shown, true);
    for (int i = 1; i < level; ++i)
        setBold(levelButton(i), false);
}

void CLogicalToolbar::showLevel(int level)
{
    const QString id = m_levelIds[level - 1];
    if (id.isEmpty())
        return;
    emit showCluster(id);
    QPushButton* shown = levelButton(level);
    setBold(shown, true);
    for (int i = 1; i <= 4; ++i) {
        if (i < level)
            setBold(levelButton(i), false);
        else if (i > level)
            levelButton(i)->hide();
    }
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
    if (isInterfaceLocked(QStringLiteral("Create Cluster"), QString(), QString(), this))
        return;
    emit createCluster();
}

void CLogicalToolbar::slotClusterCreated()
{
    m_navigationBtn->setEnabled(true);
    m_moveBtn->setEnabled(true);
}

void CLogicalToolbar::slotClusterLastDeleted()
{
    m_navigationBtn->setEnabled(false);
    m_moveBtn->setEnabled(false);
}

bool CLogicalToolbar::eventFilter(QObject* watched, QEvent* event)
{
    // The flat buttons rise while the pointer is over them.
    if (auto* button = qobject_cast<QPushButton*>(watched); button && button->parent() == this) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
            button->setFlat(event->type() == QEvent::Leave);
            return true;
        }
        return false;
    }
    return CBaseLogicalToolbar::eventFilter(watched, event);
}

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
    setFirstOn(true);
}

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

CRSSwitch::CRSSwitch(QWidget* parent, const QString& name)
    : CModeSwitch(parent, name, tr("Realtime"), tr("Simulation"), QColor(236, 31, 31), QColor(0, 248, 174), true)
{
    connect(firstButton(), &QToolButton::released, this, &CRSSwitch::realtimeButton_released);
    connect(secondButton(), &QToolButton::released, this, &CRSSwitch::simulationButton_released);
}

void CRSSwitch::realtimeButton_released()
{
    setFirstOn(true);
}

void CRSSwitch::simulationButton_released()
{
    setFirstOn(true);
    prompt()->warning(tr("Simulation Mode"), tr("Simulation mode is not available yet; the network runs in real time."));
}

CPLSwitch::CPLSwitch(QWidget* parent, const QString& name)
    : CModeSwitch(parent, name, tr("Logical"), tr("Physical"), QColor(177, 45, 248), QColor(10, 93, 248), false)
{
    connect(firstButton(), &QToolButton::released, this, &CPLSwitch::logicalButton_released);
    connect(secondButton(), &QToolButton::released, this, &CPLSwitch::physicalButton_released);
}

void CPLSwitch::logicalButton_released()
{
    setFirstOn(true);
}

void CPLSwitch::physicalButton_released()
{
    setFirstOn(true);
    prompt()->warning(tr("Physical View"), tr("The physical view is not available yet; the logical view stays."));
}
