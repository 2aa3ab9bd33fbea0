#include "gui/devices/router/SwitchPages.h"

#include "cli/engine/ConsoleLine.h"
#include "documents/NetworkFile.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/Network.h"
#include "engine/devices/OsImage.h"
#include "engine/devices/TerminalLineDevice.h"
#include "engine/protocols/switching/Vlan.h"
#include "gui/devices/frame/CommandLine.h"
#include "gui/devices/frame/FamilyDialogs.h"
#include "gui/devices/frame/GlobalPageActions.h"
#include "gui/devices/frame/PortPages.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/GuiSeam.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/Workspace.h"

#include <QtCore/QFile>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

namespace {

CommandSet::CConsoleLine* switchPageConsole(Device::CDevice* device)
{
    auto* lines = dynamic_cast<Device::CTerminalLineDevice*>(device);
    return lines ? dynamic_cast<CommandSet::CConsoleLine*>(lines->getLineAt(0)) : nullptr;
}

// The name is returned as a string of its own, so that callers can compare it after the lock is
// gone.
std::string switchPageMode(CommandSet::CConsoleLine* line)
{
    Simulation::CEngineLock lock;
    return line->getCurrentModeName();
}

// Sets the mode without typing a command. The empty line and the new prompt follow so that the
// console shows the change.
void switchPageForceMode(CommandSet::CConsoleLine* line, const char* mode)
{
    Simulation::CEngineLock lock;
    line->setMode(mode);
    line->println(std::string());
    line->showPrompt();
}

// ESC, Enter, then "enable" from user mode (the window's owner is asked no password). Answers the mode then
// reached, as the privileged walk leaves every configuration mode with "end".
std::string switchPageWalkUp(Device::CDevice* device, CCommandLine* view, bool toGlobal)
{
    CommandSet::CConsoleLine* line = switchPageConsole(device);
    if (!line || !view)
        return std::string();
    view->typeText(QString(QChar(27)) + QLatin1Char('\r'));
    // Read only after the two keys, so that the walk starts from where they leave the line.
    std::string mode = switchPageMode(line);
    if (mode == "logout") {
        // The local copy of the mode changes along with the line, so that the next test goes on
        // with "enable".
        switchPageForceMode(line, "user");
        mode = "user";
    }
    if (mode == "user") {
        view->typeText(QStringLiteral("enable\r"));
        // Only with a secret or a password set does "enable" stop to ask for one. The mode is then
        // set directly, which takes the line past the question.
        auto* lines = dynamic_cast<Device::CTerminalLineDevice*>(device);
        if (lines && (!lines->getEnableSecret().empty() || !lines->getEnablePassword().empty()))
            switchPageForceMode(line, "enable");
        mode = "enable";
    } else if (mode == "vlanDatabase") {
        // The VLAN database knows no "end"; its "exit" applies the changes and returns to privileged mode.
        view->typeText(QStringLiteral("exit\r"));
        mode = "enable";
    } else if (mode != "enable" && !(toGlobal && mode == "global")) {
        // Any other mode is left with "end". Global mode stays as it is when it is the goal, and
        // is left too when the goal is privileged mode.
        view->typeText(QStringLiteral("end\r"));
        mode = "enable";
    }
    // From an interface mode, for example, the walk types "end" and then "configure terminal". A
    // line that already stood in global mode gets neither.
    if (toGlobal && mode == "enable")
        view->typeText(QStringLiteral("configure terminal\r"));
    view->toEnd();
    return mode;
}

} // namespace

void walkConsoleToEnable(Device::CDevice* device, CCommandLine* view)
{
    switchPageWalkUp(device, view, false);
}

void walkConsoleToGlobal(Device::CDevice* device, CCommandLine* view)
{
    switchPageWalkUp(device, view, true);
}

// Printable ASCII runs from 0x20 to 0x7e, so tabs and accented letters are refused. A blank as
// such is allowed: "lab one" passes, "lab s/one" does not, and "labs/one" does.
bool isValidHostName(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e || c == QLatin1Char('?') || c == QLatin1Char('"'))
            return false;
    // The command line's own rule: a blank directly before "s/".
    return !name.contains(QStringLiteral(" s/"));
}

// --- Global Settings -------------------------------------------------------------------------------------

CSwitchGlobal::CSwitchGlobal(Device::CDevice* device, CFamilyDialog* window, QWidget* parent, const char* name)
    : CSwitchGlobalSettings(parent, name)
    , m_device(device)
    , m_window(window)
{
    {
        // The name is set before hostNameChanged is connected, so that opening the page does not
        // count as renaming the device. The block ends here because updateHostname takes the lock
        // itself.
        Simulation::CEngineLock lock;
        m_hostNameEdit->setText(device->getName());
    }
    m_QELHostnameEdit->setAttribute(Qt::WA_InputMethodEnabled, false);
    updateHostname();
    connect(m_loadRunButton, &QPushButton::clicked, this, &CSwitchGlobal::loadRunningConfig);
    connect(m_saveRunButton, &QPushButton::clicked, this, &CSwitchGlobal::saveRunningConfig);
    connect(m_loadStartButton, &QPushButton::clicked, this, &CSwitchGlobal::loadStartupConfig);
    connect(m_saveStartButton, &QPushButton::clicked, this, &CSwitchGlobal::saveStartupConfig);
    connect(m_nvramSaveBtn, &QPushButton::clicked, this, &CSwitchGlobal::saveNvram);
    connect(m_nvramEraseBtn, &QPushButton::clicked, this, &CSwitchGlobal::eraseNvram);
    connect(m_QELHostnameEdit, &CLostFocusLineEdit::lostFocus, this, &CSwitchGlobal::cliSetHostname);
    connect(m_hostNameEdit, &QLineEdit::textChanged, this, &CSwitchGlobal::hostNameChanged);
}

void CSwitchGlobal::showEvent(QShowEvent* event)
{
    // Coming back to the page shows the host name the command line may have changed.
    updateHostname();
    CSwitchGlobalSettings::showEvent(event);
}

void CSwitchGlobal::updateHostname()
{
    // A device without terminal lines leaves the box as it is.
    Simulation::CEngineLock lock;
    if (auto* lines = dynamic_cast<Device::CTerminalLineDevice*>(m_device))
        m_QELHostnameEdit->setText(QString::fromStdString(lines->getHostName()));
}

void CSwitchGlobal::hostNameChanged()
{
    // The signal goes out only when applyDisplayName answers true.
    if (GlobalPageActions::applyDisplayName(m_device, m_hostNameEdit))
        emit nameChanged(m_device);
}

void CSwitchGlobal::cliSetHostname()
{
    GlobalPageActions::applyHostName(m_device, m_window ? m_window->commandView() : nullptr, m_QELHostnameEdit->text());
}

void CSwitchGlobal::saveNvram()
{
    GlobalPageActions::saveNvram(m_device, m_window ? m_window->commandView() : nullptr);
}

void CSwitchGlobal::eraseNvram()
{
    GlobalPageActions::eraseNvram(m_device, m_window ? m_window->commandView() : nullptr);
}

void CSwitchGlobal::loadStartupConfig()
{
    GlobalPageActions::loadStartupConfig(this, m_device);
}

void CSwitchGlobal::loadRunningConfig()
{
    GlobalPageActions::mergeRunningConfig(this, m_device);
}

void CSwitchGlobal::saveRunningConfig()
{
    GlobalPageActions::exportRunningConfig(this, m_device);
}

void CSwitchGlobal::saveStartupConfig()
{
    GlobalPageActions::exportStartupConfig(this, m_device);
}

// --- VLAN database ---------------------------------------------------------------------------------------

CSwitchVlanCfg::CSwitchVlanCfg(Device::CDevice* device, CFamilyDialog* window, QWidget* parent, const char* name)
    : CSwitchVlanConfig(parent, name)
    , m_device(device)
    , m_window(window)
{
    connect(m_addButton, &QPushButton::clicked, this, &CSwitchVlanCfg::addVlan);
    connect(m_removeButton, &QPushButton::clicked, this, &CSwitchVlanCfg::deleteVlan);
    connect(m_vlanTable, &QTreeWidget::itemSelectionChanged, this, &CSwitchVlanCfg::updateSelection);
    populateVlanList();
}

// Sends text to the command view exactly as given. A command must bring its own "\r", or it stays
// unfinished on the line.
void CSwitchVlanCfg::type(const QString& text)
{
    CCommandLine* view = m_window ? m_window->commandView() : nullptr;
    if (!view)
        return;
    view->typeText(text);
    view->toEnd();
}

void CSwitchVlanCfg::populateVlanList()
{
    // Cleared before the VLAN process is looked up, so that a device without one shows an empty
    // list.
    m_vlanTable->clear();
    Simulation::CEngineLock lock;
    auto* vlans = m_device->getProcess<Switching::CVlanManager>();
    if (!vlans)
        return;
    for (const std::uint32_t number : vlans->getVlanNumbers()) {
        auto* row = new QTreeWidgetItem(m_vlanTable);
        row->setText(0, QString::number(number));
        // deleteVlan reads the number back from here instead of parsing the text shown.
        row->setData(0, Qt::UserRole, number);
        row->setText(1, vlans->getVlanName(number));
    }
}

void CSwitchVlanCfg::updateSelection()
{
    const QList<QTreeWidgetItem*> rows = m_vlanTable->selectedItems();
    // An empty selection, as after the list is cleared, leaves the two boxes with what the user
    // typed.
    if (rows.isEmpty())
        return;
    m_vlanNumberEdit->setText(rows.front()->text(0));
    m_vlanNameEdit->setText(rows.front()->text(1));
}

void CSwitchVlanCfg::addVlan()
{
    const QString numberText = m_vlanNumberEdit->text();
    QString name = m_vlanNameEdit->text();
    // At most five digits are converted, so toUInt cannot overflow: "99999" converts and then
    // fails the range test below, while "1000000" is refused by its length.
    bool digits = !numberText.isEmpty() && numberText.size() < 6;
    for (const QChar c : numberText)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const uint number = digits ? numberText.toUInt() : 0;
    // The name is typed as a single word, so white space would split it. An empty name passes and
    // gets a default below.
    bool blank = false;
    for (const QChar c : name)
        blank = blank || c.isSpace() || c == QLatin1Char('"') || c == QLatin1Char('?');
    if (!digits || number < 1 || number > 1005 || blank) {
        guiSeam()->information(this, tr("VLAN Database"), tr("Please enter a VLAN name and number."));
        populateVlanList();
        return;
    }
    if (name.isEmpty()) {
        // Number 20 without a name becomes "VLAN20", which is also put into the box.
        name = QStringLiteral("VLAN%1").arg(number);
        m_vlanNameEdit->setText(name);
    }
    // A name another VLAN holds is refused before anything changes.
    bool taken = false;
    {
        Simulation::CEngineLock lock;
        // The number being entered is left out of the comparison, so giving a VLAN its own name
        // again passes, and an existing number with a new name is a rename.
        if (auto* vlans = m_device->getProcess<Switching::CVlanManager>())
            for (const std::uint32_t other : vlans->getVlanNumbers())
                taken = taken || (other != number && vlans->getVlanName(other) == name);
    }
    if (taken) {
        guiSeam()->information(this, tr("VLAN Database"), tr("The VLAN name %1 is already in use.").arg(name));
        populateVlanList();
        return;
    }
    // The walk must come first, because "vlan" is typed as a global configuration command. "name"
    // then applies to that VLAN, and "exit" leaves it again.
    walkConsoleToGlobal(m_device, m_window ? m_window->commandView() : nullptr);
    type(QStringLiteral("vlan %1\r").arg(number));
    type(QStringLiteral("name ") + name + QLatin1Char('\r'));
    type(QStringLiteral("exit\r"));
    // The list is read anew from the engine, so it shows what the switch took and not what was
    // typed.
    populateVlanList();
}

void CSwitchVlanCfg::deleteVlan()
{
    const QList<QTreeWidgetItem*> rows = m_vlanTable->selectedItems();
    if (rows.isEmpty())
        return;
    const uint number = rows.front()->data(0, Qt::UserRole).toUInt();
    {
        Simulation::CEngineLock lock;
        auto* vlans = m_device->getProcess<Switching::CVlanManager>();
        Switching::CVlan* vlan = vlans ? vlans->getVlan(number) : nullptr;
        // A built-in VLAN, or one gone since the list was filled, is left alone before any command
        // is typed.
        if (!vlan || vlan->isBuiltIn())
            return;
    }
    walkConsoleToGlobal(m_device, m_window ? m_window->commandView() : nullptr);
    type(QStringLiteral("no vlan %1\r").arg(number));
    // Deleting the item also takes it out of the tree. The list must not be repopulated between
    // reading the selection and this point, as that would free the row.
    delete rows.front();
}
