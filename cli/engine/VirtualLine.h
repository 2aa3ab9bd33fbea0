#pragma once

#include "cli/engine/Line.h"

#include <string>

namespace CommandSet {

class CLineConnection;

// A virtual terminal line ("vty0" and up), the line a telnet session lands on; it runs the caller's login
// and writes to the session's connection.
class CVirtualLine : public CLine, public Telnet::CServerLine
{
public:
    CVirtualLine(Device::CTerminalLineDevice* device, int number);
    ~CVirtualLine() override;

    unsigned getLineNumber() const { return static_cast<unsigned>(getNumber()); }

    // Binds a telnet session (the connection is not owned); the server clears it before the connection goes.
    void setConnection(CLineConnection* connection) { m_connection = connection; }
    CLineConnection* getConnection() const { return m_connection; }
    void clearSession();

    void reset() override;
    void write(const std::string& text) override;
    void writeLine(const std::string& text) override;
    void eraseLine() override;
    void showPrompt() override;
    void checkTimeout() override;

    bool hasCaller() const override { return m_connection != nullptr; }
    std::string getCallerAccessList() const override;
    void bindCaller(CLineConnection* connection) override;
    void unbindCaller(const CLineConnection* connection, bool closed) override;
    void startCallerLogin() override;
    std::string getCallerPrompt() const override { return getPrompt(); }
    bool isCallerLoggedIn() const override { return getLoginState() == 3; }
    void receiveFromCaller(const std::string& text) override;

    // A character received for a logged-in session.
    void receiveKey(char key);
    // Echoes the cursor, history, erase and Enter keys back to the client's terminal.
    void relayKey(char key);
    void addUserNameText(const std::string& text);
    void addPasswordText(const std::string& text);
    const std::string& getTypedUserName() const { return m_typedUserName; }
    const std::string& getTypedPassword() const { return m_typedPassword; }
    // Forgets what was typed at the login prompts.
    void clearTypedLogin()
    {
        m_typedUserName.clear();
        m_typedPassword.clear();
    }

private:
    void applyDefaults();
    // The answer typed at a login prompt; a complete answer is checked.
    void checkCallerLogin(const std::string& text);

    std::string m_typedUserName;
    std::string m_typedPassword;
    CLineConnection* m_connection = nullptr;
};

} // namespace CommandSet
