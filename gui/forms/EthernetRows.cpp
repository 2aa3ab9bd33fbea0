#include "gui/forms/EthernetRows.h"

#include "gui/forms/FormKit.h"
#include "gui/forms/LostFocusLineEdit.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

using namespace FormKit;

namespace EthernetRows {

void addHead(QWidget* form, QVBoxLayout* top, QLabel*& heading, QFrame*& line4, QHBoxLayout*& layout2,
    QLabel*& statusLabel, QCheckBox*& statusBox, QFrame*& line3)
{
    heading = FormKit::heading(form, "m_widgetHeading");
    top->addWidget(heading);
    line4 = line(form, "line4");
    top->addWidget(line4);
    layout2 = hbox("layout2", 0, 0);
    statusLabel = rowLabel(form, "m_portStatusLabel", QSizePolicy::Minimum, QSizePolicy::Maximum);
    layout2->addWidget(statusLabel);
    statusBox = checkBox(form, "m_portStatusCheckBox");
    setFixed(statusBox);
    layout2->addWidget(statusBox);
    top->addLayout(layout2);
    line3 = line(form, "line3");
    top->addWidget(line3);
}

void addAddressRows(QWidget* form, QVBoxLayout* top, QHBoxLayout*& layout9, QLabel*& macLabel,
    CLostFocusLineEdit*& macEdit, QHBoxLayout*& layout14, QLabel*& ipLabel, CLostFocusLineEdit*& ipEdit,
    QHBoxLayout*& layout13, QLabel*& subnetLabel, CLostFocusLineEdit*& subnetEdit)
{
    layout9 = hbox("layout9", 0, 0);
    macLabel = rowLabel(form, "m_macAddrLabel", QSizePolicy::Preferred, QSizePolicy::Fixed);
    macLabel->setTextFormat(Qt::AutoText);
    layout9->addWidget(macLabel);
    macEdit = edit(form, "m_macAddrEdit");
    setFixed(macEdit);
    macEdit->setMinimumSize(150, 20);
    layout9->addWidget(macEdit);
    top->addLayout(layout9);

    layout14 = hbox("layout14", 0, 0);
    ipLabel = rowLabel(form, "m_ipAddrLabel", QSizePolicy::Minimum, QSizePolicy::Maximum);
    ipLabel->setTextFormat(Qt::AutoText);
    ipLabel->setAlignment(Qt::AlignVCenter);
    layout14->addWidget(ipLabel);
    ipEdit = edit(form, "m_ipAddrEdit");
    setFixed(ipEdit);
    ipEdit->setMinimumSize(150, 20);
    layout14->addWidget(ipEdit);
    top->addLayout(layout14);

    layout13 = hbox("layout13", 0, 0);
    subnetLabel = rowLabel(form, "m_subnetLabel", QSizePolicy::Preferred, QSizePolicy::Preferred);
    subnetLabel->setTextFormat(Qt::AutoText);
    subnetLabel->setMinimumSize(0, 0);
    subnetLabel->setMaximumSize(32767, 50);
    subnetLabel->setAlignment(Qt::AlignVCenter);
    layout13->addWidget(subnetLabel);
    subnetEdit = edit(form, "m_subnetEdit");
    setFixed(subnetEdit);
    subnetEdit->setMinimumSize(150, 0);
    layout13->addWidget(subnetEdit);
    top->addLayout(layout13);
}

} // namespace EthernetRows
