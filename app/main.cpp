#include "app/Program.h"
#include "documents/DocumentHost.h"
#include "documents/NetworkFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include <cstdio>
#include <memory>

namespace {

// With CX_STARTUP_PROBE set, as the start-up benchmark runs the program, it prints the number of devices of the
// network shown and "shown" once the main window has painted for the first time, and leaves: the time to that
// line is the time a user waits for the window (a file given to open is opened before the window shows).
class CShownProbe : public QObject
{
public:
    explicit CShownProbe(QWidget* window)
        : m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_fired && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == m_window) {
            m_fired = true;
            // The rest of the window paints in the same pass, before the timer's turn comes.
            QTimer::singleShot(0, this, [] {
                const CNetworkFile* document = documentHost()->getNetworkFile();
                std::printf("devices %d\n", document ? document->getDeviceCount() : 0);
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
    if (!qEnvironmentVariableIsSet("CX_STARTUP_PROBE"))
        return App::runProgram(argc, argv);
    std::unique_ptr<CShownProbe> probe;
    const int result
        = App::runProgram(argc, argv, [&probe](QWidget* window) { probe = std::make_unique<CShownProbe>(window); });
    return result;
}
