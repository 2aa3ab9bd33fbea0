/*
 * Runs the PC's terminal program in two steps: a form for the serial settings, and then the
 * terminal itself. The form loads its boxes from the PC's own line, and its OK button stores them
 * there and asks the window to open the terminal. The terminal follows the cable from the PC's
 * serial port and attaches a console to the line at the other end, provided the settings of both
 * ends agree. The same test can be repeated later to turn input off or on again. Engine objects
 * are read under the engine lock.
 */
#include "gui/devices/WorkstationTerminal.h"

#include "cli/engine/ConsoleLine.h"
#include "cli/engine/Line.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/Pc.h"
#include "engine/ports/Console.h"
#include "engine/ports/Link.h"
#include "engine/ports/PortType.h"
#include "gui/devices/CommandLine.h"
#include "gui/devices/WorkstationApps.h"
#include "gui/devices/WorkstationDialog.h"

#include <QtCore/QLoggingCategory>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

namespace {
// Off below warnings unless QT_LOGGING_RULES turns it on.
Q_LOGGING_CATEGORY(lcTerminal, "cx.gui.devices.terminal", QtWarningMsg)

template <class T> T* namedInTerminal(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// A child widget does not paint its own background by default, so without autoFillBackground the
// palette colour would have no effect.
void backgroundOfTerminal(QWidget* widget)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(248, 248, 248));
    widget->setPalette(palette);
}

// Parity and flow control by their names in the boxes.
const std::pair<const char*, int> kParities[] = { { "Even", 0 }, { "Odd", 3 }, { "None", 2 }, { "Mark", 1 }, { "Space", 4 } };
// The codes do not follow the order of the boxes: "None" is the third flow control entry but has
// code 0. Conversion therefore goes by name and never by index, and each name has to be spelt
// exactly as in the combo box.
const std::pair<const char*, int> kFlows[] = { { "Xon/Xoff", 2 }, { "Hardware", 1 }, { "None", 0 } };

// Turns a line's code into the text of a box entry, so parity 3 gives "Odd". An unknown code gives
// an empty string, which select() does not find, and the box keeps its entry.
template <std::size_t N> QString nameOf(const std::pair<const char*, int> (&table)[N], int value)
{
    for (const auto& [name, code] : table)
        if (code == value)
            return QString::fromLatin1(name);
    return QString();
}

// The reverse of nameOf(): "Hardware" gives 1 from the flow control table. The comparison is
// exact, including case, and text that is not in the table gives the fallback.
template <std::size_t N> int codeOf(const std::pair<const char*, int> (&table)[N], const QString& text, int fallback)
{
    for (const auto& [name, code] : table)
        if (text == QLatin1String(name))
            return code;
    return fallback;
}

// A text that is not in the list is ignored, because index -1 would leave the box with nothing
// selected. A line speed of 300, for example, leaves the default 9600 showing.
void select(QComboBox* box, const QString& text)
{
    const int index = box->findText(text);
    if (index >= 0)
        box->setCurrentIndex(index);
}

} // namespace

// --- Configuration -----------------------------------------------------------------------------------------

CWorkstationTelnetClientConfigurationBase::CWorkstationTelnetClientConfigurationBase(
    QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(QString::fromLatin1(name ? name : "CWorkstationTelnetClientConfigurationBase"));
    backgroundOfTerminal(this);
    m_titleBar = namedInTerminal(new QWidget(this), "m_titleBar");
    m_titleBar->setGeometry(1, 3, 340, 25);
    m_titleBar->setAutoFillBackground(true);
    QPalette blue = m_titleBar->palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 255));
    blue.setColor(QPalette::WindowText, Qt::white);
    m_titleBar->setPalette(blue);
    auto* titleLayout = new QHBoxLayout(m_titleBar);
    titleLayout->setContentsMargins(4, 0, 0, 0);
    m_titleLabel = namedInTerminal(new QLabel(m_titleBar), "m_titleLabel");
    QFont big = m_titleLabel->font();
    big.setPointSize(14);
    m_titleLabel->setFont(big);
    m_titleLabel->setFocusPolicy(Qt::ClickFocus);
    titleLayout->addWidget(m_titleLabel);
    titleLayout->addStretch();

    m_portConfigBox = namedInTerminal(new QGroupBox(this), "m_portConfigBox");
    // The title bar and this box are placed by fixed coordinates, with no layout on the page
    // itself.
    m_portConfigBox->setGeometry(1, 30, 340, 258);
    auto* info = namedInTerminal(new QWidget(m_portConfigBox), "m_infoLayout");
    info->setGeometry(26, 33, 292, 143);
    auto* grid = new QHBoxLayout(info);
    grid->setContentsMargins(11, 11, 11, 11);
    grid->setSpacing(6);
    auto* labels = new QVBoxLayout();
    auto* controls = new QVBoxLayout();
    grid->addLayout(labels);
    grid->addLayout(controls);
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSize(10);
    // Creates one label and its box and stores them through the references to the member pointers.
    // Labels and boxes go into two separate columns, so each row must add one widget to both, or
    // captions and boxes would no longer line up.
    const auto row = [&](QLabel*& label, QComboBox*& box, const char* labelName, const char* boxName,
                         const QStringList& items, const QString& chosen) {
        label = namedInTerminal(new QLabel(info), labelName);
        label->setFont(verdana);
        label->setFocusPolicy(Qt::ClickFocus);
        labels->addWidget(label);
        box = namedInTerminal(new QComboBox(info), boxName);
        box->addItems(items);
        select(box, chosen);
        controls->addWidget(box);
    };
    // The last argument is the default: 9600, 8, None, 1 and None for the five rows. These stay
    // selected when the PC has no line to read from.
    row(m_bpsLabel, m_bpsBox, "m_bpsLabel", "m_bpsBox",
        { "1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200" }, "9600");
    row(m_databitLabel, m_databitBox, "m_databitLabel", "m_databitBox", { "5", "6", "7", "8" }, "8");
    row(m_parityLabel, m_parityBox, "m_parityLabel", "m_parityBox", { "Even", "Odd", "None", "Mark", "Space" }, "None");
    row(m_stopbitLabel, m_stopbitBox, "m_stopbitLabel", "m_stopbitBox", { "1", "1.5", "2" }, "1");
    row(m_flowControlLabel, m_flowControlBox, "m_flowControlLabel", "m_flowControlBox",
        { "Xon/Xoff", "Hardware", "None" }, "None");
    m_okButton = namedInTerminal(new QPushButton(m_portConfigBox), "m_okButton");
    m_okButton->setGeometry(221, 207, 94, 39);
    m_okButton->setFocusPolicy(Qt::StrongFocus);
    // Called with the class name since virtual dispatch does not reach a derived class from here.
    // All the captions it sets must have been created already.
    CWorkstationTelnetClientConfigurationBase::languageChange();
    // Having no layout, the page has no valid minimum size hint, so 342 by 293 applies. That just
    // holds the port box, which ends at 1 + 340 = 341 across and 30 + 258 = 288 down.
    resize(minimumSizeHint().expandedTo(QSize(342, 293)));
}

void CWorkstationTelnetClientConfigurationBase::languageChange()
{
    setWindowTitle(tr("Terminal Configuration"));
    m_titleLabel->setText(tr("Terminal Configuration"));
    m_portConfigBox->setTitle(tr("Port Configuration"));
    m_bpsLabel->setText(tr("Bits Per Second:"));
    m_databitLabel->setText(tr("Data Bits:"));
    m_parityLabel->setText(tr("Parity:"));
    m_stopbitLabel->setText(tr("Stop Bits:"));
    m_flowControlLabel->setText(tr("Flow Control:"));
    m_okButton->setText(tr("OK"));
}

// Starts from the defaults of the base form and replaces them with the values of the PC's own
// line, if it has one. A value that its box does not list leaves the default in place.
CWorkstationTelnetSettings::CWorkstationTelnetSettings(CWorkstationDialog* window, const char* name, Qt::WindowFlags flags)
    : CWorkstationTelnetClientConfigurationBase(window, name, flags)
    , m_window(window)
{
    if (CommandSet::CLine* line = CWorkstationTelnetClient::ownLine(window)) {
        Simulation::CEngineLock lock;
        select(m_bpsBox, QString::number(line->getSpeed()));
        select(m_databitBox, QString::number(line->getDataBits()));
        select(m_stopbitBox, QString::fromStdString(line->getStopBits()));
        select(m_flowControlBox, nameOf(kFlows, line->getFlowControl()));
        select(m_parityBox, nameOf(kParities, line->getParity()));
    }
    connect(m_okButton, &QPushButton::clicked, this, &CWorkstationTelnetSettings::startTerminal);
}

// Stores all five settings under one lock, so the engine does not see a half-changed line.
void CWorkstationTelnetSettings::startTerminal()
{
    if (CommandSet::CLine* line = CWorkstationTelnetClient::ownLine(m_window)) {
        Simulation::CEngineLock lock;
        line->setSpeed(m_bpsBox->currentText().toUInt());
        line->setDataBits(static_cast<std::uint8_t>(m_databitBox->currentText().toUInt()));
        line->setStopBits(m_stopbitBox->currentText().toStdString());
        // The fallbacks 0 and 2 are the codes for "None" in their tables.
        line->setFlowControl(codeOf(kFlows, m_flowControlBox->currentText(), 0));
        line->setParity(codeOf(kParities, m_parityBox->currentText(), 2));
    }
    // The lock has been released by now, as its scope ended with the block above. The terminal is
    // opened even if the PC has no line, and the new page then decides whether there is anything
    // to connect to.
    m_window->openTerminal(this);
}

// --- Terminal ----------------------------------------------------------------------------------------------

CWorkstationTelnetClientBase::CWorkstationTelnetClientBase(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(QString::fromLatin1(name ? name : "CWorkstationTelnetClientBase"));
    backgroundOfTerminal(this);
    CWorkstationTelnetClientBaseLayout = namedInTerminal(new QVBoxLayout(this), "CWorkstationTelnetClientBaseLayout");
    CWorkstationTelnetClientBaseLayout->setContentsMargins(0, 0, 0, 0);
    CWorkstationTelnetClientBaseLayout->setSpacing(0);
    m_titleBar = new CDesktopTitleBar(this, QString());
    // The label and the close button belong to the title bar. These members only point at them, so
    // that this class and its derived class can reach them directly.
    m_titleLabel = m_titleBar->m_titleLabel;
    m_titleLabel->setMinimumWidth(400);
    m_titleLabel->setFocusPolicy(Qt::ClickFocus);
    m_closeButton = m_titleBar->m_closeButton;
    CWorkstationTelnetClientBaseLayout->addWidget(m_titleBar);
    m_terminalInput = namedInTerminal(new QTextEdit(this), "m_terminalInput");
    m_terminalInput->setMinimumHeight(250);
    m_terminalInput->setFrameShape(QFrame::Box);
    m_terminalInput->setFrameShadow(QFrame::Plain);
    // The input area becomes item 1 of the layout, after the title bar, and its stretch gives it
    // the spare height. CWorkstationTelnetClient relies on that position when it puts a console
    // there.
    CWorkstationTelnetClientBaseLayout->addWidget(m_terminalInput, 1);
    CWorkstationTelnetClientBase::languageChange();
    resize(minimumSizeHint().expandedTo(QSize(618, 427)));
}

void CWorkstationTelnetClientBase::languageChange()
{
    setWindowTitle(tr("Terminal"));
    m_titleLabel->setText(tr("Terminal"));
}

// Null when there is no window, its device is not a PC, the PC has no serial port, or the port's
// line is not a CLine. Callers must test for it.
CommandSet::CLine* CWorkstationTelnetClient::ownLine(CWorkstationDialog* window)
{
    auto* pc = window ? dynamic_cast<Device::CPc*>(window->getDevice()) : nullptr;
    return pc && pc->getRs232() ? dynamic_cast<CommandSet::CLine*>(pc->getRs232()->getTerminalLine()) : nullptr;
}

// Follows the path from the PC's serial port over a copper link to the console port at the other
// end, and returns null as soon as a step fails. The optional flag tells a second PC apart from
// the other reasons for null.
CommandSet::CConsoleLine* CWorkstationTelnetClient::farLine(CWorkstationDialog* window, bool* pcAtFarEnd)
{
    // Cleared first, so the caller has a defined value whichever return is taken.
    if (pcAtFarEnd)
        *pcAtFarEnd = false;
    auto* pc = window ? dynamic_cast<Device::CPc*>(window->getDevice()) : nullptr;
    Port::CRs232* own = pc ? pc->getRs232() : nullptr;
    auto* cable = own ? dynamic_cast<Link::CCopper*>(own->getLink()) : nullptr;
    auto* far = cable ? dynamic_cast<Port::CConsole*>(cable->getOtherPort(own)) : nullptr;
    if (!far)
        return nullptr;
    // A serial port at the other end is another PC's, which offers no console line to log on to.
    if (far->getType() == Port::eRs232) {
        if (pcAtFarEnd)
            *pcAtFarEnd = true;
        return nullptr;
    }
    return dynamic_cast<CommandSet::CConsoleLine*>(far->getTerminalLine());
}

// Decides whether the two ends can talk. The device at the far end has to be switched on, and
// speed, data bits and parity have to be equal.
bool CWorkstationTelnetClient::settingsAgree(CommandSet::CLine* own, CommandSet::CConsoleLine* far)
{
    if (!own || !far || !far->getDevice() || !far->getDevice()->isPowerOn())
        return false;
    // Equal data bits are not enough, they must be at least 7: 5 on both ends still fails. Only
    // the PC's stop bits are looked at, where "1" and "2" pass and "1.5" fails. Flow control plays
    // no part, so 9600, 8, None and "1" against a far line at 9600, 8 and None agrees.
    return own->getSpeed() == far->getSpeed() && own->getDataBits() == far->getDataBits() && own->getDataBits() >= 7
        && own->getParity() == far->getParity() && (own->getStopBits() == "1" || own->getStopBits() == "2");
}

CWorkstationTelnetClient::CWorkstationTelnetClient(CWorkstationDialog* window, const char* name, Qt::WindowFlags flags)
    : CWorkstationTelnetClientBase(window, name, flags)
    , m_window(window)
{
    CommandSet::CConsoleLine* far = nullptr;
    bool agree = false;
    bool twoPcs = false;
    {
        Simulation::CEngineLock lock;
        far = farLine(window, &twoPcs);
        agree = far && settingsAgree(ownLine(window), far);
    }
    // In this case, as with no cable or with settings that differ, the plain text field of the
    // base class stays and is not tied to any line.
    if (twoPcs) {
        qCDebug(lcTerminal) << "Trying to connect two PCs with console are we?";
    } else if (far && agree) {
        // Deleting the placeholder also takes it out of the layout, which frees position 1 for the
        // console. m_terminalInput must then be pointed at the console, because setLive() and the
        // focus call below go through it.
        delete m_terminalInput;
        m_console = new CCommandLine(far, this, "m_consoleText");
        m_console->setFrameShape(QFrame::WinPanel);
        m_console->setFrameShadow(QFrame::Plain);
        m_console->setLineWidth(0);
        m_console->setUndoRedoEnabled(false);
        m_console->setAutoFormatting(QTextEdit::AutoNone);
        m_terminalInput = m_console;
        CWorkstationTelnetClientBaseLayout->insertWidget(1, m_console, 1);
        m_console->show();
    } else if (far) {
        qCDebug(lcTerminal) << "Settings don't match, do not send keys";
    }
    connect(m_closeButton, &QPushButton::clicked, this, &CWorkstationTelnetClient::killWindow);
    m_terminalInput->setFocus();
}

CWorkstationTelnetClient::~CWorkstationTelnetClient()
{
    checkTerminalSettings();
}

// With a console, both pointers lead to the same widget: its input is switched and the widget is
// enabled or greyed. Without one only the plain text field is affected.
void CWorkstationTelnetClient::setLive(bool on)
{
    if (m_console)
        m_console->setInputEnabled(on);
    m_terminalInput->setEnabled(on);
}

// Looks at the cable and both lines afresh, since each may have changed after the page was opened,
// and sets the input accordingly.
void CWorkstationTelnetClient::checkTerminalSettings()
{
    CommandSet::CConsoleLine* far = nullptr;
    bool agree = false;
    bool cabled = false;
    {
        Simulation::CEngineLock lock;
        auto* pc = m_window ? dynamic_cast<Device::CPc*>(m_window->getDevice()) : nullptr;
        cabled = pc && pc->getRs232() && dynamic_cast<Link::CCopper*>(pc->getRs232()->getLink());
        far = cabled ? farLine(m_window) : nullptr;
        agree = far && settingsAgree(ownLine(m_window), far);
    }
    // Any failed condition turns input off. As agree can only be true when a far line was found,
    // far is not null after this block.
    if (!m_window || !cabled || !agree) {
        setLive(false);
        return;
    }
    // Input returns only if the cable leads to the device the console was opened on. If it now
    // leads to another one, the state is left alone, so a console that was turned off stays off. A
    // page opened without a console does not gain one here.
    if (m_console && m_console->line() && far->getDevice() == m_console->line()->getDevice())
        setLive(true);
}

// Closing is left to the window, which runs the applications, so the page does not delete itself.
void CWorkstationTelnetClient::killWindow()
{
    m_window->closeApplication();
}
