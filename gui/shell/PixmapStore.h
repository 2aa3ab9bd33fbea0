#pragma once

#include <QtCore/QString>
#include <QtGui/QPixmap>

// The program's pictures, by art name relative to the application directory ("../art/Toolbar/iTBNew.png").
// A file that exists is loaded once and cached; a name without a file is drawn by the program itself (the
// device pictures and the cable buttons), and anything else becomes a plain placeholder, never a crash.
namespace Art {

QPixmap cachedPixmap(const QString& name);
// Scaled copies, cached as well.
QPixmap loadScaledPixmap(const QString& name, double factor);
QPixmap loadPixmap(const QString& name, int width, int height);
// Whether the name was drawn as the placeholder (neither a file nor a picture of our own).
bool isPlaceholder(const QPixmap& pixmap);

// The picture of a device type code (0-13) and of a cable letter or "Auto", at the given size.
QPixmap devicePicture(int typeCode, int size);
QPixmap cablePicture(const QString& code, int size);

// Empties the cache (tests, and a change of the application directory).
void clearPixmapCache();

} // namespace Art
