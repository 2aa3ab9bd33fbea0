#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

class QPainter;
class QTextEdit;

// The form of the information widget: one editable text area filling the window.
class CBaseInfoDialog : public QWidget
{
    Q_OBJECT
public:
    explicit CBaseInfoDialog(QWidget* parent = nullptr, const QString& name = QString(), Qt::WindowFlags flags = {});

    QTextEdit* m_txtInfo;

protected slots:
    virtual void languageChange();
};

// The information widget the main window docks to show and edit a text; every change is passed on.
class CInfoDialog : public CBaseInfoDialog
{
    Q_OBJECT
public:
    explicit CInfoDialog(QWidget* parent = nullptr, const QString& name = QString(), Qt::WindowFlags flags = {});

signals:
    // Never a null text: an emptied area gives an empty one.
    void updateText(const QString& text);

public slots:
    void m_txtInfo_textChanged();

protected slots:
    void languageChange() override { }
};

// The owner of the gradient painter the device windows paint their backgrounds with; the program installs
// no style of its own.
class MetalStyle
{
public:
    // Fills the inside of the rectangle with lines running in HSV from the first colour to the second
    // (swapped when sunken); flat and not sunken fills a solid square 2 pixels inside.
    static void drawGradient(QPainter& painter, int x, int y, int width, int height, bool sunken, bool horizontal,
        bool flat, const QColor& first, const QColor& second);
};
