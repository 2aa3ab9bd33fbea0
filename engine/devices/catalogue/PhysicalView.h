#pragma once

#include <memory>
#include <vector>

namespace Port {

// Picture records of device and module models. The tables give every rectangle as (left, right, top, bottom)
// in the coordinates of the double-size art; the records keep them halved, truncated toward zero (89 gives
// 44, -21 gives -10).
inline constexpr int halveArtCoordinate(int value)
{
    return value / 2;
}

// A bay of a module or device picture (where the module of one slot is drawn), or the device's power switch.
class CPhysicalView
{
public:
    CPhysicalView(int left, int right, int top, int bottom);
    virtual ~CPhysicalView() = default;

    // The same area and marks, already in picture coordinates; the copy holds no child areas.
    CPhysicalView* cloneWithoutChildren() const;

    int getLeft() const { return m_left; }
    int getRight() const { return m_right; }
    int getTop() const { return m_top; }
    int getBottom() const { return m_bottom; }

    // Marks the area as the power switch, drawn lying (horizontal) or standing.
    void setPowerSwitch(bool horizontal)
    {
        m_powerSwitch = true;
        m_horizontalSwitch = horizontal;
    }
    bool isPowerSwitch() const { return m_powerSwitch; }
    bool isHorizontalSwitch() const { return m_horizontalSwitch; }

    // The slot the bay stands for; -1 until set.
    void setSlotIndex(int slot) { m_slotIndex = slot; }
    int getSlotIndex() const { return m_slotIndex; }
    bool hasSlotIndex() const { return m_slotIndex >= 0; }

    // Set by the module view when a module is fitted into the bay's slot; building a module clears it.
    void setOccupied(bool occupied) { m_occupied = occupied; }
    bool isOccupied() const { return m_occupied; }

    void setHidden(bool hidden) { m_hidden = hidden; }
    bool isHidden() const { return m_hidden; }

    // The state handed to the power-switch widget.
    void setButtonState(bool state) { m_buttonState = state; }
    bool getButtonState() const { return m_buttonState; }

    // Areas inside this one; the record does not own them.
    void addChild(CPhysicalView* child) { m_children.push_back(child); }
    int getChildCount() const { return static_cast<int>(m_children.size()); }
    CPhysicalView* getChildAt(int index) const { return m_children.at(static_cast<std::size_t>(index)); }

private:
    int m_left;
    int m_right;
    int m_top;
    int m_bottom;
    std::vector<CPhysicalView*> m_children; // not owned
    bool m_buttonState = false;
    bool m_powerSwitch = false;
    bool m_horizontalSwitch = false;
    int m_slotIndex = -1;
    bool m_occupied = false;
    bool m_hidden = false;
};

// The link light of one port connector.
class CLightView
{
public:
    CLightView(int left, int right, int top, int bottom);

    int getLeft() const { return m_left; }
    int getRight() const { return m_right; }
    int getTop() const { return m_top; }
    int getBottom() const { return m_bottom; }

    CLightView* setKind(int kind)
    {
        m_kind = kind;
        return this;
    }
    int getKind() const { return m_kind; }

private:
    int m_left;
    int m_right;
    int m_top;
    int m_bottom;
    int m_kind = 0;
};

// The connector of one port on a picture. The setters answer the view so that a table line can chain them.
class CPortView
{
public:
    // Where the physical view draws a cable head at the connector.
    enum ECableDirection : int { eHeadDown = 0, eHeadUp = 1, eHeadSide = 2 };

    CPortView(int left, int right, int top, int bottom);

    // The same connector with a light of its own, already in picture coordinates.
    CPortView* clone() const;

    int getLeft() const { return m_left; }
    int getRight() const { return m_right; }
    int getTop() const { return m_top; }
    int getBottom() const { return m_bottom; }

    CPortView* setCableDirection(int direction)
    {
        m_cableDirection = direction;
        return this;
    }
    int getCableDirection() const { return m_cableDirection; }

    // The port type whose connector the view shows; -1 until set.
    CPortView* setPortType(int type)
    {
        m_portType = type;
        return this;
    }
    int getPortType() const { return m_portType; }

    // The view keeps the light; a later light replaces (and deletes) the earlier one.
    CPortView* setLinkLight(CLightView* light)
    {
        m_linkLight.reset(light);
        return this;
    }
    CLightView* getLinkLight() const { return m_linkLight.get(); }

private:
    int m_left;
    int m_right;
    int m_top;
    int m_bottom;
    int m_cableDirection = eHeadDown;
    int m_portType = -1;
    std::unique_ptr<CLightView> m_linkLight;
};

} // namespace Port
