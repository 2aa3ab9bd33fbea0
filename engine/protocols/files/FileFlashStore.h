#pragma once

#include "engine/devices/FlashStore.h"
#include "engine/protocols/files/FileManager.h"

namespace File {

// The flash of a router or switch on the device file system: one "flash:" of 32,514,048 bytes in a file
// manager of its own, saved as the manager's "FILE_MANAGER".
class CFileFlashStore : public Device::CFlashStore
{
public:
    static constexpr std::uint32_t kFlashCapacity = 32514048;

    CFileFlashStore();

    bool addImageFile(const std::string& name, const Device::CImageFile& image) override;
    int getFileCount() const override;
    std::string getFileNameAt(int index) const override;
    std::string getContentKind(const std::string& name) const override;
    ELookUp findImage(const std::string& path, Device::CImageFile* image) const override;
    QDomElement serialize(QDomDocument& doc) const override;
    bool deserialize(const QDomElement& element, QString* error) override;
    void setInitialized(bool initialized) override;

    CFileManager& getFileManager() { return m_files; }
    const CFileManager& getFileManager() const { return m_files; }

private:
    // The file a path or bare name names in "flash:"; null when there is none.
    const CFile* find(const std::string& path) const;

    CFileManager m_files;
};

} // namespace File
