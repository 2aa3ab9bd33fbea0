#include "gui/activity/PageScript.h"

#include "documents/ActivityFile.h"
#include "documents/DocumentHost.h"
#include "engine/core/IpAddress.h"
#include "engine/core/Scenario.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/ports/HostPort.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"
#include "gui/activity/ConnectivityRun.h"
#include "gui/activity/InstructionDialog.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/GuiSeam.h"
#include "gui/workspace/Workspace.h"
#include "engine/devices/HalvoDevice.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QTimer>

#include <algorithm>
#include <memory>

namespace {

CIpAddress pageScriptHostAddress(Device::CDevice* device)
{
    for (int i = 0; device && i < device->getPortCount(); ++i) {
        const auto* host = dynamic_cast<const Port::CHostPort*>(device->getPortAt(i));
        if (host && host->getIpAddress().isValid())
            return host->getIpAddress();
    }
    return CIpAddress();
}

// The file a command names in the activity's folder, as an existing path inside that folder; empty when it
// is missing or lies outside it ("../", an absolute path or a link that leads elsewhere).
QString fileInActivityFolder(const CActivityFile& activity, const QString& word)
{
    const QString folder = QFileInfo(activity.getFilePath()).absolutePath();
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString file = QFileInfo(QDir(folder).absoluteFilePath(word)).canonicalFilePath();
    if (canonicalFolder.isEmpty() || file.isEmpty() || !file.startsWith(canonicalFolder + QLatin1Char('/')))
        return QString();
    return file;
}

} // namespace

CPageScript::CPageScript(CActivityFile* activity)
    : CActivityScript(activity)
{
}

bool CPageScript::runCommands(const QStringList& commands)
{
    bool changed = false;
    for (const QString& command : commands)
        changed = execute(command) || changed;
    return changed;
}

bool CPageScript::completed()
{
    m_lastPage = static_cast<int>(m_activity->getCurrentPage());
    return false;
}

void CPageScript::goToPage(int index)
{
    if (auto* dialog = dynamic_cast<CInstructionDialog*>(m_activity->getInstructionDialog())) {
        dialog->goToPage(index);
        return;
    }
    if (index >= 0)
        m_activity->setCurrentPage(static_cast<std::uint32_t>(index));
}

bool CPageScript::execute(const QString& command)
{
    if (!m_activity || (documentHost() && documentHost()->isActivityWizardOpen()))
        return false;
    // Once the document is being replaced, none of its commands runs any more.
    if (m_replaced)
        return false;
    if (m_skipNext) {
        m_skipNext = false;
        return false;
    }
    const QStringList words = command.mid(2, command.size() - 4).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return false;
    const QString& name = words.front();
    const qsizetype count = words.size();
    auto* dialog = dynamic_cast<CInstructionDialog*>(m_activity->getInstructionDialog());

    if (name == QLatin1String("Navigation")) {
        if (dialog)
            dialog->setNavigationEnabled(count > 1 && words[1] == QLatin1String("on"));
        return completed();
    }
    if (name == QLatin1String("Scenario")) {
        CScenarioSet* scenarios = m_activity->getScenarioSet();
        if (count > 1 && scenarios) {
            if (CScenario* scenario = scenarios->findScenario(words[1])) {
                Simulation::CEngineLock lock;
                scenarios->setCurrentScenario(scenario);
            }
        }
        return completed();
    }
    if (name == QLatin1String("Countdown")) {
        if (count < 2)
            return completed();
        // Seconds, at least ten; a word that is no number counts as none.
        const qint64 seconds = std::clamp<qint64>(words[1].toLongLong(), 0, 2000000);
        m_activity->setTimerType(1);
        m_activity->setCountdownMs(static_cast<std::int32_t>(std::max<qint64>(10000, seconds * 1000)));
        bool numeric = false;
        const uint page = count > 2 ? words[2].toUInt(&numeric) : 0;
        m_activity->setTimeoutPage(numeric && page > 0 ? static_cast<std::int32_t>(page - 1) : -1);
        m_activity->getInstructionDialog()->stopTimer();
        m_activity->getInstructionDialog()->updateTime();
        return m_skipNext;
    }
    if (name == QLatin1String("Elapsed")) {
        m_activity->setTimerType(0);
        return completed();
    }
    if (name == QLatin1String("NoTime")) {
        m_activity->setTimerType(2);
        return completed();
    }
    if (name == QLatin1String("LoadConfig")) {
        if (count < 3)
            return completed();
        CNetwork* network = m_activity->getNetwork();
        Device::CDevice* device = network ? network->getDevice(words[1]) : nullptr;
        auto* halvo = dynamic_cast<Device::CHalvoDevice*>(device);
        if (!halvo || (device->getDeviceType() != Device::eRouter && device->getDeviceType() != Device::eSwitch))
            return false;
        QFile file(fileInActivityFolder(*m_activity, words[2]));
        if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        std::vector<std::string> lines;
        while (!file.atEnd())
            lines.push_back(QString::fromLocal8Bit(file.readLine()).remove(QLatin1Char('\n')).toStdString());
        Simulation::CEngineLock lock;
        halvo->setStartupConfig(lines);
        device->setPower(false);
        device->setPower(true);
        return completed();
    }
    if (name == QLatin1String("LogicalBG")) {
        if (count < 2)
            return completed();
        const QString path = fileInActivityFolder(*m_activity, words[1]);
        if (auto* workspace = dynamic_cast<CWorkspace*>(m_activity->getWorkspace()); workspace && !path.isEmpty())
            workspace->setLogicalBackgroundPath(path);
        return completed();
    }
    if (name == QLatin1String("LoadFile")) {
        if (count < 2)
            return completed();
        const int current = static_cast<int>(m_activity->getCurrentPage());
        if (current == m_lastPage)
            return false;
        m_lastPage = current;
        const QString path = fileInActivityFolder(*m_activity, words[1]);
        CAppWindow* main = mainWindow();
        if (path.isEmpty() || !main)
            return false;
        // The document that produces this page must outlive the production: the file opens afterwards.
        m_replaced = true;
        QTimer::singleShot(0, main, [main = QPointer<CAppWindow>(main), path] {
            if (main)
                main->fileOpen(path);
        });
        return false;
    }
    if (name == QLatin1String("ForwardSimulationTime")) {
        if (count < 2)
            return completed();
        Simulation::CSimulation* simulation = Simulation::getSimulation();
        Simulation::CScheduler* scheduler = m_activity->getScheduler();
        if (simulation && scheduler) {
            const bool wasSimulating = simulation->isSimulationMode();
            if (!wasSimulating)
                simulation->setSimulationMode(true);
            scheduler->advance(words[1].toUInt());
            if (!wasSimulating)
                simulation->setSimulationMode(false);
        }
        return completed();
    }
    if (name == QLatin1String("ResetActivity")) {
        const int current = static_cast<int>(m_activity->getCurrentPage());
        if (current == m_lastPage)
            return false;
        m_lastPage = current;
        m_activity->resetActivity();
        return true;
    }
    if (name == QLatin1String("ConnTest")) {
        if (count < 5)
            return completed();
        const int expected = words[3] == QLatin1String("success") ? Traffic::eStateSuccessful : Traffic::eStateFailed;
        const uint page = words[4].toUInt();
        if (testConnectivity(words[1], words[2]) != expected)
            return completed();
        goToPage(static_cast<int>(page) - 1);
        m_skipNext = true;
        return true;
    }
    if (name == QLatin1String("MessagePopUp")) {
        if (count > 1)
            guiSeam()->information(mainWindow(), QStringLiteral("Corvalumenix 4.11"), words[1]);
        return completed();
    }
    return false;
}

int CPageScript::testConnectivity(const QString& source, const QString& destination)
{
    CNetwork* network = m_activity->getNetwork();
    Device::CDevice* from = network ? network->getDevice(source) : nullptr;
    Device::CDevice* to = network ? network->getDevice(destination) : nullptr;
    if (!from || !to)
        return Traffic::eStateFailed;
    const CIpAddress target = pageScriptHostAddress(to);
    if (!target.isValid())
        return Traffic::eStateFailed;
    auto* traffic = new Traffic::COneTimeTraffic(0, 0, from, to, QString(), nullptr, nullptr, 0);
    traffic->setOwnedPdu(std::make_unique<Ip::CIpHeader>(
        1, pageScriptHostAddress(from), target, new Icmp::CIcmpMessage(8, 0, 0)));
    return runConnectivityTest(traffic, m_activity->getScheduler());
}
