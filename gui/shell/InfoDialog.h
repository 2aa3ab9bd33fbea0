#pragma once

#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QWidget>

class QPainter;

// The folders in which rich texts (descriptions, information) find the pictures they name by a relative
// name, for the whole process: the application's folder first, then those of the files opened or saved.
namespace RichText {
QStringList searchPaths();
// Adds the folder unless it is there already; an empty one is left out.
void addSearchPath(const QString& folder);
} // namespace RichText

// A text area whose rich text takes its pictures from the rich-text search path.
class CRichTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    using QTextEdit::QTextEdit;

    QVariant loadResource(int type, const QUrl& name) override;
};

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
