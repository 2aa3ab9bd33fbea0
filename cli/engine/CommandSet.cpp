#include "cli/engine/CommandSet.h"

#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "engine/core/Exception.h"

#include <QtCore/QLoggingCategory>

#include <algorithm>

namespace CommandSet {
namespace {

Q_LOGGING_CATEGORY(lcCommandSet, "cx.cli.sets", QtWarningMsg)

constexpr char kEtx = '\x03';

} // namespace

CCommandMode::CCommandMode(const std::string& name)
    : CCommand(name, std::string())
{
}

CCommandMode::~CCommandMode() = default;

CCommandMode& CCommandMode::operator=(const CCommandMode& other)
{
    if (this == &other)
        return *this;
    CCommand::operator=(other);
    m_prompt = other.m_prompt;
    m_commandSet = other.m_commandSet;
    m_parentMode = other.m_parentMode;
    m_enterCallBack = other.m_enterCallBack;
    m_exitCallBack = other.m_exitCallBack;
    m_holders = other.m_holders;
    return *this;
}

void CCommandMode::setKeyListener(CKeyListener* listener)
{
    m_keyListener.reset(listener);
}

CCommandSet::CCommandSet(const std::string& name)
    : m_name(name)
{
}

CCommandSet::~CCommandSet()
{
    for (CCommandMode* mode : m_modes) {
        if (mode->release())
            delete mode;
    }
}

void CCommandSet::addMode(CCommandMode* mode)
{
    if (!mode)
        throw Util::CEngineException("Command mode is NULL.");
    m_modes.push_back(mode);
    mode->hold();
    mode->setCommandSet(this);
}

CCommandMode* CCommandSet::getMode(const std::string& name) const
{
    for (CCommandMode* mode : m_modes) {
        if (mode->getKeyword() == name)
            return mode;
    }
    return nullptr;
}

std::map<CCommandSet::Key, CCommandSet*>& CCommandSet::getCommandSets()
{
    static std::map<Key, CCommandSet*> sets;
    return sets;
}

void CCommandSet::addCommandSet(int deviceType, const std::string& name, CCommandSet* set)
{
    auto& sets = getCommandSets();
    if (sets.count({ deviceType, name }))
        throw Util::CEngineException("This command set already exists.");
    sets[{ deviceType, name }] = set;
}

CCommandSet* CCommandSet::getCommandSet(int deviceType, const std::string& name)
{
    const auto& sets = getCommandSets();
    const auto found = sets.find({ deviceType, name });
    return found == sets.end() ? nullptr : found->second;
}

void CCommandSet::deleteCommandSets()
{
    auto& sets = getCommandSets();
    for (auto& [key, set] : sets)
        delete set;
    sets.clear();
}

CQelCommandSet::CQelCommandSet(const std::string& name, const std::string& version,
    const std::string& versionBanner, const std::string& platform, const std::string& imageName,
    std::uint32_t imageSize)
    : CCommandSet(name)
    , m_imageSize(imageSize)
    , m_platform(platform)
    , m_versionBanner(versionBanner)
    , m_imageName(imageName)
{
    setVersion(version);
}

namespace {

// A refused configuration line, shown as the console shows a typed command it refuses: the line, then the
// error (with the caret under the word it stopped at).
struct CRefusal
{
    std::string command;
    int code = CParseResult::eIncomplete;
    int column = 0;
    std::string message; // a handler's own error, when it threw
};

void printRefusal(CLine& line, const CRefusal& refusal)
{
    line.println(refusal.command);
    if (!refusal.message.empty()) {
        line.println(refusal.message);
        return;
    }
    switch (refusal.code) {
    case CParseResult::eAmbiguous:
        line.println("% Ambiguous command: \"" + refusal.command + "\"");
        break;
    case CParseResult::eInvalid:
        line.println(spaces(static_cast<std::size_t>(std::max(refusal.column, 0))) + "^");
        line.println("% Invalid input detected at '^' marker.\n\t");
        break;
    case CParseResult::eNotSupported:
        line.println("% This command is not supported by Corvalumenix.");
        break;
    default:
        line.println("% Incomplete command.");
        break;
    }
}

} // namespace

std::vector<std::string> CQelCommandSet::applyStartupConfig(CLine& line, const std::vector<std::string>& lines)
{
    CCommandMode* const start = line.getCurrentMode();
    std::vector<std::string> failed;
    std::vector<CRefusal> refusals;
    line.setOutputSuppressed(true);
    // The text is configuration whatever mode the line is in (the ROM monitor at boot, enable for a copy),
    // and need not open with "!".
    line.setMode("global", false);
    const auto run = [&line, &failed, &refusals](const std::string& command) {
        CCommandMode* mode = line.getCurrentMode();
        if (!mode) {
            failed.push_back(command);
            refusals.push_back({ command, CParseResult::eInvalid, 0, std::string() });
            return;
        }
        CParseResult result;
        CWords words;
        try {
            mode->parse(result, command, 0, words, line, eExecute, false, false);
            if (result.m_code != CParseResult::eDone) {
                failed.push_back(command);
                refusals.push_back({ command, result.m_code, result.m_errorColumn, std::string() });
            }
        } catch (const Util::CEngineException& error) {
            // One bad line must not stop the rest of the configuration.
            qCWarning(lcCommandSet).noquote()
                << "Configuration line failed:" << QString::fromStdString(command) << error.what();
            failed.push_back(command);
            refusals.push_back({ command, CParseResult::eInvalid, 0, error.what() });
        }
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& text = lines[i];
        if (text == "!") {
            line.setMode("global", false);
            continue;
        }
        // Empty lines and comments, as at the prompt; the writer's "version" header tells which image wrote the
        // text and configures nothing, and "ip classless" is a setting that is always on.
        if (text.empty() || text.front() == '!' || text.compare(0, 8, "version ") == 0 || text == "ip classless")
            continue;
        if (text.compare(0, 11, "banner motd") == 0) {
            std::string banner = text;
            auto delimiters = std::count(banner.begin(), banner.end(), kEtx);
            std::size_t last = i;
            while (delimiters < 2 && last + 1 < lines.size()) {
                ++last;
                banner += "\n" + lines[last];
                delimiters += std::count(lines[last].begin(), lines[last].end(), kEtx);
            }
            i = last;
            if (delimiters >= 2) {
                run(banner);
            } else {
                failed.push_back(banner);
                refusals.push_back({ banner, CParseResult::eIncomplete, 0, std::string() });
            }
            continue;
        }
        run(text);
    }
    // Back where it was: a return, not an entry, so the mode's entry action does not run again.
    line.setCommandMode(start, true);
    line.setOutputSuppressed(false);
    // Each refused line is reported on the line, not only in the program's log.
    for (const CRefusal& refusal : refusals)
        printRefusal(line, refusal);
    if (!refusals.empty())
        line.flushOutput(-1);
    return failed;
}

} // namespace CommandSet
