#pragma once

#include <QtGui/QCursor>

#include <vector>

// The cursors of the workspace tools, by index: 0 open hand, 1 closed hand, 2 connect, 3 delete, 4 add device,
// 5 inspect, 6 add packet. Each comes from its art file, or is drawn by the program when the file is missing.
class CCursorBank
{
public:
    CCursorBank();
    virtual ~CCursorBank() = default;

    // Null outside 0-6.
    const QCursor* getCursor(int index) const;

private:
    std::vector<QCursor> m_cursors;
};
