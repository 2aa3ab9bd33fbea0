/*
 * Turns the place shown in the physical view into a row of path buttons and hands clicks on to the
 * current workspace. updateToolbar takes the names on the path, derives the level from the deepest
 * one given, and shows, hides and labels the buttons to match. The city and building path buttons
 * have no clicked connection: the event filter installed by the constructor catches the mouse
 * release, knows a clickable level by the arrow ending its label, and calls goToPathButton. The
 * workspace is looked up again for each action.
 */
#include "gui/workspace/PhysicalToolbar.h"

#include "documents/Options.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/PixmapStore.h"
#include "gui/shell/WorkspaceDialogs.h"
#include "gui/workspace/PhysicalLocationDialog.h"
#include "gui/workspace/PhysicalObject.h"
#include "gui/workspace/Workspace.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QShortcut>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QFrame>
#include <QtWidgets/QPushButton>

namespace {

// It also marks a label as clickable: eventFilter looks for it at the end of the text, while the
// current level stands in brackets. A city or building label built without it would lead nowhere.
const QString kArrow = QStringLiteral(" => ");

void setBackgroundPicture(QWidget* widget, const QPixmap& picture)
{
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::Window, QBrush(picture));
    palette.setBrush(QPalette::Button, QBrush(picture));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

CPhysicalToolbar::CPhysicalToolbar(QWidget* parent, const QString& name)
    : CBasePhysicalToolbar(parent, name.isEmpty() ? QStringLiteral("CPhysicalToolbar") : name)
{
    // The bar keeps its own width at the right end of its frame, clear of the view switch at the left.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // Without the picture the form's own colours stay.
    const QPixmap background = Art::cachedPixmap(QStringLiteral("../art/Switches/gPLBackground.png"));
    const bool picture = !Art::isPlaceholder(background);
    if (picture)
        setBackgroundPicture(this, background);
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->installEventFilter(this);
        if (picture)
            setBackgroundPicture(button, background);
    }
    if (picture)
        for (QFrame* frame : findChildren<QFrame*>())
            setBackgroundPicture(frame, background);

    // m_gotoCityBtn and m_gotoBuildingBtn are not in this list; their clicks arrive through
    // eventFilter and goToPathButton.
    connect(m_navigationBtn, &QPushButton::clicked, this, &CPhysicalToolbar::m_navigationBtn_clicked);
    connect(m_gotoTopBtn, &QPushButton::clicked, this, &CPhysicalToolbar::switchToTopView);
    connect(m_newCityBtn, &QPushButton::clicked, this, &CPhysicalToolbar::addCity);
    connect(m_newBuildingBtn, &QPushButton::clicked, this, &CPhysicalToolbar::addBuilding);
    connect(m_newRackBtn, &QPushButton::clicked, this, &CPhysicalToolbar::addCloset);
    connect(m_moveObjBtn, &QPushButton::clicked, this, &CPhysicalToolbar::moveObject);
    connect(m_gridBtn, &QPushButton::clicked, this, &CPhysicalToolbar::m_gridBtn_clicked);
    connect(m_setBGImageBtn, &QPushButton::clicked, this, &CPhysicalToolbar::m_setBGImageBtn_clicked);
    connect(m_homeBtn, &QPushButton::clicked, this, &CPhysicalToolbar::switchToHomeRack);
    // The bar's keys work while it is shown, each as a click of its button (a hidden or disabled button
    // takes none). The closet button has no click of its own.
    const std::pair<QPushButton*, const char*> keys[] = { { m_navigationBtn, "Shift+N" }, { m_gotoClosetBtn, "Shift+T" },
        { m_newCityBtn, "Shift+C" }, { m_newBuildingBtn, "Shift+B" }, { m_newRackBtn, "Shift+W" },
        { m_moveObjBtn, "Shift+M" }, { m_gridBtn, "Shift+G" }, { m_setBGImageBtn, "Shift+I" } };
    // The array ends with the constructor, so each lambda keeps its own copy of the button
    // pointer.
    for (const auto& [button, key] : keys) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(key)), this);
        QPushButton* target = button;
        connect(shortcut, &QShortcut::activated, target, [target] {
            if (target->isVisible() && target->isEnabled())
                target->click();
        });
    }

    // updateToolbar takes non-const references, so it needs a variable; one can stand for all
    // three names because they are only read. Three empty names give level 0, the Intercity.
    QString none;
    updateToolbar(none, none, none);
    updateFonts();
}

void CPhysicalToolbar::languageChange() { }

CWorkspace* CPhysicalToolbar::workspace()
{
    CAppWindow* window = mainWindow();
    return window ? window->currentWorkspace() : nullptr;
}

// The deepest name given decides the level, whatever is missing above it: city "Home" with closet
// "Main" and no building is level 3, "Home" alone is level 1. The names are stored and not
// changed.
void CPhysicalToolbar::updateToolbar(QString& city, QString& building, QString& closet)
{
    m_level = !closet.isEmpty() ? 3 : !building.isEmpty() ? 2 : !city.isEmpty() ? 1 : 0;
    m_city = city;
    m_building = building;
    m_closet = closet;
    for (QPushButton* button : { m_gotoCityBtn, m_gotoBuildingBtn, m_gotoClosetBtn, m_newCityBtn, m_newBuildingBtn,
             m_newRackBtn })
        button->hide();
    const QString intercity = tr("Intercity");
    m_gotoTopBtn->setText(intercity + kArrow);
    switch (m_level) {
    case 0:
        m_newCityBtn->show();
        m_newBuildingBtn->show();
        m_newRackBtn->show();
        m_gotoTopBtn->setText(QStringLiteral("[ ") + intercity + QStringLiteral(" ]"));
        break;
    case 1:
        m_newBuildingBtn->show();
        m_newRackBtn->show();
        m_gotoCityBtn->show();
        m_gotoCityBtn->setText(QStringLiteral("[ ") + city + QStringLiteral(" ]"));
        break;
    // A building may come without a city; the city button then stays hidden and the path goes
    // straight from the Intercity to the building.
    case 2:
        m_newRackBtn->show();
        if (!city.isEmpty()) {
            m_gotoCityBtn->show();
            m_gotoCityBtn->setText(city + kArrow);
        }
        m_gotoBuildingBtn->show();
        m_gotoBuildingBtn->setText(QStringLiteral("[ ") + building + QStringLiteral(" ]"));
        break;
    default:
        if (!building.isEmpty()) {
            m_gotoBuildingBtn->show();
            m_gotoBuildingBtn->setText(building + kArrow);
        }
        if (!city.isEmpty()) {
            m_gotoCityBtn->show();
            m_gotoCityBtn->setText(city + kArrow);
        }
        m_gotoClosetBtn->show();
        m_gotoClosetBtn->setText(QStringLiteral("[ ") + closet + QStringLiteral(" ]"));
        break;
    }
    // The tooltip reads the workspace's current location, not the names passed in, so the
    // workspace must already have moved when this method is called.
    updateGridBtnTooltip();
    if (CAppWindow* window = mainWindow(); window && window->getLocationDialog())
        window->getLocationDialog()->refreshTree();
    m_setBGImageBtn->setEnabled(m_level != 3);
}

// In a city with a 50 by 40 grid switched on, the tooltip gives a grid size of 50m x 40m and an
// area of 2000m x 2000m. A place of another type, such as a closet, keeps the default pair and
// extent 0, and so reads as grid off and scaleless.
void CPhysicalToolbar::updateGridBtnTooltip()
{
    CWorkspace* shown = workspace();
    CPhysicalObject* place = shown ? shown->getCurrentLocation() : nullptr;
    if (!place)
        return;
    std::pair<QSize, bool> grid { QSize(), false };
    int extent = 0;
    switch (place->getType()) {
    case CPhysicalObject::eIntercity:
        grid = shown->getInterCityGrid();
        extent = 20000;
        break;
    case CPhysicalObject::eCity:
        grid = shown->getCityGrid();
        extent = 2000;
        break;
    case CPhysicalObject::eBuilding:
        grid = shown->getBuildingGrid();
        extent = 200;
        break;
    default:
        break;
    }
    QString text = tr("Grid Preferences:");
    if (grid.second)
        text += tr("\nSingle Grid Size: %1m x %2m").arg(grid.first.width()).arg(grid.first.height());
    else
        text += tr("\nGrid is off.");
    // The arg() calls belong to the second alternative alone, so the scaleless text, which has no
    // place markers, never passes through them.
    text += extent == 0 ? tr("\nTotal Area: scaleless") : tr("\nTotal Area: %1m x %2m").arg(extent).arg(extent);
    m_gridBtn->setToolTip(text);
}

void CPhysicalToolbar::m_navigationBtn_clicked()
{
    CAppWindow* window = mainWindow();
    QDockWidget* dock = window ? window->getPhysicalLocationDock() : nullptr;
    if (!dock)
        return;
    if (dock->isVisible()) {
        m_navigationBtn->setDown(false);
        dock->hide();
    } else {
        m_navigationBtn->setDown(true);
        dock->show();
    }
}

void CPhysicalToolbar::switchToHomeRack()
{
    if (CWorkspace* shown = workspace())
        shown->switchToHomeCloset();
}

void CPhysicalToolbar::switchToTopView()
{
    if (CWorkspace* shown = workspace())
        shown->switchToInterCity();
}

void CPhysicalToolbar::moveObject()
{
    if (CWorkspace* shown = workspace())
        shown->setMoveDevice();
}

void CPhysicalToolbar::addCity()
{
    if (CWorkspace* shown = workspace())
        shown->addCity();
}

void CPhysicalToolbar::addBuilding()
{
    if (CWorkspace* shown = workspace())
        shown->addBuilding();
}

void CPhysicalToolbar::addCloset()
{
    if (CWorkspace* shown = workspace())
        shown->addCloset();
}

void CPhysicalToolbar::m_setBGImageBtn_clicked()
{
    CSetBGImageDlg dialog(this, QStringLiteral("Set Background Image Dialog"), true);
    dialog.exec();
}

void CPhysicalToolbar::m_gridBtn_clicked()
{
    CGridDlg dialog(this, QStringLiteral("Grid Preferences Dialog"), true);
    dialog.exec();
    // exec returns once the dialog is closed, so the tooltip picks up whatever grid is in force
    // then, also after a cancel.
    updateGridBtnTooltip();
}

// Walks up from the current place through its parents and stops at the first one of the button's
// type. From a closet in a building in a city, the city button passes the closet and the building
// and switches to the city.
void CPhysicalToolbar::goToPathButton(QPushButton* button)
{
    CWorkspace* shown = workspace();
    CPhysicalObject* place = shown ? shown->getCurrentLocation() : nullptr;
    // The top button's click goes to the Intercity itself.
    if (button == m_gotoTopBtn)
        return;
    // The level's own place on the shown path: a name given twice, or found inside another name, leads
    // nowhere else.
    const int type = button == m_gotoCityBtn ? CPhysicalObject::eCity : CPhysicalObject::eBuilding;
    CPhysicalObject* target = nullptr;
    for (CPhysicalObject* up = place; up; up = up->getParentObject()) {
        if (up->getType() == type) {
            target = up;
            break;
        }
    }
    if (target && target != place)
        shown->switchTo(target);
}

// Gives the bar's direct child buttons a raised look under the mouse and makes path labels
// clickable. Enter and Leave are consumed here; the release is passed on, so the button still does
// its normal click.
bool CPhysicalToolbar::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button || button->parentWidget() != this)
        return CBasePhysicalToolbar::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
        button->setFlat(false);
        return true;
    case QEvent::Leave:
        button->setFlat(true);
        return true;
    case QEvent::MouseButtonRelease:
        // "Home => " leads somewhere; "[ Home ]" is the current place and does nothing. The rect
        // test drops a release after the mouse was dragged off the button.
        if (button->text().endsWith(kArrow) && button->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            goToPathButton(button);
        return CBasePhysicalToolbar::eventFilter(watched, event);
    default:
        return false;
    }
}

void CPhysicalToolbar::updateFonts()
{
    const COptions::CFont& stored = COptions::instance().getWorkspaceFont();
    QFont barFont = font();
    // QFont needs a point size above zero, so without one stored the bar keeps its present size
    // and only the family changes.
    if (stored.pointSize > 0)
        barFont.setPointSize(stored.pointSize);
    barFont.setFamily(stored.family);
    setFont(barFont);
    for (QPushButton* button : { m_navigationBtn, m_gotoTopBtn, m_gotoCityBtn, m_gotoBuildingBtn, m_gotoClosetBtn,
             m_newCityBtn, m_newBuildingBtn, m_newRackBtn, m_moveObjBtn, m_gridBtn, m_setBGImageBtn, m_homeBtn })
        button->setFont(barFont);
}
