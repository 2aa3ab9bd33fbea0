#include "app/EngineHooks.h"
#include "cli/engine/History.h"
#include "engine/catalogue/TranslationDB.h"
#include "documents/Options.h"
#include "documents/Startup.h"
#include "engine/core/Engine.h"

#include "gui/activity/InstructionDialog.h"
#include "gui/devices/DeviceWindowRegistry.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/CrashHandler.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/PixmapStore.h"

#include <QtCore/QDebug>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QSplashScreen>

#include <cstdio>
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

// With CX_STARTUP_PROBE set, as the start-up benchmark runs the program, it prints "shown" once the main window
// has painted for the first time and quits: the time to that line is the time a user waits for the window.
class CShownProbe : public QObject
{
public:
    explicit CShownProbe(QWidget* window)
        : m_window(window)
    {
        QApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_fired && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == m_window) {
            m_fired = true;
            // The rest of the window paints in the same pass, before the timer's turn comes.
            QTimer::singleShot(0, this, [] {
                std::fputs("shown\n", stdout);
                std::fflush(stdout);
                // Straight out of the loop: closing the windows could ask questions.
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    QWidget* m_window;
    bool m_fired = false;
};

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
    setToolTipWakeUpDelay(500);
    const QString fileToOpen = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    // The stored LOGGING preference switches the command log once the engine has started it.
    COptions::setCommandLogSwitch([](bool on) { CommandSet::CCommandLog::instance().setEnabled(on); });
    // The preferences come first: they install the language that every text of the table is read in.
    COptions::instance(fileToOpen);

    App::addEngineStartupHooks(Simulation::engineStartup());
    Documents::addDocumentStartupHooks(Simulation::engineStartup());
    qInfo().noquote() << "Initializing the engine ... ";
    Simulation::startEngine();
    CMessageBoxPrompt messageBoxes;
    setPrompt(&messageBoxes);
    installDeviceWindows();
    installActivityWindows();
    qInfo().noquote() << "Initializing the gui ... ";
    auto window = std::make_unique<CAppWindow>(fileToOpen);
    window->show();
    std::unique_ptr<CShownProbe> probe;
    if (qEnvironmentVariableIsSet("CX_STARTUP_PROBE"))
        probe = std::make_unique<CShownProbe>(window.get());
    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
    splash->finish(window.get());
    const int result = app.exec();
    probe.reset();
    // The art cache goes while the application object still exists.
    Art::clearPixmapCache();
    window.reset();
    Simulation::stopEngine();
    setPrompt(nullptr);
    qInfo().noquote() << "Terminating the application ... ";
    splash.reset();
    return result;
}
