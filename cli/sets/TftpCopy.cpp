/*
 * Copies configurations and flash files between a device and a TFTP server. A copy command sets
 * flags on a CCopyTftpCallBack dialogue, which asks for the host, the file names and, where
 * needed, permission to overwrite, taking one answer per handleInput call. startTransfer then
 * opens a session of the device's TFTP client with a read or a write callback, and that callback
 * prints the progress and stores what a download brought. Once the dialogue is open, cancel or
 * endTransfer brings the line back to the "enable" mode and its prompt.
 */
#include "cli/sets/TftpCopy.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "cli/sets/ExecCommands.h"
#include "cli/sets/FlashCommands.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/protocols/files/File.h"
#include "engine/protocols/files/FileContent.h"
#include "engine/protocols/files/FileExceptions.h"
#include "engine/protocols/files/FileManager.h"
#include "engine/protocols/tftp/TftpServices.h"
#include "engine/protocols/tftp/TftpSession.h"

#include <sstream>

namespace CommandSet {
namespace {

Device::CHalvoDevice* halvoOf(CLine& line)
{
    return dynamic_cast<Device::CHalvoDevice*>(line.getDevice());
}

// Startup or running names the configuration concerned, and neither means a flash file; upload
// gives the direction. The flags can follow prompt because the first question, the host, is the
// same for every copy.
void startCopy(CLine& line, bool startup, bool running, bool upload)
{
    auto* dialogue = new CCopyTftpCallBack(line);
    dialogue->prompt();
    dialogue->setStartupConfig(startup);
    dialogue->setRunningConfig(running);
    dialogue->setUpload(upload);
    line.setCustomCallBack(dialogue);
    line.setKeyListener(CCustomCommandLineKeyListener::getInstance());
}

// The end of every transfer: the line back at the privileged prompt.
void endTransfer(CLine& line)
{
    line.flushOutput();
    line.setJob(nullptr);
    line.setMode("enable");
    line.clearInput();
    line.showPrompt();
}

// Without a session only the bare scheme is returned, so error texts can still be built.
std::string tftpUrl(const Tftp::CTftpSession* session)
{
    return session ? "tftp://" + session->getPeerAddress().toString() + "/" + session->getFileName()
                   : std::string("tftp://");
}

// Progress marks and the failures; both directions.
class CQelTftpCallback : public Tftp::CTftpCallback
{
public:
    explicit CQelTftpCallback(CLine& line)
        : m_line(line)
    {
    }
    void onBlockReceived() override { mark("!"); }
    void onBlockSent() override { mark("!"); }
    void onTimeout() override { mark("."); }
    // Codes 0 to 2 pick a reason from the table; for other codes it stays empty, which keeps the
    // index in range.
    void onError(int code) override
    {
        static const char* const kReasons[] = { "(Timed out)", "(No such file or directory)", "(Permission denied)" };
        const std::string reason = code >= 0 && code <= 2 ? kReasons[code] : "";
        m_line.print("\n%Error opening " + tftpUrl(getSession()) + " " + reason);
        m_line.println("");
        endTransfer(m_line);
    }
    void onAbort() override
    {
        m_line.println("");
        endTransfer(m_line);
    }

protected:
    // Flushed at each mark, so that progress shows while the transfer is running.
    void mark(const std::string& text)
    {
        m_line.print(text);
        m_line.flushOutput();
    }
    // "[OK - n bytes]" and the time; an upload's rate is rounded to whole bytes per millisecond first.
    void printStatistics(std::uint64_t size, bool upload)
    {
        const std::uint64_t elapsed = getSession() ? getSession()->getElapsedTime() : 0;
        std::ostringstream seconds;
        // The elapsed time is in milliseconds: 2500 prints as 2.5.
        seconds << static_cast<double>(elapsed) / 1000.0;
        std::string rate;
        if (elapsed != 0) {
            // For 10000 bytes in 3000 ms, a download gives 10000000 / 3000 = 3333 and an upload 3
            // * 1000 = 3000. With an elapsed time of 0 the rate is left out, as it would divide by
            // zero.
            const std::uint64_t perSecond = upload ? size / elapsed * 1000 : size * 1000 / elapsed;
            rate = " (" + std::to_string(perSecond) + " bytes/sec)";
        }
        m_line.println("\n[OK - " + std::to_string(size) + " bytes]\n\n" + std::to_string(size) + " bytes copied in "
            + seconds.str() + " secs" + rate);
    }

    CLine& m_line;
};

// Takes in a download. The destination is a file name when toFlash is set, and otherwise
// "startup-config" or "running-config".
class CQelTftpReadCallback : public CQelTftpCallback
{
public:
    CQelTftpReadCallback(CLine& line, std::string destination, bool toFlash)
        : CQelTftpCallback(line)
        , m_destination(std::move(destination))
        , m_toFlash(toFlash)
    {
    }
    void onStart() override
    {
        const Tftp::CTftpSession* session = getSession();
        m_line.print("\nLoading " + (session ? session->getFileName() : std::string()) + " from "
            + (session ? session->getPeerAddress().toString() : std::string()) + ": ");
        m_line.flushOutput();
    }
    void onComplete(const File::CFileContent* content) override
    {
        // Null content is reported as 0 bytes and stores nothing. The errors of store come after
        // the statistics and before the prompt, which endTransfer shows last.
        printStatistics(content ? static_cast<std::uint64_t>(content->getSize()) : 0, false);
        if (content)
            store(*content);
        endTransfer(m_line);
    }

private:
    void store(const File::CFileContent& content)
    {
        const std::string failure = "%Error copying " + tftpUrl(getSession());
        Device::CHalvoDevice* device = halvoOf(m_line);
        if (m_toFlash) {
            File::CFileManager* files = deviceFiles(m_line);
            // A missing flash is thrown as a plain file exception, so it ends in the general
            // failure line. The two specific handlers stand before the general one because C++
            // takes the first that matches.
            try {
                File::CDirectory* flash = files ? files->getDirectory("flash:") : nullptr;
                if (!flash)
                    throw File::CFileException("no flash", "flash:");
                bool exists = false;
                for (int i = 0; i < flash->getFileCount() && !exists; ++i)
                    exists = flash->getFileAt(i)->getName() == m_destination;
                // A file already there gets the new content in place; addNewFile is kept for new
                // names, and its false result is reported like an error.
                if (exists)
                    flash->getFile(m_destination)->setContent(&content);
                else if (!flash->addNewFile(m_destination, &content))
                    m_line.println(failure);
            } catch (const File::CFilePermissionException&) {
                m_line.println(failure + " (Permission denied)");
            } catch (const File::CFileSystemOutOfSpaceException&) {
                m_line.println(failure + " (Not enough space on device)");
            } catch (const File::CFileException&) {
                m_line.println(failure);
            }
            return;
        }
        // Both configuration targets need lines of text. For content of another type this pointer
        // is null, and the branches below then print an error and change nothing.
        const auto* config = dynamic_cast<const File::CConfigFileContent*>(&content);
        if (m_destination == "startup-config") {
            if (!config)
                m_line.println(failure + " (Not enough space on device)");
            else if (device)
                device->setStartupConfig(config->getLines());
            return;
        }
        if (!config) {
            m_line.println("@@!##\n^\n% Invalid input detected at '^' marker.\n%PARSER-4-BADCFG: Unexpected end of "
                           "configuration file.");
            return;
        }
        // The running configuration is not stored as a file: its lines are applied to the device
        // through this line.
        CQelCommandSet::applyStartupConfig(m_line, config->getLines());
    }

    std::string m_destination;
    bool m_toFlash;
};

class CQelTftpWriteCallback : public CQelTftpCallback
{
public:
    using CQelTftpCallback::CQelTftpCallback;
    // The argument is not used; the size comes from the content the session holds, or is 0 without
    // one.
    void onComplete(const File::CFileContent*) override
    {
        const Tftp::CTftpSession* session = getSession();
        const File::CFileContent* sent = session ? session->getContent() : nullptr;
        printStatistics(sent ? static_cast<std::uint64_t>(sent->getSize()) : 0, true);
        endTransfer(m_line);
    }
};

} // namespace

void copyRunningConfigTftpCallBack(const CWords&, CLine& line)
{
    startCopy(line, false, true, true);
}

void copyStartupConfigTftpCallBack(const CWords&, CLine& line)
{
    Device::CHalvoDevice* device = halvoOf(line);
    // Tested before the dialogue opens, so the user is not asked for a host when there is nothing
    // to send.
    if (!device || device->getStartupConfig().empty()) {
        line.println("%% Non-volatile configuration memory invalid or not present");
        return;
    }
    startCopy(line, true, false, true);
}

void copyTftpRunningConfigCallBack(const CWords&, CLine& line)
{
    startCopy(line, false, true, false);
}

void copyTftpStartupConfigCallBack(const CWords&, CLine& line)
{
    startCopy(line, true, false, false);
}

void copyTftpFlashCallBack(const CWords&, CLine& line)
{
    startCopy(line, false, false, false);
}

void CCopyTftpCallBack::ask(const std::string& question)
{
    getLine().setPromptText(question);
}

void CCopyTftpCallBack::prompt()
{
    CLine& line = getLine();
    ask("Address or name of remote host []? ");
    line.clearInput();
    line.showPrompt();
}

// For a configuration, a device named "R1" gives "R1-confg", with the host name used when the
// device name is empty. For a flash file it is the source name, so m_source has to be filled
// first.
std::string CCopyTftpCallBack::defaultDestination() const
{
    if (m_startupConfig || m_runningConfig) {
        Device::CTerminalLineDevice* device = getLine().getDevice();
        const std::string name = device ? device->getName().toStdString() : std::string();
        return (name.empty() && device ? device->getHostName() : name) + "-confg";
    }
    return m_source;
}

void CCopyTftpCallBack::askDestination()
{
    // An upload offers a name for the server's copy, while a configuration download shows its
    // fixed target.
    if (m_upload)
        ask("Destination filename [" + defaultDestination() + "]? ");
    else if (m_startupConfig)
        ask("Destination filename [startup-config]? ");
    else if (m_runningConfig)
        ask("Destination filename [running-config]? ");
    else
        ask("Destination filename [" + m_source + "]? ");
}

void CCopyTftpCallBack::handleInput()
{
    CLine& line = getLine();
    const std::string answer = trim(line.getInput());
    if (m_host.empty()) {
        if (answer.empty()) {
            line.println("?Host name or address not specified");
            cancel();
            return;
        }
        m_host = answer;
        if (m_upload) {
            // An upload already knows its source. Filling m_source here skips that question and
            // makes the next answer the destination.
            m_source = m_startupConfig ? "startup-config" : "running-config";
            askDestination();
        } else {
            ask("Source filename []? ");
        }
    } else if (m_source.empty()) {
        if (answer.empty()) {
            line.println("?File name not specified");
            cancel();
            return;
        }
        m_source = answer;
        askDestination();
    } else if (m_destination.empty()) {
        // A configuration download accepts an empty answer or exactly its own target name; an
        // upload may use another name.
        if (!answer.empty() && !m_upload
            && ((m_startupConfig && answer != "startup-config") || (m_runningConfig && answer != "running-config"))) {
            line.println("?Invalid argument");
            cancel();
            return;
        }
        m_destination = answer.empty() ? defaultDestination() : answer;
        // A name with "/" would make a flash file that no path finds again.
        if (!m_upload && !m_startupConfig && !m_runningConfig && m_destination.find('/') != std::string::npos) {
            line.println("?Invalid argument");
            cancel();
            return;
        }
        // An upload writes no local file, so only downloads are checked. An exception from the
        // file look-up counts as no such file. On a match the method returns with m_destination
        // set, which sends the next answer to the last branch.
        if (!m_upload) {
            File::CFileManager* files = deviceFiles(line);
            bool exists = false;
            try {
                exists = files && files->getFile("flash:/" + m_destination);
            } catch (const File::CFileException&) {
                exists = false;
            }
            if (exists) {
                line.print("%Warning:There is a file already existing with this name\n");
                ask("Do you want to over write? [confirm]");
                line.clearInput();
                line.showPrompt();
                return;
            }
        }
        startTransfer();
        return;
    } else {
        // Only a bare Enter confirms; typed text, even "yes", cancels the copy.
        if (!answer.empty()) {
            cancel();
            return;
        }
        startTransfer();
        return;
    }
    // Reached only after a new question has been set; the other paths have returned.
    line.clearInput();
    line.showPrompt();
}

void CCopyTftpCallBack::startTransfer()
{
    CLine& line = getLine();
    line.clearInput();
    Device::CHalvoDevice* device = halvoOf(line);
    auto* client = device ? device->getProcess<Tftp::CTftpClient>() : nullptr;
    // The URL names the file on the server, which is the destination of an upload and the source
    // of a download.
    const std::string url = "tftp://" + m_host + "/" + (m_upload ? m_destination : m_source);
    if (!m_upload) {
        line.print("Accessing " + url + "...");
        line.flushOutput();
    }
    // The client takes dotted addresses only: a name would leave a session that never answers.
    if (!client || !CIpAddress::isValidAddress(m_host)) {
        line.println("\n%Error opening " + url + " (Unknown host)");
        endTransfer(line);
        return;
    }
    const CIpAddress server(m_host);
    Tftp::CTftpSession* session = nullptr;
    if (m_upload) {
        // The startup flag selects the stored configuration; otherwise the running one is
        // generated from the line.
        const File::CConfigFileContent content(
            m_startupConfig && device ? device->getStartupConfig() : runningConfigOf(line));
        // Set before the session is opened: a session that fails at once restores the prompt
        // through endTransfer, and a busy listener set after that would leave the line blocked.
        // The download below keeps the same order.
        line.setKeyListener(CBusyKeyListener::getInstance());
        session = client->write(server, m_destination, &content, new CQelTftpWriteCallback(line));
    } else {
        const bool toFlash = !m_startupConfig && !m_runningConfig;
        line.setKeyListener(CBusyKeyListener::getInstance());
        session = client->read(server, m_source,
            new CQelTftpReadCallback(line, toFlash ? m_destination : m_startupConfig ? "startup-config" : "running-config",
                toFlash));
    }
    // A session that failed at once has ended the transfer already.
    if (session && !session->isClosed())
        line.setJob(session);
}

// Ends the dialogue on refused answers as well as on a user's cancel. Unlike endTransfer it clears
// no job, because one is set only after a transfer has begun.
void CCopyTftpCallBack::cancel()
{
    CLine& line = getLine();
    line.println("");
    line.setMode("enable");
    line.clearInput();
    line.showPrompt();
}

} // namespace CommandSet
