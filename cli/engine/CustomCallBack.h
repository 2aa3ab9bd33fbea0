#pragma once

#include <string>

namespace CommandSet {

class CLine;

// An interactive multi-step command ("[confirm]" questions, passwords, dialogues). The line owns its current
// callback; the confirm, dialogue-line and password listeners hand each answer to it.
class CCustomCallBack
{
public:
    explicit CCustomCallBack(CLine& line)
        : m_line(line)
    {
    }
    virtual ~CCustomCallBack() = default;
    CCustomCallBack(const CCustomCallBack&) = delete;
    CCustomCallBack& operator=(const CCustomCallBack&) = delete;

    // Shows the question.
    virtual void prompt() = 0;
    // Takes the entry: the line's typed text, or the confirmation.
    virtual void handleInput() = 0;
    // Ctrl-C, or a refused confirmation.
    virtual void cancel() = 0;

    CLine& getLine() const { return m_line; }

private:
    CLine& m_line;
};

// " (You have open connections) [confirm]", asked by a logout while sessions are open.
class CTerminateTelnetConnectionCallBack : public CCustomCallBack
{
public:
    using CCustomCallBack::CCustomCallBack;
    void prompt() override;
    void handleInput() override;
    void cancel() override;
};

// The console login: the line password, or a local user's name and password.
class CConsoleAuthenticationCallBack : public CCustomCallBack
{
public:
    using CCustomCallBack::CCustomCallBack;
    void prompt() override;
    void promptUserName();
    void handleInput() override;
    void cancel() override;

    bool asksUserName() const { return m_askUserName; }
    const std::string& getUserName() const { return m_userName; }

private:
    bool m_askUserName = false;
    std::string m_userName;
};

} // namespace CommandSet
