/*
 * Builds the form shared by the device windows: a tab widget with five pages and the widgets and
 * layouts inside them. The constructor adds the pages in a fixed order with empty titles and keeps
 * the parts in public members, so that a derived window can fill or remove them. languageChange()
 * then writes the translated texts through those same members, so it can run only after the
 * constructor has set them.
 */
#include "gui/devices/BaseDeviceWidget.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>

CDeviceViewCanvas::CDeviceViewCanvas(QWidget* parent, const char* name)
    : QGraphicsView(parent)
{
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("CDeviceViewCanvas"));
}

namespace {

// Sets the object name and returns the same pointer with its own type, so that creating, naming
// and storing fit in one expression. The names used below repeat the member names, which lets
// findChild() reach a part by that name.
template <class T> T* named(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

} // namespace

CBaseDeviceWidget::CBaseDeviceWidget(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("CBaseDeviceWidget"));
    resize(700, 560);
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(6, 6, 6, 6);
    // The label gets no place in the layout and starts hidden; a window that wants to show it has
    // to place it and call show() itself.
    m_titleLabel = named(new QLabel(this), "m_titleLabel");
    m_titleLabel->hide();
    c_physicalTab = named(new QTabWidget(this), "c_physicalTab");
    top->addWidget(c_physicalTab);

    // Physical: the picture with its zoom buttons, and the module information beside it.
    m_physicalTab = named(new QWidget(c_physicalTab), "m_physicalTab");
    m_physicalLayout = named(new QHBoxLayout(m_physicalTab), "m_physicalLayout");
    // A layout made without a parent belongs to nobody until addLayout() hands it to the layout
    // around it, as happens further down for this one and for m_devicePhyLayout.
    m_deviceViewLayout = named(new QVBoxLayout(), "m_deviceViewLayout");
    m_devicePhyLayout = named(new QHBoxLayout(), "m_devicePhyLayout");
    auto* zoom = new QVBoxLayout();
    m_plusButton = named(new QPushButton(QStringLiteral("+"), m_physicalTab), "m_plusButton");
    m_minusButton = named(new QPushButton(QStringLiteral("-"), m_physicalTab), "m_minusButton");
    m_homeButton = named(new QPushButton(m_physicalTab), "m_homeButton");
    for (QPushButton* button : { m_plusButton, m_minusButton, m_homeButton }) {
        button->setFixedSize(52, 24);
        zoom->addWidget(button);
    }
    // The stretch takes the spare height, so the three buttons stay together at the top beside the
    // picture.
    zoom->addStretch();
    m_deviceViewCanvas = new CDeviceViewCanvas(m_physicalTab, "m_deviceViewCanvas");
    m_devicePhyLayout->addWidget(m_deviceViewCanvas, 1);
    m_devicePhyLayout->addLayout(zoom);
    // The stretch factors 3 here and 1 for the module information divide the spare height: of 400
    // free pixels the picture row gets about 300 and the text about 100, as far as the size limits
    // allow.
    m_deviceViewLayout->addLayout(m_devicePhyLayout, 3);
    m_moduleInfoLayout = named(new QVBoxLayout(), "m_moduleInfoLayout");
    m_textInfoConfig = named(new QTextEdit(m_physicalTab), "m_textInfoConfig");
    m_textInfoConfig->setReadOnly(true);
    m_moduleInfoLayout->addWidget(m_textInfoConfig);
    m_moduleInfoSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_moduleInfoLayout->addItem(m_moduleInfoSpacer);
    m_deviceViewLayout->addLayout(m_moduleInfoLayout, 1);
    m_physicalLayout->addLayout(m_deviceViewLayout, 1);
    m_physicalSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_physicalLayout->addItem(m_physicalSpacer);
    c_physicalTab->addTab(m_physicalTab, QString());

    // Config: the page area and the equivalent commands under it.
    m_menuCfgTab = named(new QWidget(c_physicalTab), "m_menuCfgTab");
    auto* config = new QVBoxLayout(m_menuCfgTab);
    m_confLayout = named(new QHBoxLayout(), "m_confLayout");
    m_baseSubDlg1 = named(new QWidget(m_menuCfgTab), "m_baseSubDlg1");
    m_confLayout->addWidget(m_baseSubDlg1);
    // An expanding spacer takes the width the page area does not use, so the page stays at the
    // left. The layout owns the item; the member only points to it.
    m_confSpacer = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_confLayout->addItem(m_confSpacer);
    config->addLayout(m_confLayout, 3);
    m_equivalentQELBoxLayout = named(new QVBoxLayout(), "m_equivalentQELBoxLayout");
    m_ConfigDescription = named(new QLabel(m_menuCfgTab), "m_ConfigDescription");
    m_eqQELCommands = named(new QTextEdit(m_menuCfgTab), "m_eqQELCommands");
    m_eqQELCommands->setReadOnly(true);
    m_equivalentQELBoxLayout->addWidget(m_ConfigDescription);
    m_equivalentQELBoxLayout->addWidget(m_eqQELCommands);
    config->addLayout(m_equivalentQELBoxLayout, 1);
    c_physicalTab->addTab(m_menuCfgTab, QString());

    // CLI: the console and its Copy and Paste buttons.
    m_cliTab = named(new QWidget(c_physicalTab), "m_cliTab");
    m_cliTabLayout = named(new QVBoxLayout(m_cliTab), "m_cliTabLayout");
    m_consoleDescription = named(new QLabel(m_cliTab), "m_consoleDescription");
    m_consoleDescription->setAlignment(Qt::AlignCenter);
    m_consoleText = named(new QTextEdit(m_cliTab), "m_consoleText");
    m_cliTabLayout->addWidget(m_consoleDescription);
    m_cliTabLayout->addWidget(m_consoleText, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    m_CLICopyBtn = named(new QPushButton(m_cliTab), "m_CLICopyBtn");
    m_CLIPasteBtn = named(new QPushButton(m_cliTab), "m_CLIPasteBtn");
    buttons->addWidget(m_CLICopyBtn);
    buttons->addWidget(m_CLIPasteBtn);
    m_cliTabLayout->addLayout(buttons);
    c_physicalTab->addTab(m_cliTab, QString());

    m_DeskTopTab = named(new QWidget(c_physicalTab), "m_DeskTopTab");
    c_physicalTab->addTab(m_DeskTopTab, QString());

    m_guiTab = named(new QWidget(c_physicalTab), "m_guiTab");
    m_guiTabLayout = named(new QVBoxLayout(m_guiTab), "m_guiTabLayout");
    m_guiSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_guiTabLayout->addItem(m_guiSpacer);
    c_physicalTab->addTab(m_guiTab, QString());

    // Has to come last, because it writes to widgets from all the blocks above. The class name is
    // spelled out since no override of a derived window can run from this constructor.
    CBaseDeviceWidget::languageChange();
}

void CBaseDeviceWidget::languageChange()
{
    // Pages are looked up by pointer, not by a fixed number, because a window may have removed
    // some. For a removed page indexOf() gives -1, and setTabText() ignores that index.
    c_physicalTab->setTabText(c_physicalTab->indexOf(m_physicalTab), tr("Physical"));
    c_physicalTab->setTabText(c_physicalTab->indexOf(m_menuCfgTab), tr("Config"));
    c_physicalTab->setTabText(c_physicalTab->indexOf(m_cliTab), tr("CLI"));
    c_physicalTab->setTabText(c_physicalTab->indexOf(m_DeskTopTab), tr("Desktop"));
    c_physicalTab->setTabText(c_physicalTab->indexOf(m_guiTab), tr("GUI"));
    m_homeButton->setText(tr("Home"));
    m_ConfigDescription->setText(tr("Equivalent QEL Commands"));
    m_consoleDescription->setText(tr("QEL Command Line Interface"));
    m_CLICopyBtn->setText(tr("Copy"));
    m_CLIPasteBtn->setText(tr("Paste"));
}
