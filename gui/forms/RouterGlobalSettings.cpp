#include "gui/forms/RouterGlobalSettings.h"

#include "gui/forms/FormKit.h"
#include "gui/forms/LostFocusLineEdit.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace FormKit;

CRouterGlobalSettings::CRouterGlobalSettings(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    startPage(this, name, "CRouterGlobalSettings");
    CRouterGlobalSettingsLayout = vbox("CRouterGlobalSettingsLayout", 5, 0, this);
    QVBoxLayout* top = CRouterGlobalSettingsLayout;
    m_globalLayout = hbox("m_globalLayout", 0, 6);
    m_globalLayout->addItem(spacer(47, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_widgetLabel = rowLabel(this, "m_widgetLabel");
    m_widgetLabel->setTextFormat(Qt::AutoText);
    setFontSize(m_widgetLabel, 12);
    m_globalLayout->addWidget(m_widgetLabel);
    m_globalLayout->addItem(spacer(31, 16, QSizePolicy::Expanding, QSizePolicy::Minimum));
    top->addLayout(m_globalLayout);
    m_line1 = line(this, "m_line1");
    m_line1->setMinimumSize(0, 15);
    top->addWidget(m_line1);

    layout66 = new QGridLayout();
    layout66->setObjectName(QStringLiteral("layout66"));
    layout66->setContentsMargins(0, 0, 0, 0);
    layout66->setSpacing(6);
    const auto qelEdit = [this] {
        auto* field = edit(this, "m_QELHostnameEdit");
        setPolicy(field, QSizePolicy::Expanding, QSizePolicy::Fixed);
        field->setMinimumSize(50, 20);
        layout66->addWidget(field, 1, 1);
        return field;
    };
    const auto hostLabel = [this] {
        auto* label = named(new QLabel(this), "m_hostNameLabel_2");
        label->setMinimumSize(0, 25);
        setForeground(label, Qt::black);
        label->setFocusPolicy(Qt::ClickFocus);
        label->setAlignment(Qt::AlignVCenter);
        layout66->addWidget(label, 1, 0);
        return label;
    };
    m_hostNameLabel = named(new QLabel(this), "m_hostNameLabel");
    setForeground(m_hostNameLabel, Qt::black);
    m_hostNameLabel->setFocusPolicy(Qt::ClickFocus);
    m_hostNameLabel->setAlignment(Qt::AlignVCenter);
    layout66->addWidget(m_hostNameLabel, 0, 0);
    m_QELHostnameEdit = qelEdit();
    m_hostNameLabel_2 = hostLabel();
    m_hostNameEdit = edit(this, "m_hostNameEdit");
    setPolicy(m_hostNameEdit, QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_hostNameEdit->setMinimumSize(50, 20);
    layout66->addWidget(m_hostNameEdit, 0, 1);
    top->addLayout(layout66);
    top->addItem(spacer(16, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));

    layout14 = new QGridLayout();
    layout14->setObjectName(QStringLiteral("layout14"));
    layout14->setContentsMargins(0, 0, 0, 0);
    layout14->setSpacing(6);
    const auto push = [this](const char* buttonName, int row, int column, bool black) {
        auto* button = named(new QPushButton(this), buttonName);
        if (black)
            setForeground(button, Qt::black);
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, QColor(232, 232, 232));
        button->setPalette(palette);
        layout14->addWidget(button, row, column);
        return button;
    };
    const auto rowName = [this](const char* labelName, int row) {
        auto* label = rowLabel(this, labelName, QSizePolicy::Minimum, QSizePolicy::Fixed);
        label->setEnabled(true);
        setForeground(label, Qt::black);
        layout14->addWidget(label, row, 0);
        return label;
    };
    layout14->addItem(spacer(5, 20, QSizePolicy::Minimum, QSizePolicy::Minimum), 2, 2);
    m_saveStartButton = push("m_saveStartButton", 2, 3, true);
    layout14->addItem(spacer(60, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 4);
    layout14->addItem(spacer(60, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 4);
    m_loadStartButton = push("m_loadStartButton", 2, 1, true);
    line8 = line(this, "line8");
    layout14->addWidget(line8, 1, 0, 1, 4);
    m_nvramSaveBtn = push("m_nvramSaveBtn", 0, 3, true);
    m_nvramLabel = rowName("m_nvramLabel", 0);
    m_widgetLabel_2_2_2 = rowName("m_widgetLabel_2_2_2", 3);
    layout14->addItem(spacer(60, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 4);
    m_widgetLabel_2_3 = rowName("m_widgetLabel_2_3", 2);
    layout14->addItem(spacer(5, 20, QSizePolicy::Minimum, QSizePolicy::Minimum), 3, 2);
    m_nvramEraseBtn = push("m_nvramEraseBtn", 0, 1, true);
    m_loadRunButton = push("m_loadRunButton", 3, 1, false);
    m_saveRunButton = push("m_saveRunButton", 3, 3, false);
    layout14->addItem(spacer(5, 20, QSizePolicy::Minimum, QSizePolicy::Minimum), 0, 2);
    top->addLayout(layout14);
    top->addItem(spacer(21, 20, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding));

    languageChange();
    finishPage(this, QSize(324, 275));

    // Row by row as drawn, each label before its field.
    tabOrder({ m_widgetLabel, m_hostNameLabel, m_hostNameEdit, m_hostNameLabel_2, m_QELHostnameEdit, m_nvramLabel,
        m_nvramEraseBtn, m_nvramSaveBtn, m_widgetLabel_2_3, m_loadStartButton, m_saveStartButton, m_widgetLabel_2_2_2,
        m_loadRunButton, m_saveRunButton });
}

void CRouterGlobalSettings::languageChange()
{
    setWindowTitle(tr("Global Settings"));
    m_widgetLabel->setText(tr("Global Settings"));
    m_hostNameLabel->setText(tr("Display Name"));
    m_QELHostnameEdit->setText(tr("", "hello"));
    m_hostNameLabel_2->setText(tr("Hostname"));
    m_hostNameEdit->setText(tr("", "hello"));
    m_saveStartButton->setText(tr("Export..."));
    m_saveStartButton->setToolTip(tr("Export Startup Configuration to File..."));
    m_loadStartButton->setText(tr("Load..."));
    m_loadStartButton->setToolTip(tr("Load Startup Configuration from File..."));
    m_nvramSaveBtn->setText(tr("Save"));
    m_nvramSaveBtn->setToolTip(tr("Save Running Configuration to NVRAM"));
    m_nvramLabel->setText(tr("NVRAM"));
    m_widgetLabel_2_2_2->setText(tr("Running Config"));
    m_widgetLabel_2_3->setText(tr("Startup Config"));
    m_nvramEraseBtn->setText(tr("Erase"));
    m_nvramEraseBtn->setToolTip(tr("Erase Startup Configuration"));
    m_loadRunButton->setText(tr("Merge..."));
    m_loadRunButton->setToolTip(tr("Merge Running Configuration from File..."));
    m_saveRunButton->setText(tr("Export..."));
    m_saveRunButton->setToolTip(tr("Export Running Configuration to File..."));
}
