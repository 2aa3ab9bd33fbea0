#include "gui/workspace/Workspace.h"

#include "engine/devices/Device.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"

#include <QtCore/QDebug>
#include <QtWidgets/QVBoxLayout>
#include <QtXml/QDomDocument>

#include <algorithm>

namespace {

QDomElement textElement(QDomDocument& doc, const QString& name, const QString& text)
{
    QDomElement element = doc.createElement(name);
    element.appendChild(doc.createTextNode(text));
    return element;
}

QString childText(const QDomElement& parent, const QString& name)
{
    return parent.firstChildElement(name).text();
}

} // namespace

CPhysicalNode::CPhysicalNode(int type, const QString& name, CPhysicalNode* parent)
    : type(type)
    , name(name)
    , parent(parent)
{
}

CPhysicalNode* CPhysicalNode::addChild(int childType, const QString& childName)
{
    children.push_back(std::make_unique<CPhysicalNode>(childType, childName, this));
    return children.back().get();
}

QString CPhysicalNode::path() const
{
    QStringList names;
    for (const CPhysicalNode* node = this; node; node = node->parent)
        names.prepend(node->type == eDevice && node->device ? node->device->getName() : node->name);
    return names.join(QLatin1Char(','));
}

CPhysicalNode* CPhysicalNode::findByPath(const QString& text)
{
    const QStringList names = text.split(QLatin1Char(','));
    if (names.isEmpty() || names.first() != name)
        return nullptr;
    CPhysicalNode* node = this;
    for (int i = 1; i < names.size(); ++i) {
        CPhysicalNode* next = nullptr;
        for (const auto& child : node->children)
            if (child->name == names[i]) {
                next = child.get();
                break;
            }
        if (!next)
            return nullptr;
        node = next;
    }
    return node;
}

CPhysicalNode* CPhysicalNode::findDevice(const Device::CDevice* wanted)
{
    if (device == wanted && wanted)
        return this;
    for (const auto& child : children)
        if (CPhysicalNode* found = child->findDevice(wanted))
            return found;
    return nullptr;
}

CPhysicalNode* CPhysicalNode::firstOfType(int wanted)
{
    if (type == wanted)
        return this;
    for (const auto& child : children)
        if (CPhysicalNode* found = child->firstOfType(wanted))
            return found;
    return nullptr;
}

void CPhysicalNode::removeChild(CPhysicalNode* child)
{
    children.erase(std::remove_if(children.begin(), children.end(),
                       [child](const std::unique_ptr<CPhysicalNode>& c) { return c.get() == child; }),
        children.end());
}

QDomElement CPhysicalNode::serialize(QDomDocument& doc) const
{
    QDomElement node = doc.createElement(QStringLiteral("NODE"));
    node.appendChild(textElement(doc, QStringLiteral("X"), QString::number(qRound(position.x()))));
    node.appendChild(textElement(doc, QStringLiteral("Y"), QString::number(qRound(position.y()))));
    node.appendChild(textElement(doc, QStringLiteral("TYPE"), QString::number(type)));
    QDomElement nameElement = textElement(doc, QStringLiteral("NAME"),
        type == eDevice && device ? device->getName() : name);
    nameElement.setAttribute(QStringLiteral("translate"), QStringLiteral("true"));
    node.appendChild(nameElement);
    node.appendChild(textElement(doc, QStringLiteral("SX"), QString::number(1.0, 'g', 6)));
    node.appendChild(textElement(doc, QStringLiteral("SY"), QString::number(1.0, 'g', 6)));
    node.appendChild(textElement(doc, QStringLiteral("W"), QString::number(width, 'g', 6)));
    node.appendChild(textElement(doc, QStringLiteral("H"), QString::number(height, 'g', 6)));
    node.appendChild(textElement(doc, QStringLiteral("PATH"), backgroundPath));
    QDomElement list = doc.createElement(QStringLiteral("CHILDREN"));
    for (const auto& child : children)
        list.appendChild(child->serialize(doc));
    node.appendChild(list);
    return node;
}

void CPhysicalNode::deserialize(const QDomElement& node)
{
    position = QPointF(childText(node, QStringLiteral("X")).toInt(), childText(node, QStringLiteral("Y")).toInt());
    bool ok = false;
    const int readType = childText(node, QStringLiteral("TYPE")).toInt(&ok);
    if (ok)
        type = readType;
    const QDomElement nameElement = node.firstChildElement(QStringLiteral("NAME"));
    if (!nameElement.isNull())
        name = nameElement.text();
    width = childText(node, QStringLiteral("W")).toDouble();
    height = childText(node, QStringLiteral("H")).toDouble();
    backgroundPath = childText(node, QStringLiteral("PATH"));
    const QDomElement list = node.firstChildElement(QStringLiteral("CHILDREN"));
    for (QDomElement child = list.firstChildElement(QStringLiteral("NODE")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("NODE"))) {
        CPhysicalNode* made = addChild(eIntercity, QString());
        made->deserialize(child);
    }
}

CWorkspace::CWorkspace(QWidget* parent)
    : QWidget(parent)
    , m_logical(new CLogicalWorkspace(this))
{
    setObjectName(QStringLiteral("Workspace"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_logical);
    buildDefaultTree();
    connect(m_logical, &CLogicalWorkspace::deviceCreated, this, [this](Device::CDevice* device) {
        attachToHomeCloset(device);
    });
    connect(m_logical, &CLogicalWorkspace::deviceDeleted, this, [this](Device::CDevice* device) {
        forgetPlace(device);
    });
}

CWorkspace::~CWorkspace()
{
    if (currentLogicalView() == m_logical)
        setCurrentLogicalView(nullptr);
}

void CWorkspace::buildDefaultTree()
{
    m_physicalRoot = std::make_unique<CPhysicalNode>(CPhysicalNode::eIntercity, QStringLiteral("Intercity"));
    m_physicalRoot->width = 20000.0;
    m_physicalRoot->height = 20000.0;
    CPhysicalNode* city = m_physicalRoot->addChild(CPhysicalNode::eCity, QStringLiteral("Home City"));
    city->width = city->height = 2000.0;
    city->position = QPointF(200, 200);
    CPhysicalNode* building = city->addChild(CPhysicalNode::eBuilding, QStringLiteral("Corporate Office"));
    building->width = building->height = 200.0;
    building->position = QPointF(100, 100);
    m_homeCloset = building->addChild(CPhysicalNode::eWiringCloset, QStringLiteral("Main Wiring Closet"));
    m_homeCloset->width = m_homeCloset->height = 20.0;
    m_homeCloset->position = QPointF(50, 50);
}

void CWorkspace::attachToHomeCloset(Device::CDevice* device)
{
    if (!device || m_physicalRoot->findDevice(device))
        return;
    if (!m_homeCloset)
        m_homeCloset = m_physicalRoot->firstOfType(CPhysicalNode::eWiringCloset);
    CPhysicalNode* closet = m_homeCloset ? m_homeCloset : m_physicalRoot.get();
    CPhysicalNode* node = closet->addChild(CPhysicalNode::eDevice, device->getName());
    node->device = device;
}

QDomElement CWorkspace::createWorkspaceElement(QDomDocument& doc, Device::CDevice* device)
{
    QDomElement workspace = doc.createElement(QStringLiteral("WORKSPACE"));
    QDomElement logical = doc.createElement(QStringLiteral("LOGICAL"));
    CComponentItem* icon = m_logical->findComponentItem(device);
    const QPointF centre = icon ? icon->centrePoint() : QPointF();
    logical.appendChild(textElement(doc, QStringLiteral("X"), QString::number(qRound(centre.x()))));
    logical.appendChild(textElement(doc, QStringLiteral("Y"), QString::number(qRound(centre.y()))));
    logical.appendChild(textElement(doc, QStringLiteral("DEVCLUSTERID"), icon ? icon->clusterId() : QStringLiteral("1-1")));
    workspace.appendChild(logical);
    CPhysicalNode* node = m_physicalRoot->findDevice(device);
    if (node)
        node->name = device->getName();
    QDomElement physical = textElement(doc, QStringLiteral("PHYSICAL"), node ? node->path() : QString());
    physical.setAttribute(QStringLiteral("translate"), QStringLiteral("true"));
    workspace.appendChild(physical);
    return workspace;
}

bool CWorkspace::deserializeDeviceItem(const QDomElement& logical, Device::CDevice* device)
{
    if (!device)
        return false;
    bool okX = true;
    bool okY = true;
    const int x = logical.isNull() ? 0 : childText(logical, QStringLiteral("X")).toInt(&okX);
    const int y = logical.isNull() ? 0 : childText(logical, QStringLiteral("Y")).toInt(&okY);
    if (!okX || !okY)
        return false;
    const QDomElement cluster = logical.firstChildElement(QStringLiteral("DEVCLUSTERID"));
    const QString clusterId = cluster.isNull() ? QStringLiteral("1-1") : cluster.text();
    m_logical->addDeviceIcon(QPointF(x, y),
        CLogicalWorkspace::workspacePicture(device->getDescriptor(), device->getDeviceType()), device, clusterId);
    return true;
}

bool CWorkspace::placeDevice(const QString& path, Device::CDevice* device)
{
    CPhysicalNode* node = m_physicalRoot->findByPath(path);
    if (!node) {
        // The place of a device is its own Device node: the path's last name is the device.
        const int comma = path.lastIndexOf(QLatin1Char(','));
        CPhysicalNode* place = comma > 0 ? m_physicalRoot->findByPath(path.left(comma)) : nullptr;
        if (!place)
            return false;
        node = place->addChild(CPhysicalNode::eDevice, path.mid(comma + 1));
    } else if (node->type != CPhysicalNode::eDevice) {
        node = node->addChild(CPhysicalNode::eDevice, device->getName());
    }
    node->device = device;
    return true;
}

void CWorkspace::forgetPlace(Device::CDevice* device)
{
    if (CPhysicalNode* node = m_physicalRoot->findDevice(device))
        node->parent->removeChild(node);
}

void CWorkspace::forgetDevice(Device::CDevice* device)
{
    forgetPlace(device);
    m_logical->dropIcon(device);
}

void CWorkspace::connection(Link::CCable* cable)
{
    m_logical->connection(cable);
}

int CWorkspace::getSelectedItemCount() const
{
    return static_cast<int>(m_logical->selectedItems().size());
}

QDomElement CWorkspace::serialize(QDomDocument& doc)
{
    QDomElement physical = doc.createElement(QStringLiteral("PHYSICALWORKSPACE"));
    QDomElement home = textElement(doc, QStringLiteral("HOMERACK"), m_homeCloset ? m_homeCloset->path() : QString());
    home.setAttribute(QStringLiteral("translate"), QStringLiteral("true"));
    physical.appendChild(home);
    physical.appendChild(m_physicalRoot->serialize(doc));
    physical.appendChild(textElement(doc, QStringLiteral("BGPATH"), m_logicalBackgroundPath));
    physical.appendChild(doc.createElement(QStringLiteral("NOTES")));
    return physical;
}

bool CWorkspace::deserialize(const QDomElement& physicalWorkspace, QString* error)
{
    const QDomElement home = physicalWorkspace.firstChildElement(QStringLiteral("HOMERACK"));
    const QDomElement node = physicalWorkspace.firstChildElement(QStringLiteral("NODE"));
    if (node.isNull()) {
        // An older or empty section: the default tree stays.
        return true;
    }
    auto root = std::make_unique<CPhysicalNode>(CPhysicalNode::eIntercity, QStringLiteral("UNIVERSE"));
    root->deserialize(node);
    m_physicalRoot = std::move(root);
    m_homeCloset = home.isNull() ? nullptr : m_physicalRoot->findByPath(home.text());
    // A home closet that names no place would leave the next placed device nowhere: the first closet is
    // home then, and a tree without one gets a closet under its root.
    if (!m_homeCloset || m_homeCloset->type != CPhysicalNode::eWiringCloset)
        m_homeCloset = m_physicalRoot->firstOfType(CPhysicalNode::eWiringCloset);
    if (!m_homeCloset) {
        m_homeCloset = m_physicalRoot->addChild(CPhysicalNode::eWiringCloset, QStringLiteral("Main Wiring Closet"));
        m_homeCloset->width = m_homeCloset->height = 20.0;
        m_homeCloset->position = QPointF(50, 50);
    }
    m_logicalBackgroundPath = physicalWorkspace.firstChildElement(QStringLiteral("BGPATH")).text();
    Q_UNUSED(error);
    return true;
}

void CWorkspace::stop() { }

void CWorkspace::start()
{
    setCurrentLogicalView(m_logical);
}
