#pragma once

#include <QtWidgets/QDialog>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QSpinBox;
class QVBoxLayout;

// The form of the physical view's "Grid Preferences" dialog: per level (Intercity, City, Building) a check
// box and the grid spacing in metres along X and Y, and the grid line colour. It connects nothing; the
// physical view's dialog fills and reads it.
class CBaseGridDlg : public QDialog
{
    Q_OBJECT
public:
    // Always modal, whatever `modal` says.
    explicit CBaseGridDlg(QWidget* parent = nullptr, const QString& name = QString(), bool modal = false,
        Qt::WindowFlags flags = {});

    QGroupBox* groupBox1;
    QLabel* textLabel3_2;
    QLabel* textLabel3_2_2;
    QCheckBox* m_cityCB;
    QLabel* textLabel2_2;
    QSpinBox* m_buildXSpin;
    QLabel* textLabel2;
    QSpinBox* m_interXSpin;
    QCheckBox* m_buildCB;
    QCheckBox* m_interCB;
    QSpinBox* m_interYSpin;
    QSpinBox* m_cityYSpin;
    QSpinBox* m_buildYSpin;
    QSpinBox* m_cityXSpin;
    QGroupBox* groupBox1_2;
    QLabel* m_gridColorLbl;
    QPushButton* m_gridColorBtn;
    QPushButton* m_okBtn;

protected:
    QVBoxLayout* CBaseGridDlgLayout;
    QVBoxLayout* groupBox1Layout;
    QGridLayout* layout7;
    QSpacerItem* spacer2;
    QVBoxLayout* groupBox1_2Layout;
    QHBoxLayout* layout6;
    QHBoxLayout* layout8;
    QSpacerItem* spacer3;

protected slots:
    virtual void languageChange();
};
