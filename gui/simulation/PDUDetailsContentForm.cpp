/*
 * Builds a page with two copies of a drawn picture in a frame above a text browser. The picture is
 * drawn once, before the constructor body, and both labels take it from image0. Two nested
 * columns, both from detailsColumn(), arrange the page and the inside of the frame.
 */
#include "gui/simulation/PDUDetailsContentForm.h"

#include <QtGui/QPainter>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QVBoxLayout>

namespace {

// Our own mark: a black envelope on a lime-green square.
QPixmap detailsPicture()
{
    QPixmap picture(100, 100);
    picture.fill(QColor(50, 205, 50));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(18, 30, 64, 40);
    // The flap runs from both upper corners to a point at x 50, the middle of the rectangle from
    // 18 to 82.
    painter.drawPolyline(QPolygon({ QPoint(18, 30), QPoint(50, 55), QPoint(82, 30) }));
    return picture;
}

QVBoxLayout* detailsColumn(QWidget* owner, const char* name)
{
    // Passing the owner to the constructor also installs the layout on it.
    auto* layout = new QVBoxLayout(owner);
    layout->setObjectName(QString::fromLatin1(name));
    layout->setContentsMargins(11, 11, 11, 11);
    layout->setSpacing(6);
    return layout;
}

} // namespace

CPDUDetailsContent::CPDUDetailsContent(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , image0(detailsPicture())
{
    setObjectName(QString::fromLatin1(name ? name : "CPDUDetailsContent"));
    CPDUDetailsContentLayout = detailsColumn(this, "CPDUDetailsContentLayout");
    PDUFrame = new QFrame(this);
    PDUFrame->setObjectName(QStringLiteral("PDUFrame"));
    PDUFrame->setMinimumSize(550, 350);
    PDUFrame->setFrameShape(QFrame::StyledPanel);
    PDUFrame->setFrameShadow(QFrame::Raised);
    PDUFrameLayout = detailsColumn(PDUFrame, "PDUFrameLayout");
    // Looping over the addresses of the members fills both pointers; the first label ends up above
    // the second.
    for (QLabel** label : { &pixmapLabel1, &pixmapLabel2 }) {
        *label = new QLabel(PDUFrame);
        (*label)->setPixmap(image0);
        (*label)->setScaledContents(true);
        PDUFrameLayout->addWidget(*label);
    }
    pixmapLabel1->setObjectName(QStringLiteral("pixmapLabel1"));
    pixmapLabel2->setObjectName(QStringLiteral("pixmapLabel2"));
    CPDUDetailsContentLayout->addWidget(PDUFrame);
    textBrowser2 = new QTextBrowser(this);
    textBrowser2->setObjectName(QStringLiteral("textBrowser2"));
    CPDUDetailsContentLayout->addWidget(textBrowser2);
    // Qualified because an override in a derived class would not run from this constructor.
    CPDUDetailsContent::languageChange();
    // The width of 572 is the frame's minimum of 550 plus the two margins of 11.
    resize(QSize(572, 438).expandedTo(minimumSizeHint()));
    setAttribute(Qt::WA_WState_Polished, false);
}

void CPDUDetailsContent::languageChange()
{
    setWindowTitle(tr("PDU Details"));
}
