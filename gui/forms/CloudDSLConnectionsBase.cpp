#include "gui/forms/CloudDSLConnectionsBase.h"

#include "gui/forms/FormKit.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

using namespace FormKit;

namespace {

constexpr const char* kDslHeading = "<p align=\"center\"><font size=\"+2\">DSL</font></p>";

} // namespace

CCloudDSLConnectionsBase::CCloudDSLConnectionsBase(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    startPage(this, name, "CCloudDSLConnectionsBase", false);
    const auto heading = [this] {
        textLabel1 = named(new QLabel(this), "textLabel1");
        textLabel1->setFocusPolicy(Qt::ClickFocus);
    };
    const auto portColumn = [this](const char* columnName, QVBoxLayout*& column, const char* boxName, QComboBox*& box,
                                const char* labelName, QLabel*& label) {
        column = vbox(columnName, 0, 6);
        box = combo(this, boxName);
        box->setEditable(false);
        box->setMinimumSize(50, 0);
        column->addWidget(box);
        label = named(new QLabel(this), labelName);
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        setForeground(label, Qt::black);
        setFontFamily(label, QStringLiteral("Verdana"));
        setFontSize(label, 10);
        label->setFocusPolicy(Qt::ClickFocus);
        column->addWidget(label);
        layout6->addLayout(column);
    };
    const auto portRow = [&] {
        layout6 = hbox("layout6", 0, 6);
        portColumn("layout3", layout3, "m_srcPortBox", m_srcPortBox, "m_srcSublinkLabel", m_srcSublinkLabel);
        m_arrowLabel = named(new QLabel(this), "m_arrowLabel");
        m_arrowLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        m_arrowLabel->setMaximumSize(50, 32767);
        m_arrowLabel->setTextFormat(Qt::PlainText);
        m_arrowLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        layout6->addWidget(m_arrowLabel);
        portColumn("layout4", layout4, "m_dstPortBox", m_dstPortBox, "m_dstPortLabel", m_dstPortLabel);
    };
    const auto list = [this] {
        m_connectionView = named(new QTreeWidget(this), "m_connectionView");
        m_connectionView->setHeaderLabels({ tr("From Port"), tr("To Port") });
        m_connectionView->setAllColumnsShowFocus(true);
        m_connectionView->setRootIsDecorated(false);
        m_connectionView->header()->setSectionResizeMode(QHeaderView::Stretch);
    };
    const auto buttonRow = [this] {
        layout8 = hbox("layout8", 0, 6);
        layout8->addItem(spacer(53, 13, QSizePolicy::Expanding, QSizePolicy::Minimum));
        m_addButton = button(this, "m_addButton");
        layout8->addWidget(m_addButton);
        layout8->addItem(spacer(79, 16, QSizePolicy::Expanding, QSizePolicy::Minimum));
        m_removeButton = button(this, "m_removeButton");
        layout8->addWidget(m_removeButton);
        layout8->addItem(spacer(64, 15, QSizePolicy::Expanding, QSizePolicy::Minimum));
    };
    CCloudDSLConnectionsBaseLayout = named(new QGridLayout(this), "CCloudDSLConnectionsBaseLayout");
    CCloudDSLConnectionsBaseLayout->setContentsMargins(11, 11, 11, 11);
    CCloudDSLConnectionsBaseLayout->setSpacing(6);
    buttonRow();
    CCloudDSLConnectionsBaseLayout->addLayout(layout8, 3, 0);
    heading();
    CCloudDSLConnectionsBaseLayout->addWidget(textLabel1, 0, 0);
    portRow();
    CCloudDSLConnectionsBaseLayout->addLayout(layout6, 1, 0);
    list();
    CCloudDSLConnectionsBaseLayout->addWidget(m_connectionView, 2, 0);

    languageChange();
    finishPage(this, QSize(441, 403));
}

void CCloudDSLConnectionsBase::languageChange()
{
    setWindowTitle(tr("DSL Connections"));
    m_addButton->setText(tr("Add"));
    m_removeButton->setText(tr("Remove"));
    textLabel1->setText(tr(kDslHeading));
    m_srcSublinkLabel->setText(tr("Port"));
    m_arrowLabel->setText(tr("<->"));
    m_dstPortLabel->setText(tr("Port"));
    relabel(m_connectionView, { tr("From Port"), tr("To Port") });
}
