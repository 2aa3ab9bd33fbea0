/*
 * Declares the small form for one attached router.
 */
#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;

// One attached router of an OSPF network LSA.
class CBasePDUOSPF_NetwkAttRouter : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDUOSPF_NetwkAttRouter(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    // The ruler marks are line edits, which show plain text, so markup such as the title's <u>
    // would appear as typed.
    QLineEdit* m_bitsLabel1;
    QLineEdit* m_bitsLabel1_2;
    QLabel* m_headerType;
    QLineEdit* m_bitsLabel1_2_2;
    QTextEdit* m_txtAttachedRouter;

protected slots:
    virtual void languageChange();
};
