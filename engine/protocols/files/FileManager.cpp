/*
 * Resolves paths such as "flash:/dir/name" by walking directories from the manager itself as root,
 * and saves and loads the whole tree. Loading builds a separate root first and swaps its children
 * in at the end, so a failed read keeps the old tree. The calls that fill a store with an image or
 * page, and the loading overload with an error text, turn exceptions into a false result, while
 * path lookups let them through.
 */
#include "engine/protocols/files/FileManager.h"

#include "engine/core/XmlInput.h"
#include "engine/protocols/files/FileContent.h"
#include "engine/protocols/files/FileExceptions.h"
#include "engine/protocols/files/HttpPage.h"

#include <QtXml/QDomDocument>

#include <limits>

namespace File {

namespace {

// A saved tree is a few levels of directories; anything much deeper is refused before it is walked.
constexpr int kMaxSavedDepth = 64;

} // namespace

CFileManager::CFileManager(Device::CDevice* device)
    : CProcess(device)
{
}

bool CFileManager::addFileSystem(const std::string& name, std::uint32_t capacity)
{
    const CFileSystem fileSystem(name, capacity);
    return addFile(&fileSystem);
}

void CFileManager::addFileSystem(const std::string& name, std::uint64_t capacity)
{
    // The bounded value has the 32-bit type, which selects the other overload; passing capacity on
    // would call this one again without end. A capacity of 5,000,000,000 is held as 4,294,967,295.
    const std::uint32_t bounded = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(capacity, std::numeric_limits<std::uint32_t>::max()));
    try {
        addFileSystem(name, bounded);
    } catch (const CFileException&) {
        // A second store of that name keeps the first.
    }
}

CFile* CFileManager::getFile(const std::string& path) const
{
    std::string full = path;
    const std::size_t colon = full.find(':');
    // "flash:a.bin" becomes "flash:/a.bin", so that the store is an element of its own; a bare
    // "flash:" gets no slash and names the store itself.
    if (colon != std::string::npos && colon + 1 < full.size() && full[colon + 1] != '/')
        full.insert(colon + 1, "/");

    const CDirectory* current = this;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = full.find('/', start);
        const std::string element = full.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // "flash:/dir/a" is looked up as "flash:", "dir" and "a", each in the directory found
        // before it. The last may be of any kind; an earlier one that is no directory counts as
        // not existing.
        CFile* child = current->CDirectory::getFile(element);
        if (slash == std::string::npos)
            return child;
        auto* directory = dynamic_cast<CDirectory*>(child);
        if (!directory)
            throw CFileNotExistException(element);
        current = directory;
        start = slash + 1;
    }
}

CDirectory* CFileManager::getDirectory(const std::string& path) const
{
    std::string trimmed = path;
    // Left in place, the slash would make getFile look for a child with an empty name.
    if (!trimmed.empty() && trimmed.back() == '/')
        trimmed.pop_back();
    auto* directory = dynamic_cast<CDirectory*>(getFile(trimmed));
    if (!directory)
        throw CFileNotDirectoryException(path);
    return directory;
}

CFileSystem* CFileManager::getFileSystem(const std::string& name) const
{
    return dynamic_cast<CFileSystem*>(CDirectory::getFile(name));
}

QDomElement CFileManager::serialize(QDomDocument& doc) const
{
    QDomElement element = doc.createElement(QStringLiteral("FILE_MANAGER"));
    // Qualified, because an unqualified call would come back to this method.
    element.appendChild(CDirectory::serialize(doc));
    return element;
}

void CFileManager::deserialize(const QDomElement& element)
{
    if (Util::nestsDeeperThan(element, kMaxSavedDepth))
        throw Util::CEngineException(Util::nestingError(QStringLiteral("FILE_MANAGER")).toStdString());
    const QDomElement saved = element.firstChildElement();
    // An empty element (written before the file system was built) keeps the stores the device made.
    if (saved.isNull())
        return;
    if (saved.tagName() != QLatin1String("FILE"))
        throw Util::CEngineException(
            QStringLiteral("a FILE element was expected, not %1.").arg(saved.tagName()).toStdString());
    CDirectory root;
    root.CDirectory::deserialize(saved);
    // Only a complete read replaces the file systems the device made, whatever permission the saved root or
    // the stores being replaced carry.
    replaceChildrenWith(root);
}

bool CFileManager::deserialize(const QDomElement& element, QString* error)
{
    // The throwing overload does not check the tag, so this is the only place where a wrong
    // element is refused by name.
    if (element.tagName() != QLatin1String("FILE_MANAGER")) {
        if (error)
            *error = QStringLiteral("A FILE_MANAGER element was expected, not %1.").arg(element.tagName());
        return false;
    }
    try {
        deserialize(element);
    } catch (const std::exception& failure) {
        if (error)
            *error = QStringLiteral("FILE_MANAGER element: %1").arg(QString::fromStdString(failure.what()));
        return false;
    }
    return true;
}

bool CFileManager::addImageFile(
    const std::string& store, const std::string& fileName, int deviceType, const std::string& imageId)
{
    try {
        const CQelFileContent image(deviceType, imageId);
        return getFileSystem(store) && getFileSystem(store)->addNewFile(fileName, &image);
    } catch (const CFileException&) {
        return false;
    }
}

bool CFileManager::addPage(const std::string& store, const std::string& fileName, const QString& html)
{
    try {
        // Held as a page rather than plain text, so it is saved under "CHttpPage" and needs that
        // class registered to be read back.
        const Http::CHttpPage page(html.toStdString());
        return getFileSystem(store) && getFileSystem(store)->addNewFile(fileName, &page);
    } catch (const CFileException&) {
        return false;
    }
}

} // namespace File
