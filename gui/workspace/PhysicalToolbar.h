#pragma once

#include "gui/shell/PhysicalForms.h"

class CWorkspace;

// The bar above the physical view: the path from the Intercity down to the place shown, each level a button
// back to it, and the buttons that open the location dialog, go to the working closet, add cities,
// buildings and closets, move places and set the grid and background. It acts on the main window's current
// workspace.
class CPhysicalToolbar : public CBasePhysicalToolbar
{
    Q_OBJECT
public:
    explicit CPhysicalToolbar(QWidget* parent = nullptr, const QString& name = QString());

    int level() const { return m_level; }
    // The workspace font of the preferences on the bar and its buttons.
    void updateFonts();

public slots:
    void updateToolbar(QString& city, QString& building, QString& closet);
    void updateGridBtnTooltip();
    void m_navigationBtn_clicked();
    void switchToHomeRack();
    void switchToTopView();
    void moveObject();
    void addCity();
    void addBuilding();
    void addCloset();
    void m_setBGImageBtn_clicked();
    void m_gridBtn_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

protected slots:
    void languageChange() override;

private:
    static CWorkspace* workspace();
    void goToPathButton(QPushButton* button);

    int m_level = 0;
    QString m_city;
    QString m_building;
    QString m_closet;
};
