#include "engine/devices/catalogue/PhysicalView.h"

namespace Port {

CPhysicalView::CPhysicalView(int left, int right, int top, int bottom)
    : m_left(halveArtCoordinate(left))
    , m_right(halveArtCoordinate(right))
    , m_top(halveArtCoordinate(top))
    , m_bottom(halveArtCoordinate(bottom))
{
}

CLightView::CLightView(int left, int right, int top, int bottom)
    : m_left(halveArtCoordinate(left))
    , m_right(halveArtCoordinate(right))
    , m_top(halveArtCoordinate(top))
    , m_bottom(halveArtCoordinate(bottom))
{
}

CPortView::CPortView(int left, int right, int top, int bottom)
    : m_left(halveArtCoordinate(left))
    , m_right(halveArtCoordinate(right))
    , m_top(halveArtCoordinate(top))
    , m_bottom(halveArtCoordinate(bottom))
{
}

CPhysicalView* CPhysicalView::cloneWithoutChildren() const
{
    auto* copy = new CPhysicalView(*this);
    copy->m_children.clear();
    return copy;
}

CPortView* CPortView::clone() const
{
    auto* copy = new CPortView(0, 0, 0, 0);
    copy->m_left = m_left;
    copy->m_right = m_right;
    copy->m_top = m_top;
    copy->m_bottom = m_bottom;
    copy->m_cableDirection = m_cableDirection;
    copy->m_portType = m_portType;
    if (m_linkLight)
        copy->m_linkLight = std::make_unique<CLightView>(*m_linkLight);
    return copy;
}

} // namespace Port
