/*
 * Builds the console port page: a heading above five rows, each with a label and a drop-down list.
 * The constructor makes the lists empty, and languageChange() fills them as well as setting the
 * labels. Filling starts each list afresh, so a port's settings have to be selected after
 * languageChange() has run, not before. The constructor connects no signals.
 */
#include "gui/forms/ConsoleSettings.h"

#include "gui/forms/FormKit.h"
#include "gui/forms/LostFocusLineEdit.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

using namespace FormKit;

namespace {

// Replaces all items of a list with the translations of the given texts. As a free function it has
// no tr(), so it names the context itself; that name must match the class for the lookup to find
// the same translations.
void fill(QComboBox* box, std::initializer_list<const char*> items)
{
    // Without this, a second languageChange() would append the items again, giving data bits eight
    // entries instead of four. Clearing also drops the selection, and the first item added to the
    // empty list then becomes current.
    box->clear();
    for (const char* item : items)
        box->addItem(QCoreApplication::translate("CConsoleSettings", item));
}

} // namespace

CConsoleSettings::CConsoleSettings(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    startPage(this, name, "CConsoleSettings");
    CConsoleSettingsLayout = vbox("CConsoleSettingsLayout", 11, 6, this);
    QVBoxLayout* top = CConsoleSettingsLayout;
    m_titleLayout = hbox("m_titleLayout", 0, 6);
    m_widgetHeading = heading(this, "m_widgetHeading");
    m_titleLayout->addWidget(m_widgetHeading);
    top->addLayout(m_titleLayout);
    m_line1 = line(this, "m_line1");
    top->addWidget(m_line1);
    m_speedLayout = hbox("m_speedLayout", 0, 6);
    m_speedLabel = rowLabel(this, "m_speedLabel", QSizePolicy::Minimum, QSizePolicy::Maximum);
    m_speedLayout->addWidget(m_speedLabel);
    m_speedCombo = combo(this, "m_speedCombo");
    // Caps the list at 200 by 20, as in the other four rows, so a wide page widens the rest of the
    // row and not the list.
    m_speedCombo->setMaximumSize(200, 20);
    m_speedLayout->addWidget(m_speedCombo);
    top->addLayout(m_speedLayout);
    m_databitsLayout = hbox("m_databitsLayout", 0, 6);
    m_databitsLabel = rowLabel(this, "m_databitsLabel", QSizePolicy::Minimum, QSizePolicy::Maximum);
    m_databitsLabel->setFocusPolicy(Qt::NoFocus);
    m_databitsLayout->addWidget(m_databitsLabel);
    m_databitsCombo = combo(this, "m_databitsCombo");
    m_databitsCombo->setMaximumSize(200, 20);
    m_databitsLayout->addWidget(m_databitsCombo);
    top->addLayout(m_databitsLayout);
    m_parityLayout = hbox("m_parityLayout", 0, 6);
    m_parityLabel = rowLabel(this, "m_parityLabel", QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_parityLabel->setTextFormat(Qt::AutoText);
    m_parityLayout->addWidget(m_parityLabel);
    m_parityCombo = combo(this, "m_parityCombo");
    m_parityCombo->setMaximumSize(200, 20);
    m_parityLayout->addWidget(m_parityCombo);
    top->addLayout(m_parityLayout);
    m_stopBitsLayout = hbox("m_stopBitsLayout", 0, 6);
    // The member and its object name share this spelling, while the layout and list of the row use
    // "stopBits".
    m_sopBitsLabel = rowLabel(this, "m_sopBitsLabel", QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_sopBitsLabel->setTextFormat(Qt::AutoText);
    m_stopBitsLayout->addWidget(m_sopBitsLabel);
    m_stopBitsCombo = combo(this, "m_stopBitsCombo");
    m_stopBitsCombo->setMaximumSize(200, 20);
    m_stopBitsLayout->addWidget(m_stopBitsCombo);
    top->addLayout(m_stopBitsLayout);
    m_flowCtrlLayout = hbox("m_flowCtrlLayout", 0, 6);
    m_flowCtrlLabel = rowLabel(this, "m_flowCtrlLabel", QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_flowCtrlLabel->setTextFormat(Qt::AutoText);
    m_flowCtrlLayout->addWidget(m_flowCtrlLabel);
    m_flowCtrlCombo = combo(this, "m_flowCtrlCombo");
    m_flowCtrlCombo->setMaximumSize(200, 20);
    m_flowCtrlLayout->addWidget(m_flowCtrlCombo);
    top->addLayout(m_flowCtrlLayout);

    // Gives the lists their items, so until this call they are empty and nothing can be selected
    // in them.
    languageChange();
    finishPage(this, QSize(519, 427));
}

// Each call puts every list back on its first item: 110, 5, Even, 1 and Xon/Xoff. If 9600, at
// index 5, was selected, the speed is at index 0 afterwards, so a caller that repeats this has to
// select the values again.
void CConsoleSettings::languageChange()
{
    setWindowTitle(tr("Interface Configuration"));
    m_widgetHeading->setText(tr("Console"));
    m_speedLabel->setText(tr("Speed"));
    // The position of an item is its index in the list, so inserting or reordering speeds shifts
    // the indexes after that point. Code that selects by index depends on this order; selecting by
    // text does not, as long as the text is not translated.
    fill(m_speedCombo,
        { "110", "300", "1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200", "230400", "460800", "921600" });
    m_databitsLabel->setText(tr("Databits"));
    fill(m_databitsCombo, { "5", "6", "7", "8" });
    m_parityLabel->setText(tr("Parity"));
    fill(m_parityCombo, { "Even", "Odd", "None", "Mark", "Space" });
    m_sopBitsLabel->setText(tr("Stop Bits"));
    fill(m_stopBitsCombo, { "1", "1.5", "2" });
    m_flowCtrlLabel->setText(tr("Flow Control"));
    fill(m_flowCtrlCombo, { "Xon/Xoff", "Hardware", "None" });
}
