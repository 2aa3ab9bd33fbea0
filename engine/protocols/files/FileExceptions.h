#pragma once

#include "engine/core/Exception.h"

#include <string>

namespace File {

class CFile;

// What the file system throws by value; each carries the name or path it is about, and callers write the
// user's message ("(No such file or directory)", ...) themselves.
class CFileException : public Util::CEngineException
{
public:
    CFileException(const std::string& message, const std::string& subject)
        : Util::CEngineException(message)
        , m_subject(subject)
    {
    }
    const std::string& getSubject() const { return m_subject; }

private:
    std::string m_subject;
};

class CFileNotExistException : public CFileException
{
public:
    explicit CFileNotExistException(const std::string& name)
        : CFileException("No such file or directory: " + name, name)
    {
    }
};

class CFileExistException : public CFileException
{
public:
    explicit CFileExistException(const std::string& name)
        : CFileException("File exists: " + name, name)
    {
    }
};

class CFileNotDirectoryException : public CFileException
{
public:
    explicit CFileNotDirectoryException(const std::string& path)
        : CFileException("Not a directory: " + path, path)
    {
    }
};

class CBadFileNameException : public CFileException
{
public:
    explicit CBadFileNameException(const std::string& name)
        : CFileException("Bad file name: " + name, name)
    {
    }
};

class CFileSystemOutOfSpaceException : public CFileException
{
public:
    explicit CFileSystemOutOfSpaceException(const std::string& fileSystem)
        : CFileException("Not enough space on device: " + fileSystem, fileSystem)
    {
    }
};

// The permission bit (4 read, 2 write) that the file lacked.
class CFilePermissionException : public CFileException
{
public:
    CFilePermissionException(const CFile* file, const std::string& name, int permission)
        : CFileException("Permission denied: " + name, name)
        , m_file(file)
        , m_permission(permission)
    {
    }
    const CFile* getFile() const { return m_file; }
    int getPermission() const { return m_permission; }

private:
    const CFile* m_file; // not owned
    int m_permission;
};

// An index past the end of a directory's listing.
class COutOfBoundException : public CFileException
{
public:
    COutOfBoundException()
        : CFileException("out of bound", std::string())
    {
    }
};

// A saved class name that no creator is registered for.
class CNoIdFoundException : public Util::CEngineException
{
public:
    CNoIdFoundException()
        : Util::CEngineException("no id found.")
    {
    }
};

} // namespace File
