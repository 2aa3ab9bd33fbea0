#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtWidgets/QWidget>

class CAppWindow;
class QListWidget;
class QTextBrowser;
class QToolButton;

// The help pages beside the program, in the user's language where there are pages for it.
// The folder "../help/<language>/" of the application directory, the language being the options' language
// file without its extension; "../help/default/" when that folder is missing. Ends with "/".
QString helpDirectory();
// The folder of the labs' saved networks: "labs" of the help folder, else that of "../help/default/". No
// "/" at the end.
QString labsDirectory();
// Opens the page of the help folder ("index.htm") with the desktop's viewer; where none can be started, in
// the program's own help window.
void openHelpPage(const QString& page);

// The program's own help viewer: the page, back, forward, home (the contents page) and the contents list,
// which holds the pages the contents page lists, in its order.
class CHelpWindow : public QWidget
{
public:
    explicit CHelpWindow(QWidget* parent = nullptr);
    // A page of the help folder, by its absolute path; a missing page says so in the window.
    void showPage(const QString& path);
    // Reads the contents list again from the folder's contents page.
    void fillContents();

    QTextBrowser* browser() const { return m_browser; }
    QListWidget* contents() const { return m_contents; }

private:
    void follow(const QUrl& link);
    void showPicturesAtTheirSize();

    QTextBrowser* m_browser;
    QListWidget* m_contents;
    QToolButton* m_back;
    QToolButton* m_forward;
    QToolButton* m_home;
};

// The one help window, made at its first use (a child window of the main window when there is one); null
// before that.
CHelpWindow* helpWindow();

// An activity whose author locked the logical view (and not the physical one) opens in the physical view;
// one that locks real time (and not simulation) opens in simulation mode.
void applyLockedViews(CAppWindow* window);
