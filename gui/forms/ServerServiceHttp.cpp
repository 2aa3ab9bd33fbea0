#include "gui/forms/ServerServiceHttp.h"

#include "gui/forms/FormKit.h"
#include "gui/forms/LostFocusLineEdit.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextEdit>

#include <iterator>

using namespace FormKit;

CServerServiceHttp::CServerServiceHttp(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    startPage(this, name, "CServerServiceHttp");
    CServerServiceHttpLayout = named(new QGridLayout(this), "CServerServiceHttpLayout");
    CServerServiceHttpLayout->setContentsMargins(11, 11, 11, 11);
    CServerServiceHttpLayout->setSpacing(6);
    QGridLayout* top = CServerServiceHttpLayout;
    m_PageLink = edit(this, "m_PageLink");
    setPolicy(m_PageLink, QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_PageLink->setMinimumSize(50, 20);
    top->addWidget(m_PageLink, 7, 0);
    m_PageContent = named(new QTextEdit(this), "m_PageContent");
    m_PageContent->setAcceptRichText(false);
    top->addWidget(m_PageContent, 5, 0);
    textLabel2 = named(new QLabel(this), "textLabel2");
    textLabel2->setFocusPolicy(Qt::ClickFocus);
    top->addWidget(textLabel2, 4, 0);
    m_line2 = line(this, "m_line2");
    setPolicy(m_line2, QSizePolicy::Expanding, QSizePolicy::Fixed);
    top->addWidget(m_line2, 3, 0);
    textLabel4 = named(new QLabel(this), "textLabel4");
    setFontSize(textLabel4, 11);
    textLabel4->setFocusPolicy(Qt::ClickFocus);
    top->addWidget(textLabel4, 0, 0);
    m_line2_2 = line(this, "m_line2_2");
    setPolicy(m_line2_2, QSizePolicy::Expanding, QSizePolicy::Fixed);
    top->addWidget(m_line2_2, 1, 0);
    layout4 = new QGridLayout();
    layout4->setObjectName(QStringLiteral("layout4"));
    layout4->setContentsMargins(0, 0, 0, 0);
    layout4->setSpacing(6);
    layout4->addItem(spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    textLabel1 = named(new QLabel(this), "textLabel1");
    textLabel1->setFocusPolicy(Qt::ClickFocus);
    layout4->addWidget(textLabel1, 0, 0);
    layout4->addItem(spacer(60, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    m_HttpOff = radio(this, "m_HttpOff");
    setFixed(m_HttpOff);
    layout4->addWidget(m_HttpOff, 0, 4);
    m_HttpOn = radio(this, "m_HttpOn");
    setFixed(m_HttpOn);
    layout4->addWidget(m_HttpOn, 0, 2);
    top->addLayout(layout4, 2, 0);
    textLabel3 = named(new QLabel(this), "textLabel3");
    textLabel3->setFocusPolicy(Qt::ClickFocus);
    top->addWidget(textLabel3, 6, 0);

    languageChange();
    finishPage(this, QSize(316, 315));
    QWidget* chain[] = { m_HttpOn, m_HttpOff, m_PageContent, m_PageLink };
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void CServerServiceHttp::languageChange()
{
    setWindowTitle(tr("HTTP Configuration"));
    textLabel2->setText(tr("Default Page Content (index.html):"));
    textLabel4->setText(tr("<p align=\"center\">HTTP</p>"));
    textLabel1->setText(tr("Service"));
    m_HttpOff->setText(tr("Off"));
    m_HttpOn->setText(tr("On"));
    textLabel3->setText(tr("Page Link"));
}
