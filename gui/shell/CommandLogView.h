#pragma once

#include <QtWidgets/QWidget>

class QHBoxLayout;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;

// The form of the command log window: a four-column list and an Update button. It connects nothing.
class CBaseCommandLogListView : public QWidget
{
    Q_OBJECT
public:
    explicit CBaseCommandLogListView(QWidget* parent = nullptr, const QString& name = QString(),
        Qt::WindowFlags flags = {});

    QTreeWidget* m_listView;
    QPushButton* m_updateBtn;

protected:
    QVBoxLayout* CBaseCommandLogListViewLayout;
    QHBoxLayout* layout2;

protected slots:
    virtual void languageChange();
};

// The typed device commands (time, device, prompt, command) as of the last Update; it does not follow the
// log by itself. The four columns always share the list's width, so the command is seen without scrolling.
class CCommandLogListView : public CBaseCommandLogListView
{
    Q_OBJECT
public:
    explicit CCommandLogListView(QWidget* parent = nullptr, const QString& name = QString(),
        Qt::WindowFlags flags = {});

    // Empties the command log and the list.
    void clearLog();

public slots:
    void updateList();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

protected slots:
    // The texts are set once, when the form is built.
    void languageChange() override {}

private:
    // A column whose texts fit in its share of the width keeps its whole width; the others share the rest.
    void fitColumns();
};

// A new view in the main window's command-log dock window, in place of the one it held; null without a
// main window.
CCommandLogListView* showCommandLogView();
// The panels' reset: a shown view clears the log, and the dock window hides.
void resetCommandLogView();
