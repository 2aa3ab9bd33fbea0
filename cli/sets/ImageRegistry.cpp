#include "cli/sets/ImageRegistry.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/Line.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/OsImage.h"

#include <memory>
#include <utility>
#include <vector>

namespace CommandSet {
namespace {

// What a booting device sees of a registered set.
class CCommandSetImage : public Device::COsImage
{
public:
    CCommandSetImage(int deviceType, std::string key, CCommandSet* set)
        : m_deviceType(deviceType)
        , m_key(std::move(key))
        , m_set(set)
        , m_qel(dynamic_cast<CQelCommandSet*>(set))
    {
    }

    int getDeviceType() const { return m_deviceType; }
    const std::string& getKey() const { return m_key; }

    CCommandSet* getCommandSet() override { return m_set; }
    std::string getName() const override { return m_key; }
    std::string getPlatform() const override { return m_qel ? m_qel->getPlatform() : std::string(); }
    std::uint32_t getImageSize() const override { return m_qel ? m_qel->getImageSize() : 0; }
    bool isImage() const override { return m_qel != nullptr && m_key != "rom"; }
    std::string getVersionBanner() const override { return m_qel ? m_qel->getVersionBanner() : std::string(); }
    void printBootBanner(CTerminalLine* line) override
    {
        auto* commandLine = dynamic_cast<CLine*>(line);
        if (m_qel && commandLine && m_qel->getBootBannerCallBack())
            m_qel->getBootBannerCallBack()(*commandLine);
    }
    std::vector<std::string> writeRunningConfig(const Device::CHalvoDevice& device) const override
    {
        if (!m_qel || !m_qel->getRunningConfigWriter())
            return {};
        // The writer may store encoded passwords in the device, as the configuration it writes shows them.
        return m_qel->getRunningConfigWriter()(const_cast<Device::CHalvoDevice&>(device));
    }
    std::vector<std::string> applyStartupConfig(
        CTerminalLine* line, const std::vector<std::string>& lines) override
    {
        auto* commandLine = dynamic_cast<CLine*>(line);
        if (!commandLine)
            return lines;
        return CQelCommandSet::applyStartupConfig(*commandLine, lines);
    }

    // The image's dialogue is its privileged mode's "setup" command.
    bool runSetupDialogue(CTerminalLine* line, Device::CHalvoDevice&) override
    {
        auto* commandLine = dynamic_cast<CLine*>(line);
        CCommandMode* enable = m_qel && commandLine ? m_set->getMode("enable") : nullptr;
        CCommand* setup = enable ? enable->findChild("setup") : nullptr;
        if (!setup || !setup->hasHandler())
            return false;
        setup->enter({ "setup" }, *commandLine);
        return true;
    }

private:
    int m_deviceType;
    std::string m_key;
    CCommandSet* m_set;
    CQelCommandSet* m_qel;
};

std::vector<std::unique_ptr<CCommandSetImage>>& images()
{
    static std::vector<std::unique_ptr<CCommandSetImage>> list;
    return list;
}

} // namespace

void registerCommandSet(int deviceType, const std::string& key, CCommandSet* set)
{
    CCommandSet::addCommandSet(deviceType, key, set);
    images().push_back(std::make_unique<CCommandSetImage>(deviceType, key, set));
    Device::registerOsImage(deviceType, key, images().back().get());
}

void unregisterOsImages()
{
    for (const auto& image : images())
        Device::registerOsImage(image->getDeviceType(), image->getKey(), nullptr);
    images().clear();
}

} // namespace CommandSet
