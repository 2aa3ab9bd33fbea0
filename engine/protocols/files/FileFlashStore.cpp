/*
 * Keeps one device's flash as a single "flash:" store inside a private file manager and answers
 * the flash interface from it. The store is looked up by name on each use, since loading replaces
 * the file systems and a kept pointer could go stale. Lookups and additions turn file exceptions
 * into false, zero, null, an empty string or eMissing. Loading accepts both the manager's tree and
 * an older flat image list, which is first turned into such a tree.
 */
#include "engine/protocols/files/FileFlashStore.h"

#include "engine/protocols/files/FileContent.h"
#include "engine/protocols/files/FileExceptions.h"

#include <QtXml/QDomDocument>

namespace File {

namespace {

constexpr char kFlash[] = "flash:";

} // namespace

CFileFlashStore::CFileFlashStore()
    : m_files(nullptr)
{
    m_files.addFileSystem(kFlash, kFlashCapacity);
}

bool CFileFlashStore::addImageFile(const std::string& name, const Device::CImageFile& image)
{
    try {
        CFileSystem* flash = m_files.getFileSystem(kFlash);
        const CQelFileContent content(image.deviceType, image.setName);
        return flash && flash->addNewFile(name, &content);
    } catch (const CFileException&) {
        return false;
    }
}

int CFileFlashStore::getFileCount() const
{
    try {
        const CFileSystem* flash = m_files.getFileSystem(kFlash);
        return flash ? flash->getFileCount() : 0;
    } catch (const CFileException&) {
        return 0;
    }
}

std::string CFileFlashStore::getFileNameAt(int index) const
{
    try {
        const CFileSystem* flash = m_files.getFileSystem(kFlash);
        return flash ? flash->getFileAt(index)->getName() : std::string();
    } catch (const CFileException&) {
        return std::string();
    }
}

// A path without a colon is taken from the top of the flash: "a.bin" becomes "flash:/a.bin". With
// a colon it goes to the manager as it stands, and the name check at the end answers null for a
// file that another file system holds.
const CFile* CFileFlashStore::find(const std::string& path) const
{
    try {
        const std::string full = path.find(':') == std::string::npos ? std::string(kFlash) + "/" + path : path;
        const CFile* file = m_files.getFile(full);
        return file->getFileSystem() && file->getFileSystem()->getName() == kFlash ? file : nullptr;
    } catch (const CFileException&) {
        return nullptr;
    }
}

std::string CFileFlashStore::getContentKind(const std::string& name) const
{
    try {
        const CFile* file = find(name);
        const CFileContent* content = file && !file->isDirectory() ? file->getContent() : nullptr;
        if (!content)
            return std::string();
        // The kind is the class attribute the content would be saved with, so it is read by
        // serializing into a throwaway document.
        QDomDocument doc;
        return content->serialize(doc).attribute(QStringLiteral("class")).toStdString();
    } catch (const CFileException&) {
        return std::string();
    }
}

Device::CFlashStore::ELookUp CFileFlashStore::findImage(const std::string& path, Device::CImageFile* image) const
{
    try {
        const CFile* file = find(path);
        if (!file || file->isDirectory())
            return eMissing;
        const auto* content = dynamic_cast<const CQelFileContent*>(file->getContent());
        if (!content)
            return eNoImage;
        // A null image asks only whether one is there.
        if (image)
            *image = Device::CImageFile { content->getDeviceType(), content->getSetName() };
        return eFound;
    } catch (const CFileException&) {
        return eMissing;
    }
}

QDomElement CFileFlashStore::serialize(QDomDocument& doc) const
{
    return m_files.serialize(doc);
}

bool CFileFlashStore::deserialize(const QDomElement& element, QString* error)
{
    const QDomElement first = element.firstChildElement();
    // An empty element, a tree starting with FILE and a wrong tag all go to the manager, which
    // keeps its stores, reads the tree or reports the error. Only a FILE_MANAGER whose first child
    // is something else is read as the flat list.
    if (element.tagName() != QLatin1String("FILE_MANAGER") || first.isNull() || first.tagName() == QLatin1String("FILE"))
        return m_files.deserialize(element, error);

    // The flat list of images that networks saved before the file system was built.
    Device::CImageFlashStore images;
    if (!images.deserialize(element, error))
        return false;
    // The images go into a scratch store whose saved form is then loaded, so the present files
    // stay untouched while the list is being rebuilt.
    CFileFlashStore read;
    for (int i = 0; i < images.getFileCount(); ++i) {
        const std::string name = images.getFileNameAt(i);
        Device::CImageFile image;
        if (images.findImage(name, &image) == eFound)
            read.addImageFile(name, image);
    }
    QDomDocument doc;
    return m_files.deserialize(read.serialize(doc), error);
}

void CFileFlashStore::setInitialized(bool initialized)
{
    try {
        if (CFileSystem* flash = m_files.getFileSystem(kFlash))
            flash->setInitialized(initialized);
    } catch (const CFileException&) {
    }
}

} // namespace File
