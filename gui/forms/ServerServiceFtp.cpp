#include "gui/forms/ServerServiceFtp.h"

#include "gui/forms/FormKit.h"
#include "gui/forms/LostFocusLineEdit.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

using namespace FormKit;

CServerServiceFtp::CServerServiceFtp(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    startPage(this, name, "CServerServiceFtp");
    CServerServiceFtpLayout = vbox("CServerServiceFtpLayout", 5, 0, this);
    QVBoxLayout* top = CServerServiceFtpLayout;
    layout24 = hbox("layout24", 0, 6);
    layout24->addItem(spacer(94, 16, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_widgetHeading = rowLabel(this, "m_widgetHeading");
    m_widgetHeading->setTextFormat(Qt::AutoText);
    setFontSize(m_widgetHeading, 11);
    layout24->addWidget(m_widgetHeading);
    layout24->addItem(spacer(93, 16, QSizePolicy::Expanding, QSizePolicy::Minimum));
    top->addLayout(layout24);
    m_line1 = line(this, "m_line1");
    top->addWidget(m_line1);
    m_ftpLayout = hbox("m_ftpLayout", 0, 6);
    m_ftpEnableLabel = named(new QLabel(this), "m_ftpEnableLabel");
    m_ftpEnableLabel->setFocusPolicy(Qt::ClickFocus);
    m_ftpLayout->addWidget(m_ftpEnableLabel);
    m_ftpLayout->addItem(spacer(210, 16, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_enableCheckBox = checkBox(this, "m_enableCheckBox");
    setFixed(m_enableCheckBox);
    setForeground(m_enableCheckBox, QColor(150, 150, 150));
    QFont italic = m_enableCheckBox->font();
    italic.setItalic(true);
    m_enableCheckBox->setFont(italic);
    m_ftpLayout->addWidget(m_enableCheckBox);
    m_ftpLayout->addItem(spacer(42, 16, QSizePolicy::Minimum, QSizePolicy::Minimum));
    top->addLayout(m_ftpLayout);
    m_line2 = line(this, "m_line2");
    setPolicy(m_line2, QSizePolicy::Expanding, QSizePolicy::Fixed);
    top->addWidget(m_line2);
    m_listenPortLayout = hbox("m_listenPortLayout", 0, 6);
    m_listenPortLabel = named(new QLabel(this), "m_listenPortLabel");
    m_listenPortLabel->setFocusPolicy(Qt::ClickFocus);
    m_listenPortLayout->addWidget(m_listenPortLabel);
    m_listenPortLayout->addItem(spacer(28, 16, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_portEdit = edit(this, "m_portEdit");
    setPolicy(m_portEdit, QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_portEdit->setMinimumSize(50, 20);
    m_listenPortLayout->addWidget(m_portEdit);
    m_listenPortLayout->addItem(spacer(42, 16, QSizePolicy::Minimum, QSizePolicy::Minimum));
    top->addLayout(m_listenPortLayout);
    m_line3 = line(this, "m_line3");
    setPolicy(m_line3, QSizePolicy::Expanding, QSizePolicy::Fixed);
    top->addWidget(m_line3);
    top->addItem(spacer(16, 170, QSizePolicy::Minimum, QSizePolicy::Expanding));

    languageChange();
    finishPage(this, QSize(304, 270));
}

void CServerServiceFtp::languageChange()
{
    setWindowTitle(tr("FTP Configuration"));
    m_widgetHeading->setText(tr("Services"));
    m_ftpEnableLabel->setText(tr("Enable FTP Server"));
    m_enableCheckBox->setText(QString());
    m_listenPortLabel->setText(tr("FTP Listen Port"));
    m_portEdit->setText(tr("21", "hello"));
}
