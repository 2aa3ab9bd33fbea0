/*
 * Lists and initialises the flash behind the router's ROM monitor and the switch's boot loader.
 * The handlers fetch the file system through monitorFlash and end silently when there is none. On
 * the switch, flash_init sets the flag that "dir flash:" tests, so the listing is refused while
 * the flag is unset; the router's listing does not look at it.
 */
#include "cli/sets/RommonFlash.h"

#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "cli/sets/FlashCommands.h"
#include "engine/protocols/files/File.h"
#include "engine/protocols/files/FileExceptions.h"
#include "engine/protocols/files/FileManager.h"

namespace CommandSet {
namespace {

constexpr char kFlashName[] = "flash:";
constexpr std::uint32_t kExecuteBit = 1;

// Turns the file manager's exception into null, so callers need one test for a missing file
// manager and a missing flash alike.
File::CFileSystem* monitorFlash(CLine& line)
{
    File::CFileManager* files = deviceFiles(line);
    if (!files)
        return nullptr;
    try {
        return files->getFileSystem(kFlashName);
    } catch (const File::CFileException&) {
        return nullptr;
    }
}

// Matches the last word exactly, colon included. For a bare "dir" the last word is the command
// itself, which does not match.
bool namesFlash(const CWords& words)
{
    return !words.empty() && words.back() == kFlashName;
}

} // namespace

void rommonDirCallBack(const CWords& words, CLine& line)
{
    if (!namesFlash(words)) {
        line.println("usage: dir <device>");
        return;
    }
    File::CFileSystem* flash = monitorFlash(line);
    if (!flash)
        return;
    line.println("         File size           Checksum   File name");
    for (int i = 0; i < flash->getFileCount(); ++i) {
        const File::CFile* file = flash->getFileAt(i);
        const std::uint64_t size = file->getSize();
        // The checksum column is the size modulo 65535 and does not depend on the contents. A file
        // of 70000 bytes shows the size 0x11170 and the checksum 0x1171, since 70000 - 65535 =
        // 4465.
        line.println(padLeft(std::to_string(size), 10) + " bytes (0x"
            + padRight(toHexString(static_cast<std::uint32_t>(size), 0) + ")", 10) + "0x"
            + toHexString(static_cast<std::uint32_t>(size % 65535), 4) + "    " + file->getName());
    }
}

void switchRommonDirCallBack(const CWords& words, CLine& line)
{
    // Plain "dir" is answered with fixed text before the flash is looked up, so it works on an
    // uninitialised flash too.
    if (!namesFlash(words)) {
        line.println("List of filesystems currently registered:\n\n               flash[0]: (read-write)\n");
        return;
    }
    File::CFileSystem* flash = monitorFlash(line);
    if (!flash)
        return;
    if (!flash->isInitialized()) {
        line.println("unable to stat flash:/: invalid argument\n");
        return;
    }
    line.println("Directory of flash:/\n");
    for (int i = 0; i < flash->getFileCount(); ++i) {
        const File::CFile* file = flash->getFileAt(i);
        // A plain file that can be read and written but lacks the execute bit comes out as "-rw-".
        std::string permissions = file->isDirectory() ? "d" : "-";
        permissions += file->isReadable() ? "r" : "-";
        permissions += file->isWritable() ? "w" : "-";
        permissions += (file->getPermission() & kExecuteBit) != 0 ? "x" : "-";
        line.println(padRight(std::to_string(file->getNumber()), 5) + permissions + "  "
            + padRight(std::to_string(file->getSize()), 10) + "<date>               " + file->getName());
    }
    line.println(std::to_string(flash->getFreeSpace()) + " bytes available (" + std::to_string(flash->getUsedSpace())
        + " bytes used)\n");
}

void switchRommonFlashInitCallBack(const CWords&, CLine& line)
{
    File::CFileSystem* flash = monitorFlash(line);
    if (!flash)
        return;
    if (flash->isInitialized()) {
        line.println("Initializing Flash...\n...The flash is already initialized.\n");
        return;
    }
    line.println("Initializing Flash...\nflashfs[0]: " + std::to_string(flash->getFileCount())
        + " files, 0 directories\nflashfs[0]: 0 orphaned files, 0 orphaned directories\nflashfs[0]: Total bytes: "
        + std::to_string(flash->getCapacity()) + "\nflashfs[0]: Bytes used: " + std::to_string(flash->getUsedSpace())
        + "\nflashfs[0]: Bytes available: " + std::to_string(flash->getFreeSpace())
        + "\nflashfs[0]: flashfs fsck took 1 seconds.\n...done Initializing Flash.\n");
    // The flag is the only thing this command changes; the files stay as they are. It opens "dir
    // flash:" and sends a second flash_init into the branch above.
    flash->setInitialized(true);
}

} // namespace CommandSet
