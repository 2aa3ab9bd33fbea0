/*
 * Takes a snapshot of the open network: saveOldCanvas serializes it, packs the text into the
 * stored container form and hands the bytes to Documents::writeWhole. Both methods share
 * m_filePath, give it a default name when it is empty, and register its folder with the host for
 * rich text pictures.
 */
#include "documents/Container.h"
#include "documents/DocumentHost.h"
#include "documents/FileWrite.h"
#include "documents/NetworkFile.h"
#include "engine/core/Exception.h"

#include <QtCore/QFileInfo>
#include <QtCore/QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcCanvasSnapshot, "cx.documents.snapshot", QtWarningMsg)

QString folderOf(const QString& path)
{
    // "nets/lab.cxn" gives "nets"; a bare "oldcanvas.cxn" has no slash and gives an empty string.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash);
}

} // namespace

bool CNetworkFile::saveOldCanvas(const QString& path)
{
    if (QFileInfo::exists(path))
        m_filePath = path;
    if (m_filePath.isEmpty())
        m_filePath = QStringLiteral("oldcanvas.cxn");
    if (CDocumentHost* host = documentHost())
        host->addRichTextSearchPath(folderOf(m_filePath));
    QByteArray stored;
    try {
        // Serializing comes before the file is touched, so an engine exception here leaves
        // whatever is at the path as it was.
        stored = Documents::pack(serializeText());
    } catch (const Util::CEngineException& exception) {
        qCWarning(lcCanvasSnapshot).noquote() << "The snapshot could not be built:" << exception.what();
        return false;
    }
    // Written whole or not at all, and a failure is reported: a snapshot said to be taken must be there.
    if (!Documents::writeWhole(path, stored)) {
        qCWarning(lcCanvasSnapshot).noquote() << "The snapshot could not be written to" << path;
        return false;
    }
    return true;
}

bool CNetworkFile::saveCurrentCanvas(const QString& path)
{
    Q_UNUSED(path);
    if (m_filePath.isEmpty())
        m_filePath = QStringLiteral("currcanvas.cxn");
    if (CDocumentHost* host = documentHost())
        host->addRichTextSearchPath(folderOf(m_filePath));
    return true;
}
