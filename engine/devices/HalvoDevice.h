#pragma once

#include "engine/core/MacAddress.h"
#include "engine/core/Timer.h"
#include "engine/devices/LineServices.h"
#include "engine/devices/TerminalLineDevice.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Port {
class CConsole;
class CInterfaceStatus;
} // namespace Port

namespace Device {

class CFlashStore;
class COsImage;

// The base of the devices that run the operating system (routers and switches): what they keep across power
// cycles (startup configuration, register for the next boot, boot-system list, flash), what each boot
// rebuilds (register in use, ROM-monitor variables, the booted image) and the part of the boot that routers
// and switches share: the progress ticks, the completion with the startup configuration or the setup
// dialogue, and the login prompt.
// Its console and virtual lines reach it through CHalvoLineServices.
class CHalvoDevice : public CTerminalLineDevice, public CHalvoLineServices
{
public:
    static constexpr std::int64_t kBootTickMs = 200;
    static constexpr int kBootTicks = 49;
    static constexpr std::uint16_t kIgnoreStartupConfig = 0x0040;

    explicit CHalvoDevice(const QString& name);
    ~CHalvoDevice() override;

    bool isHalvoDevice() const override { return true; }

    // Starts the boot; fromRomMonitor skips the boot field's stop in the ROM monitor or boot loader.
    virtual void boot(bool fromRomMonitor, const std::string& imageName) = 0;
    // Break while booting: into the ROM monitor or boot loader.
    void abortBoot() override = 0;
    // The kind's step after a successful boot, just before the startup configuration applies.
    virtual void loadVlanDatabase() = 0;
    // The kind's neighbour discovery, started when a boot completes; none by default.
    virtual CProcess* getNeighbourDiscovery() const { return nullptr; }
    // The kind's MAC switcher (its static entries are check items); none by default.
    virtual CProcess* getMacSwitcher() const { return nullptr; }
    // The resolver settings; null until the DNS family registers its client.
    CProcess* getDnsClient() const { return m_dnsClient.get(); }

    // Keeps the flash, the startup configuration, both registers, the boot list and the base address.
    void setDefaults() override;
    // Also finds the console port by its name.
    Port::CPort* getPort(const std::string& name) const override;

    // Saving, loading and the check tree of what this part keeps.
    QDomElement serialize(QDomDocument& doc) const override;
    bool deserialize(const QDomElement& engine, QString* error = nullptr) override;
    void keepBootBaseline() override;
    bool showsOnlyBaselineBoot(const QDomElement& engine) const override;
    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    void populate(Activity::CTreeNode* node) override;

    Port::CConsole* getConsolePort() const { return m_consolePort.get(); }
    CommandSet::CTerminalLine* getConsoleLine() const { return getLineAt(0); }
    CFlashStore* getFlash() const { return m_flash.get(); }

    // A "banner motd" line and the lines up to the one that brings its delimiters to two are one entry.
    void setStartupConfig(const std::vector<std::string>& lines);
    const std::vector<std::string>& getStartupConfig() const { return m_startupConfig; }

    bool addBootSystem(const std::string& file);
    bool removeBootSystem(const std::string& file);
    void clearBootSystems() { m_bootSystems.clear(); }
    int getBootSystemCount() const { return static_cast<int>(m_bootSystems.size()); }
    // "out of range." for an index not below the count.
    std::string getBootSystemAt(unsigned index) const;

    bool setRommonVariable(const std::string& name, const std::string& value);
    bool unsetRommonVariable(const std::string& name);
    // The value, or the empty text when the name is not set.
    std::string getRommonVariable(const std::string& name) const override;
    std::pair<std::string, std::string> getRommonVariableAt(int index) const;
    int getRommonVariableCount() const { return static_cast<int>(m_rommonVariables.size()); }

    std::uint16_t getConfigRegister() const { return m_configRegister; }
    std::uint16_t getNextConfigRegister() const { return m_nextConfigRegister; }
    void setNextConfigRegister(std::uint16_t value);
    // The register in use: a boot copies the next one into it, the ROM monitor's confreg sets it.
    void setConfigRegister(std::uint16_t value) { m_configRegister = value; }
    bool ignoresStartupConfig() const { return (m_configRegister & kIgnoreStartupConfig) != 0; }

    // Stores the text with character 3 as its first and last character; an empty text clears the banner.
    void setBannerMotd(const std::string& text);
    std::string getBannerMotd() const override { return m_bannerMotd; }

    // A router or switch proper (type code 0 or 1), not a kind built on one.
    bool isPlainRouterOrSwitch() const override;
    // Only a router keeps local users; this part has none.
    bool acceptsLocalLogin(const std::string&, const std::string&) const override { return false; }
    // Raised by the ROM monitor after each executed line; 1 on a new device.
    unsigned getRommonCommandCount() const override { return m_rommonCommandCount; }
    void incrementRommonCommandCount() override { ++m_rommonCommandCount; }
    char getBannerDelimiter() const { return m_bannerDelimiter; }

    void setHostName(const std::string& name);
    void setEnablePassword(const std::string& text, int type);
    void setTimeZone(const std::string& name, std::int16_t hours, std::int16_t minutes);
    const std::string& getTimeZoneName() const { return m_timeZoneName; }
    std::int16_t getTimeZoneHours() const { return m_timeZoneHours; }
    std::int16_t getTimeZoneMinutes() const { return m_timeZoneMinutes; }
    void setPasswordEncryption(bool on) { m_passwordEncryption = on; }
    bool isPasswordEncryption() const { return m_passwordEncryption; }
    // Also the burned-in address of every VLAN interface of the device.
    // Also tells the kind (baseMacAddressChanged).
    void setBaseMacAddress(const std::string& mac);
    const CMacAddress& getBaseMacAddress() const { return m_baseMacAddress; }
    std::uint16_t getFirstVirtualLineNumber() const { return m_firstVirtualLine; }

    int getBootCounter() const { return m_bootCounter; }
    bool isBooting() const { return m_bootCounter != 0; }
    // The image booted last, or null (ROM monitor, boot loader, off).
    COsImage* getCurrentImage() const { return m_currentImage; }
    // Makes the image current; its command set runs the device's lines.
    void setCurrentImage(COsImage* image);

    // An empty line, "Press RETURN to get started!", an empty line; the console line waits for RETURN.
    void printLoginPrompt();

    // The file-transfer client of the copy commands and the telnet server of the virtual lines.
    CProcess* getTftpClient() const { return m_tftpClient.get(); }
    CProcess* getTelnetServer() const { return m_telnetServer.get(); }

protected:
    // The kinds call it once their UDP exists, and drop the client (m_dnsClient.reset()) before UDP goes.
    void createDnsClient(CProcess* udp);
    // Builds the TFTP client and the telnet server; the kinds call it once their TCP and UDP exist.
    void buildApplicationServices();
    // After the kind's TCP and UDP forgot their state: transfers are aborted, the telnet server listens again.
    void restartApplicationServices();
    // Before the kind's TCP and UDP go.
    void destroyApplicationServices();
    // The base MAC address changed; the kind passes it to its processes.
    virtual void baseMacAddressChanged() { }
    // The first tick of an image's boot, 200 ms from now; the kind has printed "##".
    void startBootTicks(COsImage* image);
    void cancelBootTimer();
    void onBootTick(COsImage* image);
    void completeBoot(COsImage* image);
    void clearRommonVariables() { m_rommonVariables.clear(); }
    // Prints on the console line and flushes, when there is one.
    void consolePrint(const std::string& text);
    // Ends the console's current screen line when text stands on it.
    void consoleEndLine();
    void consolePrintln(const std::string& text);
    void consoleSetMode(const std::string& mode);
    // Stops a boot on the console: the message, then the ROM monitor's prompt.
    void stopBootIntoRomMonitor(const std::string& message);
    // The router's completion runs the setup dialogue; the switch shows the login prompt.
    virtual bool runsSetupWithoutConfig() const { return false; }

    std::unique_ptr<Port::CConsole> m_consolePort;
    std::unique_ptr<Port::CInterfaceStatus> m_interfaceStatus;
    std::unique_ptr<CProcess> m_dnsClient;
    std::unique_ptr<CFlashStore> m_flash;
    std::unique_ptr<CProcess> m_tftpClient;
    std::unique_ptr<CProcess> m_telnetServer;
    std::vector<std::string> m_startupConfig;
    std::vector<std::string> m_bootSystems;
    std::uint16_t m_configRegister = 0;
    std::uint16_t m_nextConfigRegister = 0;
    CTimerHandle m_bootTimer;
    int m_bootCounter = 0;
    std::map<std::string, std::string> m_rommonVariables;
    unsigned m_rommonCommandCount = 1;
    std::uint16_t m_firstVirtualLine = 0;
    std::string m_bannerMotd;
    char m_bannerDelimiter = ' ';
    std::string m_timeZoneName;
    std::int16_t m_timeZoneHours = 0;
    std::int16_t m_timeZoneMinutes = 0;
    CMacAddress m_baseMacAddress;
    bool m_passwordEncryption = false;
    COsImage* m_currentImage = nullptr; // registered, not owned
    COsImage* m_bootingImage = nullptr; // the image the pending boot timer carries
    // The element as the document last counted as saved, mid-boot, and as that boot ended; empty when no
    // boot was under way then.
    QString m_bootBaseline;
    QString m_bootedBaseline;
};

} // namespace Device
