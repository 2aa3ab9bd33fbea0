/*
 * Builds the widget trees of three settings forms from a handful of shared helpers and sets their
 * texts. Each constructor runs in the same order: look, outer layout, header, rows and groups,
 * texts, final size. The look comes first because the children take their font from the form, and
 * the texts come before the size because the labels' widths count in it. Nothing here reads or
 * changes a device; the finished widgets are left in the forms' public members for the window that
 * uses them.
 */
#include "gui/devices/homerouter/HomeRouterForms.h"

#include "gui/devices/frame/PortPages.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

namespace {

// The forms' look: light grey behind Verdana 10, white edit fields; a field that takes no keys keeps the
// program's grey.
void formLook(QWidget* form, const char* name, const char* className)
{
    // A caller that passes no name gets the class name as the object name, so the form can still
    // be found by name.
    form->setObjectName(QString::fromLatin1(name ? name : className));
    form->setAutoFillBackground(true);
    QPalette palette = form->palette();
    // Without a colour group the call covers all three, so the background stays light grey when
    // the form is disabled. The two Base calls below name their groups and leave the Disabled one
    // alone.
    palette.setColor(QPalette::Window, QColor(248, 248, 248));
    palette.setColor(QPalette::Active, QPalette::Base, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::Base, Qt::white);
    form->setPalette(palette);
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(10);
    form->setFont(font);
}

// The outer column of a form. Handing the form to the constructor installs the layout on it, so
// rows added later need no further call to be placed.
QVBoxLayout* formLayout(QWidget* form, const char* name)
{
    auto* layout = new QVBoxLayout(form);
    layout->setObjectName(QString::fromLatin1(name));
    layout->setContentsMargins(11, 11, 11, 11);
    layout->setSpacing(6);
    return layout;
}

// The title between two springs, and the sunken line under it.
QLabel* header(QWidget* form, QVBoxLayout* layout, QHBoxLayout*& headerLayout, QFrame*& line)
{
    headerLayout = new QHBoxLayout();
    headerLayout->setObjectName(QStringLiteral("m_headerLayout"));
    headerLayout->setSpacing(6);
    auto* title = new QLabel(form);
    title->setObjectName(QStringLiteral("m_widgetLabel"));
    // Starting from the label's own font keeps the Verdana inherited from the form and changes
    // just the size, from 10 to 12. This works because formLook() ran before the label was made.
    QFont font = title->font();
    font.setPointSize(12);
    title->setFont(font);
    // A click on the title takes the keyboard focus, so a field being edited loses it.
    title->setFocusPolicy(Qt::ClickFocus);
    headerLayout->addStretch();
    headerLayout->addWidget(title);
    headerLayout->addStretch();
    layout->addLayout(headerLayout);
    line = new QFrame(form);
    line->setObjectName(QStringLiteral("m_line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    return title;
}

// A label on the left and a fixed-size edit field of at least 150 pixels on the right.
CLostFocusLineEdit* fieldRow(QWidget* parent, QBoxLayout* layout, const char* rowName, QLabel*& label,
    const char* labelName, const char* editName)
{
    auto* row = new QHBoxLayout();
    row->setObjectName(QString::fromLatin1(rowName));
    row->setSpacing(6);
    label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(labelName));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* edit = new CLostFocusLineEdit(parent, editName);
    // With a fixed policy the field does not grow with the form; the stretch between label and
    // field takes the extra width and keeps the field at the right edge.
    edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    edit->setMinimumWidth(150);
    row->addWidget(label);
    row->addStretch();
    row->addWidget(edit);
    layout->addLayout(row);
    return edit;
}

// The Maximum policy stops the button from growing wider than its text needs.
QRadioButton* radio(QWidget* parent, const char* name)
{
    auto* button = new QRadioButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFocusPolicy(Qt::StrongFocus);
    button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return button;
}

// Called last, once all rows and texts are in place. The spring pushes the rows to the top, and
// the given size is a lower bound in each direction: 332x300 against a layout minimum of 350x280
// gives 350x300.
void finish(QWidget* form, QVBoxLayout* layout, const QSize& size)
{
    layout->addStretch();
    form->resize(size.expandedTo(layout->minimumSize()));
}

} // namespace

CZanTrixInternetCfg::CZanTrixInternetCfg(QWidget* parent, const char* name)
    : QWidget(parent)
{
    formLook(this, name, "CZanTrixInternetCfg");
    // An explicit minimum takes the place of the one Qt derives from the layout, so this form may
    // be made smaller than its rows ask for. The other two forms keep the layout's minimum.
    setMinimumSize(100, 100);
    CZanTrixInternetCfgLayout = formLayout(this, "CZanTrixInternetCfgLayout");
    m_widgetLabel = header(this, CZanTrixInternetCfgLayout, m_headerLayout, m_line1);
    buttonGroup1 = new QGroupBox(this);
    buttonGroup1->setObjectName(QStringLiteral("buttonGroup1"));
    auto* choices = new QVBoxLayout(buttonGroup1);
    radioDHCP = radio(buttonGroup1, "radioDHCP");
    radioStatic = radio(buttonGroup1, "radioStatic");
    choices->addWidget(radioDHCP);
    choices->addWidget(radioStatic);
    // The group makes the two choices exclusive, so checking one unchecks the other. The ids 0 and
    // 2 skip 1, so an id is not a button's position. The group is no widget and takes no part in
    // the layout; as a child of the form it is deleted with it.
    m_connectionButtons = new QButtonGroup(this);
    m_connectionButtons->addButton(radioDHCP, 0);
    m_connectionButtons->addButton(radioStatic, 2);
    CZanTrixInternetCfgLayout->addWidget(buttonGroup1);
    m_gatewayEdit = fieldRow(this, CZanTrixInternetCfgLayout, "m_gatewayLayout", m_gatewayLabel, "m_gatewayLabel",
        "m_gatewayEdit");
    m_IPEdit = fieldRow(this, CZanTrixInternetCfgLayout, "m_networkLayout", m_IPLabel, "m_IPLabel", "m_IPEdit");
    m_maskEdit = fieldRow(this, CZanTrixInternetCfgLayout, "m_maskLayout", m_maskLabel, "m_maskLabel", "m_maskEdit");
    m_DNSEdit = fieldRow(this, CZanTrixInternetCfgLayout, "m_nextHopLayout", m_DNSLabel, "m_DNSLabel", "m_DNSEdit");
    // Rows are separate layouts, so this width affects the DNS row alone and does not line up the
    // other labels.
    m_DNSLabel->setMinimumWidth(95);
    // Must follow the creation of all labels and buttons, since it uses their pointers without a
    // check.
    languageChange();
    finish(this, CZanTrixInternetCfgLayout, QSize(332, 300));
}

// Holds all the visible texts of the form, so a new label needs its text here and not in the
// constructor. Running it again leaves what stands in the edit fields alone.
void CZanTrixInternetCfg::languageChange()
{
    setWindowTitle(tr("Internet Settings"));
    m_widgetLabel->setText(tr("Internet Settings"));
    buttonGroup1->setTitle(tr("Connection Type:"));
    radioDHCP->setText(tr("DHCP"));
    radioStatic->setText(tr("Static"));
    m_gatewayLabel->setText(tr("Default Gateway"));
    m_IPLabel->setText(tr("IP Address"));
    m_maskLabel->setText(tr("Subnet Mask"));
    m_DNSLabel->setText(tr("DNS Server"));
}

CZanTrixLANCfg::CZanTrixLANCfg(QWidget* parent, const char* name)
    : QWidget(parent)
{
    formLook(this, name, "CZanTrixLANCfg");
    CZanTrixLANCfgLayout = formLayout(this, "CZanTrixLANCfgLayout");
    m_widgetLabel = header(this, CZanTrixLANCfgLayout, m_headerLayout, m_line1);
    // The row names are reused between forms: "m_networkLayout" holds the IP address here and the
    // SSID on the wireless form, so a search by name has to start from the right form.
    m_IPEdit = fieldRow(this, CZanTrixLANCfgLayout, "m_networkLayout", m_IPLabel, "m_IPLabel", "m_IPEdit");
    m_maskEdit = fieldRow(this, CZanTrixLANCfgLayout, "m_maskLayout", m_maskLabel, "m_maskLabel", "m_maskEdit");
    languageChange();
    finish(this, CZanTrixLANCfgLayout, QSize(320, 291));
}

void CZanTrixLANCfg::languageChange()
{
    setWindowTitle(tr("LAN Settings"));
    m_widgetLabel->setText(tr("LAN Settings"));
    m_IPLabel->setText(tr("IP Address"));
    m_maskLabel->setText(tr("Subnet Mask"));
}

CZanTrixWirelessCfg::CZanTrixWirelessCfg(QWidget* parent, const char* name)
    : QWidget(parent)
{
    formLook(this, name, "CZanTrixWirelessCfg");
    CZanTrixWirelessCfgLayout = formLayout(this, "CZanTrixWirelessCfgLayout");
    m_widgetLabel = header(this, CZanTrixWirelessCfgLayout, m_headerLayout, m_line1);
    m_SSIDEdit = fieldRow(this, CZanTrixWirelessCfgLayout, "m_networkLayout", m_SSIDLabel, "m_SSIDLabel", "m_SSIDEdit");
    buttonGroup1 = new QGroupBox(this);
    buttonGroup1->setObjectName(QStringLiteral("buttonGroup1"));
    auto* grid = new QGridLayout(buttonGroup1);
    radioDisabled = radio(buttonGroup1, "radioDisabled");
    radioWEP = radio(buttonGroup1, "radioWEP");
    grid->addWidget(radioDisabled, 0, 0);
    grid->addWidget(radioWEP, 1, 0);
    m_securityButtons = new QButtonGroup(this);
    m_securityButtons->addButton(radioDisabled, 0);
    m_securityButtons->addButton(radioWEP, 1);
    // The key row is put together by hand because fieldRow() appends to a box layout, while this
    // row needs a cell of the grid, below the two buttons. Its parent is the group box, so
    // disabling the box would disable the key too.
    auto* keyRow = new QHBoxLayout();
    keyRow->setObjectName(QStringLiteral("m_networkLayout_2"));
    m_KeyLabel = new QLabel(buttonGroup1);
    m_KeyLabel->setObjectName(QStringLiteral("m_KeyLabel"));
    m_KeyEdit = new CLostFocusLineEdit(buttonGroup1, "m_KeyEdit");
    m_KeyEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_KeyEdit->setMinimumWidth(150);
    keyRow->addWidget(m_KeyLabel);
    keyRow->addStretch();
    keyRow->addWidget(m_KeyEdit);
    grid->addLayout(keyRow, 2, 0);
    CZanTrixWirelessCfgLayout->addWidget(buttonGroup1);
    languageChange();
    finish(this, CZanTrixWirelessCfgLayout, QSize(322, 289));
}

void CZanTrixWirelessCfg::languageChange()
{
    setWindowTitle(tr("Wireless Settings"));
    m_widgetLabel->setText(tr("Wireless Settings"));
    m_SSIDLabel->setText(tr("SSID"));
    buttonGroup1->setTitle(tr("Security Mode"));
    radioDisabled->setText(tr("Disabled"));
    radioWEP->setText(tr("WEP"));
    m_KeyLabel->setText(tr("Key"));
}
