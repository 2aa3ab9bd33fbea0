#pragma once

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

namespace Port {
class CPort;
}

// The cable plugged into one port of a device picture in the wiring closet: the plug and a stretch of cable
// leading away, by cable kind, DCE or DTE end and plug direction (0 head down, 1 head up, 2 sideways). Cables
// of PCs, printers and home wireless routers run to the right, all others down (or up).
class CPhysicalCable : public QWidget
{
    Q_OBJECT
public:
    // The box is where the plug goes (x, y) and the cable's length before shrinking by the factor.
    CPhysicalCable(QWidget* parent, Port::CPort* port, int direction, int x, int y, int width, int height,
        double factor, const QString& name = QStringLiteral("Physical Cable"));

    // The port the cable hangs from, as it was when the cable was made.
    const Port::CPort* port() const { return m_port; }
    const QPixmap& picture() const { return m_picture; }
    bool isHorizontal() const { return m_horizontal; }
    QString headArt() const { return m_head; }
    QString bodyArt() const { return m_body; }
    QString tailArt() const { return m_tail; }
    // The art names (under "../art/PhysicalView/Cables/") and the body's shift for the port's cable; all
    // empty for links that have no picture. The tip names both ends.
    static void loadImage(const Port::CPort* port, int direction, bool horizontal, QString* head, QString* body,
        QString* tail, QPoint* offset, QString* tip);

protected:
    virtual void buildImage();
    void paintEvent(QPaintEvent* event) override;

private:
    QRect m_box;
    QString m_tipText;
    QPoint m_offset;
    QPixmap m_picture;
    Port::CPort* m_port;
    int m_direction;
    double m_factor;
    bool m_horizontal;
    QString m_head;
    QString m_body;
    QString m_tail;
};
