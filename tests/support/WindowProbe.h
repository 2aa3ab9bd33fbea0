#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QObject>

#include <utility>

namespace Test {

// Stands for an open window the engine tells of changes: counts the refreshes posted to it and the closes
// sent at once (0 for a window that is never closed this way).
class CWindowProbe : public QObject
{
public:
    explicit CWindowProbe(int refreshEvent, int closeEvent = 0)
        : m_refreshEvent(refreshEvent)
        , m_closeEvent(closeEvent)
    {
    }

    bool event(QEvent* event) override
    {
        if (event->type() == static_cast<QEvent::Type>(m_refreshEvent)) {
            ++refreshes;
            return true;
        }
        if (m_closeEvent != 0 && event->type() == static_cast<QEvent::Type>(m_closeEvent)) {
            ++closes;
            return true;
        }
        return QObject::event(event);
    }
    // Delivers what was posted; the refreshes since the last call.
    int takeRefreshes()
    {
        QCoreApplication::sendPostedEvents(this);
        return std::exchange(refreshes, 0);
    }

    int refreshes = 0;
    int closes = 0;

private:
    int m_refreshEvent;
    int m_closeEvent;
};

// Posted events need an application object; made once per test process.
inline void ensureCoreApplication()
{
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = { name, nullptr };
    static QCoreApplication* application
        = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)application;
}

} // namespace Test
