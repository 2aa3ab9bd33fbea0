/*
 * Builds the ROM monitor's command trees for routers and switches and handles their commands,
 * apart from the flash and TFTP ones, which are only attached here. Both trees go through the same
 * two helpers and differ in prompt, key listener and commands. A handler gets the typed words with
 * the command first and reaches the device through the line, so no state is kept here. Boot and
 * reset post the simulation reset before they touch the device. When the line's device is of
 * another kind, the handlers skip the device work without a message.
 */
#include "cli/sets/Rommon.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "cli/sets/RommonFlash.h"
#include "cli/sets/RommonTftp.h"
#include "engine/core/EngineEvents.h"
#include "engine/devices/HalvoDevice.h"

#include <QtCore/QString>

#include <memory>

namespace CommandSet {
namespace {

constexpr char kSetName[] = "rom";
// The TFTP download returns a line to the monitor by this mode name, so the constant in
// RommonTftp.cpp has to stay equal to it.
constexpr char kModeName[] = "rommon";

// Null when the line has no device or one that is not a CHalvoDevice; callers have to test for it.
Device::CHalvoDevice* halvoDevice(CLine& line)
{
    return dynamic_cast<Device::CHalvoDevice*>(line.getDevice());
}

// Sets up what both monitors have in common. The returned mode still carries its creator's
// reference, which createRommonSet drops.
CCommandMode* newRommonMode(CCommandSet* set, const char* prompt, CKeyListener* listener)
{
    auto* mode = new CCommandMode(kModeName);
    mode->setCommandSet(set);
    mode->setPrompt(prompt);
    mode->setKeyListener(listener);
    mode->setEnterCallBack(&rommonEnterCallBack);
    return mode;
}

// The build function gets the set first because the mode has to know its set. The mode is added
// before it is released: the other way round it would lose its last holder before the set had it.
// If the build throws, the unique_ptr deletes the set.
CCommandSet* createRommonSet(CCommandMode* (*build)(CCommandSet*))
{
    auto set = std::make_unique<CCommandSet>(kSetName);
    CCommandMode* mode = build(set.get());
    set->addMode(mode);
    // The set is the mode's only holder, so the mode goes with it.
    mode->release();
    return set.release();
}

void printLines(CLine& line, std::initializer_list<const char*> lines)
{
    for (const char* text : lines)
        line.println(text);
}

} // namespace

CCommandSet* createRouterRommonCommandSet()
{
    return createRommonSet(&buildRouterRommonMode);
}

CCommandSet* createSwitchRommonCommandSet()
{
    return createRommonSet(&buildSwitchRommonMode);
}

// Works in two passes: the first creates the nodes, the second looks them up by their words and
// attaches the handlers. The words in both passes have to match exactly, since
// (*mode)["boot"]["WORD"] walks from "boot" to the argument node of that name.
CCommandMode* buildRouterRommonMode(CCommandSet* set)
{
    CCommandMode* mode = newRommonMode(set, "rommon 1 > ", new CRommonKeyListener);
    mode->addCommand("boot", "boot up an external process");
    (*mode)["boot"].addCommand("WORD", "file");
    mode->addCommand("confreg", "configuration register utility");
    (*mode)["confreg"].addCommand("WORD", "number");
    mode->addCommand("dir", "list files in file system");
    (*mode)["dir"].addCommand("flash:", "flash");
    mode->addCommand("help", "monitor builtin command help");
    mode->addCommand("reset", "system reset");
    mode->addCommand("set", "display the monitor variables");
    mode->addCommand("tftpdnld", "tftp image download");
    mode->addCommand("unset", "unset a monitor variable");
    (*mode)["unset"].addCommand("WORD", "variable");
    mode->addCommand("?", "help");
    // The catch-all for text that is none of the keywords, such as NAME=value; its handler decides
    // between an assignment and an unknown command.
    mode->addCommand("LINE", "set variable");

    (*mode)["boot"].setEnterHandler(&rommonBootCallBack);
    (*mode)["boot"]["WORD"].setEnterHandler(&rommonBootCallBack);
    (*mode)["confreg"].setEnterHandler(&rommonConfregCallBack);
    (*mode)["confreg"]["WORD"].setEnterHandler(&rommonConfregCallBack);
    (*mode)["dir"].setEnterHandler(&rommonDirCallBack);
    (*mode)["dir"]["flash:"].setEnterHandler(&rommonDirCallBack);
    (*mode)["help"].setEnterHandler(&rommonHelpCallBack);
    (*mode)["reset"].setEnterHandler(&rommonResetCallBack);
    (*mode)["set"].setEnterHandler(&rommonSetCallBack);
    (*mode)["tftpdnld"].setEnterHandler(&rommonTftpdnldCallBack);
    (*mode)["unset"].setEnterHandler(&rommonUnsetCallBack);
    (*mode)["unset"]["WORD"].setEnterHandler(&rommonUnsetCallBack);
    (*mode)["?"].setEnterHandler(&rommonHelpCallBack);
    (*mode)["LINE"].setEnterHandler(&rommonUnknownCommandCallBack);
    return mode;
}

// Compared with the router's tree this one has flash_init but neither confreg nor tftpdnld. The
// dir and help commands have handlers of their own here, while boot, reset, set and unset share
// the router's.
CCommandMode* buildSwitchRommonMode(CCommandSet* set)
{
    CCommandMode* mode = newRommonMode(set, "switch: ", new CCommandPromptKeyListener);
    mode->addCommand("boot", "boot up an external process");
    (*mode)["boot"].addCommand("WORD", "file");
    mode->addCommand("dir", "list files in file system");
    (*mode)["dir"].addCommand("flash:", "flash");
    mode->addCommand("flash_init", "Initialize flash filesystem(s)");
    mode->addCommand("help", "monitor builtin command help");
    mode->addCommand("reset", "system reset");
    mode->addCommand("set", "display the monitor variables");
    mode->addCommand("unset", "unset a monitor variable");
    (*mode)["unset"].addCommand("WORD", "variable");
    mode->addCommand("?", "help");
    // Plays the part that "LINE" has in the router's tree and leads to the same handler.
    mode->addCommand("WORD", "set variable");

    (*mode)["boot"].setEnterHandler(&rommonBootCallBack);
    (*mode)["boot"]["WORD"].setEnterHandler(&rommonBootCallBack);
    (*mode)["dir"].setEnterHandler(&switchRommonDirCallBack);
    (*mode)["dir"]["flash:"].setEnterHandler(&switchRommonDirCallBack);
    (*mode)["flash_init"].setEnterHandler(&switchRommonFlashInitCallBack);
    (*mode)["help"].setEnterHandler(&switchRommonHelpCallBack);
    (*mode)["reset"].setEnterHandler(&rommonResetCallBack);
    (*mode)["set"].setEnterHandler(&rommonSetCallBack);
    (*mode)["unset"].setEnterHandler(&rommonUnsetCallBack);
    (*mode)["unset"]["WORD"].setEnterHandler(&rommonUnsetCallBack);
    (*mode)["?"].setEnterHandler(&switchRommonHelpCallBack);
    (*mode)["WORD"].setEnterHandler(&rommonUnknownCommandCallBack);
    return mode;
}

void rommonEnterCallBack(CLine&) { }

// "boot" alone passes an empty file name and "boot x.bin" passes "x.bin". Without the size test
// the bare command would pass its own word, "boot", as the file.
void rommonBootCallBack(const CWords& words, CLine& line)
{
    Simulation::postEngineEvent(Simulation::eResetSimulationEvent);
    if (Device::CHalvoDevice* device = halvoDevice(line))
        device->boot(true, words.size() > 1 ? words.back() : std::string());
}

void rommonResetCallBack(const CWords&, CLine& line)
{
    Simulation::postEngineEvent(Simulation::eResetSimulationEvent);
    if (Device::CHalvoDevice* device = halvoDevice(line)) {
        // The order matters: with the two calls swapped the device would end up switched off.
        device->setPower(false);
        device->setPower(true);
    }
}

void rommonSetCallBack(const CWords&, CLine& line)
{
    Device::CHalvoDevice* device = halvoDevice(line);
    if (!device)
        return;
    for (int i = 0; i < device->getRommonVariableCount(); ++i) {
        const auto [name, value] = device->getRommonVariableAt(i);
        line.println(name + "=" + value);
    }
}

// A bare "unset" is a single word and gets the usage text. Otherwise the last word is the name,
// and a message appears only when the device reports that it has no such variable; a successful
// unset is silent.
void rommonUnsetCallBack(const CWords& words, CLine& line)
{
    if (words.size() < 2) {
        line.println("usage: unset name");
        return;
    }
    Device::CHalvoDevice* device = halvoDevice(line);
    if (device && !device->unsetRommonVariable(words.back()))
        line.println("unset: \"" + words.back() + "\" does not exist");
}

// Looks at the last word and splits it at the first "=". "A=B=C" sets A to "B=C", and "A=" passes
// an empty value for A. Text without "=" or with nothing before it, such as "=x", is reported as
// an unknown command.
void rommonUnknownCommandCallBack(const CWords& words, CLine& line)
{
    const std::string text = words.empty() ? std::string() : words.back();
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0) {
        line.println("monitor: command \"" + text + "\" not found");
        return;
    }
    if (Device::CHalvoDevice* device = halvoDevice(line))
        device->setRommonVariable(text.substr(0, equals), text.substr(equals + 1));
}

// The number is read in base 16, with or without a prefix: "0x2102" and "2102" both give 8450. The
// conversion clears ok for text that is not a number and for values above 0xFFFF, such as "10000",
// and neither register is written then.
void rommonConfregCallBack(const CWords& words, CLine& line)
{
    if (words.size() < 2) {
        line.println("usage: confreg number");
        return;
    }
    bool ok = false;
    const ushort value = QString::fromStdString(words.back()).toUShort(&ok, 16);
    if (!ok) {
        line.println("illegal argument");
        line.println("usage: [<hexval>]");
        return;
    }
    if (Device::CHalvoDevice* device = halvoDevice(line)) {
        // Both registers get the same value, so the current and the next setting cannot differ
        // after this command.
        device->setConfigRegister(value);
        device->setNextConfigRegister(value);
    }
}

// The list is fixed text, not read from the command tree, so a command added in
// buildRouterRommonMode needs its own line here. The same holds for the switch's help and
// buildSwitchRommonMode.
void rommonHelpCallBack(const CWords&, CLine& line)
{
    printLines(line,
        { "boot                boot up an external process", "confreg             configuration register utility",
            "dir                 list files in file system", "help                monitor builtin command help",
            "reset               system reset", "set                 display the monitor variables",
            "tftpdnld            tftp image download", "unset               unset a monitor variable" });
    line.flushOutput();
}

void switchRommonHelpCallBack(const CWords&, CLine& line)
{
    printLines(line,
        { "           ? -- Present list of available commands", "        boot -- Load and boot an executable image",
            "         dir -- List files in directories", "  flash_init -- Initialize flash filesystem(s)",
            "        help -- Present list of available commands", "       reset -- Reset the system",
            "         set -- Set or display environment variables",
            "       unset -- Unset one or more environment variables" });
    line.flushOutput();
}

} // namespace CommandSet
