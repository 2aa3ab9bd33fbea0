#pragma once

class QEvent;
class QLineEdit;
class QObject;

// What every device window does around a change it makes to its device.

// The simulation's recorded events describe the network as it was: they go before each change a window makes.
// Does nothing in real-time mode.
void clearSimulationEventList();

// Clicking the name field of a device in an activity warns that renaming may affect the score. For a page's
// event filter on the field; the event goes on as usual.
void warnOfRenameInActivity(QObject* watched, QEvent* event, QLineEdit* field);
