/*
 * Builds the workspace tool cursors once, at construction, and lends them out by index as pointers
 * that stay valid as long as the bank lives.
 */
#include "gui/workspace/CursorBank.h"

#include "gui/shell/PixmapStore.h"

CCursorBank::CCursorBank()
{
    struct Row {
        const char* art;
        int hotX;
        int hotY;
    };
    // The row order is the index getCursor takes. A hot spot of -1, -1 makes Qt use the picture's
    // centre.
    const Row rows[] = { { "../art/Cursors/cOpenHand.xpm", -1, -1 }, { "../art/Cursors/cClosedHand.xpm", -1, -1 },
        { "../art/Cursors/cConnect.xpm", 1, 1 }, { "../art/Cursors/cTargetX.xpm", -1, -1 },
        { "../art/Cursors/cAddDevice.xpm", -1, -1 }, { "../art/Cursors/cInspect.xpm", -1, -1 },
        { "../art/Cursors/cAddPacket.xpm", 5, 5 } };
    // The program draws each cursor's picture under its art name.
    for (const Row& row : rows)
        m_cursors.emplace_back(Art::cachedPixmap(QString::fromLatin1(row.art)), row.hotX, row.hotY);
}

const QCursor* CCursorBank::getCursor(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_cursors.size()))
        return nullptr;
    return &m_cursors[index];
}
