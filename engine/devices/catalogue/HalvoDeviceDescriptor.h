#pragma once

#include "engine/devices/catalogue/DeviceDescriptor.h"

#include <functional>
#include <string>

namespace Device {

// Places a model's operating-system image in a new device's "flash:": a file named `fileName` whose content
// carries the type code and the image id. The file system registers it at engine start-up; false when the
// file could not be added.
using ImageFileInstaller = std::function<bool(
    CDevice& device, int typeCode, const std::string& imageId, const std::string& fileName)>;
void setImageFileInstaller(ImageFileInstaller installer);

// Gives a new router the switching engine (VLAN manager and the processes a switch module needs). The router
// kind registers it at engine start-up.
using SwitchingEngineEnabler = std::function<void(CDevice& router)>;
void setSwitchingEngineEnabler(SwitchingEngineEnabler enabler);

// The model of a device that runs the simulated operating system: the texts its boot and show-version print
// about the hardware, the command-set key of its image and the image file its flash holds from the start.
class CHalvoDeviceDescriptor : public CDeviceDescriptor
{
public:
    CHalvoDeviceDescriptor(int typeCode, const std::string& model);

    // As the base, then the image file (when named) in "flash:"; null when the image cannot be placed.
    CDevice* createDevice() override;
    CDeviceDescriptor* clone() const override;

    void setBootRomText(const std::string& text) { m_bootRomText = text; }
    std::string getBootRomText() const { return m_bootRomText; }
    void setPlatform(const std::string& text) { m_platform = text; }
    std::string getPlatform() const { return m_platform; }
    void setProcessorText(const std::string& text) { m_processorText = text; }
    std::string getProcessorText() const { return m_processorText; }
    void setBoardIdText(const std::string& text) { m_boardIdText = text; }
    std::string getBoardIdText() const { return m_boardIdText; }
    void setProcessorLine(const std::string& text) { m_processorLine = text; }
    std::string getProcessorLine() const { return m_processorLine; }
    void setImageId(const std::string& text) { m_imageId = text; }
    std::string getImageId() const { return m_imageId; }
    // Empty: no image file.
    void setImageFile(const std::string& text) { m_imageFile = text; }
    std::string getImageFile() const { return m_imageFile; }

protected:
    CHalvoDeviceDescriptor(const CHalvoDeviceDescriptor&) = default;

    // Places the image file when one is named. A failure is logged and answers false: the caller deletes
    // the device rather than hand out one without its image.
    bool installImageFile(CDevice& device) const;

private:
    std::string m_bootRomText;
    std::string m_platform;
    std::string m_processorText;
    std::string m_boardIdText;
    std::string m_processorLine;
    std::string m_imageId;
    std::string m_imageFile;
};

// A router model (type code 0, or 10 for the home wireless router), with two hardware flags.
class CRouterDescriptor : public CHalvoDeviceDescriptor
{
public:
    CRouterDescriptor(int typeCode, const std::string& model);

    // Only for the type codes 0 and 10. The switching engine comes before the module tree, so that switch
    // modules fitted by default find it ready.
    CDevice* createDevice() override;
    CDeviceDescriptor* clone() const override;

    void setSwitchingEngine(bool on) { m_switchingEngine = on; }
    bool hasSwitchingEngine() const { return m_switchingEngine; }
    // Set: an interface card's ports get the card's slot as a level of their own (Serial0/0/0); clear: they
    // continue the numbering of the module that holds the card (Serial0/1).
    void setCardLevelPortNames(bool on) { m_cardLevelPortNames = on; }
    bool hasCardLevelPortNames() const { return m_cardLevelPortNames; }

protected:
    CRouterDescriptor(const CRouterDescriptor&) = default;

private:
    bool m_switchingEngine = false;
    bool m_cardLevelPortNames = false;
};

} // namespace Device
