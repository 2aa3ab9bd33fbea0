/*
 * Shows the log of typed device commands as a sortable four-column table inside a dock window. The
 * base form builds the widgets and sets their texts; the derived view connects the button, copies
 * the entries of the process-wide log into rows and divides the list's width among the columns.
 * Each refill ends by fitting the columns, and a resize of the list's viewport fits them again.
 * The two free functions put a new view into the main window's dock and, at a reset, empty and
 * hide it; both return early when the window or its dock is missing.
 */
#include "gui/shell/CommandLogView.h"

#include "cli/engine/History.h"
#include "gui/shell/AppWindow.h"

#include <QtCore/QEvent>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <array>

CBaseCommandLogListView::CBaseCommandLogListView(QWidget* parent, const QString& name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(name.isEmpty() ? QStringLiteral("CBaseCommandLogListView") : name);
    QFont verdana = font();
    verdana.setFamily(QStringLiteral("Verdana"));
    setFont(verdana);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(248, 248, 248));
    setPalette(palette);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);

    CBaseCommandLogListViewLayout = new QVBoxLayout(this);
    CBaseCommandLogListViewLayout->setObjectName(QStringLiteral("CBaseCommandLogListViewLayout"));
    CBaseCommandLogListViewLayout->setContentsMargins(11, 11, 11, 11);
    CBaseCommandLogListViewLayout->setSpacing(6);
    m_listView = new QTreeWidget(this);
    m_listView->setObjectName(QStringLiteral("m_listView"));
    m_listView->setColumnCount(4);
    m_listView->setMinimumSize(100, 100);
    m_listView->setRootIsDecorated(false);
    m_listView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listView->setAllColumnsShowFocus(true);
    m_listView->header()->setSortIndicatorShown(true);
    // With sorting on, rows are put in order as they are added, so the log can be copied in its
    // own order. Cells hold plain strings, so the time column sorts by its text.
    m_listView->setSortingEnabled(true);
    m_listView->sortByColumn(0, Qt::AscendingOrder);
    QPalette white = m_listView->palette();
    white.setColor(QPalette::Base, Qt::white);
    m_listView->setPalette(white);
    CBaseCommandLogListViewLayout->addWidget(m_listView);
    layout2 = new QHBoxLayout();
    layout2->setObjectName(QStringLiteral("layout2"));
    layout2->setSpacing(6);
    layout2->addItem(new QSpacerItem(195, 16, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_updateBtn = new QPushButton(this);
    m_updateBtn->setObjectName(QStringLiteral("m_updateBtn"));
    m_updateBtn->setFocusPolicy(Qt::StrongFocus);
    layout2->addWidget(m_updateBtn);
    CBaseCommandLogListViewLayout->addLayout(layout2);

    // This needs the list and the button to exist already. The qualified name makes plain that the
    // base version runs here; the derived override is empty, so a later call through the derived
    // view changes no text.
    CBaseCommandLogListView::languageChange();
    resize(QSize(305, 234).expandedTo(minimumSizeHint()));
}

void CBaseCommandLogListView::languageChange()
{
    setWindowTitle(tr("QEL Command Log"));
    m_listView->setHeaderLabels({ tr("Time"), tr("Device"), tr("Prompt"), tr("Command") });
    m_updateBtn->setText(tr("Update"));
}

CCommandLogListView::CCommandLogListView(QWidget* parent, const QString& name, Qt::WindowFlags flags)
    : CBaseCommandLogListView(parent, name, flags)
{
    connect(m_updateBtn, &QPushButton::clicked, this, &CCommandLogListView::updateList);
    // A stretched last column would not shrink below its first width.
    m_listView->header()->setStretchLastSection(false);
    // The list's width is known only once the dock has laid it out, and it changes with the dock.
    m_listView->viewport()->installEventFilter(this);
    // Fills the list from whatever the log already holds. The columns are fitted here to a width
    // that may still change, and the resize filter installed above corrects them after layout.
    updateList();
}

bool CCommandLogListView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_listView->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    return CBaseCommandLogListView::eventFilter(watched, event);
}

void CCommandLogListView::fitColumns()
{
    QHeaderView* header = m_listView->header();
    // QTreeView makes sizeHintForColumn protected while QAbstractItemView has it public, hence the
    // call through the base pointer.
    const QAbstractItemView* list = m_listView;
    constexpr int kColumns = 4;
    std::array<int, kColumns> wanted {};
    for (int column = 0; column < kColumns; ++column)
        wanted[column] = std::max(header->sectionSizeHint(column), list->sizeHintForColumn(column));
    // Each round, the columns narrower than an equal share of what is left keep their width; when none is,
    // the rest share it equally.
    std::array<int, kColumns> width = wanted;
    std::array<bool, kColumns> settled {};
    // With 400 pixels and wanted widths 80, 60, 120 and 300, the first share is 100: 80 and 60
    // settle and leave 260 for two columns. The next share is 130, so 120 settles and leaves 140.
    // The last column wants more than that, so it gets 140, and the four add up to 400.
    int left = m_listView->viewport()->width();
    // A round either settles at least one column or ends the loop, so it terminates, and the
    // division below is not reached with no column open.
    for (int open = kColumns; open > 0;) {
        const int share = std::max(left, 0) / open;
        bool keptOne = false;
        for (int column = 0; column < kColumns; ++column) {
            if (!settled[column] && wanted[column] <= share) {
                settled[column] = true;
                left -= wanted[column];
                --open;
                keptOne = true;
            }
        }
        if (keptOne)
            continue;
        for (int column = 0; column < kColumns; ++column)
            if (!settled[column])
                width[column] = share;
        break;
    }
    // The command takes what the others leave.
    const int others = width[0] + width[1] + width[2];
    // Widths 50, 60 and 70 in a 400 pixel list leave the command 220, even if it wants less. It
    // also picks up the pixels lost by the integer division above: 103 shared by four wide columns
    // gives 25 each, and the command becomes 28.
    width[kColumns - 1] = std::max(width[kColumns - 1], m_listView->viewport()->width() - others);
    for (int column = 0; column < kColumns; ++column)
        header->resizeSection(column, width[column]);
}

void CCommandLogListView::updateList()
{
    m_listView->clear();
    for (const CommandSet::CCommandLogEntry& entry : CommandSet::CCommandLog::instance().entries()) {
        new QTreeWidgetItem(m_listView, { entry.m_time.toString(), entry.m_device,
            QString::fromStdString(entry.m_promptText), QString::fromStdString(entry.m_command) });
    }
    // The new texts change the columns' size hints, and refilling alone sends no resize, so the
    // fit is asked for here.
    fitColumns();
}

void CCommandLogListView::clearLog()
{
    CommandSet::CCommandLog::instance().clear();
    m_listView->clear();
}

CCommandLogListView* showCommandLogView()
{
    CAppWindow* window = mainWindow();
    QDockWidget* dock = window ? window->getCommandLogDock() : nullptr;
    if (!dock)
        return nullptr;
    // The view gets the dock as parent at once. The old one is taken out of the dock before it is
    // deleted.
    auto* view = new CCommandLogListView(dock, QStringLiteral("Command Log List View"));
    if (QWidget* old = dock->widget()) {
        dock->setWidget(nullptr);
        delete old;
    }
    // A widget given to a dock that is already visible has to be shown explicitly, so this does
    // not rely on dock->show() below.
    view->show();
    dock->setWidget(view);
    dock->setWindowTitle(view->windowTitle());
    dock->show();
    return view;
}

void resetCommandLogView()
{
    CAppWindow* window = mainWindow();
    QDockWidget* dock = window ? window->getCommandLogDock() : nullptr;
    if (!dock)
        return;
    // Visibility must be tested before hide(). A dock that is already hidden leaves the log as it
    // is.
    if (dock->isVisible())
        if (auto* view = qobject_cast<CCommandLogListView*>(dock->widget()))
            view->clearLog();
    dock->hide();
}
