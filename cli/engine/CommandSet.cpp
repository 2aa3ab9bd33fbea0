#include "cli/engine/CommandSet.h"

#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "engine/core/Exception.h"

#include <QtCore/QLoggingCategory>

#include <algorithm>

namespace CommandSet {
namespace {

Q_LOGGING_CATEGORY(lcCommandSet, "cx.cli.sets")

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

std::vector<std::string> CQelCommandSet::applyStartupConfig(CLine& line, const std::vector<std::string>& lines)
{
    CCommandMode* const start = line.getCurrentMode();
    std::vector<std::string> failed;
    line.setOutputSuppressed(true);
    // The text is configuration whatever mode the line is in (the ROM monitor at boot, enable for a copy),
    // and need not open with "!".
    line.setMode("global", false);
    const auto run = [&line, &failed](const std::string& command) {
        CCommandMode* mode = line.getCurrentMode();
        if (!mode) {
            failed.push_back(command);
            return;
        }
        CParseResult result;
        CWords words;
        try {
            mode->parse(result, command, 0, words, line, eExecute, false, false);
            if (result.m_code != CParseResult::eDone)
                failed.push_back(command);
        } catch (const Util::CEngineException& error) {
            // One bad line must not stop the rest of the configuration.
            qCWarning(lcCommandSet).noquote()
                << "Configuration line failed:" << QString::fromStdString(command) << error.what();
            failed.push_back(command);
        }
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& text = lines[i];
        if (text == "!") {
            line.setMode("global", false);
            continue;
        }
        // Empty lines and comments, as at the prompt; the writer's "version" header tells which image wrote the
        // text and configures nothing.
        if (text.empty() || text.front() == '!' || text.compare(0, 8, "version ") == 0)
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
            if (delimiters >= 2)
                run(banner);
            else
                failed.push_back(banner);
            continue;
        }
        run(text);
    }
    // Back where it was: a return, not an entry, so the mode's entry action does not run again.
    line.setCommandMode(start, true);
    line.setOutputSuppressed(false);
    return failed;
}

} // namespace CommandSet
