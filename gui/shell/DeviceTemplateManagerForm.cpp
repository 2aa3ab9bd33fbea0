/*
 * Builds the bare form of the template dialog in code: a box for selecting a device, a box for
 * editing saved templates, and a row of buttons. The constructor creates the widgets from top to
 * bottom, sets their texts, sizes the window, and only then connects the combo box and fixes the
 * tab order. Nothing here acts on templates: the two combo slots only log, and a derived class
 * gives them behaviour by overriding them.
 */
#include "gui/shell/DeviceTemplateManagerForm.h"

#include <QtCore/QLoggingCategory>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace {
// Off below warnings unless QT_LOGGING_RULES turns it on.
Q_LOGGING_CATEGORY(lcTemplateManager, "cx.gui.shell.templates", QtWarningMsg)

void setBold(QWidget* widget, bool bold, int points = 0)
{
    // Starts from the font the widget has now, so the family survives; zero points keeps the
    // present size too.
    QFont font = widget->font();
    font.setBold(bold);
    if (points > 0)
        font.setPointSize(points);
    widget->setFont(font);
}

template <typename T>
T* make(QWidget* parent, const char* name)
{
    // The parent owns the widget and deletes it. The object name matches the member name, so
    // findChild and style sheets can reach it.
    auto* widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

CBaseDeviceTemplateManager::CBaseDeviceTemplateManager(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(QLatin1String(name ? name : "CBaseDeviceTemplateManager"));
    setModal(modal);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    setMinimumSize(400, 200);
    setMaximumSize(4000, 4000);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(248, 248, 248));
    setPalette(palette);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::TabFocus);

    CBaseDeviceTemplateManagerLayout = new QVBoxLayout(this);
    CBaseDeviceTemplateManagerLayout->setObjectName(QStringLiteral("CBaseDeviceTemplateManagerLayout"));
    CBaseDeviceTemplateManagerLayout->setContentsMargins(11, 11, 11, 11);
    CBaseDeviceTemplateManagerLayout->setSpacing(6);

    SelectBox = make<QGroupBox>(this, "SelectBox");
    // A child widget takes its font from its parent, so this bold 10 point font reaches what is
    // put in the box. The label below is set back to normal weight and keeps the 10 points; the
    // button keeps both.
    setBold(SelectBox, true, 10);
    SelectBox->setFocusPolicy(Qt::ClickFocus);
    auto* selectColumn = new QVBoxLayout(SelectBox);
    selectColumn->setContentsMargins(11, 11, 11, 11);
    selectColumn->setSpacing(6);
    SelectBoxLayout = new QGridLayout;
    SelectBoxLayout->setObjectName(QStringLiteral("SelectBoxLayout"));
    SelectBoxLayout->setAlignment(Qt::AlignTop);
    selectColumn->addLayout(SelectBoxLayout);
    textLabel1 = make<QLabel>(SelectBox, "textLabel1");
    setBold(textLabel1, false);
    textLabel1->setFocusPolicy(Qt::ClickFocus);
    textLabel1->setWordWrap(true);
    textLabel1->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    SelectBoxLayout->addWidget(textLabel1, 0, 0);
    SelectBoxLayout->addItem(new QSpacerItem(16, 21, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    m_SelectButton = make<QPushButton>(SelectBox, "m_SelectButton");
    m_SelectButton->setMinimumSize(50, 10);
    m_SelectButton->setFocusPolicy(Qt::StrongFocus);
    SelectBoxLayout->addWidget(m_SelectButton, 0, 2);
    CBaseDeviceTemplateManagerLayout->addWidget(SelectBox);

    Edit = make<QGroupBox>(this, "Edit");
    setBold(Edit, true, 10);
    Edit->setFocusPolicy(Qt::ClickFocus);
    auto* editColumn = new QVBoxLayout(Edit);
    editColumn->setContentsMargins(11, 11, 11, 11);
    editColumn->setSpacing(6);
    auto* editInner = new QVBoxLayout;
    editInner->setAlignment(Qt::AlignTop);
    editColumn->addLayout(editInner);
    layout8 = new QHBoxLayout;
    layout8->setObjectName(QStringLiteral("layout8"));
    layout8->setSpacing(6);
    m_DeviceCombo = make<QComboBox>(Edit, "m_DeviceCombo");
    m_DeviceCombo->setEditable(false);
    m_DeviceCombo->setMinimumSize(110, 20);
    // Undoes the bold weight inherited from the Edit box; the Remove button is left bold.
    setBold(m_DeviceCombo, false);
    m_DeviceCombo->setFocusPolicy(Qt::StrongFocus);
    m_DeviceCombo->setInsertPolicy(QComboBox::InsertAtCurrent);
    layout8->addWidget(m_DeviceCombo);
    layout8->addItem(new QSpacerItem(120, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_RemoveButton = make<QPushButton>(Edit, "m_RemoveButton");
    m_RemoveButton->setMinimumSize(50, 10);
    m_RemoveButton->setFocusPolicy(Qt::StrongFocus);
    layout8->addWidget(m_RemoveButton);
    editInner->addLayout(layout8);
    layout5 = new QGridLayout;
    layout5->setObjectName(QStringLiteral("layout5"));
    layout5->setSpacing(6);
    lblDescription = make<QLabel>(Edit, "lblDescription");
    setBold(lblDescription, false);
    layout5->addWidget(lblDescription, 0, 0);
    m_editDesc = make<QLineEdit>(Edit, "m_editDesc");
    setBold(m_editDesc, false);
    layout5->addWidget(m_editDesc, 0, 2);
    editInner->addLayout(layout5);
    CBaseDeviceTemplateManagerLayout->addWidget(Edit);

    layout24 = new QHBoxLayout;
    layout24->setObjectName(QStringLiteral("layout24"));
    layout24->setSpacing(6);
    layout24->addItem(new QSpacerItem(280, 21, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_AddButton = make<QPushButton>(this, "m_AddButton");
    // This button and m_OkButton sit directly on the dialog, outside both boxes, so they need the
    // bold font set by hand.
    setBold(m_AddButton, true, 10);
    m_AddButton->setFocusPolicy(Qt::StrongFocus);
    layout24->addWidget(m_AddButton);
    layout24->addItem(new QSpacerItem(16, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_OkButton = make<QPushButton>(this, "m_OkButton");
    setBold(m_OkButton, true, 10);
    m_OkButton->setFocusPolicy(Qt::StrongFocus);
    layout24->addWidget(m_OkButton);
    layout24->addItem(new QSpacerItem(16, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    CBaseDeviceTemplateManagerLayout->addLayout(layout24);

    // The texts come before the resize, because minimumSizeHint depends on them. In a constructor
    // the call runs this class's version, even when a derived class overrides it.
    languageChange();
    // Takes the larger value in each direction: a hint of 450 by 200 would give 450 by 269.
    resize(QSize(427, 269).expandedTo(minimumSizeHint()));
    // The slots are virtual, so an override in a derived class gets the calls. currentTextChanged
    // also comes when code changes the current item, textActivated only when the user picks one.
    connect(m_DeviceCombo, &QComboBox::currentTextChanged, this, &CBaseDeviceTemplateManager::m_DeviceCombo_textChanged);
    connect(m_DeviceCombo, &QComboBox::textActivated, this, &CBaseDeviceTemplateManager::m_DeviceCombo_activated);
    // Each call puts the second widget after the first, so the pairs must run in chain order.
    setTabOrder(m_SelectButton, m_DeviceCombo);
    setTabOrder(m_DeviceCombo, m_RemoveButton);
    setTabOrder(m_RemoveButton, m_AddButton);
    setTabOrder(m_AddButton, m_OkButton);
}

void CBaseDeviceTemplateManager::m_DeviceCombo_textChanged(const QString&)
{
    qCDebug(lcTemplateManager).noquote() << "CBaseDeviceTemplateManager::m_DeviceCombo_textChanged(const QString&): Not implemented yet";
}

void CBaseDeviceTemplateManager::m_DeviceCombo_activated(const QString&)
{
    qCDebug(lcTemplateManager).noquote() << "CBaseDeviceTemplateManager::m_DeviceCombo_activated(const QString&): Not implemented yet";
}

void CBaseDeviceTemplateManager::languageChange()
{
    // Uses the widget pointers, so it may run only after the constructor has created them all.
    // Running it again overwrites texts that were changed in the meantime.
    setWindowTitle(tr("Device Template Manager"));
    SelectBox->setTitle(tr("Select"));
    textLabel1->setText(tr("To create a Template Device, press the \"Select\" button and then select a device from the workspace."));
    m_SelectButton->setText(tr("Select"));
    Edit->setTitle(tr("Edit"));
    m_RemoveButton->setText(tr("Remove"));
    lblDescription->setText(tr("Description:"));
    m_AddButton->setText(tr("Add"));
    // The member is called m_OkButton, but the text it gets here is "Cancel".
    m_OkButton->setText(tr("Cancel"));
}
