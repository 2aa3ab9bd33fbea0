#include "gui/forms/ServerServiceDns.h"

#include "gui/forms/FormKit.h"
#include "gui/forms/LostFocusLineEdit.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>

#include <iterator>

using namespace FormKit;

namespace {

// The page's own colours, a light button face and a navy highlight, in the three colour groups.
QPalette dnsPalette(QPalette palette)
{
    struct SRole {
        QPalette::ColorRole role;
        QColor active;
        QColor inactive;
        QColor disabled;
    };
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor grey(128, 128, 128);
    const SRole roles[] = {
        { QPalette::WindowText, black, black, grey },
        { QPalette::Button, { 236, 233, 216 }, { 236, 233, 216 }, { 236, 233, 216 } },
        { QPalette::Light, white, white, white },
        { QPalette::Midlight, { 245, 244, 235 }, { 255, 254, 249 }, { 255, 254, 249 } },
        { QPalette::Dark, { 118, 116, 108 }, { 118, 116, 108 }, { 118, 116, 108 } },
        { QPalette::Mid, { 157, 155, 143 }, { 157, 155, 143 }, { 157, 155, 143 } },
        { QPalette::Text, black, black, grey },
        { QPalette::BrightText, white, white, white },
        { QPalette::ButtonText, black, black, grey },
        { QPalette::Base, white, white, white },
        { QPalette::Window, { 248, 248, 248 }, { 248, 248, 248 }, { 248, 248, 248 } },
        { QPalette::Shadow, black, black, black },
        { QPalette::Highlight, { 0, 0, 128 }, { 0, 0, 128 }, { 0, 0, 128 } },
        { QPalette::HighlightedText, white, white, white },
        { QPalette::Link, black, { 0, 0, 255 }, { 0, 0, 255 } },
        { QPalette::LinkVisited, black, { 255, 0, 255 }, { 255, 0, 255 } },
    };
    for (const SRole& role : roles) {
        palette.setColor(QPalette::Active, role.role, role.active);
        palette.setColor(QPalette::Inactive, role.role, role.inactive);
        palette.setColor(QPalette::Disabled, role.role, role.disabled);
    }
    return palette;
}

} // namespace

CServerServiceDns::CServerServiceDns(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    startPage(this, name, "CServerServiceDns", false);
    setPalette(dnsPalette(palette()));
    CServerServiceDnsLayout = named(new QGridLayout(this), "CServerServiceDnsLayout");
    CServerServiceDnsLayout->setContentsMargins(11, 11, 11, 11);
    CServerServiceDnsLayout->setSpacing(6);
    QGridLayout* top = CServerServiceDnsLayout;
    const auto label = [this, top](const char* labelName, int row, int column, int span, int points) {
        auto* text = named(new QLabel(this), labelName);
        setFontFamily(text, QStringLiteral("Verdana"));
        setFontSize(text, points);
        text->setFocusPolicy(Qt::ClickFocus);
        top->addWidget(text, row, column, 1, span);
        return text;
    };
    const auto field = [this, top](const char* editName, int row) {
        auto* text = edit(this, editName);
        setPolicy(text, QSizePolicy::Preferred, QSizePolicy::Fixed);
        text->setMinimumSize(50, 20);
        top->addWidget(text, row, 1, 1, 2);
        return text;
    };
    const auto push = [this, top](const char* buttonName, int row) {
        auto* pushButton = button(this, buttonName);
        setFontFamily(pushButton, QStringLiteral("Verdana"));
        top->addWidget(pushButton, row, 2);
        return pushButton;
    };
    const auto rule = [this, top](const char* lineName, int row) {
        auto* frame = line(this, lineName);
        top->addWidget(frame, row, 0, 1, 3);
        return frame;
    };
    const auto onOff = [this, top](const char* radioName, int column) {
        auto* button = radio(this, radioName);
        setFontFamily(button, QStringLiteral("Verdana"));
        setFontSize(button, 10);
        top->addWidget(button, 2, column);
        return button;
    };
    textLabel3 = label("textLabel3", 4, 0, 1, 10);
    m_DomainNameDns = field("m_DomainNameDns", 4);
    m_DnsIPAdd = field("m_DnsIPAdd", 5);
    textLabel4 = label("textLabel4", 5, 0, 1, 10);
    m_DnsAdd = push("m_DnsAdd", 6);
    line5 = rule("line5", 7);
    m_DnsListView = named(new QTreeWidget(this), "m_DnsListView");
    m_DnsListView->setHeaderLabels({ tr("Domain Name"), tr("IP Address") });
    setFontFamily(m_DnsListView, QStringLiteral("Verdana"));
    m_DnsListView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_DnsListView->setAllColumnsShowFocus(true);
    m_DnsListView->setRootIsDecorated(false);
    top->addWidget(m_DnsListView, 8, 0, 1, 3);
    m_DnsRemove = push("m_DnsRemove", 9);
    textLabel1 = label("textLabel1", 0, 0, 3, 11);
    line4_2 = rule("line4_2", 1);
    textLabel2 = label("textLabel2", 2, 0, 1, 10);
    m_DnsServiceOn = onOff("m_DnsServiceOn", 1);
    m_DnsServiceOff = onOff("m_DnsServiceOff", 2);
    line4 = rule("line4", 3);

    languageChange();
    finishPage(this, QSize(427, 456));
    QWidget* chain[] = { m_DnsServiceOn, m_DnsServiceOff, m_DomainNameDns, m_DnsIPAdd, m_DnsAdd, m_DnsListView,
        m_DnsRemove };
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void CServerServiceDns::languageChange()
{
    setWindowTitle(tr("DNS Configuration"));
    textLabel3->setText(tr("Domain Name"));
    textLabel4->setText(tr("IP Address"));
    m_DnsAdd->setText(tr("Add"));
    relabel(m_DnsListView, { tr("Domain Name"), tr("IP Address") });
    m_DnsRemove->setText(tr("Remove"));
    textLabel1->setText(tr("<p align=\"center\">DNS</p>"));
    textLabel2->setText(tr("Service"));
    m_DnsServiceOn->setText(tr("On"));
    m_DnsServiceOff->setText(tr("Off"));
}
