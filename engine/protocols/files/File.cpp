#include "engine/protocols/files/File.h"

#include "engine/catalogue/FileFactory.h"
#include "engine/ports/SavedElement.h"
#include "engine/protocols/files/FileContent.h"
#include "engine/protocols/files/FileExceptions.h"

#include <QtXml/QDomDocument>

#include <algorithm>
#include <iterator>

namespace File {

namespace {

constexpr std::uint64_t kEntrySize = 64;

QDomElement numberElement(QDomDocument& doc, const QString& name, std::uint64_t value)
{
    QDomElement element = doc.createElement(name);
    element.appendChild(doc.createTextNode(QString::number(value)));
    return element;
}

// Text that is not an unsigned 32-bit decimal reads as 0.
std::uint32_t readNumber(const QDomElement& element)
{
    return Util::readUnsigned(Util::elementText(element).trimmed()).value_or(0);
}

template <class Product> std::unique_ptr<CFile> readFile(const QDomNode& node)
{
    auto file = std::make_unique<Product>();
    file->deserialize(node.toElement());
    return file;
}

} // namespace

CFile::CFile(const std::string& name, const CFileContent* content)
    : m_name(name)
    , m_content(content ? content->clone() : nullptr)
{
}

CFile::CFile(const CFile& other)
    : m_isDirectory(other.m_isDirectory)
    , m_number(other.m_number)
    , m_name(other.m_name)
    , m_dateTime(other.m_dateTime)
    , m_permission(other.m_permission)
    , m_content(other.m_content ? other.m_content->clone() : nullptr)
{
}

CFile::~CFile() = default;

std::uint64_t CFile::getSize() const
{
    return m_content ? static_cast<std::uint64_t>(std::max(0, m_content->getSize())) : 0;
}

void CFile::checkReadable() const
{
    if (!isReadable())
        throw CFilePermissionException(this, m_name, eRead);
}

void CFile::checkWritable() const
{
    if (!isWritable())
        throw CFilePermissionException(this, m_name, eWrite);
}

CFileContent* CFile::getContent() const
{
    checkReadable();
    return m_content.get();
}

CFileContent* CFile::getContentForWriting() const
{
    checkReadable();
    checkWritable();
    return m_content.get();
}

void CFile::setContent(const CFileContent* content)
{
    checkWritable();
    m_content.reset(content ? content->clone() : nullptr);
}

CFileSystem* CFile::getFileSystem() const
{
    if (!m_parent)
        return nullptr;
    const CFile* node = this;
    while (node->m_parent && node->m_parent->m_parent)
        node = node->m_parent;
    return dynamic_cast<CFileSystem*>(const_cast<CFile*>(node));
}

std::string CFile::getPath() const
{
    std::string path = m_name;
    for (const CDirectory* ancestor = m_parent; ancestor && ancestor->getParent(); ancestor = ancestor->getParent())
        path = ancestor->getName() + "/" + path;
    return path;
}

void CFile::serializeCommon(QDomDocument& doc, QDomElement& element) const
{
    element.appendChild(numberElement(doc, QStringLiteral("FILE_NUMBER"), m_number));
    Util::appendTextChild(doc, element, QStringLiteral("NAME"), QString::fromStdString(m_name));
    element.appendChild(numberElement(doc, QStringLiteral("DATE_TIME"), m_dateTime));
    element.appendChild(numberElement(doc, QStringLiteral("PERMISSION"), m_permission));
    element.appendChild(m_content ? m_content->serialize(doc) : doc.createElement(QStringLiteral("FILE_CONTENT")));
}

QDomElement CFile::serialize(QDomDocument& doc) const
{
    QDomElement element = doc.createElement(QStringLiteral("FILE"));
    element.setAttribute(QStringLiteral("class"), QStringLiteral("CFile"));
    serializeCommon(doc, element);
    return element;
}

void CFile::deserialize(const QDomElement& element)
{
    // Taken by position, whatever the children are called.
    const QDomElement number = element.firstChildElement();
    const QDomElement name = number.nextSiblingElement();
    const QDomElement dateTime = name.nextSiblingElement();
    const QDomElement permission = dateTime.nextSiblingElement();
    const QDomElement content = permission.nextSiblingElement();

    std::unique_ptr<CFileContent> readContent;
    if (!content.isNull() && content.hasChildNodes())
        readContent.reset(createFileContentFromXml(content));

    m_number = number.isNull() ? 0 : readNumber(number);
    const QString nameText = Util::elementText(name);
    if (!nameText.isEmpty())
        m_name = nameText.toStdString();
    m_dateTime = dateTime.isNull() ? 0 : readNumber(dateTime);
    // The content is stored before the saved permission applies, so that a read-only file reads back.
    if (readContent)
        m_content = std::move(readContent);
    if (!permission.isNull())
        m_permission = readNumber(permission);
}

CDirectory::CDirectory()
{
    m_isDirectory = true;
}

CDirectory::CDirectory(const std::string& name)
    : CFile(name, nullptr)
{
    m_isDirectory = true;
}

CDirectory::CDirectory(const CDirectory& other)
    : CFile(other)
{
    m_isDirectory = true;
    for (const auto& [name, child] : other.m_children) {
        std::unique_ptr<CFile> copy(child->clone());
        copy->setParent(this);
        m_children.emplace(name, std::move(copy));
    }
}

CDirectory::~CDirectory() = default;

std::uint64_t CDirectory::getSize() const
{
    return kEntrySize * m_children.size();
}

bool CDirectory::addFile(const CFile* file)
{
    if (!file || file->getName().empty())
        throw CBadFileNameException(std::string());
    checkWritable();
    if (m_children.count(file->getName()) != 0)
        throw CFileExistException(file->getName());
    CFileSystem* fileSystem = getFileSystem();
    if (fileSystem && file->getSize() > fileSystem->getFreeSpace())
        throw CFileSystemOutOfSpaceException(fileSystem->getName());
    std::unique_ptr<CFile> copy(file->clone());
    copy->setParent(this);
    if (fileSystem)
        copy->setNumber(fileSystem->nextFileNumber());
    m_children.emplace(copy->getName(), std::move(copy));
    return true;
}

bool CDirectory::addNewFile(const std::string& name, const CFileContent* content)
{
    const CFile file(name, content);
    return addFile(&file);
}

bool CDirectory::addDirectory(const std::string& name)
{
    const CDirectory directory(name);
    return addFile(&directory);
}

bool CDirectory::removeFile(const std::string& name)
{
    checkWritable();
    const auto it = m_children.find(name);
    if (it == m_children.end())
        throw CFileNotExistException(name);
    if (!it->second->isWritable())
        throw CFilePermissionException(it->second.get(), name, eWrite);
    m_children.erase(it);
    return true;
}

bool CDirectory::removeFileObject(const CFile* file)
{
    if (!file)
        throw CBadFileNameException(std::string());
    return removeFile(file->getName());
}

bool CDirectory::removeFileAt(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_children.size())
        throw COutOfBoundException();
    checkWritable();
    auto it = std::next(m_children.begin(), index);
    if (!it->second->isWritable())
        throw CFilePermissionException(it->second.get(), it->first, eWrite);
    m_children.erase(it);
    return true;
}

bool CDirectory::removeAllFiles()
{
    checkWritable();
    while (!m_children.empty()) {
        auto it = m_children.begin();
        if (!it->second->isWritable())
            throw CFilePermissionException(it->second.get(), it->first, eWrite);
        m_children.erase(it);
    }
    return true;
}

int CDirectory::getFileCount() const
{
    checkReadable();
    return static_cast<int>(m_children.size());
}

CFile* CDirectory::getFileAt(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_children.size())
        throw COutOfBoundException();
    checkReadable();
    return std::next(m_children.begin(), index)->second.get();
}

CFile* CDirectory::getFile(const std::string& name) const
{
    checkReadable();
    const auto it = m_children.find(name);
    if (it == m_children.end())
        throw CFileNotExistException(name);
    return it->second.get();
}

std::uint64_t CDirectory::getUsedSpace() const
{
    std::uint64_t used = 0;
    for (const auto& entry : m_children) {
        const CFile* child = entry.second.get();
        if (const auto* directory = dynamic_cast<const CDirectory*>(child))
            used += directory->getUsedSpace();
        else
            used += child->getSize();
    }
    return used;
}

void CDirectory::replaceChildrenWith(CDirectory& other)
{
    m_children = std::move(other.m_children);
    other.m_children.clear();
    for (auto& entry : m_children)
        entry.second->setParent(this);
}

void CDirectory::serializeChildren(QDomDocument& doc, QDomElement& element) const
{
    QDomElement files = doc.createElement(QStringLiteral("FILES"));
    for (const auto& entry : m_children)
        files.appendChild(entry.second->serialize(doc));
    element.appendChild(files);
}

QDomElement CDirectory::serialize(QDomDocument& doc) const
{
    QDomElement element = doc.createElement(QStringLiteral("FILE"));
    element.setAttribute(QStringLiteral("class"), QStringLiteral("CDirectory"));
    serializeCommon(doc, element);
    serializeChildren(doc, element);
    return element;
}

void CDirectory::deserialize(const QDomElement& element)
{
    CFile::deserialize(element);
    // Children are added while the directory may be written; its saved permission applies afterwards.
    const std::uint32_t permission = getPermission();
    setPermissionBits(eRead | eWrite);
    try {
        const QDomElement files = element.firstChildElement(QStringLiteral("FILES"));
        for (QDomElement child = files.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            std::unique_ptr<CFile> file = createFileFromXml(child);
            addFile(file.get());
        }
    } catch (...) {
        setPermissionBits(permission);
        throw;
    }
    setPermissionBits(permission);
}

CFileSystem::CFileSystem(const std::string& name, std::uint32_t capacity)
    : CDirectory(name)
    , m_capacity(capacity)
{
}

CFileSystem::CFileSystem(const CFileSystem& other)
    : CDirectory(other)
    , m_fileCounter(other.m_fileCounter)
    , m_capacity(other.m_capacity)
    , m_initialized(other.m_initialized)
{
}

std::uint64_t CFileSystem::getFreeSpace() const
{
    const std::uint64_t used = getUsedSpace();
    return m_capacity > used ? m_capacity - used : 0;
}

QDomElement CFileSystem::serialize(QDomDocument& doc) const
{
    QDomElement element = CDirectory::serialize(doc);
    element.setAttribute(QStringLiteral("class"), QStringLiteral("CFileSystem"));
    element.appendChild(numberElement(doc, QStringLiteral("FILE_COUNTER"), m_fileCounter));
    element.appendChild(numberElement(doc, QStringLiteral("CAPACITY"), m_capacity));
    return element;
}

void CFileSystem::deserialize(const QDomElement& element)
{
    // The capacity first: the children read back are charged against it.
    m_capacity = readNumber(element.firstChildElement(QStringLiteral("CAPACITY")));
    CDirectory::deserialize(element);
    m_fileCounter = readNumber(element.firstChildElement(QStringLiteral("FILE_COUNTER")));
    m_initialized = true;
}

std::unique_ptr<CFile> createFileFromXml(const QDomNode& node)
{
    const QString className = node.toElement().attribute(QStringLiteral("class"));
    std::unique_ptr<CFile> file = getFileFactoryMap().create(className, node);
    if (!file)
        throw CNoIdFoundException();
    return file;
}

void registerFileClasses()
{
    CFileFactoryMap& map = getFileFactoryMap();
    map.registerCreator(QStringLiteral("CFile"), &readFile<CFile>);
    map.registerCreator(QStringLiteral("CDirectory"), &readFile<CDirectory>);
    map.registerCreator(QStringLiteral("CFileSystem"), &readFile<CFileSystem>);
}

} // namespace File
