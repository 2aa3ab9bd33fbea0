#include "cli/router/InterfaceWords.h"

#include "cli/engine/Line.h"
#include "cli/router/InterfaceEntry.h"
#include "engine/devices/TerminalLineDevice.h"

namespace CommandSet {

Port::CPort* findPortFromWords(const CWords& words, CLine& line)
{
    CWords taken = words;
    return findPortByName(taken, line);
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
