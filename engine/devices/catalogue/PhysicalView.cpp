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

} // namespace Port
