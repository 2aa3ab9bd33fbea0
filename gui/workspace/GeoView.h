#pragma once

#include <QtCore/QPointer>
#include <QtGui/QPixmap>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTextEdit>

#include <vector>

class CGeoView;
class CPhysicalObject;
class CSelectedItems;
class CWorkspace;
namespace Device {
class CDevice;
}

// The name label below a place icon. Return ends the editing instead of breaking the line.
class CGeoLabel : public QTextEdit
{
    Q_OBJECT
public:
    using QTextEdit::QTextEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// One child of the shown place (a city, building, wiring closet or device) as a picture on the map, with its
// name label below it. Dragged it moves the place; clicked it enters the place or opens the device's window.
class CGeoIcon : public QWidget
{
    Q_OBJECT
public:
    CGeoIcon(QWidget* parent, CGeoView* view, CPhysicalObject* object);
    ~CGeoIcon() override;

    CPhysicalObject* object() const { return m_object; }
    QTextEdit* label() const { return m_label; }
    const QPixmap& picture() const { return m_picture; }
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    void setDeleteLabel(bool on) { m_deleteLabel = on; }
    // The view lets go of the icon: it forgets its node and goes once the events at hand are over.
    void discard();
    // Moves the icon by its top-left corner, its centre kept 3 pixels inside the map.
    virtual void moveTo(const QPoint& point);
    void updatePixmap();

public slots:
    void deviceNameChanged(const QString& name);
    void nameChanged();

signals:
    void moveDevice(CPhysicalObject* object);
    void deleteLocation(CPhysicalObject* object);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    bool isCentred() const;
    // The place takes the icon's position (its centre or corner) when it differs.
    void keepPlaceInStep();

    CGeoView* m_view;
    CPhysicalObject* m_object;
    int m_dragState = 0;
    QPoint m_pressPos;
    QPointer<CGeoLabel> m_label;
    bool m_deleteLabel = false;
    double m_zoom = 0;
    QPixmap m_picture;
};

// The map of an Intercity, city or building: its background picture with an icon per child place, the
// wireless coverage of its access points, the cables through it, its grid and the selection band.
class CGeoView : public QScrollArea
{
    Q_OBJECT
public:
    CGeoView(CWorkspace* workspace, CSelectedItems* selectedItems);
    ~CGeoView() override;

    CPhysicalObject* object() const { return m_object; }
    CWorkspace* workspace() const { return m_workspace; }
    CSelectedItems* selectedItems() const { return m_selectedItems; }
    const std::vector<CGeoIcon*>& icons() const { return m_icons; }
    CGeoIcon* iconOf(const CPhysicalObject* object) const;
    // The map the icons stand on, in contents pixels: the place's map, widened to fill the view.
    QWidget* contents() const { return m_contents; }
    // The size of the place's own map (its picture, else its size in metres), which scales the grid.
    QSize mapSize() const { return m_mapSize; }
    int zoomStep() const { return m_zoomStep; }
    const QPixmap& background() const { return m_background; }
    // The coverage circles of the access points below the place, in contents pixels.
    std::vector<QRect> coverageCircles() const;
    // The grid spacing in pixels of the shown level; an empty size when no grid is drawn.
    QSize gridSpacing() const;
    const QRect& selectRect() const { return m_selectRect; }
    bool isIconSelected(const CGeoIcon* icon) const;
    void selectAllIcons();
    void clearIconSelection();
    void selectIcon(CGeoIcon* icon);

    // Paints the map into the exposed rectangle of the contents.
    void drawContents(QPainter* painter, const QRect& exposed);
    void contentsMousePressEvent(QMouseEvent* event);
    void contentsMouseMoveEvent(QMouseEvent* event);
    void contentsMouseReleaseEvent(QMouseEvent* event);

public slots:
    void setObject(CPhysicalObject* object);
    void doSelect() { }
    void doHand() { }
    void doNote() { }
    void doDelete() { }
    void doInspect() { }
    void doAddPDUState() { }
    void doZoomIn();
    void doZoomReset();
    void doZoomOut();
    void nameChanged(Device::CDevice* device);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rescaleIcons();
    // The contents take the map's size, or the view's where that is larger, and reach every icon.
    void fitContents();
    // Around the picture of a landscape (the Intercity, a city) the map goes on, mirrored at its edges so
    // that roads and rivers run on; other places keep the window's colour there.
    void drawSurround(QPainter* painter, const QRect& exposed);

    CWorkspace* m_workspace;
    CPhysicalObject* m_object = nullptr;
    CSelectedItems* m_selectedItems;
    std::vector<CGeoIcon*> m_icons;
    int m_zoomStep = 0;
    double m_zoom = 0;
    QSize m_mapSize;
    QPixmap m_background;
    QPoint m_pressPoint;
    QRect m_selectRect;
    int m_mouseMode = 0;
    QWidget* m_contents;
};
