#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QDomDocument;
class QDomElement;

namespace Device {

// The image a flash file holds: the device type it was made for and the id of its command set.
struct CImageFile
{
    int deviceType = 0;
    std::string setName;
};

// What a device that runs the operating system needs of its file system "flash:": the image files it boots
// from, the listing the check tree shows, and its element of the network file. The device file system
// implements it; until then the device keeps its flash in the small store below.
class CFlashStore
{
public:
    enum ELookUp { eFound, eMissing, eNoImage };

    virtual ~CFlashStore() = default;

    // False when a file of that name exists already.
    virtual bool addImageFile(const std::string& name, const CImageFile& image) = 0;
    virtual int getFileCount() const = 0;
    virtual std::string getFileNameAt(int index) const = 0;
    // The content kind of a file, for comparing two stores ("CQelFileContent", ...); empty when missing.
    virtual std::string getContentKind(const std::string& name) const = 0;
    // By a path ("flash:/c1841.bin") or a bare name.
    virtual ELookUp findImage(const std::string& path, CImageFile* image) const = 0;
    virtual QDomElement serialize(QDomDocument& doc) const = 0;
    // A malformed element answers false with a message and changes nothing.
    virtual bool deserialize(const QDomElement& element, QString* error) = 0;
    // The switch's boot marks its flash as not initialised until the boot loader's flash_init; a store
    // without that state ignores it.
    virtual void setInitialized(bool) { }
};

// The store of image files a device keeps until the device file system is there: one flat "flash:" of
// 32,514,048 bytes.
class CImageFlashStore : public CFlashStore
{
public:
    bool addImageFile(const std::string& name, const CImageFile& image) override;
    int getFileCount() const override { return static_cast<int>(m_files.size()); }
    std::string getFileNameAt(int index) const override;
    std::string getContentKind(const std::string& name) const override;
    ELookUp findImage(const std::string& path, CImageFile* image) const override;
    QDomElement serialize(QDomDocument& doc) const override;
    bool deserialize(const QDomElement& element, QString* error) override;

private:
    struct CFile
    {
        std::string name;
        CImageFile image;
    };
    const CFile* find(const std::string& name) const;

    std::vector<CFile> m_files;
};

// Makes the flash of a new device; the device file system installs its own at start-up.
using FlashStoreFactory = std::unique_ptr<CFlashStore> (*)();
void setFlashStoreFactory(FlashStoreFactory factory);
std::unique_ptr<CFlashStore> createFlashStore();

} // namespace Device
