/*
 * Runs TFTP transfers between a router's client and a server device over a simulated LAN and
 * checks what both ends are left with. A test starts a transfer with the client's write or read
 * and hands over a callback that copies its notices into a CReport. The clock then runs until that
 * report shows completion or an error, and the test examines the report, the session counts and
 * the server's "tftp:" directory. Messages the network would not produce go straight to
 * processReceive inside an event opened for them, whose recorded steps are then read.
 */
#include "engine/catalogue/steps/Tftp.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/devices/DeviceWindows.h"
#include "engine/devices/Router.h"
#include "engine/devices/Server.h"
#include "engine/protocols/files/FileContent.h"
#include "engine/protocols/files/FileManager.h"
#include "engine/protocols/http/HttpServer.h"
#include "engine/protocols/tftp/TftpMessages.h"
#include "engine/protocols/tftp/TftpServices.h"
#include "tests/support/FakeActivity.h"
#include "tests/support/ServiceLan.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QObject>
#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

namespace TftpRoadCases {

namespace {

using Test::CWiredNetwork;

CIpAddress ip(const char* text) { return CIpAddress(std::string(text)); }

// What a transfer reported, each with the clock.
struct CReport
{
    // Start and abort are the two notices put here, while the others go to the fields below.
    // Comparing the list with a lone "abort" therefore also proves that no start was reported.
    std::vector<std::string> events;
    int blocksReceived = 0;
    int blocksSent = 0;
    int timeouts = 0;
    // -1 stands for no error, because 0 is a code the client does report, for instance when it
    // gives up after its resends. Waits therefore test for error >= 0.
    int error = -1;
    std::uint64_t errorAt = 0;
    std::unique_ptr<File::CFileContent> received;
    bool complete = false;
};

// Keeps references to the report and the clock, so both have to outlive the transfer. The tests
// create it with new, hand it to the client and keep no pointer, which is why results are read
// from the report and not from the callback.
class CRecordingCallback : public Tftp::CTftpCallback
{
public:
    CRecordingCallback(CReport& report, ::Test::CSimTime& time)
        : m_report(report)
        , m_time(time)
    {
    }
    void onStart() override { m_report.events.push_back("start"); }
    void onBlockReceived() override { ++m_report.blocksReceived; }
    void onBlockSent() override { ++m_report.blocksSent; }
    void onComplete(const File::CFileContent* content) override
    {
        m_report.complete = true;
        // The content arrives as a borrowed const pointer, so it is cloned. A null content leaves
        // received empty while complete is still set.
        m_report.received.reset(content ? content->clone() : nullptr);
    }
    void onTimeout() override { ++m_report.timeouts; }
    void onError(int code) override
    {
        m_report.error = code;
        m_report.errorAt = m_time.now();
    }
    void onAbort() override { m_report.events.push_back("abort"); }

private:
    CReport& m_report;
    ::Test::CSimTime& m_time;
};

// A content of a given size that holds no bytes.
class CSizedContent : public File::CFileContent
{
public:
    explicit CSizedContent(int size)
        : m_size(size)
    {
    }
    CSizedContent* clone() const override { return new CSizedContent(*this); }
    int getSize() const override { return m_size; }

private:
    int m_size;
};

// Counts the server window's refresh events.
class CWindowEvents : public QObject
{
public:
    // Counts an event when it is delivered, so one still in the queue does not show in refreshes.
    bool event(QEvent* e) override
    {
        if (e->type() == static_cast<QEvent::Type>(Device::eTftpFilesChangedEvent))
            ++refreshes;
        return true;
    }
    int refreshes = 0;
};

// Looks up the client, server and store on each call and caches no pointers. Each test asserts
// lan.complete() first, since store() uses the server device unchecked and the tests call straight
// through client() and server().
class TftpRoad : public ::testing::Test
{
protected:
    Tftp::CTftpClient* client() const { return lan.r1 ? lan.r1->getProcess<Tftp::CTftpClient>() : nullptr; }
    Tftp::CTftpServer* server() const
    {
        return lan.server0 ? dynamic_cast<Tftp::CTftpServer*>(lan.server0->getTftpServer()) : nullptr;
    }
    File::CDirectory* store() const
    {
        auto* files = dynamic_cast<File::CFileManager*>(lan.server0->getFileManager());
        return files ? files->getDirectory("tftp:") : nullptr;
    }
    // The file of "tftp:", or null.
    File::CFile* fileOf(const std::string& name) const
    {
        // A linear search by exact name that returns the first match. Directories match too. With
        // no "tftp:" directory the loop condition fails at once and null is returned.
        File::CDirectory* directory = store();
        for (int i = 0; directory && i < directory->getFileCount(); ++i) {
            if (directory->getFileAt(i)->getName() == name)
                return directory->getFileAt(i);
        }
        return nullptr;
    }
    // The limit is 60000 ms of simulated time. An unanswered request takes about 33000 ms to fail,
    // so it still ends inside the limit, and a transfer that reports nothing fails the caller's
    // assertion instead of hanging.
    bool runUntil(const std::function<bool()>& done) { return net.time.runUntilDone(done, 60000); }

    // Declared before lan, which is built from it: members are initialised in this order and
    // destroyed in reverse, so the network outlives the helper.
    CWiredNetwork net;
    ::Test::CServiceLan lan { net };
    CReport report;
};

const std::vector<std::string> kConfig = { "hostname R1", "end" };

TEST_F(TftpRoad, AWrittenConfigurationIsStoredUnderTheNextNumberAndReadsBack)
{
    ASSERT_TRUE(lan.complete());
    ASSERT_NE(client(), nullptr);
    ASSERT_NE(server(), nullptr);
    ASSERT_TRUE(server()->isEnabled());
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    CWindowEvents window;
    Device::setDeviceDialog(lan.server0, &window);

    File::CDirectory* tftp = store();
    ASSERT_NE(tftp, nullptr);
    // Worked out before the write, from the counter as it stands then: with a counter of 4, say,
    // the new file must get number 5.
    const std::uint32_t next = dynamic_cast<File::CFileSystem*>(tftp)->getFileCounter() + 1;
    const File::CConfigFileContent config(kConfig);
    ASSERT_EQ(config.getSize(), 16);
    client()->write(ip("10.0.0.3"), "r1-confg", &config, new CRecordingCallback(report, net.time));
    // Waiting for either outcome ends the run as soon as the transfer fails, so the assertions
    // that follow show the error code and not just an expired limit.
    ASSERT_TRUE(runUntil([this] { return report.complete || report.error >= 0; }));
    EXPECT_TRUE(report.complete);
    EXPECT_EQ(report.error, -1);
    EXPECT_EQ(report.blocksSent, 2); // the request's acknowledgement and the one block's
    File::CFile* stored = fileOf("r1-confg");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->getNumber(), next);
    // No event loop runs in this test, so a refresh posted to the window stays queued until it is
    // delivered by hand here.
    QCoreApplication::sendPostedEvents(&window);
    EXPECT_EQ(window.refreshes, 1);
    // window is a local and dies before lan.server0, so the server must not keep pointing to it.
    Device::setDeviceDialog(lan.server0, nullptr);

    CReport back;
    client()->read(ip("10.0.0.3"), "r1-confg", new CRecordingCallback(back, net.time));
    ASSERT_TRUE(runUntil([&back] { return back.complete || back.error >= 0; }));
    const auto* lines = dynamic_cast<const File::CConfigFileContent*>(back.received.get());
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->getLines(), kConfig);

    // Written again, the file keeps its number and takes the new content.
    const File::CConfigFileContent changed({ "hostname R2", "end" });
    CReport again;
    client()->write(ip("10.0.0.3"), "r1-confg", &changed, new CRecordingCallback(again, net.time));
    ASSERT_TRUE(runUntil([&again] { return again.complete || again.error >= 0; }));
    EXPECT_EQ(fileOf("r1-confg")->getNumber(), next);
    EXPECT_EQ(dynamic_cast<const File::CConfigFileContent*>(fileOf("r1-confg")->getContent())->getLines()[0],
        "hostname R2");

    // Saved and read back, the server keeps the file and its services.
    auto* web = dynamic_cast<Http::CHttpServer*>(lan.server0->getWebServer());
    ASSERT_NE(web, nullptr);
    web->setUserName("admin");
    QDomDocument doc;
    const QDomElement saved = lan.server0->serialize(doc);
    // The saved state is loaded into a second device, so what is checked afterwards comes from the
    // XML and not from objects of lan.server0 that are still alive.
    auto* reopened = net.add<Device::CServer>(Device::eServer, "Server-CX", "Server1");
    ASSERT_NE(reopened, nullptr);
    QString error;
    ASSERT_TRUE(reopened->deserialize(saved, &error)) << error.toStdString();
    auto* files = dynamic_cast<File::CFileManager*>(reopened->getFileManager());
    ASSERT_NE(files, nullptr);
    const auto* kept = dynamic_cast<const File::CConfigFileContent*>(files->getFile("tftp:/r1-confg")->getContent());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getLines()[0], "hostname R2");
    EXPECT_EQ(files->getFile("tftp:/r1-confg")->getNumber(), next);
    EXPECT_EQ(dynamic_cast<Http::CHttpServer*>(reopened->getWebServer())->getUserName(), "admin");
    EXPECT_TRUE(dynamic_cast<Tftp::CTftpServer*>(reopened->getTftpServer())->isEnabled());
}

// With nothing answering, the request is resent five times and each resend counts as a timeout.
// Giving up is then reported as error 0 and adds no sixth timeout.
TEST_F(TftpRoad, WithTheServiceOffFiveResendsThenFailureAfterThirtyThreeSeconds)
{
    ASSERT_TRUE(lan.complete());
    server()->setEnabled(false);
    const File::CConfigFileContent config(kConfig);
    const std::uint64_t start = net.time.now();
    client()->write(ip("10.0.0.3"), "r1-confg", &config, new CRecordingCallback(report, net.time));
    ASSERT_TRUE(runUntil([this] { return report.error >= 0; }));
    EXPECT_EQ(report.error, 0);
    EXPECT_EQ(report.timeouts, 5);
    EXPECT_GE(report.errorAt - start, 33000u);
    EXPECT_LE(report.errorAt - start, 33024u);
    EXPECT_EQ(fileOf("r1-confg"), nullptr);
    net.time.runFor(10);
    EXPECT_EQ(client()->getSessionCount(), 0);
}

// A transfer ends with the first block shorter than 51200 bytes, so a size takes size / 51200 + 1
// blocks in whole division. 120000 is 51200 + 51200 + 17600, which makes 3. 102400 fills two
// blocks exactly and needs a third, empty one. 0 is a single empty block.
TEST_F(TftpRoad, LargeFilesGoInBlocksOfFiftyOneThousandTwoHundredBytes)
{
    ASSERT_TRUE(lan.complete());
    struct CCase
    {
        int size;
        int blocks;
    };
    for (const CCase& c : { CCase { 120000, 3 }, CCase { 102400, 3 }, CCase { 0, 1 } }) {
        SCOPED_TRACE(c.size);
        const std::string name = "big" + std::to_string(c.size);
        const File::CTextFileContent text(std::string(static_cast<std::size_t>(c.size), 'x'));
        CReport sent;
        client()->write(ip("10.0.0.3"), name, &text, new CRecordingCallback(sent, net.time));
        ASSERT_TRUE(runUntil([&sent] { return sent.complete || sent.error >= 0; }));
        // The writer's count is one above the number of data blocks, because the acknowledgement
        // of the request is counted like that of a block: 120000 bytes give 4. A read has no such
        // extra, as block 1 itself answers the request.
        EXPECT_EQ(sent.blocksSent, c.blocks + 1);
        ASSERT_NE(fileOf(name), nullptr);
        EXPECT_EQ(fileOf(name)->getSize(), static_cast<std::uint64_t>(c.size));

        CReport fetched;
        client()->read(ip("10.0.0.3"), name, new CRecordingCallback(fetched, net.time));
        ASSERT_TRUE(runUntil([&fetched] { return fetched.complete || fetched.error >= 0; }));
        EXPECT_EQ(fetched.blocksReceived, c.blocks);
        ASSERT_NE(fetched.received, nullptr);
        EXPECT_EQ(fetched.received->getSize(), c.size);
    }
}

TEST_F(TftpRoad, AMissingFileIsOneErrorAndNoServerSession)
{
    ASSERT_TRUE(lan.complete());
    client()->read(ip("10.0.0.3"), "nosuchfile", new CRecordingCallback(report, net.time));
    ASSERT_TRUE(runUntil([this] { return report.complete || report.error >= 0; }));
    EXPECT_EQ(report.error, 1);
    EXPECT_EQ(server()->getSessionCount(), 0);

    // Port 69 takes requests only: a stray acknowledgement, block or error is dropped with its step.
    Param::CUdpParam to69(ip("10.0.0.1"), ip("10.0.0.3"), 5000, 69);
    Tftp::CTftpResponse ack(1);
    Tftp::CTftpData data(1, nullptr, 0);
    Tftp::CTftpError error(1, "");
    for (Traffic::CSignal* stray : std::initializer_list<Traffic::CSignal*> { &ack, &data, &error }) {
        // Each message gets its own event, so the step count starts from none and one message's
        // drop cannot be taken for another's. The frame is examined before closeOwnEvent.
        Traffic::CFrameInstance* frame = Traffic::openOwnEvent(lan.server0, 15, 0);
        EXPECT_FALSE(server()->processReceive(stray, nullptr, &to69, nullptr, frame));
        EXPECT_TRUE(frame->isDropped());
        ASSERT_EQ(frame->getDecisionCount(), 1);
        EXPECT_EQ(
            frame->getDecisionAt(0)->getNode(), &Catalogue::Tftp::CTftpServer_resend_file_request_invalid);
        Traffic::closeOwnEvent(frame);
    }
    EXPECT_EQ(server()->getSessionCount(), 0);
}

TEST_F(TftpRoad, AFileTheServerCannotStoreIsRefusedBeforeItsLastBlock)
{
    ASSERT_TRUE(lan.complete());
    const File::CConfigFileContent config(kConfig);
    // A path and a file larger than the free space are refused, each with an error.
    struct CCase
    {
        const char* name;
        int code;
    };
    // Both names contain a slash. The second does not climb out of the directory, yet it gets the
    // same code 2, so a name with a path is refused and not resolved.
    for (const CCase& c : { CCase { "../escape", 2 }, CCase { "dir/name", 2 } }) {
        SCOPED_TRACE(c.name);
        CReport refused;
        client()->write(ip("10.0.0.3"), c.name, &config, new CRecordingCallback(refused, net.time));
        ASSERT_TRUE(runUntil([&refused] { return refused.complete || refused.error >= 0; }));
        EXPECT_FALSE(refused.complete);
        EXPECT_EQ(refused.error, c.code);
    }
    auto* fileSystem = dynamic_cast<File::CFileSystem*>(store());
    // Leaves 10 bytes free, fewer than the 16 the configuration needs, so the next write is
    // refused with code 3. The filler reports its size without allocating it. Content sizes are
    // int, so the free space less 10 has to fit into one.
    const CSizedContent filler(static_cast<int>(fileSystem->getFreeSpace() - 10));
    ASSERT_TRUE(store()->addNewFile("filler", &filler));
    CReport full;
    client()->write(ip("10.0.0.3"), "more", &config, new CRecordingCallback(full, net.time));
    ASSERT_TRUE(runUntil([&full] { return full.complete || full.error >= 0; }));
    EXPECT_FALSE(full.complete);
    EXPECT_EQ(full.error, 3);
    EXPECT_EQ(fileOf("more"), nullptr);
}

// A read-only file was replaced silently while the client heard of success; now the writer gets an access
// violation and the file stays. Such a file is not given out either, since serving takes read and write.
TEST_F(TftpRoad, AReadOnlyFileIsNeitherReplacedNorServed)
{
    ASSERT_TRUE(lan.complete());
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QStringLiteral(
        "<FILE class=\"CFile\"><FILE_NUMBER>0</FILE_NUMBER><NAME>locked</NAME><DATE_TIME>0</DATE_TIME>"
        "<PERMISSION>4</PERMISSION><FILE_CONTENT "
        "class=\"CTextFileContent\"><TEXT>old</TEXT></FILE_CONTENT></FILE>")));
    const std::unique_ptr<File::CFile> locked = File::createFileFromXml(doc.documentElement());
    ASSERT_TRUE(store()->addFile(locked.get()));
    ASSERT_TRUE(store()->addDirectory("folder"));
    const std::uint32_t number = fileOf("locked")->getNumber();

    const File::CConfigFileContent config(kConfig);
    for (const char* name : { "locked", "folder" }) {
        SCOPED_TRACE(name);
        CReport refused;
        client()->write(ip("10.0.0.3"), name, &config, new CRecordingCallback(refused, net.time));
        ASSERT_TRUE(runUntil([&refused] { return refused.complete || refused.error >= 0; }));
        EXPECT_FALSE(refused.complete);
        EXPECT_EQ(refused.error, 2);
    }
    const auto* kept = dynamic_cast<const File::CTextFileContent*>(fileOf("locked")->getContent());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getText(), "old");
    EXPECT_EQ(fileOf("locked")->getNumber(), number);
    EXPECT_TRUE(fileOf("folder")->isDirectory());

    for (const char* name : { "locked", "folder" }) {
        SCOPED_TRACE(name);
        CReport fetched;
        client()->read(ip("10.0.0.3"), name, new CRecordingCallback(fetched, net.time));
        ASSERT_TRUE(runUntil([&fetched] { return fetched.complete || fetched.error >= 0; }));
        // The same code 1 as for a name that does not exist, so the client cannot tell a withheld
        // file from a missing one.
        EXPECT_EQ(fetched.error, 1);
        EXPECT_EQ(server()->getSessionCount(), 0);
    }
}

// Port 69 closes, but a transfer under way has its own port and runs to its end.
TEST_F(TftpRoad, SwitchingTheServiceOffKeepsATransferUnderWay)
{
    ASSERT_TRUE(lan.complete());
    const File::CTextFileContent big(std::string(120000, 'x'));
    client()->write(ip("10.0.0.3"), "big", &big, new CRecordingCallback(report, net.time));
    // Two acknowledgements mean the request's and block 1's. 120000 bytes take 3 blocks, so two
    // are still to come when the service goes off.
    ASSERT_TRUE(runUntil([this] { return report.blocksSent >= 2; }));
    ASSERT_FALSE(report.complete);
    ASSERT_EQ(server()->getSessionCount(), 1);
    server()->setEnabled(false);
    ASSERT_TRUE(runUntil([this] { return report.complete || report.error >= 0; }));
    EXPECT_TRUE(report.complete);
    ASSERT_NE(fileOf("big"), nullptr);
    EXPECT_EQ(fileOf("big")->getSize(), 120000u);

    CReport unanswered;
    client()->read(ip("10.0.0.3"), "big", new CRecordingCallback(unanswered, net.time));
    ASSERT_TRUE(runUntil([&unanswered] { return unanswered.complete || unanswered.error >= 0; }));
    EXPECT_EQ(unanswered.error, 0);
    EXPECT_EQ(unanswered.timeouts, 5);
}

// Given an address that was not set, write still returns a session, but the callback has heard of
// error 0 before write returns, with no step of the clock.
TEST_F(TftpRoad, AnUnboundSessionFailsAtOnce)
{
    ASSERT_TRUE(lan.complete());
    const File::CConfigFileContent config(kConfig);
    Tftp::CTftpSession* session = client()->write(CIpAddress(), "r1-confg", &config, new CRecordingCallback(report, net.time));
    ASSERT_NE(session, nullptr);
    EXPECT_FALSE(session->isBound());
    EXPECT_EQ(report.error, 0);
    net.time.runFor(5);
    EXPECT_EQ(client()->getSessionCount(), 0);
}

TEST_F(TftpRoad, ResettingTheClientAbortsEachTransferOnce)
{
    ASSERT_TRUE(lan.complete());
    // With the service off both transfers stay in their resends; 100 ms is far below the 33000 ms
    // after which they would fail by themselves.
    server()->setEnabled(false);
    const File::CConfigFileContent config(kConfig);
    client()->write(ip("10.0.0.3"), "a", &config, new CRecordingCallback(report, net.time));
    CReport second;
    client()->read(ip("10.0.0.3"), "b", new CRecordingCallback(second, net.time));
    net.time.runFor(100);
    client()->reset();
    EXPECT_EQ(report.events, std::vector<std::string> { "abort" });
    EXPECT_EQ(second.events, std::vector<std::string> { "abort" });
    EXPECT_EQ(client()->getSessionCount(), 0);
}

// Told of the abort, a caller may start again at once; the new transfer survives the reset that ended the
// old.
TEST_F(TftpRoad, ATransferStartedFromAnAbortSurvivesTheReset)
{
    ASSERT_TRUE(lan.complete());
    server()->setEnabled(false);
    // Starts a new transfer from inside the abort notice, so the client gains a session while
    // reset is still ending the old one.
    class CRestarting : public Tftp::CTftpCallback
    {
    public:
        CRestarting(Tftp::CTftpClient& client, CReport& again, ::Test::CSimTime& time)
            : m_client(client)
            , m_again(again)
            , m_time(time)
        {
        }
        void onAbort() override
        {
            // The new transfer gets a plain recording callback. With another CRestarting, the
            // second reset below would start yet another transfer and the final count could not be
            // 0.
            m_client.read(ip("10.0.0.3"), "again", new CRecordingCallback(m_again, m_time));
        }

    private:
        Tftp::CTftpClient& m_client;
        CReport& m_again;
        ::Test::CSimTime& m_time;
    };
    CReport again;
    client()->read(ip("10.0.0.3"), "first", new CRestarting(*client(), again, net.time));
    net.time.runFor(100);
    client()->reset();
    ASSERT_EQ(client()->getSessionCount(), 1);
    EXPECT_EQ(client()->getSessionAt(0)->getFileName(), "again");
    // Time passes so that any clearing up left over from the old session can run; it must not take
    // the new one with it.
    net.time.runFor(100);
    EXPECT_EQ(client()->getSessionCount(), 1);
    client()->reset();
    EXPECT_EQ(again.events, std::vector<std::string> { "abort" });
    EXPECT_EQ(client()->getSessionCount(), 0);
}

TEST_F(TftpRoad, StrayRequestsAndRepeatedBlocksAreDroppedWithTheirSteps)
{
    ASSERT_TRUE(lan.complete());
    server()->setEnabled(false); // the client's session hears only what the test hands it
    Tftp::CTftpSession* session = client()->read(ip("10.0.0.3"), "r1-confg", new CRecordingCallback(report, net.time));
    ASSERT_TRUE(session->isBound());
    // Describes a datagram from the server's address and port 5000 to the session's own port. 5000
    // is what the session should later hold as its peer port.
    Param::CUdpParam from(ip("10.0.0.3"), ip("10.0.0.1"), 5000, static_cast<int>(session->getLocalPort()));
    const File::CTextFileContent text(std::string(60000, 'x'));
    // Taken, or refused with the dropped mark.
    auto deliver = [&](Traffic::CSignal& message) {
        Traffic::CFrameInstance* frame = Traffic::openOwnEvent(lan.r1, 15, 0);
        const bool taken = session->processReceive(&message, nullptr, &from, nullptr, frame);
        if (!taken) {
            EXPECT_TRUE(frame->isDropped());
        }
        Traffic::closeOwnEvent(frame);
        return taken;
    };
    Tftp::CTftpRequest request(1, "again");
    EXPECT_FALSE(deliver(request));
    Traffic::CPdu other;
    EXPECT_FALSE(deliver(other));
    // An opcode TFTP does not have is refused without a step.
    Tftp::CTftpHeader odd(9);
    // Not passed through deliver, which would demand the dropped mark. What matters here is that
    // no step is recorded.
    Traffic::CFrameInstance* oddFrame = Traffic::openOwnEvent(lan.r1, 15, 0);
    EXPECT_FALSE(session->processReceive(&odd, nullptr, &from, nullptr, oddFrame));
    EXPECT_EQ(oddFrame->getDecisionCount(), 0);
    Traffic::closeOwnEvent(oddFrame);
    Tftp::CTftpData early(2, nullptr, 51200);
    EXPECT_FALSE(deliver(early));
    // The content object comes with block 1, and its 60000 bytes are counted as 51200 here and
    // 8800 in block 2, which carries no content. Being below 51200, block 2 ends the transfer.
    Tftp::CTftpData first(1, &text, 51200);
    EXPECT_TRUE(deliver(first));
    EXPECT_EQ(session->getPeerPort(), 5000u); // the server's own port from now on
    Tftp::CTftpData repeated(1, &text, 51200);
    EXPECT_FALSE(deliver(repeated));
    EXPECT_EQ(report.blocksReceived, 1);
    EXPECT_EQ(session->getExpectedBlock(), 2u);
    Tftp::CTftpResponse ack(1);
    EXPECT_FALSE(deliver(ack)); // a receiving side expects no acknowledgement
    Tftp::CTftpData last(2, nullptr, 8800);
    EXPECT_TRUE(deliver(last));
    EXPECT_TRUE(report.complete);
    ASSERT_NE(report.received, nullptr);
    EXPECT_EQ(report.received->getSize(), 60000);
}

TEST_F(TftpRoad, TheServerSwitchIsPartOfTheCheckTree)
{
    ASSERT_TRUE(lan.complete());
    auto* other = net.add<Device::CServer>(Device::eServer, "Server-CX", "Server1");
    ASSERT_NE(other, nullptr);
    auto* answer = dynamic_cast<Tftp::CTftpServer*>(other->getTftpServer());
    std::unique_ptr<Activity::CTreeNode> tree(server()->compare());
    EXPECT_EQ(tree->getText(), "TFTP");
    EXPECT_EQ(tree->getName(), "TFTP Server");
    Activity::CTreeNode* enable = tree->findChild(QStringLiteral("TFTP Enable"));
    ASSERT_NE(enable, nullptr);
    EXPECT_EQ(enable->getNodeValue(), "1");
    // Both servers are on, so the node becomes On. With the second one switched off they differ,
    // and the same call has to replace the earlier result with Off.
    server()->compareWith(tree.get(), answer);
    EXPECT_EQ(enable->getCheckType(), Activity::ECheckType::On);
    answer->setEnabled(false);
    server()->compareWith(tree.get(), answer);
    EXPECT_EQ(enable->getCheckType(), Activity::ECheckType::Off);

    // A value in the tree is what the user's server must match, whatever the answer network holds.
    const ::Test::CFakeActivity activity;
    // From here the wanted value is "0", while both servers are on. A comparison of the two would
    // give On, so Off shows that the tree's own value decides.
    enable->setVariableName(QStringLiteral("0"));
    answer->setEnabled(true);
    server()->compareWith(tree.get(), answer);
    EXPECT_EQ(enable->getCheckType(), Activity::ECheckType::Off);
    // populate goes the other way and writes the tree's value into the server. The server is then
    // off and matches "0", although the other one is still on.
    server()->populate(tree.get());
    EXPECT_FALSE(server()->isEnabled());
    server()->compareWith(tree.get(), answer);
    EXPECT_EQ(enable->getCheckType(), Activity::ECheckType::On);

    // A server whose UDP was never found cannot be switched on.
    Tftp::CTftpServer bare(nullptr);
    bare.setEnabled(true);
    EXPECT_FALSE(bare.isEnabled());
}

// Sizes are in bytes. The request is 2 + 8 + 7 = 17, where 8 is the length of "r1-confg"; data is
// 4 more than its payload, so 3 bytes give 7; an error with empty text is 5.
TEST(TftpMessages, SizesFollowTheMessageLayout)
{
    const File::CTextFileContent text("abc");
    EXPECT_EQ(Tftp::CTftpRequest(1, "r1-confg").getSize(), 2 + 8 + 7);
    EXPECT_EQ(Tftp::CTftpResponse(3).getSize(), 4);
    const Tftp::CTftpData data(1, &text, 3);
    EXPECT_EQ(data.getSize(), 7);
    std::unique_ptr<Tftp::CTftpData> copy(data.clone());
    ASSERT_NE(copy->getContent(), nullptr);
    // clone must copy the content too: sharing one object would tie the copy to the life of the
    // original.
    EXPECT_NE(copy->getContent(), data.getContent());
    EXPECT_EQ(Tftp::CTftpError(1, "").getSize(), 5);
}

} // namespace

} // namespace TftpRoadCases
