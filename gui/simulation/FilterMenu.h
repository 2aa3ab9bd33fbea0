#pragma once

#include <QtWidgets/QMenu>

class QTableWidget;
class QTableWidgetItem;
namespace Traffic {
class CFilterList;
}

// The event-type filters of the installed document as a pop-up table of check cells, three to a row, with
// "Show All/None" in the last cell. Ticks made in the table reach the filters when the menu closes; the
// show-all cell applies at once.
class CFilterMenu : public QMenu
{
    Q_OBJECT
public:
    explicit CFilterMenu(QWidget* parent = nullptr, const QString& name = QString());

    QTableWidget* table() const { return m_table; }
    QTableWidgetItem* showAllCell() const { return m_showAll; }
    // The cell of the filter at that index in the document's order; null outside the table.
    QTableWidgetItem* filterCell(int index) const;

public slots:
    void updateFilters();
    void enableAllFilters(bool on);
    QString getFilterListString();
    void updateView();
    void m_table_valueChanged(int row, int column);

signals:
    // The text of the enabled filters, each time the filters change.
    void filterTextChanged(const QString& text);

private:
    void cellClicked(int row, int column);
    void fitTexts();
    static Traffic::CFilterList* documentFilters();

    int m_columns = 3;
    int m_rows = 1;
    QTableWidget* m_table = nullptr;
    QTableWidgetItem* m_showAll = nullptr;
};
