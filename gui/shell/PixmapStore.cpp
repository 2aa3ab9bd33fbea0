/*
 * Turns an art name into a picture that can be drawn, whatever is missing on disk. A name goes
 * first to the in-memory cache, then to the pictures stored between runs, then to the art file or
 * a drawing made here, and ends at a grey placeholder. Scaled copies go through the same path for
 * their source and are kept in the same cache under a key that adds the size. Flushing that cache
 * costs loading time but no pictures, because a later request builds them again. The placeholder
 * and the "file not found" art live outside the cache so that they can be recognised by identity,
 * and clearPixmapCache has to run before the application object goes.
 */
#include "gui/shell/PixmapStore.h"

#include "documents/Options.h"
#include "engine/devices/Device.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/ports/PortType.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLoggingCategory>
#include <QtCore/QSaveFile>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmapCache>

#include <unordered_map>

namespace {
// Off below warnings unless QT_LOGGING_RULES turns it on.
Q_LOGGING_CATEGORY(lcPixmaps, "cx.gui.shell.art", QtWarningMsg)
} // namespace

namespace Art {
namespace {

// One map serves three kinds of key: plain art names, names with a size added, and the port
// picture keys. It is built at first use. A nested load may flush it, so a reference to the map
// stays good across such a call but an iterator into it does not.
std::unordered_map<QString, QPixmap>& cache()
{
    static std::unordered_map<QString, QPixmap> pixmaps;
    return pixmaps;
}

// Kept apart from the cache, so that a flush does not change what isPlaceholder recognises.
QPixmap& drawnPlaceholder()
{
    // Starts null and is drawn on the first request, since a QPixmap needs the application object.
    // clearPixmapCache sets it back to null, and the next call draws a new one with a new cache
    // key.
    static QPixmap pixmap;
    if (pixmap.isNull()) {
        pixmap = QPixmap(32, 32);
        pixmap.fill(QColor(230, 230, 230));
        QPainter painter(&pixmap);
        painter.setPen(QPen(Qt::darkGray, 1));
        // The outline of a rectangle 31 wide covers pixels 0 to 31, so it just fits the 32 x 32
        // picture.
        painter.drawRect(0, 0, 31, 31);
        painter.drawLine(0, 0, 31, 31);
        painter.drawLine(31, 0, 0, 31);
    }
    return pixmap;
}

// loadPixmapFile compares its path with this text to tell the fallback from ordinary art, so the
// string has to be built the same way for both.
QString fallbackPath()
{
    return COptions::applicationDirectory() + QStringLiteral("/../art/Misc/gFileNotFound.xpm");
}

// The art's "file not found" picture, loaded once (again after clearPixmapCache); null without that file.
struct CFallback
{
    // Records that loading was tried, not that it worked: without the file the picture stays null
    // and the disk is not read again for each missing name.
    bool loaded = false;
    QPixmap pixmap;
};
CFallback& fallback()
{
    static CFallback picture;
    if (!picture.loaded) {
        picture.loaded = true;
        picture.pixmap = QPixmap(fallbackPath());
    }
    return picture;
}

// Gives the place where a relative name would be, without checking that a file is there; an
// absolute name is passed through.
QString resolve(const QString& name)
{
    if (QFileInfo(name).isAbsolute())
        return name;
    return QDir(COptions::applicationDirectory()).filePath(name);
}

// Which drawn picture an art name stands for: the device box and workspace pictures of the catalogue name
// their kind in the file name.
int typeOfArtName(const QString& name)
{
    // Only the file name counts, in lower case, so a word in a directory name cannot decide the
    // kind.
    const QString lower = QFileInfo(name).fileName().toLower();
    struct Row {
        const char* word;
        int type;
    };
    // The first word found wins, so longer words must stand before words they contain: with
    // "router" ahead of "wirelessrouter", "WirelessRouter.png" would come out as a plain router.
    static const Row rows[] = { { "wirelessrouter", Device::eWirelessRouter }, { "router", Device::eRouter },
        { "switch", Device::eSwitch }, { "bridge", Device::eBridge }, { "cloud", Device::eCloud },
        { "hub", Device::eHub }, { "repeater", Device::eRepeater }, { "accesspoint", Device::eAccessPoint },
        { "server", Device::eServer }, { "printer", Device::ePrinter }, { "phone", Device::eIpPhone },
        { "dsl", Device::eDslModem }, { "cable", Device::eCableModem }, { "pc", Device::ePc },
        { "workstation", Device::ePc }, { "laptop", Device::ePc } };
    for (const Row& row : rows)
        if (lower.contains(QLatin1String(row.word)))
            return row.type;
    // Pictures named by model number ("Specific4375_40x40.png") or by function ("iModem.png") take the kind
    // of the model that names them.
    const std::string wanted = name.toStdString();
    // Here the whole name must match the descriptor's icon name exactly, directories and case
    // included. The search walks the full registry, which is bearable because cachedPixmap keeps
    // what it makes of the result.
    for (const auto& [typeCode, byModel] : Device::getDeviceDescriptorRegistry())
        for (const auto& entry : byModel)
            if (entry.second->getDeviceBoxIcon() == wanted || entry.second->getWorkspaceIcon() == wanted)
                return typeCode;
    // Callers test for type >= 0, as 0 is itself a device type code.
    return -1;
}

// Leaves its black pen and the face brush set on the painter. The shapes that callers draw next
// rely on that pen for their outlines and change just the brush.
void drawBox(QPainter& p, const QRectF& r, const QColor& face)
{
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(face);
    p.drawRoundedRect(r, 3, 3);
}

} // namespace

// Positions are fractions of the size, so one drawing serves the 40 and 50 pixel pictures: a width
// of 0.84 is 33.6 pixels in the first and 42 in the second. Nothing is cached here, and an unknown
// type code gets the PC picture.
QPixmap devicePicture(int typeCode, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    switch (typeCode) {
    case Device::eRouter:
    case Device::eWirelessRouter: {
        // A drum with four arrows, the usual router sign.
        p.setPen(QPen(Qt::black, 1.2));
        // Drawn from the bottom up: the lower ellipse, the side over it, then the lighter top,
        // which hides the upper edge of the side. Another order would show the hidden edges.
        p.setBrush(QColor(70, 130, 200));
        p.drawEllipse(QRectF(s * 0.08, s * 0.45, s * 0.84, s * 0.3));
        p.drawRect(QRectF(s * 0.08, s * 0.38, s * 0.84, s * 0.22));
        p.setBrush(QColor(110, 170, 235));
        p.drawEllipse(QRectF(s * 0.08, s * 0.25, s * 0.84, s * 0.3));
        p.setPen(QPen(Qt::white, s / 20));
        p.drawLine(QPointF(s * 0.3, s * 0.4), QPointF(s * 0.7, s * 0.4));
        p.drawLine(QPointF(s * 0.5, s * 0.3), QPointF(s * 0.5, s * 0.5));
        // The wireless router is the same drum with an antenna at its right side.
        if (typeCode == Device::eWirelessRouter) {
            p.setPen(QPen(Qt::black, 1.5));
            p.drawLine(QPointF(s * 0.8, s * 0.28), QPointF(s * 0.8, s * 0.05));
        }
        break;
    }
    case Device::eSwitch:
    case Device::eBridge:
    case Device::eHub:
    case Device::eRepeater: {
        // These four share one box and differ by colour: green for a switch, brown for a bridge,
        // grey for both hub and repeater.
        const QColor face = typeCode == Device::eSwitch ? QColor(60, 160, 110)
            : typeCode == Device::eBridge             ? QColor(150, 120, 60)
                                                      : QColor(140, 140, 150);
        drawBox(p, QRectF(s * 0.05, s * 0.35, s * 0.9, s * 0.32), face);
        p.setPen(QPen(Qt::white, s / 22));
        for (int i = 0; i < 4; ++i) {
            // The dashes start at 0.20, 0.37, 0.54 and 0.71 of the width and are 0.08 long, so the
            // last ends at 0.79, inside the box that reaches 0.95.
            const double x = s * (0.2 + 0.17 * i);
            p.drawLine(QPointF(x, s * 0.44), QPointF(x + s * 0.08, s * 0.44));
            p.drawLine(QPointF(x, s * 0.58), QPointF(x + s * 0.08, s * 0.58));
        }
        break;
    }
    case Device::eAccessPoint:
        drawBox(p, QRectF(s * 0.15, s * 0.5, s * 0.7, s * 0.25), QColor(200, 200, 210));
        p.setPen(QPen(Qt::black, 1.5));
        p.drawLine(QPointF(s * 0.3, s * 0.5), QPointF(s * 0.25, s * 0.15));
        p.drawLine(QPointF(s * 0.7, s * 0.5), QPointF(s * 0.75, s * 0.15));
        break;
    case Device::eCloud: {
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(QColor(220, 230, 250));
        QPainterPath path;
        path.addEllipse(QRectF(s * 0.1, s * 0.4, s * 0.4, s * 0.3));
        path.addEllipse(QRectF(s * 0.3, s * 0.25, s * 0.4, s * 0.4));
        path.addEllipse(QRectF(s * 0.5, s * 0.4, s * 0.4, s * 0.3));
        // Merges the three overlapping ellipses into one outline. Drawn unmerged, their inner arcs
        // would show, and the path's odd-even fill would leave the overlaps empty.
        p.drawPath(path.simplified());
        break;
    }
    case Device::eServer:
        drawBox(p, QRectF(s * 0.3, s * 0.1, s * 0.4, s * 0.8), QColor(180, 180, 190));
        p.setPen(QPen(Qt::black, 1));
        // The slots lie at 0.25, 0.37 and 0.49 of the height, in the upper half of the case.
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(s * 0.36, s * (0.25 + 0.12 * i)), QPointF(s * 0.64, s * (0.25 + 0.12 * i)));
        break;
    case Device::ePrinter:
        drawBox(p, QRectF(s * 0.1, s * 0.4, s * 0.8, s * 0.3), QColor(200, 200, 200));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(s * 0.28, s * 0.2, s * 0.44, s * 0.2));
        break;
    case Device::eIpPhone:
        drawBox(p, QRectF(s * 0.2, s * 0.35, s * 0.6, s * 0.4), QColor(90, 90, 100));
        p.setBrush(QColor(60, 60, 70));
        p.drawRoundedRect(QRectF(s * 0.15, s * 0.2, s * 0.7, s * 0.15), 4, 4);
        break;
    case Device::eDslModem:
    case Device::eCableModem:
        drawBox(p, QRectF(s * 0.15, s * 0.4, s * 0.7, s * 0.25), QColor(230, 220, 180));
        p.setBrush(Qt::green);
        p.drawEllipse(QRectF(s * 0.25, s * 0.48, s * 0.08, s * 0.08));
        break;
    case Device::ePc:
    default:
        // A screen on a stand.
        drawBox(p, QRectF(s * 0.15, s * 0.12, s * 0.7, s * 0.5), QColor(200, 200, 205));
        p.setBrush(QColor(60, 110, 180));
        p.drawRect(QRectF(s * 0.22, s * 0.18, s * 0.56, s * 0.38));
        p.setBrush(QColor(160, 160, 165));
        p.drawRect(QRectF(s * 0.42, s * 0.62, s * 0.16, s * 0.12));
        p.drawRect(QRectF(s * 0.25, s * 0.74, s * 0.5, s * 0.08));
        break;
    }
    // The painter has to let go of the pixmap before it is returned.
    p.end();
    return pixmap;
}

// The code is compared in upper case, so "f" and "F" give the same picture. Colour and line style
// are chosen separately, and a code that matches nothing gives a solid black line. The result is
// not cached here.
QPixmap cablePicture(const QString& code, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    QPen pen(Qt::black, s / 12);
    const QString c = code.toUpper();
    if (c == QLatin1String("F") || c == QLatin1String("C") || c == QLatin1String("T"))
        pen.setColor(Qt::red);
    else if (c == QLatin1String("R"))
        pen.setColor(Qt::cyan);
    else if (c == QLatin1String("Y"))
        pen.setColor(Qt::blue);
    // X and P keep the black colour from above and differ from the plain line by the dashes alone.
    if (c == QLatin1String("X") || c == QLatin1String("P"))
        pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    // A prefix test, so text after "Auto" does not matter. The stroke replaces both the pen chosen
    // above and the diagonal line.
    if (c.startsWith(QLatin1String("AUTO"))) {
        // A lightning stroke: the program chooses.
        p.setPen(QPen(QColor(200, 140, 0), s / 12));
        const QPointF points[] = { { s * 0.65, s * 0.08 }, { s * 0.35, s * 0.5 }, { s * 0.6, s * 0.5 },
            { s * 0.35, s * 0.92 } };
        p.drawPolyline(points, 4);
    } else {
        p.drawLine(QPointF(s * 0.15, s * 0.85), QPointF(s * 0.85, s * 0.15));
        // The line runs from bottom left to top right, which leaves the upper left corner free for
        // the label. The thick red pen is replaced first, so that the text is thin and black.
        if (c == QLatin1String("C") || c == QLatin1String("T")) {
            p.setPen(QPen(Qt::black, 1));
            p.drawText(QRectF(0, 0, s, s * 0.5), Qt::AlignLeft | Qt::AlignTop, c == QLatin1String("C") ? "DCE" : "DTE");
        }
    }
    p.end();
    return pixmap;
}

// Each retry calls the function again with the path it settled on and a higher attempt, so
// attempts 0, 1 and 2 load and the fourth call gives up with a null pixmap. An empty name gives up
// at once.
QPixmap loadPixmapFile(const QString& name, int attempt)
{
    if (attempt >= 3 || name.isEmpty())
        return QPixmap();
    const QString directory = COptions::applicationDirectory();
    // A name that already contains the application directory is taken as a full path; putting the
    // directory in front again would give a path that does not exist. Case is ignored in that
    // test.
    QString path = name.contains(directory, Qt::CaseInsensitive) ? name : directory + QLatin1Char('/') + name;
    if (!QFileInfo::exists(path))
        path = QFileInfo::exists(name) ? name : fallbackPath();
    // The fallback comes from the one shared copy instead of a new load. A fresh load could carry
    // another cache key, and isPlaceholder would then not know it.
    const bool isFallback = path == fallbackPath();
    const QPixmap pixmap = isFallback ? fallback().pixmap : QPixmap(path);
    if (pixmap.isNull()) {
        // A file that is there and does not load may mean memory is short: drop what is cached and try again.
        if (!isFallback && QFileInfo::exists(path))
            flushPixmapCache();
        return loadPixmapFile(path, attempt + 1);
    }
    // Kept under the name that was asked for, not the path found, so the next lookup by that name
    // hits. For a missing file this stores the fallback art under the name.
    cache().insert_or_assign(name, pixmap);
    return pixmap;
}

// Does not return null: the last step below ends in a drawn picture. A name without a file tries
// the tool art, then the place art, then the device picture, and after those the "file not found"
// art.
QPixmap cachedPixmap(const QString& name)
{
    auto& pixmaps = cache();
    // A null entry counts as absent and is replaced further down.
    if (const auto found = pixmaps.find(name); found != pixmaps.end() && !found->second.isNull())
        return found->second;
    // A stored picture wins over an art file of the same name. It is not copied into the cache, so
    // a flush does not touch it.
    if (QPixmap stored = CPixmapStore::instance().find(name); !stored.isNull())
        return stored;
    // Device pictures without their art are drawn by the program rather than shown as missing.
    const int type = typeOfArtName(name);
    // Looks in the same two places as loadPixmapFile, so false means that loading could give
    // nothing but the fallback art. The empty name is ruled out first because it resolves to the
    // application directory, which exists.
    const bool hasFile = !name.isEmpty()
        && (QFileInfo::exists(resolve(name)) || QFileInfo::exists(name));
    // So are the tool box's pictures.
    QPixmap pixmap = hasFile ? QPixmap() : drawnToolArt(name);
    if (pixmap.isNull() && !hasFile)
        pixmap = drawnPlaceArt(name);
    // A name with a file goes to the loader even if its type is known. Without a file, a known
    // type is drawn at 40 pixels for the component box and at 50 elsewhere.
    if (pixmap.isNull())
        pixmap = type >= 0 && !hasFile ? devicePicture(type, name.contains(QLatin1String("ComponentBox")) ? 40 : 50)
                                       : loadPixmapFile(name, 0);
    // Reached when a file exists but does not load, or when the fallback art itself is missing. A
    // known device type is still drawn in that case, which is why the type was worked out even for
    // names with a file.
    if (pixmap.isNull())
        pixmap = type >= 0 ? devicePicture(type, name.contains(QLatin1String("ComponentBox")) ? 40 : 50)
                           : drawnPlaceholder();
    // Drawn pictures and the placeholder are kept as well, so a missing file is searched for once,
    // until the next flush. A file added later shows up only after that.
    pixmaps.insert_or_assign(name, pixmap);
    return pixmap;
}

// The last four characters are taken as the extension with its dot, so shorter names have no
// variant. The percentage is cut, not rounded: a factor of 0.333 gives "_33".
QString scaledVariantName(const QString& name, double factor)
{
    if (name.size() < 4)
        return QString();
    const int percent = static_cast<int>(factor * 100);
    return name.left(name.size() - 4) + QLatin1Char('_') + QString::number(percent) + name.right(4);
}

QPixmap loadScaledPixmap(const QString& name, double factor)
{
    if (factor <= 0)
        factor = 1;
    if (factor == 1)
        return cachedPixmap(name);
    // A picture drawn for that size beside the art wins over scaling it.
    const QString variant = scaledVariantName(name, factor);
    // The variant is looked up both as a path of its own and below the application directory. It
    // is returned at whatever size it has, so callers should not work out the size from the
    // factor.
    if (!variant.isEmpty()
        && (QFileInfo::exists(variant) || QFileInfo::exists(QDir(COptions::applicationDirectory()).filePath(variant))))
        return cachedPixmap(variant);
    const QPixmap base = cachedPixmap(name);
    // Sizes are cut to whole pixels and kept at 1 or more: a width of 50 at 0.5 becomes 25, and a
    // width of 10 at 0.05 would be 0 and becomes 1.
    return loadPixmap(name, qMax(1, static_cast<int>(base.width() * factor)),
        qMax(1, static_cast<int>(base.height() * factor)));
}

// Stretches the picture to exactly this size without keeping its proportions. The size is part of
// the key, as in "a.pngw40h30", so each size asked for has its own entry until a flush.
QPixmap loadPixmap(const QString& name, int width, int height)
{
    const QString key = name + QStringLiteral("w%1h%2").arg(width).arg(height);
    auto& pixmaps = cache();
    if (const auto found = pixmaps.find(key); found != pixmaps.end()) {
        if (!found->second.isNull())
            return found->second;
        pixmaps.erase(found);
    }
    // The unscaled source stays cached under its own name, so a second size of the same picture is
    // scaled without reading the file again.
    QPixmap source = cachedPixmap(name);
    if (source.isNull()) {
        qCDebug(lcPixmaps).noquote() << "========================= NO MEM ===========================";
        flushPixmapCache();
        source = cachedPixmap(name);
        if (source.isNull())
            return drawnPlaceholder();
    }
    QPixmap scaled = source.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull()) {
        qCDebug(lcPixmaps).noquote() << "------------- FAILED: CONVERT FROM IMAGE (SCALING) ---------------------";
        // The local source shares its data with the cache entry, so it outlives this flush and can
        // be scaled again.
        flushPixmapCache();
        // The plain scaling is not kept: the smooth one is tried again next time.
        scaled = source.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        return scaled.isNull() ? drawnPlaceholder() : scaled;
    }
    cache().insert_or_assign(key, scaled);
    return scaled;
}

// Shape and letter tell the types apart: round for fibre and coaxial, square for the other types,
// with the letter for the speed or kind. Types without a look return before the cache is touched.
QPixmap portPicture(int portType)
{
    struct Look {
        QColor face;
        const char* mark;
        bool round;
    };
    Look look;
    switch (portType) {
    case Port::eConsole: look = { QColor(120, 190, 230), "C", false }; break;
    case Port::eCopperEthernet: look = { QColor(250, 230, 120), "E", false }; break;
    case Port::eCopperFastEthernet: look = { QColor(250, 200, 80), "F", false }; break;
    case Port::eCopperGigabitEthernet: look = { QColor(240, 150, 60), "G", false }; break;
    case Port::eFiberFastEthernet: look = { QColor(150, 220, 150), "F", true }; break;
    case Port::eFiberGigabitEthernet: look = { QColor(80, 180, 90), "G", true }; break;
    case Port::eSerial:
    case Port::eSmartSerial: look = { QColor(230, 120, 120), "S", false }; break;
    case Port::eModem: look = { QColor(200, 170, 230), "M", false }; break;
    case Port::eCopperCoaxial: look = { QColor(190, 190, 190), "", true }; break;
    default: return QPixmap();
    }
    // Smart serial is mapped to the serial code, so both find the same entry. The prefix keeps
    // these keys apart from art names.
    const QString key = QStringLiteral("cx-port-picture-%1").arg(portType == Port::eSmartSerial ? int(Port::eSerial) : portType);
    auto& pixmaps = cache();
    if (const auto found = pixmaps.find(key); found != pixmaps.end())
        return found->second;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(look.face);
    // With the edges on half pixels the one pixel pen covers whole ones: the ellipse spans 1.5 to
    // 14.5, so its outline fills pixels 1 to 14.
    if (look.round)
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    else
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
    // The coaxial port has no letter; a black dot stands for its centre pin.
    if (portType == Port::eCopperCoaxial) {
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(6, 6, 4, 4));
    } else {
        QFont font = p.font();
        // Set in pixels, not points, so that the letter fits the 16 pixel picture at any screen
        // resolution.
        font.setPixelSize(9);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QString::fromLatin1(look.mark));
    }
    p.end();
    pixmaps.insert_or_assign(key, pixmap);
    return pixmap;
}

// Compares cache keys, which copies of a pixmap share. A placeholder scaled to another size has a
// key of its own and is not recognised.
bool isPlaceholder(const QPixmap& pixmap)
{
    if (pixmap.cacheKey() == drawnPlaceholder().cacheKey())
        return true;
    const CFallback& loaded = fallback();
    // The null test is needed because null pixmaps share one key: without the fallback file, a
    // null argument would otherwise count as a placeholder.
    return !loaded.pixmap.isNull() && loaded.pixmap.cacheKey() == pixmap.cacheKey();
}

// Pixmaps share their data, so copies that widgets still hold stay intact, and their memory is
// freed when the last copy goes. The placeholder and the fallback art are left alone.
void flushPixmapCache()
{
    cache().clear();
    // Qt keeps loaded files too; memory is only given back when both let go.
    QPixmapCache::clear();
}

void clearPixmapCache()
{
    cache().clear();
    // Resets the loaded flag too, so the next request reads the art from the application directory
    // as it is then. Placeholders handed out earlier are no longer recognised by isPlaceholder
    // after this.
    fallback() = CFallback();
    // Nothing drawn may outlive the application object (main clears the cache before it goes).
    drawnPlaceholder() = QPixmap();
}

} // namespace Art

namespace {

QString goldenPath()
{
    return QDir(COptions::applicationDirectory()).filePath(QStringLiteral("pmStore_golden.dat"));
}

} // namespace

CPixmapStore::CPixmapStore(const QString& file)
    : m_file(file)
{
    // An empty file name gives a store in memory only; save refuses it as well.
    if (file.isEmpty())
        return;
    const QFileInfo golden(goldenPath());
    const QFileInfo own(file);
    // A missing file counts as size 0, and at equal size the own file stays. The paths are
    // compared because replacing the golden file with itself would delete it in the first step.
    if (golden.exists() && golden.absoluteFilePath() != own.absoluteFilePath()
        && golden.size() > (own.exists() ? own.size() : 0)) {
        // QFile::copy does not overwrite, so the old file must be removed first.
        QFile::remove(file);
        QFile::copy(golden.absoluteFilePath(), file);
    }
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = input.readAll();
    QDataStream in(bytes);
    while (!in.atEnd()) {
        QString name;
        QPixmap pixmap;
        in >> name >> pixmap;
        // A record that is cut short ends the reading but keeps the pictures read before it.
        if (in.status() != QDataStream::Ok || pixmap.isNull())
            break;
        // If a name occurs twice, the later record wins.
        m_pixmaps[name] = pixmap;
    }
}

CPixmapStore& CPixmapStore::instance()
{
    // Made once, at first use, and deliberately not deleted: a static object would destroy its
    // pixmaps after the application object. If no application object exists at that first call,
    // nothing is connected and the store is not saved at quit.
    static CPixmapStore* store = [] {
        auto* made = new CPixmapStore(QDir(COptions::applicationDirectory()).filePath(QStringLiteral("pmStore.dat")));
        // Written while the application object still exists; the store itself lives to process exit.
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, [made] {
                // Looked up at quit, not at start, so a golden file put there during the run also
                // stops the write.
                if (!QFileInfo::exists(goldenPath()))
                    made->save();
            });
        return made;
    }();
    return *store;
}

QPixmap CPixmapStore::find(const QString& name) const
{
    const auto it = m_pixmaps.find(name);
    return it == m_pixmaps.end() ? QPixmap() : it->second;
}

// The records are built in memory first, so the number of bytes written can be checked against the
// full size before anything is replaced.
bool CPixmapStore::save() const
{
    if (m_file.isEmpty())
        return false;
    QByteArray bytes;
    {
        // Neither this stream nor the one in the constructor sets a stream version; setting one
        // here means setting the same one there.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        for (const auto& [name, pixmap] : m_pixmaps)
            out << name << pixmap;
    }
    // QSaveFile writes to a temporary file and replaces the real one in commit, so a failed write
    // leaves the previous store as it was.
    QSaveFile file(m_file);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
