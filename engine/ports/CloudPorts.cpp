/*
 * Implements two kinds of cloud port, one with a phone number and one with an LMI type and a list
 * of frame relay sublinks. Each appends its own XML after the base port's, and loading finds it by
 * position from the end, so the order of writing is part of the format. For assessment, compare
 * builds a tree of the current settings, compareWith ticks the nodes of such a tree that this port
 * satisfies, and populate copies a tree's values into the port. The serial port owns its sublinks
 * and keeps both their names and their DLCIs unique.
 */
#include "engine/ports/CloudPorts.h"

#include "engine/catalogue/steps/Port.h"
#include "engine/core/Assessment.h"
#include "engine/ports/SavedElement.h"

#include <QtCore/QStringList>
#include <QtXml/QDomDocument>

#include <algorithm>

namespace Port {
namespace {

Activity::CTreeNode* cloudItem(const Activity::CCheckItem& item, const QString& value, bool variable)
{
    return new Activity::CTreeNode(Activity::eOtherClass, item.label(), item.key(), value, variable);
}

// The element's last child element, or null.
QDomElement lastChildElement(const QDomElement& element)
{
    return element.lastChildElement();
}

// "16 east": the DLCI, then the name.
bool readSubLinkText(const QString& text, std::uint32_t& dlci, std::string& name)
{
    // A missing second word reads as an empty name, so "16" alone still succeeds. The outputs are
    // written only once the number has been read.
    const QStringList words = text.split(QLatin1Char(' '));
    const std::optional<std::uint32_t> number = Util::readUnsigned(words.value(0));
    if (!number)
        return false;
    dlci = *number;
    name = words.value(1).toStdString();
    return true;
}

} // namespace

CSubLink::CSubLink(CCloudSerialPort* port, const std::string& name, std::uint32_t dlci)
    : m_name(name)
    , m_dlci(dlci)
    , m_port(port)
{
}

QDomElement CSubLink::serialize(QDomDocument& doc) const
{
    QDomElement element = doc.createElement(QStringLiteral("SUBLINK"));
    Util::appendTextChild(doc, element, QStringLiteral("NAME"), QString::fromStdString(m_name));
    Util::appendTextChild(doc, element, QStringLiteral("DLCI"), QString::number(m_dlci));
    return element;
}

// Reads by position, not by tag: the first child is the name and the second the DLCI, so serialize
// must keep that order. An empty name or unreadable DLCI leaves the present value, and the result
// is always true.
bool CSubLink::deserialize(const QDomNode& node)
{
    const QDomElement name = node.firstChildElement();
    const QDomElement dlci = name.nextSiblingElement();
    const QString nameText = Util::elementText(name);
    if (!nameText.isEmpty())
        m_name = nameText.toStdString();
    if (const std::optional<std::uint32_t> value = Util::readUnsigned(Util::elementText(dlci)))
        m_dlci = *value;
    return true;
}

CCloudPotsPort::CCloudPotsPort(int type)
    : CPort(type)
{
}

void CCloudPotsPort::setDefaultSettings()
{
    CPort::setDefaultSettings();
}

QDomElement CCloudPotsPort::serialize(QDomDocument& doc) const
{
    QDomElement port = CPort::serialize(doc);
    // Must stay the last child, because deserialize takes the last one without checking its tag.
    Util::appendTextChild(doc, port, QStringLiteral("PHONENUMBER"), QString::fromStdString(m_phoneNumber));
    return port;
}

bool CCloudPotsPort::deserialize(const QDomElement& element, QString* error)
{
    if (!CPort::deserialize(element, error))
        return false;
    const QString number = Util::elementText(lastChildElement(element));
    // An empty element leaves the present number as it is.
    if (!number.isEmpty())
        m_phoneNumber = number.toStdString();
    return true;
}

Activity::CTreeNode* CCloudPotsPort::compare()
{
    Activity::CTreeNode* root = CPort::compare();
    // Keyed by the catalogue item, which is how compareWith and populate find this node again.
    root->addChild(cloudItem(Catalogue::Port::itemPhoneNumber, QString::fromStdString(m_phoneNumber), true));
    return root;
}

void CCloudPotsPort::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    CPort::compareWith(node, other);
    const auto* answer = dynamic_cast<const CCloudPotsPort*>(other);
    if (!node)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        if (child->getText() != Catalogue::Port::itemPhoneNumber.key())
            continue;
        const QString value = child->getResolvedValue();
        const QString mine = QString::fromStdString(m_phoneNumber);
        // A value held by the node takes precedence and may be a variable expression. Only without
        // one is the number compared with the other port's, and then an object of another class
        // leaves the node unchecked.
        if (!value.isEmpty())
            child->setChecked(Activity::compareWithVariable(value, mine));
        else
            child->setChecked(answer && answer->m_phoneNumber == m_phoneNumber);
    }
}

// The reverse of compare: takes the number from the matching node. A node with an empty value
// changes nothing.
void CCloudPotsPort::populate(Activity::CTreeNode* node)
{
    CPort::populate(node);
    if (!node)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        const Activity::CTreeNode* child = node->getChild(i);
        if (child->getText() != Catalogue::Port::itemPhoneNumber.key())
            continue;
        const QString value = child->getResolvedValue();
        if (!value.isEmpty())
            m_phoneNumber = value.toStdString();
    }
}

CCloudSerialPort::CCloudSerialPort(int type)
    : CPort(type)
{
    m_clockRate = kClockRate;
}

CCloudSerialPort::~CCloudSerialPort() = default;

// Takes ownership only when it returns true; after false the caller still owns the object. With
// "16 east" present, both "17 east" and "16 west" are refused, since either half alone must
// identify a sublink.
bool CCloudSerialPort::addSubLink(CSubLink* subLink)
{
    if (!subLink || findSubLinkByName(subLink->getName()) || findSubLinkByDlci(subLink->getDlci()))
        return false;
    m_subLinks.emplace_back(subLink);
    return true;
}

// Matches by name, not by address, so any sublink object of the same name will do as the argument.
// The port's own object is destroyed, and pointers obtained from the find methods for it become
// invalid.
bool CCloudSerialPort::removeSubLink(const CSubLink* subLink)
{
    if (!subLink)
        return false;
    const std::string name = subLink->getName(); // the caller's object may be the one deleted
    const auto it = std::find_if(m_subLinks.begin(), m_subLinks.end(),
        [&name](const std::unique_ptr<CSubLink>& own) { return own->getName() == name; });
    if (it == m_subLinks.end())
        return false;
    m_subLinks.erase(it);
    return true;
}

CSubLink* CCloudSerialPort::findSubLinkByName(const std::string& name) const
{
    for (const auto& subLink : m_subLinks) {
        if (subLink->getName() == name)
            return subLink.get();
    }
    return nullptr;
}

CSubLink* CCloudSerialPort::findSubLinkByDlci(std::uint32_t dlci) const
{
    for (const auto& subLink : m_subLinks) {
        if (subLink->getDlci() == dlci)
            return subLink.get();
    }
    return nullptr;
}

// Both values must belong to the same sublink. Separate lookups by name and by DLCI could succeed
// on two different ones: with "16 east" and "17 west", the pair 16 and "west" is not found here.
CSubLink* CCloudSerialPort::findSubLink(std::uint32_t dlci, const std::string& name) const
{
    for (const auto& subLink : m_subLinks) {
        if (subLink->getDlci() == dlci && subLink->getName() == name)
            return subLink.get();
    }
    return nullptr;
}

void CCloudSerialPort::setDefaultSettings()
{
    CPort::setDefaultSettings();
    m_clockRate = kClockRate;
}

// These texts are the saved form and must match lmiTypeFromText exactly. Both methods fall back to
// eLmiHalvo, so an unknown type is saved and read back as that.
QString CCloudSerialPort::lmiTypeText(int type)
{
    switch (type) {
    case eLmiAnsi:
        return QStringLiteral("eLmiAnsi");
    case eLmiQ933a:
        return QStringLiteral("eLmiQ933a");
    default:
        return QStringLiteral("eLmiHalvo");
    }
}

int CCloudSerialPort::lmiTypeFromText(const QString& text)
{
    if (text == QLatin1String("eLmiAnsi"))
        return eLmiAnsi;
    if (text == QLatin1String("eLmiQ933a"))
        return eLmiQ933a;
    return eLmiHalvo;
}

QDomElement CCloudSerialPort::serialize(QDomDocument& doc) const
{
    QDomElement port = CPort::serialize(doc);
    Util::appendTextChild(doc, port, QStringLiteral("LMITYPE"), lmiTypeText(m_lmiType));
    // Written even when there are no sublinks: deserialize expects this list last and the LMI type
    // just before it.
    QDomElement list = doc.createElement(QStringLiteral("SUBLINKS"));
    for (const auto& subLink : m_subLinks)
        list.appendChild(subLink->serialize(doc));
    port.appendChild(list);
    return port;
}

bool CCloudSerialPort::deserialize(const QDomElement& element, QString* error)
{
    if (!CPort::deserialize(element, error))
        return false;
    const QDomElement list = lastChildElement(element);
    // Found as the neighbour of the list, so an element placed between the two would be read as
    // the LMI type.
    const QDomElement lmi = list.previousSiblingElement();
    m_lmiType = lmiTypeFromText(Util::elementText(lmi));
    for (QDomElement child = list.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        // Name and DLCI are placeholders that the next call fills in.
        auto subLink = std::make_unique<CSubLink>(this, std::string(), 0);
        subLink->deserialize(child);
        // The pointer is released only after the port has accepted it. A duplicate name or DLCI is
        // refused, and the unique_ptr then deletes that sublink at the end of the pass.
        if (addSubLink(subLink.get()))
            subLink.release();
    }
    return true;
}

// Builds one group node holding the LMI type and a sublink node, with one leaf per sublink below
// that. compareWith and populate descend through these same levels, so a change of shape must be
// made in all three.
Activity::CTreeNode* CCloudSerialPort::compare()
{
    Activity::CTreeNode* root = CPort::compare();
    Activity::CTreeNode* group = cloudItem(Catalogue::Port::itemFrameRelayCloudSerial, QString(), false);
    root->addChild(group);
    // Stored as a number here, unlike the text used in the XML; compareWith and populate rely on
    // the number.
    group->addChild(cloudItem(Catalogue::Port::itemLmiTypeCloudSerial, QString::number(m_lmiType), true));
    Activity::CTreeNode* subLinks = cloudItem(Catalogue::Port::itemSublinks, QString(), false);
    group->addChild(subLinks);
    for (const auto& subLink : m_subLinks) {
        const QString text = QString::number(subLink->getDlci()) + QLatin1Char(' ')
            + QString::fromStdString(subLink->getName());
        // Text, key and value are all the same, such as "16 east", the form readSubLinkText takes
        // apart again.
        subLinks->addChild(new Activity::CTreeNode(Activity::eOtherClass, text, text, text, true));
    }
    return root;
}

void CCloudSerialPort::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    CPort::compareWith(node, other);
    if (!node)
        return;
    const auto* answer = dynamic_cast<const CCloudSerialPort*>(other);
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* group = node->getChild(i);
        if (group->getText() != Catalogue::Port::itemFrameRelayCloudSerial.key())
            continue;
        for (int j = 0; j < group->getChildCount(); ++j) {
            Activity::CTreeNode* child = group->getChild(j);
            if (child->getText() == Catalogue::Port::itemLmiTypeCloudSerial.key()) {
                const QString value = child->getResolvedValue();
                // As with the phone number, the node's own value comes before the other port's
                // setting.
                if (!value.isEmpty())
                    child->setChecked(Activity::compareWithVariable(value, QString::number(m_lmiType)));
                else
                    child->setChecked(answer && answer->m_lmiType == m_lmiType);
            } else if (child->getText() == Catalogue::Port::itemSublinks.key()) {
                // An empty list asks for nothing, so it counts as met whatever sublinks this port
                // has.
                if (child->getChildCount() == 0) {
                    child->setChecked(true);
                    continue;
                }
                for (int k = 0; k < child->getChildCount(); ++k) {
                    Activity::CTreeNode* leaf = child->getChild(k);
                    const QString value = leaf->getResolvedValue();
                    std::uint32_t dlci = 0;
                    std::string name;
                    // The resolved value is used when there is one, otherwise the leaf's text,
                    // which compare fills with the same words.
                    const bool read = readSubLinkText(value.isEmpty() ? leaf->getText() : value, dlci, name);
                    // Text that cannot be read leaves the leaf unchecked. The test is against this
                    // port's sublinks alone; the other port plays no part, and sublinks without a
                    // leaf go unnoticed.
                    leaf->setChecked(read && findSubLink(dlci, name));
                }
            }
        }
    }
}

// Adds to what the port already has: present sublinks stay, and the LMI type changes only if its
// node holds a readable number.
void CCloudSerialPort::populate(Activity::CTreeNode* node)
{
    CPort::populate(node);
    if (!node)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        const Activity::CTreeNode* group = node->getChild(i);
        if (group->getText() != Catalogue::Port::itemFrameRelayCloudSerial.key())
            continue;
        for (int j = 0; j < group->getChildCount(); ++j) {
            const Activity::CTreeNode* child = group->getChild(j);
            if (child->getText() == Catalogue::Port::itemLmiTypeCloudSerial.key()) {
                if (const std::optional<std::uint32_t> type = Util::readUnsigned(child->getResolvedValue()))
                    m_lmiType = static_cast<int>(*type);
            } else if (child->getText() == Catalogue::Port::itemSublinks.key()) {
                // A leaf without a value names nothing to add.
                for (int k = 0; k < child->getChildCount(); ++k) {
                    const QString value = child->getChild(k)->getResolvedValue();
                    std::uint32_t dlci = 0;
                    std::string name;
                    if (value.isEmpty() || !readSubLinkText(value, dlci, name))
                        continue;
                    auto subLink = std::make_unique<CSubLink>(this, name, dlci);
                    // Same handover as in deserialize: a sublink whose name or DLCI is already
                    // taken is dropped, so populating twice from one tree adds nothing the second
                    // time.
                    if (addSubLink(subLink.get()))
                        subLink.release();
                }
            }
        }
    }
}

} // namespace Port
