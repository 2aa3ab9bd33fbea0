#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace CommandSet {

class CLine;
class CCommandSet;

// The words a handler receives, one or more per matched node, in the order typed:
// - a keyword node gives its keyword as written in the tree (not the typed abbreviation);
// - a range node gives the number in plain decimal;
// - "WORD" the word as typed (the text between the quotes for a quoted word), "LINE" the rest of the line,
//   "A.B.C.D", "H.H.H", "hh:mm:ss" and "MONTH" the word as typed.
// An interface name arrives as several words: the type keyword, then the slot with "/" appended, the port
// with "." appended and the sub-interface number; "interface fa0/1" gives "interface", "FastEthernet", "0/",
// "1.", "0" and "interface fa0/1.5" gives the same with "5" last. A port typed without a sub-interface is
// given sub-interface "0".
using CWords = std::vector<std::string>;

// A command's handler: the collected words and the line the command was typed on. It prints on the line
// (println, flushOutput) and switches modes (setMode); it reaches the device with getDevice and keeps what a
// sub-mode configures on the line by key (port names, list names, process ids).
using Handler = std::function<void(const CWords& words, CLine& line)>;

// The outcome of a walk over a typed line.
struct CParseResult
{
    enum ECode { eDone = 0, eAmbiguous = 1, eInvalid = 2, eIncomplete = 3, eNotSupported = 4 };

    int m_code = eDone;
    const class CCommand* m_node = nullptr;
    int m_end = -1;
    int m_errorColumn = -1;

    void setCode(int code)
    {
        m_code = code;
        m_node = nullptr;
        m_end = -1;
        m_errorColumn = -1;
    }
};

// What a typed line is parsed for.
enum EParseKind { eExecute = 0, eWordHelp = 1, eHelp = 2, eComplete = 3 };

// One word of a command: a keyword, a range ("<0-24>") or an argument token ("WORD", "LINE", "A.B.C.D",
// "H.H.H", "hh:mm:ss", "MONTH"). A node may have several parents (the "no" forms share the command's children);
// trees are built at start-up and only read afterwards.
class CCommand
{
public:
    // A range keyword takes its bounds here; a malformed one throws.
    CCommand(const std::string& keyword, const std::string& help);
    CCommand(const CCommand&) = delete;
    virtual ~CCommand();

    // Copies every field; the two nodes then share one children list.
    CCommand& operator=(const CCommand& other);

    void addChild(CCommand* node);
    CCommand* addCommand(const std::string& keyword, const std::string& help);
    CCommand* addCommandJoinable(const std::string& keyword, const std::string& help);
    CCommand* addCommandSlotted(const std::string& keyword, const std::string& help);
    CCommand* addCommandDotted(const std::string& keyword, const std::string& help);
    void addChildrenOf(const CCommand& other);
    void setAllowSlash(bool on) { m_slotted = on; }
    void setAllowDot(bool on) { m_dotted = on; }

    CCommand* findChild(const std::string& keyword) const;
    // Throws when there is no such child.
    CCommand& operator[](const std::string& keyword) const;

    CCommand* setEnterHandler(Handler handler);
    void setHiddenFromHelp(bool on) { m_hidden = on; }
    void setHelpOnly(bool on) { m_helpOnly = on; }
    void setSortChildren(bool on) { m_sorted = on; }
    void setHelpHeader(const std::string& header) { m_header = header; }

    std::string getName() const { return m_keyword; }
    const std::string& getKeyword() const { return m_keyword; }
    const std::string& getHelp() const { return m_help; }
    const std::string& getHelpHeader() const { return m_header; }
    const std::vector<CCommand*>& getChildren() const { return *m_children; }
    std::size_t getMaxChildLength() const { return m_maxChildLength; }
    bool isHelpOnly() const { return m_helpOnly; }
    bool isHidden() const { return m_hidden; }
    bool isSorted() const { return m_sorted; }
    bool isJoinable() const { return m_joinable; }
    bool isSlotted() const { return m_slotted; }
    bool isDotted() const { return m_dotted; }
    bool isRange() const { return !m_keyword.empty() && m_keyword[0] == '<'; }
    bool hasHandler() const { return static_cast<bool>(m_enter); }
    std::int32_t getLow() const { return m_low; }
    std::uint32_t getHigh() const { return m_high; }
    int getRefCount() const { return m_refCount; }

    // Runs the handler without parsing; throws when there is none.
    void enter(const CWords& words, CLine& line) const;

    // The walk from this node (see the parse kinds). Callers pass the line's current mode, position 0, no
    // words, retried false.
    void parse(CParseResult& result, const std::string& text, int position, CWords& words, CLine& line,
        int kind, bool retried, bool exactOnly) const;
    void parseNextWord(CParseResult& result, const std::string& text, int position, CWords& words, CLine& line,
        int kind, bool retried, bool exactOnly) const;
    void matchWord(CParseResult& result, const std::string& text, int position, CWords& words, CLine& line,
        int kind, bool exactOnly) const;
    void listHelp(CParseResult& result, const std::string& text, int position, CWords& words, CLine& line) const;
    void listWordHelp(
        CParseResult& result, const std::string& text, int position, CWords& words, CLine& line) const;
    void completeWord(
        CParseResult& result, const std::string& text, int position, CWords& words, CLine& line) const;

    // Whether a number word fits this range node.
    bool acceptsNumber(const std::string& word, std::string* collected) const;

private:
    void releaseChildren();

    std::string m_keyword;
    std::string m_help;
    bool m_helpOnly = false;
    bool m_hidden = false;
    bool m_sorted = true;
    Handler m_enter;
    std::shared_ptr<std::vector<CCommand*>> m_children;
    std::size_t m_maxChildLength = 0;
    std::string m_header;
    std::int32_t m_low = 0;
    std::uint32_t m_high = 0;
    bool m_joinable = false;
    bool m_slotted = false;
    bool m_dotted = false;
    int m_refCount = 0;
};

// The argument rules of "hh:mm:ss" and "MONTH".
bool isTimeArgument(const std::string& word);
bool isMonthArgument(const std::string& word);
// True for the argument tokens that match by rule, not by letters.
bool isArgumentToken(const std::string& keyword);

} // namespace CommandSet
