#pragma once

#include "documents/Prompt.h"

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtCore/QStringList>

class QWidget;

// The questions the windows put to the user beyond the documents' prompt: file names, pop-up menus and the
// sounds. The program shows real dialogs; tests install their own answers and records.
class CGuiSeam
{
public:
    virtual ~CGuiSeam() = default;

    // Empty: cancelled.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
        const QString& filter);
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& start,
        const QString& filter);
    // Pops up the entries at the screen point; the index of the one chosen, -1 when dismissed.
    virtual int popupMenu(const QStringList& entries, const QPoint& screenPoint);
    // A sound file (relative to the application directory), played only when the options have sounds on.
    virtual void playSound(const QString& file);
    // An information box with one OK button.
    virtual void information(QWidget* parent, const QString& caption, const QString& text);
};

// The installed seam; never null (the real dialogs until a test installs its own). The caller keeps
// ownership; null puts the real one back.
CGuiSeam* guiSeam();
void setGuiSeam(CGuiSeam* seam);

// The documents' prompt shown as message boxes; every caption gets " -- Corvalumenix 4.11" unless it has it.
class CMessageBoxPrompt : public CPrompt
{
public:
    int question(const QString& caption, const QString& text, const QStringList& buttons, int defaultButton,
        int escapeButton) override;
    void warning(const QString& caption, const QString& text) override;
    void critical(const QString& caption, const QString& text) override;
};

// (text, kind): 0 a question with OK and Cancel (1, 2), 1 an error with OK and the error sound, 2 information
// with OK; any other kind shows nothing and answers 0.
int showMessage(const QString& text, int kind, QWidget* parent = nullptr);

// Process-wide texts of the shell.
QString applicationBanner();
QString messageSuppressionToken();

// Plays the sound through the seam when the preferences have sounds on.
void playOptionSound(const QString& file);
