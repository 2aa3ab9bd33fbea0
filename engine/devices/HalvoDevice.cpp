/*
 * Models a device that boots an operating system image and is worked from a console. A boot runs
 * on timer ticks from startBootTicks through onBootTick to completeBoot, which makes the image
 * current and applies the startup configuration. Reading a saved device uses the same path:
 * deserialize lends the running configuration to the startup configuration, completes a boot, and
 * then sets the real startup configuration. The check tree uses one set of keys across compare,
 * compareWith and populate. The flash, the console port and the application processes are owned
 * here, while images are only borrowed.
 */
#include "engine/devices/HalvoDevice.h"

#include "engine/catalogue/steps/Device.h"
#include "engine/catalogue/steps/Dns.h"
#include "engine/catalogue/steps/Lnq.h"
#include "engine/core/Assessment.h"
#include "engine/core/Exception.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/FlashStore.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/OsImage.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/devices/TerminalLine.h"
#include "engine/ports/Console.h"
#include "engine/ports/InterfaceStatus.h"
#include "engine/ports/SavedElement.h"
#include "engine/ports/SwitchPort.h"

#include <QtCore/QDebug>
#include <QtCore/QLoggingCategory>
#include <QtCore/QScopeGuard>
#include <QtCore/QStringList>
#include <QtCore/QTextStream>
#include <QtXml/QDomDocument>

#include <algorithm>
#include <iterator>

Q_LOGGING_CATEGORY(lcHalvoDevice, "cx.devices.halvo", QtWarningMsg)

namespace Device {
namespace {

// The character with code 3 that stands at both ends of a banner text. setStartupConfig counts it
// to find where a banner ends.
constexpr char kBannerDelimiter = 3;
constexpr char kBannerCommand[] = "banner motd";

int countDelimiters(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), kBannerDelimiter));
}

// The list element is made even when there are no lines. deserialize finds the running and startup
// lists by position, so leaving out an empty one would move those behind it.
QDomElement lineList(QDomDocument& doc, const QString& name, const std::vector<std::string>& lines)
{
    QDomElement list = doc.createElement(name);
    for (const std::string& line : lines)
        Util::appendTextChild(doc, list, QStringLiteral("LINE"), QString::fromStdString(line));
    return list;
}

// The texts of the LINE children that have text, in order.
std::vector<std::string> readLines(const QDomElement& list)
{
    std::vector<std::string> lines;
    for (QDomElement line = list.firstChildElement(); !line.isNull(); line = line.nextSiblingElement()) {
        const QString text = Util::elementText(line);
        if (!text.isEmpty())
            lines.push_back(text.toStdString());
    }
    return lines;
}

// The n-th child element (1-based), or null.
QDomElement configChildAt(const QDomElement& parent, int position)
{
    // A position past the last child ends the loop early and gives the null element.
    QDomElement child = parent.firstChildElement();
    for (int i = 1; i < position && !child.isNull(); ++i)
        child = child.nextSiblingElement();
    return child;
}

std::uint16_t readRegister(const QString& text)
{
    // "8450" gives 8450. "70000" is above 65535 and gives 0, as does text that is no number,
    // instead of a value cut to 16 bits.
    const std::uint32_t value = Util::readUnsigned(text).value_or(0);
    return value <= 0xFFFF ? static_cast<std::uint16_t>(value) : 0;
}

Activity::CTreeNode* itemNode(const Activity::CCheckItem& item, const QString& value, bool variable)
{
    return new Activity::CTreeNode(Activity::eOtherClass, item.label(), item.key(), value, variable);
}

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

CHalvoDevice::CHalvoDevice(const QString& name)
    : CTerminalLineDevice(name)
    , m_consolePort(std::make_unique<Port::CConsole>(Port::eConsole))
    , m_interfaceStatus(std::make_unique<Port::CInterfaceStatus>(this))
    , m_flash(createFlashStore())
{
    m_consolePort->setName("Console");
    m_consolePort->setDevice(this);
    m_consolePort->setTerminalLine(getLineAt(0));
    addEventListener(m_interfaceStatus.get());
}

// Creates the DNS client at most once, and only when its class is registered. The process is
// listed and placed above UDP before init runs, so init finds it connected.
void CHalvoDevice::createDnsClient(CProcess* udp)
{
    if (m_dnsClient || !isProcessClassRegistered("Dns::CDnsClient"))
        return;
    m_dnsClient.reset(createProcess("Dns::CDnsClient", this));
    addProcess(m_dnsClient.get());
    m_dnsClient->addLowerProcess(udp);
    m_dnsClient->init();
}

// The timer and the listener list hold pointers to this device and its members. They are released
// here, while the members still exist, since members are destroyed after this body.
CHalvoDevice::~CHalvoDevice()
{
    cancelBootTimer();
    removeEventListener(m_interfaceStatus.get());
    m_consolePort->setDevice(nullptr);
}

void CHalvoDevice::buildApplicationServices()
{
    // Only the real processes: a stand-in would take the stand-in class's place among the processes.
    for (auto [holder, className] : { std::pair { &m_tftpClient, "Tftp::CTftpClient" },
             std::pair { &m_telnetServer, "Telnet::CTelnetServerProcess" } }) {
        if (!isProcessClassRegistered(className))
            continue;
        // The holder owns the process, and addProcess gets only the raw pointer. That is why
        // destroyApplicationServices has to take the entry out itself.
        holder->reset(createProcess(className, this));
        addProcess(holder->get());
        (*holder)->init();
    }
}

// Resets and initialises the processes that exist, without creating any. The objects stay the
// same, so pointers to them remain valid.
void CHalvoDevice::restartApplicationServices()
{
    for (CProcess* process : { m_tftpClient.get(), m_telnetServer.get() }) {
        if (process) {
            process->reset();
            process->init();
        }
    }
}

void CHalvoDevice::destroyApplicationServices()
{
    for (std::unique_ptr<CProcess>* holder : { &m_tftpClient, &m_telnetServer }) {
        if (!*holder)
            continue;
        // The entry is removed before the holder deletes the process, otherwise the container
        // would keep a dangling pointer. The break is needed because erase invalidates the
        // iterator.
        for (auto it = m_processes.begin(); it != m_processes.end(); ++it) {
            if (it->second == holder->get()) {
                m_processes.erase(it);
                break;
            }
        }
        holder->reset();
    }
}

// Sets back the running state: banner, time zone, boot progress, ROM monitor variables and image.
// This function does not itself clear the startup configuration, the flash, the boot list or the
// configuration registers.
void CHalvoDevice::setDefaults()
{
    Simulation::CEngineLock lock;
    CTerminalLineDevice::setDefaults();
    m_consolePort->setDefaultSettings();
    m_bannerDelimiter = ' ';
    m_bannerMotd.clear();
    m_timeZoneName.clear();
    m_timeZoneHours = 0;
    m_timeZoneMinutes = 0;
    cancelBootTimer();
    m_bootCounter = 0;
    m_rommonVariables.clear();
    m_passwordEncryption = false;
    m_currentImage = nullptr;
    if (m_dnsClient)
        m_dnsClient->reset();
}

// The console port is a member of its own, so it is tried by name after the base class has found
// nothing. A base port of the same name would win.
Port::CPort* CHalvoDevice::getPort(const std::string& name) const
{
    if (Port::CPort* port = CTerminalLineDevice::getPort(name))
        return port;
    return m_consolePort->getName() == name ? m_consolePort.get() : nullptr;
}

// Stores the lines one entry each, except that a banner spread over several lines becomes one
// entry joined by newlines. With the delimiter written as ^C, the lines "banner motd ^CHello" and
// "World^C" count 1 and then 2 delimiters and end as a single entry. A banner with both delimiters
// on its first line takes no further line.
void CHalvoDevice::setStartupConfig(const std::vector<std::string>& lines)
{
    Simulation::CEngineLock lock;
    m_startupConfig.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind(kBannerCommand, 0) != 0) {
            m_startupConfig.push_back(lines[i]);
            continue;
        }
        std::string block = lines[i];
        int delimiters = countDelimiters(block);
        // The second test keeps i inside the list when the closing delimiter never comes. The
        // outer loop then goes on behind the last line taken.
        while (delimiters < 2 && i + 1 < lines.size()) {
            ++i;
            block += "\n" + lines[i];
            delimiters += countDelimiters(lines[i]);
        }
        // An open block at the end is kept as one entry: none of its lines is lost.
        m_startupConfig.push_back(block);
    }
}

// The entries keep the order in which they were added. A repeated one is refused and does not
// move.
bool CHalvoDevice::addBootSystem(const std::string& file)
{
    if (std::find(m_bootSystems.begin(), m_bootSystems.end(), file) != m_bootSystems.end())
        return false;
    m_bootSystems.push_back(file);
    return true;
}

bool CHalvoDevice::removeBootSystem(const std::string& file)
{
    const auto it = std::find(m_bootSystems.begin(), m_bootSystems.end(), file);
    if (it == m_bootSystems.end())
        return false;
    m_bootSystems.erase(it);
    return true;
}

// Throws for an index at or past the end, so callers have to stay below the number of entries.
std::string CHalvoDevice::getBootSystemAt(unsigned index) const
{
    if (index >= m_bootSystems.size())
        throw Util::CEngineException("out of range.");
    return m_bootSystems[index];
}

// An existing variable is overwritten, and the answer is true in both cases.
bool CHalvoDevice::setRommonVariable(const std::string& name, const std::string& value)
{
    m_rommonVariables[name] = value;
    return true;
}

bool CHalvoDevice::unsetRommonVariable(const std::string& name)
{
    return m_rommonVariables.erase(name) != 0;
}

std::string CHalvoDevice::getRommonVariable(const std::string& name) const
{
    const auto it = m_rommonVariables.find(name);
    return it == m_rommonVariables.end() ? std::string() : it->second;
}

bool CHalvoDevice::isPlainRouterOrSwitch() const
{
    return getDeviceType() == eRouter || getDeviceType() == eSwitch;
}

std::pair<std::string, std::string> CHalvoDevice::getRommonVariableAt(int index) const
{
    if (index < 0 || index >= getRommonVariableCount())
        throw Util::CEngineException("out of range.");
    // The index follows the map's key order, not the order of setting. Adding or removing a
    // variable can therefore shift the others, and each call walks from the start.
    const auto it = std::next(m_rommonVariables.begin(), index);
    return { it->first, it->second };
}

// Only the next register changes. m_configRegister keeps its value, and the two are saved as
// separate elements.
void CHalvoDevice::setNextConfigRegister(std::uint16_t value)
{
    Simulation::CEngineLock lock;
    m_nextConfigRegister = value;
}

// The caller passes the text with its own delimiters, and these are overwritten. "#Hi#" becomes
// "Hi" between two characters of code 3, still four characters long. Text passed without
// delimiters would lose its first and last letter.
void CHalvoDevice::setBannerMotd(const std::string& text)
{
    Simulation::CEngineLock lock;
    m_bannerDelimiter = kBannerDelimiter;
    m_bannerMotd = text;
    // An empty banner stays empty: it has no first or last character to replace.
    if (m_bannerMotd.empty())
        return;
    m_bannerMotd.front() = kBannerDelimiter;
    m_bannerMotd.back() = kBannerDelimiter;
}

void CHalvoDevice::setHostName(const std::string& name)
{
    Simulation::CEngineLock lock;
    m_hostName = name;
}

void CHalvoDevice::setEnablePassword(const std::string& text, int type)
{
    Simulation::CEngineLock lock;
    m_enablePassword = text;
    m_enablePasswordType = type;
}

void CHalvoDevice::setTimeZone(const std::string& name, std::int16_t hours, std::int16_t minutes)
{
    m_timeZoneName = name;
    m_timeZoneHours = hours;
    m_timeZoneMinutes = minutes;
}

// Only VLAN ports take the base address as their burned-in address; other ports keep theirs. The
// hook is called last, so it sees the new address on the device and on those ports.
void CHalvoDevice::setBaseMacAddress(const std::string& mac)
{
    Simulation::CEngineLock lock;
    m_baseMacAddress = CMacAddress(mac);
    for (Port::CPort* port : m_ports) {
        if (port->getType() == Port::eVlan)
            port->setBurnedInAddress(m_baseMacAddress);
    }
    baseMacAddressChanged();
}

// The command set follows the image, and a null image clears both. Setting m_currentImage alone
// would leave the commands of the earlier image in place.
void CHalvoDevice::setCurrentImage(COsImage* image)
{
    m_currentImage = image;
    setCurrentCommandSet(image ? image->getCommandSet() : nullptr);
}

// Without a console line the text is dropped. The boot code can therefore print without testing
// for a line first.
void CHalvoDevice::consolePrint(const std::string& text)
{
    if (CommandSet::CTerminalLine* line = getConsoleLine()) {
        line->print(text);
        line->flushOutput(-1);
    }
}

void CHalvoDevice::consoleEndLine()
{
    if (CommandSet::CTerminalLine* line = getConsoleLine()) {
        line->endScreenLine();
        line->flushOutput(-1);
    }
}

void CHalvoDevice::consolePrintln(const std::string& text)
{
    if (CommandSet::CTerminalLine* line = getConsoleLine()) {
        line->println(text);
        line->flushOutput(-1);
    }
}

void CHalvoDevice::consoleSetMode(const std::string& mode)
{
    if (CommandSet::CTerminalLine* line = getConsoleLine())
        line->setMode(mode);
}

void CHalvoDevice::printLoginPrompt()
{
    if (CommandSet::CTerminalLine* line = getConsoleLine()) {
        line->println(std::string());
        line->println("Press RETURN to get started!");
        line->println(std::string());
        line->flushOutput(-1);
        // Waiting for RETURN, without the availability text that a logout prints.
        line->setMode("logout", true);
    }
}

void CHalvoDevice::cancelBootTimer()
{
    // The timer only borrows the image: cancelling it deletes nothing of ours.
    m_bootTimer.cancel();
    // Cleared with the timer, because deserialize falls back on this pointer as the image of a
    // boot in progress.
    m_bootingImage = nullptr;
}

// Remembers the image and schedules the first tick. The image is handed over as borrowed data, so
// the timer does not delete it.
void CHalvoDevice::startBootTicks(COsImage* image)
{
    m_bootingImage = image;
    m_bootTimer.start(new CTimer<CHalvoDevice, COsImage>(
        kBootTickMs, this, &CHalvoDevice::onBootTick, borrowedData(image), true));
}

// One tick of the boot: prints a mark, counts it and schedules the next step. From a counter of 0,
// kBootTicks + 1 marks are printed, because the counter has to exceed kBootTicks. completeBoot
// then follows one tick period after the last mark.
void CHalvoDevice::onBootTick(COsImage* image)
{
    Simulation::CEngineLock lock;
    consolePrint("#");
    ++m_bootCounter;
    const auto next = m_bootCounter > kBootTicks ? &CHalvoDevice::completeBoot : &CHalvoDevice::onBootTick;
    m_bootTimer.start(new CTimer<CHalvoDevice, COsImage>(kBootTickMs, this, next, borrowedData(image), true));
}

namespace {

// The element as the modified check compares it: negotiated port values left out.
QString savedText(const QDomElement& element)
{
    // QDomElement handles share their nodes, so whatever is cleared here is cleared in the
    // caller's element as well.
    Port::CPort::clearNegotiatedValues(element);
    QString text;
    QTextStream stream(&text);
    element.save(stream, 0);
    return text;
}

} // namespace

// Remembers how the device would be saved at this moment, but only while it is powered and
// booting. For a device at rest both texts end empty, and showsOnlyBaselineBoot answers false.
void CHalvoDevice::keepBootBaseline()
{
    m_bootedBaseline.clear();
    m_bootBaseline.clear();
    if (isPowerOn() && (isBooting() || m_bootTimer.isPending())) {
        QDomDocument doc;
        m_bootBaseline = savedText(serialize(doc));
    }
}

// Tells whether the device differs from its saved state only by a boot that was under way. The
// element may match the text from before the boot ended or the one taken right after it. Any other
// text counts as a real change.
bool CHalvoDevice::showsOnlyBaselineBoot(const QDomElement& engine) const
{
    if (m_bootBaseline.isEmpty())
        return false;
    const QString text = savedText(engine);
    return text == m_bootBaseline || (!m_bootedBaseline.isEmpty() && text == m_bootedBaseline);
}

// Ends a boot, whether the last tick or deserialize asked for it. The image becomes current first,
// then the banner is printed and neighbour discovery starts, and after that the configuration is
// chosen and applied. A null image or a missing console line skips the steps that need one, but a
// login prompt is still attempted.
void CHalvoDevice::completeBoot(COsImage* image)
{
    Simulation::CEngineLock lock;
    // The first boot to end after the document counted as saved: what it makes is no change, unless the
    // device was changed while it booted.
    if (!m_bootBaseline.isEmpty() && m_bootedBaseline.isEmpty()) {
        // A text that differs from the baseline means that somebody changed the device during the
        // boot. Dropping the baseline makes later comparisons report that change.
        QDomDocument doc;
        if (savedText(serialize(doc)) != m_bootBaseline)
            m_bootBaseline.clear();
    }
    // Runs at every return below, so the text is taken after the configuration has been applied.
    // It was declared after the lock and is destroyed before it, so the device is still locked
    // while it is saved.
    const auto keepBooted = qScopeGuard([this] {
        if (!m_bootBaseline.isEmpty() && m_bootedBaseline.isEmpty()) {
            QDomDocument doc;
            m_bootedBaseline = savedText(serialize(doc));
        }
    });
    // Comes before the configuration, since it also sets the command set that goes with the image.
    setCurrentImage(image);
    cancelBootTimer();
    consolePrintln("####################### [OK]");
    CommandSet::CTerminalLine* line = getConsoleLine();
    if (image && line)
        image->printBootBanner(line);
    m_bootCounter = 0;
    // Neighbour discovery runs from the end of the boot, whether or not a configuration follows.
    if (auto* discovery = dynamic_cast<CNeighbourDiscovery*>(getNeighbourDiscovery()))
        discovery->startDiscovery();
    // The startup configuration is passed over when the device ignores it or has none. Devices
    // that run the setup without a configuration then return before the VLAN database is loaded.
    if (ignoresStartupConfig() || m_startupConfig.empty()) {
        if (runsSetupWithoutConfig()) {
            // Without its dialogue the image shows the login prompt at once, as a cancelled setup does.
            if (!image || !line || !image->runSetupDialogue(line, *this))
                printLoginPrompt();
            return;
        }
        loadVlanDatabase();
        printLoginPrompt();
        return;
    }
    // Loaded before the configuration lines, so that these are applied on top of the stored VLANs.
    loadVlanDatabase();
    if (image && line) {
        const std::vector<std::string> failed = image->applyStartupConfig(line, m_startupConfig);
        // A line that does not apply is logged and passed over. The boot still reaches the login
        // prompt.
        for (const std::string& text : failed)
            qCWarning(lcHalvoDevice).noquote() << getName() << ": a configuration line did not apply:"
                                               << QString::fromStdString(text);
    }
    printLoginPrompt();
}

// Adds this class's children behind those of the base class. Their order is part of the format,
// because deserialize finds several of them by position or as the next sibling.
QDomElement CHalvoDevice::serialize(QDomDocument& doc) const
{
    QDomElement engine = CTerminalLineDevice::serialize(doc);
    std::vector<std::string> running;
    // Without a current image, or with one for which isImage() is false, the running configuration
    // is written as an empty list.
    if (m_currentImage && m_currentImage->isImage()) {
        running = m_currentImage->writeRunningConfig(*this);
        // The writer's last line is the empty line after "end".
        if (!running.empty())
            running.pop_back();
    }
    engine.appendChild(lineList(doc, QStringLiteral("RUNNINGCONFIG"), running));
    std::vector<std::string> startup;
    // Empty lines are left out here, and deserialize puts one back at the end of a list that is
    // not empty.
    std::copy_if(m_startupConfig.begin(), m_startupConfig.end(), std::back_inserter(startup),
        [](const std::string& line) { return !line.empty(); });
    engine.appendChild(lineList(doc, QStringLiteral("STARTUPCONFIG"), startup));
    // These children are written together or not at all. deserialize takes a missing
    // CURRENT_COMMAND_SET to mean that the flash, the boot list and the registers are missing too.
    if (m_currentImage) {
        Util::appendTextChild(doc, engine, QStringLiteral("CURRENT_COMMAND_SET"), qs(m_currentImage->getName()));
        engine.appendChild(m_flash->serialize(doc));
        engine.appendChild(lineList(doc, QStringLiteral("BOOT_SYSTEMS"), m_bootSystems));
        Util::appendTextChild(doc, engine, QStringLiteral("CONFIG_REGISTER"), QString::number(m_configRegister));
        Util::appendTextChild(
            doc, engine, QStringLiteral("NEXT_CONFIG_REGISTER"), QString::number(m_nextConfigRegister));
    }
    Util::appendTextChild(doc, engine, QStringLiteral("BUILD_IN_ADDR"), qs(m_baseMacAddress.toString()));
    return engine;
}

// Works in a fixed order: check the element, let the base class read its part, apply the running
// configuration through a boot, then set the startup configuration, flash, boot list and
// registers. The lock spans all the setting, so the scheduler sees no half-read device.
bool CHalvoDevice::deserialize(const QDomElement& engine, QString* error)
{
    // Everything is checked before anything is set, so that a malformed element changes nothing.
    const QDomElement baseMac = engine.firstChildElement(QStringLiteral("BUILD_IN_ADDR"));
    const std::string macText = Util::elementText(baseMac).toStdString();
    if (!baseMac.isNull() && !CMacAddress::isValid(macText)) {
        Util::setReadError(error, QStringLiteral("ENGINE element: BUILD_IN_ADDR \"%1\" is no MAC address.")
                                      .arg(QString::fromStdString(macText)));
        return false;
    }
    // Positions 6 and 7 follow the five children that CDevice::serialize writes. A null startup
    // list also shows that the element is too short.
    const QDomElement runningList = configChildAt(engine, 6);
    const QDomElement startupList = configChildAt(engine, 7);
    if (runningList.isNull() || startupList.isNull()) {
        Util::setReadError(error, QStringLiteral("ENGINE element: the running and startup configurations are missing."));
        return false;
    }
    const QDomElement commandSet = engine.firstChildElement(QStringLiteral("CURRENT_COMMAND_SET"));
    // Found as the siblings after CURRENT_COMMAND_SET, in the order serialize writes them. A null
    // element has a null sibling, so testing the last of the chain covers those before it.
    const QDomElement fileManager = commandSet.nextSiblingElement();
    const QDomElement bootSystems = fileManager.nextSiblingElement();
    const QDomElement configRegister = bootSystems.nextSiblingElement();
    const QDomElement nextRegister = engine.firstChildElement(QStringLiteral("NEXT_CONFIG_REGISTER"));
    std::unique_ptr<CFlashStore> flash;
    if (!commandSet.isNull()) {
        if (configRegister.isNull()) {
            Util::setReadError(error, QStringLiteral("ENGINE element: the flash, boot systems or configuration "
                                                     "register after CURRENT_COMMAND_SET are missing."));
            return false;
        }
        // A register that is no number would boot into the ROM monitor as 0.
        for (const QDomElement& element : { configRegister, nextRegister }) {
            const QString text = Util::elementText(element);
            // The next register may be missing or empty, and the device then keeps the one it has.
            // The current register gets no such exception: an empty text fails below.
            if (element.isNull() || (element == nextRegister && text.isEmpty()))
                continue;
            const std::optional<std::uint32_t> value = Util::readUnsigned(text);
            if (!value || *value > 0xFFFF) {
                Util::setReadError(error, QStringLiteral("ENGINE element: %1 \"%2\" is no 16-bit number.")
                                              .arg(element.tagName(), text));
                return false;
            }
        }
        // The file's flash goes into a new store. The device keeps its own until everything else
        // has been read, so a flash element that is refused costs it nothing.
        flash = createFlashStore();
        if (!flash->deserialize(fileManager, error))
            return false;
    }

    Simulation::CEngineLock lock;
    if (!baseMac.isNull())
        setBaseMacAddress(macText);
    if (!CTerminalLineDevice::deserialize(engine, error))
        return false;
    if (!baseMac.isNull()) {
        // Comes after the base class has read its part, so that the VLAN ports end with the base
        // address as their current address whatever was set on them before.
        for (Port::CPort* port : m_ports) {
            if (port->getType() == Port::eVlan)
                port->setMacAddress(m_baseMacAddress);
        }
    }
    std::vector<std::string> startup = readLines(startupList);
    // readLines drops empty lines, so the closing one is put back. An empty list stays empty,
    // which completeBoot takes as having no startup configuration.
    if (!startup.empty())
        startup.emplace_back();
    std::vector<std::string> running = readLines(runningList);
    // An empty saved configuration is none: read as one, it would switch on every interface.
    if (!running.empty())
        running.emplace_back();

    // The saved running configuration is applied as a boot would apply a startup configuration.
    setStartupConfig(running);
    if (isPowerOn()) {
        // Without a saved command set, the image of a boot already in progress is used. If there
        // is none either, no image is set and nothing is applied.
        COsImage* image = m_bootingImage;
        if (!commandSet.isNull())
            image = findOsImage(getDeviceType(), Util::elementText(commandSet).toStdString());
        if (image) {
            setCurrentImage(image);
            // An entry for which isImage() is false becomes current without a boot, so no
            // configuration is applied.
            if (image->isImage())
                completeBoot(image);
        }
    }
    // Replaces the running configuration that was lent for the boot. This also happens when the
    // device is off and no boot took place.
    setStartupConfig(startup);
    if (flash) {
        m_flash = std::move(flash);
        m_bootSystems.clear();
        for (const std::string& entry : readLines(bootSystems))
            addBootSystem(entry);
        // Set after completeBoot, so the boot above ran with the register the device had before
        // and not with the one from the file.
        m_configRegister = readRegister(Util::elementText(configRegister));
        if (!nextRegister.isNull() && !Util::elementText(nextRegister).isEmpty())
            m_nextConfigRegister = readRegister(Util::elementText(nextRegister));
    }
    return true;
}

// Adds this class's nodes to the tree of the base class. Leaves carry the present value, while
// group nodes carry none and are judged by their children. compareWith and populate find the nodes
// by the keys given here.
Activity::CTreeNode* CHalvoDevice::compare()
{
    using namespace Catalogue::Device;
    Activity::CTreeNode* root = CTerminalLineDevice::compare();
    root->addChild(itemNode(itemHostName, qs(m_hostName), true));
    root->addChild(m_consolePort->compare());
    root->addChild(itemNode(itemStartupConfig, QString(), false));
    for (CProcess* process : { getNeighbourDiscovery(), m_dnsClient.get() }) {
        // A cast of a null process gives null, so a process that is missing or cannot be compared
        // adds no node.
        if (auto* comparable = dynamic_cast<Activity::CComparable*>(process))
            root->addChild(comparable->compare());
    }
    if (CommandSet::CTerminalLine* console = getLineAt(0))
        root->addChild(console->compare());
    Activity::CTreeNode* vty = itemNode(itemVtyLines, QString(), false);
    for (int i = 1; i < getLineCount(); ++i)
        vty->addChild(getLineAt(i)->compare());
    root->addChild(vty);
    root->addChild(itemNode(itemConfigRegister, QString::number(m_configRegister), true));
    root->addChild(itemNode(itemBannerMotd, qs(m_bannerMotd), true));
    root->addChild(itemNode(itemEnablePassword, qs(m_enablePassword), true));
    root->addChild(itemNode(itemServicePasswordEncryption, m_passwordEncryption ? "1" : "0", true));
    root->addChild(itemNode(itemClockTimezone, qs(m_timeZoneName), true));
    Activity::CTreeNode* boot = itemNode(itemBootSystem, QString(), false);
    for (const std::string& entry : m_bootSystems)
        boot->addChild(new Activity::CTreeNode(Activity::eOtherClass, qs(entry), qs(entry), qs(entry), true));
    root->addChild(boot);
    Activity::CTreeNode* flash = itemNode(itemFlashFiles, QString(), false);
    for (int i = 0; i < m_flash->getFileCount(); ++i) {
        const QString name = qs(m_flash->getFileNameAt(i));
        flash->addChild(new Activity::CTreeNode(Activity::eOtherClass, name, name, QString(), false));
    }
    root->addChild(flash);
    Activity::CTreeNode* statics = itemNode(itemStaticMac, QString(), false);
    // Only a MAC switcher that keeps a static table adds entries. On other devices the group node
    // is there but empty.
    if (const auto* table = dynamic_cast<const CStaticMacTable*>(getMacSwitcher())) {
        for (int i = 0; i < table->getStaticMacCount(); ++i) {
            const CStaticMacTable::CEntry entry = table->getStaticMacAt(i);
            const std::string mac = entry.address.toString();
            const std::string vlan = std::to_string(entry.vlan);
            const std::string port = entry.port ? entry.port->getName() : std::string();
            statics->addChild(new Activity::CTreeNode(Activity::eOtherClass,
                qs("mac-address-table static " + mac + " vlan " + vlan + " interface " + port),
                qs(mac + " " + vlan + " " + port), QString(), false));
        }
    }
    root->addChild(statics);
    return root;
}

namespace {

// A static-MAC item's "MAC VLAN port", split; none when it is not three words with a MAC and a decimal VLAN.
struct CStaticMacItem
{
    std::string mac;
    std::uint32_t vlan = 0;
    std::string port;
};

std::optional<CStaticMacItem> splitStaticMac(const QString& text)
{
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // With a valid MAC in front, "MAC 10 FastEthernet0/1" gives VLAN 10 and port
    // "FastEthernet0/1". A port name with a space in it would make four words and give no item.
    if (words.size() != 3 || !CMacAddress::isValid(words[0].toStdString()))
        return std::nullopt;
    const std::optional<std::uint32_t> vlan = Util::readUnsigned(words[1]);
    if (!vlan)
        return std::nullopt;
    return CStaticMacItem { words[0].toStdString(), *vlan, words[2].toStdString() };
}

} // namespace

// Lets the base class mark its nodes, then marks the ones compare added here. Nodes are found by
// key, so their order does not matter and unknown ones keep their mark. Where something needed for
// a comparison is missing on either device, the node is in general left unmarked instead of
// reported.
void CHalvoDevice::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    CTerminalLineDevice::compareWith(node, other);
    auto* answer = dynamic_cast<CHalvoDevice*>(other);
    if (!node || !answer)
        return;
    using namespace Catalogue::Device;
    // An expected value in the node is tested against this device alone. If the node has none,
    // both devices have to hold the same text.
    const auto mark = [](Activity::CTreeNode* child, const QString& expected, const QString& mine,
                          const QString& theirs) {
        child->setChecked(expected.isEmpty() ? mine == theirs : Activity::compareWithVariable(expected, mine));
    };
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        const QString& key = child->getText();
        const QString expected = child->getResolvedValue();
        if (key == itemHostName.key()) {
            mark(child, expected, qs(m_hostName), qs(answer->m_hostName));
        } else if (key == qs(m_consolePort->getName())) {
            m_consolePort->compareWith(child, answer->m_consolePort.get());
        } else if (key == itemFlashFiles.key()) {
            if (child->getChildCount() == 0)
                child->setChecked(true);
            for (int j = 0; j < child->getChildCount(); ++j) {
                Activity::CTreeNode* file = child->getChild(j);
                const std::string name = file->getText().toStdString();
                const std::string kind = m_flash->getContentKind(name);
                // Both stores have to know the file and give it the same kind. A missing file has
                // an empty kind, so the first test keeps two missing files from counting as equal.
                if (!kind.empty() && kind == answer->m_flash->getContentKind(name))
                    file->setChecked(true);
            }
        } else if (key == itemStartupConfig.key()) {
            // Only the presence of a startup configuration is compared, not its lines.
            child->setChecked(m_startupConfig.empty() == answer->m_startupConfig.empty());
        } else if (key == itemConfigRegister.key()) {
            mark(child, expected, QString::number(m_nextConfigRegister), QString::number(answer->m_nextConfigRegister));
        } else if (key == itemBannerMotd.key()) {
            mark(child, expected, qs(m_bannerMotd), qs(answer->m_bannerMotd));
        } else if (key == itemEnablePassword.key()) {
            mark(child, expected, qs(m_enablePassword), qs(answer->m_enablePassword));
        } else if (key == itemServicePasswordEncryption.key()) {
            child->setChecked(expected.isEmpty() ? m_passwordEncryption == answer->m_passwordEncryption
                                                 : Activity::compareBoolean(expected, m_passwordEncryption));
        } else if (key == itemBootSystem.key()) {
            if (child->getChildCount() == 0)
                child->setChecked(true);
            for (int j = 0; j < child->getChildCount(); ++j) {
                Activity::CTreeNode* entry = child->getChild(j);
                QString text = entry->getResolvedValue();
                if (text.isEmpty())
                    text = entry->getText();
                // The entry may stand anywhere in this device's list. The answer's list is not
                // consulted, because the node already names the entry.
                if (std::find(m_bootSystems.begin(), m_bootSystems.end(), text.toStdString()) != m_bootSystems.end())
                    entry->setChecked(true);
            }
        } else if (key == itemClockTimezone.key()) {
            // An expected value covers the zone's name only. Without one, the name and both
            // offsets have to agree, so the same name with another offset fails.
            if (!expected.isEmpty())
                child->setChecked(Activity::compareWithVariable(expected, qs(m_timeZoneName)));
            else
                child->setChecked(m_timeZoneName == answer->m_timeZoneName
                    && m_timeZoneHours == answer->m_timeZoneHours && m_timeZoneMinutes == answer->m_timeZoneMinutes);
        } else if (key == Catalogue::Lnq::itemLnq.key() || key == Catalogue::Dns::kItemDns.key()) {
            const bool lnq = key == Catalogue::Lnq::itemLnq.key();
            auto* mine = dynamic_cast<Activity::CComparable*>(lnq ? getNeighbourDiscovery() : m_dnsClient.get());
            auto* theirs
                = dynamic_cast<Activity::CComparable*>(lnq ? answer->getNeighbourDiscovery() : answer->m_dnsClient.get());
            // The answer's process may be null here and is passed on as it is. If this device has
            // none, the node keeps its mark.
            if (mine)
                mine->compareWith(child, theirs);
        } else if (key == itemStaticMac.key()) {
            if (child->getChildCount() == 0)
                child->setChecked(true);
            const auto* table = dynamic_cast<const CStaticMacTable*>(getMacSwitcher());
            // Both devices need a static table before entries are compared, although only this
            // device's entries are searched.
            if (!table || !dynamic_cast<const CStaticMacTable*>(answer->getMacSwitcher()))
                continue;
            for (int j = 0; j < child->getChildCount(); ++j) {
                Activity::CTreeNode* entry = child->getChild(j);
                QString text = entry->getResolvedValue();
                if (text.isEmpty())
                    text = entry->getText();
                const std::optional<CStaticMacItem> item = splitStaticMac(text);
                Port::CPort* port = item ? getPort(item->port) : nullptr;
                // This covers text that could not be split and an unknown port as well, since a
                // cast of null gives null.
                if (!dynamic_cast<Port::CSwitchPort*>(port))
                    continue;
                const CMacAddress mac(item->mac);
                for (int k = 0; k < table->getStaticMacCount(); ++k) {
                    const CStaticMacTable::CEntry mine = table->getStaticMacAt(k);
                    // MAC, VLAN and port all have to match. The ports are compared as objects, so
                    // two names for one port would be equal.
                    if (mine.address == mac && mine.vlan == item->vlan && mine.port == port)
                        entry->setChecked(true);
                }
            }
        } else if (i < node->getChildCount() && getLineAt(0) && answer->getLineAt(0)
            && (key == QLatin1String("Console Line") || key == QLatin1String("RS232"))) {
            getLineAt(0)->compareWith(child, answer->getLineAt(0));
        } else if (key == itemVtyLines.key()) {
            for (int j = 0; j < child->getChildCount(); ++j) {
                Activity::CTreeNode* vty = child->getChild(j);
                // A line node without children asks for nothing and counts as met.
                if (vty->getChildCount() == 0) {
                    vty->setChecked(true);
                    continue;
                }
                const std::optional<std::uint32_t> number = Util::readUnsigned(vty->getText());
                // The node's text is the number of the virtual line, looked up on each device
                // separately. Text that is no number gives null on both, and the node is left
                // alone.
                CommandSet::CTerminalLine* mine = number ? getVirtualLine(static_cast<int>(*number)) : nullptr;
                CommandSet::CTerminalLine* theirs = number ? answer->getVirtualLine(static_cast<int>(*number)) : nullptr;
                if (mine && theirs)
                    mine->compareWith(vty, theirs);
            }
        }
    }
}

// Applies the values of an activity's tree to this device, using the same keys as compareWith. The
// nodes with children are handled first, because they usually have no value of their own. The
// plain settings come behind the test for an empty value, so an empty node leaves its setting
// unchanged.
void CHalvoDevice::populate(Activity::CTreeNode* node)
{
    // The set-up changes configuration while the scheduler may run.
    Simulation::CEngineLock lock;
    CTerminalLineDevice::populate(node);
    if (!node)
        return;
    using namespace Catalogue::Device;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        const QString& key = child->getText();
        const QString value = child->getResolvedValue();
        if (key == qs(m_consolePort->getName())) {
            m_consolePort->populate(child);
        } else if ((key == QLatin1String("Console Line") || key == QLatin1String("RS232")) && getLineAt(0)) {
            getLineAt(0)->populate(child);
        } else if (key == itemVtyLines.key()) {
            for (int j = 0; j < child->getChildCount(); ++j) {
                Activity::CTreeNode* vty = child->getChild(j);
                const std::optional<std::uint32_t> number = Util::readUnsigned(vty->getText());
                CommandSet::CTerminalLine* line = number ? getVirtualLine(static_cast<int>(*number)) : nullptr;
                // A line node without children has nothing to set, and a number without a line is
                // passed over.
                if (vty->getChildCount() && line)
                    line->populate(vty);
            }
        } else if (key == Catalogue::Lnq::itemLnq.key() || key == Catalogue::Dns::kItemDns.key()) {
            CProcess* process = key == Catalogue::Lnq::itemLnq.key() ? getNeighbourDiscovery() : m_dnsClient.get();
            if (auto* populator = dynamic_cast<Activity::CInitialPopulator*>(process))
                populator->populate(child);
        } else if (key == itemStaticMac.key()) {
            auto* table = dynamic_cast<CStaticMacTable*>(getMacSwitcher());
            // Without a static table the loop does not start. An entry needs a value of its own
            // here; the node's text is not used in its place as it is in compareWith.
            for (int j = 0; table && j < child->getChildCount(); ++j) {
                const QString entry = child->getChild(j)->getResolvedValue();
                const std::optional<CStaticMacItem> item = entry.isEmpty() ? std::nullopt : splitStaticMac(entry);
                if (Port::CPort* port = item ? getPort(item->port) : nullptr; dynamic_cast<Port::CSwitchPort*>(port))
                    table->addStaticMac(CMacAddress(item->mac), item->vlan, port);
            }
        } else if (key == itemBootSystem.key()) {
            // Entries are added to the present list and do not replace it. addBootSystem refuses
            // those already there, so applying the same tree twice changes nothing more.
            for (int j = 0; j < child->getChildCount(); ++j) {
                const QString entry = child->getChild(j)->getResolvedValue();
                if (!entry.isEmpty())
                    addBootSystem(entry.toStdString());
            }
        } else if (value.isEmpty()) {
            // Has to stay behind the group branches and ahead of the plain settings. Moved up, it
            // would skip groups that have no value; moved down, an empty value could clear the
            // host name.
            continue;
        } else if (key == itemHostName.key()) {
            setHostName(value.toStdString());
        } else if (key == itemConfigRegister.key()) {
            bool ok = false;
            const int number = value.toInt(&ok);
            // Negative numbers are accepted as the signed form of a 16-bit register: -1 is stored
            // as 65535 and -32768 as 32768. A number outside the range, or text that is none,
            // leaves the register alone.
            if (ok && number >= -32768 && number <= 65535)
                setNextConfigRegister(static_cast<std::uint16_t>(number));
        } else if (key == itemBannerMotd.key()) {
            setBannerMotd(value.toStdString());
        } else if (key == itemEnablePassword.key()) {
            setEnablePassword(value.toStdString(), 0);
        } else if (key == itemServicePasswordEncryption.key()) {
            setPasswordEncryption(value.toInt() != 0);
        } else if (key == itemClockTimezone.key()) {
            // The node carries only the name, so both offsets are set to 0.
            setTimeZone(value.toStdString(), 0, 0);
        }
    }
}

// Ends a boot without completing it. The timer is cancelled first, so no later tick can reach
// completeBoot, and the counter returns to 0 for the next boot. The message is printed before the
// mode changes, and the prompt comes last so that it shows the new mode.
void CHalvoDevice::stopBootIntoRomMonitor(const std::string& message)
{
    Simulation::CEngineLock lock;
    cancelBootTimer();
    m_bootCounter = 0;
    consolePrintln(std::string());
    consolePrintln(message);
    consoleSetMode("rommon");
    if (CommandSet::CTerminalLine* line = getConsoleLine())
        line->showPrompt();
}

} // namespace Device
