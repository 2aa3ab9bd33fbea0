/*
 * Shows the five serial settings of a console line as combo boxes and keeps the line and the
 * command view in step with them. The page exists only for a port whose terminal line can be
 * configured; it reads the line once while being built. When the user picks an item, all boxes are
 * compared with the line, the line is updated, and a command for each difference is typed into the
 * view. Access to the line is made under the engine lock, while the boxes are filled and the
 * commands typed outside it.
 */
#include "gui/devices/RouterConsolePage.h"

#include "cli/engine/Line.h"
#include "engine/core/Scheduler.h"
#include "engine/ports/Console.h"
#include "gui/devices/CommandLine.h"
#include "gui/devices/WindowEdits.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

namespace {

// The parity codes of the line and the items that show them, in item order.
struct SParity
{
    // Shown in the box, after translation.
    const char* item;
    // The value the line stores; it is not the item's position in the box.
    int code;
    // The keyword typed in the command, which is not translated.
    const char* word;
};
// The position in this table is the item's index in the box, so both directions go through it:
// code 3 selects item 1, "Odd", and picking item 1 stores 3 and types "parity odd".
constexpr SParity kParities[] = {
    { "Even", 0, "even" }, { "Odd", 3, "odd" }, { "None", 2, "none" }, { "Mark", 1, "mark" }, { "Space", 4, "space" }
};

// The flow-control codes: 0 none, 1 hardware, 2 software.
struct SFlow
{
    const char* item;
    int code;
    const char* word;
};
// Here too the order is that of the items: code 2 is item 0, code 0 is item 2.
constexpr SFlow kFlows[] = { { "Xon/Xoff", 2, "software" }, { "Hardware", 1, "hardware" }, { "None", 0, "none" } };

// Puts the label in column 0 and the box in column 1 of the given row; the caller fills the grid
// row by row.
QComboBox* comboOnPage(QWidget* page, QGridLayout* grid, int row, const QString& label, const char* name,
    const QStringList& items)
{
    auto* text = new QLabel(label, page);
    grid->addWidget(text, row, 0);
    auto* combo = new QComboBox(page);
    combo->setObjectName(QString::fromLatin1(name));
    combo->addItems(items);
    grid->addWidget(combo, row, 1);
    return combo;
}

} // namespace

// Null when the port is no console or its terminal line is no CLine, so the caller must be ready
// to get no page.
CConsoleSettings* CConsoleSettings::create(Port::CPort* port, CCommandLine* view, QWidget* parent)
{
    auto* console = dynamic_cast<Port::CConsole*>(port);
    auto* line = console ? dynamic_cast<CommandSet::CLine*>(console->getTerminalLine()) : nullptr;
    return line ? new CConsoleSettings(line, view, parent) : nullptr;
}

CConsoleSettings::CConsoleSettings(CommandSet::CLine* line, CCommandLine* view, QWidget* parent)
    : QWidget(parent)
    , m_line(line)
    , m_view(view)
{
    setObjectName(QStringLiteral("m_consoleSettings"));
    auto* layout = new QVBoxLayout(this);
    m_widgetHeading = new QLabel(tr("Console"), this);
    m_widgetHeading->setObjectName(QStringLiteral("m_widgetHeading"));
    m_widgetHeading->setAlignment(Qt::AlignCenter);
    QFont bold = m_widgetHeading->font();
    bold.setBold(true);
    m_widgetHeading->setFont(bold);
    layout->addWidget(m_widgetHeading);
    auto* grid = new QGridLayout();
    // These texts must be plain decimal numbers, since fill() finds the current speed by its
    // digits and the update converts them back.
    m_speedCombo = comboOnPage(this, grid, 0, tr("Speed"), "m_speedCombo",
        { "110", "300", "1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200", "230400", "460800",
            "921600" });
    m_databitsCombo = comboOnPage(this, grid, 1, tr("Databits"), "m_databitsCombo", { "5", "6", "7", "8" });
    QStringList parities;
    for (const SParity& parity : kParities)
        parities << tr(parity.item);
    m_parityCombo = comboOnPage(this, grid, 2, tr("Parity"), "m_parityCombo", parities);
    m_stopBitsCombo = comboOnPage(this, grid, 3, tr("Stop Bits"), "m_stopBitsCombo", { "1", "1.5", "2" });
    QStringList flows;
    for (const SFlow& flow : kFlows)
        flows << tr(flow.item);
    m_flowCtrlCombo = comboOnPage(this, grid, 4, tr("Flow Control"), "m_flowCtrlCombo", flows);
    layout->addLayout(grid);
    layout->addStretch();
    // Filling the boxes types nothing: QComboBox sends `activated` only for a choice by the user,
    // not for setCurrentIndex.
    fill();
    for (QComboBox* combo : { m_speedCombo, m_databitsCombo, m_parityCombo, m_stopBitsCombo, m_flowCtrlCombo })
        connect(combo, &QComboBox::activated, this, &CConsoleSettings::consoleUpdateSettings);
}

void CConsoleSettings::fill()
{
    unsigned speed = 0;
    int bits = 0;
    int parity = 0;
    std::string stopBits;
    int flow = 0;
    {
        // The values are copied in one locked block, so they belong together, and the widgets are
        // touched after the lock is released.
        Simulation::CEngineLock lock;
        speed = m_line->getSpeed();
        bits = m_line->getDataBits();
        parity = m_line->getParity();
        stopBits = m_line->getStopBits();
        flow = m_line->getFlowControl();
    }
    // A value the list does not hold leaves the first item.
    m_speedCombo->setCurrentIndex(std::max(0, m_speedCombo->findText(QString::number(speed))));
    m_databitsCombo->setCurrentIndex(std::max(0, m_databitsCombo->findText(QString::number(bits))));
    for (int i = 0; i < static_cast<int>(std::size(kParities)); ++i)
        if (kParities[i].code == parity)
            m_parityCombo->setCurrentIndex(i);
    // Stop bits are text on the line as well, which is how "1.5" fits; findText gives -1 for an
    // unknown value, raised to 0 here.
    m_stopBitsCombo->setCurrentIndex(std::max(0, m_stopBitsCombo->findText(QString::fromStdString(stopBits))));
    for (int i = 0; i < static_cast<int>(std::size(kFlows)); ++i)
        if (kFlows[i].code == flow)
            m_flowCtrlCombo->setCurrentIndex(i);
}

// Without a view the command is dropped, though the line has already taken the setting.
void CConsoleSettings::type(const QString& text)
{
    if (!m_view)
        return;
    m_view->typeText(text);
    m_view->toEnd();
    clearSimulationEventList();
}

void CConsoleSettings::consoleUpdateSettings()
{
    // Every box is read each time: only a setting that differs from the line gives a command.
    const int bits = m_databitsCombo->currentText().toInt();
    // An index of -1, a box with no selection, is raised to 0 so that the table is not read out of
    // bounds.
    const SParity& parity = kParities[std::max(0, m_parityCombo->currentIndex())];
    const unsigned speed = m_speedCombo->currentText().toUInt();
    const std::string stopBits = m_stopBitsCombo->currentText().toStdString();
    const SFlow& flow = kFlows[std::max(0, m_flowCtrlCombo->currentIndex())];
    QStringList commands;
    {
        // The commands are only collected under the lock and typed once it is released. Changing
        // the speed from 9600 to 115200 with the rest equal gives the single command "speed
        // 115200".
        Simulation::CEngineLock lock;
        if (bits != m_line->getDataBits()) {
            m_line->setDataBits(static_cast<std::uint8_t>(bits));
            commands << QStringLiteral("databits %1\r").arg(bits);
        }
        // The comparison must come before the setter below; after it the two values would be equal
        // and no command would be made.
        if (parity.code != m_line->getParity())
            commands << QStringLiteral("parity %1\r").arg(QLatin1String(parity.word));
        m_line->setParity(parity.code);
        if (speed != m_line->getSpeed()) {
            m_line->setSpeed(speed);
            commands << QStringLiteral("speed %1\r").arg(speed);
        }
        if (stopBits != m_line->getStopBits())
            commands << QStringLiteral("stopbits %1\r").arg(QString::fromStdString(stopBits));
        m_line->setStopBits(stopBits);
        if (flow.code != m_line->getFlowControl())
            commands << QStringLiteral("flowcontrol %1\r").arg(QLatin1String(flow.word));
        m_line->setFlowControl(flow.code);
    }
    // Typed in the order collected: data bits, parity, speed, stop bits, flow control. The
    // carriage return at the end of each stands for Enter.
    for (const QString& command : commands)
        type(command);
}
