#pragma once

#include "engine/devices/HalvoDevice.h"

#include <string>

namespace Device {

// A LAN switch (type code 1) that runs the operating system: its boot loader with the flash listing, its
// image check and the switch ports coming up after the boot. The switching engines hang their processes on
// it as they arrive.
class CSwitch : public CHalvoDevice
{
public:
    static constexpr std::uint16_t kDefaultConfigRegister = 0x000F;
    static constexpr std::uint32_t kFlashCapacity = 32'514'048;

    explicit CSwitch(const QString& name);
    ~CSwitch() override;

    int getDeviceType() const override { return eSwitch; }
    std::string getTypeName() const override { return "Switch"; }
    QString getTranslatedTypeName() const override;
    void setDefaults() override;
    // The ports start off; the boot switches the switch ports on.
    void setPower(bool on) override;

    void boot(bool explicitBoot, const std::string& imageName) override;
    COsImage* bootImage(bool explicitBoot, const std::string& imageName);
    void abortBoot() override;
    // Switches the switch ports on again.
    void loadVlanDatabase() override;
};

} // namespace Device
