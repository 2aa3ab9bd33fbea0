/*
 * Builds the cloud's Cable page: a heading, a row with a port choice on either side of an arrow,
 * the list of connections, and Add and Remove. Most pieces come from ConnectionRows, which fills
 * the page's members through reference parameters. The constructor connects no signals and leaves
 * the port choices without items.
 */
#include "gui/forms/CloudCableConnectionsBase.h"

#include "gui/forms/ConnectionRows.h"
#include "gui/forms/FormKit.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

using namespace ConnectionRows;
using namespace FormKit;

namespace {

// Stays a plain literal and is translated when languageChange() passes it to tr(), so each call
// gives the current language.
constexpr const char* kCableHeading = "<p align=\"center\"><font size=\"+2\">Cable</font></p>";

} // namespace

CCloudCableConnectionsBase::CCloudCableConnectionsBase(
    QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    startPage(this, name, "CCloudCableConnectionsBase", false);
    // Inside the constructor this name hides FormKit's heading(). The label has no text until
    // languageChange() runs.
    const auto heading = [this] {
        textLabel1 = named(new QLabel(this), "textLabel1");
        textLabel1->setFocusPolicy(Qt::ClickFocus);
    };
    const auto portRow = [this] {
        layout6 = hbox("layout6", 0, 6);
        addChoice(this, layout6, "layout3", layout3, "m_srcPortBox", m_srcPortBox, "m_srcSublinkLabel",
            m_srcSublinkLabel);
        m_arrowLabel = addArrow(this, layout6);
        addChoice(this, layout6, "layout4", layout4, "m_dstPortBox", m_dstPortBox, "m_dstPortLabel",
            m_dstPortLabel);
    };
    CCloudCableConnectionsBaseLayout = vbox("CCloudCableConnectionsBaseLayout", 11, 6, this);
    layout26 = vbox("layout26", 0, 6);
    CCloudCableConnectionsBaseLayout->addLayout(layout26);
    // Each lambda must run before the line that adds its result: textLabel1 and layout6 are unset
    // until then.
    heading();
    layout26->addWidget(textLabel1);
    // Widgets are made in the order they are shown, which is also Qt's default tab order, so no
    // order is set by hand.
    portRow();
    layout26->addLayout(layout6);
    m_connectionView = connectionView(this, { tr("From Port"), tr("To Port") });
    layout26->addWidget(m_connectionView);
    layout8 = buttonRow(this, m_addButton, m_removeButton);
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
