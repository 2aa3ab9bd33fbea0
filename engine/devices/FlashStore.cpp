/*
 * Keeps a device's operating system images in memory as a flat list of named files, and writes
 * that list to the network file and back. Look-ups end in one linear search by exact name, and
 * findImage alone strips a "flash:" prefix first. Reading fills a separate list that replaces the
 * old one only when the whole element was accepted. createFlashStore gives a device this store
 * unless a factory has been installed.
 */
#include "engine/devices/FlashStore.h"

#include "engine/devices/Device.h"
#include "engine/ports/SavedElement.h"

#include <QtXml/QDomDocument>

#include <atomic>

namespace Device {
namespace {

constexpr char kFlashName[] = "flash:";
constexpr char kImageKind[] = "CQelFileContent";

std::atomic<FlashStoreFactory> g_factory { nullptr };

// "flash:/name", "flash:name" and "name" all name the file "name".
std::string fileNameOf(const std::string& path)
{
    // "flash:/a.bin" loses the six characters of the prefix and then one slash, which leaves
    // "a.bin". A bare "a.bin" passes through unchanged.
    std::string name = path;
    const std::string prefix = kFlashName;
    if (name.rfind(prefix, 0) == 0) {
        name.erase(0, prefix.size());
        if (!name.empty() && name.front() == '/')
            name.erase(0, 1);
    } else if (name.find(':') != std::string::npos) {
        // "tftp:a.bin" ends here. The empty name finds nothing, because neither addImageFile nor
        // deserialize lets a file without a name into the list.
        return std::string(); // another file system
    }
    return name;
}

} // namespace

bool CImageFlashStore::addImageFile(const std::string& name, const CImageFile& image)
{
    // An empty name is refused as well as a name already in use, and the stored image stays as it
    // is.
    if (name.empty() || find(name))
        return false;
    m_files.push_back(CFile { name, image });
    return true;
}

std::string CImageFlashStore::getFileNameAt(int index) const
{
    // An index outside the list answers an empty name, not an exception.
    if (index < 0 || index >= getFileCount())
        return std::string();
    return m_files[static_cast<std::size_t>(index)].name;
}

const CImageFlashStore::CFile* CImageFlashStore::find(const std::string& name) const
{
    for (const CFile& file : m_files) {
        if (file.name == name)
            return &file;
    }
    return nullptr;
}

std::string CImageFlashStore::getContentKind(const std::string& name) const
{
    return find(name) ? kImageKind : std::string();
}

CFlashStore::ELookUp CImageFlashStore::findImage(const std::string& path, CImageFile* image) const
{
    const CFile* file = find(fileNameOf(path));
    if (!file)
        return eMissing;
    // A caller that only wants to know whether the file exists passes null.
    if (image)
        *image = file->image;
    return eFound;
}

// Writes FILE_MANAGER, then one FILE_SYSTEM, then a FILE for each image. The class attribute and
// the two text children are what deserialize looks for.
QDomElement CImageFlashStore::serialize(QDomDocument& doc) const
{
    QDomElement manager = doc.createElement(QStringLiteral("FILE_MANAGER"));
    QDomElement system = doc.createElement(QStringLiteral("FILE_SYSTEM"));
    system.setAttribute(QStringLiteral("name"), QString::fromLatin1(kFlashName));
    for (const CFile& file : m_files) {
        QDomElement element = doc.createElement(QStringLiteral("FILE"));
        element.setAttribute(QStringLiteral("name"), QString::fromStdString(file.name));
        element.setAttribute(QStringLiteral("class"), QString::fromLatin1(kImageKind));
        Util::appendTextChild(doc, element, QStringLiteral("DEVICE_TYPE"),
            QString::fromStdString(deviceTypeToString(file.image.deviceType)));
        Util::appendTextChild(
            doc, element, QStringLiteral("SET_NAME"), QString::fromStdString(file.image.setName));
        system.appendChild(element);
    }
    manager.appendChild(system);
    return manager;
}

bool CImageFlashStore::deserialize(const QDomElement& element, QString* error)
{
    if (element.tagName() != QLatin1String("FILE_MANAGER")) {
        Util::setReadError(error, QStringLiteral("A FILE_MANAGER element was expected, not %1.").arg(element.tagName()));
        return false;
    }
    // Collected apart from m_files, so that an error found at a later file leaves the present list
    // alone.
    std::vector<CFile> files;
    for (QDomElement system = element.firstChildElement(); !system.isNull();
         system = system.nextSiblingElement()) {
        if (system.tagName() != QLatin1String("FILE_SYSTEM")
            || system.attribute(QStringLiteral("name")) != QLatin1String(kFlashName))
            continue; // file systems this store does not keep
        for (QDomElement file = system.firstChildElement(); !file.isNull(); file = file.nextSiblingElement()) {
            // Files of another class are skipped without an error, as other file systems are.
            if (file.attribute(QStringLiteral("class")) != QLatin1String(kImageKind))
                continue;
            const std::string name = file.attribute(QStringLiteral("name")).toStdString();
            const QDomElement type = file.firstChildElement(QStringLiteral("DEVICE_TYPE"));
            const QDomElement set = file.firstChildElement(QStringLiteral("SET_NAME"));
            if (name.empty() || type.isNull() || set.isNull()) {
                Util::setReadError(error, QStringLiteral("FILE_MANAGER element: an image file lacks its name, "
                                                         "DEVICE_TYPE or SET_NAME."));
                return false;
            }
            const std::string typeName = Util::elementText(type).toStdString();
            files.push_back(CFile { name,
                CImageFile { stringToDeviceType(typeName), Util::elementText(set).toStdString() } });
        }
    }
    m_files = std::move(files);
    return true;
}

void setFlashStoreFactory(FlashStoreFactory factory)
{
    g_factory.store(factory);
}

std::unique_ptr<CFlashStore> createFlashStore()
{
    // Loaded once into a local, so the pointer that is tested is also the one that is called.
    if (FlashStoreFactory factory = g_factory.load())
        return factory();
    return std::make_unique<CImageFlashStore>();
}

} // namespace Device
