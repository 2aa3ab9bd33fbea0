/*
 * Lets rich text find its pictures in a process-wide list of folders, gives the docked text widget
 * its form and its change signal, and paints HSV gradients. When a document asks for an image by a
 * relative name, CRichTextEdit walks the folders gathered by addSearchPath and falls back to Qt's
 * own loading. Each change the text area reports leaves CInfoDialog as updateText, carrying the
 * whole plain text.
 */
#include "gui/shell/InfoDialog.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QTextDocument>
#include <QtWidgets/QHBoxLayout>

namespace RichText {

namespace {
// The list is built on the first call, so a folder can be added even while other static objects
// are still being set up.
QStringList& folders()
{
    static QStringList list;
    return list;
}
} // namespace

QStringList searchPaths()
{
    return folders();
}

void addSearchPath(const QString& folder)
{
    if (!folder.isEmpty() && !folders().contains(folder))
        folders().append(folder);
}

} // namespace RichText

QVariant CRichTextEdit::loadResource(int type, const QUrl& name)
{
    // A picture named relative to nothing is looked for in the search path's folders, in order.
    if (type == QTextDocument::ImageResource && name.isRelative() && !name.path().isEmpty()) {
        for (const QString& folder : RichText::searchPaths()) {
            const QFileInfo file(QDir(folder).filePath(name.path()));
            if (!file.isFile())
                continue;
            const QImage image(file.filePath());
            // A file that exists but cannot be read as an image counts as not found, and the next
            // folder is tried.
            if (!image.isNull())
                return image;
        }
    }
    return QTextEdit::loadResource(type, name);
}

CBaseInfoDialog::CBaseInfoDialog(QWidget* parent, const QString& name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(name.isEmpty() ? QStringLiteral("CBaseInfoDialog") : name);
    QFont family = font();
    family.setFamily(QStringLiteral("Verdana"));
    setFont(family);
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("CBaseInfoDialogLayout"));
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    m_txtInfo = new CRichTextEdit(this);
    m_txtInfo->setObjectName(QStringLiteral("m_txtInfo"));
    QFont text = family;
    text.setPointSize(10);
    m_txtInfo->setFont(text);
    layout->addWidget(m_txtInfo);
    // During construction this runs the version below even for a CInfoDialog, whose empty override
    // takes effect only later; the title set here therefore stays.
    languageChange();
    resize(QSize(212, 322).expandedTo(minimumSizeHint()));
}

void CBaseInfoDialog::languageChange()
{
    setWindowTitle(tr("CBaseInfoDialog"));
}

CInfoDialog::CInfoDialog(QWidget* parent, const QString& name, Qt::WindowFlags flags)
    : CBaseInfoDialog(parent, name.isEmpty() ? QStringLiteral("CInfoDialog") : name, flags)
{
    connect(m_txtInfo, &QTextEdit::textChanged, this, &CInfoDialog::m_txtInfo_textChanged);
}

void CInfoDialog::m_txtInfo_textChanged()
{
    const QString text = m_txtInfo->toPlainText();
    emit updateText(text.isNull() ? QStringLiteral("") : text);
}

void MetalStyle::drawGradient(QPainter& painter, int x, int y, int width, int height, bool sunken, bool horizontal,
    bool flat, const QColor& first, const QColor& second)
{
    if (flat && !sunken) {
        painter.fillRect(x + 2, y + 2, width - 4, height - 4, QBrush(first));
        return;
    }
    const QColor start = (sunken ? second : first).toHsv();
    const QColor end = (sunken ? first : second).toHsv();
    const int n = horizontal ? height : width;
    if (n < 1)
        return;
    int h1 = start.hsvHue(), s1 = start.hsvSaturation(), v1 = start.value();
    int h2 = end.hsvHue(), s2 = end.hsvSaturation(), v2 = end.value();
    // Dividing by n - 1 makes the first line exactly the start colour and the last exactly the
    // end: values 100 to 200 over 5 lines give 100, 125, 150, 175, 200. A single line would divide
    // by zero, so it takes the midpoint.
    for (int i = 0; i < n; ++i) {
        int h, s, v;
        if (n == 1) {
            h = (h1 + h2) / 2;
            s = (s1 + s2) / 2;
            v = (v1 + v2) / 2;
        } else {
            h = h1 + (h2 - h1) * i / (n - 1);
            s = s1 + (s2 - s1) * i / (n - 1);
            v = v1 + (v2 - v1) * i / (n - 1);
        }
        painter.setPen(QColor::fromHsv(h, s, v));
        if (horizontal)
            painter.drawLine(x + 2, y + 2 + i, x + width - 3, y + 2 + i);
        else
            painter.drawLine(x + 2 + i, y + 2, x + 2 + i, y + height - 3);
    }
}
