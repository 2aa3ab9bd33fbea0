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
#include <QtCore/QThread>
#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QSplashScreen>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

std::chrono::milliseconds g_displayWait { 10000 };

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

// The platform the application object will start: "-platform NAME", else QT_QPA_PLATFORM, else X.
QString platformName(int argc, char* argv[])
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    }
    const QString named = qEnvironmentVariable("QT_QPA_PLATFORM");
    return named.isEmpty() ? QStringLiteral("xcb") : named;
}

// The X platform ends the process with an abort when its display takes no connection, as a display just
// started does for a moment on a loaded machine. This connects first, as the platform will, and waits for
// the display a while; the connection is held until the platform has its own, since a server that its last
// client leaves resets itself.
class CDisplayWait
{
public:
    CDisplayWait(const CDisplayWait&) = delete;
    CDisplayWait& operator=(const CDisplayWait&) = delete;
    explicit CDisplayWait(const QString& platform)
    {
        // Without a display named, the platform says so itself.
        if (!platform.startsWith(QLatin1String("xcb")) || qEnvironmentVariableIsEmpty("DISPLAY"))
            return;
        const auto until = std::chrono::steady_clock::now() + g_displayWait;
        for (;;) {
            m_connection = xcb_connect(nullptr, nullptr);
            if (!xcb_connection_has_error(m_connection))
                return;
            xcb_disconnect(m_connection);
            m_connection = nullptr;
            if (std::chrono::steady_clock::now() >= until)
                break;
            QThread::msleep(100);
        }
        m_failed = true;
    }
    ~CDisplayWait() { release(); }
    // False when the display never took a connection.
    bool reached() const { return !m_failed; }
    void release()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
        m_connection = nullptr;
    }

private:
    xcb_connection_t* m_connection = nullptr;
    bool m_failed = false;
};

QtMessageHandler g_messages = nullptr;

// A platform that fails to start ends the program with a failure, said as Qt says it, not with an abort and
// its core.
void platformFailure(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (g_messages)
        g_messages(type, context, text);
    else
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    if (type == QtFatalMsg) {
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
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

void App::setDisplayWait(std::chrono::milliseconds wait)
{
    g_displayWait = wait;
}

int App::runProgram(int argc, char* argv[], const std::function<void(QWidget*)>& shown)
{
    Shell::installCrashHandler("Corvalumenix 4.11");
    CDisplayWait display(platformName(argc, argv));
    if (!display.reached()) {
        std::fprintf(stderr, "Corvalumenix 4.11: cannot open the display %s: no X server takes connections there.\n",
            qgetenv("DISPLAY").constData());
        return EXIT_FAILURE;
    }
    g_messages = qInstallMessageHandler(platformFailure);
    QApplication app(argc, argv);
    qInstallMessageHandler(g_messages);
    display.release();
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
