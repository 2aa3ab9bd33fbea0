/*
 * Shows the current scenario's PDUs in a window of their own, as a second view of the list in the
 * CUserCreatedPDU panel. The base class builds the tree and the derived one fills it: the panel's
 * populateListWindow signal or show() rebuilds the rows, and a double click is passed back to the
 * panel for its matching row. Column setup and rows come from the panel classes' own helpers,
 * which keeps the two lists alike.
 */
#include "gui/simulation/PDUListWindow.h"

#include "documents/NetworkFile.h"
#include "documents/Options.h"
#include "engine/core/Scenario.h"
#include "gui/shell/AppWindow.h"
#include "gui/simulation/UserCreatedPDU.h"

#include <QtGui/QHideEvent>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

CBasePDUListWindow::CBasePDUListWindow(QWidget* parent, const QString& name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(name.isEmpty() ? QStringLiteral("CBasePDUListWindow") : name);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    QFont verdana = font();
    verdana.setFamily(QStringLiteral("Verdana"));
    setFont(verdana);
    m_PDUListView = new QTreeWidget(this);
    m_PDUListView->setObjectName(QStringLiteral("m_PDUListView"));
    CBaseUserCreatedPDU::setUpList(m_PDUListView);
    m_PDUListView->setFont(font());
    CBasePDUListWindowLayout = new QVBoxLayout(this);
    CBasePDUListWindowLayout->setObjectName(QStringLiteral("CBasePDUListWindowLayout"));
    CBasePDUListWindowLayout->setContentsMargins(3, 3, 3, 3);
    CBasePDUListWindowLayout->setSpacing(3);
    CBasePDUListWindowLayout->addWidget(m_PDUListView);
    // Runs after the tree exists, because it writes the tree's header labels.
    CBasePDUListWindow::languageChange();
    resize(QSize(229, 263).expandedTo(minimumSizeHint()));
    // Clearing this flag makes Qt polish the widget anew when it is next shown.
    setAttribute(Qt::WA_WState_Polished, false);
}

void CBasePDUListWindow::languageChange()
{
    setWindowTitle(tr("PDU List Window"));
    m_PDUListView->setHeaderLabels(CBaseUserCreatedPDU::columnTitles());
}

CPDUListWindow::CPDUListWindow(QWidget* parent, const QString& name, CUserCreatedPDU* panel, Qt::WindowFlags flags)
    : CBasePDUListWindow(parent, name.isEmpty() ? QStringLiteral("CPDUListWindow") : name, flags)
    , m_panel(panel)
{
    setFocusPolicy(Qt::StrongFocus);
    // itemDoubleClicked carries no position, so an empty point fills that argument.
    connect(m_PDUListView, &QTreeWidget::itemDoubleClicked, this,
        [this](QTreeWidgetItem* row, int column) { m_PDUListView_doubleClicked(row, QPoint(), column); });
    if (m_panel) {
        connect(m_panel.data(), &CUserCreatedPDU::populateListWindow, this, &CPDUListWindow::populatePDUList);
        connect(this, &CPDUListWindow::forwardDoubleClick, m_panel.data(), &CUserCreatedPDU::m_PDUListView_doubleClicked);
    }
    m_PDUListView->setSortingEnabled(true);
    m_PDUListView->sortByColumn(PduColumn::eNum, Qt::AscendingOrder);
    // Must follow setSortingEnabled(true), which switches the indicator on.
    m_PDUListView->header()->setSortIndicatorShown(false);
    updateFonts();
}

void CPDUListWindow::updateFonts()
{
    const COptions::CFont& stored = COptions::instance().getWorkspaceFont();
    QFont shared = font();
    // Only size and family are taken from the options; other font traits stay as the window has
    // them.
    shared.setPointSize(stored.pointSize);
    shared.setFamily(stored.family);
    m_PDUListView->setFont(shared);
}

void CPDUListWindow::populatePDUList()
{
    setUpdatesEnabled(false);
    QTreeWidgetItem* selected = m_PDUListView->currentItem();
    // clear() below deletes the items, so the selection is remembered by its number text and not
    // by pointer.
    const QString remembered = selected && selected->isSelected() ? selected->text(PduColumn::eNum) : QString();
    const int scrolled = m_PDUListView->horizontalScrollBar()->value();
    m_PDUListView->clear();
    CAppWindow* window = mainWindow();
    CNetworkFile* document = window ? window->getNetworkFile() : nullptr;
    CScenarioSet* set = document ? document->getScenarioSet() : nullptr;
    if (!set || set->getScenarioCount() == 0) {
        // Each way out has to turn updates back on, or the window would stay frozen.
        setUpdatesEnabled(true);
        return;
    }
    if (CScenario* scenario = set->getCurrentScenario())
        for (int i = 0; i < scenario->getUserTrafficCount(); ++i)
            CUserCreatedPDU::addPduRow(m_PDUListView, scenario->getUserTrafficAt(i), i);
    for (int i = 0; !remembered.isEmpty() && i < m_PDUListView->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_PDUListView->topLevelItem(i);
        if (row->text(PduColumn::eNum) != remembered)
            continue;
        m_PDUListView->scrollToItem(row, QAbstractItemView::PositionAtTop);
        // scrollToItem() may also move the view sideways, so the old offset is put back.
        m_PDUListView->horizontalScrollBar()->setValue(scrolled);
        m_PDUListView->setCurrentItem(row);
        row->setSelected(true);
        break;
    }
    setUpdatesEnabled(true);
}

void CPDUListWindow::m_PDUListView_doubleClicked(QTreeWidgetItem* row, const QPoint&, int column)
{
    if (!row || !m_panel)
        return;
    // The clicked row belongs to this window's tree, while the panel's slot is given a row of the
    // panel's tree, so the match goes by number. With no match nothing is sent.
    const QString num = row->text(PduColumn::eNum);
    for (int i = 0; i < m_panel->m_PDUListView->topLevelItemCount(); ++i) {
        QTreeWidgetItem* own = m_panel->m_PDUListView->topLevelItem(i);
        if (own->text(PduColumn::eNum) == num) {
            emit forwardDoubleClick(own, QPoint(0, 0), column);
            return;
        }
    }
}

void CPDUListWindow::show()
{
    populatePDUList();
    CBasePDUListWindow::show();
}

void CPDUListWindow::hideEvent(QHideEvent* event)
{
    CBasePDUListWindow::hideEvent(event);
    CAppWindow* window = mainWindow();
    // A spontaneous hide comes from the window system, such as minimising, and leaves the button
    // as it is. While the application window is closing, the panel is left alone as well.
    if (event->spontaneous() || !window || window->isClosing() || !m_panel)
        return;
    m_panel->setListWindowButton(false);
}
