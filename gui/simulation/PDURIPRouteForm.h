#pragma once

#include <QtWidgets/QWidget>

class QTextEdit;

// One RIPv2 route entry, without title or ruler.
class CBasePDURIPRoute : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDURIPRoute(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QTextEdit* m_txtNextHop;
    QTextEdit* m_txtAddressFamily;
    QTextEdit* m_txtMetric;
    QTextEdit* m_txtRouteTag;
    QTextEdit* m_txtNetworkAddr;
    QTextEdit* m_txtSubnetMask;

protected slots:
    virtual void languageChange();
};
