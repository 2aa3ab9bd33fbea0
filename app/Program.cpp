#include "app/Program.h"

#include "app/EngineHooks.h"
#include "cli/engine/History.h"
#include "engine/catalogue/TranslationDB.h"
#include "documents/Options.h"
#include "documents/Startup.h"
#include "engine/core/Engine.h"

#include "gui/activity/InstructionDialog.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/CrashHandler.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/PixmapStore.h"

#include <QtCore/QEvent>
#include <QtCore/QLoggingCategory>
#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QSplashScreen>

#include <memory>

namespace {

// Off below warnings unless QT_LOGGING_RULES turns it on ("cx.app.debug=true").
Q_LOGGING_CATEGORY(lcApp, "cx.app", QtWarningMsg)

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

// The program ends when its main window closes, whatever else of it is open: no other window (the
// activity's instructions, the results, a device, PDU or help window, the wizard) keeps it running.
class CQuitWithMainWindow : public QObject
{
public:
    explicit CQuitWithMainWindow(QWidget* window)
        : m_window(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Checked once the window went: a close may be refused (the save question's Cancel) or wait for an
        // answer, and a window made again is hidden only for a moment. It ends the loop outright: a quit would
        // first ask every window to close, and one that refuses (the instruction window minimises instead)
        // would keep the program running with no main window.
        if (watched == m_window && event->type() == QEvent::Hide) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_window && !m_window->isVisible())
                        QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_window;
};

} // namespace

int App::runProgram(int argc, char* argv[], const std::function<void(QWidget*)>& shown)
{
    Shell::installCrashHandler("Corvalumenix 4.11");
    QApplication app(argc, argv);
    const QStringList libraryPaths = QApplication::libraryPaths();
    if (!libraryPaths.isEmpty() && libraryPaths.first().contains(QLatin1String("plugins")))
        QApplication::removeLibraryPath(libraryPaths.first());
    auto splash = std::make_unique<QSplashScreen>(splashPicture());
    splash->show();
    setToolTipWakeUpDelay(500);
    const QString fileToOpen = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    // The stored LOGGING preference switches the command log once the engine has started it.
    COptions::setCommandLogSwitch([](bool on) { CommandSet::CCommandLog::instance().setEnabled(on); });
    // The preferences come first: they install the language that every text of the table is read in.
    COptions::instance(fileToOpen);

    App::addEngineStartupHooks(Simulation::engineStartup());
    Documents::addDocumentStartupHooks(Simulation::engineStartup());
    qCDebug(lcApp).noquote() << "Initializing the engine ... ";
    Simulation::startEngine();
    CMessageBoxPrompt messageBoxes;
    setPrompt(&messageBoxes);
    installDeviceWindows();
    installActivityWindows();
    qCDebug(lcApp).noquote() << "Initializing the gui ... ";
    auto window = std::make_unique<CAppWindow>(fileToOpen);
    window->show();
    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
    CQuitWithMainWindow quitWithMainWindow(window.get());
    splash->finish(window.get());
    if (shown)
        shown(window.get());
    const int result = app.exec();
    // Windows closed on the way out (the wizard's) go before the main window does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The art cache goes while the application object still exists.
    Art::clearPixmapCache();
    window.reset();
    Simulation::stopEngine();
    setPrompt(nullptr);
    qCDebug(lcApp).noquote() << "Terminating the application ... ";
    splash.reset();
    return result;
}
