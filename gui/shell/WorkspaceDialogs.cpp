/*
 * Connects the grid and background dialogs to the workspace that the main window shows. The grid
 * dialog copies the settings into its controls and writes them back only on OK, to the workspace
 * shown at that moment. The background dialog sends each choice at once through a signal, tied to
 * the workspace shown when the dialog was made.
 */
#include "gui/shell/WorkspaceDialogs.h"

#include "documents/Options.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/GuiSeam.h"
#include "gui/workspace/Workspace.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTreeWidget>

namespace {

// Null without a main window, so callers test the result.
CWorkspace* shownWorkspace()
{
    CAppWindow* window = mainWindow();
    return window ? window->currentWorkspace() : nullptr;
}

} // namespace

CGridDlg::CGridDlg(QWidget* parent, const QString& name, bool modal, Qt::WindowFlags flags)
    : CBaseGridDlg(parent, name, modal, flags)
{
    // Each pair is a grid's spacing and whether it is on. These values stay when there is no
    // workspace to ask.
    std::pair<QSize, bool> inter { QSize(2000, 2000), false };
    std::pair<QSize, bool> city { QSize(200, 200), false };
    std::pair<QSize, bool> building { QSize(20, 20), false };
    m_gridColor = QColor(255, 255, 255);
    if (CWorkspace* workspace = shownWorkspace()) {
        inter = workspace->getInterCityGrid();
        city = workspace->getCityGrid();
        building = workspace->getBuildingGrid();
        m_gridColor = workspace->getGridColor();
    }
    m_interCB->setChecked(inter.second);
    m_cityCB->setChecked(city.second);
    m_buildCB->setChecked(building.second);
    // A spin box pulls a value into its own range, so a spacing outside it would come back changed
    // on OK.
    m_interXSpin->setValue(inter.first.width());
    m_interYSpin->setValue(inter.first.height());
    m_cityXSpin->setValue(city.first.width());
    m_cityYSpin->setValue(city.first.height());
    m_buildXSpin->setValue(building.first.width());
    m_buildYSpin->setValue(building.first.height());
    showColour();
    connect(m_okBtn, &QPushButton::clicked, this, &CGridDlg::m_okBtn_clicked);
    connect(m_gridColorBtn, &QPushButton::clicked, this, &CGridDlg::m_gridColor_clicked);
}

void CGridDlg::showColour()
{
    // Without this the label would not paint its palette's background, and the colour would not
    // show.
    m_gridColorLbl->setAutoFillBackground(true);
    QPalette palette = m_gridColorLbl->palette();
    palette.setColor(QPalette::Window, m_gridColor);
    m_gridColorLbl->setPalette(palette);
}

void CGridDlg::m_gridColor_clicked()
{
    const QColor chosen = guiSeam()->chooseColour(Qt::white);
    // An invalid colour means that none was chosen, so the present one stays.
    if (!chosen.isValid())
        return;
    m_gridColor = chosen;
    showColour();
}

void CGridDlg::m_okBtn_clicked()
{
    if (CWorkspace* workspace = shownWorkspace()) {
        workspace->setGridSizes({ QSize(m_interXSpin->value(), m_interYSpin->value()), m_interCB->isChecked() },
            { QSize(m_cityXSpin->value(), m_cityYSpin->value()), m_cityCB->isChecked() },
            { QSize(m_buildXSpin->value(), m_buildYSpin->value()), m_buildCB->isChecked() });
        workspace->setGridColor(m_gridColor);
    }
    // The dialog closes even when there was no workspace to take the values.
    accept();
}

CSetBGImageDlg::CSetBGImageDlg(QWidget* parent, const QString& name, bool modal, Qt::WindowFlags flags)
    : CBaseSetBGImageDlg(parent, name.isEmpty() ? QStringLiteral("CSetBGImageDlg") : name, modal, flags)
{
    connect(m_applyBtn, &QPushButton::clicked, this, &CSetBGImageDlg::m_applyBtn_clicked);
    connect(m_clearBtn, &QPushButton::clicked, this, &CSetBGImageDlg::m_clearBtn_clicked);
    // Without a workspace the signal stays unconnected, and the buttons have no effect on one.
    if (CWorkspace* workspace = shownWorkspace())
        connect(this, &CSetBGImageDlg::setWorkspaceBG, workspace, &CWorkspace::setBackgroundPath);
    for (const COptions::Background& entry : COptions::instance().getBackgrounds()) {
        auto* item = new QTreeWidgetItem(m_BGImagesListView);
        item->setText(0, entry.first);
        // Apply reads the path back from this column, so it must hold the path itself and not a
        // shortened form.
        item->setText(1, QFileInfo(entry.second).filePath());
    }
}

void CSetBGImageDlg::m_applyBtn_clicked()
{
    if (QTreeWidgetItem* item = m_BGImagesListView->currentItem())
        emit setWorkspaceBG(item->text(1));
}

void CSetBGImageDlg::m_clearBtn_clicked()
{
    // Which row is current does not matter here, but without one nothing is sent.
    if (m_BGImagesListView->currentItem())
        emit setWorkspaceBG(QString());
}
