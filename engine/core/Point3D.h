#pragma once

// A position in the physical workspace; the wireless medium measures
// distances in all three dimensions.
class CPoint3D
{
public:
    CPoint3D() = default; // the origin, where devices and antennas start
    CPoint3D(double x, double y, double z)
        : m_x(x)
        , m_y(y)
        , m_z(z)
    {
    }

    double getX() const { return m_x; }
    double getY() const { return m_y; }
    double getZ() const { return m_z; }

private:
    double m_x = 0.0;
    double m_y = 0.0;
    double m_z = 0.0;
};
