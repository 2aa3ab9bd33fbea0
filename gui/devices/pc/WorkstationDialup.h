#pragma once

#include <QtWidgets/QWidget>

class CDesktopTitleBar;
class CWorkstationDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
namespace Ppp {
class CPhoneSignaling;
class CPppProcess;
}

class CWorkstationDialupBase : public QWidget
{
    Q_OBJECT
public:
    CWorkstationDialupBase(QWidget* parent, const char* name, Qt::WindowFlags flags = {});

    CDesktopTitleBar* m_titleBar;
    QLabel* m_titleLabel;
    QPushButton* m_closeButton;
    QLabel* m_unameLabel;
    QLabel* m_passLabel;
    QLineEdit* m_unameInputEdit;
    QLineEdit* m_passInputEdit;
    QFrame* m_line1;
    QLabel* m_dialLabel;
    QLineEdit* m_dialInputEdit;
    QFrame* m_dialNumberUnderline;
    QPushButton* m_cancelButton;
    QPushButton* m_disconnectBtn;
    QPushButton* m_dialButton;
    QLabel* textLabel1;
    QLabel* m_statusMessage;

public slots:
    virtual void languageChange();
};

// Dial-up: the PC's modem calls a number over the phone network and logs in on the PPP link. The call's
// progress comes back as status events to the PC window, which shows them here.
class CWorkstationDialup : public CWorkstationDialupBase
{
    Q_OBJECT
public:
    CWorkstationDialup(CWorkstationDialog* window, const char* name, Qt::WindowFlags flags = {});

    void showConnected();
    void showDisconnected();

    // The modem port 0's PPP process, or null.
    static Ppp::CPppProcess* modemPpp(CWorkstationDialog* window);

public slots:
    void killWindow();
    void dialOut();
    void m_disconnectBtn_clicked();

private:
    CWorkstationDialog* m_window; // the parent
};
