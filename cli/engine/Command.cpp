/*
 * Matches a typed line against a tree of keyword nodes, one word per level, and then runs a
 * handler, lists help or completes the last word. A node's parse skips blanks and picks the
 * action; while words remain, parseNextWord has matchWord choose a child and calls that child's
 * parse on the text behind the word. The same result, word list and line object travel down the
 * whole descent, so each level adds to what the level above left. Nodes are counted by the child
 * lists that hold them, and assigned nodes share one list.
 */
#include "cli/engine/Command.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "engine/core/Conversions.h"
#include "engine/core/Exception.h"
#include "engine/core/IpAddress.h"
#include "engine/core/MacAddress.h"

#include <algorithm>
#include <array>

namespace CommandSet {
namespace {

// Looked up by its exact text: after a dot, matchWord and listHelp find the sub-interface child
// only if it was added with this very keyword.
constexpr char kSubInterfaceRange[] = "<0-4294967295>";
constexpr char kPortRange[] = "<0-24>";
// The order is a priority. matchWord tries these from left to right and takes the first that fits,
// so a WORD child wins over an A.B.C.D child of the same node.
const std::array<const char*, 6> kArgumentTokens = { "WORD", "LINE", "A.B.C.D", "H.H.H", "hh:mm:ss", "MONTH" };

// Empty text fails, which spares callers a separate check before they convert the digits.
bool allDigits(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool endsWith(const std::string& text, char c)
{
    return !text.empty() && text.back() == c;
}

// The shared leading characters of two texts.
std::size_t sharedLength(const std::string& a, const std::string& b)
{
    const std::size_t position = diff(a, b);
    return position == kNoPosition ? a.size() : position;
}

// Four numbers from 0 to 255 and nothing else.
bool isCompleteDottedQuad(const std::string& word)
{
    return std::count(word.begin(), word.end(), '.') == 3 && !endsWith(word, '.') && CIpAddress::isDottedQuad(word);
}

// WORD reaches the last return and takes any text. LINE never gets this far from matchWord, which
// handles it before asking.
bool argumentFits(const std::string& token, const std::string& word)
{
    if (token == "A.B.C.D")
        return CIpAddress::isValidAddress(word);
    if (token == "H.H.H")
        return CMacAddress::isValid(word);
    if (token == "hh:mm:ss")
        return isTimeArgument(word);
    if (token == "MONTH")
        return isMonthArgument(word);
    return true;
}

} // namespace

bool isArgumentToken(const std::string& keyword)
{
    return std::find(kArgumentTokens.begin(), kArgumentTokens.end(), keyword) != kArgumentTokens.end();
}

// Reads up to three fields split at colons, the first at most 23 and the others at most 59. Fewer
// fields are enough: "12" and "12:30" pass, "24:00" fails on its first field and an empty word has
// none.
bool isTimeArgument(const std::string& word)
{
    std::size_t i = 0;
    int fields = 0;
    while (i < word.size() && fields < 3) {
        // Stepping past the first character at once means an empty field is cut as ":" and then
        // fails the digit test.
        const std::size_t start = i++;
        while (i < word.size() && word[i] != ':')
            ++i;
        const std::string field = word.substr(start, i - start);
        // Nine digits fit an unsigned long even where it has 32 bits, so stoul can't overflow.
        if (!allDigits(field) || field.size() > 9)
            return false;
        const unsigned long value = std::stoul(field);
        if ((fields == 0 && value > 23) || value > 59)
            return false;
        ++fields;
        if (i < word.size())
            ++i;
    }
    return fields > 0;
}

// Accepts a month's name or its beginning from three letters on, in either case: "Sept" passes,
// while "ma" is too short to tell March from May.
bool isMonthArgument(const std::string& word)
{
    static const std::array<const char*, 12> months = { "january", "february", "march", "april", "may", "june",
        "july", "august", "september", "october", "november", "december" };
    if (word.size() < 3)
        return false;
    const std::string lower = toLower(word);
    return std::any_of(months.begin(), months.end(), [&lower](const char* month) {
        return std::string(month).compare(0, lower.size(), lower) == 0 && lower.size() <= std::string(month).size();
    });
}

CCommand::CCommand(const std::string& keyword, const std::string& help)
    : m_keyword(keyword)
    , m_help(help)
    , m_children(std::make_shared<std::vector<CCommand*>>())
{
    // Only a range keyword is taken apart here. "<0-24>" has one dash and gives 0 and 24; in
    // "<-5-10>" the first dash is the sign of the low bound and the second divides, giving -5 and
    // 10.
    if (!isRange())
        return;
    static const char kBadRange[] = "CCommand::CCommand(): range command invalid format";
    const std::size_t dash = keyword.find('-');
    // Asks for at least one character between the dash and the closing bracket, so "<0->" is
    // refused.
    if (dash == std::string::npos || dash + 2 >= keyword.size())
        throw Util::CEngineException(kBadRange);
    const std::size_t second = keyword.find('-', dash + 1);
    const std::size_t highStart = (second == std::string::npos ? dash : second) + 1;
    const std::string high = trim(keyword.substr(highStart, keyword.size() - 1 - highStart));
    if (second == std::string::npos) {
        m_low = static_cast<std::int32_t>(fromString<std::uint32_t>(trim(keyword.substr(1, dash - 1))));
    } else {
        m_low = fromString<std::int32_t>(trim(keyword.substr(1, second - 1)));
    }
    // The high bound is unsigned because ranges such as "<0-4294967295>" don't fit a signed 32-bit
    // number.
    m_high = fromString<std::uint32_t>(high);
}

CCommand::~CCommand()
{
    releaseChildren();
}

// Gives up this node's hold on its children. While another node shares the list nothing happens;
// the last holder lowers each child's count and deletes those that reach zero, which in turn
// release their own children. Nodes in a list must therefore come from new.
void CCommand::releaseChildren()
{
    if (!m_children || m_children.use_count() > 1)
        return;
    // The list is emptied before the first delete, so the loop walks a local vector that nothing
    // run by a child's destructor can change.
    std::vector<CCommand*> children = std::move(*m_children);
    m_children->clear();
    for (CCommand* child : children) {
        // A node that is its own child (a number that may repeat) holds no reference on itself.
        if (child != this && --child->m_refCount == 0)
            delete child;
    }
}

// Makes this node share the other's child list instead of copying it: a child added through one of
// them later is found through both.
CCommand& CCommand::operator=(const CCommand& other)
{
    // Without this check a node assigned to itself would release its own children first.
    if (this == &other)
        return *this;
    // Must come before m_children is overwritten, or the old children's counts would never go
    // down.
    releaseChildren();
    m_keyword = other.m_keyword;
    m_help = other.m_help;
    m_helpOnly = other.m_helpOnly;
    m_hidden = other.m_hidden;
    m_sorted = other.m_sorted;
    m_enter = other.m_enter;
    m_children = other.m_children;
    m_maxChildLength = other.m_maxChildLength;
    m_header = other.m_header;
    m_low = other.m_low;
    m_high = other.m_high;
    m_joinable = other.m_joinable;
    m_slotted = other.m_slotted;
    m_dotted = other.m_dotted;
    m_refCount = other.m_refCount;
    return *this;
}

// Adds the node and takes a reference on it; null is ignored. The longest keyword is tracked here
// because listHelp sets its column width from it.
void CCommand::addChild(CCommand* node)
{
    if (!node)
        return;
    std::vector<CCommand*>& children = *m_children;
    // Walks back from the end past greater keywords, so "b" added to "a", "c" lands between them
    // and equal keywords stay in the order they were added.
    if (m_sorted && !children.empty()) {
        auto position = children.end();
        while (position != children.begin() && (*(position - 1))->m_keyword > node->m_keyword)
            --position;
        children.insert(position, node);
    } else {
        children.push_back(node);
    }
    // A node that counted itself could never drop to zero.
    if (node != this)
        ++node->m_refCount;
    m_maxChildLength = std::max(m_maxChildLength, node->m_keyword.size());
}

// The new node belongs to this node's child list; the returned pointer is for building further and
// must not be deleted by the caller.
CCommand* CCommand::addCommand(const std::string& keyword, const std::string& help)
{
    auto* node = new CCommand(keyword, help);
    addChild(node);
    return node;
}

// The mark goes on this node, not on the new child: it tells matchWord that a word typed here may
// run straight into a number, as in "fa0".
CCommand* CCommand::addCommandJoinable(const std::string& keyword, const std::string& help)
{
    m_joinable = true;
    return addCommand(keyword, help);
}

// Marks this node so that the number typed here is expected to be followed by a slash and another
// number, as in "0/1".
CCommand* CCommand::addCommandSlotted(const std::string& keyword, const std::string& help)
{
    m_slotted = true;
    return addCommand(keyword, help);
}

// Marks this node so that the number typed here may be followed by a dot and a sub-interface
// number. Unlike the slash of a slotted node, the dot may be left out.
CCommand* CCommand::addCommandDotted(const std::string& keyword, const std::string& help)
{
    m_dotted = true;
    return addCommand(keyword, help);
}

// The nodes are shared, not cloned, and each gains a reference.
void CCommand::addChildrenOf(const CCommand& other)
{
    // Works on a copy of the list, since both nodes may share one vector and addChild would grow
    // it during the loop.
    const std::vector<CCommand*> children = *other.m_children;
    for (CCommand* child : children)
        addChild(child);
}

// Compares the whole keyword, case included; abbreviations are the business of matchWord. Gives
// null when there is none.
CCommand* CCommand::findChild(const std::string& keyword) const
{
    for (CCommand* child : *m_children) {
        if (child->m_keyword == keyword)
            return child;
    }
    return nullptr;
}

CCommand& CCommand::operator[](const std::string& keyword) const
{
    CCommand* child = findChild(keyword);
    if (!child)
        throw Util::CEngineException("CCommand[]: command not found");
    return *child;
}

// Replaces any earlier handler and returns the node, so that calls can be chained while the tree
// is built.
CCommand* CCommand::setEnterHandler(Handler handler)
{
    m_enter = std::move(handler);
    return this;
}

void CCommand::enter(const CWords& words, CLine& line) const
{
    if (!m_enter)
        throw Util::CEngineException("CCommand::m_enter not defined.");
    m_enter(words, line);
}

// Tells whether the word is a number within this node's range. If so, and collected is given, it
// receives the number written afresh and not the text as typed; otherwise it is left alone.
bool CCommand::acceptsNumber(const std::string& word, std::string* collected) const
{
    // 64 bits hold both a negative low bound and an unsigned 32-bit high one, so the comparisons
    // below need no mixed signs.
    std::int64_t value = 0;
    try {
        if (word.find('-') != std::string::npos && m_low < 0)
            value = fromString<std::int32_t>(word);
        else
            value = fromString<std::uint32_t>(word);
    } catch (const Util::CInvalidConversion&) {
        return false;
    }
    if (value < static_cast<std::int64_t>(m_low) || value > static_cast<std::int64_t>(m_high))
        return false;
    if (collected)
        *collected = std::to_string(value);
    return true;
}

// Handles the text from position on at this node. The retried flag says that the line failed in
// the current mode and is being tried in its parent.
void CCommand::parse(CParseResult& result, const std::string& text, int position, CWords& words, CLine& line,
    int kind, bool retried, bool exactOnly) const
{
    const int length = static_cast<int>(text.size());
    while (position < length && text[static_cast<std::size_t>(position)] == ' ')
        ++position;
    // No blank ahead means the last word, or nothing after a closing blank, and only there do word
    // help and completion apply. For "show ip" the first call sees a blank and descends; the call
    // at "ip" answers.
    const bool blankFollows = position < length && text.find(' ', static_cast<std::size_t>(position)) != std::string::npos;
    if (!blankFollows) {
        if (kind == eWordHelp) {
            listWordHelp(result, text, position, words, line);
            return;
        }
        if (kind == eComplete) {
            completeWord(result, text, position, words, line);
            return;
        }
    }
    if (position < length) {
        parseNextWord(result, text, position, words, line, kind, retried, exactOnly);
        return;
    }
    // All words are matched. A line that matched in the parent mode moves the session there before
    // the handler runs.
    if (retried && line.getCurrentMode())
        line.setCommandMode(line.getCurrentMode()->getParentMode(), false);
    if (kind == eHelp) {
        listHelp(result, text, position, words, line);
        return;
    }
    // A leaf without a handler is reported as not supported, a node with children as a command
    // that needs more words.
    if (!m_enter) {
        result.setCode(m_children->empty() ? CParseResult::eNotSupported : CParseResult::eIncomplete);
        return;
    }
    m_enter(words, line);
    result.setCode(CParseResult::eDone);
}

void CCommand::parseNextWord(CParseResult& result, const std::string& text, int position, CWords& words,
    CLine& line, int kind, bool retried, bool exactOnly) const
{
    matchWord(result, text, position, words, line, kind, exactOnly);
    if (result.m_code == CParseResult::eAmbiguous) {
        if (retried && line.getCurrentMode())
            line.setCommandMode(line.getCurrentMode()->getParentMode(), false);
        return;
    }
    if (result.m_code == CParseResult::eInvalid) {
        // The parent mode is tried once only: a failure there doesn't go on to its own parent.
        if (retried)
            return;
        const CCommandMode* mode = line.getCurrentMode();
        if (kind == eExecute && mode && mode->getParentMode()) {
            CParseResult again;
            CWords fresh;
            // Starts again from the first character with an empty word list, because the words
            // collected so far belong to this mode's tree.
            mode->getParentMode()->parse(again, text, 0, fresh, line, eExecute, true, exactOnly);
            // Anything but an invalid result replaces the first one, so an incomplete or ambiguous
            // command of the parent is reported as such. If the parent fails too, the error column
            // of the current mode stands.
            if (again.m_code != CParseResult::eInvalid) {
                result = again;
                return;
            }
        }
        // A "no" line may carry words that the tree doesn't know: the handler of the last node
        // matched runs with the words collected up to here.
        if (kind == eExecute && m_enter && !words.empty() && words.front() == "no") {
            m_enter(words, line);
            result.setCode(CParseResult::eDone);
        }
        return;
    }
    if (result.m_code != CParseResult::eDone || !result.m_node)
        return;
    // A word that reaches the end of the line is still being typed, so help and completion are
    // answered among this node's children and not those of the match.
    const bool atEnd = result.m_end >= static_cast<int>(text.size());
    if (atEnd && kind == eWordHelp) {
        listWordHelp(result, text, position, words, line);
        return;
    }
    if (atEnd && kind == eComplete) {
        completeWord(result, text, position, words, line);
        return;
    }
    const CCommand* next = result.m_node;
    // The extra 1 steps over the blank, slash, dot or closing quote at m_end. For a joined word
    // matchWord sets m_end one short, so that the step lands on the digit.
    next->parse(result, text, result.m_end + 1, words, line, kind, retried, exactOnly);
}

// Picks the child for the word at position, in three steps: cut the word at a digit, slash or dot
// where this node allows it, compare it with keywords and ranges, and only then try the argument
// tokens. Success sets the node and the end and appends to words.
void CCommand::matchWord(CParseResult& result, const std::string& text, int position, CWords& words, CLine& line,
    int kind, bool exactOnly) const
{
    result.setCode(CParseResult::eDone);
    const int length = static_cast<int>(text.size());
    const auto p = static_cast<std::size_t>(position);
    std::size_t blank = text.find(' ', p);
    int end = blank == std::string::npos ? length : static_cast<int>(blank);
    std::string typed = trim(text.substr(p, static_cast<std::size_t>(end) - p));
    const bool reachesLineEnd = end >= length;

    if (m_joinable) {
        const std::size_t digit = indexOfDigit(typed, 0);
        // "fa0/1" at position 0 becomes "fa" with end 1, and the next parse starts at 2, on the
        // "0". A word that begins with a digit is not cut here.
        if (digit != kNoPosition && digit != 0) {
            typed = typed.substr(0, digit);
            end = position + static_cast<int>(digit) - 1;
        }
    }
    bool slashCut = false;
    bool dotCut = false;
    bool noDot = false;
    // "0/1" is cut to "0" with the end on the slash, leaving "1" for the child. A closing slash is
    // accepted only when help is asked at the end of the line.
    if (m_slotted) {
        const std::size_t slash = typed.find('/');
        if (slash == std::string::npos) {
            if (!m_dotted) {
                result.setCode(CParseResult::eInvalid);
                result.m_errorColumn = position + static_cast<int>(typed.size());
                return;
            }
        } else if (slash + 1 < typed.size() || (kind == eHelp && reachesLineEnd)) {
            typed = typed.substr(0, slash);
            end = position + static_cast<int>(slash);
            slashCut = true;
        } else {
            result.setCode(CParseResult::eInvalid);
            result.m_errorColumn = position + static_cast<int>(slash) + 1;
            return;
        }
    }
    // With a slash cut, a dot further on belongs to the number behind the slash and is left to the
    // child.
    if (m_dotted && !slashCut) {
        const std::size_t dot = typed.find('.');
        // No dot counts as sub-interface 0: further down the word gains its dot and "0" is added
        // if the matched child has the sub-interface range.
        if (dot == std::string::npos) {
            noDot = true;
            dotCut = true;
        } else if (dot + 1 < typed.size() || (kind == eHelp && reachesLineEnd)) {
            typed = typed.substr(0, dot);
            end = position + static_cast<int>(dot);
            dotCut = true;
        } else {
            result.setCode(CParseResult::eInvalid);
            result.m_errorColumn = position + static_cast<int>(dot) + 1;
            return;
        }
    }
    const std::string word = toLower(typed);
    const bool followsDot = !words.empty() && endsWith(words.back(), '.');

    int column = 0;
    const CCommand* taken = nullptr;
    bool takenByKeyword = false;
    for (const CCommand* child : *m_children) {
        // Hidden children can be run but are not matched for help or completion, which would give
        // them away.
        if (child->m_helpOnly || (child->m_hidden && kind != eExecute) || isArgumentToken(child->m_keyword))
            continue;
        if (followsDot && child->m_keyword != kSubInterfaceRange)
            continue;
        if (child->isRange()) {
            std::string number;
            if (child->acceptsNumber(typed, &number)) {
                taken = child;
                words.push_back(number);
                break;
            }
            continue;
        }
        const std::string keyword = toLower(child->m_keyword);
        const std::size_t shared = sharedLength(word, keyword);
        if (word == keyword) {
            // An exact keyword wins over an abbreviation taken before it.
            if (takenByKeyword)
                words.pop_back();
            result.setCode(CParseResult::eDone);
            result.m_node = child;
            result.m_end = end;
            words.push_back(child->m_keyword);
            return;
        }
        // An empty word is kept out because it begins every keyword. A second keyword with the
        // same beginning makes the word ambiguous, as "s" does between "show" and "set".
        if (!exactOnly && !word.empty() && keyword.compare(0, word.size(), word) == 0) {
            if (taken) {
                result.setCode(CParseResult::eAmbiguous);
                taken = nullptr;
                break;
            }
            taken = child;
            takenByKeyword = true;
            words.push_back(child->m_keyword);
            continue;
        }
        // Remembers the longest beginning shared with a keyword, so the error mark falls on the
        // first wrong letter: "shaw" against "show" gives column 2 within the word.
        column = std::max(column, static_cast<int>(shared));
    }
    if (!taken && result.m_code == CParseResult::eDone)
        result.m_code = CParseResult::eInvalid;
    if (result.m_code == CParseResult::eInvalid)
        result.m_errorColumn = column + position;

    if (result.m_code == CParseResult::eDone && taken) {
        result.m_node = taken;
        result.m_end = end;
        // The separator stays with the number before it, so a handler gets "0/" and "1" as two
        // words.
        if (slashCut)
            words.back() += "/";
        else if (dotCut && !followsDot)
            words.back() += ".";
        if (noDot) {
            if (const CCommand* sub = taken->findChild(kSubInterfaceRange)) {
                result.m_node = sub;
                words.push_back("0");
            }
        }
        return;
    }
    // An ambiguous abbreviation is final and is not taken as a free argument instead.
    if (result.m_code == CParseResult::eAmbiguous)
        return;

    for (const char* token : kArgumentTokens) {
        const CCommand* child = findChild(token);
        if (!child || child->m_helpOnly || (kind != eExecute && child->m_hidden))
            continue;
        const std::string name = token;
        // A quoted word may contain blanks, so it is cut from the full text up to the closing
        // quote, or to the end of the line if there is none. Empty quotes are invalid.
        if (name == "WORD" && !typed.empty() && text[p] == '"') {
            const std::size_t close = text.find('"', p + 1);
            const std::size_t stop = close == std::string::npos ? text.size() : close;
            const std::string quoted = text.substr(p + 1, stop - p - 1);
            if (quoted.empty()) {
                result.setCode(CParseResult::eInvalid);
                result.m_errorColumn = position + 1;
                return;
            }
            result.setCode(CParseResult::eDone);
            result.m_node = child;
            result.m_end = static_cast<int>(stop);
            words.push_back(quoted);
            return;
        }
        if (name == "LINE") {
            result.setCode(CParseResult::eDone);
            result.m_node = child;
            result.m_end = length;
            words.push_back(trim(text.substr(p)));
            return;
        }
        // When no token fits, the invalid code and column set above remain as the answer.
        if (typed.empty() || !argumentFits(name, typed))
            continue;
        result.setCode(CParseResult::eDone);
        result.m_node = child;
        result.m_end = end;
        words.push_back(typed);
        return;
    }
}

void CCommand::listHelp(CParseResult& result, const std::string& text, int, CWords&, CLine& line) const
{
    const std::vector<CCommand*>& children = *m_children;
    if (children.empty() && !m_enter) {
        result.setCode(CParseResult::eNotSupported);
        return;
    }
    if (!m_header.empty())
        line.println(m_header);
    if (!children.empty()) {
        // Directly after a slash or dot only the matching number range makes sense, so it is
        // listed alone if this node has it.
        const CCommand* only = nullptr;
        if (endsWith(text, '/'))
            only = findChild(kPortRange);
        else if (endsWith(text, '.'))
            only = findChild(kSubInterfaceRange);
        if (only) {
            line.println("  " + only->m_keyword + "  " + only->m_help);
        } else {
            // The lower limit keeps a negative width from turning into a huge unsigned one.
            const std::size_t width = static_cast<std::size_t>(std::max(line.getScreenWidth(), 1));
            for (const CCommand* child : children) {
                if (child->m_hidden)
                    continue;
                // A leaf with neither a handler nor the help-only mark does nothing when entered,
                // and is listed in the highlight colour.
                const bool unbuilt = !child->m_enter && child->m_children->empty() && !child->m_helpOnly;
                if (unbuilt)
                    line.printHighlightColor();
                line.print("  " + padRight(child->m_keyword, m_maxChildLength));
                std::string rest = child->m_help;
                // The 4 stands for two blanks before the keyword and two before the help. With 80
                // columns and a longest keyword of 10, 66 characters of help fit on a line; longer
                // text is cut at the last blank within them.
                while (m_maxChildLength + rest.size() + 4 > width) {
                    const std::size_t room = width > m_maxChildLength + 4 ? width - 4 - m_maxChildLength : 1;
                    const std::string chunk = rest.substr(0, room);
                    const std::size_t cut = chunk.rfind(' ');
                    if (cut == std::string::npos || cut == 0) {
                        // No blank to cut at: break the word where the room ends.
                        line.println("  " + chunk);
                        rest = rest.substr(chunk.size());
                    } else {
                        line.println("  " + chunk.substr(0, cut));
                        rest = rest.substr(cut + 1);
                    }
                    // The next piece is printed with two blanks of its own, which brings it under
                    // the help column.
                    line.print(spaces(m_maxChildLength + 2));
                }
                line.println("  " + rest);
                if (unbuilt)
                    line.printNormalColor();
            }
        }
    }
    if (m_enter)
        line.println("  <cr>");
    line.println("");
    result.setCode(CParseResult::eDone);
}

void CCommand::listWordHelp(
    CParseResult& result, const std::string& text, int position, CWords& words, CLine& line) const
{
    const std::string word = toLower(trim(text.substr(static_cast<std::size_t>(position))));
    std::vector<std::string> suggestions;
    if (m_slotted) {
        if (word.find('/') != std::string::npos) {
            // The number before the slash is settled, so the descent goes on behind it: "0/" asks
            // for the full help of what follows, "0/1" for help on the "1".
            parseNextWord(result, text, position, words, line, endsWith(word, '/') ? eHelp : eWordHelp, false, false);
            return;
        }
        if (!endsWith(text, '.') && word.find('.') == std::string::npos)
            suggestions.push_back("/");
    }
    if (m_dotted) {
        if (word.find('.') != std::string::npos) {
            parseNextWord(result, text, position, words, line, endsWith(word, '.') ? eHelp : eWordHelp, false, false);
            return;
        }
        suggestions.push_back(".");
    }
    // A slotted node still waiting for its slash offers only the separators, not its children.
    if (!m_children->empty() && !(m_slotted && !suggestions.empty())) {
        for (const CCommand* child : *m_children) {
            if (child->m_helpOnly || child->m_hidden)
                continue;
            if (child->isRange()) {
                try {
                    const std::int64_t value = fromString<std::int32_t>(word);
                    if (value >= child->m_low && value <= static_cast<std::int64_t>(child->m_high))
                        suggestions.push_back(child->m_keyword);
                } catch (const Util::CInvalidConversion&) {
                }
            } else if (!isArgumentToken(child->m_keyword)
                && toLower(child->m_keyword).compare(0, word.size(), word) == 0) {
                suggestions.push_back(child->m_keyword);
            }
        }
    }
    // Nothing begins with a joined word such as "fa0", so matchWord gets to cut it at the digit
    // and help comes from the child.
    if (m_joinable && suggestions.empty()) {
        parseNextWord(result, text, position, words, line, eWordHelp, false, false);
        return;
    }
    for (const char* token : kArgumentTokens) {
        const CCommand* child = findChild(token);
        if (!child || child->m_hidden)
            continue;
        const std::string name = token;
        // WORD and LINE fit whatever is typed; the other tokens are offered only once the typed
        // text passes their own test.
        const bool offered = name == "WORD" || name == "LINE" || (name == "A.B.C.D" && isCompleteDottedQuad(word))
            || (name == "H.H.H" && CMacAddress::isValidPrefix(word)) || (name == "hh:mm:ss" && isTimeArgument(word))
            || (name == "MONTH" && isMonthArgument(word));
        if (offered)
            suggestions.push_back(name);
    }
    if (suggestions.empty()) {
        result.setCode(CParseResult::eInvalid);
        return;
    }
    for (const std::string& suggestion : suggestions)
        line.print(suggestion + "  ");
    line.println("");
    result.setCode(CParseResult::eDone);
}

// Appends the missing rest of the one keyword that begins with the typed word, and a blank: "sh"
// gains "ow " for "show". Two candidates leave the input as it is and report ambiguity; none also
// leaves it, but counts as done.
void CCommand::completeWord(CParseResult& result, const std::string& text, int position, CWords&, CLine& line) const
{
    if (m_children->empty()) {
        result.setCode(CParseResult::eInvalid);
        return;
    }
    const std::string word = toLower(trim(text.substr(static_cast<std::size_t>(position))));
    const CCommand* candidate = nullptr;
    for (const CCommand* child : *m_children) {
        if (child->m_helpOnly || child->m_hidden || child->isRange() || isArgumentToken(child->m_keyword))
            continue;
        if (toLower(child->m_keyword).compare(0, word.size(), word) != 0)
            continue;
        if (candidate) {
            result.setCode(CParseResult::eAmbiguous);
            return;
        }
        candidate = child;
    }
    // A completion that would take the line past its bound completes nothing, as a typed key would not.
    const std::string rest = candidate ? candidate->m_keyword.substr(word.size()) + " " : std::string();
    if (line.getInput().size() + rest.size() <= static_cast<std::size_t>(CLine::kMaxTypedLength))
        line.getInput() += rest;
    result.setCode(CParseResult::eDone);
}

} // namespace CommandSet
