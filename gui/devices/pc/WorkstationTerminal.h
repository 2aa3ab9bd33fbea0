#pragma once

#include <QtWidgets/QWidget>

class CCommandLine;
class CDesktopTitleBar;
class CWorkstationDialog;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;
class QVBoxLayout;
namespace CommandSet {
class CConsoleLine;
class CLine;
}

class CWorkstationTelnetClientConfigurationBase : public QWidget
{
    Q_OBJECT
public:
    CWorkstationTelnetClientConfigurationBase(QWidget* parent, const char* name, Qt::WindowFlags flags = {});

    QWidget* m_titleBar;
    QLabel* m_titleLabel;
    QGroupBox* m_portConfigBox;
    QLabel* m_bpsLabel;
    QLabel* m_databitLabel;
    QLabel* m_parityLabel;
    QLabel* m_stopbitLabel;
    QLabel* m_flowControlLabel;
    QComboBox* m_bpsBox;
    QComboBox* m_databitBox;
    QComboBox* m_parityBox;
    QComboBox* m_stopbitBox;
    QComboBox* m_flowControlBox;
    QPushButton* m_okButton;

public slots:
    virtual void languageChange();
};

// The Terminal's first panel: the serial settings of the PC's RS-232 line, then OK opens the terminal.
class CWorkstationTelnetSettings : public CWorkstationTelnetClientConfigurationBase
{
    Q_OBJECT
public:
    CWorkstationTelnetSettings(CWorkstationDialog* window, const char* name, Qt::WindowFlags flags = {});

public slots:
    void startTerminal();

private:
    CWorkstationDialog* m_window; // the parent
};

class CWorkstationTelnetClientBase : public QWidget
{
    Q_OBJECT
public:
    CWorkstationTelnetClientBase(QWidget* parent, const char* name, Qt::WindowFlags flags = {});

    QVBoxLayout* CWorkstationTelnetClientBaseLayout;
    CDesktopTitleBar* m_titleBar;
    QLabel* m_titleLabel;
    QPushButton* m_closeButton;
    QTextEdit* m_terminalInput;

public slots:
    virtual void languageChange();
};

// The Terminal: the console line at the far end of the PC's console cable, when the serial settings of the
// two lines agree; otherwise an empty box that sends nothing.
class CWorkstationTelnetClient : public CWorkstationTelnetClientBase
{
    Q_OBJECT
public:
    CWorkstationTelnetClient(CWorkstationDialog* window, const char* name, Qt::WindowFlags flags = {});
    ~CWorkstationTelnetClient() override;

    CCommandLine* console() const { return m_console; }

    // The far console line of the PC's cable, or null.
    static CommandSet::CConsoleLine* farLine(CWorkstationDialog* window, bool* pcAtFarEnd = nullptr);
    // Whether the PC's line and the far line agree closely enough to pass keys.
    static bool settingsAgree(CommandSet::CLine* own, CommandSet::CConsoleLine* far);
    static CommandSet::CLine* ownLine(CWorkstationDialog* window);

public slots:
    void checkTerminalSettings();
    void killWindow();

protected:
    void mousePressEvent(QMouseEvent*) override { }

private:
    void setLive(bool on);

    CWorkstationDialog* m_window; // the parent
    CCommandLine* m_console = nullptr;
};
