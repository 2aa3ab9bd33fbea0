#pragma once

#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

class QFrame;
class QLabel;
class QTextBrowser;
class QVBoxLayout;

// A framed pair of pictures over a text browser, captioned "PDU Details".
class CPDUDetailsContent : public QWidget
{
    Q_OBJECT
public:
    explicit CPDUDetailsContent(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QFrame* PDUFrame;
    QLabel* pixmapLabel1;
    QLabel* pixmapLabel2;
    QTextBrowser* textBrowser2;

protected:
    QVBoxLayout* CPDUDetailsContentLayout;
    QVBoxLayout* PDUFrameLayout;

protected slots:
    virtual void languageChange();

private:
    QPixmap image0;
};
