/*
 * Runs the double-brace commands of activity pages, along with interface locks, save filters, help
 * keys and description docks, against a shown main window and checks what comes out. The fixture's
 * openLab writes an activity into a scratch folder, opens it through the window's own file-open
 * path and leaves activity and script pointing into the opened document. Tests then call execute,
 * click the canvas or send keys, and read the questions, boxes, sounds and addresses recorded in
 * seam; answers must be queued there before the step that asks for them. Uploads and web requests
 * end later on the event loop, so their tests wait for the notifier's finished signal while
 * CFtpServer or CWebServer answers from the same loop.
 */
#include "activity/Variable.h"
#include "activity/VariableManager.h"
#include "documents/ActivityFile.h"
#include "documents/Options.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "gui/activity/InstructionDialog.h"
#include "gui/activity/PageScript.h"
#include "gui/activity/PageTransfers.h"
#include "engine/core/Scenario.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Simulation.h"
#include "engine/core/Timer.h"
#include "gui/shell/HelpPages.h"
#include "gui/shell/InfoDialog.h"
#include "gui/shell/InterfaceLocks.h"
#include "gui/shell/ModeBars.h"
#include "gui/simulation/SimulationPanel.h"
#include "gui/workspace/CanvasItems.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/ConnectionItem.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/SelectedItems.h"
#include "gui/workspace/Workspace.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/gui/support/ShownWindow.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QKeyEvent>
#include <QtNetwork/QNetworkProxy>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

namespace PageCommandsCases {

namespace {

// Walks the ports in index order and returns the first one without a link that has one of the two
// copper Ethernet types. A null device fails the loop condition and gives null, as does a device
// with no such port. Callers use the result at once, so they count on the lab's models having a
// port to spare.
Port::CPort* freeCopperPort(Device::CDevice* device)
{
    for (int i = 0; device && i < device->getPortCount(); ++i) {
        Port::CPort* port = device->getPortAt(i);
        if (!port->getLink() && (port->getType() == Port::eCopperFastEthernet || port->getType() == Port::eCopperEthernet))
            return port;
    }
    return nullptr;
}

// Returns null when createDevice yields nothing, which lets buildLab assert on the result. The
// name set here is the key that userDevice and portsLocked use later to find the device again.
Device::CDevice* addDevice(CNetworkFile& document, int type, const char* model, const char* name)
{
    Device::CDevice* device = Device::createDevice(type, model);
    if (!device)
        return nullptr;
    device->setName(QString::fromLatin1(name));
    document.getNetwork()->addDevice(device);
    device->setPower(true);
    return device;
}

// PC0 cabled to Hub0; PC1 standing alone.
void buildLab(CNetworkFile& document)
{
    Device::CDevice* hub = addDevice(document, Device::eHub, "Hub-CX", "Hub0");
    Device::CDevice* pc0 = addDevice(document, Device::ePc, "PC-CX", "PC0");
    // The pointer is not kept because PC1 gets no cable here; its ports stay free for the tests
    // that try to connect it.
    ASSERT_TRUE(addDevice(document, Device::ePc, "PC-CX", "PC1"));
    // An ASSERT leaves just this function. The caller carries on after a failure, so the test is
    // marked as failed but openLab still runs to its end.
    ASSERT_TRUE(hub && pc0);
    auto* copper = new Link::CCopper(Link::CCopper::eStraightThrough, 0);
    // Both ends take the first free copper port, so a second call on the same device would move on
    // to the next one.
    ASSERT_TRUE(copper->connectPorts(freeCopperPort(hub), freeCopperPort(pc0)));
    document.getNetwork()->addLink(copper);
}

QString lockNode(const QString& id, bool on, const QString& children = QString(), const QString& text = QString())
{
    // The four values are filled in by a single arg call, so a percent sign followed by a digit
    // inside one of them is not taken for a placeholder. They go in unescaped: ids and texts must
    // hold no XML markup characters, while children is expected to be finished XML from other
    // lockNode calls. Without a text of its own the node shows its id.
    return QStringLiteral("<NODE on=\"%1\"><ID>%2</ID><TEXT>%3</TEXT>%4</NODE>")
        .arg(on ? "yes" : "no", id, text.isEmpty() ? id : text, children);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // Opening a QFile for writing creates the file but not its folders, so the parent path has to
    // exist first. The file is closed and flushed when the QFile goes out of scope, so the bytes
    // are on disk when the function returns.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A small FTP server on 127.0.0.1 that keeps what it is sent.
class CFtpServer
{
public:
    // With no port given, listen takes a free one from the system, and port() tells which. The
    // handlers run from the test's event loop: nothing is answered unless the test waits or
    // processes events.
    explicit CFtpServer(bool refuseLogin = false)
        : m_refuseLogin(refuseLogin)
    {
        EXPECT_TRUE(m_control.listen(QHostAddress::LocalHost));
        QObject::connect(&m_control, &QTcpServer::newConnection, [this] {
            m_socket = m_control.nextPendingConnection();
            // A code followed by a dash opens a multi-line FTP reply and the same code followed by
            // a space ends it. The client must therefore read both lines as one greeting before it
            // sends USER.
            m_socket->write("220-Welcome\r\n220 ready\r\n");
            QObject::connect(m_socket, &QTcpSocket::readyRead, [this] {
                // One readyRead can bring several lines or a part of one. Complete lines are
                // handled in turn, and an unfinished one stays in the socket's buffer until the
                // rest arrives.
                while (m_socket->canReadLine())
                    command(QString::fromUtf8(m_socket->readLine()).trimmed());
            });
        });
        QObject::connect(&m_data, &QTcpServer::newConnection, [this] {
            QTcpSocket* data = m_data.nextPendingConnection();
            // The upload comes in pieces of arbitrary size, so they are appended; stored is the
            // whole file only after the data connection has closed.
            QObject::connect(data, &QTcpSocket::readyRead, [this, data] { stored += data->readAll(); });
            QObject::connect(data, &QTcpSocket::disconnected, [this, data] {
                // The client marks the end of the file by closing the data connection. What is
                // still buffered is taken first, then the final reply goes out over the control
                // connection, which tells the client that the transfer is complete.
                stored += data->readAll();
                m_socket->write("226 stored\r\n");
            });
        });
    }
    quint16 port() const { return m_control.serverPort(); }

    // Trimmed command lines in order of arrival, login included, so a test can compare the whole
    // conversation.
    QStringList commands;
    QByteArray stored;

private:
    void command(const QString& line)
    {
        // The line is kept before it is answered, so refused and unknown commands show up in the
        // list as well.
        commands << line;
        const QString verb = line.section(QLatin1Char(' '), 0, 0);
        if (verb == QLatin1String("USER")) {
            m_socket->write("331 password please\r\n");
        } else if (verb == QLatin1String("PASS")) {
            // The text after 530 matters: the failed-upload test expects to find it again in the
            // message box.
            m_socket->write(m_refuseLogin ? "530 Login incorrect\r\n" : "230 logged in\r\n");
        } else if (verb == QLatin1String("TYPE")) {
            m_socket->write("200 binary\r\n");
        } else if (verb == QLatin1String("PASV")) {
            // The address named is another host's: the upload must still go to this one.
            EXPECT_TRUE(m_data.listen(QHostAddress::LocalHost));
            // The passive reply gives the port as two bytes, high one first. Port 50000 is sent as
            // 195 and 80, since 195 * 256 + 80 = 50000. The data server starts listening on PASV,
            // and a QTcpServer that already listens refuses to do so again, so one CFtpServer
            // object serves one upload.
            const quint16 p = m_data.serverPort();
            m_socket->write(QStringLiteral("227 Entering Passive Mode (10,9,8,7,%1,%2)\r\n").arg(p / 256).arg(p % 256).toLatin1());
        } else if (verb == QLatin1String("STOR")) {
            // This is just the go-ahead. The closing 226 is sent by the handler of the data
            // connection once the client has closed it.
            m_socket->write("150 send it\r\n");
        } else if (verb == QLatin1String("QUIT")) {
            m_socket->write("221 bye\r\n");
        } else {
            m_socket->write("502 not here\r\n");
        }
    }

    bool m_refuseLogin;
    QTcpServer m_control;
    QTcpServer m_data;
    // Set when the client connects to the control port. Both command() and the data connection's
    // handler write through it, so a control connection has to come first.
    QTcpSocket* m_socket = nullptr;
};

// A small web server on 127.0.0.1 that keeps the request lines and answers with the status given.
class CWebServer
{
public:
    // The status is copied into the handlers, which outlive the constructor's argument. It is the
    // part of the first reply line after the protocol version, such as "404 Not Found".
    explicit CWebServer(QByteArray status = "200 OK")
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, [this, status] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, status] {
                m_request += socket->readAll();
                // A request may arrive in several pieces. Nothing is answered until the blank line
                // that ends the headers is there; until then the text gathers in m_request.
                if (!m_request.contains("\r\n\r\n"))
                    return;
                // Just the text before the first line break is kept, that is method, target and
                // protocol, so the tests need not know which headers the client adds.
                requests << QString::fromUtf8(m_request.left(m_request.indexOf("\r\n")));
                m_request.clear();
                // The content length matches the two bytes of "ok". disconnectFromHost first
                // writes out what is still pending, so the reply is not cut short by the close.
                socket->write("HTTP/1.1 " + status + "\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
                socket->disconnectFromHost();
            });
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    QStringList requests;

private:
    QTcpServer m_server;
    // One buffer is shared by the connections and emptied after each complete request, so requests
    // have to come one after another.
    QByteArray m_request;
};

class PageCommands : public GuiKit::CShownWindowTest
{
protected:
    void SetUp() override
    {
        CShownWindowTest::SetUp();
        installActivityWindows();
        directory = GuiKit::scratchFolder();
        // A proxy configured on the machine would otherwise stand between the transfers and the
        // servers on the local host.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        // The options are one object shared by the whole process, and the sound test switches this
        // one off. Setting it both here and in TearDown keeps a test from depending on the one
        // before it.
        COptions::instance().setSoundOn(true);
    }
    void TearDown() override
    {
        // The window belongs to the base class, so left alone it would outlive this fixture's own
        // members, prompt and seam among them. It is destroyed here, before those members and
        // before the process-wide hooks below are cleared.
        window.reset();
        setInterfaceLockQuery(nullptr);
        setInstructionWindowMaker(nullptr);
        Activity::setActivityScriptMaker(nullptr);
        // Back to the standard FTP port; the upload tests point it at the port of their own
        // server.
        PageTransfer::setFtpPort(21);
        COptions::instance().setSoundOn(true);
    }

    // Writes "lab.cxa" with the pages (one empty page when none) and the locking tree made for its network,
    // and opens it.
    CActivityFile* openLab(const QStringList& pages = {}, const std::function<QString(CNetwork*)>& lockingTree = {})
    {
        // Remembered so that the window can be given this document again once the authored ones
        // are gone.
        CNetworkFile* shown = window->getNetworkFile();
        const QString file = directory + QStringLiteral("/lab.cxa");
        {
            // Both documents live just inside this block, so they are destroyed before the window
            // opens the saved file. What the tests see afterwards has been through saving and
            // loading.
            CActivityFile authored;
            CNetworkFile initial;
            buildLab(initial);
            initial.setDescription(labDescription);
            // One network serves as answer, start and user network, so PC0, PC1 and Hub0 can be
            // found by name in the user network after opening.
            EXPECT_TRUE(authored.setAnswerNetwork(&initial));
            EXPECT_TRUE(authored.setInitialNetwork(&initial));
            EXPECT_TRUE(authored.setUserNetwork(&initial));
            // An activity has at least one page. An empty list becomes a single page that reads
            // "Page" and holds no command, so opening it asks nothing.
            const QStringList texts = pages.isEmpty() ? QStringList { QStringLiteral("Page") } : pages;
            authored.setCurrentPageText(texts.front());
            // The first text goes on the page a new activity already has, hence the start at 1.
            // The code relies on insertPage making the new page current: three texts mean two
            // inserted pages, each filled right after it is added.
            for (qsizetype i = 1; i < texts.size(); ++i) {
                authored.insertPage();
                authored.setCurrentPageText(texts[i]);
            }
            // Makes the first page current again before saving, since commands on the page shown
            // run when the activity opens, as the name prompt and note tests expect.
            authored.setCurrentPage(0);
            if (lockingTree) {
                QDomDocument locks;
                // The tree is built from the network saved in this same activity, so the port
                // names in its ids match the devices the test will click.
                EXPECT_TRUE(locks.setContent(lockingTree(initial.getNetwork())));
                EXPECT_TRUE(authored.getLockingTree()->deserialize(locks.documentElement(), nullptr));
            }
            authored.setTimerType(2);
            authored.pauseSchedulers();
            EXPECT_TRUE(authored.saveFile(file));
        }
        // The window gets its earlier document back, with its workspace signals connected, so that
        // fileOpen starts from a document that still exists.
        window->setNetworkFile(shown);
        window->connectWorkspaceSignals(shown->getWorkspace(), true);
        // The answer for the file dialog that fileOpen is about to show; it has to be queued
        // before that call.
        seam.fileNames.push_back(file);
        EXPECT_TRUE(window->fileOpen());
        activity = dynamic_cast<CActivityFile*>(window->getNetworkFile());
        script = activity ? dynamic_cast<CPageScript*>(activity->getActivityScript()) : nullptr;
        // Null when the opened document is no activity or its script is no CPageScript. A test
        // that asserts on this result can therefore use both activity and script without further
        // checks.
        return script ? activity : nullptr;
    }

    Device::CDevice* userDevice(const char* name) const
    {
        // Looks in the user network, the one shown and worked on. It follows activity without a
        // check, so openLab must have succeeded first.
        return activity->getUserNetwork()->getNetwork()->getDevice(QLatin1String(name));
    }

    // The lab's icons apart from each other, so that a click finds each.
    void spreadIcons()
    {
        // PC0 and Hub0 stand diagonally to each other, so the middle of their cable lies clear of
        // the icons. The tests that delete a cable click there.
        const std::pair<const char*, QPointF> places[] = { { "Hub0", QPointF(300, 100) }, { "PC0", QPointF(100, 300) },
            { "PC1", QPointF(500, 300) } };
        for (const auto& [name, place] : places)
            view()->findComponentItem(userDevice(name))->setPos(place);
        // Done once after the icons have moved, so that the link items lie between the new places
        // before a test asks for their bounds.
        view()->relayoutLinks();
    }

    GuiKit::CRecordingPrompt prompt;
    // Holds the answers queued for dialogs and records what was asked, shown, played or opened.
    GuiKit::CRecordingSeam seam;
    QString directory;
    // Read by openLab while it builds the network, so a test that wants a description must set it
    // before that call.
    QString labDescription;
    // Points into the document the window has open and is replaced by each openLab call. It must
    // not be used once the window shows another document.
    CActivityFile* activity = nullptr;
    CPageScript* script = nullptr;
};

} // namespace

TEST_F(PageCommands, PromptNameAsksForTheNameAndKeepsTheOldOneWhenNoneIsGiven)
{
    // Queued before opening because the page's command runs during openLab and takes this answer.
    seam.textAnswers = { QStringLiteral("Ann Lee") };
    ASSERT_NE(openLab({ QStringLiteral("{{PromptName}}Welcome") }), nullptr);
    ASSERT_EQ(seam.textQuestions.size(), 1u);
    EXPECT_EQ(seam.textQuestions[0], "Corvalumenix 4.11: Enter your name: ");
    EXPECT_FALSE(seam.textMasked[0]);
    EXPECT_EQ(script->getUserName(), "Ann Lee");

    // A single empty answer is queued. The first command below takes it; the plain one after that
    // finds none left, which counts as cancelling. In both cases the earlier name stays.
    seam.textAnswers = { QString() };
    EXPECT_FALSE(script->execute("{{PromptName:Who are you?}}"));
    EXPECT_EQ(seam.textQuestions.back(), "Corvalumenix 4.11: Who are you?");
    EXPECT_EQ(script->getUserName(), "Ann Lee");
    // Cancelled.
    EXPECT_FALSE(script->execute("{{PromptName}}"));
    EXPECT_EQ(script->getUserName(), "Ann Lee");
}

TEST_F(PageCommands, PlayWavPlaysAFileOfTheFolderWithItsLoopCountWhileSoundsAreOn)
{
    writeFile(directory + QStringLiteral("/sounds/ding.wav"), "RIFF");
    // This file really exists beside the scratch folder. Its row therefore shows that it is
    // refused for its place and not because it is missing.
    writeFile(directory + QStringLiteral("/../outside.wav"), "RIFF");
    ASSERT_NE(openLab(), nullptr);
    // The sound is expected under its resolved path, which can differ from the plain one when the
    // scratch folder is reached through a symbolic link.
    const QString ding = QFileInfo(directory + QStringLiteral("/sounds/ding.wav")).canonicalFilePath();
    const struct {
        const char* command;
        // The word after the file name is the loop count: 3 plays three times, while a missing
        // count or one that is no number, such as "many", plays once.
        int loops; // 0: nothing plays
    } rows[] = { { "{{PlayWav:sounds/ding.wav}}", 1 }, { "{{PlayWav:sounds/ding.wav:3}}", 3 },
        { "{{PlayWav:sounds/ding.wav:many}}", 1 }, { "{{PlayWav:../outside.wav}}", 0 },
        { "{{PlayWav:sounds/none.wav}}", 0 }, { "{{PlayWav}}", 0 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        seam.soundFiles.clear();
        EXPECT_FALSE(script->execute(row.command));
        if (row.loops == 0) {
            EXPECT_TRUE(seam.soundFiles.empty());
        } else {
            ASSERT_EQ(seam.soundFiles.size(), 1u);
            EXPECT_EQ(seam.soundFiles[0], std::make_pair(ding, row.loops));
        }
    }
    seam.soundFiles.clear();
    COptions::instance().setSoundOn(false);
    // The same command played the sound in the first row, so the switched-off option is the one
    // thing that can keep it silent here.
    EXPECT_FALSE(script->execute("{{PlayWav:sounds/ding.wav}}"));
    EXPECT_TRUE(seam.soundFiles.empty());
}

TEST_F(PageCommands, ModeCommandsPressTheSwitchesAndThePanelButtons)
{
    ASSERT_NE(openLab(), nullptr);
    QPushButton* play = window->getSimulationPanel()->m_playBtn;
    EXPECT_FALSE(script->execute("{{InterfaceMode:Simulation}}"));
    EXPECT_TRUE(window->isSimulationMode());
    EXPECT_FALSE(script->execute("{{InterfaceMode:Realtime}}"));
    EXPECT_FALSE(window->isSimulationMode());
    // An unknown mode word leaves the window as the command before it did, in real time.
    EXPECT_FALSE(script->execute("{{InterfaceMode:Sideways}}"));
    EXPECT_FALSE(window->isSimulationMode());
    EXPECT_FALSE(script->execute("{{InterfaceMode:Logical}}"));
    EXPECT_TRUE(window->isLogicalView());

    // Without a word the command enters simulation mode but leaves the play button up.
    EXPECT_FALSE(script->execute("{{SimulationMode}}"));
    EXPECT_TRUE(window->isSimulationMode());
    EXPECT_FALSE(play->isChecked());
    script->execute("{{SimulationMode:Play}}");
    EXPECT_TRUE(play->isChecked());
    // Given twice, Play must leave the button down and Stop must leave it up: the commands set a
    // state and do not toggle it.
    script->execute("{{SimulationMode:Play}}");
    EXPECT_TRUE(play->isChecked());
    script->execute("{{SimulationMode:Stop}}");
    EXPECT_FALSE(play->isChecked());
    script->execute("{{SimulationMode:Stop}}");
    EXPECT_FALSE(play->isChecked());
    script->execute("{{InterfaceMode:Realtime}}");
    EXPECT_FALSE(window->isSimulationMode());
}

TEST_F(PageCommands, ScenarioMakesTheNamedScenarioCurrentAndAnUnknownNameChangesNothing)
{
    ASSERT_NE(openLab(), nullptr);
    CScenarioSet* scenarios = activity->getScenarioSet();
    ASSERT_NE(scenarios, nullptr);
    auto* second = new CScenario(QStringLiteral("Scenario 1"), QString());
    {
        // The scenario is added under the engine lock. The block ends the lock before the script
        // runs, so execute is not called while it is held.
        Simulation::CEngineLock lock;
        scenarios->addScenario(second);
    }
    CScenario* first = scenarios->getCurrentScenario();
    ASSERT_NE(first, nullptr);
    // Adding a scenario must not select it. Otherwise the command below would have nothing to
    // change and the test would prove nothing.
    ASSERT_NE(first, second);
    EXPECT_FALSE(script->execute("{{Scenario:Scenario 1}}"));
    EXPECT_EQ(scenarios->getCurrentScenario(), second);
    // An unknown name, no argument and an empty argument. The second scenario is current at this
    // point, so falling back to the first one would be noticed.
    for (const char* line : { "{{Scenario:Scenario 7}}", "{{Scenario}}", "{{Scenario:}}" }) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(script->execute(QString::fromLatin1(line)));
        EXPECT_EQ(scenarios->getCurrentScenario(), second);
    }
    EXPECT_FALSE(script->execute("{{Scenario:" + first->getName() + "}}"));
    EXPECT_EQ(scenarios->getCurrentScenario(), first);
}

// The timers due within the span fire, in either mode, later ones wait, and the mode stays what it was. (From
// real time the span adds to the ten seconds that entering simulation mode settles the network.)
TEST_F(PageCommands, ForwardSimulationTimeFiresWhatFallsDueAndKeepsTheMode)
{
    struct CCountingTimer : CNTTimer {
        explicit CCountingTimer(std::uint64_t delay, int* count)
            : CNTTimer(delay, false, false)
            , count(count)
        {
        }
        void fire() override { ++*count; }
        // Points at a counter of the test loop, which must still exist when the timer fires.
        int* count;
    };
    ASSERT_NE(openLab(), nullptr);
    Simulation::CScheduler* scheduler = activity->getScheduler();
    ASSERT_NE(scheduler, nullptr);
    for (const bool simulation : { false, true }) {
        SCOPED_TRACE(simulation);
        // Switches just when the mode differs; the first round finds the window in real time
        // already.
        if (simulation != window->isSimulationMode())
            script->execute(simulation ? "{{InterfaceMode:Simulation}}" : "{{InterfaceMode:Realtime}}");
        ASSERT_EQ(window->isSimulationMode(), simulation);
        // Fresh counters for each round. Both timers have fired by the end of it, so none is left
        // with a pointer to a counter that is gone.
        int soon = 0;
        int late = 0;
        std::uint64_t before = 0;
        {
            Simulation::CEngineLock lock;
            // The time is read under the same lock as the two starts, so no time can pass between
            // them and both delays count from this value.
            before = scheduler->currentTime();
            ASSERT_TRUE((new CCountingTimer(20000, &soon))->start());
            ASSERT_TRUE((new CCountingTimer(90000, &late))->start());
        }
        // No span: nothing fires.
        EXPECT_FALSE(script->execute("{{ForwardSimulationTime}}"));
        EXPECT_EQ(soon, 0);
        // The timer at 20000 falls within the span and the one at 90000 does not, even when the
        // settling time is added in the real-time round.
        EXPECT_FALSE(script->execute("{{ForwardSimulationTime:60000}}"));
        EXPECT_EQ(soon, 1);
        EXPECT_EQ(late, 0);
        // Entering simulation mode lets its settling seconds pass first.
        const std::uint64_t settle = simulation ? 0 : Simulation::CSimulation::kSettleTime;
        // An exact comparison: the clock must move by the span and, from real time, by the
        // settling time, with nothing added by the earlier command that named no span.
        EXPECT_EQ(scheduler->currentTime(), before + settle + 60000);
        EXPECT_EQ(window->isSimulationMode(), simulation);
        // Together the two spans reach 150000 past the start, beyond the 90000 at which the second
        // timer is due.
        EXPECT_FALSE(script->execute("{{ForwardSimulationTime:90000}}"));
        EXPECT_EQ(late, 1);
    }
    script->execute("{{InterfaceMode:Realtime}}");
}

TEST_F(PageCommands, RedrawVariablesDrawsNewValuesAndPutsThemIntoTheShownNetwork)
{
    ASSERT_NE(openLab(), nullptr);
    Activity::CVariableManager* variables = activity->getVariableManager();
    // The pool has one entry, so the random draw can give just one value and the result can be
    // compared exactly.
    ASSERT_TRUE(variables->addStringPool("ROOMS", { "Lab 3" }));
    ASSERT_TRUE(variables->setVariable("ROOM", Activity::eRandom, "ROOMS", ""));
    // The placeholder is put in after opening, so the text can change only through the command
    // that follows.
    window->getNetworkFile()->setDescription(QStringLiteral("Work in [[ROOM]]"));
    EXPECT_FALSE(script->execute("{{RedrawVariables}}"));
    EXPECT_EQ(window->getNetworkFile()->getDescription(), "Work in Lab 3");
    // Repainting the view changes nothing else.
    EXPECT_FALSE(script->execute("{{RefreshLogicalWorkspace}}"));
    EXPECT_EQ(userDevice("PC0")->getName(), "PC0");
}

TEST_F(PageCommands, PlaceNotePutsAFilledNoteWithItsTextOnTheLogicalView)
{
    // The command stands on the page itself, so the note must be there as soon as the activity is
    // open. Its words are the text, then x, then y.
    ASSERT_NE(openLab({ QStringLiteral("{{PlaceNote:Cable PC1 here:220:140}}Go") }), nullptr);
    std::vector<QGraphicsItem*> notes = view()->itemsOfType(CCanvasNote::Type);
    ASSERT_EQ(notes.size(), 1u);
    // The cast holds because itemsOfType was asked for this item type alone.
    auto* note = static_cast<CCanvasNote*>(notes.front());
    EXPECT_EQ(note->text(), "Cable PC1 here");
    EXPECT_EQ(note->pos(), QPointF(220, 140));
    EXPECT_TRUE(note->isVisible());
    EXPECT_FALSE(note->isLabel());
    // Too few words, or numbers that are none, place nothing or place it at the corner.
    EXPECT_FALSE(script->execute("{{PlaceNote:Short:5}}"));
    // Still the one note from the page, as a text with a single number is too little. The next
    // command has two words for the position that are no numbers and does add a note, hence two at
    // the end.
    EXPECT_EQ(view()->itemsOfType(CCanvasNote::Type).size(), 1u);
    EXPECT_FALSE(script->execute("{{PlaceNote:Corner:x:y}}"));
    EXPECT_EQ(view()->itemsOfType(CCanvasNote::Type).size(), 2u);
}

TEST_F(PageCommands, LaunchBrowserOpensWebAddressesAndViewableFilesOfTheFolderOnly)
{
    writeFile(directory + QStringLiteral("/help/notes.html"), "<p>notes</p>");
    // The script exists inside the activity folder, so its row shows that it is refused for its
    // kind and not for its place.
    writeFile(directory + QStringLiteral("/run.sh"), "echo hi");
    ASSERT_NE(openLab(), nullptr);
    const QString notes = QFileInfo(directory + QStringLiteral("/help/notes.html")).canonicalFilePath();
    const struct {
        const char* command;
        // Web addresses contain colons, which also separate a command's words. The row with port
        // 8443 shows that the address is put together again whole.
        QUrl opened; // empty: nothing opens
    } rows[] = { { "{{LaunchBrowser:http://example.org/lab?step=2}}", QUrl("http://example.org/lab?step=2") },
        { "{{LaunchBrowser:https://example.org:8443/x}}", QUrl("https://example.org:8443/x") },
        { "{{LaunchBrowser:help/notes.html}}", QUrl::fromLocalFile(notes) },
        { "{{LaunchBrowser:run.sh}}", QUrl() }, { "{{LaunchBrowser:../lab.cxa}}", QUrl() },
        { "{{LaunchBrowser:file:///etc/passwd}}", QUrl() }, { "{{LaunchBrowser:/bin/sh}}", QUrl() },
        { "{{LaunchBrowser:javascript:alert(1)}}", QUrl() }, { "{{LaunchBrowser}}", QUrl() } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        seam.openedUrls.clear();
        EXPECT_FALSE(script->execute(row.command));
        if (row.opened.isEmpty()) {
            EXPECT_TRUE(seam.openedUrls.empty());
        } else {
            ASSERT_EQ(seam.openedUrls.size(), 1u);
            EXPECT_EQ(seam.openedUrls[0], row.opened);
        }
    }
}

TEST_F(PageCommands, UnlockInitialSetupPutsTheWizardsInitialSetupTabBack)
{
    ASSERT_NE(openLab(), nullptr);
    // The wizard's initial-network page with its setup tab taken out, as the wizard leaves it.
    QWidget wizard;
    auto* tabs = new QTabWidget(&wizard);
    // The command is given no pointer to the wizard, so this object name and the one of the setup
    // page below mark the widgets for it. They must match what it looks for.
    tabs->setObjectName(QStringLiteral("m_initNetTabs"));
    tabs->addTab(new QWidget, QStringLiteral("Locking Options"));
    auto* setup = new QWidget;
    setup->setObjectName(QStringLiteral("initSetupTab"));
    tabs->addTab(setup, QStringLiteral("Initial Network Setup"));
    // removeTab takes the page out without deleting it. Hanging it on the wizard afterwards keeps
    // it owned and within the wizard's widget tree, where it can still be found.
    tabs->removeTab(1);
    setup->setParent(&wizard);
    EXPECT_FALSE(script->execute("{{UnlockInitialSetup}}"));
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->widget(1), setup);
    // The title differs from the one the tab was first added with, which shows that the command
    // put the page back under its own title.
    EXPECT_EQ(tabs->tabText(1), "Initial Setup");
    // A second run finds the tab in place and must not add it again.
    script->execute("{{UnlockInitialSetup}}");
    EXPECT_EQ(tabs->count(), 2);
}

TEST_F(PageCommands, FtpUploadSendsTheActivityFileOnceTheStudentAgrees)
{
    ASSERT_NE(openLab(), nullptr);
    CFtpServer server;
    PageTransfer::setFtpPort(server.port());
    // The spy is set up before the command runs, so a transfer that ends quickly is not missed.
    QSignalSpy finished(PageTransfer::notifier(), &PageTransfer::CNotifier::finished);

    // "No" sends nothing.
    seam.boxAnswers = { MessageButton::No };
    EXPECT_FALSE(script->execute("{{FTPUpload:student:secret:127.0.0.1}}"));
    ASSERT_EQ(seam.boxes.size(), 1u);
    EXPECT_EQ(seam.boxes[0].icon, EMessageIcon::eQuestion);
    EXPECT_EQ(seam.boxes[0].caption, "FTP Upload -- Corvalumenix 4.11");
    EXPECT_EQ(seam.boxes[0].text, "The activity asks to upload the file \"lab.cxa\" to the FTP server 127.0.0.1. Upload it?");
    EXPECT_FALSE(seam.boxes[0].text.contains("secret"));
    // Gives a connection started by mistake the chance to reach the server before its list is
    // checked to be empty.
    QCoreApplication::processEvents();
    EXPECT_TRUE(server.commands.isEmpty());

    // The queued "No" is used up, so this question gets the seam's own answer, which lets the
    // upload go ahead.
    EXPECT_FALSE(script->execute("{{FTPUpload:student:secret:127.0.0.1}}"));
    ASSERT_TRUE(finished.wait(10000));
    // The first argument of the signal tells whether the transfer succeeded.
    EXPECT_TRUE(finished.front().at(0).toBool());
    QFile saved(directory + QStringLiteral("/lab.cxa"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(server.stored, saved.readAll());
    // The first five commands are compared, so what the client sends after the file, such as QUIT,
    // does not matter. STOR names the file without its folder.
    EXPECT_EQ(server.commands.mid(0, 5),
        QStringList({ "USER student", "PASS secret", "TYPE I", "PASV", "STOR lab.cxa" }));
    // One box for each of the two questions; a successful upload adds none.
    EXPECT_EQ(seam.boxes.size(), 2u);
}

TEST_F(PageCommands, FtpUploadTakesOnlyFilesOfTheActivityFolder)
{
    // The name is the activity file's name, an underscore and the user's name, which is what
    // append_user is expected to resolve to below.
    writeFile(directory + QStringLiteral("/lab.cxa_Ann"), "Ann's results");
    writeFile(directory + QStringLiteral("/../secret.txt"), "not for upload");
    seam.textAnswers = { QStringLiteral("Ann") };
    ASSERT_NE(openLab({ QStringLiteral("{{PromptName}}") }), nullptr);
    // Files outside the folder, or missing, are never offered.
    for (const char* command : { "{{FTPUpload:u:p:127.0.0.1:../secret.txt}}", "{{FTPUpload:u:p:127.0.0.1:/etc/passwd}}",
             "{{FTPUpload:u:p:127.0.0.1:none.txt}}" }) {
        SCOPED_TRACE(command);
        EXPECT_FALSE(script->execute(command));
    }
    // No box at all means that the file was turned down before the student was asked.
    EXPECT_TRUE(seam.boxes.empty());

    CFtpServer server;
    PageTransfer::setFtpPort(server.port());
    QSignalSpy finished(PageTransfer::notifier(), &PageTransfer::CNotifier::finished);
    script->execute("{{FTPUpload:u:p:127.0.0.1:append_user}}");
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(server.stored, "Ann's results");
    EXPECT_TRUE(server.commands.contains("STOR lab.cxa_Ann"));
}

TEST_F(PageCommands, AFailedUploadIsToldInWordsWithoutThePassword)
{
    ASSERT_NE(openLab(), nullptr);
    CFtpServer server(true);
    PageTransfer::setFtpPort(server.port());
    QSignalSpy finished(PageTransfer::notifier(), &PageTransfer::CNotifier::finished);
    script->execute("{{FTPUpload:student:secret:127.0.0.1}}");
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_FALSE(finished.front().at(0).toBool());
    // The first box is the question, the second the report of the failure.
    ASSERT_EQ(seam.boxes.size(), 2u);
    EXPECT_EQ(seam.boxes[1].icon, EMessageIcon::eCritical);
    EXPECT_EQ(seam.boxes[1].caption, "FTP Upload -- Corvalumenix 4.11");
    // The message gives a reason in plain words and then the server's own reply line in brackets.
    EXPECT_EQ(seam.boxes[1].text, "The upload of \"lab.cxa\" to 127.0.0.1 did not succeed: the server refused the login. "
                                  "(530 Login incorrect)");
    EXPECT_FALSE(seam.boxes[1].text.contains("secret"));
    EXPECT_TRUE(server.stored.isEmpty());

    // Nobody listening.
    quint16 closed = 0;
    {
        // Listening for a moment yields a port that was free. Once the block closes the server, a
        // connection to that port finds nobody there.
        QTcpServer gone;
        ASSERT_TRUE(gone.listen(QHostAddress::LocalHost));
        closed = gone.serverPort();
    }
    PageTransfer::setFtpPort(closed);
    // Without this, the result checked below would be the one of the refused login.
    finished.clear();
    script->execute("{{FTPUpload:student:secret:127.0.0.1}}");
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_FALSE(finished.front().at(0).toBool());
    // Just the start is compared, because the reason after the colon depends on how the system
    // reports the failed connection.
    EXPECT_TRUE(seam.boxes.back().text.startsWith("The upload of \"lab.cxa\" to 127.0.0.1 did not succeed: "));
}

TEST_F(PageCommands, HttpGetSendsTheEncodedNameOnceTheStudentAgrees)
{
    // The name holds a space, an ampersand and an equals sign. Sent as it is, it would break the
    // request line and add a second query field.
    seam.textAnswers = { QStringLiteral("Ann Lee&x=1") };
    ASSERT_NE(openLab({ QStringLiteral("{{PromptName}}") }), nullptr);
    CWebServer server;
    QSignalSpy finished(PageTransfer::notifier(), &PageTransfer::CNotifier::finished);
    const QString command = QStringLiteral("{{HTTPGet:127.0.0.1:%1/submit}}").arg(server.port());

    seam.boxAnswers = { MessageButton::No };
    EXPECT_FALSE(script->execute(command));
    ASSERT_EQ(seam.boxes.size(), 1u);
    EXPECT_EQ(seam.boxes[0].caption, "HTTP Request -- Corvalumenix 4.11");
    EXPECT_EQ(seam.boxes[0].text, "The activity asks to send your name \"Ann Lee&x=1\" to 127.0.0.1. Send it?");
    QCoreApplication::processEvents();
    EXPECT_TRUE(server.requests.isEmpty());

    EXPECT_FALSE(script->execute(command));
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_TRUE(finished.front().at(0).toBool());
    // The space becomes %20, the ampersand %26 and the equals sign %3D, so the server reads one
    // user field with the whole name.
    EXPECT_EQ(server.requests, QStringList({ "GET /submit?user=Ann%20Lee%26x%3D1 HTTP/1.1" }));
    EXPECT_EQ(seam.boxes.size(), 2u);

    // Addresses that are no web page are refused with a box, before anything is asked or sent.
    for (const char* bad : { "{{HTTPGet:ftp://127.0.0.1/x}}", "{{HTTPGet:http://user@127.0.0.1/x}}" }) {
        SCOPED_TRACE(bad);
        seam.boxes.clear();
        EXPECT_FALSE(script->execute(bad));
        // A single box, and it is the error: no question came before it.
        ASSERT_EQ(seam.boxes.size(), 1u);
        EXPECT_EQ(seam.boxes[0].icon, EMessageIcon::eCritical);
        EXPECT_EQ(seam.boxes[0].text, "The activity names no web address that can be asked.");
    }
}

TEST_F(PageCommands, AFailedRequestIsToldInWords)
{
    ASSERT_NE(openLab(), nullptr);
    CWebServer server("404 Not Found");
    QSignalSpy finished(PageTransfer::notifier(), &PageTransfer::CNotifier::finished);
    script->execute(QStringLiteral("{{HTTPGet:127.0.0.1:%1/submit}}").arg(server.port()));
    ASSERT_TRUE(finished.wait(10000));
    // The exchange itself worked, but a status of 404 counts as a failure, and its code and phrase
    // go into the box.
    EXPECT_FALSE(finished.front().at(0).toBool());
    ASSERT_EQ(seam.boxes.size(), 2u);
    EXPECT_EQ(seam.boxes[1].icon, EMessageIcon::eCritical);
    EXPECT_EQ(seam.boxes[1].text, "The request to 127.0.0.1 did not succeed: the server answered 404 Not Found.");
}

namespace {

// Every port of the devices named gets its own "Connect" and "Disconnect" items, ticked as asked.
std::function<QString(CNetwork*)> portsLocked(const QStringList& devices, bool connect, bool disconnect)
{
    // The lambda copies its captures because openLab calls it after this function has returned.
    return [=](CNetwork* network) {
        QString branches;
        for (const QString& name : devices) {
            Device::CDevice* device = network->getDevice(name);
            QString ports;
            // A name that the network does not know gives a branch without ports, as the loop
            // condition checks the device first.
            for (int i = 0; device && i < device->getPortCount(); ++i) {
                // The id tells the lock which action it covers; the separate text, "Connect" or
                // "Disconnect", is what the box names as locked.
                ports += lockNode(QString::fromStdString(device->getPortAt(i)->getName()), false,
                    lockNode(QStringLiteral("Port_Connect"), connect, QString(), QStringLiteral("Connect"))
                        + lockNode(QStringLiteral("Port_Disconnect"), disconnect, QString(), QStringLiteral("Disconnect")));
            }
            branches += lockNode(name, false, lockNode(QStringLiteral("Ports"), false, ports));
        }
        // The items that would lock cables everywhere stay unticked, so whatever is refused in the
        // tests comes from the locks of single ports.
        const QString global = lockNode(QStringLiteral("Global"), false,
            lockNode(QStringLiteral("Connect Links"), false) + lockNode(QStringLiteral("Disconnect Links"), false));
        const QString topology = lockNode(QStringLiteral("Topology"), false,
            global + lockNode(QStringLiteral("Existing Devices"), false, branches));
        // The tree is written as not enabled, yet the locks are expected to hold once the activity
        // is open.
        return QStringLiteral("<LOCKINGTREE enabled=\"no\">%1</LOCKINGTREE>").arg(lockNode(QStringLiteral("Locking"), false, topology));
    };
}

} // namespace

TEST_F(PageCommands, LockedPortsRefuseNewCablesAndKeepTheirLinks)
{
    ASSERT_NE(openLab({}, portsLocked({ "PC0", "PC1", "Hub0" }, true, true)), nullptr);
    spreadIcons();
    Device::CDevice* pc1 = userDevice("PC1");
    Device::CDevice* hub = userDevice("Hub0");
    const std::size_t links = activity->getUserNetwork()->getNetwork()->getNumberOfLinks();

    // A straight-through cable: the first port asked is locked, and the tool still waits for one.
    seam.informations.clear();
    view()->connection('S');
    // Clicking a device brings up a menu of its ports, so the choice has to be queued before the
    // click.
    seam.menuChoices.push_back(QString::fromStdString(freeCopperPort(pc1)->getName()));
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at(view()->findComponentItem(pc1)->centrePoint()));
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::eCableFirst);
    ASSERT_EQ(seam.informations.size(), 1u);
    EXPECT_EQ(seam.informations.back(), "Interface Locked -- Corvalumenix 4.11: Connect is locked.");
    // The lock is told in a warning box.
    EXPECT_EQ(seam.warnings, seam.informations);

    // The automatic cable passes over locked ports and says so once when nothing is left.
    seam.informations.clear();
    // All ports of both devices are locked. The count of one below shows that the user gets one
    // box and not one for each port passed over.
    autoCable(pc1, hub);
    EXPECT_EQ(activity->getUserNetwork()->getNetwork()->getNumberOfLinks(), links);
    ASSERT_EQ(seam.informations.size(), 1u);
    EXPECT_EQ(seam.informations.back(), "Interface Locked -- Corvalumenix 4.11: Connect is locked.");

    // Deleting the hub's cable is refused and the delete tool stays armed.
    view()->doSelect();
    // Taking the front of an empty list would be undefined, so the test stops here if the cable is
    // not drawn.
    ASSERT_FALSE(view()->linkItems().empty());
    CConnectionItem* link = view()->linkItems().front();
    seam.informations.clear();
    view()->doDelete();
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at(link->sceneBoundingRect().center()));
    ASSERT_EQ(seam.informations.size(), 1u);
    EXPECT_EQ(seam.informations.back(), "Interface Locked -- Corvalumenix 4.11: Disconnect is locked.");
    EXPECT_EQ(activity->getUserNetwork()->getNetwork()->getNumberOfLinks(), links);
    // The same item is still there, so the link was left alone and not removed and drawn again.
    EXPECT_EQ(view()->linkItems().front(), link);
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::eDeleteTool);
}

TEST_F(PageCommands, UnlockedPortsCableAndDisconnectAsUsual)
{
    // The same tree as in the test above with its items unticked, which shows that the ticks and
    // not the mere presence of the nodes do the locking.
    ASSERT_NE(openLab({}, portsLocked({ "PC0", "PC1", "Hub0" }, false, false)), nullptr);
    spreadIcons();
    CNetwork* network = activity->getUserNetwork()->getNetwork();
    const std::size_t links = network->getNumberOfLinks();
    autoCable(userDevice("PC1"), userDevice("Hub0"));
    EXPECT_EQ(network->getNumberOfLinks(), links + 1);
    view()->doSelect();
    // Either of the two cables will do, since deleting one brings the count back to where it
    // began.
    CConnectionItem* link = view()->linkItems().front();
    view()->doDelete();
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at(link->sceneBoundingRect().center()));
    EXPECT_EQ(network->getNumberOfLinks(), links);
    EXPECT_TRUE(seam.informations.empty());
}

namespace {

// The two switches of a mode pair, each locked or not: real time and simulation unless named otherwise.
QString switchesLocked(bool first, bool second, const char* firstItem = "Switching to Realtime",
    const char* secondItem = "Switching to Simulation")
{
    // Both items sit side by side under Interface. The ids are the words the lock is looked up by,
    // so other switch pairs pass their own.
    const QString items = lockNode(QLatin1String(firstItem), first) + lockNode(QLatin1String(secondItem), second);
    return QStringLiteral("<LOCKINGTREE enabled=\"no\">%1</LOCKINGTREE>")
        .arg(lockNode(QStringLiteral("Locking"), false, lockNode(QStringLiteral("Interface"), false, items)));
}

} // namespace

TEST_F(PageCommands, AnActivityThatLocksRealTimeAloneOpensInSimulationMode)
{
    // Each row gives the two locks and whether simulation mode is expected. Just the first, real
    // time locked and simulation free, changes the mode; with both locked there is nowhere to go,
    // and the window stays in real time.
    for (const auto& [realtime, simulation, expected] : { std::tuple { true, false, true }, std::tuple { true, true, false },
             std::tuple { false, false, false } }) {
        SCOPED_TRACE(testing::Message() << realtime << simulation);
        directory = GuiKit::scratchFolder();
        ASSERT_NE(openLab({}, [=](CNetwork*) { return switchesLocked(realtime, simulation); }), nullptr);
        EXPECT_EQ(window->isSimulationMode(), expected);
        // Asked quietly: no box.
        EXPECT_TRUE(seam.warnings.empty());
        // The lock has to be off before the button is pressed. Otherwise the switch back to real
        // time would be refused and the next round would start in simulation mode.
        activity->getLockingTree()->setEnabled(false);
        window->getRSSwitch()->realtimeButton_released();
        seam.warnings.clear();
        seam.informations.clear();
    }
}

TEST_F(PageCommands, AnActivityThatLocksTheLogicalViewAloneOpensOnThePhysicalView)
{
    for (const auto& [logical, physical, expected] : { std::tuple { true, false, true }, std::tuple { true, true, false },
             std::tuple { false, false, false } }) {
        SCOPED_TRACE(testing::Message() << logical << physical);
        directory = GuiKit::scratchFolder();
        ASSERT_NE(openLab({}, [=](CNetwork*) {
            return switchesLocked(logical, physical, "Switching to Logical", "Switching to Physical");
        }),
            nullptr);
        // The window reports the logical view, so the value is negated to match a column that says
        // whether the physical view is expected.
        EXPECT_EQ(!window->isLogicalView(), expected);
        EXPECT_TRUE(seam.warnings.empty());
        // As with the mode switches, the lock comes off first so that the press can bring back the
        // logical view for the next round.
        activity->getLockingTree()->setEnabled(false);
        window->getPLSwitch()->logicalButton_released();
        seam.warnings.clear();
        seam.informations.clear();
    }
}

TEST_F(PageCommands, SaveAsOffersTheActivityFilterForAnActivity)
{
    seam.fileFilters.clear();
    window->fileSaveAs();
    ASSERT_EQ(seam.fileFilters.size(), 1u);
    EXPECT_EQ(seam.fileFilters.back(), "Corvalumenix 4 Network File (*.cxn)");
    ASSERT_NE(openLab(), nullptr);
    // Emptied again so that the count below covers the save dialog alone and nothing recorded
    // while the activity was opened.
    seam.fileFilters.clear();
    window->fileSaveAs();
    ASSERT_EQ(seam.fileFilters.size(), 1u);
    EXPECT_EQ(seam.fileFilters.back(), "Corvalumenix 4 Activity File (*.cxa)");
}

TEST_F(PageCommands, TheHelpKeysOpenTheHelpPagesOfTheLanguageOrTheDefaultOnes)
{
    // The path is cleaned of its step upwards because the addresses are compared exactly.
    const QString help = QDir::cleanPath(COptions::applicationDirectory() + QStringLiteral("/../help"));
    // Qt delivers shortcuts just in the active window, so the keys would have no effect without
    // this.
    QApplication::setActiveWindow(window.get());
    const struct {
        Qt::Key key;
        const char* page;
    } keys[] = { { Qt::Key_F1, "index.htm" }, { Qt::Key_F11, "tutorials.htm" }, { Qt::Key_F12, "about.htm" } };
    for (const auto& [key, page] : keys) {
        SCOPED_TRACE(page);
        seam.openedUrls.clear();
        QTest::keyClick(window.get(), key);
        ASSERT_EQ(seam.openedUrls.size(), 1u);
        EXPECT_EQ(seam.openedUrls[0], QUrl::fromLocalFile(help + QStringLiteral("/default/") + QLatin1String(page)));
    }
    // Another language without pages of its own reads the default ones; with its folder, its own.
    ASSERT_TRUE(COptions::instance().setLanguage(QStringLiteral("deutsch.cxl")));
    EXPECT_EQ(QDir::cleanPath(helpDirectory()), help + QStringLiteral("/default"));
    // The folder carries the base name of the language file: deutsch.cxl looks for a folder named
    // deutsch.
    ASSERT_TRUE(QDir().mkpath(help + QStringLiteral("/deutsch")));
    seam.openedUrls.clear();
    window->action("helpContentsAction")->trigger();
    // The language and the folder are put back before the checks. A failed ASSERT leaves the test
    // at once and would otherwise hand both on to later tests.
    COptions::instance().setLanguage(QStringLiteral("default.cxl"));
    QDir(help + QStringLiteral("/deutsch")).removeRecursively();
    ASSERT_EQ(seam.openedUrls.size(), 1u);
    EXPECT_EQ(seam.openedUrls[0], QUrl::fromLocalFile(help + QStringLiteral("/deutsch/index.htm")));
}

TEST_F(PageCommands, TheDescriptionDocksShowTheOpenedDocumentsDescriptionsOnlyWhenThereAreAny)
{
    QDockWidget* network = window->dockWindow(QStringLiteral("Info Dialog"));
    QDockWidget* scenario = window->getScenarioDescriptionDock();
    ASSERT_TRUE(network && scenario);
    labDescription = QStringLiteral("Cable the lab");
    ASSERT_NE(openLab(), nullptr);
    EXPECT_TRUE(network->isVisible());
    EXPECT_EQ(network->windowTitle(), "Network Description:");
    EXPECT_EQ(window->networkInfo()->m_txtInfo->toPlainText(), "Cable the lab");
    // The lab's scenario has no description of its own, so its dock stays hidden while the one for
    // the network shows.
    EXPECT_FALSE(scenario->isVisible());
    // No locking tree was passed to openLab, and the tree is enabled after opening all the same.
    EXPECT_TRUE(activity->getLockingTree()->isEnabled());
    EXPECT_EQ(window->windowTitle(), "Corvalumenix 4.11 by Halvo - " + QFileInfo(directory + "/lab.cxa").absoluteFilePath());

    // A network without a description, whose scenario has one.
    const QString plain = directory + QStringLiteral("/plain.cxn");
    {
        // As in openLab, the document is gone before the window opens the file it was saved to.
        CNetworkFile document;
        buildLab(document);
        document.getScenarioSet()->getScenarioAt(0)->setDescription(QStringLiteral("Ping PC1"));
        document.getScheduler()->pause();
        ASSERT_TRUE(document.saveFile(plain));
    }
    // The window is given the activity again after the other document has been built and
    // destroyed, so that the next open starts from a live one.
    window->setNetworkFile(activity);
    window->connectWorkspaceSignals(activity->getWorkspace(), true);
    ASSERT_TRUE(window->fileOpen(plain));
    EXPECT_FALSE(network->isVisible());
    EXPECT_TRUE(scenario->isVisible());
    // Asked through the window, since activity no longer stands for the document that is shown.
    EXPECT_EQ(scenario->windowTitle(), QStringLiteral("%1 Description:").arg(window->getNetworkFile()->getScenarioSet()->getScenarioAt(0)->getName()));
}

TEST_F(PageCommands, KeysThatReachTheMainWindowWorkTheLogicalView)
{
    ASSERT_NE(openLab(), nullptr);
    spreadIcons();
    view()->getSelectedItems()->addItem(view()->findComponentItem(userDevice("PC0")));
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        // Sent straight to the window, past focus and shortcuts, so it is the window's own key
        // handler that is tried. A plain widget would leave an unknown key ignored, so accepted
        // means that the window took it.
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(window.get(), &event);
        EXPECT_TRUE(event.isAccepted());
    };
    // Control+Space starts the keyboard focus, Escape ends it; every key is taken, known or not.
    press(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_TRUE(view()->isFocusShown());
    // Control with an arrow also moves the selection two pixels.
    press(Qt::Key_Right, Qt::ControlModifier);
    press(Qt::Key_Down, Qt::NoModifier);
    press(Qt::Key_A, Qt::NoModifier);
    // PC0 started at (100, 300). Control with the right arrow moved it to x = 102; the down arrow
    // and the letter, both without Control, moved nothing.
    EXPECT_EQ(view()->findComponentItem(userDevice("PC0"))->pos(), QPointF(102, 300));
    press(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(view()->isFocusShown());
}

} // namespace PageCommandsCases
