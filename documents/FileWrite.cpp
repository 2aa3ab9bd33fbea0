#include "documents/FileWrite.h"

#include "documents/Options.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

namespace Documents {
namespace {

// A loop of links stops the walk; the write would then go to the link's own place.
constexpr int kMaxLinks = 40;

// Where the path leads: the part that exists resolved by the file system, the rest added as written. A link
// whose target is missing is followed, as QSaveFile follows it and writes the target. Nothing is cleaned by
// its text alone before it is resolved: "link/.." is the folder above the link's target, not the one above
// the link.
QString realLocation(const QString& path, int links = 0)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    if (info.isSymLink() && links < kMaxLinks)
        return realLocation(info.symLinkTarget(), links + 1);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0)
        return QDir::cleanPath(path);
    return QDir::cleanPath(realLocation(path.left(slash), links) + path.mid(slash));
}

QString absolute(const QString& path)
{
    return QDir::isRelativePath(path) ? QDir::currentPath() + QLatin1Char('/') + path : path;
}

bool isInHelpFolder(const QString& path)
{
    const QString help = realLocation(absolute(COptions::applicationDirectory() + QStringLiteral("/../help")));
    const QString target = realLocation(absolute(path));
    return target == help || target.startsWith(help.endsWith(QLatin1Char('/')) ? help : help + QLatin1Char('/'));
}

} // namespace

bool writeWhole(const QString& path, const QByteArray& bytes)
{
    if (isInHelpFolder(path))
        return false;
    QSaveFile file(path);
    // The buffer is flushed here: commit does not report a flush that fails (disk full, file too large).
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush()
        && file.error() == QFileDevice::NoError && file.commit();
}

} // namespace Documents
