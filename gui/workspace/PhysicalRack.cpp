// Racks and tables of a wiring closet: their room, and which of them a new device goes to.
#include "gui/workspace/PhysicalRack.h"

#include "engine/devices/Device.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

// Places devices in a wiring closet by first fit and gives their room back when they leave. A rack
// tracks single slots, while a table keeps only a running sum of widths, so the order of devices
// on it does not matter. Adding a device searches the closet's children in order and makes a new
// rack or table when none has room; removing one releases the room and drops the holder once it is
// empty. For racks the node's x is the first slot, and booking and release both read it, so it
// must not change in between.
CPhysicalRackObject::CPhysicalRackObject(const QString& name, CPhysicalContainer* parent)
    : CPhysicalObject(eRack, name, parent), m_used(kSlotCount, false)
{
    // Booked from the start, slots 0 to 4 can never begin a run in a new rack, so its first device
    // lands at slot 5.
    for (int i = 0; i < kMargin - 1; ++i)
        m_used[i] = true;
}

// Counts free slots in a row and starts again at each used one. In a new rack one unit needs 8
// slots: the count reaches 8 at slot 12, which gives 12 + 1 - 8 = 5.
int CPhysicalRackObject::findFreeSlot(int rackUnits) const
{
    const int need = slotsFor(std::max(0, rackUnits));
    int count = 0;
    for (int i = 0; i < kSlotCount; ++i) {
        count = m_used[i] ? 0 : count + 1;
        if (count == need)
            return i + 1 - need;
    }
    return -1;
}

// Booking and release must pass the same first slot and units, or slots stay taken or a
// neighbour's are freed.
void CPhysicalRackObject::markSlots(int first, bool used, int rackUnits)
{
    const int end = first + slotsFor(std::max(0, rackUnits));
    for (int i = std::max(0, first); i < end && i < kSlotCount; ++i)
        m_used[i] = used;
}

CPhysicalTableObject::CPhysicalTableObject(const QString& name, CPhysicalContainer* parent)
    : CPhysicalObject(eTable, name, parent)
{
}

// The same width is added on booking and subtracted on removal. With the gap a PC takes 836, so
// five fill 4180 and the 738 left refuse a sixth.
int CPhysicalTableObject::tableWidthOfDeviceType(int typeCode)
{
    switch (typeCode) {
    case Device::ePc:
        return 786;
    case Device::ePrinter:
        return 1600;
    case Device::eIpPhone:
        return 976;
    default:
        return 1000;
    }
}

namespace PhysicalPlaces {

namespace {

QString placeText(const char* text)
{
    return QCoreApplication::translate("CWorkspace", text);
}

// In a rack x is a slot number; elsewhere callers pass a plain 50.
CPhysicalObject* newDeviceNode(CPhysicalObject* place, Device::CDevice* device, int x)
{
    auto* node = new CPhysicalObject(CPhysicalObject::eDevice, device->getName(), place);
    node->setX(x);
    node->setY(50);
    node->setWidth(1.0);
    node->setHeight(1.0);
    return node;
}

} // namespace

// The subclass matters as well as the type: booking and searching find racks and tables by
// dynamic_cast and would pass over a plain object of type eRack.
CPhysicalObject* createNode(int type, const QString& name, CPhysicalContainer* parent)
{
    if (type == CPhysicalObject::eRack)
        return new CPhysicalRackObject(name, parent);
    if (type == CPhysicalObject::eTable)
        return new CPhysicalTableObject(name, parent);
    return new CPhysicalObject(type, name, parent);
}

// Zero units still occupy 5 slots in a rack.
int rackUnitsOf(const Device::CDevice* device)
{
    const Device::CDeviceDescriptor* model = device ? device->getDescriptor() : nullptr;
    return model ? std::max(0, model->getRackHeight()) : 0;
}

int physicalKindOf(const Device::CDevice* device)
{
    const Device::CDeviceDescriptor* model = device ? device->getDescriptor() : nullptr;
    const int kind = model ? model->getPlacement() : -1;
    return kind >= 0 && kind <= 2 ? kind : -1;
}

// Under any other parent nothing is booked. Repeating the call leaves a rack's slots as they are
// but counts a table's width twice.
void bookDevice(CPhysicalObject* node, Device::CDevice* device)
{
    if (!node || !device)
        return;
    CPhysicalObject* parent = node->getParentObject();
    if (auto* rack = dynamic_cast<CPhysicalRackObject*>(parent))
        rack->markSlots(node->getX(), true, rackUnitsOf(device));
    else if (auto* table = dynamic_cast<CPhysicalTableObject*>(parent))
        table->addUsedWidth(CPhysicalTableObject::tableWidthOfDeviceType(device->getDeviceType()));
}

CPhysicalObject* addDeviceToCloset(CPhysicalObject* place, Device::CDevice* device)
{
    if (!place || !device)
        return nullptr;
    if (place->getType() != CPhysicalObject::eWiringCloset) {
        CPhysicalObject* node = newDeviceNode(place, device, 50);
        node->setDevice(device);
        return node;
    }
    const int kind = physicalKindOf(device);
    if (kind < 0)
        return nullptr;
    // Kinds 0 and 1 both go to a rack; only kind 2 goes to a table.
    const bool inRack = kind != 2;
    const int units = rackUnitsOf(device);
    const int width = CPhysicalTableObject::tableWidthOfDeviceType(device->getDeviceType());
    if (units + 1 > CPhysicalRackObject::kSlotCount / 3)
        return nullptr; // no rack could ever hold it
    // The second round lets the search reach a container added at the end of the first.
    for (int round = 0; round < 2; ++round) {
        for (unsigned i = 0; i < place->getChildCount(); ++i) {
            CPhysicalObject* child = place->getChildObjectAt(i);
            if (auto* rack = dynamic_cast<CPhysicalRackObject*>(child); rack && inRack) {
                const int slot = rack->findFreeSlot(units);
                if (slot < 0)
                    continue;
                CPhysicalObject* node = newDeviceNode(rack, device, slot);
                node->setDevice(device);
                return node;
            }
            if (auto* table = dynamic_cast<CPhysicalTableObject*>(child); table && !inRack) {
                if (!table->hasRoom(width))
                    continue;
                CPhysicalObject* node = newDeviceNode(table, device, 50);
                node->setDevice(device);
                return node;
            }
        }
        // No container took it: a new one, then the search once more.
        if (inRack)
            new CPhysicalRackObject(placeText("Rack"), place);
        else
            new CPhysicalTableObject(placeText("Table"), place);
    }
    return nullptr;
}

// Room is released before the node is deleted, because the slot is read from its x. When the place
// passed in is itself the rack or table that becomes empty, it is deleted too, and the caller's
// pointer is no longer valid.
bool removeDeviceFromCloset(CPhysicalObject* place, Device::CDevice* device)
{
    if (!place || !device)
        return false;
    CPhysicalObject* node = place->findDeviceNode(device);
    if (!node)
        return false;
    CPhysicalObject* holder = node->getParentObject();
    if (auto* rack = dynamic_cast<CPhysicalRackObject*>(holder))
        rack->markSlots(node->getX(), false, rackUnitsOf(device));
    else if (auto* table = dynamic_cast<CPhysicalTableObject*>(holder))
        table->removeUsedWidth(CPhysicalTableObject::tableWidthOfDeviceType(device->getDeviceType()));
    delete node;
    if (holder && (holder->getType() == CPhysicalObject::eRack || holder->getType() == CPhysicalObject::eTable)
        && holder->getChildCount() == 0)
        delete holder;
    return true;
}

} // namespace PhysicalPlaces
