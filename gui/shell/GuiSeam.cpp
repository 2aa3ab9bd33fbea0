/*
 * Routes dialogs, menus, sounds and desktop calls through one replaceable object. guiSeam()
 * returns a wrapper that forwards each call to the installed seam, or to the Qt implementation at
 * the top when none is installed, and gives the keyboard back after a box or file dialog. A
 * similar wrapper for the documents' prompt is registered while the program's static objects are
 * set up. The free functions near the end build on these two paths: they turn button codes into a
 * list, play the error sound when sounds are on, and choose between address and local path.
 */
#include "gui/shell/GuiSeam.h"

#include "documents/Options.h"
#include "engine/catalogue/Names.h"
#include "engine/catalogue/TranslationDB.h"
#include "gui/shell/FileDialogStart.h"
#include "gui/shell/SoundBank.h"

#include <QtCore/QDebug>
#include <QtCore/QLoggingCategory>
#include <QtCore/QThread>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QApplication>
#include <QtPrintSupport/QPrintDialog>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QPushButton>

namespace {

CGuiSeam g_realSeam;
CGuiSeam* g_seam = nullptr;

QString withSuffix(const QString& caption)
{
    // A caption that already ends with the suffix is returned as it is, so passing one through
    // twice does not double it.
    const QString suffix = QStringLiteral(" -- Corvalumenix 4.11");
    return caption.endsWith(suffix) ? caption : caption + suffix;
}

QMessageBox::StandardButton standardButton(int code)
{
    // NoButton doubles as the answer for an unknown code; buttonCodes() and messageBox() both
    // leave such codes out.
    switch (code) {
    case MessageButton::Ok: return QMessageBox::Ok;
    case MessageButton::Cancel: return QMessageBox::Cancel;
    case MessageButton::Yes: return QMessageBox::Yes;
    case MessageButton::No: return QMessageBox::No;
    case MessageButton::Abort: return QMessageBox::Abort;
    case MessageButton::Retry: return QMessageBox::Retry;
    case MessageButton::Ignore: return QMessageBox::Ignore;
    default: return QMessageBox::NoButton;
    }
}

// The codes the caller named, in order, with their marks, without unknown codes and repeats; OK when none
// is left.
QList<int> buttonCodes(int button0, int button1, int button2)
{
    // Two lists run side by side: plain finds repeats whatever their marks, codes keeps the marks
    // for messageBox(). Yes with Default, No with Escape and a second Yes give two entries; the
    // second Yes is dropped together with any marks of its own.
    QList<int> codes;
    QList<int> plain;
    for (const int button : { button0, button1, button2 }) {
        const int code = button & MessageButton::CodeMask;
        if (standardButton(code) != QMessageBox::NoButton && !plain.contains(code)) {
            plain.push_back(code);
            codes.push_back(button & (MessageButton::CodeMask | MessageButton::Default | MessageButton::Escape));
        }
    }
    if (codes.isEmpty())
        codes.push_back(MessageButton::Ok);
    return codes;
}

} // namespace

QString CGuiSeam::openFileName(
    QWidget* parent, const QString& caption, const QString& folder, const QString& filter, const QList<QUrl>& places)
{
    QFileDialog dialog(parent, caption, FileDialogStart::startFor(folder), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The desktop's own dialog has no room for the program's places, and a page tells students to click them.
    if (!places.isEmpty())
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Taken before the places are added, so that the same list can be put back after the dialog
    // has closed.
    const QList<QUrl> own = dialog.sidebarUrls();
    QList<QUrl> sideBar = own;
    for (const QUrl& place : places)
        if (!sideBar.contains(place))
            sideBar.push_back(place);
    dialog.setSidebarUrls(sideBar);
    // A cancelled dialog gives an empty string, which remember() ignores, so the folder of the
    // last real answer stays.
    const QString chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
        ? dialog.selectedFiles().front()
        : QString();
    // The dialog keeps its side bar in the user's settings when it goes: the places stay this dialog's.
    dialog.setSidebarUrls(own);
    FileDialogStart::remember(chosen);
    return chosen;
}

QString CGuiSeam::saveFileName(QWidget* parent, const QString& caption, const QString& start, const QString& filter)
{
    const QString chosen = QFileDialog::getSaveFileName(parent, caption, FileDialogStart::startFor(start), filter);
    FileDialogStart::remember(chosen);
    return chosen;
}

QString CGuiSeam::textInput(QWidget* parent, const QString& caption, const QString& label, bool password, bool* ok)
{
    // The field starts empty. An empty result may be a real answer, so callers tell it from Cancel
    // by ok.
    return QInputDialog::getText(parent, caption, label, password ? QLineEdit::Password : QLineEdit::Normal,
        QString(), ok);
}

bool CGuiSeam::printSetup(QPrinter* printer, QWidget* parent)
{
    // On acceptance the dialog has written the user's choices into the printer; printing itself is
    // left to the caller.
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

QColor CGuiSeam::chooseColour(const QColor& initial)
{
    // Cancel gives an invalid colour, so the caller has to test isValid() before using the result.
    return QColorDialog::getColor(initial);
}

int CGuiSeam::popupMenu(
    const QStringList& entries, const QPoint& screenPoint, const QList<QPixmap>& pictures, const QString& name)
{
    QMenu menu;
    menu.setObjectName(name);
    for (int i = 0; i < entries.size(); ++i) {
        QAction* entry = menu.addAction(entries[i]);
        // The index travels with the action, so the answer does not depend on the text and two
        // entries with the same text stay distinct.
        entry->setData(i);
        if (i < pictures.size() && !pictures[i].isNull())
            entry->setIcon(QIcon(pictures[i]));
    }
    // Blocks until the menu closes. A menu dismissed without a choice gives a null action and so
    // -1, while 0 is the first entry.
    QAction* chosen = menu.exec(screenPoint);
    return chosen ? chosen->data().toInt() : -1;
}

namespace {

// The process's sounds; null without an application.
Sound::CSoundBank* soundBank()
{
    if (!QCoreApplication::instance())
        return nullptr;
    // The bank's effects go with the application, before the audio back end does.
    static QPointer<QObject> holder;
    static Sound::CSoundBank* bank = nullptr;
    // The holder is a child of the application and dies with it; the QPointer then reads null, so
    // a second application in the same process gets a new bank instead of a deleted one. The
    // destroyed handler deletes the bank at that moment.
    if (!holder) {
        holder = new QObject(QCoreApplication::instance());
        bank = new Sound::CSoundBank;
        QObject::connect(holder, &QObject::destroyed, [] {
            delete bank;
            bank = nullptr;
        });
    }
    return bank;
}

} // namespace

void CGuiSeam::playSound(const QString& file)
{
    // Without an application there is no bank, and the call does nothing.
    if (Sound::CSoundBank* bank = soundBank())
        bank->play(file);
}

void CGuiSeam::playSoundFile(const QString& path, int loops)
{
    if (Sound::CSoundBank* bank = soundBank())
        bank->playFile(path, loops);
}

namespace {

// The QtWarningMsg threshold keeps this category's debug lines off by default. The logging rule
// cx.gui.shell.desktop.debug=true shows them.
Q_LOGGING_CATEGORY(lcDesktop, "cx.gui.shell.desktop", QtWarningMsg)

QtMessageHandler g_passedOn = nullptr;
QStringList* g_desktopSays = nullptr;

// What the GUI thread is told while the desktop looks for a viewer; other threads' messages go on as usual.
void keepDesktopMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // A message handler serves the whole process and may be called on any thread. The list has no
    // lock, so only the GUI thread appends to it.
    if (g_desktopSays && QThread::currentThread() == QCoreApplication::instance()->thread())
        g_desktopSays->push_back(text);
    else if (g_passedOn)
        g_passedOn(type, context, text);
}

} // namespace

bool CGuiSeam::openUrl(const QUrl& url)
{
    // A machine without a viewer ("Unable to detect a launcher for ...") is answered by the caller, with the
    // program's own window: what the desktop says while it looks goes to the debug log, not the terminal.
    QStringList said;
    // Set before the handler is installed, so that the handler finds the list from its first
    // message on. The list is a local of this call, hence the pointer is cleared again before
    // returning.
    g_desktopSays = &said;
    g_passedOn = qInstallMessageHandler(keepDesktopMessage);
    const bool started = QDesktopServices::openUrl(url);
    // The former handler comes back before the kept lines are logged. Otherwise they would be
    // appended to the very list being read below.
    qInstallMessageHandler(g_passedOn);
    g_desktopSays = nullptr;
    g_passedOn = nullptr;
    for (const QString& line : said)
        qCDebug(lcDesktop).noquote() << line;
    return started;
}

void CGuiSeam::information(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox::information(parent, caption, text);
}

void CGuiSeam::warning(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox::warning(parent, caption, text);
}

int CGuiSeam::messageBox(
    QWidget* parent, EMessageIcon icon, const QString& caption, const QString& text, const QList<int>& buttons)
{
    const QMessageBox::Icon shown = icon == EMessageIcon::eQuestion ? QMessageBox::Question
        : icon == EMessageIcon::eCritical                         ? QMessageBox::Critical
        : icon == EMessageIcon::eWarning                          ? QMessageBox::Warning
                                                                  : QMessageBox::Information;
    QMessageBox box(shown, caption, text, QMessageBox::NoButton, parent);
    // A code may carry the default and escape marks; the box's buttons are the plain codes.
    QPushButton* defaultButton = nullptr;
    QAbstractButton* escapeButton = nullptr;
    for (const int marked : buttons) {
        // The marks are cut off before the lookup, since a code with Default or Escape still in it
        // would match no case and its button would be missing.
        const QMessageBox::StandardButton kind = standardButton(marked & MessageButton::CodeMask);
        if (kind == QMessageBox::NoButton)
            continue;
        QPushButton* made = box.addButton(kind);
        // Yes and No take their texts from the program's translation database; the other buttons
        // keep Qt's own.
        if (kind == QMessageBox::Yes || kind == QMessageBox::No)
            made->setText(CTranslationDB::instance()->text(kind == QMessageBox::Yes ? Names::kYes : Names::kNo));
        // The first button made is the default until a marked one replaces it. For Yes and No with
        // Default, Yes is chosen first and No then takes over; of two marked buttons the later
        // wins.
        if ((marked & MessageButton::Default) || !defaultButton)
            defaultButton = made;
        if (marked & MessageButton::Escape)
            escapeButton = made;
    }
    if (defaultButton)
        box.setDefaultButton(defaultButton);
    // Without a marked button, Qt applies its own rule for what Escape presses.
    if (escapeButton)
        box.setEscapeButton(escapeButton);
    box.exec();
    // If the box was closed without a button there is no clicked one, and this yields NoButton.
    const auto pressed = box.standardButton(box.clickedButton());
    // Answers with the plain code: a pressed No that was passed with Escape comes back as No
    // alone. The test against NoButton is needed because unknown codes map to it too, and one in
    // the list would otherwise match a box closed without a button.
    for (const int marked : buttons)
        if (pressed != QMessageBox::NoButton && standardButton(marked & MessageButton::CodeMask) == pressed)
            return marked & MessageButton::CodeMask;
    return MessageButton::NoButton;
}

void giveKeyboard(QWidget* window)
{
    // Raising only changes the stacking; activating is what asks for the keyboard focus. Both are
    // needed for a window that lies behind another.
    window->raise();
    window->activateWindow();
}

namespace {

// Made before a box opens, it gives the keyboard back, when the box has gone, to the window that had it; that
// window's focus widget has it again with the window. A device window is a tool window: after a box over it
// the window manager activates the main window, whose workspace would then take the letters typed next.
class CKeyboardReturn
{
public:
    // Widgets may be asked only on the GUI thread of a QApplication. Elsewhere the window stays
    // null, and the destructor then does nothing.
    CKeyboardReturn()
        : m_window(onGuiThread() ? QApplication::activeWindow() : nullptr)
    {
    }
    ~CKeyboardReturn()
    {
        // Nothing is done for a window that was deleted or hidden while the box was open, nor for
        // one that is active already.
        if (m_window && m_window->isVisible() && QApplication::activeWindow() != m_window)
            giveKeyboard(m_window);
    }
    // Not copyable: each copy would give the keyboard back again at its own end.
    CKeyboardReturn(const CKeyboardReturn&) = delete;
    CKeyboardReturn& operator=(const CKeyboardReturn&) = delete;

private:
    static bool onGuiThread()
    {
        // The cast fails for a missing application and for one without widgets, so the thread is
        // compared only when an instance exists.
        return qobject_cast<QApplication*>(QCoreApplication::instance())
            && QThread::currentThread() == QCoreApplication::instance()->thread();
    }
    // A QPointer, because the window may be deleted while the box runs its event loop; it then
    // reads null.
    QPointer<QWidget> m_window;
};

CGuiSeam* installedSeam()
{
    // Looked up at each call, so a seam installed later also serves callers that kept the pointer
    // from guiSeam().
    return g_seam ? g_seam : &g_realSeam;
}

// The installed seam, each box and dialog of it in a keyboard return. Menus, sounds and the desktop's viewer
// leave the keyboard as they find it: a viewer started keeps it.
class CReturningSeam final : public CGuiSeam
{
public:
    QString openFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
        const QList<QUrl>& places) override
    {
        // Has to be a named object: it lives to the end of the method and so acts after the dialog
        // has closed. An unnamed temporary would be gone before the dialog opened.
        const CKeyboardReturn back;
        // Forwards to installedSeam(), not guiSeam(), which would return this wrapper again and
        // recurse without end.
        return installedSeam()->openFileName(parent, caption, folder, filter, places);
    }
    QString saveFileName(QWidget* parent, const QString& caption, const QString& start, const QString& filter) override
    {
        const CKeyboardReturn back;
        return installedSeam()->saveFileName(parent, caption, start, filter);
    }
    int popupMenu(const QStringList& entries, const QPoint& screenPoint, const QList<QPixmap>& pictures,
        const QString& name) override
    {
        return installedSeam()->popupMenu(entries, screenPoint, pictures, name);
    }
    void playSound(const QString& file) override { installedSeam()->playSound(file); }
    void information(QWidget* parent, const QString& caption, const QString& text) override
    {
        const CKeyboardReturn back;
        installedSeam()->information(parent, caption, text);
    }
    void warning(QWidget* parent, const QString& caption, const QString& text) override
    {
        const CKeyboardReturn back;
        installedSeam()->warning(parent, caption, text);
    }
    int messageBox(QWidget* parent, EMessageIcon icon, const QString& caption, const QString& text,
        const QList<int>& buttons) override
    {
        const CKeyboardReturn back;
        return installedSeam()->messageBox(parent, icon, caption, text, buttons);
    }
    QString textInput(QWidget* parent, const QString& caption, const QString& label, bool password, bool* ok) override
    {
        const CKeyboardReturn back;
        return installedSeam()->textInput(parent, caption, label, password, ok);
    }
    bool printSetup(QPrinter* printer, QWidget* parent) override
    {
        const CKeyboardReturn back;
        return installedSeam()->printSetup(printer, parent);
    }
    QColor chooseColour(const QColor& initial) override
    {
        const CKeyboardReturn back;
        return installedSeam()->chooseColour(initial);
    }
    void playSoundFile(const QString& path, int loops) override { installedSeam()->playSoundFile(path, loops); }
    bool openUrl(const QUrl& url) override { return installedSeam()->openUrl(url); }
};

CReturningSeam g_returningSeam;

// The documents' installed prompt, each box of it in a keyboard return.
class CReturningPrompt final : public CPrompt
{
public:
    int question(const QString& caption, const QString& text, const QStringList& buttons, int defaultButton,
        int escapeButton) override
    {
        const CKeyboardReturn back;
        return installedPrompt()->question(caption, text, buttons, defaultButton, escapeButton);
    }
    void warning(const QString& caption, const QString& text) override
    {
        const CKeyboardReturn back;
        installedPrompt()->warning(caption, text);
    }
    void critical(const QString& caption, const QString& text) override
    {
        const CKeyboardReturn back;
        installedPrompt()->critical(caption, text);
    }
    int questionBox(EBoxKind kind, const QString& caption, const QString& text, const QStringList& buttons,
        int defaultButton, int escapeButton) override
    {
        const CKeyboardReturn back;
        return installedPrompt()->questionBox(kind, caption, text, buttons, defaultButton, escapeButton);
    }
};

// Defined ahead of the constant below, whose initialiser registers it: initialisers within one
// source file run in order of definition, so the prompt is constructed before its address is
// passed on.
CReturningPrompt g_returningPrompt;
// With the shell, whichever prompt the program or a test installs.
[[maybe_unused]] const bool g_promptFramed = (setPromptFrame(&g_returningPrompt), true);

} // namespace

CGuiSeam* guiSeam()
{
    return &g_returningSeam;
}

void setGuiSeam(CGuiSeam* seam)
{
    // Only the pointer is stored. The seam stays the caller's and has to live until another is
    // set; null brings the Qt implementation back.
    g_seam = seam;
}

int CMessageBoxPrompt::question(
    const QString& caption, const QString& text, const QStringList& buttons, int defaultButton, int escapeButton)
{
    return questionBox(EBoxKind::eWarning, caption, text, buttons, defaultButton, escapeButton);
}

int CMessageBoxPrompt::questionBox(EBoxKind kind, const QString& caption, const QString& text,
    const QStringList& buttons, int defaultButton, int escapeButton)
{
    const QMessageBox::Icon icon = kind == EBoxKind::eQuestion ? QMessageBox::Question
        : kind == EBoxKind::eInformation                       ? QMessageBox::Information
                                                               : QMessageBox::Warning;
    QMessageBox box(icon, withSuffix(caption), text, QMessageBox::NoButton, QApplication::activeWindow());
    // Holds the buttons in the caller's order, so a position here is the index to return. They all
    // get the same action role, from which Qt cannot tell an escape button; with several buttons,
    // Escape works only through escapeButton.
    QList<QAbstractButton*> made;
    for (const QString& label : buttons)
        made.push_back(box.addButton(label, QMessageBox::ActionRole));
    // An index outside the list, such as -1, means that no button is named, and the box keeps Qt's
    // choice. The cast holds because addButton() with a text makes a QPushButton.
    if (defaultButton >= 0 && defaultButton < made.size())
        box.setDefaultButton(static_cast<QPushButton*>(made[defaultButton]));
    if (escapeButton >= 0 && escapeButton < made.size())
        box.setEscapeButton(made[escapeButton]);
    box.exec();
    const int index = made.indexOf(box.clickedButton());
    // A box closed without a known button counts as the escape answer. For three buttons with
    // escapeButton 2 that is 2; with -1 the caller gets -1.
    return index < 0 ? escapeButton : index;
}

void CMessageBoxPrompt::warning(const QString& caption, const QString& text)
{
    QMessageBox::warning(QApplication::activeWindow(), withSuffix(caption), text);
}

void CMessageBoxPrompt::critical(const QString& caption, const QString& text)
{
    QMessageBox::critical(QApplication::activeWindow(), withSuffix(caption), text);
}

int showMessage(const QString& text, int kind, QWidget* parent)
{
    switch (kind) {
    case 0:
        // The prompt answers with a button index from 0, this function with a number from 1: OK is
        // 0 + 1 = 1, Cancel 1 + 1 = 2. Escape counts as Cancel.
        return prompt()->questionBox(CPrompt::EBoxKind::eQuestion, QObject::tr("Question"), text,
                   { QObject::tr("OK"), QObject::tr("Cancel") }, 0, 1)
            + 1;
    case 1:
        // Played first, because the call that shows the box returns only when the box has been
        // closed.
        playOptionSound(QStringLiteral("/../Sounds/errorMsg.wav"));
        prompt()->critical(QObject::tr("Error"), text);
        return 1;
    case 2:
        guiSeam()->information(parent, QObject::tr("Information"), text);
        return 1;
    default:
        // An unknown kind shows nothing, and 0 sets it apart from the answers 1 and 2.
        return 0;
    }
}

int showQuestionBox(const QString& text, QWidget* parent, const QString& caption, int button0, int button1,
    int button2)
{
    // The result is a plain button code without marks, or NoButton when the box was closed without
    // a choice. This also holds for the error and information boxes below.
    return guiSeam()->messageBox(
        parent, EMessageIcon::eQuestion, caption, text, buttonCodes(button0, button1, button2));
}

int showErrorBox(const QString& text, QWidget* parent, const QString& caption, int button0, int button1, int button2)
{
    playOptionSound(QStringLiteral("/../Sounds/errorMsg.wav"));
    return guiSeam()->messageBox(
        parent, EMessageIcon::eCritical, caption, text, buttonCodes(button0, button1, button2));
}

int showInformationBox(const QString& text, QWidget* parent, const QString& caption, int button0, int button1,
    int button2)
{
    return guiSeam()->messageBox(
        parent, EMessageIcon::eInformation, caption, text, buttonCodes(button0, button1, button2));
}

QString applicationBanner()
{
    return QStringLiteral("Corvalumenix 4.11 by Halvo");
}

QString messageSuppressionToken()
{
    return QStringLiteral("!@#SurpressMessage!@#");
}

bool openWithShell(const QString& pathOrAddress)
{
    // A drive letter ("C:/...") is a path, not a scheme.
    const QUrl address(pathOrAddress);
    if (address.isValid() && address.scheme().size() > 1)
        return guiSeam()->openUrl(address);
    return guiSeam()->openUrl(QUrl::fromLocalFile(pathOrAddress));
}

void playOptionSound(const QString& file)
{
    // The option is read at each call, so switching sounds off takes effect with the next one.
    if (COptions::instance().isSoundOn())
        guiSeam()->playSound(file);
}

namespace {

// The platform's style with the tool-tip delay of the program.
class CToolTipDelayStyle : public QProxyStyle
{
public:
    explicit CToolTipDelayStyle(int delay)
        : m_delay(delay)
    {
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* data) const override
    {
        // Only the wake-up delay is answered here; other hints, such as how long a tip stays, come
        // from the wrapped style.
        if (hint == QStyle::SH_ToolTip_WakeUpDelay)
            return m_delay;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

private:
    int m_delay;
};

} // namespace

void setToolTipWakeUpDelay(int milliseconds)
{
    // The application takes ownership of the style, so it is not deleted here. A repeated call
    // replaces the whole style, not just the delay.
    QApplication::setStyle(new CToolTipDelayStyle(milliseconds));
}
