/*
 * Keeps a switch's VLANs and its VLAN interfaces in two separate maps, both ordered by number, so
 * that neither a VLAN nor an interface needs the other to exist. Adding, removing and renaming
 * through the checked calls keeps names unique and fires an event once the change is made. Loading
 * a saved list first checks it as a whole and only then replaces the user VLANs, so a refused list
 * leaves the database as it was. Interfaces are owned here, while the device holds plain pointers
 * to them as ports.
 */
#include "engine/protocols/switching/Vlan.h"

#include "engine/ports/SavedElement.h"

#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

#include <iterator>

namespace Switching {

QString makeDefaultVlanName(std::uint32_t number)
{
    return QStringLiteral("VLAN") + QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
}

CVlan::CVlan(std::uint32_t number, const QString& name, bool builtIn, CMacTableOwner* tableOwner)
    : m_number(number)
    , m_name(name)
    , m_builtIn(builtIn)
    , m_table(tableOwner)
{
}

// Only the learned addresses go; number, name and the built-in mark stay.
void CVlan::reset()
{
    m_table.clearEntries();
}

CVlanManager::CVlanManager(Device::CDevice* device, int maxVlans)
    : CProcess(device)
    , m_maxVlans(maxVlans)
{
}

CVlanManager::~CVlanManager()
{
    // The device lets each interface go before it is deleted.
    while (!m_interfaces.empty()) {
        // Ownership moves to a local before the map entry is erased, so the interface is still
        // alive while the device removes its port and is deleted at the end of each pass.
        std::unique_ptr<Port::CVlanInterface> vlanInterface = std::move(m_interfaces.begin()->second);
        m_interfaces.erase(m_interfaces.begin());
        if (Device::CDevice* device = getDevice())
            device->removePort(vlanInterface.get());
    }
}

// The built-in VLANs count towards the limit: of the default 64 places, 59 remain for the user.
// The base MAC address has to be set before this call if Vlan1 is to take it.
void CVlanManager::init()
{
    addVlan(1, QStringLiteral("default"), true);
    addVlan(1002, QStringLiteral("fddi-default"), true);
    addVlan(1003, QStringLiteral("token-ring-default"), true);
    addVlan(1004, QStringLiteral("fddinet-default"), true);
    addVlan(1005, QStringLiteral("trnet-default"), true);
    addVlanInterface(1, true);
}

bool CVlanManager::addVlanInterface(std::uint32_t number, bool isDefault)
{
    // Only an existing interface blocks the call. The VLAN itself is not looked up, so an
    // interface can be made before its VLAN.
    if (m_interfaces.count(number))
        return false;
    auto vlanInterface = std::make_unique<Port::CVlanInterface>(isDefault);
    vlanInterface->setVlanNumber(static_cast<std::int32_t>(number));
    vlanInterface->setName("Vlan" + std::to_string(number));
    // The base address is read just once, when an interface is created; setting it later does not
    // change existing interfaces. An empty one leaves the interface the address it was built with.
    if (!m_baseMac.toString().empty()) {
        vlanInterface->setBurnedInAddress(m_baseMac);
        vlanInterface->setMacAddress(m_baseMac);
    }
    // The plain pointer is taken before the move, which empties the local unique_ptr. The port is
    // named, addressed and in the map by the time the device gets it.
    Port::CVlanInterface* raw = vlanInterface.get();
    m_interfaces.emplace(number, std::move(vlanInterface));
    if (Device::CDevice* device = getDevice())
        device->addPort(raw);
    return true;
}

bool CVlanManager::removeVlanInterface(std::uint32_t number)
{
    const auto it = m_interfaces.find(number);
    if (it == m_interfaces.end() || it->second->isDefault())
        return false;
    // The local keeps the interface alive until the device has dropped its port; it is deleted on
    // return.
    std::unique_ptr<Port::CVlanInterface> vlanInterface = std::move(it->second);
    m_interfaces.erase(it);
    // Without this the preferred pointer would dangle and getActiveVlanInterface would read a
    // deleted interface.
    if (m_preferred == vlanInterface.get())
        m_preferred = nullptr;
    if (Device::CDevice* device = getDevice())
        device->removePort(vlanInterface.get());
    return true;
}

Port::CVlanInterface* CVlanManager::getVlanInterface(std::uint32_t number) const
{
    const auto it = m_interfaces.find(number);
    return it == m_interfaces.end() ? nullptr : it->second.get();
}

Port::CVlanInterface* CVlanManager::getVlanInterfaceAt(int index) const
{
    // The map has no random access, so the position is reached by stepping from the start; the
    // range check keeps std::next from running past the end.
    if (index < 0 || index >= getVlanInterfaceCount())
        return nullptr;
    return std::next(m_interfaces.begin(), index)->second.get();
}

Port::CVlanInterface* CVlanManager::getActiveVlanInterface() const
{
    // The preferred interface comes first and appears again in the map's order, which is harmless
    // as the first match wins. Each pass asks for less than the one before, so state outranks
    // preference: a preferred Vlan1 that is up without an address loses to Vlan20 that is up with
    // one.
    std::vector<Port::CVlanInterface*> candidates;
    if (m_preferred)
        candidates.push_back(m_preferred);
    for (const auto& [number, vlanInterface] : m_interfaces)
        candidates.push_back(vlanInterface.get());
    for (Port::CVlanInterface* candidate : candidates) {
        if (candidate->isLinkUp() && candidate->isProtocolUp() && candidate->getIpAddress().isValid())
            return candidate;
    }
    for (Port::CVlanInterface* candidate : candidates) {
        if (candidate->isLinkUp() && candidate->isProtocolUp())
            return candidate;
    }
    for (Port::CVlanInterface* candidate : candidates) {
        if (candidate->isLinkUp())
            return candidate;
    }
    return nullptr;
}

// The event lives on the stack, so a listener must not keep its address. Callers fire after the
// change: on eRemoved the VLAN can no longer be looked up, only its number is left. Without a
// device nothing is sent.
void CVlanManager::fire(std::uint32_t vlan, std::int32_t kind)
{
    if (Device::CDevice* device = getDevice()) {
        CVlanEvent event(device, vlan, kind);
        device->fireEvent(&event);
    }
}

bool CVlanManager::addVlan(std::uint32_t number, const QString& name, bool builtIn)
{
    if (m_vlans.count(number) || getVlanCount() >= m_maxVlans)
        return false;
    const QString actual = name.isEmpty() ? makeDefaultVlanName(number) : name;
    // The generated name is tested as well: if VLAN 20 has been named VLAN0010, adding VLAN 10
    // with an empty name fails.
    if (findVlanByName(actual))
        return false;
    m_vlans.emplace(number, std::make_unique<CVlan>(number, actual, builtIn, m_tableOwner));
    fire(number, CVlanEvent::eCreated);
    return true;
}

// An interface for the same number stays; it goes only through removeVlanInterface or reset.
bool CVlanManager::removeVlan(std::uint32_t number)
{
    const auto it = m_vlans.find(number);
    if (it == m_vlans.end() || it->second->isBuiltIn())
        return false;
    m_vlans.erase(it);
    fire(number, CVlanEvent::eRemoved);
    return true;
}

// Built-in VLANs can be renamed too. An empty name brings back the numbered form, so VLAN 1 would
// become VLAN0001, not "default".
bool CVlanManager::setVlanName(std::uint32_t number, const QString& name)
{
    CVlan* vlan = getVlan(number);
    if (!vlan)
        return false;
    const QString actual = name.isEmpty() ? makeDefaultVlanName(number) : name;
    CVlan* holder = findVlanByName(actual);
    // A VLAN may be given the name it already has; that succeeds and still fires the event.
    if (holder && holder != vlan)
        return false;
    vlan->setName(actual);
    fire(number, CVlanEvent::eNameChanged);
    return true;
}

CVlan* CVlanManager::getVlan(std::uint32_t number) const
{
    const auto it = m_vlans.find(number);
    return it == m_vlans.end() ? nullptr : it->second.get();
}

std::vector<std::uint32_t> CVlanManager::getVlanNumbers() const
{
    std::vector<std::uint32_t> numbers;
    for (const auto& [number, vlan] : m_vlans)
        numbers.push_back(number);
    return numbers;
}

QString CVlanManager::getVlanName(std::uint32_t number) const
{
    const CVlan* vlan = getVlan(number);
    return vlan ? vlan->getName() : QString();
}

// Unlike setVlanName, this neither replaces an empty name nor looks for another holder; the caller
// answers for both.
bool CVlanManager::renameVlan(std::uint32_t number, const QString& name)
{
    CVlan* vlan = getVlan(number);
    if (!vlan)
        return false;
    vlan->setName(name);
    return true;
}

// The match is exact and case-sensitive, so "Sales" and "sales" count as two names. If several
// VLANs share a name, the lowest number is returned.
CVlan* CVlanManager::findVlanByName(const QString& name) const
{
    for (const auto& [number, vlan] : m_vlans) {
        if (vlan->getName() == name)
            return vlan.get();
    }
    return nullptr;
}

CVlan* CVlanManager::getVlanAt(int index) const
{
    if (index < 0 || index >= getVlanCount())
        return nullptr;
    return std::next(m_vlans.begin(), index)->second.get();
}

// The owner is stored for VLANs added later and passed to those that exist, so it can be set
// before or after init.
void CVlanManager::setMacTableOwner(CMacTableOwner* owner)
{
    m_tableOwner = owner;
    for (auto& [number, vlan] : m_vlans)
        vlan->getMacTable()->setOwner(owner);
}

QDomElement CVlanManager::serialize(QDomDocument& doc) const
{
    QDomElement vlans = doc.createElement(QStringLiteral("VLANS"));
    // Built-in VLANs are written as well, which lets a changed name survive a save. The built-in
    // mark is not: on reading, a VLAN is built-in if init made it so.
    for (const auto& [number, vlan] : m_vlans) {
        QDomElement element = doc.createElement(QStringLiteral("VLAN"));
        element.setAttribute(QStringLiteral("name"), vlan->getName());
        element.setAttribute(QStringLiteral("number"), QString::number(number));
        vlans.appendChild(element);
    }
    return vlans;
}

bool CVlanManager::deserialize(const QDomElement& element, QString* error)
{
    if (element.tagName() != QLatin1String("VLANS")) {
        Util::setReadError(
            error, QStringLiteral("A VLANS element was expected, not %1.").arg(element.tagName()));
        return false;
    }
    // The order matters: apply does no validation of its own and relies on check having accepted
    // the same element.
    return check(element, error) && apply(element);
}

// The tag is not looked at here. An element without children is a valid empty list and leaves just
// the built-in VLANs.
bool CVlanManager::deserialize(const QDomElement& element)
{
    return check(element, nullptr) && apply(element);
}

bool CVlanManager::check(const QDomElement& element, QString* error) const
{
    // A number or a name the list gives twice, or a number the database cannot hold, would be merged or
    // dropped here and lost on the next save: the list is refused before anything changes.
    auto fail = [&](const QString& text) {
        Util::setReadError(error, QStringLiteral("VLANS element: %1").arg(text));
        return false;
    };
    std::map<std::uint32_t, QString> listed;
    int position = 0;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        ++position;
        if (child.tagName() != QLatin1String("VLAN"))
            return fail(
                QStringLiteral("child %1 should be VLAN, not %2.").arg(position).arg(child.tagName()));
        const QString text = child.attribute(QStringLiteral("number"));
        const std::optional<std::uint32_t> number = Util::readUnsigned(text);
        if (!number || *number < 1 || *number > kHighestVlan)
            return fail(QStringLiteral("the VLAN number \"%1\" is no number from 1 to %2.")
                            .arg(text)
                            .arg(kHighestVlan));
        const QString name = child.attribute(QStringLiteral("name"));
        if (name.isEmpty())
            return fail(QStringLiteral("VLAN %1 has no name.").arg(*number));
        // emplace does not overwrite, so a false second member means the number was already
        // listed.
        if (!listed.emplace(*number, name).second)
            return fail(QStringLiteral("VLAN %1 is listed twice.").arg(*number));
    }
    // The built-in VLANs the list leaves out stay, with their names.
    for (const auto& [number, vlan] : m_vlans) {
        // emplace keeps an entry that is there, so a name the list gives a built-in VLAN wins over
        // its present one.
        if (vlan->isBuiltIn())
            listed.emplace(number, vlan->getName());
    }
    // The limit applies to the merged result: with 64 places, 59 user VLANs fit beside the five
    // built-in ones, and 60 are refused even if the list leaves the built-in ones out.
    if (static_cast<int>(listed.size()) > m_maxVlans)
        return fail(
            QStringLiteral("with the built-in ones that makes %1 VLANs, but the database holds at most %2.")
                .arg(listed.size())
                .arg(m_maxVlans));
    // Names are checked on the merged result too. A list that names VLAN 10 "default" and omits
    // VLAN 1 is refused, because VLAN 1 would keep that name; if it also renames VLAN 1, it
    // passes.
    std::map<QString, std::uint32_t> names;
    for (const auto& [number, name] : listed) {
        const auto [holder, added] = names.emplace(name, number);
        if (!added)
            return fail(QStringLiteral("VLANs %1 and %2 are both named \"%3\".")
                            .arg(holder->second)
                            .arg(number)
                            .arg(name));
    }
    return true;
}

bool CVlanManager::apply(const QDomElement& element)
{
    // The numbers are collected first because removeVlan erases from the map, which would
    // invalidate the iterator of the running loop.
    std::vector<std::uint32_t> userVlans;
    for (const auto& [number, vlan] : m_vlans) {
        if (vlan->isBuiltIn())
            vlan->reset();
        else
            userVlans.push_back(number);
    }
    for (std::uint32_t number : userVlans)
        removeVlan(number);
    // The built-in VLANs take their names before the others are added, so that a name a built-in one gives
    // up is free for a VLAN further down the list.
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const std::uint32_t number = child.attribute(QStringLiteral("number")).toUInt();
        // With the user VLANs gone, a VLAN found here is a built-in one. The name is set directly,
        // without event or uniqueness test, so that two built-in VLANs can swap names; setVlanName
        // would refuse the first half of the swap.
        if (CVlan* existing = getVlan(number))
            existing->setName(child.attribute(QStringLiteral("name")));
    }
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const std::uint32_t number = child.attribute(QStringLiteral("number")).toUInt();
        // The built-in VLANs were dealt with above. The others go through addVlan, which gives
        // them the table owner and fires eCreated; check has already established that there is
        // room and that the names differ.
        if (!getVlan(number))
            addVlan(number, child.attribute(QStringLiteral("name")), false);
    }
    return true;
}

void CVlanManager::reset()
{
    // Every interface but the lowest goes; one that cannot go ends the walk.
    while (getVlanInterfaceCount() > 1) {
        // Index 1 is the second lowest interface, and the next one moves into its place after each
        // removal. removeVlanInterface refuses a default interface, so without the break the loop
        // would never end.
        if (!removeVlanInterface(getVlanInterfaceAt(1)->getVlanNumber() >= 0
                    ? static_cast<std::uint32_t>(getVlanInterfaceAt(1)->getVlanNumber())
                    : 0))
            break;
    }
    m_preferred = nullptr;
    std::vector<std::uint32_t> userVlans;
    for (const auto& [number, vlan] : m_vlans) {
        // Built-in VLANs lose their table entries but keep their current names, even changed ones.
        if (vlan->isBuiltIn())
            vlan->reset();
        else
            userVlans.push_back(number);
    }
    for (std::uint32_t number : userVlans)
        removeVlan(number);
}

} // namespace Switching
