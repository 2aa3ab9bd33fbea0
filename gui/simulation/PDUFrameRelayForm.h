#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;

// A Frame Relay frame as one row of bit fields at 5 pixels a bit.
class CBasePDUFrameRelay : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDUFrameRelay(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLineEdit* m_bitsLabel3;
    QLineEdit* m_unitsLabel;
    QLineEdit* m_bitsLabel1;
    QLineEdit* m_bitsLabel5;
    QLineEdit* m_bitsLabel5_2_2;
    QLineEdit* m_bitsLabel5_2;
    QLineEdit* m_bitsLabel2;
    QTextEdit* m_txtData;
    QTextEdit* m_txtAddr;
    QTextEdit* m_txtFCS;
    QTextEdit* m_txtFlag;
    QTextEdit* m_txtEndFlag;
    QLabel* m_headerType;

protected slots:
    virtual void languageChange();
};
