#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QDialog>

#include <functional>

class CLogicalWorkspace;
class QFrame;
class QPushButton;
class QRadioButton;

// The drawing palette: what the logical view draws next (a line, a rectangle or an ellipse), its colour and
// whether it is filled. It serves whichever logical view is shown when a button is used.
class CPaletteDialog : public QDialog
{
    Q_OBJECT
public:
    CPaletteDialog(QWidget* parent, std::function<CLogicalWorkspace*()> view);

    QPushButton* lineButton() const { return m_pLine; }
    QPushButton* rectangleButton() const { return m_pRectangle; }
    QPushButton* ellipseButton() const { return m_pEllipse; }
    QRadioButton* noFillButton() const { return m_NoFill; }
    QRadioButton* fillColorButton() const { return m_FillColor; }
    QFrame* colourFrame() const { return m_ColorFrame; }
    // The colour the shapes are drawn in next, shown in the colour frame; an invalid colour changes nothing.
    void setColour(const QColor& colour);
    // Hands the fill choice to the view shown now.
    void applyFill();

public slots:
    void drawLine();
    void drawRectangle();
    void drawEllipse();
    void colorFilled();

private:
    void setDrawMode(int mode);

    std::function<CLogicalWorkspace*()> m_view;
    QPushButton* m_pLine;
    QPushButton* m_pRectangle;
    QPushButton* m_pEllipse;
    QRadioButton* m_NoFill;
    QRadioButton* m_FillColor;
    QFrame* m_ColorFrame;
    QPushButton* m_ColorFilled;
    QColor m_colour = Qt::black;
};
