#include "engine/devices/Switch.h"

#include "engine/catalogue/TranslationDB.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/FlashStore.h"
#include "engine/devices/OsImage.h"
#include "engine/devices/TerminalLine.h"
#include "engine/devices/catalogue/HalvoDeviceDescriptor.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/ports/SwitchPort.h"

namespace Device {

CSwitch::CSwitch(const QString& name)
    : CHalvoDevice(name)
{
    m_hostName = "Switch";
    m_configRegister = kDefaultConfigRegister;
    m_nextConfigRegister = kDefaultConfigRegister;
    m_firstVirtualLine = 1;
    if (CommandSet::CTerminalLineFactory* factory = CommandSet::terminalLineFactory()) {
        for (int number = 5; number <= 15; ++number)
            addLine(factory->createVirtualLine(this, number));
    }
}

CSwitch::~CSwitch()
{
    setPower(false);
    delete m_moduleTree;
}

QString CSwitch::getTranslatedTypeName() const
{
    return CTranslationDB::instance()->text("Switch");
}

void CSwitch::setDefaults()
{
    Simulation::CEngineLock lock;
    CHalvoDevice::setDefaults();
    m_hostName = "Switch";
    for (Port::CPort* port : m_orderedPorts) {
        port->setDefaultSettings();
        if (auto* switchPort = dynamic_cast<Port::CSwitchPort*>(port))
            switchPort->setAccessVlan(1);
    }
}

void CSwitch::setPower(bool on)
{
    Simulation::CEngineLock lock;
    if (on == m_power)
        return;
    if (on) {
        for (Port::CPort* port : m_ports)
            port->setPower(false);
    }
    CHalvoDevice::setPower(on);
    if (on)
        boot(false, std::string());
}

void CSwitch::boot(bool explicitBoot, const std::string& imageName)
{
    Simulation::CEngineLock lock;
    cancelBootTimer();
    m_bootCounter = 1;
    setCurrentImage(findOsImage(eSwitch, "rom"));
    const auto* descriptor = dynamic_cast<const CHalvoDeviceDescriptor*>(getDescriptor());
    if (descriptor) {
        consolePrintln(descriptor->getBootRomText());
        consolePrintln(descriptor->getProcessorLine());
        consolePrintln(descriptor->getModel() + " starting...");
    }
    consolePrintln("Base ethernet MAC Address: " + m_baseMacAddress.toString());
    consolePrintln("Xmodem file system is available.");
    std::uint64_t used = 0;
    for (int i = 0; i < m_flash->getFileCount(); ++i) {
        CImageFile file;
        if (m_flash->findImage(m_flash->getFileNameAt(i), &file) == CFlashStore::eFound) {
            if (const COsImage* image = findOsImage(file.deviceType, file.setName))
                used += image->getImageSize();
        }
    }
    const std::uint64_t available = used < kFlashCapacity ? kFlashCapacity - used : 0;
    consolePrintln("Initializing Flash...\nflashfs[0]: " + std::to_string(m_flash->getFileCount())
        + " files, 0 directories\nflashfs[0]: 0 orphaned files, 0 orphaned directories\nflashfs[0]: Total bytes: "
        + std::to_string(kFlashCapacity) + "\nflashfs[0]: Bytes used: " + std::to_string(used)
        + "\nflashfs[0]: Bytes available: " + std::to_string(available)
        + "\nflashfs[0]: flashfs fsck took 1 seconds.\n...done Initializing Flash.\n");
    consolePrintln("Boot Sector Filesystem (bs:) installed, fsid: 3");
    consolePrintln("Parameter Block Filesystem (pb:) installed, fsid: 4");
    consolePrintln(std::string());
    consolePrintln(std::string());
    if (!explicitBoot && (m_configRegister & 0xF) == 0) {
        consoleSetMode("rommon");
        m_bootCounter = 0;
        return;
    }
    COsImage* image = bootImage(explicitBoot, imageName);
    if (!image) {
        consolePrintln("Boot process failed...");
        consolePrintln(std::string());
        consolePrintln("The system is unable to boot automatically.  The BOOT");
        consolePrintln("environment variable needs to be set to a bootable");
        consolePrintln("image.");
        consoleSetMode("rommon");
        m_bootCounter = 0;
        return;
    }
    if (CommandSet::CTerminalLine* line = getConsoleLine())
        line->clearCommandMode();
    startBootTicks(image);
}

COsImage* CSwitch::bootImage(bool, const std::string& imageName)
{
    const auto* descriptor = dynamic_cast<const CHalvoDeviceDescriptor*>(getDescriptor());
    const std::string platform = descriptor ? descriptor->getPlatform() : std::string();
    if (!imageName.empty())
        m_bootSystems.insert(m_bootSystems.begin(), imageName);
    COsImage* chosen = nullptr;
    std::string chosenPath;
    for (const std::string& entry : m_bootSystems) {
        const std::string path = entry.find(':') != std::string::npos ? entry : "flash:/" + entry;
        CImageFile file;
        const CFlashStore::ELookUp found = m_flash->findImage(path, &file);
        if (found == CFlashStore::eMissing) {
            consolePrintln("Loading \"" + path + "\"..." + path + ": no such file or directory");
        } else if (found == CFlashStore::eFound) {
            COsImage* image = findOsImage(file.deviceType, file.setName);
            if (image && file.deviceType == eSwitch && image->getPlatform() == platform) {
                chosen = image;
                chosenPath = path;
                break;
            }
            consolePrintln("Loading \"" + path + "\"..." + path + ": magic number mismatch: bad mzip file");
        }
        consolePrint("\nError loading \"" + path + "\"\n");
    }
    if (!imageName.empty() && !m_bootSystems.empty())
        m_bootSystems.erase(m_bootSystems.begin());
    for (int i = 0; !chosen && i < m_flash->getFileCount(); ++i) {
        CImageFile file;
        const std::string name = m_flash->getFileNameAt(i);
        if (m_flash->findImage(name, &file) != CFlashStore::eFound || file.deviceType != eSwitch)
            continue;
        COsImage* image = findOsImage(file.deviceType, file.setName);
        if (image && image->getPlatform() == platform) {
            chosen = image;
            chosenPath = "flash:/" + name;
        }
    }
    if (chosen)
        consolePrint("Loading \"" + chosenPath + "\"...\n##");
    return chosen;
}

void CSwitch::abortBoot()
{
    stopBootIntoRomMonitor("Boot process terminated.");
}

void CSwitch::loadVlanDatabase()
{
    for (Port::CPort* port : m_ports) {
        if (dynamic_cast<Port::CSwitchPort*>(port))
            port->setPower(true);
    }
}

} // namespace Device
