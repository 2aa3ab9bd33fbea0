#pragma once

#include <QtWidgets/QWidget>

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;

// The cloud's Cable connections: a port on the left and one on the right, added to or removed from the list.
class CCloudCableConnectionsBase : public QWidget
{
    Q_OBJECT
public:
    explicit CCloudCableConnectionsBase(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QVBoxLayout* CCloudCableConnectionsBaseLayout;
    QVBoxLayout* layout26;
    QLabel* textLabel1;
    QHBoxLayout* layout6;
    QVBoxLayout* layout3;
    QComboBox* m_srcPortBox;
    QLabel* m_srcSublinkLabel;
    QLabel* m_arrowLabel;
    QVBoxLayout* layout4;
    QComboBox* m_dstPortBox;
    QLabel* m_dstPortLabel;
    QTreeWidget* m_connectionView;
    QHBoxLayout* layout8;
    QPushButton* m_addButton;
    QPushButton* m_removeButton;

protected slots:
    virtual void languageChange();
};
