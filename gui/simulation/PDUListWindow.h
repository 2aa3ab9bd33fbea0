#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class CUserCreatedPDU;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

// The form of the detached PDU list: one list of the user-created PDUs' eleven columns.
class CBasePDUListWindow : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDUListWindow(QWidget* parent = nullptr, const QString& name = QString(), Qt::WindowFlags flags = {});

    QTreeWidget* m_PDUListView;

protected:
    QVBoxLayout* CBasePDUListWindowLayout;

protected slots:
    virtual void languageChange();
};

// A larger copy of the user-created PDU panel's list, in a dock of its own. It keeps nothing: it copies the
// panel's rows and sends every double click back to the panel's row of the same Num.
class CPDUListWindow : public CBasePDUListWindow
{
    Q_OBJECT
public:
    CPDUListWindow(QWidget* parent, const QString& name, CUserCreatedPDU* panel, Qt::WindowFlags flags = {});

    void updateFonts();

public slots:
    virtual void populatePDUList();
    virtual void m_PDUListView_doubleClicked(QTreeWidgetItem* row, const QPoint& point, int column);
    void show();

signals:
    void forwardDoubleClick(QTreeWidgetItem* row, const QPoint& point, int column);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QPointer<CUserCreatedPDU> m_panel;
};
