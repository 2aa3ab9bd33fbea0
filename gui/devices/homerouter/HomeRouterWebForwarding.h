#pragma once

#include "engine/devices/home/WirelessRouter.h"

#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableWidgetItem>
#include <QtWidgets/QWidget>

#include <array>
#include <optional>
#include <vector>

class CLostFocusLineEdit;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;
class QTextBrowser;

// The address cell of a forwarding row: the router's LAN prefix and the host's last number as typed.
class CustomTableItem : public QTableWidgetItem
{
public:
    static constexpr int kType = QTableWidgetItem::UserType + 1;
    explicit CustomTableItem(const QString& prefix);
    void setValue(const QString& prefix, const QString& value);
    QString prefix() const { return m_prefix; }
    QString value() const { return m_value; }
    // A refused entry empties what the editor starts from; the cell keeps its text.
    void setEditorValue(const QString& value) { m_value = value; }

private:
    QString m_prefix;
    QString m_value;
};

// A port cell: its text, and what its editor starts from, which differ only after a refused entry.
class CustomLineEditTableItem : public QTableWidgetItem
{
public:
    static constexpr int kType = QTableWidgetItem::UserType + 2;
    explicit CustomLineEditTableItem(const QString& value);
    void setPortText(const QString& text);
    QString value() const { return m_value; }
    void setEditorValue(const QString& value) { m_value = value; }

private:
    QString m_value;
};

// The cell checks of the forwarding table: digits only, ports up to 65535, last numbers up to 255.
class CZanTrixCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    CZanTrixCellDelegate(QTableWidget* table);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QTableWidget* m_table;
    mutable bool m_reporting = false;
};

class CBaseAppAndGaming : public QWidget
{
    Q_OBJECT
public:
    CBaseAppAndGaming(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QFrame* m_leftPanel;
    QFrame* m_middlePanel;
    QFrame* m_rightPanel;
    QLabel* label1_2_3;
    QLabel* textLabel1;
    std::array<QComboBox*, 5> comboApp;
    std::array<CLostFocusLineEdit*, 10> m_editApp;
    QLabel* textLabel4;
    QTableWidget* tblAppList;
    QLabel* textLabel5;
    QPushButton* btnSave;
    QPushButton* btnCancel;
    QTextBrowser* m_txtHelp;
    QLabel* textLabel6;

protected slots:
    virtual void languageChange();
};

// Applications & Gaming: single port forwarding in fifteen rows, five well-known applications and ten named
// by the user. Save replaces the router's whole list; records the table cannot show are kept as they are.
class CAppAndGaming : public CBaseAppAndGaming
{
    Q_OBJECT
public:
    static constexpr int kRows = 15;
    static constexpr int kListedRows = 5;

    CAppAndGaming(QWidget* window, Device::CDevice* device, QWidget* parent, const char* name);

    void setDevice(Device::CDevice* device);
    void buildTable();
    void refresh();
    void setRouterIpPrefix(const QString& prefix);
    QString routerIpPrefix() const { return m_prefix; }
    static void applyApplication(Device::CZantrixPortRecord& record, const QString& application);

    CustomTableItem* addressCell(int row) const;
    QComboBox* protocolCell(int row) const;

public slots:
    virtual void updateRouterIpInfo(QString& prefix);
    void saveChanges();
    void cancelChanges();

signals:
    void cancelClicked();

private:
    Device::CWirelessRouter* m_device;
    QWidget* m_window;
    QString m_prefix;
    // Rows 1-5 whose stored name is no entry of the list, while the user leaves their list alone.
    std::array<std::optional<Device::CZantrixPortRecord>, kListedRows> m_unlisted;
    std::vector<Device::CZantrixPortRecord> m_beyondTable;
};
