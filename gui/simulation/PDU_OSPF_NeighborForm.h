/*
 * Declares a one-box diagram page whose child widgets are public raw pointers, set in the
 * constructor and given their texts by languageChange, which a derived page may override.
 */
#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;

// One neighbour listed in an OSPF hello.
class CBasePDU_OSPF_Neighbor : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDU_OSPF_Neighbor(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLineEdit* m_bitsLabel1;
    QLineEdit* m_bitsLabel1_2;
    QLineEdit* m_bitsLabel1_2_2;
    QLabel* m_headerType;
    QTextEdit* m_txtNeighbor;

protected slots:
    virtual void languageChange();
};
