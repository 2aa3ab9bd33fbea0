#pragma once

#include <QtCore/QEvent>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QDialog>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QWidget>

#include <map>
#include <memory>
#include <utility>

class CDesktopTitleBar;
class CWorkstationDialog;
class CZanTrixGUI;
class QScrollArea;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
namespace Http {
class CHttpClient;
class CHttpPage;
class CHttpResponse;
}

// Every outcome of one web request, with its own copy of the response (none when there was none).
class UpdateBrowserEvent : public QEvent
{
public:
    static constexpr int kType = 5001;
    explicit UpdateBrowserEvent(Http::CHttpResponse* response);
    ~UpdateBrowserEvent() override;
    const Http::CHttpResponse* response() const { return m_response.get(); }

private:
    std::unique_ptr<Http::CHttpResponse> m_response;
};

// The page view: rich text of the simulated pages only. It loads nothing from outside the page (no local
// files, no network): a page's pictures and style sheets stay empty.
class CWebPageView : public QTextBrowser
{
    Q_OBJECT
public:
    CWebPageView(QWidget* parent, const char* name);
    QVariant loadResource(int type, const QUrl& name) override;
};

// The login a web server asks for.
// The login the browser asks for when a page wants one; the browser reads the two fields.
class CBaseAuthDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CBaseAuthDialog(
        QWidget* parent = nullptr, const char* name = nullptr, bool modal = false, Qt::WindowFlags flags = {});

    QGridLayout* CBaseAuthDialogLayout;
    QGridLayout* layout1;
    QLabel* textLabel1_2_2;
    QLineEdit* m_editPasswd;
    QLineEdit* m_editName;
    QLabel* textLabel1_2;
    QGridLayout* layout3;
    QPushButton* btnOk;
    QPushButton* btnCancel;

public slots:
    virtual void btnOk_clicked();

protected slots:
    virtual void languageChange();
};

class CWorkstationWebBrowserBase : public QWidget
{
    Q_OBJECT
public:
    CWorkstationWebBrowserBase(QWidget* parent, const char* name, Qt::WindowFlags flags = {});

    QVBoxLayout* CWorkstationWebBrowserBaseLayout;
    CDesktopTitleBar* m_titleBar;
    QLabel* m_titleLabel;
    QPushButton* m_closeButton;
    QHBoxLayout* layout12;
    QPushButton* m_backButton;
    QPushButton* m_fwdButton;
    QLabel* m_urlLabel;
    QLineEdit* m_urlEdit;
    QPushButton* m_goButton;
    QPushButton* m_stopButton;
    QWidget* m_placeHolder;

public slots:
    virtual void languageChange();
};

// The PC's web browser: pages fetched through the PC's own web client, by address or name, with a history
// and the logins the servers ask for. The answers arrive as posted events.
class CWorkstationWebBrowser : public CWorkstationWebBrowserBase
{
    Q_OBJECT
public:
    CWorkstationWebBrowser(CWorkstationDialog* window, const char* name, Qt::WindowFlags flags = {});
    ~CWorkstationWebBrowser() override;

    CWebPageView* pageView() const { return m_webViewWindow; }
    CBaseAuthDialog* authDialog() const { return m_authDialog; }
    const QStringList& history() const { return m_history; }
    QString currentUrl() const;
    // The home router's web pages, shown in place of the page view while a home router's page is displayed.
    CZanTrixGUI* zanTrixGui() const { return m_zanTrix; }
    QScrollArea* zanTrixView() const { return m_zanTrixView; }

public slots:
    void slotLinkClicked(const QString& link);
    void go();
    void killWindow();
    void stop();
    void backward();
    void forward();
    void authOk();
    void authCancel();
    // The home router's Save and Cancel buttons: "apply.cgi" from the router browsed, or the page again.
    void saveClicked();
    void cancelClicked();

protected:
    void customEvent(QEvent* event) override;

private:
    struct CMailbox;
    class CCallback;
    void load(const QString& url);
    void addToHistory(const QString& url);
    void showText(const QString& text);
    void showRouterPage(const Http::CHttpPage* page);
    static QString hostOf(const QString& url);

    CWorkstationDialog* m_window; // the parent
    Http::CHttpClient* m_client = nullptr; // the PC's, not owned
    std::shared_ptr<CMailbox> m_mailbox; // where the client's callbacks post; emptied when the panel goes
    std::unique_ptr<CCallback> m_callback;
    CWebPageView* m_webViewWindow = nullptr;
    QScrollArea* m_zanTrixView = nullptr;
    CZanTrixGUI* m_zanTrix = nullptr;
    CBaseAuthDialog* m_authDialog = nullptr;
    bool m_requesting = false;
    QStringList m_history;
    int m_historyIndex = -1;
    std::map<QString, std::pair<QString, QString>> m_credentials; // by host, never saved
};
