/*
 * Lets the user tick which event filters of the document are enabled, inside a menu. The filter
 * list is looked up afresh on each use and not stored, as the document can change under the menu.
 * updateView() copies the filters' state into the cells; updateFilters() copies the ticks back
 * when the menu hides and hands the list to the simulation. enableAllFilters() writes filters and
 * cells together, so both sides agree at once.
 */
#include "gui/simulation/FilterMenu.h"

#include "documents/DocumentHost.h"
#include "documents/NetworkFile.h"
#include "engine/core/EventFilter.h"
#include "engine/core/Simulation.h"
#include "gui/shell/AppWindow.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidgetAction>

namespace {

constexpr int kShownFilters = 16;

// Cells toggle on a click anywhere in them, not only on the tick box.
QTableWidgetItem* checkCell(const QString& text, bool checked)
{
    auto* cell = new QTableWidgetItem(text);
    // Without Qt::ItemIsUserCheckable the view does not toggle the box itself. cellClicked() does
    // it for the whole cell; with both at work, a click on the box would toggle twice.
    cell->setFlags(Qt::ItemIsEnabled);
    cell->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return cell;
}

} // namespace

CFilterMenu::CFilterMenu(QWidget* parent, const QString& name)
    : QMenu(parent)
{
    setObjectName(name.isEmpty() ? QStringLiteral("CFilterMenu") : name);
    Traffic::CFilterList* filters = documentFilters();
    // Leaves room for the filters and the show-all cell: 16 filters give 16 / 3 + 1 = 6 rows, so
    // 18 cells, of which 17 can hold filters. The row count stays fixed after this, and
    // kShownFilters stands in when no document is installed.
    m_rows = (filters ? filters->getCount() : kShownFilters) / m_columns + 1;
    auto* holder = new QWidget(this);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_table = new QTableWidget(m_rows, m_columns, holder);
    m_table->setObjectName(QStringLiteral("m_table"));
    m_table->setShowGrid(false);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->setDragEnabled(false);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_table->setMinimumSize(100, 100);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_showAll = checkCell(tr("Show All/None"), true);
    m_table->setItem(m_rows - 1, m_columns - 1, m_showAll);
    updateView();
    layout->addWidget(m_table);
    auto* action = new QWidgetAction(this);
    action->setDefaultWidget(holder);
    addAction(action);
    connect(this, &QMenu::aboutToHide, this, &CFilterMenu::updateFilters);
    connect(m_table, &QTableWidget::cellClicked, this, &CFilterMenu::cellClicked);
    connect(m_table, &QTableWidget::cellChanged, this, &CFilterMenu::m_table_valueChanged);
}

Traffic::CFilterList* CFilterMenu::documentFilters()
{
    CDocumentHost* host = documentHost();
    CNetworkFile* document = host ? host->getNetworkFile() : nullptr;
    return document ? document->getFilters() : nullptr;
}

// Maps row by row: index 7 is row 2, column 1. The last cell is refused because it belongs to
// m_showAll.
QTableWidgetItem* CFilterMenu::filterCell(int index) const
{
    if (index < 0 || index >= m_rows * m_columns - 1)
        return nullptr;
    return m_table->item(index / m_columns, index % m_columns);
}

// Both the fill and the removal stop one cell short of the end, so the item behind m_showAll is
// not replaced and the pointer stays valid. Without a document the cells are left as they are.
void CFilterMenu::updateView()
{
    Traffic::CFilterList* filters = documentFilters();
    if (!filters)
        return;
    const QSignalBlocker quiet(m_table);
    // A document with more filters than the table was built for shows those that fit.
    const int shown = qMin(filters->getCount(), m_rows * m_columns - 1);
    for (int i = 0; i < m_rows * m_columns - 1; ++i) {
        if (i < shown) {
            Traffic::CFilter* filter = filters->getFilterAt(i);
            m_table->setItem(i / m_columns, i % m_columns, checkCell(filter->getName(), filter->isEnabled()));
        } else {
            // takeItem() hands the item over to the caller, so it has to be deleted here; an empty
            // cell gives null, which delete accepts.
            delete m_table->takeItem(i / m_columns, i % m_columns);
        }
    }
    fitTexts();
}

void CFilterMenu::fitTexts()
{
    // The texts arrive with the document, after the menu was built: every column is sized again to its own.
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
    // The scroll bars are off, so the fixed size must hold everything: a frame of 1 and columns of
    // 90, 80 and 100 give a width of 272.
    int width = 2 * m_table->frameWidth();
    for (int column = 0; column < m_columns; ++column)
        width += m_table->columnWidth(column);
    int height = 2 * m_table->frameWidth();
    for (int row = 0; row < m_rows; ++row)
        height += m_table->rowHeight(row);
    m_table->setFixedSize(qMax(100, width), qMax(100, height));
    adjustSize();
}

// Reads the filters, not the ticks, so ticks still waiting in an open menu do not count. Each name
// adds a comma and a space, and the last such pair is chopped off.
QString CFilterMenu::getFilterListString()
{
    QString text;
    if (Traffic::CFilterList* filters = documentFilters()) {
        for (int i = 0; i < filters->getCount(); ++i) {
            if (filters->getFilterAt(i)->isEnabled())
                text += filters->getFilterAt(i)->getName() + QStringLiteral(", ");
        }
    }
    if (text.isEmpty())
        return tr("None.");
    text.chop(2);
    return text;
}

void CFilterMenu::cellClicked(int row, int column)
{
    QTableWidgetItem* cell = m_table->item(row, column);
    if (cell)
        cell->setCheckState(cell->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// Only the show-all cell acts here; other ticks wait for updateFilters().
void CFilterMenu::m_table_valueChanged(int row, int column)
{
    if (row == m_rows - 1 && column == m_columns - 1 && m_showAll)
        enableAllFilters(m_showAll->checkState() == Qt::Checked);
}

// A filter beyond the table has no cell and keeps its state. Nothing is written back while the
// main window is closing.
void CFilterMenu::updateFilters()
{
    if (mainWindow() && mainWindow()->isClosing())
        return;
    Traffic::CFilterList* filters = documentFilters();
    if (!filters)
        return;
    for (int i = 0; i < filters->getCount(); ++i) {
        if (QTableWidgetItem* cell = filterCell(i))
            filters->getFilterAt(i)->setEnabled(cell->checkState() == Qt::Checked);
    }
    if (Simulation::CSimulation* simulation = Simulation::getSimulation())
        simulation->setEventFilter(filters);
    emit filterTextChanged(getFilterListString());
}

// Goes through the whole list, so filters that have no cell are switched too.
void CFilterMenu::enableAllFilters(bool on)
{
    Traffic::CFilterList* filters = documentFilters();
    if (!filters)
        return;
    {
        const QSignalBlocker quiet(m_table);
        for (int i = 0; i < filters->getCount(); ++i) {
            filters->getFilterAt(i)->setEnabled(on);
            if (QTableWidgetItem* cell = filterCell(i))
                cell->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
    }
    emit filterTextChanged(getFilterListString());
    if (Simulation::CSimulation* simulation = Simulation::getSimulation())
        simulation->setEventFilter(filters);
    emit filterTextChanged(getFilterListString());
    // Blocked so that setting the show-all cell does not come back here through
    // m_table_valueChanged().
    const QSignalBlocker quiet(m_table);
    if (m_showAll)
        m_showAll->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}
