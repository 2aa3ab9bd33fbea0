#pragma once

#include "engine/core/Process.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/protocols/files/File.h"

namespace File {

// A device's file systems as one of its processes. Its directory part is the root of the tree: no name, no
// parent, the file systems as children. As a process it handles nothing.
class CFileManager : public CProcess, public CDirectory, public Device::CSavedProcess, public Device::CFileStoreBuilder
{
public:
    static constexpr const char* kClassName = "File::CFileManager";

    explicit CFileManager(Device::CDevice* device);

    void init() override { }
    bool processReceive(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    void processEvent(Device::CDeviceEvent*) override { }
    // The files outlive power cycles and resets.
    void reset() override { }

    bool addFileSystem(const std::string& name, std::uint32_t capacity);
    // Resolves "flash:/dir/name", "flash:name" or "flash:"; throws the file exceptions.
    CFile* getFile(const std::string& path) const;
    // As getFile, but the result must be a directory; one trailing "/" is ignored.
    CDirectory* getDirectory(const std::string& path) const;
    // Throws CFileNotExistException without such a child; null when the child is no file system.
    CFileSystem* getFileSystem(const std::string& name) const;

    // "FILE_MANAGER" holding the root directory.
    QDomElement serialize(QDomDocument& doc) const override;
    // Throws on what cannot be read; the tree is replaced only when all of it was read.
    void deserialize(const QDomElement& element) override;
    // The same, answering false with a message and keeping the tree as it was.
    bool deserialize(const QDomElement& element, QString* error) override;

    // What a new device puts into its stores.
    void addFileSystem(const std::string& name, std::uint64_t capacity) override;
    bool addImageFile(const std::string& store, const std::string& fileName, int deviceType,
        const std::string& imageId) override;
    bool addPage(const std::string& store, const std::string& fileName, const QString& html) override;
};

} // namespace File
