/*
 * Draws a VTP summary advertisement as a stack of boxes, with a ruler that marks bytes 0 to 3
 * along the top. The constructor fixes the geometry and size limits, then hands over to
 * languageChange for the text, so a new field needs an entry in both. Rows follow each other by y
 * position: the one-byte fields at 40, the domain name at 75, the revision number at 255, and then
 * the updater, timestamp and digest.
 */
#include "gui/simulation/PDUVTP_SummaryForm.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QTextEdit>

CBasePDUVTP_Summary::CBasePDUVTP_Summary(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDUVTP_Summary");
    // Minimum makes the width hint a lower bound that may be exceeded, while Preferred lets the
    // height go either way, within the page's size limits.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    HeaderPage::setSizes(this, { 450, 520 }, { 480, 520 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    textLabel1 = HeaderPage::captionLabel(this, "textLabel1", { 10, 20, 16, 20 });
    m_headerType = HeaderPage::titleLabel(this, "m_headerType", { 10, 0, 400, 16 });
    m_txtConfRevNo = HeaderPage::fieldBox(this, "m_txtConfRevNo", { 10, 255, 320, 35 });
    m_txtConfRevNo->setMaximumSize(400, 45);
    m_TxtUpdateId = HeaderPage::fieldBox(this, "m_TxtUpdateId", { 10, 290, 320, 35 });
    m_TxtUpdateId->setMinimumSize(320, 35);
    m_TxtUpdateId->setMaximumSize(0, 0);
    m_TxtUpdateTime = HeaderPage::fieldBox(this, "m_TxtUpdateTime", { 10, 325, 320, 57 });
    m_TxtUpdateTime->setMaximumSize(400, 67);
    // The timestamp box ends at 325 + 57 = 382, two pixels below the top of this one. The digest
    // box is created later, so it lies on top where they overlap.
    m_txtMd5Digest = HeaderPage::fieldBox(this, "m_txtMd5Digest", { 10, 380, 320, 90 });
    m_txtMd5Digest->setMaximumSize(400, 90);
    m_txtVtpVersion = HeaderPage::fieldBox(this, "m_txtVtpVersion", { 10, 40, 78, 35 });
    m_txtVtpVersion->setMaximumSize(100, 45);
    m_txtVtpCode = HeaderPage::fieldBox(this, "m_txtVtpCode", { 87, 40, 78, 35 });
    m_txtVtpCode->setMaximumSize(100, 45);
    // FixedPixelWidth makes the number on the next line count as pixels rather than characters.
    // Text therefore wraps at 76 px, just inside the 78 px box, even if the widget is widened.
    m_txtVtpCode->setLineWrapMode(QTextEdit::FixedPixelWidth);
    m_txtVtpCode->setLineWrapColumnOrWidth(76);
    m_txtVtpFollower = HeaderPage::fieldBox(this, "m_txtVtpFollower", { 165, 40, 78, 35 });
    m_txtVtpFollower->setMaximumSize(100, 45);
    m_txtVtpMgtLen = HeaderPage::fieldBox(this, "m_txtVtpMgtLen", { 242, 40, 88, 35 });
    m_txtVtpMgtLen->setMaximumSize(130, 35);
    m_TxtVtpMangDomain = HeaderPage::fieldBox(this, "m_TxtVtpMangDomain", { 10, 75, 320, 180 });
    m_TxtVtpMangDomain->setMaximumSize(400, 180);
    // The ruler figures sit near the left edges of the boxes below them: 90 for the box at 87, 160
    // for the one at 165 and 240 for the one at 242.
    textLabel2_2 = HeaderPage::captionLabel(this, "textLabel2_2", { 90, 20, 16, 20 });
    textLabel2 = HeaderPage::captionLabel(this, "textLabel2", { 160, 20, 16, 20 });
    textLabel2_3 = HeaderPage::captionLabel(this, "textLabel2_3", { 240, 20, 16, 20 });
    textLabel3 = HeaderPage::captionLabel(this, "textLabel3", { 330, 20, 26, 20 });
    // Runs after the last ruler label exists, since languageChange sets the text of every widget
    // made above.
    CBasePDUVTP_Summary::languageChange();
    HeaderPage::finishPage(this, { 450, 520 });
}

void CBasePDUVTP_Summary::languageChange()
{
    setWindowTitle(tr("CBasePDUVTP_Summary"));
    textLabel1->setText(tr("0"));
    m_headerType->setText(tr("VTP Summary Advertisement"));
    HeaderPage::setTitle(m_txtConfRevNo, tr("CONFIGURATION REVISION NUMBER"));
    HeaderPage::setTitle(m_TxtUpdateId, tr("UPDATER ID"));
    HeaderPage::setTitle(m_TxtUpdateTime, tr("UPDATE TIMESTAMP "));
    m_txtMd5Digest->setText(QStringLiteral("\n\n\n\n") + HeaderPage::centred(tr("MD5 DIGEST")));
    HeaderPage::setTitle(m_txtVtpVersion, tr("VERSION"));
    HeaderPage::setTitle(m_txtVtpCode, tr("CODE"));
    HeaderPage::setTitle(m_txtVtpFollower, tr("FOLLOWERS"));
    m_txtVtpMgtLen->setText(tr("MGT DOMAIN LEN"));
    // The markup is part of the translatable string, so a translation must carry the same tags or
    // the caption loses its centring.
    m_TxtVtpMangDomain->setText(
        tr("<p align=\"center\">MANAGEMENT DOMAIN NAME<blockquote></blockquote></p>"));
    textLabel2_2->setText(tr("1"));
    textLabel2->setText(tr("2"));
    textLabel2_3->setText(tr("3"));
    textLabel3->setText(tr("Bytes"));
}
