#pragma once

#include "gui/workspace/PhysicalObject.h"

#include <vector>

namespace Device {
class CDevice;
}

// A rack of a wiring closet: 102 slots from top to bottom, the first five kept free. A device of u rack
// units takes 3u + 5 slots in a row, from its node's x on.
class CPhysicalRackObject : public CPhysicalObject
{
public:
    static constexpr int kSlotCount = 102;
    static constexpr int kMargin = 6;

    CPhysicalRackObject(const QString& name, CPhysicalContainer* parent);

    // The slots a device of so many units occupies.
    static int slotsFor(int rackUnits) { return 3 * rackUnits + kMargin - 1; }
    // The first slot of the first free run for the units; -1 when the rack is full.
    int findFreeSlot(int rackUnits) const;
    // Slots past the end are ignored.
    void markSlots(int first, bool used, int rackUnits);
    bool isSlotUsed(int slot) const { return slot >= 0 && slot < kSlotCount && m_used[slot]; }

private:
    std::vector<bool> m_used;
};

// A table of a wiring closet, 4918 wide; each device takes its width and a gap of 50.
class CPhysicalTableObject : public CPhysicalObject
{
public:
    static constexpr int kWidth = 4918;
    static constexpr int kGap = 50;

    CPhysicalTableObject(const QString& name, CPhysicalContainer* parent);

    static int tableWidthOfDeviceType(int typeCode);
    bool hasRoom(int width) const { return width + kGap < m_width - m_usedWidth; }
    void addUsedWidth(int width) { m_usedWidth += width + kGap; }
    void removeUsedWidth(int width) { m_usedWidth = std::max(0, m_usedWidth - (width + kGap)); }
    int getUsedWidth() const { return m_usedWidth; }

private:
    int m_width = kWidth;
    int m_usedWidth = 0;
};

namespace PhysicalPlaces {

// A node of the type: racks and tables get their bookkeeping, other types a plain place.
CPhysicalObject* createNode(int type, const QString& name, CPhysicalContainer* parent);
// The rack units of a device's model (0 without a model).
int rackUnitsOf(const Device::CDevice* device);
// 0 rack front, 1 rack shelf, 2 table; -1 for a model that has no place in a closet.
int physicalKindOf(const Device::CDevice* device);
// A device node attached under a rack or table books its room there.
void bookDevice(CPhysicalObject* node, Device::CDevice* device);
// Puts the device in the closet: into the first rack or table with room, making one when none has. A place
// that is no closet takes a plain device node. Null when the device has no place in a closet.
CPhysicalObject* addDeviceToCloset(CPhysicalObject* place, Device::CDevice* device);
// Takes the device's node out of the place it stands in, giving back its room; a rack or table left empty
// goes too. True when a node was removed.
bool removeDeviceFromCloset(CPhysicalObject* place, Device::CDevice* device);

} // namespace PhysicalPlaces
