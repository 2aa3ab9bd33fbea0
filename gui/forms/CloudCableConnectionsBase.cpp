#include "gui/forms/CloudCableConnectionsBase.h"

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

constexpr const char* kCableHeading = "<p align=\"center\"><font size=\"+2\">Cable</font></p>";

} // namespace

CCloudCableConnectionsBase::CCloudCableConnectionsBase(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    startPage(this, name, "CCloudCableConnectionsBase", false);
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
    CCloudCableConnectionsBaseLayout = vbox("CCloudCableConnectionsBaseLayout", 11, 6, this);
    layout26 = vbox("layout26", 0, 6);
    CCloudCableConnectionsBaseLayout->addLayout(layout26);
    heading();
    layout26->addWidget(textLabel1);
    portRow();
    layout26->addLayout(layout6);
    list();
    layout26->addWidget(m_connectionView);
    buttonRow();
    layout26->addLayout(layout8);

    languageChange();
    finishPage(this, QSize(449, 403));
}

void CCloudCableConnectionsBase::languageChange()
{
    setWindowTitle(tr("Cable Connections"));
    textLabel1->setText(tr(kCableHeading));
    m_srcSublinkLabel->setText(tr("Port"));
    m_arrowLabel->setText(tr("<->"));
    m_dstPortLabel->setText(tr("Port"));
    relabel(m_connectionView, { tr("From Port"), tr("To Port") });
    m_addButton->setText(tr("Add"));
    m_removeButton->setText(tr("Remove"));
}
