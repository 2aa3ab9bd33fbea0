#pragma once

#include "gui/shell/EngineTypes.h"

#include <QtCore/QString>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

#include <memory>
#include <utility>
#include <vector>

class CDeviceTemplates;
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
    // Armed: the workspace waits to place this model or draw this cable; the button offers "Cancel".
    bool isArmed() const { return m_armed; }
    void setArmed(bool armed);

signals:
    // The mouse rests on the button (no button held).
    void hovered(const QString& label);
    // A drag of the button's model ended.
    void dragged(Device::CDeviceDescriptor* model);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString m_label;
    QString m_code;
    Device::CDeviceDescriptor* m_descriptor = nullptr;
    bool m_category;
    bool m_armed = false;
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
    ~CNetworkComponentBox() override;

    // Device templates (".cxd" files of the templates folder) under "Custom Made Devices".
    static QString templateFolder();
    // Tests read their own folder; empty puts the application's back.
    static void setTemplateFolder(const QString& folder);
    bool readDeviceTemplate(const QString& path, QString* name);
    void addDeviceTemplate(const QString& path);
    std::vector<std::pair<QString, QString>> getTemplateList() const;
    // (device type name, image path) of the first template of the name; empty when none.
    std::vector<std::pair<QString, QString>> getTemplateInfo(const QString& name) const;
    QString getTemplateDescription(const QString& name) const;
    bool renameDeviceTemplate(const QString& oldName, const QString& newName, const QString& imagePath);
    // Takes the template out of the palette and its lists (the file is the caller's).
    void updateCustomDeviceList(const QString& name);
    static int deviceTypeFromName(const QString& name);

    const std::vector<CCategory>& categories() const { return m_categories; }
    int currentCategory() const { return m_current; }
    void showCategory(int index);
    // The model buttons of the shown category, in order.
    const std::vector<CDeviceButton*>& modelButtons() const { return m_modelButtons; }
    CDeviceButton* categoryButton(int index) const { return m_categoryButtons.at(index); }
    QString hint() const;
    QString title() const;

public slots:
    // The workspace left its placing or wiring: every armed button is idle again.
    void resetButtons();

signals:
    void signalDevSel(const QString& code, Device::CDeviceDescriptor* model, bool keep);
    // A second click on an armed button.
    void cancelled();
    // The keyboard accelerator of a model button (Alt and its position in the row): one device of the model,
    // or the cable, at once.
    void placeByKey(const QString& code, Device::CDeviceDescriptor* model);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCategories();
    void buttonClicked(CDeviceButton* button, bool keep);
    // A model dragged from a model button is picked as a click picks it, without arming anything.
    void modelDragged(CDeviceButton* button);
    // The hint under the models; the roll-over sound plays when its text changes.
    void setHint(const QString& text);

    std::vector<CCategory> m_categories;
    std::vector<CDeviceButton*> m_categoryButtons;
    std::vector<CDeviceButton*> m_modelButtons;
    QLabel* m_title = nullptr;
    QLabel* m_hint = nullptr;
    QWidget* m_typesBox = nullptr;
    QWidget* m_specificBox = nullptr;
    // The label of the model or cable last picked, shown again when the mouse leaves the models.
    QString m_picked;
    QWidget* m_modelRow = nullptr;
    QHBoxLayout* m_modelLayout = nullptr;
    int m_current = -1;
    std::vector<QObject*> m_shortcuts;
    std::unique_ptr<CDeviceTemplates> m_templates;
    void loadDeviceTemplates();
    void refreshCustomCategory();
};
