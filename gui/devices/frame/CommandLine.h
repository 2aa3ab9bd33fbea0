#pragma once

#include "cli/engine/DisplaySink.h"

#include <QtCore/QEvent>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QTextCharFormat>
#include <QtWidgets/QTextEdit>

#include <mutex>
#include <vector>

class QMenu;
namespace CommandSet {
class CConsoleLine;
}

class CCommandLine;

// Screen output travels to the terminal widgets as posted events; the type numbers are fixed.
enum ECommandLineEvent : int {
    eUpdateCliOutputEvent = 6701,
    eUpdateColorEvent = 6702,
    eToEndEvent = 7710,
    eDeleteCurrentEvent = 7711,
    eBackSpaceEvent = 7712,
    eMoveRightEvent = 7713,
    eMoveLeftEvent = 7714,
    eClearScreenEvent = 7715,
};

class CUpdateCLIOutputEvent : public QEvent
{
public:
    explicit CUpdateCLIOutputEvent(const QString& text)
        : QEvent(static_cast<QEvent::Type>(eUpdateCliOutputEvent))
        , m_text(text)
    {
    }
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

class CUpdateColorEvent : public QEvent
{
public:
    CUpdateColorEvent(int red, int green, int blue)
        : QEvent(static_cast<QEvent::Type>(eUpdateColorEvent))
        , m_red(red)
        , m_green(green)
        , m_blue(blue)
    {
    }
    int red() const { return m_red; }
    int green() const { return m_green; }
    int blue() const { return m_blue; }

private:
    int m_red;
    int m_green;
    int m_blue;
};

// A console line's display: the terminal widgets that show the line. The line calls it under its own lock,
// on whatever thread makes output; each operation becomes one posted event per widget. The widget list has a
// lock of its own, so that widgets join and leave while the scheduler thread writes.
class CCommandLineMediator : public CommandSet::CDisplaySink
{
public:
    explicit CCommandLineMediator(CCommandLine* first);

    void moveLeft() override;
    void moveRight() override;
    void backSpace() override;
    void deleteCurrent() override;
    void toEnd() override;
    void textColor(int red, int green, int blue) override;
    void output(const std::string& text) override;
    void clear() override;

    void addView(CCommandLine* view);
    void removeView(CCommandLine* view);
    bool isEmpty() const;
    CCommandLine* firstView() const;

private:
    void postToAll(int type);

    mutable std::mutex m_viewsMutex;
    std::vector<CCommandLine*> m_views; // not owned, in attach order
};

// The terminal of a console line: it shows the line's screen and hands every key to the line. It never edits
// its own text for a key: the echo comes back from the line as output. Output always goes to the saved
// position, wherever the user clicked.
class CCommandLine : public QTextEdit
{
    Q_OBJECT
public:
    CCommandLine(CommandSet::CConsoleLine* line, QWidget* parent, const char* name);
    ~CCommandLine() override;

    // "Courier New" 8 points, fixed pitch; the system's fixed-pitch font where that family is not found.
    static QFont terminalFont();

    // Types the text into the line, one key per character, without modifiers.
    void typeText(const QString& text);
    void setInputEnabled(bool enabled) { m_inputEnabled = enabled; }
    bool isInputEnabled() const { return m_inputEnabled; }
    CommandSet::CConsoleLine* line() const { return m_line; }
    // The terminal's context menu: Copy, and Paste where the widget takes keys. The caller owns it.
    QMenu* createPopupMenu(const QPoint& position);

public slots:
    void output(const QString& text);
    void moveLeft();
    void moveRight();
    void backSpace();
    void deleteCurrent();
    void toEnd();
    void clearScreen();
    void textColor(int red, int green, int blue);
    void paste();
    void cut();
    void setSavedCursorPosition(int paragraph, int index);

signals:
    void keyPress(char key, bool control);
    void arrowPress(char code);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void customEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    bool canInsertFromMimeData(const QMimeData*) const override { return false; }

private:
    void sendKey(int key, int modifiers);
    // Puts the cursor back at the saved position; after the operation, stores where it ended.
    void restoreCursor();
    void storeCursor();
    void attach();
    void detach();

    CommandSet::CConsoleLine* m_line; // not owned
    CCommandLineMediator* m_mediator = nullptr; // the last widget to leave deletes it
    int m_savedPosition = 0;
    bool m_inputEnabled = true;
    QTextCharFormat m_format;
};
