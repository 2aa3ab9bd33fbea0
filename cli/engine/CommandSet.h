#pragma once

#include "cli/engine/Command.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Device {
class CTerminalLineDevice;
}

namespace CommandSet {

class CKeyListener;

using LineCallBack = std::function<void(CLine& line)>;

// A mode of a command set: the root of its command tree, with its prompt template ("[[NAME]]#"), the key
// listener that serves a line in it (owned), its parent for commands it does not know, and the callbacks run
// when a line enters or leaves it. Every set that adds a mode holds it; the builder's own hold is never given
// back, so a mode outlives the sets that share it.
class CCommandMode : public CCommand
{
public:
    explicit CCommandMode(const std::string& name);
    ~CCommandMode() override;

    // Copies the tree part (sharing the children) and every mode field; the key listener is not copied, as
    // each mode owns its own.
    CCommandMode& operator=(const CCommandMode& other);

    void setPrompt(const std::string& prompt) { m_prompt = prompt; }
    const std::string& getPrompt() const { return m_prompt; }
    // The mode takes ownership.
    void setKeyListener(CKeyListener* listener);
    CKeyListener* getKeyListener() const { return m_keyListener.get(); }
    void setCommandSet(CCommandSet* set) { m_commandSet = set; }
    CCommandSet* getCommandSet() const { return m_commandSet; }
    void setParentMode(CCommandMode* mode) { m_parentMode = mode; }
    CCommandMode* getParentMode() const { return m_parentMode; }
    void setEnterCallBack(LineCallBack callBack) { m_enterCallBack = std::move(callBack); }
    const LineCallBack& getEnterCallBack() const { return m_enterCallBack; }
    void setExitCallBack(LineCallBack callBack) { m_exitCallBack = std::move(callBack); }
    const LineCallBack& getExitCallBack() const { return m_exitCallBack; }

    void hold() { ++m_holders; }
    // Gives back one hold; true when none is left.
    bool release() { return --m_holders <= 0; }
    int getHolders() const { return m_holders; }

private:
    std::string m_prompt;
    std::unique_ptr<CKeyListener> m_keyListener;
    CCommandSet* m_commandSet = nullptr;
    CCommandMode* m_parentMode = nullptr;
    LineCallBack m_enterCallBack;
    LineCallBack m_exitCallBack;
    int m_holders = 1;
};

// The command language of one operating-system image: its modes in the order added. Sets are registered once
// at start-up under (device type, name) and read-only afterwards.
class CCommandSet
{
public:
    explicit CCommandSet(const std::string& name);
    CCommandSet(const CCommandSet&) = delete;
    CCommandSet& operator=(const CCommandSet&) = delete;
    virtual ~CCommandSet();

    // Throws for a null mode.
    void addMode(CCommandMode* mode);
    // The first mode of exactly that name, or null.
    CCommandMode* getMode(const std::string& name) const;
    const std::vector<CCommandMode*>& getModes() const { return m_modes; }
    const std::string& getName() const { return m_name; }
    void setVersion(const std::string& version) { m_version = version; }
    const std::string& getVersion() const { return m_version; }

    using Key = std::pair<int, std::string>;
    static std::map<Key, CCommandSet*>& getCommandSets();
    // The registry keeps the set until deleteCommandSets; a key already present throws.
    static void addCommandSet(int deviceType, const std::string& name, CCommandSet* set);
    static CCommandSet* getCommandSet(int deviceType, const std::string& name);
    static void deleteCommandSets();

private:
    std::string m_name;
    std::vector<CCommandMode*> m_modes;
    std::string m_version;
};

// The set of one of the maker's router and switch images, with its version data and image callbacks.
class CQelCommandSet : public CCommandSet
{
public:
    using ConfigWriter = std::function<std::vector<std::string>(Device::CTerminalLineDevice& device)>;

    CQelCommandSet(const std::string& name, const std::string& version, const std::string& versionBanner,
        const std::string& platform, const std::string& imageName, std::uint32_t imageSize);

    void setBootBannerCallBack(LineCallBack callBack) { m_bootBannerCallBack = std::move(callBack); }
    const LineCallBack& getBootBannerCallBack() const { return m_bootBannerCallBack; }
    void setShowVersionCallBack(LineCallBack callBack) { m_showVersionCallBack = std::move(callBack); }
    const LineCallBack& getShowVersionCallBack() const { return m_showVersionCallBack; }
    void setRunningConfigWriter(ConfigWriter writer) { m_runningConfigWriter = std::move(writer); }
    const ConfigWriter& getRunningConfigWriter() const { return m_runningConfigWriter; }
    std::uint32_t getImageSize() const { return m_imageSize; }
    const std::string& getPlatform() const { return m_platform; }
    const std::string& getVersionBanner() const { return m_versionBanner; }
    const std::string& getImageName() const { return m_imageName; }

    // Runs configuration text on the line as typed commands in global configuration mode, with its output
    // suppressed, and returns the line to the mode it was in. Answers the lines that the tree did not accept
    // or whose handler failed, in order; the other lines still run.
    static std::vector<std::string> applyStartupConfig(CLine& line, const std::vector<std::string>& lines);

private:
    LineCallBack m_bootBannerCallBack;
    LineCallBack m_showVersionCallBack;
    ConfigWriter m_runningConfigWriter;
    std::uint32_t m_imageSize;
    std::string m_platform;
    std::string m_versionBanner;
    std::string m_imageName;
};

} // namespace CommandSet
