#pragma once

#include <QtCore/QString>

// Where a file dialog opens. A dialog given a folder that does not exist opens somewhere else and proposes
// the folder's last part as the file's name, so a missing start is replaced by a folder that exists.
namespace FileDialogStart {

// The start unchanged when it is empty or exists, or when it names a file in a folder that exists. Otherwise
// the folder last answered in (while it exists), else the user's documents folder, else the home folder;
// followed by the file's name when the start named a file (a name with a suffix), so that it is still proposed.
QString startFor(const QString& wanted);
// The folder of a file the user chose, for the next dialog whose own start is missing. Empty: nothing.
void remember(const QString& chosen);
// The folder remembered; empty when none was.
QString lastFolder();
// Forgets the folder remembered.
void forget();

} // namespace FileDialogStart
