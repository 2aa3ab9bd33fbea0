/*
 * Wraps a QButtonGroup in a QGroupBox: the group keeps ids and the checked button, and its
 * idClicked signal is passed on as the box's clicked.
 */
#include "gui/forms/ButtonGroupBox.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>

CButtonGroupBox::CButtonGroupBox(QWidget* parent, const QString& name, bool framed)
    : QGroupBox(parent)
    , m_group(new QButtonGroup(this))
{
    setObjectName(name);
    setFlat(!framed);
    // Selecting by object name keeps the style off group boxes nested inside this one.
    if (!framed)
        setStyleSheet(QStringLiteral("QGroupBox#%1 { border: none; margin: 0px; padding: 0px; }").arg(name));
    connect(m_group, &QButtonGroup::idClicked, this, &CButtonGroupBox::clicked);
}

void CButtonGroupBox::addButton(QAbstractButton* button)
{
    m_group->addButton(button, m_nextId++);
}

int CButtonGroupBox::selectedId() const
{
    // Gives -1 when no button is checked.
    return m_group->checkedId();
}

QAbstractButton* CButtonGroupBox::find(int id) const
{
    // Null when no button has this id.
    return m_group->button(id);
}
