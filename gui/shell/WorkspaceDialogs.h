#pragma once

#include "gui/shell/GridDialog.h"
#include "gui/shell/PhysicalForms.h"

#include <QtGui/QColor>

// The grid preferences of the physical view's three levels and the grid colour, read from the current
// workspace and handed back to it on OK.
class CGridDlg : public CBaseGridDlg
{
    Q_OBJECT
public:
    explicit CGridDlg(QWidget* parent = nullptr, const QString& name = QString(), bool modal = true,
        Qt::WindowFlags flags = {});
    QColor gridColor() const { return m_gridColor; }

public slots:
    void m_okBtn_clicked();
    void m_gridColor_clicked();

private:
    void showColour();
    QColor m_gridColor;
};

// The preference store's background pictures; Apply gives the chosen one to the visible view of the current
// workspace, Reset takes its background away.
class CSetBGImageDlg : public CBaseSetBGImageDlg
{
    Q_OBJECT
public:
    explicit CSetBGImageDlg(QWidget* parent = nullptr, const QString& name = QString(), bool modal = true,
        Qt::WindowFlags flags = {});

public slots:
    void m_applyBtn_clicked();
    void m_clearBtn_clicked();

signals:
    void setWorkspaceBG(const QString& path);

protected slots:
    void languageChange() override { }
};
