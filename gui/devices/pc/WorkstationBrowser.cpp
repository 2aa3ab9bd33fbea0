/*
 * Runs the web browser of a simulated PC. Typed addresses, links, history moves and the router
 * pages' buttons all end in load(), which asks the PC's HTTP client for the page with the login
 * remembered for that host. The answer comes back through a callback and a mutex-guarded mailbox
 * as a posted Qt event, so customEvent() handles it on the widget's own thread and shows text, the
 * login box or the home router's widget pages. The history list and its index give the current
 * address, whose host part picks the credentials, the router and the target of relative links. The
 * mailbox has to be emptied before the widget goes.
 */
#include "gui/devices/pc/WorkstationBrowser.h"

#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/devices/home/WirelessRouter.h"
#include "engine/devices/home/ZantrixPages.h"
#include "engine/ports/HostPort.h"
#include "engine/protocols/files/HttpPage.h"
#include "engine/protocols/http/HttpClient.h"
#include "engine/protocols/http/HttpMessages.h"
#include "gui/devices/homerouter/HomeRouterWebFrame.h"
#include "gui/devices/pc/WorkstationApps.h"
#include "gui/devices/pc/WorkstationDialog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLoggingCategory>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>

#include <mutex>

namespace {
// Off below warnings unless QT_LOGGING_RULES turns it on.
Q_LOGGING_CATEGORY(lcBrowser, "cx.gui.devices.browser", QtWarningMsg)

template <class T> T* namedInBrowser(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// The two widths are bounds, not a size: the layout may give the button any width between them, 20
// to 35 pixels for the history arrows.
QPushButton* narrowButton(QWidget* parent, const char* name, const QString& text, int least, int most)
{
    auto* button = namedInBrowser(new QPushButton(text, parent), name);
    button->setMinimumWidth(least);
    button->setMaximumWidth(most);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

} // namespace

// Takes ownership of the response. Qt deletes a posted event after delivery, or with its receiver,
// and the copy goes with it.
UpdateBrowserEvent::UpdateBrowserEvent(Http::CHttpResponse* response)
    : QEvent(static_cast<QEvent::Type>(kType))
    , m_response(response)
{
}

// Defined here because the header only forward-declares CHttpResponse, and the unique_ptr needs
// the complete type to delete it.
UpdateBrowserEvent::~UpdateBrowserEvent() = default;

// --- Page view and login ---------------------------------------------------------------------------------

CWebPageView::CWebPageView(QWidget* parent, const char* name)
    : QTextBrowser(parent)
{
    setObjectName(QString::fromLatin1(name));
    // Clicks are only reported through anchorClicked; otherwise QTextBrowser would try to open the
    // target itself and bypass the simulated client.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setSearchPaths({});
}

QVariant CWebPageView::loadResource(int, const QUrl&)
{
    return QVariant();
}

CBaseAuthDialog::CBaseAuthDialog(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setModal(modal);
    setObjectName(QString::fromLatin1(name ? name : "CBaseAuthDialog"));
    QFont font = this->font();
    font.setFamily(QStringLiteral("Courier"));
    font.setPointSize(10);
    setFont(font);
    // Whether the login blocks is the caller's choice: exec() does, show() does not.
    setModal(false);
    // A grid built on a widget becomes its outer layout and gets the margin of 11. A nested grid
    // gets 0, so that margins do not add up.
    const auto grid = [](const char* name, QWidget* on) {
        auto* layout = on ? new QGridLayout(on) : new QGridLayout();
        layout->setObjectName(QString::fromLatin1(name));
        const int margin = on ? 11 : 0;
        layout->setContentsMargins(margin, margin, margin, margin);
        layout->setSpacing(6);
        return layout;
    };
    const auto family = [](QWidget* widget, const char* family) {
        QFont font = widget->font();
        font.setFamily(QString::fromLatin1(family));
        widget->setFont(font);
    };
    CBaseAuthDialogLayout = grid("CBaseAuthDialogLayout", this);
    layout1 = grid("layout1", nullptr);
    // The row numbers place the widgets, not the order of the calls: this label and m_editPasswd
    // form row 1, below textLabel1_2 and m_editName in row 0.
    textLabel1_2_2 = namedInBrowser(new QLabel(this), "textLabel1_2_2");
    family(textLabel1_2_2, "MS Sans Serif");
    layout1->addWidget(textLabel1_2_2, 1, 0);
    m_editPasswd = namedInBrowser(new QLineEdit(this), "m_editPasswd");
    family(m_editPasswd, "MS Sans Serif");
    m_editPasswd->setEchoMode(QLineEdit::Password);
    layout1->addWidget(m_editPasswd, 1, 1);
    m_editName = namedInBrowser(new QLineEdit(this), "m_editName");
    family(m_editName, "MS Sans Serif");
    layout1->addWidget(m_editName, 0, 1);
    textLabel1_2 = namedInBrowser(new QLabel(this), "textLabel1_2");
    family(textLabel1_2, "MS Sans Serif");
    layout1->addWidget(textLabel1_2, 0, 0);
    CBaseAuthDialogLayout->addLayout(layout1, 0, 0);
    layout3 = grid("layout3", nullptr);
    btnOk = namedInBrowser(new QPushButton(this), "btnOk");
    family(btnOk, "Verdana");
    btnOk->setFocusPolicy(Qt::StrongFocus);
    layout3->addWidget(btnOk, 0, 0);
    btnCancel = namedInBrowser(new QPushButton(this), "btnCancel");
    family(btnCancel, "Verdana");
    btnCancel->setFocusPolicy(Qt::StrongFocus);
    layout3->addWidget(btnCancel, 0, 1);
    CBaseAuthDialogLayout->addLayout(layout3, 1, 0);
    // Sets the texts once all labels and buttons exist, and before the resize below, whose
    // minimumSizeHint() depends on them.
    languageChange();
    resize(QSize(379, 172).expandedTo(minimumSizeHint()));
    // accept() and reject() only close the box. The browser connects its own slots to the same
    // buttons and reads the fields afterwards, which works because the dialog is hidden, not
    // destroyed.
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_editPasswd, &QLineEdit::returnPressed, this, &QDialog::accept);
    // Without this, Tab would follow the order of creation, and the password field was created
    // before the name field.
    setTabOrder(m_editName, m_editPasswd);
    setTabOrder(m_editPasswd, btnOk);
    setTabOrder(btnOk, btnCancel);
}

void CBaseAuthDialog::btnOk_clicked()
{
    qCDebug(lcBrowser, "CBaseAuthDialog::btnOk_clicked(): Not implemented yet");
}

void CBaseAuthDialog::languageChange()
{
    setWindowTitle(tr("Authorization"));
    textLabel1_2_2->setText(tr("Password:"));
    textLabel1_2->setText(tr("User Name:"));
    btnOk->setText(tr("OK"));
    btnCancel->setText(tr("Cancel"));
}

// --- The form --------------------------------------------------------------------------------------------

CWorkstationWebBrowserBase::CWorkstationWebBrowserBase(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(QString::fromLatin1(name ? name : "CWorkstationWebBrowserBase"));
    setMinimumWidth(600);
    // A plain child widget does not paint its background by itself; this makes the palette colour
    // set below visible.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(248, 248, 248));
    setPalette(palette);
    CWorkstationWebBrowserBaseLayout = namedInBrowser(new QVBoxLayout(this), "CWorkstationWebBrowserBaseLayout");
    CWorkstationWebBrowserBaseLayout->setContentsMargins(0, 0, 0, 0);
    CWorkstationWebBrowserBaseLayout->setSpacing(0);
    // Starts with an empty title; languageChange() writes it through m_titleLabel, which points
    // into the title bar.
    m_titleBar = new CDesktopTitleBar(this, QString());
    m_titleLabel = m_titleBar->m_titleLabel;
    m_titleLabel->setFocusPolicy(Qt::ClickFocus);
    m_closeButton = m_titleBar->m_closeButton;
    CWorkstationWebBrowserBaseLayout->addWidget(m_titleBar);
    layout12 = new QHBoxLayout();
    layout12->setObjectName(QStringLiteral("layout12"));
    layout12->setSpacing(6);
    layout12->setContentsMargins(4, 4, 4, 4);
    m_backButton = narrowButton(this, "m_backButton", QStringLiteral("<"), 20, 35);
    m_fwdButton = narrowButton(this, "m_fwdButton", QStringLiteral(">"), 20, 35);
    m_urlLabel = namedInBrowser(new QLabel(this), "m_urlLabel");
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSize(10);
    m_urlLabel->setFont(verdana);
    m_urlEdit = namedInBrowser(new QLineEdit(this), "m_urlEdit");
    m_goButton = narrowButton(this, "m_goButton", QString(), 25, 35);
    m_stopButton = narrowButton(this, "m_stopButton", QString(), 25, 35);
    // Only the address field gets a stretch of 1, so it takes the spare width of the row.
    for (QWidget* widget : { static_cast<QWidget*>(m_backButton), static_cast<QWidget*>(m_fwdButton),
             static_cast<QWidget*>(m_urlLabel), static_cast<QWidget*>(m_urlEdit), static_cast<QWidget*>(m_goButton),
             static_cast<QWidget*>(m_stopButton) })
        layout12->addWidget(widget, widget == m_urlEdit ? 1 : 0);
    CWorkstationWebBrowserBaseLayout->addLayout(layout12);
    // Holds the place and the minimum size of the page area until CWorkstationWebBrowser swaps in
    // its page view.
    m_placeHolder = namedInBrowser(new QWidget(this), "m_placeHolder");
    m_placeHolder->setMinimumSize(600, 500);
    CWorkstationWebBrowserBaseLayout->addWidget(m_placeHolder, 1);
    // The qualified name says which version runs: inside this constructor an override in a derived
    // class would not be reached anyway. It needs the labels and buttons made above.
    CWorkstationWebBrowserBase::languageChange();
    resize(minimumSizeHint().expandedTo(QSize(615, 607)));
}

void CWorkstationWebBrowserBase::languageChange()
{
    setWindowTitle(tr("Web Browser"));
    m_titleLabel->setText(tr("Web Browser"));
    m_urlLabel->setText(tr("URL"));
    m_goButton->setText(tr("Go"));
    m_stopButton->setText(tr("Stop"));
}

// --- The browser -----------------------------------------------------------------------------------------

// The client's callbacks may come on the scheduler thread after the panel has gone: they post through this,
// which the panel empties first thing when it goes.
struct CWorkstationWebBrowser::CMailbox {
    // Guards target. The callback's thread reads it while the browser's destructor may be clearing
    // it.
    std::mutex mutex;
    QObject* target = nullptr;
    void post(const Http::CHttpResponse& response)
    {
        // The lock is held over both the test and the post, so the panel cannot go between them.
        // The response is cloned because the event is handled later, when the caller's reference
        // may no longer be valid.
        std::lock_guard<std::mutex> guard(mutex);
        if (target)
            QCoreApplication::postEvent(target, new UpdateBrowserEvent(response.clone()));
    }
};

// Errors and received pages take the same way into the mailbox; customEvent() tells them apart by
// the response code.
class CWorkstationWebBrowser::CCallback : public Http::CHttpCallback
{
public:
    explicit CCallback(std::shared_ptr<CMailbox> mailbox)
        : m_mailbox(std::move(mailbox))
    {
    }
    // A clone shares the mailbox instead of pointing at the browser, so one that outlives the
    // panel still finds a valid mailbox, with a null target, and posts nothing.
    CHttpCallback* clone() const override { return new CCallback(m_mailbox); }
    void onError(const Http::CHttpResponse& response) override { m_mailbox->post(response); }
    void onPageReceived(const Http::CHttpResponse& response) override { m_mailbox->post(response); }

private:
    std::shared_ptr<CMailbox> m_mailbox;
};

CWorkstationWebBrowser::CWorkstationWebBrowser(CWorkstationDialog* window, const char* name, Qt::WindowFlags flags)
    : CWorkstationWebBrowserBase(window, name, flags)
    , m_window(window)
    , m_mailbox(std::make_shared<CMailbox>())
{
    m_mailbox->target = this;
    m_callback = std::make_unique<CCallback>(m_mailbox);
    {
        // The engine lock is held only for the lookup. The client may be null, which load() and
        // stop() both test.
        Simulation::CEngineLock lock;
        m_client = window->getDevice()->getProcess<Http::CHttpClient>();
    }
    m_webViewWindow = new CWebPageView(this, "m_webViewWindow");
    m_webViewWindow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_webViewWindow->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_webViewWindow->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(m_closeButton, &QPushButton::clicked, this, &CWorkstationWebBrowser::killWindow);
    connect(m_goButton, &QPushButton::clicked, this, &CWorkstationWebBrowser::go);
    connect(m_urlEdit, &QLineEdit::returnPressed, this, &CWorkstationWebBrowser::go);
    connect(m_stopButton, &QPushButton::clicked, this, &CWorkstationWebBrowser::stop);
    connect(m_backButton, &QPushButton::clicked, this, &CWorkstationWebBrowser::backward);
    connect(m_fwdButton, &QPushButton::clicked, this, &CWorkstationWebBrowser::forward);
    connect(m_webViewWindow, &QTextBrowser::anchorClicked, this,
        [this](const QUrl& link) { slotLinkClicked(link.toString()); });
    m_authDialog = new CBaseAuthDialog(this, "");
    m_authDialog->hide();
    connect(m_authDialog->btnOk, &QPushButton::clicked, this, &CWorkstationWebBrowser::authOk);
    connect(m_authDialog->btnCancel, &QPushButton::clicked, this, &CWorkstationWebBrowser::authCancel);
    connect(m_authDialog->m_editName, &QLineEdit::returnPressed, this, &CWorkstationWebBrowser::authOk);
    connect(m_authDialog->m_editPasswd, &QLineEdit::returnPressed, this, &CWorkstationWebBrowser::authOk);
    // replaceWidget() hands back the layout item of the old widget, which the caller must delete.
    // The placeholder itself stays a child of the browser, so it has to be hidden as well.
    delete CWorkstationWebBrowserBaseLayout->replaceWidget(m_placeHolder, m_webViewWindow);
    m_placeHolder->hide();

    // The home router's pages: this browser follows their links and sends their forms itself.
    m_zanTrixView = namedInBrowser(new QScrollArea(this), "m_zanTrixView");
    m_zanTrixView->setWidgetResizable(true);
    // The scroll area resizes its widget to fill the view. This wrapper takes the stretching, so
    // the router page inside keeps to the top centre.
    auto* column = new QWidget(m_zanTrixView);
    auto* box = new QVBoxLayout(column);
    box->setContentsMargins(0, 0, 0, 0);
    // Built without a device; showRouterPage() sets the router before this view is first shown.
    m_zanTrix = new CZanTrixGUI(nullptr, nullptr, column, "ZanTrixGUI");
    box->addWidget(m_zanTrix, 0, Qt::AlignHCenter | Qt::AlignTop);
    m_zanTrixView->setWidget(column);
    CWorkstationWebBrowserBaseLayout->addWidget(m_zanTrixView, 1);
    m_zanTrixView->hide();
    // The router's tab links must go out as web requests. Left connected, the pages would also
    // switch tabs at once, without waiting for an answer.
    disconnect(m_zanTrix->m_TabHeader, &CZanTrixHeaderView::linkClicked, m_zanTrix, &CBaseZanTrixGUI::slotLinkClicked);
    connect(m_zanTrix->m_TabHeader, &CZanTrixHeaderView::linkClicked, this, &CWorkstationWebBrowser::slotLinkClicked);
    // Generic because each page is a class of its own, and disconnect() needs the slots of that
    // very class. After this a Save click changes nothing in the router by itself:
    // showRouterPage() calls saveChanges() when the answer to the request arrives.
    const auto takeButtons = [this](auto* page) {
        using Page = std::remove_pointer_t<decltype(page)>;
        disconnect(page->btnSave, &QPushButton::clicked, page, &Page::saveChanges);
        disconnect(page->btnCancel, &QPushButton::clicked, page, &Page::cancelChanges);
        connect(page->btnSave, &QPushButton::clicked, this, &CWorkstationWebBrowser::saveClicked);
        connect(page->btnCancel, &QPushButton::clicked, this, &CWorkstationWebBrowser::cancelClicked);
    };
    takeButtons(m_zanTrix->m_basicSetup);
    takeButtons(m_zanTrix->m_wirelessSettings);
    takeButtons(m_zanTrix->m_appAndGaming);
    takeButtons(m_zanTrix->m_adminManagement);
    takeButtons(m_zanTrix->m_wirelessSecurity);
    // The MAC filter page has no slots of its own to take its buttons from.
    connect(m_zanTrix->m_wirelessMACFilter->btnSave, &QPushButton::clicked, this, &CWorkstationWebBrowser::saveClicked);
    connect(
        m_zanTrix->m_wirelessMACFilter->btnCancel, &QPushButton::clicked, this, &CWorkstationWebBrowser::cancelClicked);
}

CWorkstationWebBrowser::~CWorkstationWebBrowser()
{
    {
        // Taking the mutex waits for a post in progress; after this block no callback can queue
        // another event for the dying panel. It is released before stop() takes the engine lock,
        // so the two are not held together here.
        std::lock_guard<std::mutex> guard(m_mailbox->mutex);
        m_mailbox->target = nullptr;
    }
    stop();
}

// An index of -1 stands for the newest entry, other values for a position reached by going back.
// With A, B, C in the history, -1 gives C and 1 gives B; an empty history gives an empty string.
QString CWorkstationWebBrowser::currentUrl() const
{
    if (m_historyIndex != -1)
        return m_history.value(m_historyIndex);
    return m_history.isEmpty() ? QString() : m_history.back();
}

QString CWorkstationWebBrowser::hostOf(const QString& url)
{
    const QString rest = url.mid(7);
    const int slash = rest.indexOf(QLatin1Char('/'));
    return slash < 0 ? rest : rest.left(slash);
}

void CWorkstationWebBrowser::go()
{
    QString url = m_urlEdit->text();
    if (url.isEmpty())
        return;
    // The test ignores case, so a prefix typed in capitals is kept as it is. History entries
    // therefore always carry the prefix that hostOf() cuts off.
    if (!url.toLower().startsWith(QLatin1String("http://"))) {
        url = QStringLiteral("http://") + url;
        m_urlEdit->setText(url);
    }
    addToHistory(url);
    load(url);
}

// A new address typed after going back discards the entries ahead. With A, B, C and index 0,
// opening D removes C and B, resets the index to -1 and leaves A, D. An address equal to the last
// entry is not added twice.
void CWorkstationWebBrowser::addToHistory(const QString& url)
{
    if (m_historyIndex != -1) {
        while (m_history.size() > m_historyIndex + 1)
            m_history.removeLast();
        m_historyIndex = -1;
    }
    if (m_history.isEmpty() || m_history.back() != url)
        m_history.append(url);
}

// Leaves the history alone, so backward(), forward() and cancelClicked() can call it without
// adding entries; go() adds the entry first.
void CWorkstationWebBrowser::load(const QString& url)
{
    // An arriving answer does not clear m_requesting, only stop() does, so a load that follows an
    // answered request still passes through cancelRequest().
    if (m_requesting)
        stop();
    m_urlEdit->setText(url);
    // Logins are looked up by host, so one entry serves all pages of a server. An unknown host is
    // asked with an empty name and password.
    const auto login = m_credentials.find(hostOf(url));
    const QString user = login == m_credentials.end() ? QString() : login->second.first;
    const QString password = login == m_credentials.end() ? QString() : login->second.second;
    m_requesting = true;
    if (!m_client)
        return;
    Simulation::CEngineLock lock;
    m_client->browse(url.toStdString(), *m_callback, true, user.toStdString(), password.toStdString());
}

// May be called at any time, as without a marked request it does nothing. The destructor relies on
// that.
void CWorkstationWebBrowser::stop()
{
    if (!m_requesting)
        return;
    if (m_client) {
        Simulation::CEngineLock lock;
        m_client->cancelRequest();
    }
    m_requesting = false;
}

// Index -1 first becomes the last position: with three entries it counts as 2 and moves to 1. At
// position 0, or with an empty history (-1 gives -2), nothing happens.
void CWorkstationWebBrowser::backward()
{
    const int index = m_historyIndex == -1 ? static_cast<int>(m_history.size()) - 1 : m_historyIndex;
    if (index - 1 < 0)
        return;
    m_historyIndex = index - 1;
    load(currentUrl());
}

// Reaching the last entry turns the index back into -1. With three entries, 0 becomes 1; the next
// step reaches 2, is stored as -1, and currentUrl() still gives the third entry.
void CWorkstationWebBrowser::forward()
{
    if (m_historyIndex == -1)
        return;
    ++m_historyIndex;
    if (m_historyIndex >= static_cast<int>(m_history.size()) - 1)
        m_historyIndex = -1;
    load(currentUrl());
}

void CWorkstationWebBrowser::slotLinkClicked(const QString& clicked)
{
    // The view never follows a link itself; the page stays until the answer comes.
    QString link = clicked;
    // Qt reports the success page's "Continue" link without the two slashes older toolkits put in.
    if (link == QLatin1String("javascript://history(-1);") || link == QLatin1String("javascript:history(-1);")) {
        backward();
        return;
    }
    // An empty link asks for the current page again.
    if (link.isEmpty())
        link = currentUrl();
    // A link without the prefix is resolved against the root of the current host, not the folder
    // of the current page. One leading slash is dropped because one is added below: "/a.htm" and
    // "a.htm" give the same address.
    if (!link.toLower().contains(QLatin1String("http://"))) {
        if (link.startsWith(QLatin1Char('/')))
            link.remove(0, 1);
        link = QStringLiteral("http://") + hostOf(currentUrl()) + QLatin1Char('/') + link;
    }
    m_urlEdit->setText(link);
    go();
}

// Hiding the router view has a further effect: showRouterPage() refuses a save answer while that
// view is hidden.
void CWorkstationWebBrowser::showText(const QString& text)
{
    m_zanTrixView->hide();
    m_webViewWindow->show();
    m_webViewWindow->setHtml(text);
}

// Handles two kinds of answer: a page to display, and the reply to a save, for which isCgi() is
// true. The cast below is unchecked and relies on customEvent() having compared the class name.
void CWorkstationWebBrowser::showRouterPage(const Http::CHttpPage* answer)
{
    const auto* page = static_cast<const Zantrix::CZantrixConfigPage*>(answer);
    // The answer names its router; it counts only while that router is still in the network and owns the
    // address asked for.
    Device::CDevice* router = nullptr;
    {
        Simulation::CEngineLock lock;
        CNetwork* network = m_window->getDevice()->getNetwork();
        if (!network)
            network = CNetwork::currentNetwork();
        Device::CDevice* named = network ? network->getDevice(page->getDeviceName()) : nullptr;
        // When the host is not a valid address, or no port owns it, owner stays null and the test
        // of the router's name and device decides alone.
        const CIpAddress host(hostOf(currentUrl()).toStdString());
        Port::CHostPort* owner = network && host.isValid() ? network->findHostPortByIp(host) : nullptr;
        // Only a home router draws these pages; a copy of one in another device's store is no page of it.
        if (dynamic_cast<Device::CWirelessRouter*>(named) && named == page->getDevice()
            && (!owner || owner->getDevice() == named))
            router = named;
    }
    if (!router) {
        showText(tr("Server Error"));
        return;
    }
    // The text of a display page names the router tab to open. The device is set first, so that
    // the tab is opened for this router.
    if (!page->isCgi()) {
        m_zanTrix->setDevice(router);
        m_zanTrix->slotLinkClicked(QString::fromStdString(page->getText()));
        m_webViewWindow->hide();
        m_zanTrixView->show();
        return;
    }
    // A save applies what stands in the visible widgets, so it makes sense only while they are on
    // screen and belong to the router that answered.
    if (!m_zanTrixView->isVisible() || m_zanTrix->getDevice() != router) {
        showText(tr("Server Error"));
        return;
    }
    // Only the tab on screen is saved. isVisible() is false for a child of a hidden widget, so
    // this must run before showText() hides the router view.
    bool saved = true;
    if (m_zanTrix->m_basicSetup->isVisible())
        m_zanTrix->m_basicSetup->saveChanges();
    else if (m_zanTrix->m_wirelessSettings->isVisible())
        m_zanTrix->m_wirelessSettings->saveChanges();
    else if (m_zanTrix->m_appAndGaming->isVisible())
        m_zanTrix->m_appAndGaming->saveChanges();
    else if (m_zanTrix->m_adminManagement->isVisible())
        m_zanTrix->m_adminManagement->saveChanges();
    else if (m_zanTrix->m_wirelessSecurity->isVisible())
        m_zanTrix->m_wirelessSecurity->saveChanges();
    else
        saved = m_zanTrix->m_wirelessMACFilter->isVisible(); // which applies nothing

    // saveClicked() put the "apply.cgi" address into the history, so the Continue link, which
    // slotLinkClicked() turns into backward(), leads back to the settings page.
    showText(saved ? QStringLiteral("<html><p><p><center><font size='+3'>Settings are successful.</font><p>"
                                    "<a href='javascript:history(-1);'>Continue</a></html>")
                   : tr("Server Error"));
}

// Sends only the request. The edits stay in the router widgets until the answer makes
// showRouterPage() apply them.
void CWorkstationWebBrowser::saveClicked()
{
    m_urlEdit->setText(QStringLiteral("http://") + hostOf(currentUrl()) + QStringLiteral("/apply.cgi"));
    go();
}

// Uses load() instead of go(), so asking for the page again leaves the history and its index as
// they are.
void CWorkstationWebBrowser::cancelClicked()
{
    stop();
    load(currentUrl());
}

void CWorkstationWebBrowser::customEvent(QEvent* event)
{
    if (static_cast<int>(event->type()) != UpdateBrowserEvent::kType)
        return;
    const Http::CHttpResponse* response = static_cast<UpdateBrowserEvent*>(event)->response();
    // Without a response the shown page stays as it is.
    if (!response)
        return;
    switch (response->getCode()) {
    case Http::CHttpHeader::eFound: {
        // A null payload, or one of another type, gives a null page here, and then the display
        // does not change.
        const auto* page = dynamic_cast<const Http::CHttpPage*>(response->getPayload());
        if (page && page->getClassName() == QLatin1String("CZantrixConfigPage"))
            showRouterPage(page);
        else if (page)
            showText(QString::fromStdString(page->getText()));
        break;
    }
    // The page behind the box stays until authOk() asks again or authCancel() replaces it.
    // Clearing the fields does not touch the stored login.
    case Http::CHttpHeader::eUnauthorized:
        m_authDialog->m_editName->clear();
        m_authDialog->m_editPasswd->clear();
        m_authDialog->show();
        // Shown again after a wrong pair, the box would keep the keyboard in Password.
        m_authDialog->m_editName->setFocus();
        break;
    case Http::CHttpHeader::eNotFound:
        showText(tr("File Not Found"));
        break;
    case Http::CHttpHeader::eInvalidRequest:
        showText(tr("Invalid File Request"));
        break;
    case Http::CHttpHeader::eRequestTimeout:
        showText(tr("Request Timeout"));
        break;
    case Http::CHttpHeader::eServerReset:
        showText(tr("Server Reset Connection"));
        break;
    case Http::CHttpHeader::eDnsServerNotFound:
        showText(tr("DNS Server Not Found"));
        break;
    case Http::CHttpHeader::eHostUnresolved:
        showText(tr("Host Name Unresolved"));
        break;
    case Http::CHttpHeader::eProtocolNotSupported:
        showText(tr("Protocol Not Supported"));
        break;
    // Other codes leave the shown page unchanged.
    default:
        break;
    }
}

// The login must be stored before go(), because load() looks it up there. A pair already held for
// the host is overwritten, so another try after a refusal uses the new one.
void CWorkstationWebBrowser::authOk()
{
    const QString host = hostOf(currentUrl());
    const QString user = m_authDialog->m_editName->text();
    const QString password = m_authDialog->m_editPasswd->text();
    m_authDialog->hide();
    m_credentials[host] = { user, password };
    go();
}

// Stores nothing: a login kept earlier for this host remains and is sent again with the next
// request.
void CWorkstationWebBrowser::authCancel()
{
    m_authDialog->hide();
    showText(tr("Unauthorized Access"));
}

void CWorkstationWebBrowser::killWindow()
{
    m_window->closeApplication();
}
