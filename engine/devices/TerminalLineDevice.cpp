/*
 * Keeps a typing device's terminal lines and privileged-mode secrets, and gives the enable secret
 * its part in activity checking. Lines come from a process-wide factory that the constructor reads
 * once, so the factory has to be installed before a device is made. For grading, compare()
 * publishes the secret as a tree item, compareWith() marks that item against an expected value or
 * an answer device, and populate() writes an item's value back into the device. These steps find
 * the item by the same catalogue key.
 */
#include "engine/devices/TerminalLineDevice.h"

#include "engine/catalogue/steps/Device.h"
#include "engine/core/Assessment.h"
#include "engine/core/Md5.h"
#include "engine/devices/TerminalLine.h"

#include <atomic>

namespace CommandSet {
namespace {

// Not owned here. Atomic, so that installing and reading the pointer from different threads is no
// data race; the factory's lifetime remains the installer's concern.
std::atomic<CTerminalLineFactory*> g_lineFactory { nullptr };

} // namespace

void setTerminalLineFactory(CTerminalLineFactory* factory)
{
    g_lineFactory.store(factory);
}

CTerminalLineFactory* terminalLineFactory()
{
    return g_lineFactory.load();
}

} // namespace CommandSet

namespace Device {
namespace {

constexpr int kVirtualLineCount = 5;
constexpr char kCryptPrefix[] = "$1$";

bool isCryptText(const std::string& text)
{
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test that does not scan the rest of the text.
    return text.rfind(kCryptPrefix, 0) == 0;
}

bool namesVariable(const QString& text)
{
    // Without a current set of activity variables no text counts as a variable name.
    const Activity::CActivityVariables* variables = Activity::currentActivityVariables();
    int type = 0;
    return variables && variables->findVariable(text, type);
}

// Whether the expected text of an "Enable Secret" item fits the stored MD5-crypt text. A plain password (the
// author's value, or the one a variable stands for) fits the hash made from it, whatever its salt.
bool secretFits(const QString& expected, const std::string& stored)
{
    if (Activity::compareWithVariable(expected, QString::fromStdString(stored)))
        return true;
    // Hashing makes sense only for a plain password against a stored hash. An expected text that
    // is itself a hash, or the name of a variable, has had its full answer from the comparison
    // above.
    if (!isCryptText(stored) || expected.startsWith(QLatin1String(kCryptPrefix)) || namesVariable(expected))
        return false;
    const std::string password = expected.toStdString();
    // The stored text is passed as the salt argument, so the password is hashed with the salt
    // already in use and equal passwords give equal texts.
    return Util::md5Crypt(password.c_str(), stored.c_str()) == stored;
}

} // namespace

CTerminalLineDevice::CTerminalLineDevice(const QString& name)
    : CDevice(name)
{
    // With no factory installed the device simply has no lines, and getLineAt(0) returns null.
    if (CommandSet::CTerminalLineFactory* factory = CommandSet::terminalLineFactory()) {
        addLine(factory->createConsoleLine(this));
        for (int number = 0; number < kVirtualLineCount; ++number)
            addLine(factory->createVirtualLine(this, number));
    }
}

CTerminalLineDevice::~CTerminalLineDevice() = default;

void CTerminalLineDevice::addLine(CommandSet::CTerminalLine* line)
{
    if (line)
        m_lines.emplace_back(line);
}

CommandSet::CTerminalLine* CTerminalLineDevice::getLineAt(int index) const
{
    if (index < 0 || index >= getLineCount())
        return nullptr;
    return m_lines[static_cast<std::size_t>(index)].get();
}

CommandSet::CTerminalLine* CTerminalLineDevice::getVirtualLine(int number) const
{
    for (const auto& line : m_lines) {
        if (line->getKind() == CommandSet::CTerminalLine::EKind::eVirtual && line->getNumber() == number)
            return line.get();
    }
    return nullptr;
}

void CTerminalLineDevice::printToLines(const std::string& text)
{
    for (const auto& line : m_lines) {
        if (!line->isLogOutput())
            continue;
        line->print(text);
        line->flushOutput(-1);
    }
}

void CTerminalLineDevice::printDebug(bool enabled, const std::string& text)
{
    if (enabled)
        printToLines(text);
}

void CTerminalLineDevice::setDefaults()
{
    m_hostName.clear();
    m_enableSecret.clear();
    m_enablePassword.clear();
    m_enablePasswordType = 0;
    for (const auto& line : m_lines)
        line->reset();
}

Activity::CTreeNode* CTerminalLineDevice::compare()
{
    Activity::CTreeNode* root = CDevice::compare();
    // The stored text is published as it is, so the tree carries the hash and not the password
    // that was typed.
    if (isHalvoDevice()) {
        const Activity::CCheckItem& item = Catalogue::Device::itemEnableSecret;
        root->addChild(new Activity::CTreeNode(
            Activity::eOtherClass, item.label(), item.key(), QString::fromStdString(m_enableSecret), true));
    }
    return root;
}

void CTerminalLineDevice::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    CDevice::compareWith(node, other);
    if (!node)
        return;
    // Null when the other object is absent or of another class; items without an expected value
    // then keep the mark they already have.
    const auto* answer = dynamic_cast<const CTerminalLineDevice*>(other);
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        if (child->getText() != Catalogue::Device::itemEnableSecret.key())
            continue;
        // An expected value takes precedence over the answer device. Without one the two stored
        // texts must be identical, so the same password hashed with two different salts does not
        // match.
        const QString expected = child->getResolvedValue();
        if (!expected.isEmpty())
            child->setChecked(secretFits(expected, m_enableSecret));
        else if (answer)
            child->setChecked(m_enableSecret == answer->m_enableSecret);
    }
}

void CTerminalLineDevice::populate(Activity::CTreeNode* node)
{
    CDevice::populate(node);
    if (!node)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        const Activity::CTreeNode* child = node->getChild(i);
        if (child->getText() != Catalogue::Device::itemEnableSecret.key())
            continue;
        const std::string value = child->getResolvedValue().toStdString();
        // An empty item leaves the present secret in place instead of clearing it.
        if (value.empty())
            continue;
        // "enable" checks a typed secret against an MD5-crypt text, so a plain value is hashed as the
        // "enable secret" command would.
        m_enableSecret = isCryptText(value) ? value : Util::md5Crypt(value.c_str());
    }
}

} // namespace Device
