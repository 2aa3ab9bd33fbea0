#include "gui/shell/PaletteDialog.h"

#include "documents/Options.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/PixmapStore.h"
#include "gui/workspace/LogicalWorkspace.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

CPaletteDialog::CPaletteDialog(QWidget* parent, std::function<CLogicalWorkspace*()> view)
    : QDialog(parent)
    , m_view(std::move(view))
{
    setObjectName(QStringLiteral("PaletteDialog"));
    setWindowTitle(tr("Palette Dialog"));
    setModal(false);
    setFixedSize(240, 125);
    auto button = [this](const char* name, const QRect& place, const QString& tip, const QString& art) {
        auto* made = new QPushButton(this);
        made->setObjectName(QString::fromLatin1(name));
        made->setGeometry(place);
        made->setToolTip(tip);
        made->setFocusPolicy(Qt::StrongFocus);
        if (!art.isEmpty())
            made->setIcon(QIcon(Art::cachedPixmap(art)));
        return made;
    };
    m_pLine = button("m_pLine", QRect(10, 20, 50, 30), tr("Line"), QStringLiteral("../art/DrawingTools/line.png"));
    m_pRectangle = button("m_pRectangle", QRect(90, 20, 50, 30), tr("Rectangle"),
        QStringLiteral("../art/DrawingTools/rectangle.png"));
    m_pEllipse = button("m_pEllipse", QRect(170, 20, 50, 30), tr("Ellipse"), QStringLiteral("../art/DrawingTools/ellipse.png"));
    auto* noFillLabel = new QLabel(tr("No Fill"), this);
    noFillLabel->setObjectName(QStringLiteral("textLabel1"));
    noFillLabel->setGeometry(11, 77, 40, 20);
    // Each of the two is the other's opposite; they are one choice.
    m_NoFill = new QRadioButton(this);
    m_NoFill->setObjectName(QStringLiteral("m_NoFill"));
    m_NoFill->setGeometry(51, 77, 16, 20);
    m_NoFill->setChecked(true);
    auto* fillLabel = new QLabel(tr("Fill Color"), this);
    fillLabel->setObjectName(QStringLiteral("textLabel2"));
    fillLabel->setGeometry(71, 77, 50, 20);
    m_FillColor = new QRadioButton(this);
    m_FillColor->setObjectName(QStringLiteral("m_FillColor"));
    m_FillColor->setGeometry(121, 77, 16, 20);
    m_ColorFrame = new QFrame(this);
    m_ColorFrame->setObjectName(QStringLiteral("m_ColorFrame"));
    m_ColorFrame->setGeometry(141, 77, 20, 20);
    m_ColorFrame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    m_ColorFrame->setAutoFillBackground(true);
    m_ColorFilled = button("m_ColorFilled", QRect(170, 70, 50, 30), QString(), QString());
    m_ColorFilled->setText(tr("Select"));
    connect(m_pLine, &QPushButton::clicked, this, &CPaletteDialog::drawLine);
    connect(m_pRectangle, &QPushButton::clicked, this, &CPaletteDialog::drawRectangle);
    connect(m_pEllipse, &QPushButton::clicked, this, &CPaletteDialog::drawEllipse);
    connect(m_ColorFilled, &QPushButton::clicked, this, &CPaletteDialog::colorFilled);
    connect(m_NoFill, &QRadioButton::toggled, this, &CPaletteDialog::applyFill);
    connect(m_FillColor, &QRadioButton::toggled, this, &CPaletteDialog::applyFill);
    if (COptions::instance().isAccessible()) {
        m_pLine->setAccessibleName(tr("Draw Line"));
        m_pRectangle->setAccessibleName(tr("Draw Rectangle"));
        m_pEllipse->setAccessibleName(tr("Draw Ellipse"));
    }
    setColour(m_colour);
}

void CPaletteDialog::setColour(const QColor& colour)
{
    if (!colour.isValid())
        return;
    m_colour = colour;
    QPalette palette = m_ColorFrame->palette();
    palette.setColor(QPalette::Window, colour);
    m_ColorFrame->setPalette(palette);
    if (CLogicalWorkspace* view = m_view ? m_view() : nullptr)
        view->setDrawColor(colour);
}

void CPaletteDialog::applyFill()
{
    if (CLogicalWorkspace* view = m_view ? m_view() : nullptr)
        view->setFillChoice(m_FillColor->isChecked() ? 1 : 0);
}

void CPaletteDialog::setDrawMode(int mode)
{
    CLogicalWorkspace* view = m_view ? m_view() : nullptr;
    if (!view)
        return;
    view->setDrawColor(m_colour);
    applyFill();
    view->setDrawMode(mode);
}

void CPaletteDialog::drawLine()
{
    setDrawMode(1);
}

void CPaletteDialog::drawRectangle()
{
    setDrawMode(2);
}

void CPaletteDialog::drawEllipse()
{
    setDrawMode(3);
}

void CPaletteDialog::colorFilled()
{
    setColour(guiSeam()->chooseColour(Qt::white));
}
