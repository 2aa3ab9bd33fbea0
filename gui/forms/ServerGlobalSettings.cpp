/*
 * Builds a page with a centred title, two labelled edit fields and an indented list of services
 * with check boxes. Two lambdas create the repeating rows: one leaves the caller to place the row,
 * the other appends the row and a separator itself. The main column and the inner services column
 * are filled from top to bottom, so the order of calls is the visible order. languageChange() runs
 * at the end, when the controls it writes to exist.
 */
#include "gui/forms/ServerGlobalSettings.h"

#include "gui/forms/FormKit.h"
#include "gui/forms/LostFocusLineEdit.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

using namespace FormKit;

CServerGlobalSettings::CServerGlobalSettings(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    startPage(this, name, "CServerGlobalSettings");
    CServerGlobalSettingsLayout = vbox("CServerGlobalSettingsLayout", 11, 6, this);
    QVBoxLayout* top = CServerGlobalSettingsLayout;
    m_titleLayout = hbox("m_titleLayout", 0, 6);
    // One expanding spacer on each side of the title shares the spare width evenly, which keeps
    // the title centred; both can shrink below 81 pixels on a narrow page.
    m_titleLayout->addItem(spacer(81, 14, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_widgetLabel = rowLabel(this, "m_widgetLabel");
    m_widgetLabel->setTextFormat(Qt::AutoText);
    setFontSize(m_widgetLabel, 12);
    m_titleLayout->addWidget(m_widgetLabel);
    m_titleLayout->addItem(spacer(81, 14, QSizePolicy::Expanding, QSizePolicy::Minimum));
    top->addLayout(m_titleLayout);
    m_line1 = line(this, "m_line1");
    top->addWidget(m_line1);

    // Creates a label and edit pair but does not place it: the lambda captures just this and
    // cannot see top, so each call must be followed by top->addLayout(). The reference parameters
    // let it assign the page's members.
    const auto field = [this](const char* layoutName, QHBoxLayout*& layout, const char* labelName, QLabel*& label,
                           const char* editName, CLostFocusLineEdit*& edit) {
        layout = hbox(layoutName, 0, 6);
        label = rowLabel(this, labelName, QSizePolicy::Maximum, QSizePolicy::Preferred);
        label->setTextFormat(Qt::AutoText);
        label->setMaximumSize(150, 32767);
        label->setAlignment(Qt::AlignVCenter);
        layout->addWidget(label);
        // The qualification is required because the parameter named edit hides the FormKit
        // function of the same name.
        edit = FormKit::edit(this, editName);
        setPolicy(edit, QSizePolicy::Preferred, QSizePolicy::Fixed);
        edit->setMinimumSize(50, 20);
        layout->addWidget(edit);
    };
    field("m_serverNameLayout", m_serverNameLayout, "m_hostNameLabel", m_hostNameLabel, "m_hostNameEdit", m_hostNameEdit);
    top->addLayout(m_serverNameLayout);
    m_line2 = line(this, "m_line2");
    setPolicy(m_line2, QSizePolicy::Expanding, QSizePolicy::Fixed);
    top->addWidget(m_line2);
    field("m_gatewayLayout", m_gatewayLayout, "m_gatewayLabel", m_gatewayLabel, "m_gatewayEdit", m_gatewayEdit);
    top->addLayout(m_gatewayLayout);
    m_line3 = line(this, "m_line3");
    setPolicy(m_line3, QSizePolicy::Expanding, QSizePolicy::Fixed);
    top->addWidget(m_line3);
    m_summaryLabel = rowLabel(this, "m_summaryLabel");
    m_summaryLabel->setTextFormat(Qt::AutoText);
    top->addWidget(m_summaryLabel);

    m_ServicesOuterLayout = hbox("m_ServicesOuterLayout", 0, 6);
    // Indents the service list. Maximum makes 50 pixels the upper limit, so the indent may shrink
    // but does not grow with the page.
    m_ServicesOuterLayout->addItem(spacer(50, 21, QSizePolicy::Maximum, QSizePolicy::Minimum));
    m_servicesInnerLayout = vbox("m_servicesInnerLayout", 0, 6);
    m_line5 = line(this, "m_line5");
    m_servicesInnerLayout->addWidget(m_line5);
    // Builds one service row and appends it, followed by its own separator, to
    // m_servicesInnerLayout, which therefore has to exist before the first call.
    const auto service = [this](const char* layoutName, QHBoxLayout*& layout, const char* labelName, QLabel*& label,
                             const char* boxName, QCheckBox*& box, const char* lineName, QFrame*& after) {
        layout = hbox(layoutName, 0, 6);
        label = rowLabel(this, labelName, QSizePolicy::Expanding, QSizePolicy::Preferred);
        label->setTextFormat(Qt::AutoText);
        // The label may expand, but no further than 150 pixels, so the check boxes start at a
        // similar position in each row.
        label->setMaximumSize(150, 32767);
        label->setAlignment(Qt::AlignVCenter);
        layout->addWidget(label);
        box = checkBox(this, boxName);
        setFixed(box);
        layout->addWidget(box);
        m_servicesInnerLayout->addLayout(layout);
        after = line(this, lineName);
        setPolicy(after, QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_servicesInnerLayout->addWidget(after);
    };
    // With m_line5 already on top, the calls give the sequence HTTP, m_line6, FTP, m_line7, TFTP,
    // m_line8.
    service("m_httpLayout", m_httpLayout, "m_httpLabel", m_httpLabel, "m_httpCheckBox", m_httpCheckBox, "m_line6", m_line6);
    service("m_ftpLayout", m_ftpLayout, "m_ftpLabel", m_ftpLabel, "m_ftpCheckBox", m_ftpCheckBox, "m_line7", m_line7);
    service("m_tftpLayout", m_tftpLayout, "m_tftpLabel", m_tftpLabel, "m_tftpCheckBox", m_tftpCheckBox, "m_line8", m_line8);
    m_ServicesOuterLayout->addLayout(m_servicesInnerLayout);
    top->addLayout(m_ServicesOuterLayout);
    // Takes up spare height, with at least 80 pixels, so that m_line4 is pushed to the bottom of
    // the page instead of the rows being spread apart.
    top->addItem(spacer(41, 80, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding));
    m_line4 = line(this, "m_line4");
    setPolicy(m_line4, QSizePolicy::Expanding, QSizePolicy::Fixed);
    top->addWidget(m_line4);

    languageChange();
    finishPage(this, QSize(379, 414));
}

// Writes to m_hostNameEdit and m_gatewayEdit as well as to the labels, so values meant for those
// two fields have to be put in after this call.
void CServerGlobalSettings::languageChange()
{
    setWindowTitle(tr("Services Configuration"));
    m_widgetLabel->setText(tr("Global Settings"));
    m_hostNameLabel->setText(tr("Display Name"));
    m_hostNameEdit->setText(QString());
    m_gatewayLabel->setText(tr("Gateway"));
    m_gatewayEdit->setText(QString());
    m_summaryLabel->setText(tr("Services Summary"));
    m_httpLabel->setText(tr("HTTP"));
    m_httpCheckBox->setText(tr("enabled"));
    m_ftpLabel->setText(tr("FTP"));
    m_ftpCheckBox->setText(tr("enabled"));
    m_tftpLabel->setText(tr("TFTP"));
    m_tftpCheckBox->setText(tr("enabled"));
}
