/*
 * Finds an existing place for a file dialog to open in. Every answer passed to remember() updates
 * one process-wide folder. startFor() falls back on it when its own start is missing.
 */
#include "gui/shell/FileDialogStart.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

namespace FileDialogStart {
namespace {

QString& remembered()
{
    static QString folder;
    return folder;
}

bool isFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

QString fallbackFolder()
{
    // Tested again at each use, since the folder may have gone after it was stored.
    if (isFolder(remembered()))
        return remembered();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (isFolder(documents))
        return documents;
    return QDir::homePath();
}

} // namespace

QString startFor(const QString& wanted)
{
    if (wanted.isEmpty() || QFileInfo::exists(wanted))
        return wanted;
    const QFileInfo info(wanted);
    // "../SAVES" or "backgrounds/" is a folder; "R1_startup-config.txt" a file to propose.
    const bool namesFile = !wanted.endsWith(QLatin1Char('/')) && !info.suffix().isEmpty();
    if (!namesFile)
        return fallbackFolder();
    if (info.absoluteDir().exists())
        return wanted;
    // With "/gone/R1.txt" wanted and "/home/u/labs" remembered, this gives "/home/u/labs/R1.txt".
    return QDir(fallbackFolder()).filePath(info.fileName());
}

void remember(const QString& chosen)
{
    if (chosen.isEmpty())
        return;
    const QString folder = QFileInfo(chosen).absolutePath();
    if (isFolder(folder))
        remembered() = folder;
}

QString lastFolder()
{
    return remembered();
}

void forget()
{
    remembered().clear();
}

} // namespace FileDialogStart
