#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// The questions and messages that the documents put to the user. The GUI installs message boxes behind it
// (each caption then gets the product suffix that every box carries); tests install their own answers.
class CPrompt
{
public:
    virtual ~CPrompt() = default;

    // A warning box with the buttons in order; answers the index of the button chosen. Escape, closing the
    // box or no user at all answer `escapeButton`.
    virtual int question(const QString& caption, const QString& text, const QStringList& buttons,
        int defaultButton, int escapeButton)
        = 0;
    virtual void warning(const QString& caption, const QString& text) = 0;
    virtual void critical(const QString& caption, const QString& text) = 0;

    // The icon of a question's box.
    enum class EBoxKind { eWarning, eQuestion, eInformation };
    // The same question in a box of the kind; a prompt that draws no boxes answers it as `question`.
    virtual int questionBox(EBoxKind, const QString& caption, const QString& text, const QStringList& buttons,
        int defaultButton, int escapeButton)
    {
        return question(caption, text, buttons, defaultButton, escapeButton);
    }
};

// The installed prompt; never null: without one, questions get their escape answer and messages go to the
// log.
CPrompt* prompt();
// The caller keeps ownership; null puts the headless prompt back.
void setPrompt(CPrompt* prompt);
// The prompt that `setPrompt` installed, or the headless one.
CPrompt* installedPrompt();
// A prompt in front of the installed one, whichever that is, that passes each call on to `installedPrompt()`:
// the GUI's gives the keyboard back to the window that had it when a box goes. Null: none.
void setPromptFrame(CPrompt* frame);
