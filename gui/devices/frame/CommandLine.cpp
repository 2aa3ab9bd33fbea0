/*
 * Shows a console line's screen in a text widget and sends the user's keys back to the line.
 * Output goes from the line's display, the mediator, as posted events to each attached widget,
 * whose handlers change its document. Typed and pasted keys go through sendKey() to the line, and
 * nothing typed is drawn until output comes back. Widgets on one line share a mediator, which the
 * first creates and the last deletes. Each widget remembers the terminal's cursor position apart
 * from the visible text cursor, which the mouse can move.
 */
#include "gui/devices/frame/CommandLine.h"

#include "cli/engine/ConsoleLine.h"
#include "cli/engine/Line.h"
#include "engine/core/Scheduler.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QKeySequence>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <memory>

// --- The mediator ----------------------------------------------------------------------------------------

CCommandLineMediator::CCommandLineMediator(CCommandLine* first)
    : m_views { first }
{
}

// Posting works from any thread and lets each widget change its document in its own. Each view
// needs its own event object because the queue deletes it after delivery. Handlers run later,
// outside the mutex.
void CCommandLineMediator::postToAll(int type)
{
    std::lock_guard<std::mutex> guard(m_viewsMutex);
    for (CCommandLine* view : m_views)
        QCoreApplication::postEvent(view, new QEvent(static_cast<QEvent::Type>(type)));
}

void CCommandLineMediator::moveLeft()
{
    postToAll(eMoveLeftEvent);
}

void CCommandLineMediator::moveRight()
{
    postToAll(eMoveRightEvent);
}

void CCommandLineMediator::backSpace()
{
    postToAll(eBackSpaceEvent);
}

void CCommandLineMediator::deleteCurrent()
{
    postToAll(eDeleteCurrentEvent);
}

void CCommandLineMediator::toEnd()
{
    postToAll(eToEndEvent);
}

void CCommandLineMediator::clear()
{
    postToAll(eClearScreenEvent);
}

// Travels through the same queue as the output, so text posted earlier keeps the earlier colour.
void CCommandLineMediator::textColor(int red, int green, int blue)
{
    std::lock_guard<std::mutex> guard(m_viewsMutex);
    for (CCommandLine* view : m_views)
        QCoreApplication::postEvent(view, new CUpdateColorEvent(red, green, blue));
}

void CCommandLineMediator::output(const std::string& text)
{
    // One byte becomes one character; passing the size keeps zero bytes from cutting the text
    // short.
    const QString shown = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    std::lock_guard<std::mutex> guard(m_viewsMutex);
    for (CCommandLine* view : m_views)
        QCoreApplication::postEvent(view, new CUpdateCLIOutputEvent(shown));
}

void CCommandLineMediator::addView(CCommandLine* view)
{
    std::lock_guard<std::mutex> guard(m_viewsMutex);
    m_views.push_back(view);
}

// A view that is not in the list is ignored.
void CCommandLineMediator::removeView(CCommandLine* view)
{
    std::lock_guard<std::mutex> guard(m_viewsMutex);
    const auto it = std::find(m_views.begin(), m_views.end(), view);
    if (it != m_views.end())
        m_views.erase(it);
}

bool CCommandLineMediator::isEmpty() const
{
    std::lock_guard<std::mutex> guard(m_viewsMutex);
    return m_views.empty();
}

// Null when no view is left; the caller must check.
CCommandLine* CCommandLineMediator::firstView() const
{
    std::lock_guard<std::mutex> guard(m_viewsMutex);
    return m_views.empty() ? nullptr : m_views.front();
}

// --- The widget ------------------------------------------------------------------------------------------

QFont CCommandLine::terminalFont()
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter, QFont::PreferOutline);
    font.setFixedPitch(true);
    font.setPointSize(8);
    if (!QFontDatabase::hasFamily(font.family())) {
        // Without the family the match may be proportional: the system's fixed-pitch font stands in.
        font.setFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
        font.setStyleHint(QFont::Monospace, QFont::PreferOutline);
    }
    return font;
}

CCommandLine::CCommandLine(CommandSet::CConsoleLine* line, QWidget* parent, const char* name)
    : QTextEdit(parent)
    , m_line(line)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setFont(terminalFont());
    // Wraps after 80 characters at any point, even inside a word, whatever the widget's width.
    setLineWrapMode(QTextEdit::FixedColumnWidth);
    setLineWrapColumnOrWidth(80);
    setWordWrapMode(QTextOption::WrapAnywhere);
    setAutoFormatting(QTextEdit::AutoNone);
    setUndoRedoEnabled(false);
    setAcceptDrops(false);
    setAcceptRichText(false);
    document()->setDocumentMargin(2);
    // Without a line the widget is only a text view: keys and pastes lead nowhere.
    if (m_line)
        attach();
}

// Must happen here, while events still reach this class's handlers: detach() delivers the ones
// that are queued.
CCommandLine::~CCommandLine()
{
    if (m_line)
        detach();
}

void CCommandLine::attach()
{
    // Under the engine lock no timer writes to the line between reading its screen and joining it.
    Simulation::CEngineLock lock;
    setPlainText(QString::fromLatin1(m_line->getScreenText().c_str()));
    toEnd();
    // A mediator as display means that another widget shows this line already; anything else is
    // replaced by a new one.
    auto* mediator = dynamic_cast<CCommandLineMediator*>(m_line->getDisplay());
    if (mediator) {
        m_mediator = mediator;
        // What is still on its way to the others is shown here too.
        if (CCommandLine* first = mediator->firstView()) {
            // Brings the first view up to date, so that its text can be copied whole. Events
            // posted later reach this widget as well, once it has been added.
            QCoreApplication::sendPostedEvents(first);
            setPlainText(first->toPlainText());
            toEnd();
        }
        mediator->addView(this);
    } else {
        m_mediator = new CCommandLineMediator(this);
        m_line->setDisplay(m_mediator);
    }
}

void CCommandLine::detach()
{
    // Makes a second call harmless.
    if (!m_mediator)
        return;
    Simulation::CEngineLock lock;
    // Leaves the list first, so that no new events arrive while the queued ones are delivered
    // below.
    m_mediator->removeView(this);
    if (!m_mediator->isEmpty()) {
        m_mediator = nullptr;
        return;
    }
    // The last widget hands the screen back, whatever its state: output made afterwards is kept by the line
    // and shown by the next widget. Events still queued for this widget belong to that screen.
    QCoreApplication::sendPostedEvents(this);
    // A display that someone else has set meanwhile is left alone. Clearing ours comes before the
    // delete, so the line keeps no dangling pointer.
    if (m_line->getDisplay() == m_mediator)
        m_line->setDisplay(nullptr);
    // Latin-1 again, matching how attach() reads the screen.
    m_line->setScreenText(toPlainText().toLatin1().toStdString());
    delete m_mediator;
    m_mediator = nullptr;
}

// Puts the text cursor back where the terminal left it and drops a selection, because a click or
// drag by the user must not redirect output.
void CCommandLine::restoreCursor()
{
    QTextCursor cursor = textCursor();
    // The count includes the closing paragraph mark, so an empty document has 1 and the last valid
    // position is 0.
    const int end = document()->characterCount() - 1;
    const int saved = std::clamp(m_savedPosition, 0, std::max(0, end));
    if (cursor.position() != saved || cursor.hasSelection()) {
        cursor.setPosition(saved);
        setTextCursor(cursor);
    }
}

// Ends each cursor change by scrolling to the cursor and remembering its position for the next
// restoreCursor().
void CCommandLine::storeCursor()
{
    ensureCursorVisible();
    m_savedPosition = textCursor().position();
}

// Inserts at the terminal's position and overwrites nothing: with "abd" and the position moved
// left from 3 to 2, the output "c" gives "abcd" and position 3.
void CCommandLine::output(const QString& text)
{
    restoreCursor();
    QTextCursor cursor = textCursor();
    cursor.insertText(text, m_format);
    cursor.clearSelection();
    setTextCursor(cursor);
    storeCursor();
}

void CCommandLine::moveLeft()
{
    restoreCursor();
    moveCursor(QTextCursor::PreviousCharacter);
    storeCursor();
}

void CCommandLine::moveRight()
{
    restoreCursor();
    moveCursor(QTextCursor::NextCharacter);
    storeCursor();
}

void CCommandLine::backSpace()
{
    restoreCursor();
    QTextCursor cursor = textCursor();
    // A backspace at the start of a screen line stays on that line.
    if (!cursor.atBlockStart())
        cursor.deletePreviousChar();
    setTextCursor(cursor);
    storeCursor();
}

// Empties the whole line that holds the terminal's position, not one character, and leaves the
// cursor at its start.
void CCommandLine::deleteCurrent()
{
    QTextCursor cursor = textCursor();
    const QTextBlock block = document()->findBlock(std::clamp(m_savedPosition, 0, document()->characterCount() - 1));
    cursor.setPosition(block.position());
    // A block's length counts its separator; the 1 taken off keeps the line break, so the next
    // line does not move up.
    cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    setTextCursor(cursor);
    m_savedPosition = cursor.position();
    restoreCursor();
    storeCursor();
}

void CCommandLine::toEnd()
{
    moveCursor(QTextCursor::End);
    storeCursor();
}

void CCommandLine::clearScreen()
{
    setPlainText(QString());
    toEnd();
}

// Affects later output alone; text already on the screen keeps its format.
void CCommandLine::textColor(int red, int green, int blue)
{
    m_format.setForeground(QColor(red, green, blue));
}

// Out-of-range values are pulled in: an index past the line's end becomes its end, and a paragraph
// past the last becomes the end of the document.
void CCommandLine::setSavedCursorPosition(int paragraph, int index)
{
    const QTextBlock block = document()->findBlockByNumber(std::max(0, paragraph));
    const int position = block.isValid() ? block.position() + std::clamp(index, 0, block.length() - 1)
                                         : document()->characterCount() - 1;
    m_savedPosition = position;
    QTextCursor cursor = textCursor();
    cursor.setPosition(position);
    setTextCursor(cursor);
}

// A null line, or one that is not a CLine, makes this do nothing.
void CCommandLine::sendKey(int key, int modifiers)
{
    if (auto* line = dynamic_cast<CommandSet::CLine*>(m_line))
        line->keyPressed(key, modifiers);
}

void CCommandLine::typeText(const QString& text)
{
    const QByteArray keys = text.toLatin1();
    // By way of unsigned char, so that a byte such as 0xE9 arrives as 233 and not as -23.
    for (const char key : keys)
        sendKey(static_cast<unsigned char>(key), 0);
}

void CCommandLine::paste()
{
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isNull() || !m_line || !m_inputEnabled)
        return;
    // Line ends run the pasted commands one after the other.
    QString keys = text;
    // Pairs go first: replacing \n alone would turn \r\n into two returns and send an empty
    // command. "en\r\nconf t\n" becomes "en\rconf t\r".
    keys.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    keys.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    typeText(keys);
}

// Copies and removes nothing, since only the line's output changes the screen.
void CCommandLine::cut()
{
    copy();
}

// QTextEdit's own paste arrives here; it is sent as keys instead of being put into the document.
void CCommandLine::insertFromMimeData(const QMimeData*)
{
    paste();
}

namespace {

// The character a key stands for at the terminal; -1 for a key that is none (a bare modifier, F1).
int terminalCharacter(const QKeyEvent* event)
{
    const int key = event->key();
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (control) {
        // The low five bits of the letter: Ctrl+C gives 67 & 31 = 3. Shift makes no difference, as
        // key() is the same for both cases.
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return (key - Qt::Key_A + 'A') & 0x1F;
        switch (key) {
        case Qt::Key_AsciiCircum:
        case Qt::Key_6:
            return 30;
        case Qt::Key_BracketLeft:
            return 27;
        case Qt::Key_Backslash:
            return 28;
        case Qt::Key_BracketRight:
            return 29;
        case Qt::Key_Underscore:
            return 31;
        default:
            // Other Control combinations go on to the common keys, so Ctrl+Return is still a
            // return.
            break;
        }
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return '\r';
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return '\t';
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Delete:
        return 127;
    default:
        break;
    }
    const QString text = event->text();
    if (text.isEmpty())
        return -1;
    // A character outside Latin-1 becomes 0 here and is therefore treated as no character.
    const char character = text.at(0).toLatin1();
    return character == 0 ? -1 : static_cast<unsigned char>(character);
}

} // namespace

void CCommandLine::keyPressEvent(QKeyEvent* event)
{
    if (!m_inputEnabled) {
        // Lets the parent widget have the key.
        event->ignore();
        return;
    }
    // QTextEdit's handler is never called, so keys do not edit the text directly.
    event->accept();
    const int character = terminalCharacter(event);
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (character >= 0) {
        emit keyPress(static_cast<char>(character), control);
        sendKey(character, control ? CommandSet::Key::kCtrl : 0);
        return;
    }
    int code = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        code = CommandSet::Key::kArrowLeft;
        break;
    case Qt::Key_Up:
        code = CommandSet::Key::kArrowUp;
        break;
    case Qt::Key_Right:
        code = CommandSet::Key::kArrowRight;
        break;
    case Qt::Key_Down:
        code = CommandSet::Key::kArrowDown;
        break;
    default:
        return;
    }
    emit arrowPress(static_cast<char>(code));
    // Arrows have no character: the key is 0 and the arrow's code takes the modifier's place.
    sendKey(0, code);
}

bool CCommandLine::event(QEvent* event)
{
    // Compared as int because the terminal's own event numbers are not names of QEvent::Type.
    // These events carry no data; the two that do go on to customEvent().
    switch (static_cast<int>(event->type())) {
    case eToEndEvent:
        toEnd();
        return true;
    case eDeleteCurrentEvent:
        deleteCurrent();
        return true;
    case eBackSpaceEvent:
        backSpace();
        return true;
    case eMoveRightEvent:
        moveRight();
        return true;
    case eMoveLeftEvent:
        moveLeft();
        return true;
    case eClearScreenEvent:
        clearScreen();
        return true;
    case QEvent::ShortcutOverride:
        // Every key, Control combinations included, goes to the line rather than to a shortcut.
        if (m_inputEnabled) {
            // Accepting makes Qt deliver the combination as an ordinary key press.
            event->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return QTextEdit::event(event);
}

void CCommandLine::customEvent(QEvent* event)
{
    if (static_cast<int>(event->type()) == eUpdateCliOutputEvent)
        output(static_cast<CUpdateCLIOutputEvent*>(event)->text());
    else if (static_cast<int>(event->type()) == eUpdateColorEvent) {
        auto* colour = static_cast<CUpdateColorEvent*>(event);
        textColor(colour->red(), colour->green(), colour->blue());
    }
}

// The caller deletes the returned menu. Copy is greyed out unless text is selected.
QMenu* CCommandLine::createPopupMenu(const QPoint&)
{
    // Only Copy, and Paste where keys are taken: the terminal's text is never edited in place.
    auto* menu = new QMenu(this);
    QAction* copyAction = menu->addAction(tr("Copy"), this, &QTextEdit::copy);
    copyAction->setEnabled(textCursor().hasSelection());
    if (m_inputEnabled && m_line)
        menu->addAction(tr("Paste"), this, &CCommandLine::paste);
    return menu;
}

void CCommandLine::contextMenuEvent(QContextMenuEvent* event)
{
    // exec() returns when the menu closes, and the pointer then deletes it; otherwise each right
    // click would leave a menu behind as a child of the widget.
    std::unique_ptr<QMenu> menu(createPopupMenu(event->pos()));
    menu->exec(event->globalPos());
}
