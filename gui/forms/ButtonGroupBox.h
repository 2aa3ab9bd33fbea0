#pragma once

#include <QtWidgets/QGroupBox>

class QAbstractButton;
class QButtonGroup;

// A box of buttons that numbers them 0, 1, ... in the order they are added and reports the number of the
// one clicked, as the windows read their choices (DHCP 0, Static 1).
class CButtonGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    CButtonGroupBox(QWidget* parent, const QString& name, bool framed);

    // Numbers the button with the next id; radio buttons of one box exclude each other.
    void addButton(QAbstractButton* button);
    int selectedId() const;
    QAbstractButton* find(int id) const;
    QButtonGroup* group() const { return m_group; }

signals:
    void clicked(int id);

private:
    QButtonGroup* m_group;
    int m_nextId = 0;
};
