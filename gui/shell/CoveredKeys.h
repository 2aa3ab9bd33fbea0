#pragma once

class QWidget;

// A panel drawn inside a window over widgets that stay shown (a desktop program over the desktop's icons, a
// prompt over the page that asked for it, the activity's results over the main window) keeps the keyboard off them while it is shown: they leave the Tab
// chain, and the keyboard one of them held goes to the panel, so that no key typed for the panel lands on
// something the user cannot see. A click on what shows of them still works. They take the keyboard again, as
// they were, once no panel over them is shown; a panel that hands over to another shown at once keeps them
// covered throughout.
namespace CoveredKeys {

// While `cover` is shown, `under` and the widgets in it (those of `cover` itself excepted) are kept off the
// keyboard. A cover goes with its widget; registering one twice changes nothing.
void keepOffWhileShown(QWidget* cover, QWidget* under);

} // namespace CoveredKeys
