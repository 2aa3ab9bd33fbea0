#pragma once

#include <QtCore/QString>

class CAppWindow;

// The help pages beside the program, in the user's language where there are pages for it.
// The folder "../help/<language>/" of the application directory, the language being the options' language
// file without its extension; "../help/default/" when that folder is missing. Ends with "/".
QString helpDirectory();
// Opens the page of the help folder ("index.htm") with the desktop's viewer.
void openHelpPage(const QString& page);

// An activity whose author locked the logical view (and not the physical one) opens in the physical view;
// one that locks real time (and not simulation) opens in simulation mode.
void applyLockedViews(CAppWindow* window);
