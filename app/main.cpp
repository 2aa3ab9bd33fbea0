#include "cli/engine/History.h"
#include "cli/engine/Startup.h"
#include "cli/router/Startup.h"
#include "cli/sets/Startup.h"
#include "cli/switch/Startup.h"
#include "engine/catalogue/TranslationDB.h"
#include "documents/Options.h"
#include "documents/Startup.h"
#include "engine/core/Engine.h"
#include "engine/devices/catalogue/Startup.h"
#include "engine/protocols/acl/Startup.h"
#include "engine/protocols/dhcp/Startup.h"
#include "engine/protocols/eigrp/Startup.h"
#include "engine/protocols/ethernet/Startup.h"
#include "engine/protocols/framerelay/Startup.h"
#include "engine/protocols/hdlc/Startup.h"
#include "engine/protocols/ip/Startup.h"
#include "engine/protocols/nat/Startup.h"
#include "engine/protocols/ppp/Startup.h"
#include "engine/protocols/repeating/Startup.h"
#include "engine/protocols/rip/Startup.h"
#include "engine/protocols/routing/Startup.h"
#include "engine/protocols/switching/Startup.h"
#include "engine/protocols/transport/Startup.h"
#include "engine/protocols/wireless/Startup.h"

#include "gui/shell/AppWindow.h"
#include "gui/shell/CrashHandler.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/PixmapStore.h"

#include <QtCore/QDebug>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QSplashScreen>

#include <memory>

namespace {

// The splash picture is drawn, not loaded: it shows before any art is found.
QPixmap splashPicture()
{
    QPixmap pixmap(420, 160);
    pixmap.fill(QColor(248, 248, 248));
    QPainter painter(&pixmap);
    painter.drawPixmap(20, 40, Art::devicePicture(0, 80));
    QFont font = painter.font();
    font.setPointSize(16);
    painter.setFont(font);
    painter.drawText(QRect(110, 40, 300, 80), Qt::AlignVCenter, applicationBanner());
    painter.end();
    return pixmap;
}

} // namespace

int main(int argc, char* argv[])
{
    Shell::installCrashHandler("Corvalumenix 4.11");
    QApplication app(argc, argv);
    const QStringList libraryPaths = QApplication::libraryPaths();
    if (!libraryPaths.isEmpty() && libraryPaths.first().contains(QLatin1String("plugins")))
        QApplication::removeLibraryPath(libraryPaths.first());
    auto splash = std::make_unique<QSplashScreen>(splashPicture());
    splash->show();
    const QString fileToOpen = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    // The stored LOGGING preference switches the command log once the engine has started it.
    COptions::setCommandLogSwitch([](bool on) { CommandSet::CCommandLog::instance().setEnabled(on); });
    // The preferences come first: they install the language that every text of the table is read in.
    COptions::instance(fileToOpen);

    Ethernet::addEthernetStartupHooks(Simulation::engineStartup());
    Ip::addIpStartupHooks(Simulation::engineStartup());
    Transport::addTransportStartupHooks(Simulation::engineStartup());
    Routing::addRoutingStartupHooks(Simulation::engineStartup());
    Rip::addRipStartupHooks(Simulation::engineStartup());
    Acl::addAclStartupHooks(Simulation::engineStartup());
    Nat::addNatStartupHooks(Simulation::engineStartup());
    Eigrp::addEigrpStartupHooks(Simulation::engineStartup());
    // After routing: the serial stacks pass the other ports on to the Ethernet ones.
    Hdlc::addHdlcStartupHooks(Simulation::engineStartup());
    Ppp::addPppStartupHooks(Simulation::engineStartup());
    FrameRelay::addFrameRelayStartupHooks(Simulation::engineStartup());
    Repeating::addCloudStartupHooks(Simulation::engineStartup());
    Device::addCatalogueStartupHooks(Simulation::engineStartup());
    Switching::addSwitchingStartupHooks(Simulation::engineStartup());
    Dhcp::addDhcpStartupHooks(Simulation::engineStartup());
    Wireless::addWirelessStartupHooks(Simulation::engineStartup());
    CommandSet::addCommandLineStartupHooks(Simulation::engineStartup());
    // The image table's order: the router images, then the switch images, then the PC's prompt.
    CommandSet::addRouterCommandSetStartupHooks(Simulation::engineStartup());
    CommandSet::addSwitchCommandSetStartupHooks(Simulation::engineStartup());
    CommandSet::addCommandSetStartupHooks(Simulation::engineStartup());
    Documents::addDocumentStartupHooks(Simulation::engineStartup());
    qInfo().noquote() << "Initializing the engine ... ";
    Simulation::startEngine();
    CMessageBoxPrompt messageBoxes;
    setPrompt(&messageBoxes);
    qInfo().noquote() << "Initializing the gui ... ";
    auto window = std::make_unique<CAppWindow>(fileToOpen);
    window->show();
    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
    splash->finish(window.get());
    const int result = app.exec();
    // The art cache goes while the application object still exists.
    Art::clearPixmapCache();
    window.reset();
    Simulation::stopEngine();
    setPrompt(nullptr);
    qInfo().noquote() << "Terminating the application ... ";
    splash.reset();
    return result;
}
