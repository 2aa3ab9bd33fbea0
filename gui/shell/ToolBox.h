#pragma once

#include <QtCore/QMetaObject>
#include <QtWidgets/QFrame>

#include <vector>

class CLogicalWorkspace;
class QButtonGroup;
class QToolButton;

// The narrow bar of workspace tools at the right of the main window: one exclusive group of toggle buttons,
// each drawn with its picture over the bar's gradient, raised while the pointer is over it.
class CPLToolBox_Impl : public QFrame
{
    Q_OBJECT
public:
    enum STATE {
        eSelect = 0,
        eMove = 1,
        eNote = 2,
        eDelete = 3,
        eInspect = 4,
        eAddSimplePDU = 5,
        eAddComplexPDU = 6,
        eCustomDevice = 7,
        eNone = 8
    };

    // The bar names itself "CPLToolBox_Impl" whatever name it is given. The accessibility option, as it is
    // when the bar is made, decides whether the buttons carry accessible names.
    explicit CPLToolBox_Impl(QWidget* parent = nullptr, const QString& name = QString());

    QToolButton* button(int state) const;
    QButtonGroup* group() const { return m_group; }

    // The buttons drive that view's tools; connecting again first drops the earlier connections.
    void connectToWorkspace(CLogicalWorkspace* view);
    void disconnectFromWorkspace();

public slots:
    // Shows the tool as on; eNone shows none; other values change nothing.
    void changeState(int state);
    // The user-created PDU panel reports its own buttons here; nothing to do.
    void userCreatedPDUToggled(bool) { }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QButtonGroup* m_group;
    std::vector<QMetaObject::Connection> m_connections;
};
