/*
 * Frames the router's web pages: a banner, a strip of links and one visible page below them. A
 * click in the strip reaches slotLinkClicked, which finds the link in kFramePages, loads the
 * matching header, refreshes the page while it is hidden and puts it into the layout in place of
 * the old one. The pages are made once, live as long as the frame and pass news to each other
 * through signals. After a page is put in, the frame's least height is fitted to it and its lists
 * are kept from taking the wheel, so that a scroll view around the frame works.
 */
#include "gui/devices/homerouter/HomeRouterWebFrame.h"

#include "documents/Options.h"
#include "gui/devices/homerouter/HomeRouterWebLook.h"

#include <QtCore/QDir>
#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QWheelEvent>
#include <QtCore/QFile>
#include <QtCore/QLoggingCategory>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>

#include <algorithm>

namespace {
// Off below warnings unless QT_LOGGING_RULES turns it on.
Q_LOGGING_CATEGORY(lcWebFrame, "cx.gui.devices.web", QtWarningMsg)

struct SFramePageRow {
    // The address a link in the header carries; slotLinkClicked looks the row up by it.
    const char* link;
    // Path below the program's directory, and also the key by which loadHeader finds the row to
    // draw.
    const char* header;
    const char* section; // the header's top tab
    const char* title; // the header's second row
};

// In the order the frame makes the pages.
const SFramePageRow kFramePages[] = {
    { "Wireless_MAC.asp", "../art/html/zantrix/WirelessMACFilter.html", "Wireless", "Wireless MAC Filter" },
    { "index.asp", "../art/html/zantrix/BasicSetup.html", "Setup", "Basic Setup" },
    { "Management.asp", "../art/html/zantrix/AdminManagement.html", "Administration", "Management" },
    { "SingleForward.asp", "../art/html/zantrix/AppAndGaming.html", "Applications & Gaming", "Single Port Forwarding" },
    { "Status_Router.asp", "../art/html/zantrix/RouterStatus.html", "Status", "Router" },
    { "Diagnostics.asp", "../art/html/zantrix/AdminDiagnostics.html", "Administration", "Diagnostics" },
    { "Wireless_Basic.asp", "../art/html/zantrix/BasicWirelessSettings.html", "Wireless", "Basic Wireless Settings" },
    { "WL_WPATable.asp", "../art/html/zantrix/WirelessSecurity.html", "Wireless", "Wireless Security" },
    { "Status_Wireless.asp", "../art/html/zantrix/WirelessNetworkStatus.html", "Status", "Wireless" },
    { "Status_Lan.asp", "../art/html/zantrix/LocalNetworkStatus.html", "Status", "Local Network" },
};

// The sections of the tab bar and the page each opens.
const std::pair<const char*, const char*> kFrameSections[] = { { "Setup", "index.asp" },
    { "Wireless", "Wireless_Basic.asp" }, { "Applications & Gaming", "SingleForward.asp" },
    { "Administration", "Management.asp" }, { "Status", "Status_Router.asp" } };

// Compares the whole link exactly and gives null for an unknown one. The result points into
// kFramePages, so pageOf can turn it into an index.
const SFramePageRow* frameRowOf(const QString& link)
{
    for (const SFramePageRow& row : kFramePages)
        if (link == QLatin1String(row.link))
            return &row;
    return nullptr;
}

// The tab bar drawn by the program where the header file is not beside it.
QString frameDrawnHeader(const SFramePageRow& shown)
{
    QString html = QStringLiteral("<table width=\"620\" cellspacing=\"0\" cellpadding=\"3\" bgcolor=\"#6666cc\">"
                                  "<tr>");
    for (const auto& [section, link] : kFrameSections) {
        // The names are C strings, so they are compared by content and not by pointer.
        const bool current = qstrcmp(section, shown.section) == 0;
        html += QStringLiteral("<td align=\"center\" bgcolor=\"%1\"><a href=\"%2\"><font color=\"white\" size=\"-1\">"
                               "%3%4%5</font></a></td>")
                    .arg(current ? QStringLiteral("#000000") : QStringLiteral("#42498c"), QString::fromLatin1(link),
                        current ? QStringLiteral("<b>") : QString(),
                        QString::fromLatin1(section).toHtmlEscaped(), current ? QStringLiteral("</b>") : QString());
    }
    // The five columns spanned are the five sections of the row above; another section needs a
    // larger number here.
    html += QStringLiteral("</tr><tr><td colspan=\"5\" align=\"center\">");
    QStringList links;
    for (const SFramePageRow& row : kFramePages) {
        if (qstrcmp(row.section, shown.section) != 0)
            continue;
        // Compares addresses, so the caller must pass a row of kFramePages itself; with a copy no
        // page would be marked as current.
        const bool current = &row == &shown;
        links << QStringLiteral("<a href=\"%1\"><font color=\"white\" size=\"-1\">%2%3%4</font></a>")
                     .arg(QString::fromLatin1(row.link), current ? QStringLiteral("<b>") : QString(),
                         QString::fromLatin1(row.title).toHtmlEscaped(), current ? QStringLiteral("</b>") : QString());
    }
    // The section's pages in the order a router's own menu lists them.
    std::sort(links.begin(), links.end(), [](const QString& a, const QString& b) {
        // A page missing from this list ranks -1 and comes first. That changes nothing for Setup
        // and Applications & Gaming, which have a single page each.
        static const QStringList order { "Wireless_Basic.asp", "WL_WPATable.asp", "Wireless_MAC.asp",
            "Management.asp", "Diagnostics.asp", "Status_Router.asp", "Status_Lan.asp", "Status_Wireless.asp" };
        // Finds a link's rank by the quoted address inside its finished HTML. The Wireless pages
        // are collected as filter, basic, security with ranks 2, 0 and 1, and so come out as
        // basic, security, filter.
        const auto rank = [](const QString& html) {
            for (int i = 0; i < order.size(); ++i)
                if (html.contains(QStringLiteral("\"%1\"").arg(order[i])))
                    return i;
            return -1;
        };
        return rank(a) < rank(b);
    });
    html += links.join(QStringLiteral("<font color=\"white\"> &nbsp;|&nbsp; </font>"));
    html += QStringLiteral("</td></tr></table>");
    return html;
}

// Looks through nested layouts as well. A null layout gives false, which also ends the descent at
// items that hold a widget or a space.
bool laysOut(const QLayout* layout, const QWidget* widget)
{
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget || laysOut(item->layout(), widget))
            return true;
    }
    return false;
}

// How far down the widgets placed at fixed places inside a widget reach. What a layout places (the page's
// panels) stretches with the page, so it is looked into rather than measured; a widget at a fixed place
// clips what it holds, so its own foot is the end.
int placedFoot(const QWidget* widget)
{
    int foot = 0;
    for (const QObject* object : widget->children()) {
        const auto* child = qobject_cast<const QWidget*>(object);
        // A child that is a window of its own is placed on the screen and not in this widget, so
        // its position says nothing about the foot.
        if (!child || child->isWindow())
            continue;
        // For a laid-out child the larger of its own least height and the foot of its contents
        // counts, measured from its top: at y 0 with a least height of 500 and a field ending at
        // 640, it reaches 640.
        if (laysOut(widget->layout(), child))
            foot = std::max(foot, child->y() + std::max(child->minimumHeight(), placedFoot(child)));
        else
            foot = std::max(foot, child->geometry().bottom() + 1);
    }
    return foot;
}

} // namespace

// --- Header strip ----------------------------------------------------------------------------------------

CZanTrixHeaderView::CZanTrixHeaderView(QWidget* parent, const char* name)
    : QTextBrowser(parent)
{
    setObjectName(QString::fromLatin1(name));
    // Keeps the browser from loading the clicked address itself. anchorClicked is still sent and
    // goes on as linkClicked, leaving the choice of page to the frame.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setSearchPaths({});
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { emit linkClicked(link.toString()); });
}

// The header is our own file: it loads no pictures or style sheets from anywhere.
QVariant CZanTrixHeaderView::loadResource(int, const QUrl&)
{
    // An empty result means that nothing was loaded, so the browser shows the text without the
    // resource.
    return QVariant();
}

// --- The form --------------------------------------------------------------------------------------------

CBaseZanTrixGUI::CBaseZanTrixGUI(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(QString::fromLatin1(name ? name : "CBaseZanTrixGUI"));
    setMinimumSize(620, kLeastHeight);
    // Together with the minimum this fixes the width at 620, while the height stays free to grow.
    setMaximumWidth(620);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    ZanTrixLook::setBackground(this, QColor(248, 248, 248));
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSize(10);
    setFont(verdana);
    CBaseZanTrixGUILayout = new QVBoxLayout(this);
    CBaseZanTrixGUILayout->setObjectName(QStringLiteral("CBaseZanTrixGUILayout"));
    CBaseZanTrixGUILayout->setContentsMargins(0, 0, 0, 0);
    CBaseZanTrixGUILayout->setSpacing(0);

    frameLogo = new QFrame(this);
    frameLogo->setObjectName(QStringLiteral("frameLogo"));
    frameLogo->setFrameShape(QFrame::StyledPanel);
    frameLogo->setFrameShadow(QFrame::Plain);
    frameLogo->setFixedHeight(49);
    frameLogo->setMinimumWidth(620);
    QPalette banner = frameLogo->palette();
    banner.setBrush(QPalette::Window, QBrush(ZanTrixLook::bannerPicture()));
    frameLogo->setPalette(banner);
    frameLogo->setAutoFillBackground(true);
    CBaseZanTrixGUILayout->addWidget(frameLogo);

    m_TabHeader = new CZanTrixHeaderView(this, "m_TabHeader");
    m_TabHeader->setMinimumSize(500, 57);
    m_TabHeader->setMaximumSize(620, 57);
    m_TabHeader->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    m_TabHeader->setFocusPolicy(Qt::NoFocus);
    m_TabHeader->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_TabHeader->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_TabHeader->setLineWrapMode(QTextEdit::NoWrap);
    // The style sheet applies only to HTML set after it, so it has to be in place before
    // loadHeader fills the strip.
    m_TabHeader->document()->setDefaultStyleSheet(QStringLiteral("a { text-decoration: none; }"));
    QPalette strip = m_TabHeader->palette();
    strip.setColor(QPalette::Base, QColor(248, 248, 248));
    m_TabHeader->setPalette(strip);
    CBaseZanTrixGUILayout->addWidget(m_TabHeader);

    // Holds the page's place in the plain form. CZanTrixGUI takes it out of the layout and puts a
    // real page there.
    m_placeHolder = new QFrame(this);
    m_placeHolder->setObjectName(QStringLiteral("m_placeHolder"));
    m_placeHolder->setFrameShape(QFrame::StyledPanel);
    m_placeHolder->setFrameShadow(QFrame::Raised);
    m_placeHolder->setMinimumSize(100, 100);
    m_placeHolder->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    CBaseZanTrixGUILayout->addWidget(m_placeHolder);

    // Named with its class, since a constructor cannot reach an override of a derived class.
    CBaseZanTrixGUI::languageChange();
    resize(minimumSizeHint().expandedTo(QSize(620, 636)));
    connect(m_TabHeader, &CZanTrixHeaderView::linkClicked, this, &CBaseZanTrixGUI::slotLinkClicked);
}

void CBaseZanTrixGUI::languageChange()
{
    setWindowTitle(tr("Zantrix GUI"));
}

// The plain form has no pages to switch to, so it only logs the click.
void CBaseZanTrixGUI::slotLinkClicked(const QString&)
{
    qCDebug(lcWebFrame, "CBaseZanTrixGUI::slotLinkClicked(const QString&): Not implemented yet");
}

// --- The frame -------------------------------------------------------------------------------------------

CZanTrixGUI::CZanTrixGUI(QWidget* window, Device::CDevice* device, QWidget* parent, const char* name)
    : CBaseZanTrixGUI(parent, name)
    , m_window(window)
    , m_device(device)
{
    m_TabHeader->setContentsMargins(-5, -5, -5, -5);
    // Row 1 is Basic Setup, the page shown first. If the rows are reordered, this index has to
    // follow.
    loadHeader(QString::fromLatin1(kFramePages[1].header));
    m_wirelessMACFilter = new CWirelessMACFilter(window, device, this, "WirelessMACFilter");
    // A child widget appears together with its parent unless it was hidden explicitly, so the
    // pages other than Basic Setup are hidden as soon as they are made.
    m_wirelessMACFilter->hide();
    m_basicSetup = new CZanTrixBasicSetup(window, device, this, "BasicSetup");
    m_adminManagement = new CAdminManagement(window, device, this, "AdminManagement");
    m_adminManagement->hide();
    m_appAndGaming = new CAppAndGaming(window, device, this, "ApplAndGaming");
    m_appAndGaming->hide();
    m_routerStatus = new CRouterStatus(window, device, this, "RouterStatus");
    m_routerStatus->hide();
    m_adminDiagnostics = new CAdminDiagnostics(window, device, this, "AdminDiagnostics");
    m_adminDiagnostics->hide();
    m_wirelessSettings = new CWirelessSettings(window, device, this, "BasicWirelessSettings");
    m_wirelessSettings->hide();
    m_wirelessSecurity = new CWirelessSecurity(window, device, this, "WirelessSecurity");
    m_wirelessSecurity->hide();
    m_wirelessNetStatus = new CWirelessNetworkStatus(window, device, this, "WirelessNetStatus");
    m_wirelessNetStatus->hide();
    m_localNetStatus = new CLocalNetworkStatus(window, device, this, "LocalNetStatus");
    m_localNetStatus->hide();
    // Needs both pages. The forwarding page built its address cells without a prefix, and this
    // call fills them in.
    m_appAndGaming->setRouterIpPrefix(m_basicSetup->getRouterIpPrefix());

    // The placeholder has to leave the layout, or it would go on taking room beside the page.
    CBaseZanTrixGUILayout->removeWidget(m_placeHolder);
    m_placeHolder->hide();
    m_currentPage = m_basicSetup;
    CBaseZanTrixGUILayout->addWidget(m_basicSetup);
    // Measures m_currentPage and the layout's items, so both must be set up by now.
    fitToPage();
    passWheelOfUnfocusedBoxes(m_basicSetup);

    // A changed router address replaces the prefix in the forwarding table's address cells; the
    // connections below keep the status pages in step with the settings pages.
    connect(m_basicSetup, &CZanTrixBasicSetup::updateRouterIp, m_appAndGaming, &CAppAndGaming::updateRouterIpInfo);
    connect(m_basicSetup, &CZanTrixBasicSetup::updateStatus, m_localNetStatus, &CLocalNetworkStatus::updateInfo);
    connect(m_basicSetup, &CZanTrixBasicSetup::updateStatus, m_routerStatus, &CRouterStatus::updateInfo);
    connect(m_wirelessSettings, &CWirelessSettings::updateStatus, m_wirelessNetStatus,
        &CWirelessNetworkStatus::updateInfo);
    connect(m_wirelessSecurity, &CWirelessSecurity::updateStatus, m_wirelessNetStatus,
        &CWirelessNetworkStatus::updateInfo);
}

// Hands the device to the ten pages. The prefix comes last, because it is read from Basic Setup,
// which must have the new device by then.
void CZanTrixGUI::setDevice(Device::CDevice* device)
{
    m_device = device;
    m_wirelessMACFilter->setDevice(device);
    m_basicSetup->setDevice(device);
    m_adminManagement->setDevice(device);
    m_appAndGaming->setDevice(device);
    m_routerStatus->setDevice(device);
    m_adminDiagnostics->setDevice(device);
    m_wirelessSettings->setDevice(device);
    m_wirelessSecurity->setDevice(device);
    m_wirelessNetStatus->setDevice(device);
    m_localNetStatus->setDevice(device);
    m_appAndGaming->setRouterIpPrefix(m_basicSetup->getRouterIpPrefix());
}

// Gives the page for a link, or null for an unknown one.
QWidget* CZanTrixGUI::pageOf(const QString& link) const
{
    const SFramePageRow* row = frameRowOf(link);
    if (!row)
        return nullptr;
    // Must have the same order and length as kFramePages, since the row's position is the index:
    // "SingleForward.asp" is row 3 and gives m_appAndGaming. A new row needs its page at the same
    // place here.
    QWidget* const pages[] = { m_wirelessMACFilter, m_basicSetup, m_adminManagement, m_appAndGaming, m_routerStatus,
        m_adminDiagnostics, m_wirelessSettings, m_wirelessSecurity, m_wirelessNetStatus, m_localNetStatus };
    return pages[row - kFramePages];
}

// A header file in the program's directory goes before the drawn one. If the file cannot be opened
// and no row names it, the strip keeps what it showed.
void CZanTrixGUI::loadHeader(const QString& file)
{
    m_headerFile = file;
    const SFramePageRow* shown = nullptr;
    for (const SFramePageRow& row : kFramePages)
        if (file == QLatin1String(row.header))
            shown = &row;
    QFile beside(QDir(COptions::applicationDirectory()).filePath(file));
    if (beside.open(QIODevice::ReadOnly))
        m_TabHeader->setHtml(QString::fromUtf8(beside.readAll()));
    else if (shown)
        m_TabHeader->setHtml(frameDrawnHeader(*shown));
}

// An unknown link changes nothing, neither header nor page. A click on the page already shown
// takes the same path and so reads it afresh.
void CZanTrixGUI::slotLinkClicked(const QString& link)
{
    const SFramePageRow* row = frameRowOf(link);
    if (!row) {
        qCDebug(lcWebFrame, "shouldnt be here");
        return;
    }
    loadHeader(QString::fromLatin1(row->header));
    QWidget* page = pageOf(link);
    // The old page leaves the layout before the new one enters, so the layout holds one page at a
    // time, even when both are the same.
    CBaseZanTrixGUILayout->removeWidget(m_currentPage);
    m_currentPage->hide();
    // Refreshing comes before showing, because it can make lists anew, and showPage has to find
    // those when it installs the wheel filter and measures the page.
    refreshPage(page);
    showPage(page);
}

// Does nothing while there is no device or no page to read into.
void CZanTrixGUI::refreshCurrentPage()
{
    if (m_device && m_currentPage)
        refreshPage(m_currentPage);
}

// The MAC filter and diagnostics pages have no branch here, so their widgets stay as they were.
void CZanTrixGUI::refreshPage(QWidget* page)
{
    if (page == m_basicSetup)
        m_basicSetup->refresh();
    else if (page == m_adminManagement)
        m_adminManagement->refresh();
    else if (page == m_appAndGaming) {
        // refresh writes only rows that have a record, so new cells are needed first to clear what
        // the other rows showed. Unsaved edits in the table are lost with the old cells.
        m_appAndGaming->buildTable();
        m_appAndGaming->refresh();
    } else if (page == m_routerStatus)
        m_routerStatus->refresh();
    else if (page == m_wirelessSettings)
        m_wirelessSettings->refresh();
    else if (page == m_wirelessSecurity)
        m_wirelessSecurity->refresh();
    else if (page == m_wirelessNetStatus)
        m_wirelessNetStatus->refresh();
    else if (page == m_localNetStatus)
        m_localNetStatus->refresh();
}

void CZanTrixGUI::showPage(QWidget* page)
{
    // Set before fitToPage, which measures the page this member names.
    m_currentPage = page;
    CBaseZanTrixGUILayout->addWidget(page);
    fitToPage();
    passWheelOfUnfocusedBoxes(page);
    page->show();
}

// The pages scroll: a wheel turned to scroll them over a list it passes must not change the list's value
// (the subnet mask, say) unseen. Lists are made again with some pages' tables, so each showing looks again.
void CZanTrixGUI::passWheelOfUnfocusedBoxes(QWidget* page)
{
    for (QWidget* box : page->findChildren<QWidget*>())
        if (qobject_cast<QComboBox*>(box) || qobject_cast<QAbstractSpinBox*>(box)) {
            // The usual policy of these boxes lets a turn of the wheel take the focus, and a
            // focused box keeps its wheel in eventFilter. StrongFocus accepts the focus from a
            // click or the Tab key but not from the wheel.
            box->setFocusPolicy(Qt::StrongFocus);
            // Installing the same filter again does not double it, so a page may come through here
            // at each showing.
            box->installEventFilter(this);
        }
}

// Takes the wheel away from a box without the focus. A box the user has clicked or reached by Tab
// still changes its value with the wheel, and other events go on to the base class.
bool CZanTrixGUI::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && watched->isWidgetType() && !static_cast<QWidget*>(watched)->hasFocus()) {
        // The wheel scrolls the view around the list instead.
        for (QWidget* up = static_cast<QWidget*>(watched)->parentWidget(); up; up = up->parentWidget())
            if (auto* area = qobject_cast<QAbstractScrollArea*>(up)) {
                // The walk upwards stops at the nearest scroll area, so a list inside a table
                // scrolls that table. The event is built anew because its local position must
                // refer to the viewport; the other values are carried over.
                const auto* wheel = static_cast<QWheelEvent*>(event);
                QWheelEvent passed(area->viewport()->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(),
                    wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(),
                    wheel->inverted(), wheel->source());
                QCoreApplication::sendEvent(area->viewport(), &passed);
                // Tells Qt that the event is dealt with, so the box itself does not see it.
                return true;
            }
        // With no scroll area around the box, ignoring the event lets Qt offer it to the parent,
        // while returning true still keeps it from the box.
        event->ignore();
        return true;
    }
    return CBaseZanTrixGUI::eventFilter(watched, event);
}

// The pages place their fields and buttons at fixed places, some below the height their form asks for: the
// frame is never shorter than the banner, the header and the whole page, so that a scroll view around it
// scrolls to the page's foot.
void CZanTrixGUI::fitToPage()
{
    // Adds up what the frame needs besides the page. The banner takes 49 and the header 57, so
    // with the forwarding page's least height of 700 the frame needs at least 49 + 57 + 700 = 806.
    int above = 0;
    for (int i = 0; i < CBaseZanTrixGUILayout->count(); ++i) {
        QLayoutItem* item = CBaseZanTrixGUILayout->itemAt(i);
        // The page is left out of this sum because its layout item knows only the height the form
        // asks for and not the fields placed further down; it is measured separately below.
        if (item->widget() != m_currentPage)
            above += item->minimumSize().height();
    }
    const QMargins margins = CBaseZanTrixGUILayout->contentsMargins();
    // There is one gap fewer than there are items.
    above += margins.top() + margins.bottom() + CBaseZanTrixGUILayout->spacing() * (CBaseZanTrixGUILayout->count() - 1);
    const int page = std::max(m_currentPage->minimumHeight(), placedFoot(m_currentPage));
    // Set anew for each page, so the limit also falls again after a tall page, but not under
    // kLeastHeight.
    setMinimumHeight(std::max(kLeastHeight, above + page));
}

// Only logs the address; the forwarding page gets it through its own connection to Basic Setup.
void CZanTrixGUI::updateRouterIpInfo(QString& address)
{
    qCDebug(lcWebFrame).noquote() << "IP is : " + address;
}

// Puts a new frame into a scroll view at the top of the tab's box. The widgets are owned through
// their parents, so the returned pointer is for use and not for deleting.
CZanTrixGUI* embedZanTrixGUI(QWidget* window, Device::CDevice* device, QWidget* tab, QVBoxLayout* box)
{
    auto* view = new QScrollArea(tab);
    view->setObjectName(QStringLiteral("m_webGuiView"));
    // Lets the inner widget fill a larger view. It does not shrink below its least size, so when
    // fitToPage raises that, the view scrolls.
    view->setWidgetResizable(true);
    // The frame is at most 620 wide; this widget takes the view's full width and centres the frame
    // in it.
    auto* inside = new QWidget(view);
    auto* column = new QVBoxLayout(inside);
    column->setContentsMargins(0, 0, 0, 0);
    auto* frame = new CZanTrixGUI(window, device, inside, "ZanTrixGUI");
    column->addWidget(frame, 0, Qt::AlignHCenter | Qt::AlignTop);
    // The layout and the frame go in beforehand, as QScrollArea expects a widget whose layout is
    // already set. The view owns it from here on.
    view->setWidget(inside);
    // Never narrower than the page with its scroll bar, so that the window opens showing the page's whole
    // width, banner and tab bar, and never scrolls it sideways.
    view->setMinimumWidth(frame->minimumWidth() + 2 * view->frameWidth()
        + view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view->verticalScrollBar()));
    // Stretched, so that the tab's own spacer after it keeps no room.
    box->insertWidget(0, view, 1);
    return frame;
}
