#pragma once

#include <QtWidgets/QWidget>

class CCommandLine;
class QComboBox;
class QLabel;
namespace CommandSet {
class CLine;
}
namespace Port {
class CPort;
}

// A router's console line: its speed, data bits, parity, stop bits and flow control. A setting that differs
// from the line is set on it and typed as its command in the line's configuration mode, so that the command
// view and the CLI tab show it.
class CConsoleSettings : public QWidget
{
    Q_OBJECT
public:
    // Null when the port has no console line to configure.
    static CConsoleSettings* create(Port::CPort* port, CCommandLine* view, QWidget* parent);

    QLabel* m_widgetHeading;
    QComboBox* m_speedCombo;
    QComboBox* m_databitsCombo;
    QComboBox* m_parityCombo;
    QComboBox* m_stopBitsCombo;
    QComboBox* m_flowCtrlCombo;

public slots:
    void consoleUpdateSettings();

private:
    CConsoleSettings(CommandSet::CLine* line, CCommandLine* view, QWidget* parent);
    void fill();
    void type(const QString& text);

    CommandSet::CLine* m_line; // not owned; the device's
    CCommandLine* m_view;      // not owned; the window's command view
};
