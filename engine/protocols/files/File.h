#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class QDomDocument;
class QDomElement;
class QDomNode;

namespace File {

class CDirectory;
class CFileContent;
class CFileSystem;

// A file of a device's file system. Its number comes from the file system it is added to; its permission
// bits are 4 (read) and 2 (write).
class CFile
{
public:
    enum EPermission : std::uint32_t { eRead = 4, eWrite = 2 };

    CFile() = default;
    CFile(const std::string& name, const CFileContent* content); // the content is cloned
    CFile(const CFile& other); // the parent is not copied
    CFile& operator=(const CFile&) = delete;
    virtual ~CFile();

    virtual CFile* clone() const { return new CFile(*this); }
    virtual std::uint64_t getSize() const;
    virtual QDomElement serialize(QDomDocument& doc) const;
    // Throws the file exceptions or "no id found." on what cannot be read.
    virtual void deserialize(const QDomElement& element);

    const std::string& getName() const { return m_name; }
    std::uint32_t getNumber() const { return m_number; }
    void setNumber(std::uint32_t number) { m_number = number; }
    std::uint32_t getDateTime() const { return m_dateTime; }
    std::uint32_t getPermission() const { return m_permission; }
    bool isDirectory() const { return m_isDirectory; }
    bool isReadable() const { return (m_permission & eRead) != 0; }
    bool isWritable() const { return (m_permission & eWrite) != 0; }

    // Needs read.
    CFileContent* getContent() const;
    // Needs read, then write.
    CFileContent* getContentForWriting() const;
    // Needs write; stores a clone (null clears the content).
    void setContent(const CFileContent* content);

    CDirectory* getParent() const { return m_parent; }
    void setParent(CDirectory* parent) { m_parent = parent; }
    CFileSystem* getFileSystem() const;
    std::string getPath() const;

protected:
    void checkReadable() const;
    void checkWritable() const;
    // Writes the five common children into `element`.
    void serializeCommon(QDomDocument& doc, QDomElement& element) const;
    void setPermissionBits(std::uint32_t permission) { m_permission = permission; }

    bool m_isDirectory = false;

private:
    std::uint32_t m_number = 0;
    std::string m_name;
    std::uint32_t m_dateTime = 0;
    std::uint32_t m_permission = eRead | eWrite;
    CDirectory* m_parent = nullptr; // not owned
    std::unique_ptr<CFileContent> m_content;
};

// A directory: owns its children, listed in byte-wise order of their names.
class CDirectory : public CFile
{
public:
    CDirectory();
    explicit CDirectory(const std::string& name);
    CDirectory(const CDirectory& other);
    ~CDirectory() override;

    CDirectory* clone() const override { return new CDirectory(*this); }
    // 64 bytes for each entry.
    std::uint64_t getSize() const override;
    QDomElement serialize(QDomDocument& doc) const override;
    void deserialize(const QDomElement& element) override;

    // Each stores a copy and answers true, or throws before changing anything.
    bool addFile(const CFile* file);
    bool addNewFile(const std::string& name, const CFileContent* content);
    bool addDirectory(const std::string& name);
    bool removeFile(const std::string& name);
    bool removeFileObject(const CFile* file);
    bool removeFileAt(int index);
    // Stops at the first child that may not be written, keeping the deletions before it.
    bool removeAllFiles();
    int getFileCount() const;
    CFile* getFileAt(int index) const;
    CFile* getFile(const std::string& name) const;
    // Bytes below this directory: sub-directories count by their own used space.
    std::uint64_t getUsedSpace() const;

protected:
    void serializeChildren(QDomDocument& doc, QDomElement& element) const;
    // Drops this directory's children and takes those of `other`, without permission checks or numbering:
    // for a tree read back whole.
    void replaceChildrenWith(CDirectory& other);

private:
    std::map<std::string, std::unique_ptr<CFile>> m_children;
};

// A named store such as "flash:": numbers its files and accounts their space against its capacity.
class CFileSystem : public CDirectory
{
public:
    CFileSystem() = default;
    CFileSystem(const std::string& name, std::uint32_t capacity);
    CFileSystem(const CFileSystem& other);

    CFileSystem* clone() const override { return new CFileSystem(*this); }
    std::uint64_t getSize() const override { return getUsedSpace(); }
    QDomElement serialize(QDomDocument& doc) const override;
    void deserialize(const QDomElement& element) override;

    std::uint32_t nextFileNumber() { return ++m_fileCounter; }
    std::uint32_t getFileCounter() const { return m_fileCounter; }
    std::uint32_t getCapacity() const { return m_capacity; }
    std::uint64_t getFreeSpace() const;
    bool isInitialized() const { return m_initialized; }
    void setInitialized(bool initialized) { m_initialized = initialized; }

private:
    std::uint32_t m_fileCounter = 0;
    std::uint32_t m_capacity = 0;
    bool m_initialized = true;
};

// A file, directory or file system re-created from its "FILE" element by the class it names.
std::unique_ptr<CFile> createFileFromXml(const QDomNode& node);

// Puts "CFile", "CDirectory" and "CFileSystem" into the file factory.
void registerFileClasses();

} // namespace File
