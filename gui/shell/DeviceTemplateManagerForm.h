#pragma once

#include <QtWidgets/QDialog>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The form of the Device Template Manager: selecting a device to keep as a template, the saved templates with
// their descriptions, and removing them. The logical workspace's dialog adds the behaviour.
class CBaseDeviceTemplateManager : public QDialog
{
    Q_OBJECT
public:
    explicit CBaseDeviceTemplateManager(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
        Qt::WindowFlags flags = {});

    QGroupBox* SelectBox;
    QLabel* textLabel1;
    QPushButton* m_SelectButton;
    QGroupBox* Edit;
    QComboBox* m_DeviceCombo;
    QPushButton* m_RemoveButton;
    QLabel* lblDescription;
    QLineEdit* m_editDesc;
    QPushButton* m_AddButton;
    QPushButton* m_OkButton;

    QVBoxLayout* CBaseDeviceTemplateManagerLayout;
    QGridLayout* SelectBoxLayout;
    QHBoxLayout* layout8;
    QGridLayout* layout5;
    QHBoxLayout* layout24;

public slots:
    virtual void m_DeviceCombo_textChanged(const QString& text);
    virtual void m_DeviceCombo_activated(const QString& text);

protected slots:
    virtual void languageChange();
};
