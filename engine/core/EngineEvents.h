#pragma once

#include <QtCore/QEvent>

class QObject;

namespace Simulation {

// The events the engine posts to the GUI; the type numbers are fixed.
enum EEngineEventType : int {
    eRefreshUserPdusEvent = 3032, // the user-created PDU list
    eResetSimulationEvent = 6001, // the simulation panel resets
    eRefreshEventListEvent = 6002, // the simulation panel's event list
};

class CEngineEvent : public QEvent
{
public:
    explicit CEngineEvent(int type)
        : QEvent(static_cast<QEvent::Type>(type))
    {
    }
};

// The GUI object that receives events of a type (the user-created PDU panel for 3032, the simulation panel
// for 6001 and 6002); null unregisters. Receivers are held by guarded pointer and must unregister in their
// destructor, since the engine posts from the scheduler thread too.
void setEventReceiver(int type, QObject* receiver);
QObject* getEventReceiver(int type);

// Posts a new event of the type to its receiver, from any thread; the engine never calls a widget. False when
// no receiver is registered.
bool postEngineEvent(int type);

} // namespace Simulation
