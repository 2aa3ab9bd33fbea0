#pragma once

#include "engine/devices/Device.h"

#include <memory>
#include <string>
#include <vector>

namespace CommandSet {
class CCommandSet;
class CTerminalLine;
} // namespace CommandSet

namespace Device {

// A device a user can type at: it owns its terminal lines (line 0 the console line, then the virtual lines
// that telnet sessions use), the host name its prompts show, the command set its lines run and the
// privileged-mode passwords.
class CTerminalLineDevice : public CDevice
{
public:
    // Creates the console line and the virtual lines 0 to 4 through the installed line factory.
    explicit CTerminalLineDevice(const QString& name);
    ~CTerminalLineDevice() override;

    // Adds the "Enable Secret" item on devices that run the operating system.
    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    void populate(Activity::CTreeNode* node) override;
    // Forgets the host name and both passwords and resets every line.
    void setDefaults() override;

    // Appends a line; the device owns it from then on. Null is ignored.
    void addLine(CommandSet::CTerminalLine* line);
    int getLineCount() const { return static_cast<int>(m_lines.size()); }
    // The line at the index (0 the console line); null outside the list.
    CommandSet::CTerminalLine* getLineAt(int index) const;
    // The virtual line with that number, or null.
    CommandSet::CTerminalLine* getVirtualLine(int number) const;

    // Writes the text on every line that takes log output and flushes those lines.
    void printToLines(const std::string& text);
    // printToLines when the protocol's debug switch is on.
    void printDebug(bool enabled, const std::string& text);

    const std::string& getHostName() const { return m_hostName; }
    CommandSet::CCommandSet* getCurrentCommandSet() const { return m_commandSet; }
    void setCurrentCommandSet(CommandSet::CCommandSet* commandSet) { m_commandSet = commandSet; }

    const std::string& getEnablePassword() const { return m_enablePassword; }
    // 0: stored as typed; 7: stored in the reversible line-password encoding.
    int getEnablePasswordType() const { return m_enablePasswordType; }
    // An MD5-crypt text ("$1$..."), empty when none.
    const std::string& getEnableSecret() const { return m_enableSecret; }
    // Stores the text unchanged: the command handlers hash a typed secret themselves.
    void setEnableSecret(const std::string& secret) { m_enableSecret = secret; }

    // True on the devices that run the operating system (routers and switches), which check their enable
    // secret in an activity.
    virtual bool isHalvoDevice() const { return false; }

protected:
    std::string m_hostName;
    CommandSet::CCommandSet* m_commandSet = nullptr; // not owned
    std::vector<std::unique_ptr<CommandSet::CTerminalLine>> m_lines; // index 0 the console line
    int m_enablePasswordType = 0;
    std::string m_enablePassword;
    std::string m_enableSecret;
};

} // namespace Device
