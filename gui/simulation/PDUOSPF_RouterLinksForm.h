/*
 * Declares the form for one router link, so a router LSA with three links would need three of
 * these pages.
 */
#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QTextEdit;

// One link description of an OSPF router LSA.
class CBasePDUOSPF_RouterLinks : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDUOSPF_RouterLinks(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLabel* textLabel2;
    QLabel* textLabel3_2;
    QTextEdit* m_txtLinkID;
    QTextEdit* m_txtLinkData;
    QTextEdit* m_TypeID;
    QTextEdit* m_txtTOS;
    QTextEdit* m_txtMetric;
    QLabel* textLabel1;
    QLabel* textLabel3;

protected slots:
    virtual void languageChange();
};
