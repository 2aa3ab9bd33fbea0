/*
 * Builds the cloud's DSL page from the same ConnectionRows pieces as the Cable page, but places
 * them in a one-column grid. Since each piece is given its cell, the order of creation does not
 * decide what is shown where. It does decide the default tab order, so the constructor ends by
 * setting that order itself.
 */
#include "gui/forms/CloudDSLConnectionsBase.h"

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

// Rich text, which QLabel recognises by its tags; a translation has to keep the tags to stay
// centred and large.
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
    // addChoice() and addArrow() append to layout6, so left port, arrow and right port appear in
    // the order of these calls.
    const auto portRow = [this] {
        layout6 = hbox("layout6", 0, 6);
        addChoice(this, layout6, "layout3", layout3, "m_srcPortBox", m_srcPortBox, "m_srcSublinkLabel",
            m_srcSublinkLabel);
        m_arrowLabel = addArrow(this, layout6);
        addChoice(this, layout6, "layout4", layout4, "m_dstPortBox", m_dstPortBox, "m_dstPortLabel",
            m_dstPortLabel);
    };
    CCloudDSLConnectionsBaseLayout = named(new QGridLayout(this), "CCloudDSLConnectionsBaseLayout");
    CCloudDSLConnectionsBaseLayout->setContentsMargins(11, 11, 11, 11);
    CCloudDSLConnectionsBaseLayout->setSpacing(6);
    layout8 = buttonRow(this, m_addButton, m_removeButton);
    // Row 3 is the last: the heading is in row 0, the ports in row 1 and the list in row 2. A
    // piece inserted between them means renumbering the rows below it.
    CCloudDSLConnectionsBaseLayout->addLayout(layout8, 3, 0);
    heading();
    CCloudDSLConnectionsBaseLayout->addWidget(textLabel1, 0, 0);
    portRow();
    CCloudDSLConnectionsBaseLayout->addLayout(layout6, 1, 0);
    m_connectionView = connectionView(this, { tr("From Port"), tr("To Port") });
    CCloudDSLConnectionsBaseLayout->addWidget(m_connectionView, 2, 0);

    // Needs every widget made above, the list included, because relabel() is handed
    // m_connectionView.
    languageChange();
    finishPage(this, QSize(441, 403));
    // The buttons are made first but drawn below the list.
    tabOrder({ m_srcPortBox, m_dstPortBox, m_connectionView, m_addButton, m_removeButton });
}

// Leaves the items of the two port boxes alone. The column titles repeat those given to
// connectionView() and must be changed together with them.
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
