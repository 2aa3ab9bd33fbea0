#include "cli/router/InterfaceWords.h"

#include "cli/engine/Line.h"
#include "engine/devices/TerminalLineDevice.h"

#include <array>
#include <string>

namespace CommandSet {
namespace {

constexpr std::array<const char*, 5> kInterfaceTypeWords { "Ethernet", "FastEthernet", "GigabitEthernet", "Loopback",
    "Serial" };

bool isInterfaceTypeWord(const std::string& word)
{
    for (const char* type : kInterfaceTypeWords)
        if (word == type)
            return true;
    return false;
}

std::string withoutTrailingDot(std::string word)
{
    if (!word.empty() && word.back() == '.')
        word.pop_back();
    return word;
}

} // namespace

Port::CPort* findPortFromWords(const CWords& words, CLine& line)
{
    auto* device = dynamic_cast<Device::CDevice*>(line.getDevice());
    if (!device)
        return nullptr;
    std::size_t start = words.size();
    while (start > 0 && !isInterfaceTypeWord(words[start - 1]))
        --start;
    if (start == 0)
        return nullptr;
    const std::string& type = words[start - 1];
    std::string name = type;
    const std::size_t numbers = words.size() - start;
    if (type == "Loopback") {
        if (numbers != 1)
            return nullptr;
        name += words[start];
    } else {
        // slot "n/", port "n" or "n.", and perhaps the sub-interface number
        if (numbers < 2)
            return nullptr;
        name += words[start] + withoutTrailingDot(words[start + 1]);
        if (numbers >= 3 && words[start + 2] != "0")
            name += "." + words[start + 2];
    }
    return device->getPort(name);
}

void addInterfaceNames(CCommand* parent, const CInterfaceHandlers& handlers)
{
    struct CEthernet
    {
        const char* keyword;
        const char* help;
        const char* numberHelp;
    };
    static const CEthernet kEthernet[] = {
        { "Ethernet", "IEEE 802.3", "Ethernet interface number" },
        { "FastEthernet", "FastEthernet IEEE 802.3", "FastEthernet interface number" },
        { "GigabitEthernet", "GigabitEthernet IEEE 802.3z", "GigabitEthernet interface number" },
    };
    for (const CEthernet& type : kEthernet) {
        CCommand* slot = parent->addCommandJoinable(type.keyword, type.help)->addCommandSlotted("<0-9>", type.numberHelp);
        slot->addCommandDotted("<0-24>", type.numberHelp)
            ->addCommand("<0-4294967295>", "Ethernet interface number")
            ->setEnterHandler(handlers.ethernet);
    }
    parent->addCommandJoinable("Loopback", "Loopback interface")
        ->addCommand("<0-2147483647>", "Loopback interface number")
        ->setEnterHandler(handlers.loopback);
    CCommand* port = parent->addCommandJoinable("Serial", "Serial")
                         ->addCommandSlotted("<0-9>", "Serial interface number")
                         ->addCommandDotted("<0-24>", "Serial interface number");
    port->setEnterHandler(handlers.serial);
    port->addCommand("<0-4294967295>", "Serial interface number")->setEnterHandler(handlers.serial);
}

} // namespace CommandSet
