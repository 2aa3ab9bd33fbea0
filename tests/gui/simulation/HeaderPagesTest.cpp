#include "gui/simulation/HeaderPageKit.h"
#include "gui/simulation/PDUIPForm.h"
#include "gui/simulation/PDUICMPHeaderForm.h"
#include "gui/simulation/PDUUDPForm.h"
#include "gui/simulation/PDUEthernetIIForm.h"
#include "gui/simulation/PDUEthernet802_3Form.h"
#include "gui/simulation/PDUEthernet802_3zForm.h"
#include "tests/gui/support/GuiKit.h"

#include <QtCore/QMetaMethod>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>

#include <functional>
#include <memory>
#include <set>

namespace HeaderPageCases {

namespace {

struct CPageCase {
    const char* className;
    std::function<QWidget*(const char*)> make;
    const char* caption;
    std::vector<QString> members;
};

#define HEADER_PAGE(Form, caption, ...)                                                                                \
    CPageCase { #Form, [](const char* name) -> QWidget* { return new Form(nullptr, name); }, caption, { __VA_ARGS__ } }

const std::vector<CPageCase>& allPages()
{
    static const std::vector<CPageCase> pages = {
    HEADER_PAGE(CBasePDUIP, "CBasePDUIP", "m_txtID", "m_bitsLabel2_2", "m_txtPadding", "m_txtFlag", "m_unitsLabel", "m_txtIHL", "m_bitsLabel3", "m_txtHeaderChecksum", "m_txtSrcIP", "m_txtFragOffset", "m_bitsLabel3_2", "m_txtProtocol", "m_txtOptions", "m_bitsLabel2", "m_txtTTL", "m_txtTotalLength", "m_bitsLabel4", "m_txtVer", "m_bitsLabel1", "m_headerType", "m_txtDestIP", "m_txtData", "m_txtDSCP"),
    HEADER_PAGE(CBasePDUICMPHeader, "CBasePDUICMPHeader", "m_bitsLabel3", "m_bitsLabel2", "m_bitsLabel3_2_2", "m_bitsLabel1", "m_unitsLabel", "m_headerType", "m_txtChecksum", "m_txtCode", "m_txtType"),
    HEADER_PAGE(CBasePDUUDP, "CBasePDUUDP", "m_bitsLabel3", "m_bitsLabel3_2_2", "m_bitsLabel1", "m_unitsLabel", "m_headerType", "m_txtLength", "m_txtChecksum", "m_txtData", "m_txtDestPort", "m_txtSourcePort"),
    HEADER_PAGE(CBasePDUEthernetII, "CBasePDUEthernetII", "m_bitsLabel2", "m_bitsLabel5", "m_bitsLabel4", "m_unitsLabel", "m_txtSrcAddr", "m_txtDestAddr", "m_txtPreamble", "m_bitsLabel1", "m_bitsLabel6", "m_headerType", "m_txtFCS", "m_txtType", "m_txtData"),
    HEADER_PAGE(CBasePDUEthernet802_3, "CBasePDUEthernet802_3", "m_bitsLabel3", "m_bitsLabel1", "m_unitsLabel", "m_bitsLabel4", "m_txtLength", "m_txtPreamble", "m_bitsLabel6", "m_txtFCS", "m_bitsLabel2", "m_txtData", "m_txtSrcAddr", "m_bitsLabel5", "m_txtSFD", "m_txtDestAddr", "m_headerType"),
    HEADER_PAGE(CBasePDUEthernet802_3z, "CBasePDUEthernet802_3z", "m_bitsLabel6", "m_txtData", "m_bitsLabel1", "m_txtExtension", "m_txtLength", "m_txtFCS", "m_txtDestAddr", "m_txtPreamble", "m_bitsLabel5", "m_bitsLabel3", "m_bitsLabel4", "m_txtSrcAddr", "m_bitsLabel2", "m_unitsLabel", "m_txtSFD", "m_headerType"),
    };
    return pages;
}

// The boxes a user can type into, and those whose scroll bars show when needed.
const std::set<QString> editableBoxes = { "CBasePDUOSPF_RouterLSA.m_txtLength", "CBasePDUVTP_Subset.m_txtDomainLen" };
const std::set<QString> scrollingBoxes = { "CBasePDUOSPF_RouterLSA.m_txtLength", "CBasePDUOSPF_RouterLSA.m_txtLinks",
    "CBasePDUOSPF_LinkState_Acknwld.m_txtType5", "CBasePDUVTP_VLAN_Information.m_txtVlanID",
    "CBasePDUVTP_VLAN_Information.m_txtVlanName" };

QString textOf(QWidget* child)
{
    if (auto* box = qobject_cast<QTextEdit*>(child))
        return box->toHtml();
    if (auto* line = qobject_cast<QLineEdit*>(child))
        return line->text();
    if (auto* label = qobject_cast<QLabel*>(child))
        return label->text();
    return QString();
}

void overwrite(QWidget* child)
{
    if (auto* box = qobject_cast<QTextEdit*>(child))
        box->setPlainText(QStringLiteral("X"));
    else if (auto* line = qobject_cast<QLineEdit*>(child))
        line->setText(QStringLiteral("X"));
    else if (auto* label = qobject_cast<QLabel*>(child))
        label->setText(QStringLiteral("X"));
}

void languageChange(QWidget* page)
{
    ASSERT_TRUE(QMetaObject::invokeMethod(page, "languageChange"));
}

std::vector<QWidget*> childWidgets(QWidget* page)
{
    std::vector<QWidget*> children;
    for (QObject* child : page->children())
        if (auto* widget = qobject_cast<QWidget*>(child))
            children.push_back(widget);
    return children;
}

int colourCount(const QImage& image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

class HeaderPagesTest : public ::testing::Test
{
protected:
    void SetUp() override { GuiKit::startOnce(); }
};

TEST_F(HeaderPagesTest, EveryPageKeepsTheFormRules)
{
    for (const CPageCase& pageCase : allPages()) {
        SCOPED_TRACE(pageCase.className);
        std::unique_ptr<QWidget> page(pageCase.make(nullptr));
        EXPECT_EQ(page->objectName(), QString::fromLatin1(pageCase.className));
        EXPECT_STREQ(page->metaObject()->className(), pageCase.className);
        EXPECT_EQ(page->windowTitle(), QString::fromLatin1(pageCase.caption));
        std::unique_ptr<QWidget> named(pageCase.make("given"));
        EXPECT_EQ(named->objectName(), QStringLiteral("given"));
        // One slot of its own, languageChange(), and no signal.
        const QMetaObject* meta = page->metaObject();
        EXPECT_EQ(meta->superClass(), &QWidget::staticMetaObject);
        EXPECT_EQ(meta->methodCount() - meta->methodOffset(), 1);
        EXPECT_EQ(meta->method(meta->methodOffset()).name(), QByteArray("languageChange"));
        EXPECT_EQ(meta->method(meta->methodOffset()).access(), QMetaMethod::Protected);

        // Children named by their members, created in declaration order, and Tab walks them in that order.
        const std::vector<QWidget*> children = childWidgets(page.get());
        ASSERT_EQ(children.size(), pageCase.members.size());
        for (size_t i = 0; i < children.size(); ++i)
            EXPECT_EQ(children[i]->objectName(), pageCase.members[i]);
        std::vector<QWidget*> chain;
        for (QWidget* next = page->nextInFocusChain(); next != page.get(); next = next->nextInFocusChain())
            if (next->parentWidget() == page.get())
                chain.push_back(next);
        EXPECT_EQ(chain, children);

        std::vector<QString> titles;
        for (QWidget* child : children) {
            const QString key = QString::fromLatin1(pageCase.className) + QLatin1Char('.') + child->objectName();
            EXPECT_EQ(child->font().pixelSize(), -1) << key.toStdString();
            if (auto* box = qobject_cast<QTextEdit*>(child)) {
                EXPECT_EQ(box->isReadOnly(), !editableBoxes.count(key)) << key.toStdString();
                const bool scrolls = scrollingBoxes.count(key) > 0;
                EXPECT_EQ(box->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff, !scrolls) << key.toStdString();
                EXPECT_EQ(box->tabChangesFocus(), key != QStringLiteral("CBasePDUOSPF_RouterLSA.m_txtLength"))
                    << key.toStdString();
            }
            if (auto* line = qobject_cast<QLineEdit*>(child)) {
                EXPECT_TRUE(line->isReadOnly()) << key.toStdString();
                EXPECT_FALSE(line->hasFrame()) << key.toStdString();
                EXPECT_FALSE(line->acceptDrops()) << key.toStdString();
                EXPECT_EQ(line->focusPolicy(), Qt::StrongFocus) << key.toStdString();
            }
            titles.push_back(textOf(child));
        }
        // languageChange() puts every title back over whatever was written.
        for (QWidget* child : children)
            overwrite(child);
        page->setWindowTitle(QStringLiteral("X"));
        languageChange(page.get());
        EXPECT_EQ(page->windowTitle(), QString::fromLatin1(pageCase.caption));
        for (size_t i = 0; i < children.size(); ++i)
            EXPECT_EQ(textOf(children[i]), titles[i]) << children[i]->objectName().toStdString();
        // Its size stands within its limits whatever it is resized to.
        const QSize built = page->size();
        EXPECT_GE(built.width(), page->minimumWidth());
        EXPECT_GE(built.height(), page->minimumHeight());
        page->resize(1, 1);
        EXPECT_EQ(page->size(), page->minimumSize());
        page->resize(5000, 5000);
        EXPECT_EQ(page->size(), QSize(5000, 5000).boundedTo(page->maximumSize()).expandedTo(page->minimumSize()));
    }
}

TEST_F(HeaderPagesTest, TheValueSetterShowsMarkupAsTextWhileTitlesStayCentred)
{
    CBasePDUICMPHeader page;
    HeaderPage::setValue(page.m_txtType, QStringLiteral("<img src=x>"));
    EXPECT_EQ(page.m_txtType->toPlainText(), QStringLiteral("<img src=x>"));
    EXPECT_FALSE(page.m_txtType->toHtml().contains(QStringLiteral("<img")));
    HeaderPage::setValue(page.m_txtCode, QStringLiteral("0 & 1\n<b>2</b>"), QStringLiteral("<b>%1</b>"));
    EXPECT_EQ(page.m_txtCode->toPlainText(), QStringLiteral("0 & 1\n<b>2</b>"));
    languageChange(&page);
    EXPECT_EQ(page.m_txtType->toPlainText(), QStringLiteral("TYPE"));
    EXPECT_EQ(page.m_txtType->alignment(), Qt::AlignHCenter);
    EXPECT_EQ(page.m_txtCode->toPlainText(), QStringLiteral("CODE"));
}

TEST_F(HeaderPagesTest, TheIpPageWidensButKeepsItsHeightAndItsRuler)
{
    std::unique_ptr<CBasePDUIP> page(new CBasePDUIP(nullptr, nullptr));
    EXPECT_EQ(page->size(), QSize(400, 180));
    page->resize(600, 100);
    EXPECT_EQ(page->size(), QSize(600, 180));
    page->resize(200, 180);
    EXPECT_EQ(page->size(), QSize(380, 180));
    EXPECT_EQ(page->m_bitsLabel3_2->geometry(), QRect(195, 20, 20, 15));
    EXPECT_EQ(page->m_bitsLabel3_2->text(), QStringLiteral("19"));
    EXPECT_EQ(page->m_bitsLabel1->geometry(), QRect(-5, 20, 20, 15));
    EXPECT_EQ(page->m_txtSrcIP->toPlainText(), QStringLiteral("SRC IP: 255.255.255.255"));
    EXPECT_EQ(page->m_txtOptions->maximumSize(), QSize(320, 20));
    EXPECT_EQ(page->m_txtOptions->size(), QSize(240, 20));
    for (QWidget* child : childWidgets(page.get()))
        EXPECT_TRUE(child->toolTip().isEmpty()) << child->objectName().toStdString();
}

TEST_F(HeaderPagesTest, TheIcmpBoxesAreFixedReadOnlyAndPassTheFocusOn)
{
    CBasePDUICMPHeader page;
    page.show();
    QTextEdit* type = page.m_txtType;
    EXPECT_TRUE(type->isReadOnly());
    EXPECT_EQ(type->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(type->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(type->frameShape(), QFrame::Box);
    EXPECT_EQ(type->frameShadow(), QFrame::Plain);
    EXPECT_EQ(type->lineWidth(), 1);
    EXPECT_EQ(type->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(type->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(type->maximumSize(), QSize(80, 20));
    EXPECT_EQ(type->font().family(), QStringLiteral("Verdana"));
    EXPECT_EQ(page.m_bitsLabel1->font().family(), QStringLiteral("Courier New"));
    EXPECT_TRUE(page.m_headerType->font().underline());
    // Typing changes nothing; Tab moves on to the next box.
    type->setFocus();
    QTest::keyClicks(type, "abc");
    EXPECT_EQ(type->toPlainText(), QStringLiteral("TYPE"));
    QTest::keyClick(type, Qt::Key_Tab);
    EXPECT_FALSE(type->hasFocus());
    EXPECT_EQ(type->toPlainText(), QStringLiteral("TYPE"));
    page.m_txtChecksum->setPlainText(QStringLiteral("X"));
    languageChange(&page);
    EXPECT_EQ(page.m_txtChecksum->toPlainText(), QStringLiteral("CHECKSUM"));
    EXPECT_EQ(page.m_txtChecksum->alignment(), Qt::AlignHCenter);
    page.resize(500, 500);
    EXPECT_EQ(page.size(), QSize(380, 60));
}

TEST_F(HeaderPagesTest, UdpTitlesKeepTheirTrailingBlankAndLineBreak)
{
    CBasePDUUDP page;
    EXPECT_TRUE(page.m_txtDestPort->toHtml().contains(QStringLiteral("DESTINATION PORT ")));
    EXPECT_EQ(page.m_txtSourcePort->toPlainText().trimmed(), QStringLiteral("SOURCE PORT"));
    EXPECT_EQ(page.findChild<QWidget*>(QStringLiteral("m_bitsLabel2")), nullptr);
    EXPECT_EQ(page.size(), QSize(380, 110));
}

TEST_F(HeaderPagesTest, EthernetPagesStandAtTheirMinimumHeightWithTheirSamples)
{
    CBasePDUEthernetII two;
    EXPECT_EQ(two.size(), QSize(460, 135));
    EXPECT_EQ(two.sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    EXPECT_EQ(two.m_txtData->size(), QSize(240, 45));
    EXPECT_EQ(two.m_txtData->maximumSize(), QSize(320, 45));
    EXPECT_EQ(two.m_txtPreamble->toPlainText().trimmed(), QStringLiteral("PREAMBLE\n1010 1010"));
    CBasePDUEthernet802_3 frame;
    // The delimiter reads one letter a line, and the addresses are rich text.
    EXPECT_EQ(frame.m_txtSFD->toPlainText(), QStringLiteral("S\nF\nD"));
    EXPECT_EQ(frame.m_txtDestAddr->toPlainText(), QStringLiteral("Dest. Address:\nFFFF.FFFF.FFFF"));
    EXPECT_EQ(frame.m_txtDestAddr->autoFormatting(), QTextEdit::AutoAll);
    EXPECT_EQ(frame.m_txtSFD->alignment(), Qt::AlignLeft);
    CBasePDUEthernet802_3z z;
    EXPECT_EQ(z.size(), QSize(455, 135));
    EXPECT_EQ(z.m_txtSFD->alignment(), Qt::AlignHCenter);
}

// The Ethernet II, IP and ICMP pages stacked as the PDU window shows them.
TEST_F(HeaderPagesTest, PictureOfTheEthernetIpAndIcmpPagesIsNotBlank)
{
    QWidget stack;
    stack.setObjectName(QStringLiteral("stack"));
    auto* ethernet = new CBasePDUEthernetII(&stack);
    auto* ip = new CBasePDUIP(&stack);
    auto* icmp = new CBasePDUICMPHeader(&stack);
    int y = 0;
    for (QWidget* page : std::initializer_list<QWidget*> { ethernet, ip, icmp }) {
        page->move(0, y);
        y += page->height() + 6;
    }
    stack.resize(470, y);
    stack.show();
    QCoreApplication::processEvents();
    const QImage picture = stack.grab().toImage();
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(colourCount(picture), 2);
    const QString target = qEnvironmentVariable("CX_HEADER_PAGES_SCREENSHOT");
    if (!target.isEmpty()) {
        EXPECT_TRUE(picture.save(target));
    }
}

} // namespace

} // namespace HeaderPageCases
