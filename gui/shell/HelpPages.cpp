/*
 * Finds the help folder for the chosen language, hands a help page to the desktop's viewer, and
 * falls back to a window built here when that fails. The window is kept in one shared pointer and
 * reused while it exists. Its contents list is filled from the links of the contents page, and
 * list clicks, buttons and links end in the text browser. The browser's source change then selects
 * the matching list row and resizes the pictures, so Back and Forward are covered too. Separately,
 * the last function moves the main window's view switches away from modes that are locked.
 */
#include "gui/shell/HelpPages.h"

#include "documents/Options.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/InterfaceLocks.h"
#include "gui/shell/ModeBars.h"
#include "gui/shell/ScreenPlacement.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <optional>
#include <utility>
#include <vector>

QString helpDirectory()
{
    // Cutting four characters removes a dot and a three-letter extension: "abcdef.xyz" has 10
    // characters, so the first 6, "abcdef", name the folder.
    const QString language = COptions::instance().getLanguage();
    const QString folder = COptions::applicationDirectory() + QStringLiteral("/../help/") + language.left(language.size() - 4)
        + QLatin1Char('/');
    // The length test matters because a name of exactly four characters leaves an empty folder
    // name, and the path would then be the help folder itself, which can pass the directory test.
    if (language.size() > 4 && QFileInfo(folder).isDir())
        return folder;
    return COptions::applicationDirectory() + QStringLiteral("/../help/default/");
}

QString labsDirectory()
{
    // The language folder may exist without labs of its own, so this is tested separately from the
    // help folder. The default path below is returned without a test.
    const QString language = QDir::cleanPath(helpDirectory() + QStringLiteral("labs"));
    if (QFileInfo(language).isDir())
        return language;
    return QDir::cleanPath(COptions::applicationDirectory() + QStringLiteral("/../help/default/labs"));
}

namespace {

// The pointer clears itself when the window is destroyed, for example along with its parent, so
// the next request builds a new window instead of using a dangling one.
QPointer<CHelpWindow> g_helpWindow;

QString contentsPage()
{
    return QDir::cleanPath(helpDirectory() + QStringLiteral("index.htm"));
}

} // namespace

void openHelpPage(const QString& page)
{
    // A missing page is handed over all the same: the viewer says so.
    const QString path = QDir::cleanPath(helpDirectory() + page);
    if (openWithShell(path))
        return;
    // No viewer on this machine (no desktop browser): the program's own window, so help never fails silently.
    // Over the main window the first time; later where it was left, on the screen either way.
    std::optional<QPoint> corner;
    if (g_helpWindow)
        corner = g_helpWindow->pos();
    else
        g_helpWindow = new CHelpWindow(mainWindow());
    // Filled before the page is shown, because the source change looks for the page's row in this
    // list. Filling on every opening also picks up a changed language folder.
    g_helpWindow->fillContents();
    g_helpWindow->showPage(path);
    placeOnScreen(g_helpWindow, mainWindow(), corner);
    g_helpWindow->show();
    g_helpWindow->raise();
    g_helpWindow->activateWindow();
}

CHelpWindow* helpWindow()
{
    return g_helpWindow;
}

CHelpWindow::CHelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("Corvalumenix Help"));
    const auto button = [this](const char* name, const QString& text, QStyle::StandardPixmap icon) {
        auto* made = new QToolButton(this);
        made->setObjectName(QLatin1String(name));
        made->setText(text);
        made->setIcon(style()->standardIcon(icon));
        made->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        made->setAutoRaise(true);
        return made;
    };
    m_back = button("helpBackButton", tr("Back"), QStyle::SP_ArrowBack);
    m_forward = button("helpForwardButton", tr("Forward"), QStyle::SP_ArrowForward);
    m_home = button("helpHomeButton", tr("Contents"), QStyle::SP_DirHomeIcon);
    // There is no history yet; the browser's availability signals, connected below, switch these
    // two on and off from here on.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    m_contents = new QListWidget(splitter);
    m_contents->setObjectName(QStringLiteral("helpContentsList"));
    m_browser = new QTextBrowser(splitter);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    // Links are followed here: pages of the folder in this window, web addresses in the desktop's viewer.
    m_browser->setOpenLinks(false);
    // Stretch 0 and 1 give extra width to the page when the window grows, while the list keeps its
    // share of about 220 pixels.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ 220, 760 });

    auto* bar = new QHBoxLayout;
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addWidget(m_home);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(splitter, 1);

    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_home, &QToolButton::clicked, this, [this] { showPage(contentsPage()); });
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &CHelpWindow::follow);
    connect(m_contents, &QListWidget::itemActivated, this,
        [this](QListWidgetItem* item) { showPage(item->data(Qt::UserRole).toString()); });
    connect(m_contents, &QListWidget::itemClicked, this,
        [this](QListWidgetItem* item) { showPage(item->data(Qt::UserRole).toString()); });
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this](const QUrl& source) {
        showPicturesAtTheirSize();
        const QString path = source.toLocalFile();
        for (int row = 0; row < m_contents->count(); ++row) {
            if (m_contents->item(row)->data(Qt::UserRole).toString() == path) {
                const QSignalBlocker quiet(m_contents);
                m_contents->setCurrentRow(row);
                return;
            }
        }
        // The page is not in the list, so no row may stay marked as the one shown.
        m_contents->clearSelection();
    });
    resize(980, 700);
}

void CHelpWindow::showPage(const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        // The path is escaped because it is placed inside markup, where "&" or "<" in a folder
        // name would be misread.
        m_browser->setHtml(tr("<h1>Page not found</h1><p>The help page %1 is missing.</p>").arg(path.toHtmlEscaped()));
        return;
    }
    // A click that also activates its list item asks for the page twice: one step of history.
    const QUrl page = QUrl::fromLocalFile(path);
    if (m_browser->source() != page)
        m_browser->setSource(page);
}

void CHelpWindow::showPicturesAtTheirSize()
{
    // A page sizes its pictures for a browser's column; shrunk to that, a screenshot's text cannot be read.
    // Here each is drawn pixel for pixel, and the page scrolls where the window is narrower.
    QTextDocument* document = m_browser->document();
    // Positions are collected first, since changing a format while walking the blocks could upset
    // the fragment iterators. Reformatting leaves the text length alone, so the later positions
    // stay valid.
    std::vector<std::pair<int, int>> sized;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat()
                && (format.hasProperty(QTextFormat::ImageWidth) || format.hasProperty(QTextFormat::ImageHeight)))
                sized.emplace_back(fragment.position(), fragment.length());
        }
    }
    for (const auto& [position, length] : sized) {
        QTextCursor cursor(document);
        cursor.setPosition(position);
        cursor.setPosition(position + length, QTextCursor::KeepAnchor);
        // The cursor stands at the end of the selection, and its format is that of the character
        // before it: for a picture at 120 with length 1, the cursor is at 121 and reads the
        // picture's format.
        QTextImageFormat picture = cursor.charFormat().toImageFormat();
        picture.clearProperty(QTextFormat::ImageWidth);
        picture.clearProperty(QTextFormat::ImageHeight);
        cursor.setCharFormat(picture);
    }
}

void CHelpWindow::fillContents()
{
    m_contents->clear();
    const QString index = contentsPage();
    // Added before the file is opened, so the list has its first entry even when the contents page
    // cannot be read.
    auto* home = new QListWidgetItem(tr("Contents"), m_contents);
    home->setData(Qt::UserRole, index);
    QFile file(index);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromUtf8(file.readAll());
    // Each page the contents page lists (a link opening a list item), once, with the link's own words.
    static const QRegularExpression link(QStringLiteral("<li><a href=\"([^\":#]+\\.htm)\">(.*?)</a>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    // Starting with the contents page itself keeps a link back to it from adding a second entry.
    QStringList seen { index };
    for (auto match = link.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        // Cleaning makes "./a.htm" and "a.htm" one path, for the duplicate test here and for the
        // row lookup, which compares whole strings.
        const QString path = QDir::cleanPath(helpDirectory() + found.captured(1));
        if (seen.contains(path))
            continue;
        seen << path;
        // The link's markup is reduced to one plain line: "<b>Save</b>  &amp; load" becomes "Save
        // & load".
        QString title = found.captured(2);
        title.remove(tags);
        title = title.simplified().replace(QLatin1String("&amp;"), QLatin1String("&"));
        auto* item = new QListWidgetItem(title, m_contents);
        item->setData(Qt::UserRole, path);
    }
}

void CHelpWindow::follow(const QUrl& link)
{
    // Relative links are taken from the current page, and a bare "#part" becomes the current
    // page's address with that fragment.
    const QUrl target = m_browser->source().resolved(link);
    if (!target.isLocalFile()) {
        openWithShell(target.toString());
        return;
    }
    // A place on the page already shown is only scrolled to, without loading the page again.
    if (target.toLocalFile() == m_browser->source().toLocalFile() && target.hasFragment()) {
        m_browser->scrollToAnchor(target.fragment());
        return;
    }
    // Missing files go through showPage for its message. Existing ones are set directly below,
    // because showPage takes a plain path and would lose the fragment.
    if (!QFileInfo(target.toLocalFile()).isFile()) {
        showPage(target.toLocalFile());
        return;
    }
    m_browser->setSource(target);
}

void applyLockedViews(CAppWindow* window)
{
    if (!window)
        return;
    // Locks are looked up by the item's text with the suppression token appended, so these texts
    // must match the stored names exactly.
    const auto locked = [](const char* item) { return isInterfaceLocked(QLatin1String(item) + messageSuppressionToken()); };
    // When both directions are locked the switch is left as it stands; the same holds for the
    // second pair.
    if (window->getPLSwitch() && locked("Switching to Logical") && !locked("Switching to Physical"))
        window->getPLSwitch()->physicalButton_released();
    if (window->getRSSwitch() && locked("Switching to Realtime") && !locked("Switching to Simulation"))
        window->getRSSwitch()->simulationButton_released();
}
