/*
 * Lists and deletes the files in a device's flash and sets the device's clock. The flash commands
 * reach their files through deviceFiles, and the listings print nothing when no flash file system
 * is found. Deleting takes two dialogues in a row: the first settles the file name, then hands it
 * to a second one that asks for confirmation and removes the file. The two clock commands differ
 * only in word order and share one routine, which leaves the clock alone if the day, month or year
 * can't be read.
 */
#include "cli/sets/FlashCommands.h"

#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/protocols/files/File.h"
#include "engine/protocols/files/FileExceptions.h"
#include "engine/protocols/files/FileFlashStore.h"
#include "engine/protocols/files/FileManager.h"

#include <cmath>
#include <sstream>

namespace CommandSet {
namespace {

constexpr char kFlash[] = "flash:";
constexpr std::uint32_t kExecutable = 1;

// Turns both a missing file manager and a file exception into null, so callers need just one test.
File::CFileSystem* flashSystem(CLine& line)
{
    File::CFileManager* files = deviceFiles(line);
    if (!files)
        return nullptr;
    try {
        return files->getFileSystem(kFlash);
    } catch (const File::CFileException&) {
        return nullptr;
    }
}

// Builds four characters in the order directory, read, write, execute: a plain file with all three
// rights gives "-rwx".
std::string permissions(const File::CFile& file)
{
    std::string text = file.isDirectory() ? "d" : "-";
    text += file.isReadable() ? "r" : "-";
    text += file.isWritable() ? "w" : "-";
    text += (file.getPermission() & kExecutable) != 0 ? "x" : "-";
    return text;
}

// A whole unsigned decimal word.
bool readUnsigned(const std::string& word, unsigned& value)
{
    // Nine digits at most keep the value at or below 999999999, which fits a 32-bit unsigned, so
    // the conversion can neither overflow nor throw. Signs and spaces are refused as well.
    if (word.empty() || word.size() > 9 || word.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = static_cast<unsigned>(std::stoul(word));
    return true;
}

void setClock(CLine& line, const std::string& time, const std::string& dayWord, const std::string& monthWord,
    const std::string& yearWord)
{
    unsigned hours = 0, minutes = 0, seconds = 0, day = 0, year = 0;
    // The time can't fail: a part that is missing or unreadable counts as 0. Only the date words
    // can stop the command.
    parseClockArguments(time, hours, minutes, seconds);
    const int month = monthFromName(monthWord);
    Device::CDevice* device = line.getDevice();
    if (!device || month == 0 || !readUnsigned(dayWord, day) || !readUnsigned(yearWord, year))
        return;
    // An impossible date (31 February) leaves the clock as it was.
    device->setDateTime(static_cast<int>(hours), static_cast<int>(minutes), static_cast<int>(seconds),
        static_cast<int>(day), month, static_cast<int>(year));
}

void backToEnable(CLine& line)
{
    line.setMode("enable");
    line.clearInput();
    line.showPrompt();
}

} // namespace

// The file manager of the flash store comes first; a device whose flash is of another kind falls
// back to its own file manager process. The result may be null, so callers must test it.
File::CFileManager* deviceFiles(CLine& line)
{
    auto* device = dynamic_cast<Device::CHalvoDevice*>(line.getDevice());
    if (!device)
        return nullptr;
    if (auto* store = dynamic_cast<File::CFileFlashStore*>(device->getFlash()))
        return &store->getFileManager();
    return device->getProcess<File::CFileManager>();
}

void dirCallBack(const CWords&, CLine& line)
{
    File::CFileSystem* flash = flashSystem(line);
    if (!flash)
        return;
    line.println("Directory of flash:/");
    line.println("");
    if (flash->getFileCount() == 0)
        line.println("No files in directory");
    for (int i = 0; i < flash->getFileCount(); ++i) {
        const File::CFile* file = flash->getFileAt(i);
        line.println(padLeft(std::to_string(file->getNumber()), 5) + "  " + permissions(*file)
            + padLeft(std::to_string(file->getSize()), 12) + "          <no date>  " + file->getName());
    }
    line.println("");
    line.println(std::to_string(flash->getCapacity()) + " bytes total (" + std::to_string(flash->getFreeSpace())
        + " bytes free)");
}

void showFlashCallBack(const CWords&, CLine& line)
{
    File::CFileSystem* flash = flashSystem(line);
    if (!flash)
        return;
    line.println("");
    line.println("System flash directory:");
    line.println("File  Length   Name/status");
    for (int i = 0; i < flash->getFileCount(); ++i) {
        const File::CFile* file = flash->getFileAt(i);
        line.println(padLeft(std::to_string(file->getNumber()), 3) + "   " + padRight(std::to_string(file->getSize()), 9)
            + file->getName());
    }
    line.println("[" + std::to_string(flash->getUsedSpace()) + " bytes used, " + std::to_string(flash->getFreeSpace())
        + " available, " + std::to_string(flash->getCapacity()) + " total]");
    std::ostringstream size;
    // Rounds the capacity up to whole megabytes and states it in kilobytes: 1500000 bytes are
    // about 1.43 MB, which becomes 2 and prints as 2048K.
    size << std::ceil(static_cast<double>(flash->getCapacity()) / 1024.0 / 1024.0) * 1024.0;
    line.println(size.str() + "K bytes of processor board System flash (Read/Write)");
    line.println("");
}

void deleteCallBack(const CWords& words, CLine& line)
{
    std::string name = words.empty() ? std::string() : words.back();
    // The prefix is removed here because the dialogues put "flash:" in front of the name
    // themselves; "flash:c.bin" becomes "c.bin".
    if (name.rfind(kFlash, 0) == 0)
        name.erase(0, 6);
    auto* dialogue = new Common::Enable::CDeleteWordCallBack(line, name);
    dialogue->prompt();
    line.setCustomCallBack(dialogue);
    line.setKeyListener(CCustomCommandLineKeyListener::getInstance());
}

int monthFromName(const std::string& word)
{
    static const char* const kMonths[] = { "january", "february", "march", "april", "may", "june", "july", "august",
        "september", "october", "november", "december" };
    const std::string lower = toLower(word);
    for (int i = 0; i < 12; ++i) {
        // The first month that fits wins, so an ambiguous abbreviation goes to the earlier one:
        // "ju" gives 6 for June, while "jul" gives 7. No match gives 0, which setClock refuses.
        if (isPrefixOf(lower, kMonths[i]))
            return i + 1;
    }
    return 0;
}

// Fills the parts from left to right and leaves the rest at 0: "12:30" gives 12, 30, 0 and
// "7:xx:5" gives 7, 0, 5. Ranges are not checked here, so "99" comes through as 99 hours.
void parseClockArguments(const std::string& word, unsigned& hours, unsigned& minutes, unsigned& seconds)
{
    unsigned* parts[] = { &hours, &minutes, &seconds };
    hours = minutes = seconds = 0;
    std::size_t start = 0;
    for (unsigned* part : parts) {
        if (start >= word.size())
            break;
        const std::size_t colon = word.find(':', start);
        // Without a further colon the part runs to the end of the word, and the loop then stops.
        const std::string text = word.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        unsigned value = 0;
        *part = readUnsigned(text, value) ? value : 0;
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
}

void clockSetCallBack(const CWords& words, CLine& line)
{
    // clock, set, the time, the day, the month, the year.
    if (words.size() >= 6)
        setClock(line, words[words.size() - 4], words[words.size() - 3], words[words.size() - 2], words.back());
}

void clockSetMonthFirstCallBack(const CWords& words, CLine& line)
{
    // clock, set, the time, the month, the day, the year.
    if (words.size() >= 6)
        setClock(line, words[words.size() - 4], words[words.size() - 2], words[words.size() - 3], words.back());
}

namespace Common::Enable {

void CDeleteWordCallBack::prompt()
{
    CLine& line = getLine();
    line.setPromptText("Delete filename [" + m_name + "]?");
    line.clearInput();
    line.showPrompt();
}

void CDeleteWordCallBack::handleInput()
{
    CLine& line = getLine();
    const std::string answer = trim(line.getInput());
    // An empty answer keeps the name offered in brackets; a typed one replaces it.
    if (!answer.empty())
        m_name = answer;
    if (m_name.empty()) {
        line.println("?File name not specified");
        line.println("%Error parsing flash: (No such file or directory)");
        cancel();
        return;
    }
    // The leading slash makes the name a path from the root, so the confirmation looks up
    // "flash:/c.bin" for "c.bin". A name that already has one is left as it is.
    if (m_name.front() != '/')
        m_name.insert(0, "/");
    // The line keeps this dialogue alive until the key that ends it has been handled.
    auto* confirm = new CDeleteWordConfirmCallBack(line, m_name);
    // The second question is shown before the line is switched over to it, and the confirm
    // listener replaces the one that took a typed name.
    confirm->prompt();
    line.setKeyListener(CConfirmKeyListener::getInstance());
    line.setCustomCallBack(confirm);
}

void CDeleteWordCallBack::cancel()
{
    getLine().println("");
    backToEnable(getLine());
}

void CDeleteWordConfirmCallBack::prompt()
{
    CLine& line = getLine();
    line.setPromptText("Delete flash:" + m_name + "? [confirm]");
    line.clearInput();
    line.showPrompt();
}

void CDeleteWordConfirmCallBack::handleInput()
{
    CLine& line = getLine();
    File::CFileManager* files = deviceFiles(line);
    // Starts out as the failure text and is emptied only by a successful removal. A missing file
    // manager, file or parent directory, a refused removal and a general file exception therefore
    // all report the same message; just a permission failure has its own.
    std::string failure = " (No such file or directory)";
    try {
        File::CFile* file = files ? files->getFile(kFlash + m_name) : nullptr;
        File::CDirectory* parent = file ? file->getParent() : nullptr;
        // The file is removed through its parent directory, and its pointer is not used after this
        // call.
        if (parent && parent->removeFileObject(file))
            failure.clear();
    } catch (const File::CFilePermissionException&) {
        failure = " (Permission denied)";
    } catch (const File::CFileException&) {
    }
    if (!failure.empty())
        line.println("%Error deleting flash:" + m_name + failure);
    line.println("");
    backToEnable(line);
}

// Declining leaves the file in place, names it in the message and returns to "enable".
void CDeleteWordConfirmCallBack::cancel()
{
    CLine& line = getLine();
    line.println("");
    line.println("Delete of flash:" + m_name + " aborted!");
    backToEnable(line);
}

} // namespace Common::Enable

} // namespace CommandSet
