#pragma once

#include "gui/shell/PhysicalForms.h"

#include <QtWidgets/QTreeWidget>

#include <functional>
#include <map>

class CPhysicalLocationDialog;
class CPhysicalObject;
class QDrag;
class QTimer;

// The tree of places of the locations window. A place or device is dragged onto another place to move it
// there; every move the places do not allow is refused with its message.
class CPhysicalLocationListView : public QTreeWidget
{
    Q_OBJECT
public:
    CPhysicalLocationListView(CPhysicalLocationDialog* dialog, QWidget* parent);

    // The drag type: a handle of this process's drag, never a pointer.
    static QString dragType();
    // Runs a started drag to its end (the real drag loop unless a test installs its own).
    static void setDragRunner(std::function<void(QDrag*)> runner);
    QTimer* autoOpenTimer() const { return m_autoOpenTimer; }
    QTreeWidgetItem* dropItem() const { return m_dropItem; }
    // The list is about to be rebuilt: no item of it is kept.
    void forgetItems();

public slots:
    void openFolder();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool carriesOurDrag(const QDropEvent* event) const;
    void refuse(const QString& source, const QString& target, int sourceType);

    CPhysicalLocationDialog* m_dialog;
    QTreeWidgetItem* m_oldCurrent = nullptr;
    QTreeWidgetItem* m_dropItem = nullptr;
    QTimer* m_autoOpenTimer;
    QPoint m_pressPos;
    bool m_mousePressed = false;
    // The item being dragged and the handle its drag carries; 0 when no drag of this list runs.
    QTreeWidgetItem* m_dragItem = nullptr;
    quint64 m_dragHandle = 0;
};

// The "Physical Locations" window of the main window's dock: the whole tree of places of the shown
// workspace, the place shown and its path, and a jump to the chosen place.
class CPhysicalLocationDialog : public CBasePhysicalLocationDialog
{
    Q_OBJECT
public:
    CPhysicalLocationDialog(QWidget* parent = nullptr, const QString& name = QString());

    CPhysicalLocationListView* listView() const { return m_listView; }
    CPhysicalObject* getObjectForItem(QTreeWidgetItem* item) const;
    // The list item of a node; null when it is not listed.
    QTreeWidgetItem* itemForObject(const CPhysicalObject* node) const;
    static QString typeText(int type);
    void updateLocationLabels();

public slots:
    void refreshTree();
    void m_listView_doubleClicked(QTreeWidgetItem* item);
    void m_jumpBtn_clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

protected slots:
    void languageChange() override;

private:
    void addChildItems(QTreeWidgetItem* item, CPhysicalObject* node, int depth);

    std::map<QTreeWidgetItem*, CPhysicalObject*> m_itemObjects;
    CPhysicalLocationListView* m_listView;
};
