#pragma once

#include "documents/Prompt.h"
#include "gui/shell/GuiSeam.h"

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtGui/QPalette>

#include <deque>
#include <map>
#include <string>
#include <vector>

class QWidget;
namespace Device {
class CDeviceDescriptor;
}

class QColor;
class QImage;
class QRect;

namespace GuiKit {

// Once per process: the widget application (offscreen), the options in a scratch folder and the engine
// started with the program's own start-up hooks.
void startOnce();
// A fresh empty folder for saved files.
QString scratchFolder();
// The first registered model of the type code.
Device::CDeviceDescriptor* firstModel(int typeCode);
// The distinct colours of every step-th pixel in both directions: a blank window shows one or two.
int colourCount(const QImage& image, int step = 3);
// The mean colour of a rectangle of the picture (invalid when the rectangle lies outside it).
QColor meanOf(const QImage& image, const QRect& rect);
// Saves the picture where the environment variable names, when it names a place; false when that fails.
bool saveWhereAsked(const QImage& image, const char* variable);

// What a test can change for the whole process: the options store and its file, the application's and the
// tool tips' fonts and palettes, the style, an override cursor and the command log's switch. Each test gives
// them back as it found them, so that none depends on the tests run before it; a check run after every test
// fails one that does not, and puts them back.
class CProgramState
{
public:
    static CProgramState now();
    // What differs from `before`, a phrase each; empty when nothing does.
    QStringList changedSince(const CProgramState& before) const;
    void restore() const;

private:
    static QString optionsPath();

    QString m_options; // the store, as its file holds it
    bool m_challengeMode = false;
    bool m_optionsFileExists = false;
    QByteArray m_optionsFile;
    QString m_applicationFont;
    QString m_toolTipFont;
    QPalette m_applicationPalette;
    QPalette m_toolTipPalette;
    QString m_style;
    int m_toolTipDelay = 0;
    bool m_overrideCursor = false;
    bool m_commandLog = false;
};

// Puts the process back as it was when this was made, when it goes: a fixture member for tests that change it.
class CKeptProgramState
{
public:
    ~CKeptProgramState() { m_state.restore(); }

private:
    const CProgramState m_state = CProgramState::now();
};

// Answers the prompt's questions from a queue (the escape answer when empty) and records what it was told.
// A question whose text `answersTo` holds gets that answer instead, each time it is asked, and leaves the queue
// as it is: for questions whose order follows a walk with no order of its own (the selection's).
class CRecordingPrompt : public CPrompt
{
public:
    CRecordingPrompt() { setPrompt(this); }
    ~CRecordingPrompt() override { setPrompt(nullptr); }
    int question(const QString& caption, const QString& text, const QStringList& buttons, int defaultButton,
        int escapeButton) override;
    void warning(const QString& caption, const QString& text) override;
    void critical(const QString& caption, const QString& text) override;
    // Recorded as a question, with the box's icon.
    int questionBox(EBoxKind kind, const QString& caption, const QString& text, const QStringList& buttons,
        int defaultButton, int escapeButton) override;

    struct CCall {
        std::string kind;
        QString caption;
        QString text;
        QStringList buttons;
        std::string box = "warning"; // a question's icon: "warning", "question" or "information"
    };
    std::vector<CCall> calls;
    std::deque<int> answers;
    std::map<QString, int> answersTo;
};

// File names, menu choices and information boxes from queues; sounds recorded.
class CRecordingSeam : public CGuiSeam
{
public:
    CRecordingSeam() { setGuiSeam(this); }
    ~CRecordingSeam() override { setGuiSeam(nullptr); }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&, const QList<QUrl>& = {}) override;
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override;
    // Chooses the entry named by the front of `menuChoices` (an empty text or none dismisses the menu).
    int popupMenu(const QStringList& entries, const QPoint& screenPoint, const QList<QPixmap>& pictures = {},
        const QString& name = {}) override;
    void playSound(const QString& file) override { sounds.push_back(file); }
    void information(QWidget*, const QString& caption, const QString& text) override
    {
        informations.push_back(caption + QStringLiteral(": ") + text);
    }
    // Kept with the information boxes (the one-button boxes the user was told) and on its own.
    void warning(QWidget*, const QString& caption, const QString& text) override
    {
        informations.push_back(caption + QStringLiteral(": ") + text);
        warnings.push_back(caption + QStringLiteral(": ") + text);
    }

    // Answers with the front of `boxAnswers`, or the box's first button when it is empty.
    int messageBox(QWidget*, EMessageIcon icon, const QString& caption, const QString& text,
        const QList<int>& buttons) override
    {
        boxes.push_back({ icon, caption, text, buttons });
        if (boxAnswers.empty())
            return buttons.isEmpty() ? 0 : buttons.front();
        const int answer = boxAnswers.front();
        boxAnswers.pop_front();
        return answer;
    }

    // Answers with the front of `textAnswers` (an empty queue cancels), recording each caption and label.
    QString textInput(QWidget*, const QString& caption, const QString& label, bool password, bool* ok) override
    {
        textQuestions.push_back(caption + QStringLiteral(": ") + label);
        textMasked.push_back(password);
        *ok = !textAnswers.empty();
        if (!*ok)
            return QString();
        const QString answer = textAnswers.front();
        textAnswers.pop_front();
        return answer;
    }
    // Accepted with the printer writing a PDF to `printFile`; cancelled when it is empty.
    bool printSetup(QPrinter* printer, QWidget*) override;
    // The front of `colours`; invalid (cancelled) when it is empty.
    QColor chooseColour(const QColor&) override
    {
        if (colours.empty())
            return QColor();
        const QColor chosen = colours.front();
        colours.pop_front();
        return chosen;
    }
    void playSoundFile(const QString& path, int loops) override { soundFiles.push_back({ path, loops }); }
    // Records the address; answers `viewerStarts`, as the desktop answers whether it found a viewer.
    bool openUrl(const QUrl& url) override
    {
        openedUrls.push_back(url);
        return viewerStarts;
    }
    bool viewerStarts = true;

    struct CBox {
        EMessageIcon icon;
        QString caption;
        QString text;
        QList<int> buttons;
    };
    std::vector<CBox> boxes;
    std::deque<int> boxAnswers;
    std::deque<QString> fileNames;
    // The filter of each file dialog asked, open or save.
    std::vector<QString> fileFilters;
    // The name each save dialog offered, as its start.
    std::vector<QString> saveStarts;
    // The start folder and the side bar's added places of each open dialog asked.
    std::vector<QString> openFolders;
    std::vector<QList<QUrl>> openPlaces;
    std::deque<QString> menuChoices;
    std::vector<QStringList> menus;
    std::vector<QList<QPixmap>> menuPictures;
    std::vector<QString> menuNames;
    std::vector<QString> sounds;
    // "caption: text" of every one-button box, information or warning, in order.
    std::vector<QString> informations;
    std::deque<QString> textAnswers;
    std::vector<QString> textQuestions;
    std::vector<bool> textMasked;
    std::deque<QColor> colours;
    QString printFile;
    int printSetups = 0;
    std::vector<std::pair<QString, int>> soundFiles;
    std::vector<QUrl> openedUrls;
    std::vector<QString> warnings;

private:
    // The front of `fileNames` (cancelled when none is left), the filter recorded.
    QString nextFileName(const QString& filter);
};

} // namespace GuiKit
