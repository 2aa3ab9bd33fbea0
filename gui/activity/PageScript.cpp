/*
 * Carries out the commands that an activity's pages contain. runCommands gives them one by one to
 * execute, which cuts a command into words at the colons and picks the action by the first word.
 * The result tells whether a command reset the activity or moved to another page. Between commands
 * the object remembers the page last handled, the student's name, whether the next command is to
 * be skipped and whether another document is about to replace this one. Files are taken from the
 * activity's own folder, and the student is asked before an upload or before the name is sent.
 */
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
#include "gui/activity/PageTransfers.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/ModeBars.h"
#include "gui/simulation/SimulationPanel.h"
#include "gui/workspace/CanvasItems.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/Workspace.h"
#include "activity/VariableManager.h"
#include "documents/Options.h"
#include "engine/devices/HalvoDevice.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include <algorithm>
#include <memory>

namespace {

// The first host port in port order with a valid address wins, so a device with several addresses
// is tested by the first of them. A null device, or one without such a port, gives an invalid
// address, which the caller has to check.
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
    // canonicalFilePath resolves ".." and links and is empty for a path that does not exist. An
    // absolute word passes through absoluteFilePath unchanged, so it has to meet the folder test
    // below like the rest.
    const QString file = QFileInfo(QDir(folder).absoluteFilePath(word)).canonicalFilePath();
    // The added slash makes the comparison end at a folder boundary: with the folder /acts/lab,
    // the file /acts/lab2/x would otherwise pass as lying inside it.
    if (canonicalFolder.isEmpty() || file.isEmpty() || !file.startsWith(canonicalFolder + QLatin1Char('/')))
        return QString();
    return file;
}

// The words from the second on, joined back at the colons the split took out, so that an address keeps its
// scheme and port ("http://host:8080/x").
QString pageScriptAddress(const QStringList& words)
{
    return words.mid(1).join(QLatin1Char(':'));
}

// The texts of the installed network document, as the variables are put into them again.
class CPageScriptTexts : public Activity::CVariableTarget
{
public:
    // Keeps only a reference, so the object must not outlive the document. execute creates it for
    // a single applyToNetwork call.
    explicit CPageScriptTexts(CNetworkFile& document)
        : m_document(document)
    {
    }
    QString getDescription() const override { return m_document.getDescription(); }
    void setDescription(const QString& description) override { m_document.setDescription(description); }
    CScenarioSet* getScenarioSet() const override { return m_document.getScenarioSet(); }
    CNetwork* getNetwork() const override { return m_document.getNetwork(); }
    CNetworkWorkspace* getWorkspace() const override { return m_document.getWorkspace(); }

private:
    CNetworkFile& m_document;
};

// Files of the activity's folder that the desktop shows rather than runs.
bool pageScriptViewable(const QString& path)
{
    static const QStringList suffixes = { QStringLiteral("htm"), QStringLiteral("html"), QStringLiteral("txt"),
        QStringLiteral("pdf"), QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
        QStringLiteral("gif"), QStringLiteral("bmp") };
    // Only the part after the last dot counts, in lower case: GUIDE.PDF is shown, page.html.exe is
    // not.
    return suffixes.contains(QFileInfo(path).suffix().toLower());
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

// The usual end of a command that calls for no new page. It marks the current page as handled, and
// LoadFile and ResetActivity compare with that mark so as not to run again on the same page.
bool CPageScript::completed()
{
    m_lastPage = static_cast<int>(m_activity->getCurrentPage());
    return false;
}

// The index counts from zero. With an instruction dialog the change goes through its own goToPage;
// without one the page is set directly in the activity, and a negative index is ignored.
void CPageScript::goToPage(int index)
{
    if (auto* dialog = dynamic_cast<CInstructionDialog*>(m_activity->getInstructionDialog())) {
        dialog->goToPage(index);
        return;
    }
    if (index >= 0)
        m_activity->setCurrentPage(static_cast<std::uint32_t>(index));
}

// True comes back after a reset or a matching ConnTest. False covers finished, failed and unknown
// commands alike, so it is no sign of failure. Names are compared with their exact case.
bool CPageScript::execute(const QString& command)
{
    if (!m_activity || (documentHost() && documentHost()->isActivityWizardOpen()))
        return false;
    // Once the document is being replaced, none of its commands runs any more.
    if (m_replaced)
        return false;
    // Set by a ConnTest that matched. If that was the last command of its list, the skip waits for
    // the first command of the next list.
    if (m_skipNext) {
        m_skipNext = false;
        return false;
    }
    // Two characters are cut from each end, so a command of 10 characters leaves the 6 in the
    // middle. Empty parts are dropped, which moves the words behind them forward, so an empty
    // value cannot hold a place.
    const QStringList words = command.mid(2, command.size() - 4).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return false;
    const QString& name = words.front();
    const qsizetype count = words.size();
    auto* dialog = dynamic_cast<CInstructionDialog*>(m_activity->getInstructionDialog());

    if (name == QLatin1String("PromptName")) {
        bool ok = false;
        const QString label = count > 1 ? words[1] : QStringLiteral("Enter your name: ");
        const QString given = guiSeam()->textInput(mainWindow(), QStringLiteral("Corvalumenix 4.11"), label, false, &ok);
        // Cancelling or entering nothing keeps the name given before. FTPUpload and HTTPGet use it
        // later.
        if (ok && !given.isEmpty())
            m_userName = given;
        return completed();
    }
    if (name == QLatin1String("Navigation")) {
        // Any word but "on", and also no word at all, turns the navigation off.
        if (dialog)
            dialog->setNavigationEnabled(count > 1 && words[1] == QLatin1String("on"));
        return completed();
    }
    if (name == QLatin1String("Scenario")) {
        CScenarioSet* scenarios = m_activity->getScenarioSet();
        if (count > 1 && scenarios) {
            // An unknown name leaves the current scenario as it is. The switch is made under the
            // engine lock.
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
        // "90" gives 90000 ms, while "5" or a word that is no number gives the least, 10000 ms.
        // The upper limit of 2000000 seconds makes 2000000000 ms, which still fits into 32 signed
        // bits.
        m_activity->setCountdownMs(static_cast<std::int32_t>(std::max<qint64>(10000, seconds * 1000)));
        bool numeric = false;
        const uint page = count > 2 ? words[2].toUInt(&numeric) : 0;
        // Pages count from one in the command and from zero in the activity, so "4" is stored as
        // 3. A missing word, zero or text is stored as -1.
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
        // Only a router or switch of this device class takes a configuration; for another device,
        // or an unknown name, the command ends without marking the page.
        if (!halvo || (device->getDeviceType() != Device::eRouter && device->getDeviceType() != Device::eSwitch))
            return false;
        QFile file(fileInActivityFolder(*m_activity, words[2]));
        if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        std::vector<std::string> lines;
        // The file is read completely before the engine lock is taken, so the lock is not held
        // while the disk is read.
        while (!file.atEnd())
            lines.push_back(QString::fromLocal8Bit(file.readLine()).remove(QLatin1Char('\n')).toStdString());
        Simulation::CEngineLock lock;
        halvo->setStartupConfig(lines);
        // Switching the power off and on makes the device start again, now with the new startup
        // configuration in place.
        device->setPower(false);
        device->setPower(true);
        return completed();
    }
    if (name == QLatin1String("LogicalBG")) {
        if (count < 2)
            return completed();
        const QString path = fileInActivityFolder(*m_activity, words[1]);
        // A file that is missing or outside the folder leaves the present background in place.
        if (auto* workspace = dynamic_cast<CWorkspace*>(m_activity->getWorkspace()); workspace && !path.isEmpty())
            workspace->setLogicalBackgroundPath(path);
        return completed();
    }
    if (name == QLatin1String("PlayWav")) {
        if (!COptions::instance().isSoundOn())
            return false;
        if (count < 2)
            return completed();
        const QString path = fileInActivityFolder(*m_activity, words[1]);
        // A loop count that is no number, or none, plays the sound once.
        const int loops = count > 2 ? std::clamp(words[2].toInt(), 1, 1000) : 1;
        if (!path.isEmpty())
            guiSeam()->playSoundFile(path, loops);
        return completed();
    }
    if (name == QLatin1String("LoadFile")) {
        if (count < 2)
            return completed();
        const int current = static_cast<int>(m_activity->getCurrentPage());
        // The command runs once for a page. The page is marked before the file is looked up, so a
        // missing file is not tried again while the same page stays current.
        if (current == m_lastPage)
            return false;
        m_lastPage = current;
        const QString path = fileInActivityFolder(*m_activity, words[1]);
        CAppWindow* main = mainWindow();
        if (path.isEmpty() || !main)
            return false;
        // The document that produces this page must outlive the production: the file opens afterwards.
        m_replaced = true;
        // The path was resolved beforehand and is captured by value, because the activity may no
        // longer exist when the event loop gets here. The window is held weakly for the same
        // reason.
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
            // The time is advanced in simulation mode, which is switched on just for that if
            // necessary. A program already in that mode stays in it.
            const bool wasSimulating = simulation->isSimulationMode();
            // A scheduler that stood still stands still afterwards: the span alone moves its clock.
            const bool wasRunning = !scheduler->isPaused();
            if (!wasSimulating)
                simulation->setSimulationMode(true);
            scheduler->advance(words[1].toUInt());
            if (!wasSimulating)
                simulation->setSimulationMode(false, wasRunning);
        }
        return completed();
    }
    if (name == QLatin1String("InterfaceMode")) {
        CAppWindow* main = mainWindow();
        if (count < 2 || !main)
            return completed();
        // The mode is changed through the slots of the mode bars' own buttons, so the bars take
        // part in the switch. An unknown word changes nothing.
        if (words[1] == QLatin1String("Logical") && main->getPLSwitch())
            main->getPLSwitch()->logicalButton_released();
        else if (words[1] == QLatin1String("Physical") && main->getPLSwitch())
            main->getPLSwitch()->physicalButton_released();
        else if (words[1] == QLatin1String("Realtime") && main->getRSSwitch())
            main->getRSSwitch()->realtimeButton_released();
        else if (words[1] == QLatin1String("Simulation") && main->getRSSwitch())
            main->getRSSwitch()->simulationButton_released();
        return completed();
    }
    if (name == QLatin1String("SimulationMode")) {
        CAppWindow* main = mainWindow();
        if (!main || !main->getRSSwitch())
            return completed();
        // The program goes to simulation mode even when no further word follows; the optional word
        // then works the panel's buttons.
        main->getRSSwitch()->simulationButton_released();
        CSimulationPanel* panel = main->getSimulationPanel();
        if (count < 2 || !panel)
            return completed();
        if (words[1] == QLatin1String("Back"))
            panel->backBtn_clicked();
        else if (words[1] == QLatin1String("Forward"))
            panel->forwardBtn_clicked();
        else if (words[1] == QLatin1String("Play") && !panel->m_playBtn->isChecked())
            panel->m_playBtn->toggle();
        else if (words[1] == QLatin1String("Stop") && panel->m_playBtn->isChecked())
            panel->m_playBtn->toggle();
        return completed();
    }
    if (name == QLatin1String("RedrawVariables")) {
        Activity::CVariableManager* variables = m_activity->getVariableManager();
        CNetworkFile* installed = documentHost()->getNetworkFile();
        if (variables && installed) {
            // New values are drawn first and then put into the installed document's texts and
            // network. The inner block releases that document's engine lock before the canvas is
            // redrawn.
            variables->drawValues();
            {
                Simulation::CEngineLock lock(installed->getScheduler(), Simulation::CEngineLock::Lock);
                CPageScriptTexts texts(*installed);
                variables->applyToNetwork(&texts);
            }
            documentHost()->redrawCanvasView();
        }
        return completed();
    }
    if (name == QLatin1String("ResetActivity")) {
        const int current = static_cast<int>(m_activity->getCurrentPage());
        if (current == m_lastPage)
            return false;
        // The page is marked before the reset, so if the reset shows this page again, its
        // ResetActivity command stops at the test above instead of resetting without end.
        m_lastPage = current;
        m_activity->resetActivity();
        return true;
    }
    if (name == QLatin1String("ConnTest")) {
        if (count < 5)
            return completed();
        // Any word other than "success" expects a failure. For the words PC0, PC1, success and 3,
        // a successful test goes to index 2, the third page, and the next command is skipped;
        // otherwise the commands simply go on.
        const int expected = words[3] == QLatin1String("success") ? Traffic::eStateSuccessful : Traffic::eStateFailed;
        const uint page = words[4].toUInt();
        if (testConnectivity(words[1], words[2]) != expected)
            return completed();
        goToPage(static_cast<int>(page) - 1);
        // Set after the page change, so commands that the change itself may run are not the ones
        // skipped.
        m_skipNext = true;
        return true;
    }
    if (name == QLatin1String("RefreshLogicalWorkspace")) {
        if (auto* workspace = dynamic_cast<CWorkspace*>(m_activity->getWorkspace()); workspace && workspace->logicalView()) {
            workspace->logicalView()->canvas()->update();
            workspace->logicalView()->viewport()->update();
        }
        return completed();
    }
    if (name == QLatin1String("UnlockInitialSetup")) {
        unlockInitialSetup();
        return completed();
    }
    if (name == QLatin1String("FTPUpload")) {
        if (count < 4)
            return completed();
        // False stands for a file that could not be read, and the page then stays unmarked. A
        // refusal by the student counts as completed.
        return ftpUpload(words) ? completed() : false;
    }
    if (name == QLatin1String("HTTPGet")) {
        if (count < 2)
            return completed();
        httpGet(pageScriptAddress(words));
        return completed();
    }
    if (name == QLatin1String("PlaceNote")) {
        if (count < 4)
            return completed();
        // The text is a single word of the split, so a colon in it would push the coordinates out
        // of place. A coordinate that is no number counts as 0.
        placeNote(words[1], words[2].toInt(), words[3].toInt());
        return completed();
    }
    if (name == QLatin1String("LaunchBrowser")) {
        if (count < 2)
            return completed();
        launchBrowser(pageScriptAddress(words));
        return completed();
    }
    if (name == QLatin1String("MessagePopUp")) {
        if (count > 1)
            guiSeam()->information(mainWindow(), QStringLiteral("Corvalumenix 4.11"), words[1]);
        return completed();
    }
    return false;
}

void CPageScript::unlockInitialSetup()
{
    // The wizard takes its initial-setup page out of the tabs of its initial-network page as it opens.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* tabs = top->findChild<QTabWidget*>(QStringLiteral("m_initNetTabs"));
        auto* page = tabs ? top->findChild<QWidget*>(QStringLiteral("initSetupTab")) : nullptr;
        // indexOf gives -1 for a page that is not among the tabs, so a page already in place is
        // not added a second time.
        if (page && tabs->indexOf(page) < 0) {
            tabs->addTab(page, QObject::tr("Initial Setup"));
            return;
        }
    }
}

bool CPageScript::ftpUpload(const QStringList& words)
{
    // The activity's own file, or a file of its folder: nothing else leaves the computer.
    QString local;
    // Four words mean the activity file itself. With append_user, the file lab.dat and the name
    // Ann give lab.dat_Ann; any other fifth word is taken as a file name in the folder.
    if (words.size() == 4)
        local = fileInActivityFolder(*m_activity, QFileInfo(m_activity->getFilePath()).fileName());
    else if (words[4] == QLatin1String("append_user"))
        local = fileInActivityFolder(*m_activity, QFileInfo(m_activity->getFilePath()).fileName() + QLatin1Char('_') + m_userName);
    else
        local = fileInActivityFolder(*m_activity, words[4]);
    QFile file(local);
    // The file is opened before the question, so the student is asked only about a file that can
    // be read. Its contents are read after a Yes.
    if (local.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const QString remoteName = QFileInfo(local).fileName();
    const QString& host = words[3];
    const int answer = showQuestionBox(
        QObject::tr("The activity asks to upload the file \"%1\" to the FTP server %2. Upload it?").arg(remoteName, host),
        mainWindow(), QObject::tr("FTP Upload -- Corvalumenix 4.11"), MessageButton::Yes, MessageButton::No);
    if (answer != MessageButton::Yes)
        return true;
    const QByteArray data = file.read(64 * 1024 * 1024);
    if (!PageTransfer::startFtpUpload(host, words[1], words[2], remoteName, data))
        showErrorBox(QObject::tr("The upload of \"%1\" to %2 cannot be started.").arg(remoteName, host), mainWindow(),
            QObject::tr("FTP Upload -- Corvalumenix 4.11"));
    return true;
}

void CPageScript::httpGet(const QString& address)
{
    QUrl url(address.contains(QStringLiteral("://")) ? address : QStringLiteral("http://") + address, QUrl::StrictMode);
    const QString query = url.query(QUrl::FullyEncoded);
    url.setQuery((query.isEmpty() ? QString() : query + QLatin1Char('&')) + QStringLiteral("user=")
            + QString::fromLatin1(QUrl::toPercentEncoding(m_userName)),
        QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        showErrorBox(QObject::tr("The activity names no web address that can be asked."), mainWindow(),
            QObject::tr("HTTP Request -- Corvalumenix 4.11"));
        return;
    }
    const int answer = showQuestionBox(
        QObject::tr("The activity asks to send your name \"%1\" to %2. Send it?").arg(m_userName, url.host()),
        mainWindow(), QObject::tr("HTTP Request -- Corvalumenix 4.11"), MessageButton::Yes, MessageButton::No);
    if (answer == MessageButton::Yes)
        PageTransfer::startHttpGet(url);
}

void CPageScript::placeNote(const QString& text, int x, int y)
{
    // The note goes into the logical view of the window's current workspace. If the window,
    // workspace or view is absent, nothing happens.
    CAppWindow* main = mainWindow();
    CWorkspace* workspace = main ? main->currentWorkspace() : nullptr;
    CLogicalWorkspace* view = workspace ? workspace->logicalView() : nullptr;
    if (view)
        view->addNote(QPointF(x, y), text);
}

void CPageScript::launchBrowser(const QString& address)
{
    // Web pages, or pages and pictures of the activity's folder; never a program.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // An address such as guide.pdf has no host, so it fails this test and is looked up in the
    // activity's folder below.
    if (url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
        guiSeam()->openUrl(url);
        return;
    }
    const QString file = fileInActivityFolder(*m_activity, address);
    if (!file.isEmpty() && pageScriptViewable(file))
        guiSeam()->openUrl(QUrl::fromLocalFile(file));
}

int CPageScript::testConnectivity(const QString& source, const QString& destination)
{
    CNetwork* network = m_activity->getNetwork();
    Device::CDevice* from = network ? network->getDevice(source) : nullptr;
    Device::CDevice* to = network ? network->getDevice(destination) : nullptr;
    // An unknown device, or a destination without an address, counts as a failed test, so a
    // ConnTest that expects a failure matches in these cases too.
    if (!from || !to)
        return Traffic::eStateFailed;
    const CIpAddress target = pageScriptHostAddress(to);
    if (!target.isValid())
        return Traffic::eStateFailed;
    auto* traffic = new Traffic::COneTimeTraffic(0, 0, from, to, QString(), nullptr, nullptr, 0);
    // The test packet is a ping: an ICMP echo request, type 8 and code 0, from the source's first
    // address to that of the destination.
    traffic->setOwnedPdu(std::make_unique<Ip::CIpHeader>(
        1, pageScriptHostAddress(from), target, new Icmp::CIcmpMessage(8, 0, 0)));
    return runConnectivityTest(traffic, m_activity->getScheduler());
}
