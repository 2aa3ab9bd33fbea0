#include "gui/forms/ServerServiceTftp.h"

#include "gui/forms/FormKit.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>

using namespace FormKit;

CServerServiceTftp::CServerServiceTftp(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    startPage(this, name, "CServerServiceTftp");
    const auto grid = [](const char* gridName, int margin, QWidget* on) {
        auto* layout = named(on ? new QGridLayout(on) : new QGridLayout(), gridName);
        layout->setContentsMargins(margin, margin, margin, margin);
        layout->setSpacing(6);
        return layout;
    };
    CServerServiceTftpLayout = grid("CServerServiceTftpLayout", 11, this);
    layout3 = grid("layout3", 0, nullptr);
    m_line3 = line(this, "m_line3");
    setPolicy(m_line3, QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout3->addWidget(m_line3, 3, 0);
    m_filePathList = named(new QTreeWidget(this), "m_filePathList");
    m_filePathList->setHeaderLabels({ tr("File") });
    m_filePathList->setRootIsDecorated(false);
    m_filePathList->header()->setSectionsClickable(false);
    layout3->addWidget(m_filePathList, 4, 0);
    layout5 = grid("layout5", 0, nullptr);
    m_tftpEnableLabel = named(new QLabel(this), "m_tftpEnableLabel");
    m_tftpEnableLabel->setFocusPolicy(Qt::ClickFocus);
    layout5->addWidget(m_tftpEnableLabel, 0, 0);
    m_TftpOn = radio(this, "m_TftpOn");
    setFixed(m_TftpOn);
    layout5->addWidget(m_TftpOn, 0, 2);
    m_TftpOff = radio(this, "m_TftpOff");
    setFixed(m_TftpOff);
    layout5->addWidget(m_TftpOff, 0, 4);
    layout5->addItem(spacer(41, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    layout5->addItem(spacer(50, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    layout3->addLayout(layout5, 2, 0);
    m_widgetHeading = rowLabel(this, "m_widgetHeading");
    m_widgetHeading->setTextFormat(Qt::AutoText);
    setFontSize(m_widgetHeading, 11);
    layout3->addWidget(m_widgetHeading, 0, 0);
    m_line2 = line(this, "m_line2");
    setPolicy(m_line2, QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout3->addWidget(m_line2, 1, 0);
    CServerServiceTftpLayout->addLayout(layout3, 0, 0);

    languageChange();
    finishPage(this, QSize(391, 354));
    // The file list is made first but drawn below the On/Off choice.
    tabOrder({ m_TftpOn, m_TftpOff, m_filePathList });
}

void CServerServiceTftp::languageChange()
{
    setWindowTitle(tr("TFTP Configuration"));
    relabel(m_filePathList, { tr("File") });
    m_tftpEnableLabel->setText(tr("Service"));
    m_TftpOn->setText(tr("On"));
    m_TftpOff->setText(tr("Off"));
    m_widgetHeading->setText(tr("<p align=\"center\">TFTP</p>"));
}
