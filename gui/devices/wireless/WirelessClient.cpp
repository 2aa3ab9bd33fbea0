/*
 * Runs the wireless utility of a simulated PC as one fixed-size window of fifteen stacked pages,
 * of which showPage keeps one visible while the WEP key prompt may lie above it. A page paints its
 * picture on a frame through an event filter and lays transparent buttons over the painted faces;
 * the window connects those buttons to its slots, which change pages and call the engine's
 * wireless client. Sites and profiles are cloned under the engine lock, so widgets can be filled
 * after its release. The wizard works on a pending profile, which reaches the client when a
 * network is joined or the settings are saved.
 */
#include "gui/devices/wireless/WirelessClient.h"

#include "documents/NetworkFile.h"
#include "documents/Options.h"
#include "engine/core/IpAddress.h"
#include "engine/core/MacAddress.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Pc.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Port.h"
#include "engine/protocols/wireless/WirelessClient.h"
#include "gui/devices/pc/WorkstationDialog.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/CoveredKeys.h"
#include "gui/shell/GuiSeam.h"

#include <QtCore/QEvent>
#include <QtCore/QLoggingCategory>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTextBrowser>

#include <QtCore/QTimer>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {
// Off below warnings unless QT_LOGGING_RULES turns it on.
Q_LOGGING_CATEGORY(lcWirelessClient, "cx.gui.devices.wireless", QtWarningMsg)

// Every page fills the utility, which never resizes: a larger picture would be cut at its edges, a smaller one
// would leave the page beneath showing.
constexpr QSize kUtilitySize(575, 430);
// Lies inside the 44-pixel title strip: it starts at y 6 and ends 7 pixels above the strip's lower
// edge, and its right edge (530 + 41 = 571) stays within the 575-pixel width.
const QRect kCloseRect(530, 6, 41, 31);
// Starting sizes, not final ones: drawnFont begins here or at kTitlePoints and steps down towards
// kSmallestPoints while the text overflows its box.
constexpr qreal kTextPoints = 9;
constexpr qreal kTitlePoints = 13;
constexpr qreal kSmallestPoints = 7;

constexpr int kSiteRole = Qt::UserRole; // the row's position in the site list
constexpr int kMacRole = Qt::UserRole + 1; // the site's access point, to find it again
// Compared together with the address when a row is looked up, so two access points that share a
// network name are told apart. The visible cell text plays no part in the lookup.
constexpr int kSsidRole = Qt::UserRole + 2;

// Prefers the options of the file open in the main window and falls back to the program-wide ones
// when the window, the file or its options are absent. The reference may point into the open file,
// so use it at once rather than keep it.
const COptions& wlOptions()
{
    if (CAppWindow* window = mainWindow())
        if (CNetworkFile* file = window->getNetworkFile(); file && file->getOptions())
            return *file->getOptions();
    return COptions::instance();
}

// Returns the pointer it was given with its own type, so a widget can be created, named and stored
// in one expression.
template <class T> T* wlNamed(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// The capability bits are tested from the highest down, so the fastest standard names the network:
// 7 gives "Mixed B/G/N", 6 gives "Wireless-N", 3 gives "Wireless-G". With none of the three bits
// set the caller's text comes back, which leaves the label as it was.
QString wlNetworkType(int bits, const QString& kept)
{
    if (bits == 7)
        return QStringLiteral("Mixed B/G/N");
    if (bits & 4)
        return QStringLiteral("Wireless-N");
    if (bits & 2)
        return QStringLiteral("Wireless-G");
    if (bits & 1)
        return QStringLiteral("Wireless-B");
    return kept;
}

// The cast cuts the fraction off instead of rounding: a strength of 0.756 is shown as 75%.
QString wlSignal(double strength)
{
    return QString::number(static_cast<int>(strength * 100.0)) + QLatin1Char('%');
}

// Both headers are hidden because the pages draw their own header buttons above the table, and
// those buttons do the sorting. The horizontal scroll bar is off, so the columns a page sets have
// to fit the table's width.
QTableWidget* wlTable(QWidget* parent, const char* name, const QRect& rect, int columns)
{
    auto* table = wlNamed(new QTableWidget(0, columns, parent), name);
    table->setGeometry(rect);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A row is chosen whole, with the arrows or a click: Tab goes on to the page's next field.
    table->setTabKeyNavigation(false);
    return table;
}

// Where the keyboard is, dotted: the page's frame and its value labels take it, and draw nothing of their own
// to show it.
void wlDrawFocus(QPainter& painter, const QRect& rect)
{
    // Saved and restored because the painter belongs to the caller, which may go on drawing with
    // its own pen and brush.
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(30, 60, 130), 2, Qt::DotLine));
    // drawRect's outline reaches one pixel past the rectangle's size, and the pen is two pixels
    // wide, so the right and bottom edges come in further than the left and top ones. Otherwise
    // part of the mark would be clipped.
    painter.drawRect(rect.adjusted(1, 1, -2, -2));
    painter.restore();
}

// A white value label that shows when it has the keyboard.
class CWirelessValueLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The label paints first, so the dotted mark lies over its background and text.
        QLabel::paintEvent(event);
        if (hasFocus()) {
            QPainter painter(this);
            wlDrawFocus(painter, rect());
        }
    }
};

// The rows shrink to fit the table once there are more than four.
int wlRowHeight(QTableWidget* table, int rows, int standard)
{
    // More than four rows share the table's height by whole-number division: 8 rows in 120 pixels
    // get 15 each. Up to four keep the standard height, and no rows at all means no division by
    // zero.
    return rows > 4 ? table->height() / rows : standard;
}

// Empty text passes, so callers that need a name test for that themselves. A character outside the
// 16-bit range is stored as two units, both above 0xFF, and is refused as well.
bool wlLatin1(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

// The site shown in the row, found again by its access point and network name: the list may have been
// rebuilt by a scan since the row was written.
std::unique_ptr<Wireless::CProfile> wlSiteOfRow(const QTableWidget* table, Wireless::CWirelessClientProcess* client)
{
    // The result is a clone owned by the caller, usable after the lock is gone. It is null when no
    // row is current, when there is no client, or when the latest scan no longer holds that site.
    const int row = table->currentRow();
    const QTableWidgetItem* item = row >= 0 ? table->item(row, 0) : nullptr;
    if (!item || !client)
        return nullptr;
    const QString mac = item->data(kMacRole).toString();
    const QString ssid = item->data(kSsidRole).toString();
    // Held over the search and the clone, since the scan results belong to the engine and could
    // otherwise change while they are walked.
    Simulation::CEngineLock lock;
    for (const auto& site : client->getScanResults())
        if (QString::fromStdString(site->accessPoint.toString()) == mac && site->ssid == ssid)
            return std::unique_ptr<Wireless::CProfile>(site->clone());
    return nullptr;
}

// The three roles go on the cells of every column, and sorting moves a row's items together, so a
// sorted row still knows its site. Automatic sorting is not switched on for these tables; with it
// a row could move away while its cells are still being written.
void wlFillSiteRow(QTableWidget* table, int row, int index, const Wireless::CProfile& site, const QStringList& cells)
{
    for (int column = 0; column < cells.size(); ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        item->setData(kSiteRole, index);
        item->setData(kMacRole, QString::fromStdString(site.accessPoint.toString()));
        item->setData(kSsidRole, site.ssid);
        // The table takes ownership of the item and deletes the one it replaces, so a refill needs
        // no clearing first.
        table->setItem(row, column, item);
    }
}

} // namespace

// --- Picture pages ---------------------------------------------------------------------------------------

CWirelessPage::CWirelessPage(
    QWidget* parent, const char* name, const char* frameName, const QString& heading, int tab)
    : QWidget(parent)
    , m_heading(heading)
{
    // Builds what the pages share: the frame, the title, the current tab's face and the heading.
    // Derived constructors then add their buttons and values as children of the frame. The list
    // m_drawn is also the painting order, so a later piece covers an earlier one.
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QStringLiteral("Form1"));
    setMinimumSize(kUtilitySize);
    resize(kUtilitySize);
    m_frame = wlNamed(new QFrame(this), frameName);
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    m_frame->setGeometry(QRect(QPoint(0, 0), kUtilitySize));
    // The frame itself is a focus stop because several pages give it an accessible name that
    // describes the page; it is also where the tab chain starts.
    m_frame->setFocusPolicy(Qt::StrongFocus);
    // Lets the page paint the frame's picture in eventFilter without a frame class of its own.
    m_frame->installEventFilter(this);
    m_drawn.push_back({ QRect(14, 0, 400, 44), tr("ZanTrix PC Wireless"), eTitle });
    // A negative tab draws no current tab, as the WEP prompt asks. Otherwise just the current tab
    // is drawn here, at x 8, 128 or 248; the others are hot spots added by the page, since they
    // must react to a click.
    if (tab >= 0) {
        const QString tabs[] = { tr("Link Information"), tr("Connect"), tr("Profiles") };
        for (int i = 0; i < 3; ++i)
            if (i == tab)
                m_drawn.push_back({ QRect(8 + 120 * i, 96, 110, 30), tabs[i], eCurrentTab });
    }
    addText(QRect(20, 140, 540, 24), heading, true);
}

// The parent has to be the utility itself. A page placed inside some other widget gets null here
// and then behaves as if there were no wireless client.
CPCWirelessClientCfg* CWirelessPage::utility() const
{
    return qobject_cast<CPCWirelessClientCfg*>(parentWidget());
}

// Looked up on every call and not stored, so a page holds no pointer to the process. Null is an
// ordinary answer that callers have to handle.
Wireless::CWirelessClientProcess* CWirelessPage::client() const
{
    CPCWirelessClientCfg* window = utility();
    return window ? window->clientProcess() : nullptr;
}

// Constructors ask this once for their fixed names, so turning the option on later reaches those
// names when the utility is next opened. renewAccessibleNames asks again at each call.
bool CWirelessPage::accessible()
{
    return wlOptions().isAccessible();
}

// One visible button is two things with the same rectangle: a face in the painted picture and a
// transparent button above it that takes clicks and focus. Moving one without the other would
// leave a dead picture or an invisible button.
QPushButton* CWirelessPage::addHotSpot(const char* name, const QRect& rect, const QString& face, const QString& text)
{
    m_drawn.push_back({ rect, face, eFace });
    auto* button = wlNamed(new QPushButton(m_frame), name);
    button->setGeometry(rect);
    button->setFlat(true);
    // The face is in the picture beneath: the button shows it through.
    button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"
                                         "QPushButton:focus { border: 1px dotted #3060a0; }"));
    button->setFocusPolicy(Qt::StrongFocus);
    // The button has no text of its own, as its wording is painted beneath it, so this name is
    // what a screen reader can speak. An empty text leaves the name unset.
    if (accessible() && !text.isEmpty())
        button->setAccessibleName(text);
    return button;
}

QPushButton* CWirelessPage::addCloseSpot(const QString& accessible)
{
    QPushButton* button = addHotSpot("m_btnClose", kCloseRect, QStringLiteral("X"), accessible);
    // Relies on addHotSpot having appended its piece last. The changed kind gives the face its red
    // fill and the larger bold letter.
    m_drawn.back().kind = eCloseFace;
    return button;
}

// Pairs a painted caption with a label that code can fill. The given rectangle is the value's; the
// caption's place is worked out from it.
QLabel* CWirelessPage::addValue(const char* name, const QRect& rect, const QString& caption)
{
    // The caption ends four pixels before the value: for a label at x 410 it covers 260 to 405. A
    // value placed left of x 150 would push its caption off the page.
    m_drawn.push_back({ QRect(rect.x() - 150, rect.y(), 146, rect.height()), caption + QLatin1Char(':'), eText });
    auto* label = wlNamed(new CWirelessValueLabel(m_frame), name);
    // A width below 110 is raised to 110, so the room a value really takes can be larger than the
    // rectangle in the call; columns must be spaced for that.
    label->setGeometry(rect.x(), rect.y(), std::max(rect.width(), 110), rect.height());
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
    // Network names come from the simulated network and may hold any text. As plain text, a name
    // with markup in it is shown letter by letter instead of being formatted.
    label->setTextFormat(Qt::PlainText);
    label->setFocusPolicy(Qt::StrongFocus);
    // Remembered with its caption so that renewAccessibleNames can join the two after the text
    // changes.
    m_values.emplace_back(label, caption);
    if (accessible())
        label->setAccessibleName(caption);
    return label;
}

// Adds painted text and no widget, so it cannot take the focus, be hidden or be changed later.
void CWirelessPage::addText(const QRect& rect, const QString& text, bool bold)
{
    m_drawn.push_back({ rect, text, bold ? eBoldText : eText });
}

// Sets the Tab order from where the widgets stand, not from the order they were created in. It
// must run after the page's constructor has placed its widgets, because anything added later is
// missing from the chain.
void CWirelessPage::chainTabsAsDrawn()
{
    std::vector<QWidget*> stops;
    // The search goes through all levels, so radio buttons inside a group widget are found too. A
    // widget with a focus proxy is left out because its proxy is the real stop.
    for (QWidget* widget : m_frame->findChildren<QWidget*>())
        if ((widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy())
            stops.push_back(widget);
    // Radio buttons have coordinates relative to their group, so positions are mapped to the frame
    // before they are compared.
    const auto rectOf
        = [this](QWidget* widget) { return QRect(widget->mapTo(m_frame, QPoint(0, 0)), widget->size()); };
    // A list standing beside two rows or more is a column of its own: read before the rows when it stands on
    // their left, after them when on their right.
    std::vector<QWidget*> before;
    // On the Connect page the network list covers x 20 to 240 and y 196 to 316. The five values at
    // x 410 have middles from 203 to 283, all within that height and to its right, so the list
    // goes into "before" and is read ahead of them.
    std::vector<QWidget*> after;
    for (QWidget* widget : stops) {
        const QRect column = rectOf(widget);
        std::vector<int> rows;
        int onRight = 0;
        // Counts the rows beside the candidate. A widget counts when its middle lies within the
        // candidate's height and the two do not overlap sideways; one directly above or below is
        // thus no neighbour.
        for (QWidget* other : stops) {
            const QRect rect = rectOf(other);
            const int middle = rect.center().y();
            if (other == widget || middle < column.top() || middle > column.bottom()
                || (rect.right() >= column.left() && rect.left() <= column.right()))
                continue;
            // Widgets whose middles differ by at most half a height belong to one row and are
            // counted once. Values 20 pixels apart and 16 high exceed that limit of 8, so they are
            // separate rows.
            if (std::none_of(rows.begin(), rows.end(),
                    [&](int y) { return std::abs(y - middle) <= rect.height() / 2; })) {
                rows.push_back(middle);
                // A running balance: each new row adds 1 when it is found on the right and takes 1
                // away on the left. A tie counts as left, which places the list after the rows.
                onRight += rect.left() > column.right() ? 1 : -1;
            }
        }
        if (rows.size() >= 2)
            (onRight > 0 ? before : after).push_back(widget);
    }
    const auto isColumn = [&](QWidget* widget) {
        return std::find(before.begin(), before.end(), widget) != before.end()
            || std::find(after.begin(), after.end(), widget) != after.end();
    };
    // Columns leave the row list because they are chained separately; kept in it, they would enter
    // the chain twice.
    stops.erase(std::remove_if(stops.begin(), stops.end(), isColumn), stops.end());
    // Sorted by the middle and not by the top edge, so a tall and a low widget standing on one
    // line come next to each other.
    std::stable_sort(stops.begin(), stops.end(),
        [&](QWidget* a, QWidget* b) { return rectOf(a).center().y() < rectOf(b).center().y(); });
    // The chain starts at the frame, so the first Tab from the page itself goes to the topmost
    // row.
    QWidget* previous = m_frame;
    const auto chain = [&](QWidget* widget) {
        setTabOrder(previous, widget);
        previous = widget;
    };
    // Row by row from the top, each row from the left: widgets whose middles lie within the height of the
    // row's first one stand on its row.
    for (std::size_t at = 0; at < stops.size();) {
        const QRect first = rectOf(stops[at]);
        // A left-hand list is chained just before the first row whose middle is at or below its
        // top. On the Connect page the header row has its middle at 185, above the list's top at
        // 196, so the headers come first, then the list, then the value at 203.
        for (auto column = before.begin(); column != before.end();)
            if (rectOf(*column).top() <= first.center().y()) {
                chain(*column);
                column = before.erase(column);
            } else {
                ++column;
            }
        std::size_t end = at + 1;
        // The row takes in widgets as long as their middles stay above the bottom of its first
        // widget. The comparison stays with that first one, so a slanting line of widgets does not
        // grow into one endless row.
        while (end < stops.size() && rectOf(stops[end]).center().y() <= first.bottom())
            ++end;
        const auto from = stops.begin() + static_cast<std::ptrdiff_t>(at);
        const auto to = stops.begin() + static_cast<std::ptrdiff_t>(end);
        // Widgets of one row may differ slightly in height, so the vertical sort can leave them
        // out of order from left to right; this puts them right.
        std::stable_sort(from, to, [&](QWidget* a, QWidget* b) { return rectOf(a).x() < rectOf(b).x(); });
        std::for_each(from, to, chain);
        at = end;
        // After the last row the limit is the largest integer, so every right-hand list still
        // waiting is chained then.
        const int next = at < stops.size() ? rectOf(stops[at]).center().y() : std::numeric_limits<int>::max();
        // A right-hand list follows once its bottom lies above the middle of the next row, that
        // is, when the rows beside it have been read.
        for (auto column = after.begin(); column != after.end();)
            if (rectOf(*column).bottom() < next) {
                chain(*column);
                column = after.erase(column);
            } else {
                ++column;
            }
    }
    // Picks up lists that met no row in the loop, such as one that begins below the middle of the
    // last row, so that no stop is lost.
    std::for_each(before.begin(), before.end(), chain);
    std::for_each(after.begin(), after.end(), chain);
}

void CWirelessPage::addTab(int index, const QRect& rect)
{
    Q_UNUSED(index);
    Q_UNUSED(rect);
}

// Must follow a change of the value texts. It replaces the bare caption set by addValue with
// caption and value together, so a screen reader hears the value as well.
void CWirelessPage::renewAccessibleNames()
{
    if (!accessible())
        return;
    for (const auto& [label, caption] : m_values)
        label->setAccessibleName(caption + label->text());
}

namespace {

// These kinds are drawn with a border and centred text. The sizing helpers and the font choice
// share this test, which keeps measuring and painting in step.
bool wlIsFace(const CWirelessPage::SDrawn& drawn)
{
    return drawn.kind == CWirelessPage::eFace || drawn.kind == CWirelessPage::eCurrentTab
        || drawn.kind == CWirelessPage::eCloseFace;
}

// Where the piece's text must stay: a face keeps clear of its rounded border.
QRect wlTextBox(const CWirelessPage::SDrawn& drawn)
{
    // A header button of 36 by 20 pixels leaves its text a box of 30 by 18.
    return wlIsFace(drawn) ? drawn.rect.adjusted(3, 1, -3, -1) : drawn.rect;
}

// Used both to measure in drawnFont and to paint in eventFilter. With different flags in the two
// places, text that measured as fitting could wrap differently when drawn.
int wlTextFlags(const CWirelessPage::SDrawn& drawn)
{
    if (wlIsFace(drawn))
        return Qt::AlignCenter;
    if (drawn.kind == CWirelessPage::eTitle)
        return Qt::AlignVCenter | Qt::AlignLeft;
    return Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap;
}

} // namespace

QFont CWirelessPage::drawnFont(const SDrawn& drawn) const
{
    QFont font = m_frame->font();
    font.setBold(drawn.kind == eBoldText || drawn.kind == eTitle || drawn.kind == eCloseFace);
    // The boxes are fixed and the machine's font is not: the text is measured and made smaller until it fits.
    const QRect box = wlTextBox(drawn);
    const bool large = drawn.kind == eTitle || drawn.kind == eCloseFace;
    // Ordinary text tries 9, 8.5, 8, 7.5 and 7 points in turn; titles and the close letter start
    // at 13.
    for (qreal points = large ? kTitlePoints : kTextPoints;; points -= 0.5) {
        font.setPointSizeF(points);
        // The size is tested before the fit, so the loop ends at the smallest size even if the
        // text still does not fit.
        if (points <= kSmallestPoints
            || box.contains(QFontMetrics(font, m_frame).boundingRect(box, wlTextFlags(drawn), drawn.text)))
            return font;
    }
}

// Paints the whole picture when the frame is asked to paint and passes other events on. Buttons,
// labels and tables are children of the frame, so they paint themselves afterwards, on top.
bool CWirelessPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_frame || event->type() != QEvent::Paint)
        return QWidget::eventFilter(watched, event);
    // The page's picture: the utility's title strip, its tabs, the captions and the faces of the buttons.
    QPainter painter(m_frame);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect all = m_frame->rect();
    QLinearGradient background(0, 0, 0, all.height());
    background.setColorAt(0, QColor(236, 240, 246));
    background.setColorAt(1, QColor(206, 214, 228));
    painter.fillRect(all, background);
    QLinearGradient title(0, 0, 0, 44);
    title.setColorAt(0, QColor(40, 80, 150));
    title.setColorAt(1, QColor(20, 50, 110));
    painter.fillRect(QRect(0, 0, all.width(), 44), title);
    painter.setPen(QColor(120, 130, 150));
    painter.drawLine(8, 130, all.width() - 8, 130);
    for (const SDrawn& drawn : m_drawn) {
        painter.setFont(drawnFont(drawn));
        switch (drawn.kind) {
        case eText:
        case eBoldText:
            painter.setPen(QColor(30, 40, 60));
            painter.drawText(drawn.rect, wlTextFlags(drawn), drawn.text);
            break;
        case eTitle:
            painter.setPen(Qt::white);
            painter.drawText(drawn.rect, wlTextFlags(drawn), drawn.text);
            break;
        case eCloseFace:
            painter.setBrush(QColor(190, 60, 50));
            painter.setPen(QColor(120, 30, 30));
            painter.drawRoundedRect(drawn.rect, 5, 5);
            painter.setPen(Qt::white);
            painter.drawText(drawn.rect, wlTextFlags(drawn), drawn.text);
            break;
        case eFace:
        case eCurrentTab: {
            const bool current = drawn.kind == eCurrentTab;
            QLinearGradient face(0, drawn.rect.top(), 0, drawn.rect.bottom());
            face.setColorAt(0, current ? QColor(255, 255, 255) : QColor(250, 250, 252));
            face.setColorAt(1, current ? QColor(230, 236, 248) : QColor(200, 208, 222));
            painter.setBrush(face);
            painter.setPen(current ? QColor(40, 80, 150) : QColor(120, 130, 150));
            // Shifted by half a pixel so that the thin border falls on whole pixels; with
            // antialiasing it would otherwise be smeared over two.
            painter.drawRoundedRect(QRectF(drawn.rect).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
            painter.setPen(current ? QColor(40, 80, 150) : QColor(20, 30, 50));
            painter.drawText(drawn.rect, wlTextFlags(drawn), drawn.text);
            break;
        }
        }
    }
    // Below the title strip, on which a dark mark would not show.
    if (m_frame->hasFocus())
        wlDrawFocus(painter, all.adjusted(4, 48, -4, -4));
    // Stops the frame from handling the paint event itself, so its own styled panel is not drawn
    // over the picture.
    return true;
}

// The Link Information page for an associated adapter. Its text is fixed and it asks the client
// nothing; linkInfoTab chooses between this page and the one for no connection.
CPCWirelessAssociation::CPCWirelessAssociation(QWidget* parent, const char* name)
    : CWirelessPage(parent, name, "frameAssociation", tr("You are connected to a wireless network."), 0)
{
    m_btnConnect = addHotSpot("m_btnConnect", QRect(128, 96, 110, 30), tr("Connect"), tr("Connect"));
    m_btnProfiles = addHotSpot("m_btnProfiles", QRect(248, 96, 110, 30), tr("Profiles"), tr("Profiles"));
    m_btnClose = addCloseSpot(tr("close"));
    m_btnMoreInfo = addHotSpot("m_btnMoreInfo", QRect(20, 300, 140, 30), tr("More Information"), tr("More Info"));
    addText(QRect(20, 180, 540, 60), tr("The adapter is associated with an access point. Choose More Information "
                                        "for the link's status and statistics."));
    if (accessible())
        frame()->setAccessibleName(tr("You have successfully connect to access point"));
}

CPCWirelessNoAssociation::CPCWirelessNoAssociation(QWidget* parent, const char* name)
    : CWirelessPage(parent, name, "frameNoAssociation", tr("There is no connection."), 0)
{
    // The tab buttons stand where the association page has them, so the strip does not jump when
    // linkInfoTab exchanges the two pages.
    m_btnConnect = addHotSpot("m_btnConnect", QRect(128, 96, 110, 30), tr("Connect"), tr("Connect"));
    m_btnProfiles = addHotSpot("m_btnProfiles", QRect(248, 96, 110, 30), tr("Profiles"), tr("Profiles"));
    m_btnClose = addCloseSpot(tr("Close"));
    addText(QRect(20, 180, 540, 60), tr("The adapter is not associated with an access point. Choose Connect to "
                                        "see the wireless networks in range."));
    if (accessible())
        frame()->setAccessibleName(tr("no accessociation with access point"));
}

// --- The Connect page ------------------------------------------------------------------------------------

CPCWirelessConnectionInfo::CPCWirelessConnectionInfo(QWidget* parent, const char* name)
    : CWirelessPage(parent, name, "frameConnInfo", tr("Wireless networks in range"), 1)
{
    m_btnLinkInfo = addHotSpot("m_btnLinkInfo", QRect(8, 96, 110, 30), tr("Link Information"), tr("Link Info Page"));
    m_btnProfiles = addHotSpot("m_btnProfiles", QRect(248, 96, 110, 30), tr("Profiles"), tr("Profiles Page"));
    m_btnClose = addCloseSpot(tr("Close"));
    // The three header buttons stand in for the table's hidden header. Their widths 127, 36 and 58
    // add up to the table's 221 pixels, so a change to one means a change to the others.
    m_btnHeader1 = addHotSpot("m_btnHeader1", QRect(20, 176, 127, 20), tr("Network Name"),
        tr("Wireless network Name column"));
    m_btnHeader2 = addHotSpot("m_btnHeader2", QRect(147, 176, 36, 20), tr("CH"), tr("CH column"));
    m_btnHeader3 = addHotSpot("m_btnHeader3", QRect(183, 176, 58, 20), tr("Signal"), tr("Signal column"));
    tblNetworks = wlTable(frame(), "tblNetworks", QRect(20, 196, 221, 121), 3);
    tblNetworks->setRowCount(5);
    tblNetworks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A third of 221 is 73, which gives columns of 127, 36 and 54 pixels. They follow the header
    // buttons above and stay within the table, which has no horizontal scroll bar.
    const int third = tblNetworks->width() / 3;
    tblNetworks->setColumnWidth(0, static_cast<int>(1.75 * third));
    tblNetworks->setColumnWidth(1, static_cast<int>(0.5 * third));
    tblNetworks->setColumnWidth(2, static_cast<int>(0.75 * third));
    for (int row = 0; row < tblNetworks->rowCount(); ++row)
        tblNetworks->setRowHeight(row, tblNetworks->height() / tblNetworks->rowCount());
    // The page starts with an empty list; refreshSiteList sets the row count and heights again
    // when results arrive.
    tblNetworks->setRowCount(0);
    m_btnRefresh = addHotSpot("m_btnRefresh", QRect(20, 330, 100, 26), tr("Refresh"), tr("Refresh"));
    m_btnConnect = addHotSpot("m_btnConnect", QRect(140, 330, 100, 26), tr("Connect"), tr("Connect"));
    lblSecurity = addValue("lblSecurity", QRect(410, 196, 90, 16), tr("Security Setting"));
    lblMac = addValue("lblMac", QRect(410, 216, 110, 16), tr("Mac Address"));
    lblMode = addValue("lblMode", QRect(410, 236, 90, 16), tr("Wireless Mode"));
    lblNetworkType = addValue("lblNetworkType", QRect(410, 256, 90, 16), tr("Network Type"));
    lblRadioBand = addValue("lblRadioBand", QRect(410, 276, 90, 16), tr("Radio Bandwidth"));
    // Shown or hidden by connectTab according to the association, so its text never has to change.
    txtInactive = wlNamed(new QTextBrowser(frame()), "txtInactive");
    txtInactive->setFrameShape(QFrame::NoFrame);
    txtInactive->setGeometry(448, 300, 125, 60);
    // A sign, not a field: nothing in it to reach by Tab.
    txtInactive->setFocusPolicy(Qt::NoFocus);
    txtInactive->setHtml(tr("<p align=\"center\"><font color=\"#808890\"><b>Inactive</b><br/>No link</font></p>"));
    connect(tblNetworks, &QTableWidget::itemSelectionChanged, this, &CPCWirelessConnectionInfo::showSiteInfo);
    // Sorting reacts to the press and not to the completed click.
    connect(m_btnHeader1, &QPushButton::pressed, this, [this] { sortColumn(0); });
    connect(m_btnHeader2, &QPushButton::pressed, this, [this] { sortColumn(1); });
    connect(m_btnHeader3, &QPushButton::pressed, this, [this] { sortColumn(2); });
    if (accessible())
        frame()->setAccessibleName(tr("Below is a list of available wireless networks. To search for more wireless "
                                      "netowork, click on refresh button. To view more information about a network, "
                                      "select the wireless network name. To connect to that network, click on "
                                      "connect button"));
}

// Rewrites the list from the latest scan. Rows return to the client's order, so a sort made
// earlier is undone by the next scan.
void CPCWirelessConnectionInfo::refreshSiteList()
{
    Wireless::CWirelessClientProcess* process = client();
    std::vector<std::unique_ptr<Wireless::CProfile>> sites;
    if (process) {
        // The sites are cloned under the lock and the table is filled after its release, so the
        // engine is not held up while widgets are updated.
        Simulation::CEngineLock lock;
        for (const auto& site : process->getScanResults())
            sites.emplace_back(site->clone());
    }
    const int count = static_cast<int>(sites.size());
    // An empty table has no row to measure, so the height then comes from the table itself: 121 /
    // 5 = 24 pixels.
    const int standard = tblNetworks->rowHeight(0) > 0 ? tblNetworks->rowHeight(0) : tblNetworks->height() / 5;
    // Lowering the count deletes the surplus rows with their items; raising it adds empty rows
    // that the loop fills.
    tblNetworks->setRowCount(count);
    for (int i = 0; i < count; ++i) {
        tblNetworks->setRowHeight(i, wlRowHeight(tblNetworks, count, standard));
        wlFillSiteRow(tblNetworks, i, i, *sites[static_cast<std::size_t>(i)],
            { sites[static_cast<std::size_t>(i)]->ssid, QStringLiteral("6"),
                wlSignal(sites[static_cast<std::size_t>(i)]->signalStrength) });
    }
}

// Gives the row number as it stands after sorting, or -1 when no row is current. It is no index
// into the scan results; use selectedSite for the site.
int CPCWirelessConnectionInfo::selectedRow() const
{
    return tblNetworks->currentRow();
}

// Returns a new copy at each call, or null when the site has gone from the scan results since the
// row was written.
std::unique_ptr<Wireless::CProfile> CPCWirelessConnectionInfo::selectedSite() const
{
    return wlSiteOfRow(tblNetworks, client());
}

// The order is ascending at every press; a second press on the same header does not turn it round.
void CPCWirelessConnectionInfo::sortColumn(int column)
{
    tblNetworks->sortItems(column, Qt::AscendingOrder);
}

// Runs when the selection changes. If the row's site can no longer be found, the values already
// shown stay.
void CPCWirelessConnectionInfo::showSiteInfo()
{
    std::unique_ptr<Wireless::CProfile> site = selectedSite();
    if (site) {
        lblMode->setText(tr("Infrastructure"));
        // The label's present text is handed in as the fallback, so a site without known type bits
        // leaves it unchanged.
        lblNetworkType->setText(wlNetworkType(site->networkType, lblNetworkType->text()));
        lblRadioBand->setText(QStringLiteral("20MHz"));
        lblSecurity->setText(site->authenticationType != 0 ? tr("WEP") : tr("Disable"));
        lblMac->setText(QString::fromStdString(site->accessPoint.toString()));
    }
    renewAccessibleNames();
}

// The prompt for a secured network. It has no tabs, since it lies over the Connect page or the
// wizard's network list until it is answered. The key is the one input its connect slot reads; the
// combo box and the pass phrase field stay hidden.
CPCWirelessSecuredConnWEP::CPCWirelessSecuredConnWEP(QWidget* parent, const char* name)
    : CWirelessPage(parent, name, "frameWEPSettings", tr("This network uses WEP"), -1)
{
    addText(QRect(20, 170, 490, 40), tr("Enter the network's WEP key (10 hexadecimal digits) and choose Connect."));
    comboWEP = wlNamed(new QComboBox(frame()), "comboWEP");
    comboWEP->setGeometry(170, 215, 125, 21);
    comboWEP->hide();
    m_editPassPhrase = wlNamed(new QLineEdit(frame()), "m_editPassPhrase");
    m_editPassPhrase->setGeometry(170, 215, 125, 21);
    m_editPassPhrase->hide();
    addText(QRect(20, 245, 140, 21), tr("WEP Key"));
    m_editKey = wlNamed(new QLineEdit(frame()), "m_editKey");
    m_editKey->setGeometry(170, 245, 160, 21);
    m_btnConnect = addHotSpot("m_btnConnect", QRect(300, 330, 100, 26), tr("Connect"), tr("Connect"));
    m_btnCancel = addHotSpot("m_btnCancel", QRect(410, 330, 100, 26), tr("Cancel"), tr("Cancel"));
    comboWEP->setFocusPolicy(Qt::StrongFocus);
    if (accessible()) {
        frame()->setAccessibleName(tr("This wireless network has WEP encription enabled. To connect to this network, "
                                      "select the level of WEP encryption. Enter the required passphrase and WEP key "
                                      "in the appropriate field below. Then click on connect"));
        m_editKey->setAccessibleName(tr("When entering this manually, it should be 10 characters for 64 bit "
                                        "encryption. Valid hexidecimal characters are. A through F and number 0 "
                                        "through 9"));
    }
}

// --- Link information ------------------------------------------------------------------------------------

CPCWirelessNetworkStats::CPCWirelessNetworkStats(QWidget* parent, const char* name)
    : CWirelessPage(parent, name, "frameStats", tr("Link Information: statistics"), 0)
{
    m_btnClose = addCloseSpot(tr("close"));
    // The tabs stand two pixels further left here than on the status page, at 126 and 246 instead
    // of 128 and 248.
    m_btnConnect = addHotSpot("m_btnConnect", QRect(126, 96, 110, 30), tr("Connect"), tr("Connect"));
    m_btnProfiles = addHotSpot("m_btnProfiles", QRect(246, 96, 110, 30), tr("Profiles"), tr("Profiles"));
    m_btnBack = addHotSpot("m_btnBack", QRect(18, 170, 100, 30), tr("Back"), tr("back"));
    m_btnStatus = addHotSpot("m_btnStatus", QRect(128, 170, 100, 31), tr("Status"), tr("Statistics"));
    m_btnSave = addHotSpot("m_btnSave", QRect(236, 170, 130, 31), tr("Save to Profiles"), tr("Save to Profiles button"));
    m_btnRefresh = addHotSpot("m_btnRefresh", QRect(450, 340, 80, 30), tr("Refresh"), tr("Refresh"));
    lblTransmitRate = addValue("lblTransmitRate", QRect(167, 218, 60, 15), tr("Transmission rate"));
    lblReceiveRate = addValue("lblReceiveRate", QRect(167, 234, 80, 15), tr("Receive Rate"));
    lblPktsReceived = addValue("lblPktsReceived", QRect(167, 251, 70, 16), tr("Packet Received"));
    lblPktsTransmitted = addValue("lblPktsTransmitted", QRect(167, 268, 60, 16), tr("Packet Transmitted"));
    lblBytesReceived = addValue("lblBytesReceived", QRect(167, 285, 65, 15), tr("Bytes Received"));
    lblBytesTransmitted = addValue("lblBytesTransmitted", QRect(167, 301, 60, 15), tr("Bytes Transmitted"));
    lblVersion = addValue("lblVersion", QRect(167, 317, 60, 15), tr("Driver Version"));
    lblNoiseLevel = addValue("lblNoiseLevel", QRect(440, 218, 80, 15), tr("Noise Level"));
    lblSignalStrength = addValue("lblSignalStrength", QRect(440, 234, 80, 15), tr("Signal Strength"));
    lblPower = addValue("lblPower", QRect(440, 251, 80, 15), tr("Transmit Power"));
    lblUpTime = addValue("lblUpTime", QRect(440, 268, 80, 15), tr("Up Time"));
    lblTotalUpTime = addValue("lblTotalUpTime", QRect(440, 285, 80, 16), tr("Total Up Time"));
}

// Takes what it needs from the engine in one locked step and then writes the labels, so the
// figures shown belong to one moment.
void CPCWirelessNetworkStats::refresh()
{
    Wireless::CWirelessClientProcess* process = client();
    bool associated = false;
    std::uint32_t bandwidth = 0;
    if (process) {
        Simulation::CEngineLock lock;
        // The same double test as computeAssociation: a valid access point address and the
        // associated state.
        associated = CMacAddress::isValid(process->getAccessPoint().toString()) && process->isAssociated();
        if (process->getPort())
            bandwidth = process->getPort()->getBandwidth();
    }
    QLabel* all[] = { lblTransmitRate, lblReceiveRate, lblPktsReceived, lblPktsTransmitted, lblBytesReceived,
        lblBytesTransmitted, lblVersion, lblNoiseLevel, lblSignalStrength, lblPower, lblUpTime, lblTotalUpTime };
    // Everything is reset first, so values from an earlier association do not linger; the rates,
    // version and power are then written when there is a link.
    for (QLabel* label : all)
        label->setText(QStringLiteral("N/A"));
    if (associated) {
        // Whole-number division: a bandwidth of 54000 reads "54 Mbps", and a remainder below 1000
        // is dropped. One figure serves both directions.
        const QString rate = QString::number(bandwidth / 1000) + QStringLiteral(" Mbps");
        lblTransmitRate->setText(rate);
        lblReceiveRate->setText(rate);
        lblVersion->setText(QStringLiteral("4.100.15.5"));
        lblPower->setText(tr("Auto"));
    }
    renewAccessibleNames();
}

CPCWirelessNetworkStatus::CPCWirelessNetworkStatus(QWidget* parent, const char* name)
    : CWirelessPage(parent, name, "frameStatus", tr("Link Information: status"), 0)
{
    m_btnBack = addHotSpot("m_btnBack", QRect(20, 170, 100, 30), tr("Back"), tr("back"));
    m_btnConnect = addHotSpot("m_btnConnect", QRect(128, 96, 110, 30), tr("Connect"), tr("Connect"));
    m_btnClose = addCloseSpot(tr("close"));
    m_btnStats = addHotSpot("m_btnStats", QRect(128, 170, 100, 31), tr("Statistics"), QString());
    // Reachable by Tab, but a mouse click does not move the focus to it, unlike the other hot
    // spots.
    m_btnStats->setFocusPolicy(Qt::TabFocus);
    m_btnSave = addHotSpot("m_btnSave", QRect(236, 170, 130, 31), tr("Save to Profiles"), tr("Save to Profiles button"));
    m_btnProfiles = addHotSpot("m_btnProfiles", QRect(248, 96, 110, 30), tr("Profiles"), tr("Profiles"));
    lblRadioBand = addValue("lblRadioBand", QRect(160, 220, 70, 16), tr("Radio Bandwidth"));
    lblNetworkName = addValue("lblNetworkName", QRect(160, 236, 70, 15), tr("Wireless Network name"));
    lblMode = addValue("lblMode", QRect(160, 252, 65, 15), tr("Wireless Mode"));
    lblWideChannel = addValue("lblWideChannel", QRect(160, 268, 50, 15), tr("Wide Channel"));
    lblStdChannel = addValue("lblStdChannel", QRect(160, 284, 70, 16), tr("Standard Channel"));
    lblSecurity = addValue("lblSecurity", QRect(160, 300, 70, 16), tr("Security"));
    lblAuthentication = addValue("lblAuthentication", QRect(160, 316, 70, 16), tr("Authentication"));
    lblNetworkType = addValue("lblNetworkType", QRect(430, 220, 70, 15), tr("Network Type"));
    lblIP = addValue("lblIP", QRect(430, 236, 70, 15), tr("IP address"));
    lblSubnet = addValue("lblSubnet", QRect(430, 252, 75, 15), tr("Subnet Mask"));
    lblGateway = addValue("lblGateway", QRect(430, 268, 70, 15), tr("Default Gateway"));
    lblDNS1 = addValue("lblDNS1", QRect(430, 284, 70, 15), tr("DNS 1"));
    lblMac = addValue("lblMac", QRect(430, 300, 90, 15), tr("Mac Address"));
}

// Collects the profile and addresses under the lock, then fills the labels without it. Without a
// link or a current profile all the values are blanked, so nothing old is taken for a live
// connection.
void CPCWirelessNetworkStatus::refresh()
{
    Wireless::CWirelessClientProcess* process = client();
    QLabel* all[] = { lblRadioBand, lblNetworkName, lblMode, lblWideChannel, lblStdChannel, lblSecurity,
        lblAuthentication, lblNetworkType, lblIP, lblSubnet, lblGateway, lblDNS1, lblMac };
    bool associated = false;
    std::unique_ptr<Wireless::CProfile> profile;
    CIpAddress address;
    CIpAddress mask;
    CIpAddress gateway;
    CIpAddress dns;
    if (process) {
        Simulation::CEngineLock lock;
        associated = process->isAssociated();
        if (associated && process->getCurrentProfile()) {
            // Cloned because the client may switch to another profile as soon as the lock is
            // released, while the labels below still read this one.
            profile.reset(process->getCurrentProfile()->clone());
            Device::CDevice* pc = process->getDevice();
            // The address and mask come from the device's first port. If that is no host port,
            // both stay as default addresses.
            if (pc && pc->getPortCount() > 0)
                if (auto* host = dynamic_cast<Port::CHostPort*>(pc->getPortAt(0))) {
                    address = host->getIpAddress();
                    mask = host->getSubnetMask();
                }
            // The gateway and DNS server belong to the PC and not to its port, so the device is
            // tried as a PC; another kind of device leaves these two at their defaults.
            if (auto* station = dynamic_cast<Device::CPc*>(pc)) {
                gateway = station->getDefaultGateway();
                dns = station->getDnsServer();
            }
        }
    }
    // The association and the profile are both required, because the lines below read the profile
    // without testing it again.
    if (!associated || !profile) {
        for (QLabel* label : all)
            label->setText(QString());
        renewAccessibleNames();
        return;
    }
    lblRadioBand->setText(QStringLiteral("20MHz"));
    lblNetworkName->setText(profile->ssid);
    lblMode->setText(tr("Infrastructure"));
    lblWideChannel->setText(QStringLiteral("N/A"));
    lblStdChannel->setText(QStringLiteral("6 - 2.437GHz"));
    lblSecurity->setText(profile->authenticationType != 0 ? tr("WEP") : tr("Disable"));
    lblAuthentication->setText(tr("Auto"));
    lblNetworkType->setText(wlNetworkType(profile->networkType, lblNetworkType->text()));
    lblIP->setText(QString::fromStdString(address.toString()));
    lblSubnet->setText(QString::fromStdString(mask.toString()));
    lblGateway->setText(QString::fromStdString(gateway.toString()));
    lblDNS1->setText(QString::fromStdString(dns.toString()));
    lblMac->setText(QString::fromStdString(profile->accessPoint.toString()));
    renewAccessibleNames();
}

// --- Profiles --------------------------------------------------------------------------------------------

CPCWirelessProfiles::CPCWirelessProfiles(QWidget* parent, const char* name)
    : CWirelessPage(parent, name, "frameProfiles", tr("Stored profiles"), 2)
{
    m_btnNew = addHotSpot("m_btnNew", QRect(168, 366, 40, 20), tr("New"), tr("New"));
    m_btnEdit = addHotSpot("m_btnEdit", QRect(218, 366, 40, 20), tr("Edit"), tr("Edit"));
    m_btnImport = wlNamed(new QPushButton(frame()), "m_btnImport");
    m_btnImport->setGeometry(288, 366, 40, 20);
    m_btnImport->hide();
    m_btnExport = wlNamed(new QPushButton(frame()), "m_btnExport");
    m_btnExport->setGeometry(348, 366, 40, 20);
    m_btnExport->hide();
    m_btnDelete = addHotSpot("m_btnDelete", QRect(268, 366, 50, 20), tr("Delete"), tr("Delete"));
    m_btnConnect = addHotSpot("m_btnConnect", QRect(318, 316, 81, 20), tr("Connect"), tr("Connect"));
    m_btnClose = addCloseSpot(tr("Close"));
    m_btnLinkInfo = addHotSpot("m_btnLinkInfo", QRect(8, 96, 110, 30), tr("Link Information"), tr("Link Info Page"));
    // Two buttons here read "Connect". This one is the tab; m_btnConnect joins the selected
    // profile's network.
    m_btnConnectTab = addHotSpot("m_btnConnectTab", QRect(128, 96, 110, 30), tr("Connect"), QString());
    m_btnConnectTab->setFocusPolicy(Qt::TabFocus);
    m_btnHeader1 = addHotSpot("m_btnHeader1", QRect(17, 196, 84, 20), tr("Profiles"), tr("Profiles"));
    m_btnHeader2
        = addHotSpot("m_btnHeader2", QRect(101, 196, 156, 20), tr("Wireless Network Name"), tr("Wireless Network Name"));
    tblProfiles = wlTable(frame(), "tblProfiles", QRect(17, 217, 240, 120), 2);
    tblProfiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Half of 240 is 120, so the columns are 84 and 156 pixels wide, the widths of the two header
    // buttons above them.
    const int half = tblProfiles->width() / 2;
    tblProfiles->setColumnWidth(0, static_cast<int>(0.7 * half));
    tblProfiles->setColumnWidth(1, static_cast<int>(1.3 * half));
    lblMode = addValue("lblMode", QRect(418, 224, 70, 15), tr("Wireless Mode"));
    // In this column the member names and captions differ: lblNetworkType stands beside "Wide
    // Channel", lblRadioBand beside "Standard Channel" and lblMac beside "Authentication".
    // showSiteInfo fills them to suit the captions.
    lblNetworkType = addValue("lblNetworkType", QRect(418, 241, 65, 15), tr("Wide Channel"));
    lblRadioBand = addValue("lblRadioBand", QRect(418, 257, 65, 15), tr("Standard Channel"));
    lblSecurity = addValue("lblSecurity", QRect(418, 273, 65, 15), tr("Security"));
    lblMac = addValue("lblMac", QRect(418, 289, 80, 15), tr("Authentication"));
    txtInactive = wlNamed(new QTextBrowser(frame()), "txtInactive");
    txtInactive->setFrameShape(QFrame::NoFrame);
    txtInactive->setGeometry(448, 320, 125, 40);
    // A sign, not a field: nothing in it to reach by Tab.
    txtInactive->setFocusPolicy(Qt::NoFocus);
    txtInactive->setHtml(tr("<p align=\"center\"><font color=\"#808890\"><b>Inactive</b><br/>No link</font></p>"));
    connect(tblProfiles, &QTableWidget::itemSelectionChanged, this, &CPCWirelessProfiles::showSiteInfo);
    connect(m_btnHeader1, &QPushButton::pressed, this, [this] { sortColumn(0); });
    connect(m_btnHeader2, &QPushButton::pressed, this, [this] { sortColumn(1); });
    if (accessible())
        frame()->setAccessibleName(tr("To connect to a network, select profile name then click on connect button. To "
                                      "create or edit a profile, use the menu bar at the bottom of the screen"));
    // Works this early because the utility sets its device before it creates its pages, so the
    // client can already be found.
    refreshProfileList();
}

// Copies the names and network names under one lock, so that the count and the entries read by
// index belong together. The rows are built afterwards from the copies.
void CPCWirelessProfiles::refreshProfileList()
{
    QStringList names;
    QStringList ssids;
    if (Wireless::CWirelessClientProcess* process = client()) {
        Simulation::CEngineLock lock;
        for (int i = 0; i < process->getProfileCount(); ++i) {
            names << process->getProfileAt(i)->name;
            ssids << process->getProfileAt(i)->ssid;
        }
    }
    const int count = static_cast<int>(names.size());
    tblProfiles->setRowCount(count);
    for (int i = 0; i < count; ++i) {
        // Up to four profiles get 120 / 4 = 30 pixels each; six share the height at 20 each.
        tblProfiles->setRowHeight(i, wlRowHeight(tblProfiles, count, tblProfiles->height() / 4));
        tblProfiles->setItem(i, 0, new QTableWidgetItem(names[i]));
        tblProfiles->setItem(i, 1, new QTableWidgetItem(ssids[i]));
    }
}

// Profiles are looked up by name, so the text of the first column serves as the key and stays
// right after sorting. An empty result stands for no selection.
QString CPCWirelessProfiles::selectedName() const
{
    const int row = tblProfiles->currentRow();
    const QTableWidgetItem* item = row >= 0 ? tblProfiles->item(row, 0) : nullptr;
    return item ? item->text() : QString();
}

void CPCWirelessProfiles::sortColumn(int column)
{
    tblProfiles->sortItems(column, Qt::AscendingOrder);
}

void CPCWirelessProfiles::showSiteInfo()
{
    const QString name = selectedName();
    Wireless::CWirelessClientProcess* process = client();
    // Stands for "no such profile", so a stored type of 0, which means no security, can be told
    // from a failed lookup.
    int authentication = -1;
    if (process && !name.isEmpty()) {
        Simulation::CEngineLock lock;
        if (const Wireless::CProfile* profile = process->findProfile(name))
            authentication = profile->authenticationType;
    }
    if (authentication >= 0) {
        lblMode->setText(tr("Infrastructure"));
        lblNetworkType->setText(tr("Auto"));
        lblRadioBand->setText(tr("Auto"));
        lblSecurity->setText(authentication != 0 ? tr("WEP") : tr("Disable"));
        lblMac->setText(tr("Auto"));
    }
    // Called even when nothing was found; it then builds the same names from the unchanged texts.
    renewAccessibleNames();
}

// --- The wizard ------------------------------------------------------------------------------------------

CPCWirelessProfileEdit::CPCWirelessProfileEdit(QWidget* parent, const char* name)
    : CWirelessPage(parent, name, "frameNetworks", tr("Choose the wireless network for the profile"), 2)
{
    m_btnExit = addHotSpot("m_btnExit", QRect(348, 366, 61, 21), tr("Exit"), tr("Exit"));
    m_btnAdvSetup = addHotSpot("m_btnAdvSetup", QRect(438, 366, 110, 21), tr("Advanced Setup"), tr("Advance Settup"));
    m_btnRefresh = addHotSpot("m_btnRefresh", QRect(398, 238, 81, 20), tr("Refresh"), tr("Refresh"));
    m_btnConnect = addHotSpot("m_btnConnect", QRect(398, 288, 81, 20), tr("Connect"), tr("Connect"));
    m_btnHeader1 = addHotSpot("m_btnHeader1", QRect(48, 208, 136, 20), tr("Network Name"), tr("Wireless Network Name column"));
    m_btnHeader2 = addHotSpot("m_btnHeader2", QRect(184, 208, 28, 20), tr("CH"), tr("CH button"));
    m_btnHeader3 = addHotSpot("m_btnHeader3", QRect(212, 208, 52, 20), tr("Signal"), tr("Signal button"));
    m_btnHeader4 = addHotSpot("m_btnHeader4", QRect(264, 208, 104, 20), tr("Security"), tr("Security button"));
    tblNetworks = wlTable(frame(), "tblNetworks", QRect(48, 228, 320, 110), 4);
    // A quarter of 320 is 80: the first column gets 1.7 * 80 = 136 pixels and the last 1.3 * 80 =
    // 104, the widths of the header buttons above them.
    const int quarter = tblNetworks->width() / 4;
    tblNetworks->setColumnWidth(0, static_cast<int>(1.7 * quarter));
    tblNetworks->setColumnWidth(1, static_cast<int>(0.35 * quarter));
    tblNetworks->setColumnWidth(2, static_cast<int>(0.65 * quarter));
    tblNetworks->setColumnWidth(3, static_cast<int>(1.3 * quarter));
    QPushButton* headers[] = { m_btnHeader1, m_btnHeader2, m_btnHeader3, m_btnHeader4 };
    // The column is captured by value, so each button keeps its own number after the loop has
    // moved on.
    for (int column = 0; column < 4; ++column)
        connect(headers[column], &QPushButton::pressed, this, [this, column] { sortColumn(column); });
}

// Fills the wizard's list as the Connect page does its own, with a security column added, so a
// secured network can be seen before it is chosen.
void CPCWirelessProfileEdit::refreshSiteList()
{
    std::vector<std::unique_ptr<Wireless::CProfile>> sites;
    if (Wireless::CWirelessClientProcess* process = client()) {
        Simulation::CEngineLock lock;
        for (const auto& site : process->getScanResults())
            sites.emplace_back(site->clone());
    }
    const int count = static_cast<int>(sites.size());
    tblNetworks->setRowCount(count);
    for (int i = 0; i < count; ++i) {
        const Wireless::CProfile& site = *sites[static_cast<std::size_t>(i)];
        // The usual height is 110 / 4 = 27 pixels; five sites get 22 each.
        tblNetworks->setRowHeight(i, wlRowHeight(tblNetworks, count, tblNetworks->height() / 4));
        wlFillSiteRow(tblNetworks, i, i, site,
            { site.ssid, QStringLiteral("6"), wlSignal(site.signalStrength),
                site.authenticationType != 0 ? tr("WEP") : tr("Disable") });
    }
}

std::unique_ptr<Wireless::CProfile> CPCWirelessProfileEdit::selectedSite() const
{
    return wlSiteOfRow(tblNetworks, client());
}

void CPCWirelessProfileEdit::sortColumn(int column)
{
    tblNetworks->sortItems(column, Qt::AscendingOrder);
}

CPCWirelessMode::CPCWirelessMode(QWidget* parent, const char* name)
    : CWirelessPage(parent, name, "frameMode", tr("Network name and mode"), 2)
{
    m_btnBack = addHotSpot("m_btnBack", QRect(438, 366, 61, 21), tr("Back"), tr("back"));
    m_btnNext = addHotSpot("m_btnNext", QRect(508, 366, 61, 21), tr("Next"), tr("Next"));
    // The two radios share this widget as their parent, which is what makes them exclude each
    // other.
    grpRadioBtn = wlNamed(new QWidget(frame()), "grpRadioBtn");
    grpRadioBtn->setGeometry(48, 187, 300, 80);
    radioInfraStructure = wlNamed(new QRadioButton(tr("Infrastructure Mode"), grpRadioBtn), "radioInfraStructure");
    radioInfraStructure->setGeometry(2, 10, 280, 25);
    radioInfraStructure->setChecked(true);
    radioAdHoc = wlNamed(new QRadioButton(tr("Ad-Hoc Mode"), grpRadioBtn), "radioAdHoc");
    radioAdHoc->setGeometry(2, 48, 280, 25);
    // The user cannot choose this mode, so Infrastructure stays checked and modeNext goes straight
    // on to the network settings.
    radioAdHoc->setEnabled(false);
    addText(QRect(20, 306, 154, 21), tr("Wireless Network Name"));
    m_editNetworkName = wlNamed(new QLineEdit(frame()), "m_editNetworkName");
    m_editNetworkName->setGeometry(176, 306, 160, 21);
}

CPCWirelessAdHocSettings::CPCWirelessAdHocSettings(QWidget* parent, const char* name)
    : CWirelessPage(parent, name, "frameAdHoc", tr("Ad-hoc settings"), 2)
{
    comboNetworkMode = wlNamed(new QComboBox(frame()), "comboNetworkMode");
    comboNetworkMode->setGeometry(148, 178, 120, 22);
    comboStdChannel = wlNamed(new QComboBox(frame()), "comboStdChannel");
    comboStdChannel->setGeometry(148, 256, 120, 22);
    m_btnBack = addHotSpot("m_btnBack", QRect(438, 366, 61, 21), tr("Back"), tr("Back"));
    m_btnNext = addHotSpot("m_btnNext", QRect(508, 366, 61, 21), tr("Next"), tr("Next"));
}

CPCWirelessNetworkSettings::CPCWirelessNetworkSettings(QWidget* parent, const char* name)
    : CWirelessPage(parent, name, "frameNetSettings", tr("Network settings"), 2)
{
    m_btnBack = addHotSpot("m_btnBack", QRect(438, 366, 61, 21), tr("Back"), tr("back"));
    m_btnNext = addHotSpot("m_btnNext", QRect(508, 366, 61, 21), tr("Next"), tr("Next"));
    grpRadioBtn = wlNamed(new QWidget(frame()), "grpRadioBtn");
    grpRadioBtn->setGeometry(38, 167, 371, 80);
    // Neither radio is checked on creation; loadProfile checks the one that suits the profile
    // before the page is shown from the mode page.
    radioDHCP = wlNamed(new QRadioButton(tr("Obtain network settings automatically (DHCP)"), grpRadioBtn), "radioDHCP");
    radioDHCP->setGeometry(12, 7, 350, 25);
    radioStatic = wlNamed(new QRadioButton(tr("Specify network settings for the adapter"), grpRadioBtn), "radioStatic");
    radioStatic->setGeometry(12, 47, 350, 25);
    // Creates a field and paints its caption to the left: a field at x 127 has its caption from 20
    // to 124. Being painted, the caption is not tied to the field's visibility.
    auto edit = [this](const char* objectName, const QRect& rect, const QString& caption) {
        addText(QRect(rect.x() - 107, rect.y(), 105, rect.height()), caption);
        auto* line = wlNamed(new QLineEdit(frame()), objectName);
        line->setGeometry(rect);
        return line;
    };
    m_editIIP = edit("m_editIIP", QRect(127, 256, 120, 20), tr("IP Address"));
    m_editDNS1 = edit("m_editDNS1", QRect(377, 256, 120, 20), tr("DNS 1"));
    m_editSubnet = edit("m_editSubnet", QRect(127, 285, 120, 20), tr("Subnet Mask"));
    m_editDNS2 = edit("m_editDNS2", QRect(377, 285, 120, 20), tr("DNS 2"));
    // The wizard handles a single DNS server: neither loadProfile nor netSettingNext touches this
    // field.
    m_editDNS2->setEnabled(false);
    m_editGateway = edit("m_editGateway", QRect(127, 314, 120, 20), tr("Default Gateway"));
    // The radios report their state as the check boxes of the form did: 2 on, 0 off.
    connect(radioDHCP, &QRadioButton::toggled, this, [this](bool on) { slotDHCPStateChanged(on ? 2 : 0); });
    // Switching from one radio to the other fires both connections, one with off and one with on.
    // Both lead to the same visibility, so their order does not matter.
    connect(radioStatic, &QRadioButton::toggled, this, [this](bool on) { slotStaticStateChanged(on ? 2 : 0); });
}

// Shows or hides the fields without clearing them, so addresses typed before a change to DHCP are
// back when static is chosen again.
void CPCWirelessNetworkSettings::showFields(bool on)
{
    for (QLineEdit* field : { m_editIIP, m_editSubnet, m_editGateway, m_editDNS1, m_editDNS2 })
        field->setVisible(on);
}

// With DHCP on, the addresses come from a server and the fields are hidden; its counterpart below
// does the reverse for static settings.
void CPCWirelessNetworkSettings::slotDHCPStateChanged(int state)
{
    showFields(state != 2);
}

void CPCWirelessNetworkSettings::slotStaticStateChanged(int state)
{
    showFields(state == 2);
}

// Brings the page in line with the profile. A null profile changes nothing, and a DHCP profile
// returns before the fields are written, so they keep their earlier text while hidden.
void CPCWirelessNetworkSettings::loadProfile(const Wireless::CProfile* profile)
{
    if (!profile)
        return;
    if (profile->dhcpEnabled) {
        radioDHCP->setChecked(true);
        return;
    }
    // Checked before the texts are written; if it was not checked already, its toggle also makes
    // the fields visible.
    radioStatic->setChecked(true);
    m_editIIP->setText(QString::fromStdString(profile->ipAddress.toString()));
    m_editSubnet->setText(QString::fromStdString(profile->subnetMask.toString()));
    m_editGateway->setText(QString::fromStdString(profile->defaultGateway.toString()));
    m_editDNS1->setText(QString::fromStdString(profile->dnsServer.toString()));
}

CPCWirelessSecurity::CPCWirelessSecurity(QWidget* parent, const char* name)
    : CWirelessPage(parent, name, "frameSecurity", tr("Wireless security"), 2)
{
    m_btnBack = addHotSpot("m_btnBack", QRect(448, 366, 50, 20), tr("Back"), tr("back"));
    m_btnNext = addHotSpot("m_btnNext", QRect(518, 366, 50, 20), tr("Next"), tr("next"));
    addText(QRect(20, 178, 98, 21), tr("Security"));
    comboSecurity = wlNamed(new QComboBox(frame()), "comboSecurity");
    comboSecurity->setGeometry(120, 178, 121, 21);
    // Other code depends on both the order and the wording: netSettingNext selects by index, 0 for
    // WEP and 1 for Disabled, while securityNext and confirmBack compare the text with "WEP". That
    // is also why the entries are not passed through tr.
    comboSecurity->addItems({ QStringLiteral("WEP"), QStringLiteral("Disabled") });
}

CPCWirelessSecurityWEP::CPCWirelessSecurityWEP(QWidget* parent, const char* name)
    : CWirelessPage(parent, name, "frameWEPSettings", tr("WEP key"), 2)
{
    m_btnBack = addHotSpot("m_btnBack", QRect(448, 366, 50, 20), tr("Back"), tr("back"));
    m_btnNext = addHotSpot("m_btnNext", QRect(518, 366, 50, 20), tr("Next"), tr("next"));
    // Names and positions a widget that already exists and paints its caption at x 20 on the same
    // line. The widget must be a child of the frame, because its rectangle is in the frame's
    // coordinates.
    auto place = [this](QWidget* widget, const char* objectName, const QRect& rect, const QString& caption) {
        widget->setObjectName(QString::fromLatin1(objectName));
        widget->setGeometry(rect);
        addText(QRect(20, rect.y(), 100, rect.height()), caption);
    };
    comboWEP = new QComboBox(frame());
    place(comboWEP, "comboWEP", QRect(124, 180, 121, 21), tr("WEP"));
    comboWEP->addItem(QStringLiteral("64-bit"));
    // Locked to its single entry, in line with checkWepKey, which accepts keys of 64-bit WEP.
    comboWEP->setEnabled(false);
    m_editPassPhrase = new QLineEdit(frame());
    place(m_editPassPhrase, "m_editPassPhrase", QRect(124, 210, 125, 21), tr("Pass Phrase"));
    m_editPassPhrase->setEnabled(false);
    // The one field of this page that securityWEPNext takes over into the profile.
    m_editKey = new QLineEdit(frame());
    place(m_editKey, "m_editKey", QRect(124, 240, 125, 21), tr("WEP Key"));
    comboTXKey = new QComboBox(frame());
    place(comboTXKey, "comboTXKey", QRect(124, 293, 121, 21), tr("TX Key"));
    comboAuth = new QComboBox(frame());
    place(comboAuth, "comboAuth", QRect(124, 317, 121, 21), tr("Authentication"));
}

CPCWirelessConfirmSettings::CPCWirelessConfirmSettings(QWidget* parent, const char* name)
    : CWirelessPage(parent, name, "frameConfirm", tr("Confirm the new settings"), 2)
{
    // The left column's values end before the right column's captions begin.
    lblNetworkName = addValue("lblNetworkName", QRect(170, 175, 90, 15), tr("Network Name"));
    lblWirelessMode = addValue("lblWirelessMode", QRect(170, 191, 90, 15), tr("Wireless Mode"));
    lblNetworkMode = addValue("lblNetworkMode", QRect(170, 207, 65, 15), tr("Network mode"));
    lblRadioBand = addValue("lblRadioBand", QRect(170, 223, 60, 15), tr("Radio bandwidth"));
    lblWideChannel = addValue("lblWideChannel", QRect(170, 239, 65, 15), tr("Wide Channel"));
    lblStdChannel = addValue("lblStdChannel", QRect(170, 255, 60, 15), tr("Standard Channel"));
    lblSecurity = addValue("lblSecurity", QRect(170, 271, 80, 15), tr("Security Setting"));
    lblAuthentication = addValue("lblAuthentication", QRect(170, 287, 60, 15), tr("Authentication"));
    // The captions of this column begin at 454 - 150 = 304, and the left values, widened to 110 by
    // addValue, end at 170 + 110 = 280. That leaves 24 pixels between the columns.
    lblIP = addValue("lblIP", QRect(454, 175, 90, 15), tr("IP Address"));
    lblSubnet = addValue("lblSubnet", QRect(454, 191, 90, 15), tr("Subnet"));
    lblGateway = addValue("lblGateway", QRect(454, 207, 90, 15), tr("Default Gateway"));
    lblDNS1 = addValue("lblDNS1", QRect(454, 223, 90, 15), tr("DNS 1"));
    lblDNS2 = addValue("lblDNS2", QRect(454, 239, 90, 15), tr("DNS 2"));
    // These start as "Auto"; of the five, lblSecurity is overwritten by showConfirmPage from the
    // pending profile.
    for (QLabel* fixed : { lblNetworkMode, lblRadioBand, lblWideChannel, lblStdChannel, lblSecurity })
        fixed->setText(tr("Auto"));
    m_btnExit = addHotSpot("m_btnExit", QRect(368, 366, 61, 21), tr("Exit"), tr("Exit"));
    m_btnBack = addHotSpot("m_btnBack", QRect(438, 366, 61, 21), tr("Back"), tr("Back"));
    m_btnSave = addHotSpot("m_btnSave", QRect(508, 366, 61, 21), tr("Save"), QString());
}

// The wizard's last page. The profile's name is not kept here but in the window, which
// profileSavedConnect uses to find the stored profile.
CPCWirelessProfileSaved::CPCWirelessProfileSaved(QWidget* parent, const char* name)
    : CWirelessPage(parent, name, "frameSaveProfile", tr("The profile is saved."), 2)
{
    addText(QRect(20, 180, 540, 40), tr("Congratulations, the profile is set up. Connect to the network now, or go "
                                        "back to the profiles."));
    m_btnProfiles = addHotSpot("m_btnProfiles", QRect(358, 356, 81, 30), tr("Profiles"), tr("Profiles"));
    m_btnConnect = addHotSpot("m_btnConnect", QRect(468, 356, 81, 30), tr("Connect"), tr("Connect"));
    if (accessible())
        frame()->setAccessibleName(tr("Congratulation, your profile has been successfully configured"));
}

// Asks for the name of a new profile. It accepts any text, even none; profilesNew reads txtName
// after exec and makes the checks.
CBaseInputDialog::CBaseInputDialog(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setModal(modal);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("CBaseInputDialog"));
    // No font of its own: the question and the typed name show in the program's font, as every other box.
    // Whether it blocks is the caller's choice: exec() blocks, show() does not.
    setModal(false);
    txtName = wlNamed(new QLineEdit(this), "txtName");
    txtName->setGeometry(30, 50, 321, 30);
    textLabel1 = wlNamed(new QLabel(this), "textLabel1");
    textLabel1->setGeometry(20, 10, 330, 30);
    textLabel1->setFocusPolicy(Qt::ClickFocus);
    btnOk = wlNamed(new QPushButton(this), "btnOk");
    btnOk->setGeometry(80, 100, 100, 30);
    btnOk->setFocusPolicy(Qt::StrongFocus);
    btnCancel = wlNamed(new QPushButton(this), "btnCancel");
    btnCancel->setGeometry(190, 100, 101, 30);
    btnCancel->setFocusPolicy(Qt::StrongFocus);
    // Has to follow the creation of the label and buttons, because it writes their texts through
    // the member pointers.
    languageChange();
    // Grows beyond 376 by 147 when the minimum size hint asks for more.
    resize(QSize(376, 147).expandedTo(minimumSizeHint()));
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CBaseInputDialog::languageChange()
{
    setWindowTitle(tr("CX 4.1"));
    textLabel1->setText(tr("Enter a name for the new profile."));
    btnOk->setText(tr("OK"));
    btnCancel->setText(tr("Cancel"));
}

void CBaseInputDialog::btnOk_clicked()
{
    qCDebug(lcWirelessClient, "CBaseInputDialog::btnOk_clicked(): Not implemented yet");
}

// --- The window ------------------------------------------------------------------------------------------

CPCBaseWirelessClientCfg::CPCBaseWirelessClientCfg(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    // Sets up the bare window with its background frame. The pages are created later by the
    // derived class as further children, so they lie above this frame and cover it.
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("CPCBaseWirelessClientCfg"));
    setFixedSize(kUtilitySize);
    m_placeHolder = wlNamed(new QFrame(this), "m_placeHolder");
    m_placeHolder->setGeometry(QRect(QPoint(0, 0), kUtilitySize));
    m_placeHolder->setFrameShape(QFrame::StyledPanel);
    m_placeHolder->setFrameShadow(QFrame::Raised);
    languageChange();
}

void CPCBaseWirelessClientCfg::languageChange()
{
    setWindowTitle(tr("PC Wireless"));
}

namespace {

// One question shared by all utilities of the program, created on first use. While it is empty,
// profilesNew shows its own dialog.
CPCWirelessClientCfg::CNameQuestion& wlNameQuestion()
{
    static CPCWirelessClientCfg::CNameQuestion question;
    return question;
}

} // namespace

// Replaces the name dialog for every utility, including those already open. Passing an empty
// function brings the dialog back.
void CPCWirelessClientCfg::setNameQuestion(CNameQuestion question)
{
    wlNameQuestion() = std::move(question);
}

// Creates every page once, hidden, and connects the buttons; later changes of page just show and
// hide them. All are children of this window and are deleted with it.
CPCWirelessClientCfg::CPCWirelessClientCfg(QWidget* parent, const char* name, Qt::WindowFlags flags, Device::CDevice* pc)
    : CPCBaseWirelessClientCfg(parent, name, flags)
    , m_device(pc)
{
    m_connectTimer = new QTimer(this);
    m_association = new CPCWirelessAssociation(this, "Association");
    m_noAssociation = new CPCWirelessNoAssociation(this, "NoAssociation");
    m_security = new CPCWirelessSecurity(this, "Security");
    m_adHocSettings = new CPCWirelessAdHocSettings(this, "AdHocSettings");
    m_confirmSettings = new CPCWirelessConfirmSettings(this, "ConfirmSettings");
    m_connectionInfo = new CPCWirelessConnectionInfo(this, "ConnectionInfo");
    m_mode = new CPCWirelessMode(this, "Mode");
    m_networkSettings = new CPCWirelessNetworkSettings(this, "NetworkSettings");
    m_networkStats = new CPCWirelessNetworkStats(this, "NetworkStats");
    m_networkStatus = new CPCWirelessNetworkStatus(this, "NetworkStatus");
    m_profileEdit = new CPCWirelessProfileEdit(this, "ProfileEdit");
    m_profileSaved = new CPCWirelessProfileSaved(this, "ProfileSaved");
    m_profiles = new CPCWirelessProfiles(this, "Profiles");
    m_securedConnWEP = new CPCWirelessSecuredConnWEP(this, "ConnectionWEP");
    m_securityWEP = new CPCWirelessSecurityWEP(this, "WEPSettings");
    m_progressBar = wlNamed(new QProgressBar(this), "Progress Bar");
    m_progressBar->setTextVisible(false);
    m_progressBar->setGeometry(150, 300, 100, 30);
    m_progressBar->hide();
    const CWirelessPage* pages[] = { m_association, m_noAssociation, m_security, m_adHocSettings, m_confirmSettings,
        m_connectionInfo, m_mode, m_networkSettings, m_networkStats, m_networkStatus, m_profileEdit, m_profileSaved,
        m_profiles, m_securedConnWEP, m_securityWEP };
    // The tab order is set here because by now each page's constructor has finished and its
    // widgets are in place.
    for (const CWirelessPage* page : pages) {
        auto* widget = const_cast<CWirelessPage*>(page);
        widget->move(0, 0);
        widget->hide();
        widget->chainTabsAsDrawn();
    }
    m_profiles->refreshProfileList();
    // Connects a button's completed click to a slot of this window. The pages themselves know
    // nothing of where their buttons lead.
    auto hot = [this](QPushButton* button, void (CPCWirelessClientCfg::*slot)()) {
        connect(button, &QPushButton::clicked, this, slot);
    };
    // The wiring follows page by page. Tabs on different pages share the slots linkInfoTab,
    // connectTab and profilesTab, so a tab behaves the same wherever it is pressed.
    hot(m_association->m_btnConnect, &CPCWirelessClientCfg::connectTab);
    hot(m_association->m_btnProfiles, &CPCWirelessClientCfg::profilesTab);
    hot(m_association->m_btnClose, &CPCWirelessClientCfg::closeApp);
    hot(m_association->m_btnMoreInfo, &CPCWirelessClientCfg::showStatus);
    hot(m_noAssociation->m_btnConnect, &CPCWirelessClientCfg::connectTab);
    hot(m_noAssociation->m_btnProfiles, &CPCWirelessClientCfg::profilesTab);
    hot(m_noAssociation->m_btnClose, &CPCWirelessClientCfg::closeApp);
    hot(m_connectionInfo->m_btnLinkInfo, &CPCWirelessClientCfg::linkInfoTab);
    hot(m_connectionInfo->m_btnProfiles, &CPCWirelessClientCfg::profilesTab);
    hot(m_connectionInfo->m_btnClose, &CPCWirelessClientCfg::closeApp);
    hot(m_connectionInfo->m_btnRefresh, &CPCWirelessClientCfg::connRefresh);
    hot(m_connectionInfo->m_btnConnect, &CPCWirelessClientCfg::connConnect);
    hot(m_networkStats->m_btnConnect, &CPCWirelessClientCfg::connectTab);
    hot(m_networkStats->m_btnProfiles, &CPCWirelessClientCfg::profilesTab);
    hot(m_networkStats->m_btnClose, &CPCWirelessClientCfg::closeApp);
    hot(m_networkStats->m_btnBack, &CPCWirelessClientCfg::linkInfoTab);
    hot(m_networkStats->m_btnStatus, &CPCWirelessClientCfg::showStatus);
    hot(m_networkStats->m_btnRefresh, &CPCWirelessClientCfg::statusRefresh);
    hot(m_networkStatus->m_btnConnect, &CPCWirelessClientCfg::connectTab);
    hot(m_networkStatus->m_btnProfiles, &CPCWirelessClientCfg::profilesTab);
    hot(m_networkStatus->m_btnClose, &CPCWirelessClientCfg::closeApp);
    hot(m_networkStatus->m_btnBack, &CPCWirelessClientCfg::linkInfoTab);
    hot(m_networkStatus->m_btnStats, &CPCWirelessClientCfg::showStats);
    hot(m_profiles->m_btnLinkInfo, &CPCWirelessClientCfg::linkInfoTab);
    hot(m_profiles->m_btnConnectTab, &CPCWirelessClientCfg::connectTab);
    hot(m_profiles->m_btnClose, &CPCWirelessClientCfg::closeApp);
    hot(m_profiles->m_btnNew, &CPCWirelessClientCfg::profilesNew);
    hot(m_profiles->m_btnEdit, &CPCWirelessClientCfg::profilesEdit);
    hot(m_profiles->m_btnDelete, &CPCWirelessClientCfg::profilesDelete);
    hot(m_profiles->m_btnConnect, &CPCWirelessClientCfg::profilesConnect);
    // Leaving the wizard goes through profilesTab. The pending profile is not stored in the client
    // and is replaced when New or Edit starts the next round.
    hot(m_profileEdit->m_btnExit, &CPCWirelessClientCfg::profilesTab);
    hot(m_profileEdit->m_btnAdvSetup, &CPCWirelessClientCfg::profileEditAdvSetup);
    hot(m_profileEdit->m_btnRefresh, &CPCWirelessClientCfg::profileEditRefresh);
    hot(m_profileEdit->m_btnConnect, &CPCWirelessClientCfg::profileEditConnect);
    hot(m_mode->m_btnBack, &CPCWirelessClientCfg::modeBack);
    hot(m_mode->m_btnNext, &CPCWirelessClientCfg::modeNext);
    hot(m_adHocSettings->m_btnBack, &CPCWirelessClientCfg::adHocBack);
    hot(m_adHocSettings->m_btnNext, &CPCWirelessClientCfg::adHocNext);
    hot(m_networkSettings->m_btnBack, &CPCWirelessClientCfg::netSettingBack);
    hot(m_networkSettings->m_btnNext, &CPCWirelessClientCfg::netSettingNext);
    hot(m_security->m_btnBack, &CPCWirelessClientCfg::securityBack);
    hot(m_security->m_btnNext, &CPCWirelessClientCfg::securityNext);
    hot(m_securityWEP->m_btnBack, &CPCWirelessClientCfg::securityWEPBack);
    hot(m_securityWEP->m_btnNext, &CPCWirelessClientCfg::securityWEPNext);
    hot(m_confirmSettings->m_btnExit, &CPCWirelessClientCfg::confirmExit);
    hot(m_confirmSettings->m_btnBack, &CPCWirelessClientCfg::confirmBack);
    hot(m_confirmSettings->m_btnSave, &CPCWirelessClientCfg::confirmSave);
    hot(m_profileSaved->m_btnProfiles, &CPCWirelessClientCfg::profilesTab);
    hot(m_profileSaved->m_btnConnect, &CPCWirelessClientCfg::profileSavedConnect);
    hot(m_securedConnWEP->m_btnConnect, &CPCWirelessClientCfg::securedConnWEPConnect);
    hot(m_securedConnWEP->m_btnCancel, &CPCWirelessClientCfg::securedConnWEPCancel);
    connect(m_connectTimer, &QTimer::timeout, this, &CPCWirelessClientCfg::connectTimeOut);
    // The key prompt lies over the page that asked for it, which stays shown beneath.
    CoveredKeys::keepOffWhileShown(m_securedConnWEP, this);
    // The first page depends on the association, so it is worked out just before the choice.
    computeAssociation();
    m_currentPage = m_associated ? static_cast<QWidget*>(m_association) : m_noAssociation;
    m_currentPage->show();
}

CPCWirelessClientCfg::~CPCWirelessClientCfg() = default;

// Null when there is no device or it runs no wireless client. The slots ask for the process afresh
// each time and test it before use.
Wireless::CWirelessClientProcess* CPCWirelessClientCfg::clientProcess() const
{
    return m_device ? m_device->getProcess<Wireless::CWirelessClientProcess>() : nullptr;
}

// Stores the result for the tab slots, which read m_associated instead of asking the engine. It is
// worked out in the constructor and in refreshCurrentTab, so between those calls the tabs show the
// last known state.
void CPCWirelessClientCfg::computeAssociation()
{
    Wireless::CWirelessClientProcess* client = clientProcess();
    if (!client) {
        m_associated = false;
        return;
    }
    Simulation::CEngineLock lock;
    // Both parts are needed: the client must report an association and also hold a valid access
    // point address.
    m_associated = CMacAddress::isValid(client->getAccessPoint().toString()) && client->isAssociated();
}

// The one place that exchanges pages after construction. The key prompt is shown without it, so
// m_currentPage still names the page beneath, which securedConnWEPConnect relies on.
void CPCWirelessClientCfg::showPage(QWidget* page)
{
    // A page that is already current is not hidden first, which would flicker and take the focus
    // from its widgets.
    if (m_currentPage && m_currentPage != page)
        m_currentPage->hide();
    page->show();
    page->raise();
    // The WEP prompt stays over the page it was opened on when that page is shown again.
    if (m_securedConnWEP->isVisible())
        m_securedConnWEP->raise();
    m_currentPage = page;
}

void CPCWirelessClientCfg::information(const QString& caption, const QString& text)
{
    guiSeam()->information(this, caption, text);
}

// Asks for a scan and returns; the lists are not filled here but in scanFinished. Without a client
// nothing happens.
void CPCWirelessClientCfg::startScan()
{
    if (Wireless::CWirelessClientProcess* client = clientProcess()) {
        Simulation::CEngineLock lock;
        client->startScan(QString());
    }
}

// Brings the visible tab up to date after a change in the engine. The status and statistics pages
// fall back to the Link Information page, while wizard pages are left alone so that typed text is
// not disturbed.
void CPCWirelessClientCfg::refreshCurrentTab()
{
    // Must come first, because the tab slots below decide by the stored association.
    computeAssociation();
    QWidget* page = m_currentPage;
    if (page == m_association || page == m_noAssociation || page == m_networkStatus || page == m_networkStats)
        linkInfoTab();
    else if (page == m_connectionInfo)
        connectTab();
    else if (page == m_profiles)
        profilesTab();
}

// Refills just the list that is visible. Slots that show a list therefore have to change the page
// before they start a scan, or its results would pass the list by.
void CPCWirelessClientCfg::scanFinished()
{
    if (m_currentPage == m_connectionInfo)
        m_connectionInfo->refreshSiteList();
    else if (m_currentPage == m_profileEdit)
        m_profileEdit->refreshSiteList();
    m_connectTimer->stop();
    m_progressBar->reset();
    m_progressBar->hide();
}

void CPCWirelessClientCfg::linkInfoTab()
{
    showPage(m_associated ? static_cast<QWidget*>(m_association) : m_noAssociation);
}

// Also called by refreshCurrentTab while the page is already open, and then it starts no new scan.
void CPCWirelessClientCfg::connectTab()
{
    // Read before showPage, which makes the Connect page current and would turn this test false.
    const bool arriving = m_currentPage != m_connectionInfo;
    m_connectionInfo->txtInactive->setVisible(!m_associated);
    showPage(m_connectionInfo);
    if (arriving)
        startScan();
}

// The list is read again on every visit, so profiles added or deleted in the meantime show
// correctly.
void CPCWirelessClientCfg::profilesTab()
{
    m_profiles->refreshProfileList();
    m_profiles->txtInactive->setVisible(!m_associated);
    showPage(m_profiles);
}

void CPCWirelessClientCfg::closeApp()
{
    if (m_currentPage)
        m_currentPage->hide();
    // The PC window deletes the utility later, once this click is over.
    if (auto* pcWindow = qobject_cast<CWorkstationDialog*>(parentWidget()))
        pcWindow->closeApplication();
    else
        hide();
}

void CPCWirelessClientCfg::assocMoreInfo()
{
    showStatus();
}

// The values are read before the page appears, so those of an earlier visit are not seen for a
// moment.
void CPCWirelessClientCfg::showStatus()
{
    m_networkStatus->refresh();
    showPage(m_networkStatus);
}

void CPCWirelessClientCfg::showStats()
{
    m_networkStats->refresh();
    showPage(m_networkStats);
}

// Serves the Refresh button of the statistics page, and it is that page it refreshes, not the
// status page.
void CPCWirelessClientCfg::statusRefresh()
{
    m_networkStats->refresh();
}

void CPCWirelessClientCfg::connRefresh()
{
    startScan();
}

// Shows the message itself when it refuses a key, so callers simply return. "12345ABCDE" passes in
// either case of letters, "12345ABCD" fails on its length of 9, and "12345ABCDG" fails on the G.
bool CPCWirelessClientCfg::checkWepKey(const QString& key)
{
    // Only 64-bit WEP is offered: its key is 10 hexadecimal digits.
    if (key.size() != 10) {
        showMessage(tr("WEP Key must be 10 characters for 64-bit WEP."), 1, nullptr);
        return false;
    }
    for (const QChar c : key) {
        // Lowered for the letter test alone; the key is stored as it was typed.
        const QChar lower = c.toLower();
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !(lower >= QLatin1Char('a') && lower <= QLatin1Char('f'))) {
            showMessage(tr("WEP Keys must be characters from 'A' to 'F' and '0' to '9'."), 1, nullptr);
            return false;
        }
    }
    return true;
}

// An open network is joined at once. A secured one first needs its key, so the site is put aside
// and securedConnWEPConnect does the rest.
void CPCWirelessClientCfg::connConnect()
{
    std::unique_ptr<Wireless::CProfile> site = m_connectionInfo->selectedSite();
    if (!site) {
        information(tr("Connect"), tr("Select Wireless Network to proceed."));
        return;
    }
    if (site->authenticationType == 0) {
        Simulation::CEngineLock lock;
        if (Wireless::CWirelessClientProcess* client = clientProcess())
            client->startAssociation(site.get());
        return;
    }
    // Kept as a copy because a new scan may rebuild the list while the user is typing the key.
    m_promptSite = std::move(site);
    // Clears the key typed for an earlier network, so it is not sent to this one by mistake.
    m_securedConnWEP->m_editKey->clear();
    m_securedConnWEP->show();
    m_securedConnWEP->raise();
    // Done after showing and raising the prompt, so the user can type the key straight away.
    m_securedConnWEP->m_editKey->setFocus();
}

// Drops the waiting site along with the prompt. The page beneath was never hidden, so no page
// change is needed.
void CPCWirelessClientCfg::securedConnWEPCancel()
{
    m_securedConnWEP->hide();
    m_promptSite.reset();
}

void CPCWirelessClientCfg::securedConnWEPConnect()
{
    const QString key = m_securedConnWEP->m_editKey->text();
    // A refused key leaves the prompt open with the site still waiting, so the user can correct
    // it.
    if (!checkWepKey(key))
        return;
    // The prompt serves both the Connect page and the wizard. The page beneath tells which one
    // asked, and so whether a profile has to be stored as well.
    const bool fromWizard = m_currentPage == m_profileEdit;
    // Taken out of the member, so the prompt holds no site once it closes.
    std::unique_ptr<Wireless::CProfile> site = std::move(m_promptSite);
    if (site) {
        site->wepKey = key;
        Simulation::CEngineLock lock;
        Wireless::CWirelessClientProcess* client = clientProcess();
        if (fromWizard && client && m_pendingProfile) {
            // The stored profile is a clone of the scanned site, key included, under the name
            // chosen in the wizard. A separate object is needed because the client takes this one
            // over while the site itself is still used for joining.
            auto* saved = site->clone();
            saved->name = m_pendingProfile->name;
            // Copied before addProfile takes the profile over; the name is what
            // profileSavedConnect and profileEditAdvSetup use later.
            m_savedProfileName = saved->name;
            m_pendingProfile.reset();
            client->addProfile(saved);
        }
        if (client)
            client->startAssociation(site.get());
    }
    m_securedConnWEP->hide();
    // From the Connect page the user stays where he was; the wizard is finished and goes on to the
    // link page.
    if (fromWizard)
        linkInfoTab();
}

void CPCWirelessClientCfg::connectTimeOut()
{
    m_connectTimer->start(5000);
    m_progressBar->setValue(m_progressBar->value() + 1);
}

// --- Profiles --------------------------------------------------------------------------------------------

void CPCWirelessClientCfg::profilesConnect()
{
    const QString name = m_profiles->selectedName();
    Wireless::CWirelessClientProcess* client = clientProcess();
    // The missing selection and the missing client are handled alike, as neither leaves anything
    // to join.
    if (name.isEmpty() || !client) {
        information(tr("Profiles"), tr("Select Profile to proceed."));
        return;
    }
    Simulation::CEngineLock lock;
    // The name came from the table and the profile may have gone since; then nothing is joined.
    if (Wireless::CProfile* profile = client->findProfile(name)) {
        // The client works from its own copy; the stored profile stays as it is.
        std::unique_ptr<Wireless::CProfile> copy(profile->clone());
        client->startAssociation(copy.get());
    }
}

// Checks the name, then starts the wizard on a pending profile. The client's list stays untouched
// until the wizard stores something, so giving up needs no undoing.
void CPCWirelessClientCfg::profilesNew()
{
    QString name;
    // An empty name brings the question back; cancelling leaves the slot without a change.
    for (;;) {
        bool accepted = false;
        if (wlNameQuestion()) {
            accepted = wlNameQuestion()(this, name);
        } else {
            CBaseInputDialog dialog(this, "CBaseInputDialog");
            accepted = dialog.exec() == QDialog::Accepted;
            name = dialog.txtName->text();
        }
        if (!accepted)
            return;
        if (!name.isEmpty())
            break;
    }
    // Profile names are kept as 8-bit text: others would be mangled and could collide.
    if (!wlLatin1(name)) {
        information(tr("Profile"), tr("A profile name may hold only Latin-1 characters."));
        return;
    }
    Wireless::CWirelessClientProcess* client = clientProcess();
    bool used = false;
    if (client) {
        Simulation::CEngineLock lock;
        // Profiles are found by name throughout, so a second one with the same name could not be
        // told from the first.
        used = client->findProfile(name) != nullptr;
    }
    if (used) {
        information(tr("Profile"), tr("This profile name already used."));
        return;
    }
    m_pendingProfile = std::make_unique<Wireless::CProfile>(name);
    // The last scan's networks are shown at once, and the new scan is started after the page
    // change so that scanFinished finds this page current and refills it.
    m_profileEdit->refreshSiteList();
    showPage(m_profileEdit);
    startScan();
}

// Runs the same wizard on a clone of the stored profile. The clone keeps its name, and the stored
// one does not change while the pages are being filled in.
void CPCWirelessClientCfg::profilesEdit()
{
    const QString name = m_profiles->selectedName();
    Wireless::CWirelessClientProcess* client = clientProcess();
    std::unique_ptr<Wireless::CProfile> copy;
    if (client && !name.isEmpty()) {
        Simulation::CEngineLock lock;
        if (const Wireless::CProfile* profile = client->findProfile(name))
            copy.reset(profile->clone());
    }
    if (!copy) {
        information(tr("Profiles"), tr("Select Profile to proceed."));
        return;
    }
    m_pendingProfile = std::move(copy);
    m_profileEdit->refreshSiteList();
    showPage(m_profileEdit);
    startScan();
}

// Deletes the selected profile unless it is the client's first one, which counts as the default
// and has to stay.
void CPCWirelessClientCfg::profilesDelete()
{
    const QString name = m_profiles->selectedName();
    Wireless::CWirelessClientProcess* client = clientProcess();
    QString first;
    if (client) {
        Simulation::CEngineLock lock;
        if (client->getProfileCount() > 0)
            first = client->getProfileAt(0)->name;
    }
    // The name must not be empty, so a missing selection gets its own message further down and not
    // this one.
    if (!name.isEmpty() && name == first) {
        information(tr("Profiles"), tr("Cannot delete default profile."));
        return;
    }
    if (name.isEmpty() || !client) {
        information(tr("Profiles"), tr("Select Profile to delete."));
        return;
    }
    {
        // Held for the removal alone; profilesTab afterwards reads the list under a lock of its
        // own.
        Simulation::CEngineLock lock;
        client->removeProfile(name);
    }
    profilesTab();
}

// --- The wizard ------------------------------------------------------------------------------------------

void CPCWirelessClientCfg::profileEditRefresh()
{
    startScan();
}

// The short way through the wizard: the selected network is joined and stored as a profile. Of the
// pending profile just the name is used; everything else comes from the scanned site.
void CPCWirelessClientCfg::profileEditConnect()
{
    std::unique_ptr<Wireless::CProfile> site = m_profileEdit->selectedSite();
    if (!site) {
        information(tr("Connect"), tr("Select Wireless Network to proceed."));
        return;
    }
    // The prompt takes over here, and securedConnWEPConnect stores the profile because this page
    // is still the current one.
    if (site->authenticationType != 0) {
        m_promptSite = std::move(site);
        m_securedConnWEP->m_editKey->clear();
        m_securedConnWEP->show();
        m_securedConnWEP->raise();
        m_securedConnWEP->m_editKey->setFocus();
        return;
    }
    {
        Simulation::CEngineLock lock;
        Wireless::CWirelessClientProcess* client = clientProcess();
        if (client && m_pendingProfile) {
            auto* saved = site->clone();
            saved->name = m_pendingProfile->name;
            m_savedProfileName = saved->name;
            // The pending profile has done its work, so it is dropped and cannot be stored a
            // second time.
            m_pendingProfile.reset();
            client->addProfile(saved);
        }
        if (client)
            client->startAssociation(site.get());
    }
    linkInfoTab();
}

void CPCWirelessClientCfg::profileEditAdvSetup()
{
    // Joining a network or saving uses the pending profile up. A new one under the last saved name
    // then gives the following pages something to fill.
    if (!m_pendingProfile)
        m_pendingProfile = std::make_unique<Wireless::CProfile>(m_savedProfileName);
    // A selected network supplies its name alone. With nothing selected the profile keeps the name
    // it has, so a hidden or distant network can be typed in on the next page.
    if (std::unique_ptr<Wireless::CProfile> site = m_profileEdit->selectedSite())
        m_pendingProfile->ssid = site->ssid;
    m_mode->m_editNetworkName->setText(m_pendingProfile->ssid);
    if (wlOptions().isAccessible())
        m_mode->m_editNetworkName->setAccessibleName(tr("Wireless Network Name") + m_pendingProfile->ssid);
    showPage(m_mode);
}

void CPCWirelessClientCfg::modeBack()
{
    showPage(m_profileEdit);
}

// The name is tested before it is stored, so refused text leaves the pending profile as it was and
// the page open.
void CPCWirelessClientCfg::modeNext()
{
    const QString ssid = m_mode->m_editNetworkName->text();
    if (ssid.isEmpty()) {
        showMessage(tr("Wireless Network Name must not be empty."), 1, nullptr);
        return;
    }
    if (!wlLatin1(ssid)) {
        showMessage(tr("A wireless network name may hold only Latin-1 characters."), 1, nullptr);
        return;
    }
    if (!m_pendingProfile)
        return;
    m_pendingProfile->ssid = ssid;
    if (m_mode->radioAdHoc->isChecked()) {
        showPage(m_adHocSettings);
        return;
    }
    // Loaded before the page is shown, so an edited profile appears with its stored addresses.
    m_networkSettings->loadProfile(m_pendingProfile.get());
    showPage(m_networkSettings);
}

void CPCWirelessClientCfg::adHocBack()
{
    showPage(m_mode);
}

void CPCWirelessClientCfg::adHocNext()
{
    showPage(m_networkSettings);
}

// Goes back the way the user came: through the ad-hoc page when that mode is checked, otherwise
// straight to the mode page.
void CPCWirelessClientCfg::netSettingBack()
{
    showPage(m_mode->radioAdHoc->isChecked() ? static_cast<QWidget*>(m_adHocSettings) : m_mode);
}

// With DHCP the typed addresses are not looked at. Static settings need a valid address and mask,
// while the gateway and DNS server may be left empty. At the first failure the page stays open
// with its message.
void CPCWirelessClientCfg::netSettingNext()
{
    if (!m_pendingProfile)
        return;
    CPCWirelessNetworkSettings* page = m_networkSettings;
    const bool dhcp = page->radioDHCP->isChecked();
    const CIpAddress address(page->m_editIIP->text().toStdString());
    const CIpAddress mask(page->m_editSubnet->text().toStdString());
    const CIpAddress gateway(page->m_editGateway->text().toStdString());
    const CIpAddress dns(page->m_editDNS1->text().toStdString());
    if (!dhcp) {
        if (!address.isValid() || !mask.isValid()) {
            showMessage(tr("Please enter an IP address and Subnet Mask into the fields with format \"xxx.xxx.xxx.xxx\"."),
                1, nullptr);
            return;
        }
        const std::uint32_t m = mask.toInt();
        if (m < address.getClassfulMask().toInt() || m == 0 || m == 0xFFFFFFFFu || !address.isValidHostForMask(mask)) {
            showMessage(tr("Invalid IP for this subnet mask entered."), 1, nullptr);
            return;
        }
        if (!page->m_editGateway->text().isEmpty() && !gateway.isValid()) {
            showMessage(tr("Please enter a default gateway into the field with format \"xxx.xxx.xxx.xxx\"."), 1, nullptr);
            return;
        }
        if (!page->m_editDNS1->text().isEmpty() && !dns.isValid()) {
            showMessage(tr("Please enter a DNS server into the field with format \"xxx.xxx.xxx.xxx\"."), 1, nullptr);
            return;
        }
    }
    // Preselects from the profile: type 1 gives entry 0, "WEP", and any other type gives entry 1,
    // "Disabled".
    m_security->comboSecurity->setCurrentIndex(m_pendingProfile->authenticationType == 1 ? 0 : 1);
    showPage(m_security);
    // Written after all the tests have passed, so the pending profile does not end up with half of
    // a refused input.
    m_pendingProfile->dhcpEnabled = dhcp;
    // A DHCP profile keeps the addresses it had; the confirm page shows "Auto" in their place.
    if (!dhcp) {
        m_pendingProfile->ipAddress = address;
        m_pendingProfile->subnetMask = mask;
        m_pendingProfile->defaultGateway = gateway;
        m_pendingProfile->dnsServer = dns;
    }
}

void CPCWirelessClientCfg::securityBack()
{
    showPage(m_networkSettings);
}

void CPCWirelessClientCfg::securityNext()
{
    if (!m_pendingProfile)
        return;
    if (m_security->comboSecurity->currentText() == QLatin1String("WEP")) {
        // Must be read before the type is set below. It offers the stored key when the profile
        // used WEP already; a profile just switched to WEP leaves the field as it is.
        if (m_pendingProfile->authenticationType == 1)
            m_securityWEP->m_editKey->setText(m_pendingProfile->wepKey);
        m_pendingProfile->authenticationType = 1;
        showPage(m_securityWEP);
        return;
    }
    // Without WEP there is no key to ask for, so the key page is skipped.
    m_pendingProfile->authenticationType = 0;
    showConfirmPage();
}

void CPCWirelessClientCfg::securityWEPBack()
{
    showPage(m_security);
}

void CPCWirelessClientCfg::securityWEPNext()
{
    const QString key = m_securityWEP->m_editKey->text();
    // The key is tested first, so a wrong one gets its message even when there is no pending
    // profile.
    if (!checkWepKey(key) || !m_pendingProfile)
        return;
    m_pendingProfile->wepKey = key;
    showConfirmPage();
}

// Shows the pending profile before it is saved. It must not be called without one, as it is
// dereferenced at once; both callers test for it.
void CPCWirelessClientCfg::showConfirmPage()
{
    const Wireless::CProfile& profile = *m_pendingProfile;
    CPCWirelessConfirmSettings* page = m_confirmSettings;
    page->lblNetworkName->setText(profile.ssid);
    page->lblWirelessMode->setText(tr("Infrastructure"));
    page->lblSecurity->setText(profile.authenticationType == 1 ? tr("WEP") : tr("Disable"));
    page->lblAuthentication->setText(tr("Auto"));
    // With DHCP all four addresses read "Auto", because any that the profile still holds would not
    // be used.
    auto dotted = [&](const CIpAddress& address) {
        return profile.dhcpEnabled ? tr("Auto") : QString::fromStdString(address.toString());
    };
    page->lblIP->setText(dotted(profile.ipAddress));
    page->lblSubnet->setText(dotted(profile.subnetMask));
    page->lblGateway->setText(dotted(profile.defaultGateway));
    page->lblDNS1->setText(dotted(profile.dnsServer));
    // After the texts and before the page is shown, so a screen reader finds the current values.
    page->renewAccessibleNames();
    showPage(page);
}

// The combo box still holds the choice made in securityNext, so it tells whether the key page was
// on the way here.
void CPCWirelessClientCfg::confirmBack()
{
    showPage(m_security->comboSecurity->currentText() == QLatin1String("WEP") ? static_cast<QWidget*>(m_securityWEP)
                                                                                : m_security);
}

void CPCWirelessClientCfg::confirmSave()
{
    Wireless::CWirelessClientProcess* client = clientProcess();
    if (client && m_pendingProfile) {
        // Copied before release() gives the profile up; after addProfile it belongs to the client.
        m_savedProfileName = m_pendingProfile->name;
        Simulation::CEngineLock lock;
        client->addProfile(m_pendingProfile.release());
    }
    showPage(m_profileSaved);
}

// Leaves without storing anything; the list shown is the client's own, so the unsaved settings do
// not appear in it.
void CPCWirelessClientCfg::confirmExit()
{
    profilesTab();
}

// Finds the profile just saved by its remembered name and joins with a copy, so the stored one is
// not handed out. If the name is no longer found, the link page is still shown.
void CPCWirelessClientCfg::profileSavedConnect()
{
    if (Wireless::CWirelessClientProcess* client = clientProcess()) {
        Simulation::CEngineLock lock;
        if (Wireless::CProfile* saved = client->findProfile(m_savedProfileName)) {
            std::unique_ptr<Wireless::CProfile> copy(saved->clone());
            client->startAssociation(copy.get());
        }
    }
    linkInfoTab();
}
