#pragma once

#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QTreeWidget;
class QVBoxLayout;

// The forms of the physical view: its bar, the locations window, the scale box and the background image
// dialog. They only build and label their widgets; the physical view's classes connect and fill them.

class CBasePhysicalToolbar : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePhysicalToolbar(QWidget* parent = nullptr, const QString& name = QString(), Qt::WindowFlags flags = {});

    QPushButton* m_navigationBtn;
    QPushButton* m_gotoTopBtn;
    QPushButton* m_gotoCityBtn;
    QPushButton* m_gotoBuildingBtn;
    QPushButton* m_gotoClosetBtn;
    QFrame* line1;
    QPushButton* m_newCityBtn;
    QPushButton* m_newBuildingBtn;
    QPushButton* m_newRackBtn;
    QFrame* line2;
    QPushButton* m_moveObjBtn;
    QPushButton* m_gridBtn;
    QPushButton* m_setBGImageBtn;
    QFrame* line2_2;
    QPushButton* m_homeBtn;

protected:
    QHBoxLayout* CBasePhysicalToolbarLayout;
    QSpacerItem* spacer1;
    QSpacerItem* spacer2;

protected slots:
    virtual void languageChange();
};

class CBasePhysicalLocationDialog : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePhysicalLocationDialog(QWidget* parent = nullptr, const QString& name = QString(),
        Qt::WindowFlags flags = {});

    QLabel* m_currentLocLbl;
    // Keeps index 1 of the layout for the location tree that the subclass puts there.
    QLabel* m_placeholder;
    QPushButton* m_jumpBtn;
    QVBoxLayout* CBasePhysicalLocationDialogLayout;

protected:
    QHBoxLayout* layout1;
    QSpacerItem* spacer1;

protected slots:
    virtual void languageChange();
};

class CBaseScaleWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CBaseScaleWidget(QWidget* parent = nullptr, const QString& name = QString(), Qt::WindowFlags flags = {});

    QPushButton* m_minMaxBtn;
    QLabel* textLabel1;
    QLabel* m_picRelScale;
    QLabel* m_fixedScaleLabel;

protected slots:
    virtual void languageChange();
};

class CBaseSetBGImageDlg : public QDialog
{
    Q_OBJECT
public:
    // Always modal, whatever `modal` says.
    explicit CBaseSetBGImageDlg(QWidget* parent = nullptr, const QString& name = QString(), bool modal = false,
        Qt::WindowFlags flags = {});

    QTreeWidget* m_BGImagesListView;
    QPushButton* m_clearBtn;
    QPushButton* m_applyBtn;

protected:
    QVBoxLayout* CBaseSetBGImageDlgLayout;
    QHBoxLayout* layout8;
    QSpacerItem* spacer1;

protected slots:
    virtual void languageChange();
};
