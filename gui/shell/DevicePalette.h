#pragma once

#include "gui/shell/EngineTypes.h"

#include <QtCore/QString>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

#include <vector>

class QHBoxLayout;
class QLabel;
namespace Device {
class CDeviceDescriptor;
}

// One button of the palette: a category, a model (dragged or clicked) or a cable (clicked).
class CDeviceButton : public QPushButton
{
    Q_OBJECT
public:
    CDeviceButton(const QPixmap& picture, const QString& label, QWidget* parent, bool category);

    QString code() const { return m_code; }
    void setCode(const QString& code) { m_code = code; }
    Device::CDeviceDescriptor* descriptor() const { return m_descriptor; }
    void setDescriptor(Device::CDeviceDescriptor* descriptor) { m_descriptor = descriptor; }
    QString label() const { return m_label; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString m_label;
    QString m_code;
    Device::CDeviceDescriptor* m_descriptor = nullptr;
    bool m_category;
    QPoint m_pressPoint;
};

// The device palette at the bottom left: device categories on the left, the models (or cable kinds) of the
// chosen category on the right. Everything it asks of the workspace leaves through signalDevSel.
class CNetworkComponentBox : public QWidget
{
    Q_OBJECT
public:
    struct CEntry {
        QString label;
        QString code;
        Device::CDeviceDescriptor* descriptor = nullptr;
        QString icon;
    };
    struct CCategory {
        QString name;
        QString icon;
        bool connections = false;
        int typeCode = -1;
        std::vector<CEntry> entries;
    };

    explicit CNetworkComponentBox(QWidget* parent = nullptr);

    const std::vector<CCategory>& categories() const { return m_categories; }
    int currentCategory() const { return m_current; }
    void showCategory(int index);
    // The model buttons of the shown category, in order.
    const std::vector<CDeviceButton*>& modelButtons() const { return m_modelButtons; }
    CDeviceButton* categoryButton(int index) const { return m_categoryButtons.at(index); }
    QString hint() const;

signals:
    void signalDevSel(const QString& code, Device::CDeviceDescriptor* model, bool keep);

private:
    void buildCategories();

    std::vector<CCategory> m_categories;
    std::vector<CDeviceButton*> m_categoryButtons;
    std::vector<CDeviceButton*> m_modelButtons;
    QLabel* m_title = nullptr;
    QLabel* m_hint = nullptr;
    QWidget* m_modelRow = nullptr;
    QHBoxLayout* m_modelLayout = nullptr;
    int m_current = -1;
};
