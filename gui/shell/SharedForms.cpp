/*
 * Builds a flat four-column list form and a grey frame for other windows to build on, and works
 * out the width of text columns. The parts do not depend on each other. In the list form,
 * languageChange() writes into the list, so the constructor calls it only after the list exists.
 */
#include "gui/shell/SharedForms.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

CDeviceTableBaseDlg::CDeviceTableBaseDlg(QWidget* parent, const QString& name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(name.isEmpty() ? QStringLiteral("CDeviceTableBaseDlg") : name);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMinimumSize(100, 50);
    CDeviceTableBaseDlgLayout = new QVBoxLayout(this);
    CDeviceTableBaseDlgLayout->setObjectName(QStringLiteral("CDeviceTableBaseDlgLayout"));
    CDeviceTableBaseDlgLayout->setContentsMargins(0, 0, 0, 0);
    CDeviceTableBaseDlgLayout->setSpacing(0);
    CDeviceTblVW = new QTreeWidget(this);
    CDeviceTblVW->setObjectName(QStringLiteral("CDeviceTblVW"));
    CDeviceTblVW->setColumnCount(4);
    CDeviceTblVW->setRootIsDecorated(false);
    CDeviceTblVW->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    CDeviceTblVW->setMinimumSize(100, 0);
    QFont verdana = CDeviceTblVW->font();
    verdana.setFamily(QStringLiteral("Verdana"));
    CDeviceTblVW->setFont(verdana);
    CDeviceTblVW->setSelectionMode(QAbstractItemView::MultiSelection);
    CDeviceTblVW->setAllColumnsShowFocus(true);
    // The last column keeps its own width instead of filling the rest of the list.
    CDeviceTblVW->header()->setStretchLastSection(false);
    CDeviceTableBaseDlgLayout->addWidget(CDeviceTblVW);
    CDeviceTableBaseDlg::languageChange();
    resize(QSize(339, 104).expandedTo(minimumSizeHint()));
}

// Besides the texts it resets the content: all rows are dropped and one placeholder row is put in.
// Call it before the list is filled and its columns renamed, or both are lost.
void CDeviceTableBaseDlg::languageChange()
{
    setWindowTitle(tr(" Device Table"));
    CDeviceTblVW->setHeaderLabels({ tr("Column 1"), tr("Column 2"), tr("Column 3"), tr("Column 4") });
    CDeviceTblVW->clear();
    new QTreeWidgetItem(CDeviceTblVW, { tr("New Item") });
}

CBaseSubDlg::CBaseSubDlg(QWidget* parent, const QString& name, Qt::WindowFlags flags)
    : QFrame(parent, flags)
{
    setObjectName(name.isEmpty() ? QStringLiteral("baseDeviceDlg") : name);
    // A child widget does not normally paint a background of its own; without this the grey set
    // below would not show.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(230, 230, 230));
    setPalette(palette);
}

int DeviceInfoText::columnWidth(const QString& header, const QStringList& values)
{
    qsizetype widest = header.size();
    for (const QString& value : values)
        widest = qMax(widest, value.size());
    return static_cast<int>(widest) + 3;
}
