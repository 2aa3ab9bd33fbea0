#include "cli/engine/History.h"
#include "cli/engine/Startup.h"
#include "cli/router/Startup.h"
#include "cli/sets/Startup.h"
#include "engine/catalogue/TranslationDB.h"
#include "documents/Options.h"
#include "documents/Startup.h"
#include "engine/core/Engine.h"
#include "engine/devices/catalogue/Startup.h"
#include "engine/protocols/acl/Startup.h"
#include "engine/protocols/dhcp/Startup.h"
#include "engine/protocols/ethernet/Startup.h"
#include "engine/protocols/ip/Startup.h"
#include "engine/protocols/nat/Startup.h"
#include "engine/protocols/routing/Startup.h"
#include "engine/protocols/switching/Startup.h"
#include "engine/protocols/transport/Startup.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString fileToOpen = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    // The stored LOGGING preference switches the command log once the engine has started it.
    COptions::setCommandLogSwitch([](bool on) { CommandSet::CCommandLog::instance().setEnabled(on); });
    // The preferences come first: they install the language that every text of the table is read in.
    COptions::instance(fileToOpen);

    Ethernet::addEthernetStartupHooks(Simulation::engineStartup());
    Ip::addIpStartupHooks(Simulation::engineStartup());
    Transport::addTransportStartupHooks(Simulation::engineStartup());
    Routing::addRoutingStartupHooks(Simulation::engineStartup());
    Acl::addAclStartupHooks(Simulation::engineStartup());
    Nat::addNatStartupHooks(Simulation::engineStartup());
    Device::addCatalogueStartupHooks(Simulation::engineStartup());
    Switching::addSwitchingStartupHooks(Simulation::engineStartup());
    Dhcp::addDhcpStartupHooks(Simulation::engineStartup());
    CommandSet::addCommandLineStartupHooks(Simulation::engineStartup());
    // The image table's order: the router images, then the switch images, then the PC's prompt.
    CommandSet::addRouterCommandSetStartupHooks(Simulation::engineStartup());
    CommandSet::addCommandSetStartupHooks(Simulation::engineStartup());
    Documents::addDocumentStartupHooks(Simulation::engineStartup());
    qInfo().noquote() << "Initializing the engine ... ";
    Simulation::startEngine();
    std::printf("Corvalumenix %s: the engine started.\n", "4.11");
    std::printf("The main window is not built yet; there is nothing to show.\n");
    if (!fileToOpen.isEmpty())
        std::printf("Opening files is not built yet: %s was not opened.\n", qPrintable(fileToOpen));
    Simulation::stopEngine();
    qInfo().noquote() << "Terminating the application ... ";
    return 0;
}
