#include "gui/forms/DisplayNameRows.h"

#include "gui/forms/FormKit.h"
#include "gui/forms/LostFocusLineEdit.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

namespace DisplayNameRows {

using namespace FormKit;

void build(QWidget* form, const char* name, const char* className, QVBoxLayout*& top, QHBoxLayout*& titleLayout,
    QLabel*& heading, QFrame*& line1, QHBoxLayout*& hostnameLayout, QLabel*& hostnameLabel, CLostFocusLineEdit*& field,
    QFrame*& line2)
{
    startPage(form, name, className, false);
    const QByteArray layoutName = QByteArray(className) + "Layout";
    top = vbox(layoutName.constData(), 5, 0, form);
    titleLayout = hbox("m_titleLayout", 0, 6);
    titleLayout->addItem(spacer(44, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    heading = rowLabel(form, "m_widgetHeading");
    heading->setTextFormat(Qt::AutoText);
    setFontFamily(heading, QStringLiteral("Verdana"));
    setFontSize(heading, 12);
    heading->setMargin(0);
    titleLayout->addWidget(heading);
    titleLayout->addItem(spacer(55, 9, QSizePolicy::Expanding, QSizePolicy::Minimum));
    top->addLayout(titleLayout);
    line1 = line(form, "m_line1");
    top->addWidget(line1);
    hostnameLayout = hbox("m_hostnameLayout", 4, 6);
    hostnameLabel = rowLabel(form, "m_hostnameLabel");
    hostnameLabel->setTextFormat(Qt::AutoText);
    setForeground(hostnameLabel, Qt::black);
    setFontFamily(hostnameLabel, QStringLiteral("Verdana"));
    setFontSize(hostnameLabel, 10);
    hostnameLabel->setAlignment(Qt::AlignVCenter);
    hostnameLayout->addWidget(hostnameLabel);
    field = edit(form, "m_hostNameEdit");
    setPolicy(field, QSizePolicy::Expanding, QSizePolicy::Fixed);
    field->setMinimumSize(200, 20);
    hostnameLayout->addWidget(field);
    top->addLayout(hostnameLayout);
    line2 = line(form, "m_line2");
    top->addWidget(line2);
    top->addItem(spacer(41, 121, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void finish(QWidget* form, QSize designed)
{
    finishPage(form, designed);
}

} // namespace DisplayNameRows
