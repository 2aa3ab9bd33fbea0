#pragma once

#include <QtCore/QString>
#include <QtGui/QPixmap>

#include <map>

// The program's pictures, by art name relative to the application directory ("../art/Toolbar/iTBNew.png").
// A file that exists is loaded once and cached; a name without a file is drawn by the program itself (the
// device pictures and the cable buttons), and anything else becomes a plain placeholder, never a crash.
namespace Art {

QPixmap cachedPixmap(const QString& name);
// Scaled copies, cached as well. A factor of 0 or below counts as 1; a picture drawn for the factor beside
// the art (the name with "_50" before its extension for 0.5) is taken as it is instead of scaling.
QPixmap loadScaledPixmap(const QString& name, double factor);
QPixmap loadPixmap(const QString& name, int width, int height);
// The name of the drawn variant of the art for the factor ("../art/a.png", 1.25: "../art/a_125.png").
QString scaledVariantName(const QString& name, double factor);
// Whether the name was drawn as the placeholder (neither a file nor a picture of our own).
bool isPlaceholder(const QPixmap& pixmap);

// The picture of a device type code (0-13) and of a cable letter or "Auto", at the given size.
QPixmap devicePicture(int typeCode, int size);
QPixmap cablePicture(const QString& code, int size);
// The small picture of a port type in the port menus (16 x 16; serial and smart serial share one); null for
// the types that have none.
QPixmap portPicture(int portType);

// The pictures of the workspace tool box, drawn by the program (32 x 32), and its background gradient.
enum EToolArt {
    eToolSelect,
    eToolMove,
    eToolNote,
    eToolDelete,
    eToolInspect,
    eToolSimplePdu,
    eToolComplexPdu,
    eToolCustomDevice
};
QPixmap toolPicture(int tool);
QPixmap verticalGradient(int width, int height);
// The workspace tools' cursor pictures: 0 open hand, 1 closed hand, 2 connect, 3 delete, 4 add device,
// 5 inspect, any other the add-packet envelope.
QPixmap cursorPicture(int index);
// The drawn picture of a tool box or cursor art name ("../art/PLToolbox/iSelect.png",
// "../art/Cursors/cTargetX.xpm"); null for other names.
QPixmap drawnToolArt(const QString& name);
// The drawn pictures of the physical view's places and their icons; null for other names.
QPixmap drawnPlaceArt(const QString& name);

// The art file itself: the application directory's file of that name, else the name as a path, else the
// "file not found" art; a file that does not load is tried again (the cache flushed first), at most three
// loads in all. Null when nothing loads.
QPixmap loadPixmapFile(const QString& name, int attempt = 0);
// Empties the cache; what is asked for again is loaded again.
void flushPixmapCache();
// Empties the cache and forgets the "file not found" art (tests, and a change of the application directory).
void clearPixmapCache();

} // namespace Art

// Pictures kept in a file between runs ("pmStore.dat" in the application directory): a QDataStream of
// (name, pixmap) records until the end of the data or the first null pixmap. The process-wide store is read at
// its first use and written back as the event loop ends (never from a static destructor, when the
// application object is gone), unless "pmStore_golden.dat" is there to replace it.
class CPixmapStore
{
public:
    // Reads the file (none: an empty store); a larger golden file beside it replaces it first.
    explicit CPixmapStore(const QString& file);

    static CPixmapStore& instance();

    // Null when the store has no picture of that name.
    QPixmap find(const QString& name) const;
    int count() const { return static_cast<int>(m_pixmaps.size()); }
    void insert(const QString& name, const QPixmap& pixmap) { m_pixmaps[name] = pixmap; }
    // Writes every picture in name order; false when the file cannot be written.
    bool save() const;

private:
    QString m_file;
    std::map<QString, QPixmap> m_pixmaps;
};
