#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace CommandSet {
class CCommandSet;
class CTerminalLine;
} // namespace CommandSet

namespace Device {

class CHalvoDevice;

// What a device that runs the operating system needs of the command set of one image (or of its ROM monitor
// or boot loader, id "rom"): its name, the platform it runs on, its size, the banner shown when it has booted,
// the running configuration it writes and the way it applies a saved configuration. The command sets
// implement it and register each one at start-up.
class COsImage
{
public:
    virtual ~COsImage() = default;

    // The command set the device's lines run while this image is current.
    virtual CommandSet::CCommandSet* getCommandSet() = 0;
    virtual std::string getName() const = 0;
    virtual std::string getPlatform() const = 0;
    virtual std::uint32_t getImageSize() const { return 0; }
    // Whether it is an operating-system image (the ROM monitor is not).
    virtual bool isImage() const { return true; }
    // The text with which the version display begins; empty by default.
    virtual std::string getVersionBanner() const { return {}; }
    // Prints the version banner when the boot completes; nothing by default.
    virtual void printBootBanner(CommandSet::CTerminalLine* line) { }
    // The running configuration: lines ending with "end" and an empty line.
    virtual std::vector<std::string> writeRunningConfig(const CHalvoDevice& device) const { return {}; }
    // Runs the lines as commands in global configuration mode on the line. Answers the lines that failed
    // (each has printed its own error), empty when every line applied.
    virtual std::vector<std::string> applyStartupConfig(
        CommandSet::CTerminalLine* line, const std::vector<std::string>& lines)
        = 0;
    // Starts the setup dialogue on the line, which ends with the device's login prompt. False when the image
    // has none: the device then shows the login prompt itself.
    virtual bool runSetupDialogue(CommandSet::CTerminalLine* line, CHalvoDevice& device) { return false; }
};

// The registered images by device type and id. The registry does not own them; an image registered again
// under the same key replaces the earlier one, null removes it.
void registerOsImage(int deviceType, const std::string& id, COsImage* image);
COsImage* findOsImage(int deviceType, const std::string& id);

} // namespace Device
