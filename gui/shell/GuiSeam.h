#pragma once

#include "documents/Prompt.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtGui/QColor>
#include <QtGui/QPixmap>

class QPrinter;
class QWidget;

// The button codes of the program's message boxes.
namespace MessageButton {
constexpr int NoButton = 0;
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Yes = 3;
constexpr int No = 4;
constexpr int Abort = 5;
constexpr int Retry = 6;
constexpr int Ignore = 7;
// Marks a caller may add to a code; they choose nothing themselves.
constexpr int Default = 0x100;
constexpr int Escape = 0x200;
constexpr int CodeMask = 0xff;
} // namespace MessageButton

enum class EMessageIcon { eQuestion, eCritical, eInformation, eWarning };

// The questions the windows put to the user beyond the documents' prompt: file names, pop-up menus and the
// sounds. The program shows real dialogs; tests install their own answers and records.
class CGuiSeam
{
public:
    virtual ~CGuiSeam() = default;

    // Empty: cancelled. `places`: folders the dialog offers in its side bar, besides its own.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
        const QString& filter, const QList<QUrl>& places = {});
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& start,
        const QString& filter);
    // Pops up the entries at the screen point, each with its picture when one is given (a null picture: none);
    // the index of the one chosen, -1 when dismissed.
    virtual int popupMenu(const QStringList& entries, const QPoint& screenPoint, const QList<QPixmap>& pictures = {},
        const QString& name = {});
    // A sound file (relative to the application directory), played only when the options have sounds on.
    virtual void playSound(const QString& file);
    // An information box with one OK button.
    virtual void information(QWidget* parent, const QString& caption, const QString& text);
    // A warning box with one OK button.
    virtual void warning(QWidget* parent, const QString& caption, const QString& text);
    // A box with the buttons of those codes (none: OK alone); the code of the one pressed, 0 when the box
    // was dismissed without a button to stand for that.
    virtual int messageBox(QWidget* parent, EMessageIcon icon, const QString& caption, const QString& text,
        const QList<int>& buttons);
    // A one-line text question (masked when `password`); `ok` false when cancelled.
    virtual QString textInput(QWidget* parent, const QString& caption, const QString& label, bool password,
        bool* ok);
    // The system print dialog for the printer; false when cancelled.
    virtual bool printSetup(QPrinter* printer, QWidget* parent);
    // The system colour dialog; an invalid colour when cancelled.
    virtual QColor chooseColour(const QColor& initial);
    // A wave file of the user's own (an absolute path), played `loops` times, whatever the options say.
    virtual void playSoundFile(const QString& path, int loops);
    // Hands a web address or a local file to the desktop's viewer for it; false when no viewer could be started.
    virtual bool openUrl(const QUrl& url);
};

// The installed seam; never null (the real dialogs until a test installs its own). The caller keeps
// ownership; null puts the real one back. Through it, as through the documents' prompt, the window that had
// the keyboard when a box or dialog opened has it again when that has gone.
CGuiSeam* guiSeam();
void setGuiSeam(CGuiSeam* seam);

// Brings the window forward with the keyboard: a tool window is given it neither when it is shown nor when a
// box over it goes (the window manager gives it to the main window instead).
void giveKeyboard(QWidget* window);

// The documents' prompt shown as message boxes; every caption gets " -- Corvalumenix 4.11" unless it has it.
class CMessageBoxPrompt : public CPrompt
{
public:
    int question(const QString& caption, const QString& text, const QStringList& buttons, int defaultButton,
        int escapeButton) override;
    void warning(const QString& caption, const QString& text) override;
    void critical(const QString& caption, const QString& text) override;
    int questionBox(EBoxKind kind, const QString& caption, const QString& text, const QStringList& buttons,
        int defaultButton, int escapeButton) override;
};

// (text, kind): 0 a question with OK and Cancel (1, 2), 1 an error with OK and the error sound, 2 information
// with OK; any other kind shows nothing and answers 0.
int showMessage(const QString& text, int kind, QWidget* parent = nullptr);

// (text, parent, caption, buttons): the question, error and information boxes with the caller's caption
// and button codes (MessageButton); each answers the code of the button pressed. The error box plays the
// error sound first.
int showQuestionBox(const QString& text, QWidget* parent, const QString& caption, int button0,
    int button1 = MessageButton::NoButton, int button2 = MessageButton::NoButton);
int showErrorBox(const QString& text, QWidget* parent, const QString& caption, int button0 = MessageButton::Ok,
    int button1 = MessageButton::NoButton, int button2 = MessageButton::NoButton);
int showInformationBox(const QString& text, QWidget* parent, const QString& caption,
    int button0 = MessageButton::Ok, int button1 = MessageButton::NoButton, int button2 = MessageButton::NoButton);

// Process-wide texts of the shell.
QString applicationBanner();
QString messageSuppressionToken();

// Opens a web address ("http://...") or a local file with the desktop's viewer, through the seam; false when
// no viewer could be started.
bool openWithShell(const QString& pathOrAddress);

// Plays the sound through the seam when the preferences have sounds on.
void playOptionSound(const QString& file);

// How long the mouse rests before a tool tip shows, for the whole application (the start-up sets 500 ms).
void setToolTipWakeUpDelay(int milliseconds);
