/*
 * Runs the buttons of the template dialog and builds the XML document that a template file holds.
 * Template names, paths and descriptions come from the main window's component box, which is
 * looked up again on each use, while work on the canvas goes to the logical workspace that is the
 * dialog's parent. Select and add hide the dialog before passing the work on, and both ways of
 * closing it end the workspace's template mode. To write a template, build fills an empty document
 * and packed turns that document into bytes.
 */
#include "gui/workspace/DeviceTemplateManager.h"

#include "documents/Container.h"
#include "engine/devices/Device.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/Module.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/DevicePalette.h"
#include "gui/workspace/LogicalWorkspace.h"

#include <QtCore/QFile>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtXml/QDomDocument>

namespace {

CNetworkComponentBox* templateBox()
{
    // Null when there is no main window, so callers check the box before using it.
    CAppWindow* window = mainWindow();
    return window ? window->componentBox() : nullptr;
}

QString templateDescription(const QString& name)
{
    CNetworkComponentBox* box = templateBox();
    return box ? box->getTemplateDescription(name) : QString();
}

} // namespace

CDeviceTemplateManager::CDeviceTemplateManager(QWidget* parent, const char* name, bool modal)
    : CBaseDeviceTemplateManager(parent, name, modal)
{
    m_DeviceCombo->setEditable(true);
    connect(m_SelectButton, &QPushButton::clicked, this, &CDeviceTemplateManager::select);
    connect(m_AddButton, &QPushButton::clicked, this, &CDeviceTemplateManager::add);
    connect(m_RemoveButton, &QPushButton::clicked, this, &CDeviceTemplateManager::remove);
    connect(m_OkButton, &QPushButton::clicked, this, &CDeviceTemplateManager::close);
    connect(m_DeviceCombo, qOverload<int>(&QComboBox::activated), this, &CDeviceTemplateManager::device_activated);
}

CLogicalWorkspace* CDeviceTemplateManager::view() const
{
    // The cast gives null when the dialog has no parent or a parent of another kind; the slots
    // then skip the workspace step.
    return qobject_cast<CLogicalWorkspace*>(parentWidget());
}

void CDeviceTemplateManager::select()
{
    hide();
    emit selectDevice();
}

void CDeviceTemplateManager::add()
{
    hide();
    if (CLogicalWorkspace* workspace = view())
        workspace->addCustomTemplate(QStringLiteral("EMPTY"));
}

void CDeviceTemplateManager::remove()
{
    if (m_DeviceCombo->count() > 0) {
        // The combo reports -1 when no item is current; the first item is then the one removed.
        const int index = m_DeviceCombo->currentIndex() < 0 ? 0 : m_DeviceCombo->currentIndex();
        const QString name = m_DeviceCombo->itemText(index);
        if (CNetworkComponentBox* box = templateBox()) {
            for (const auto& [known, path] : box->getTemplateList()) {
                if (known == name) {
                    // A file that is gone already leaves its entries all the same.
                    QFile::remove(path);
                    break;
                }
            }
            box->updateCustomDeviceList(name);
        }
        m_DeviceCombo->removeItem(index);
        // Removing the item can make another one current, so the description is read again from
        // the new text.
        m_editDesc->setText(templateDescription(m_DeviceCombo->currentText()));
    }
    // Nothing is left to add or remove, so both buttons go grey.
    if (m_DeviceCombo->count() == 0) {
        m_AddButton->setEnabled(false);
        m_RemoveButton->setEnabled(false);
    }
}

void CDeviceTemplateManager::close()
{
    // Hiding sends no close event, so closeEvent does not run as well and template mode is left
    // just once.
    hide();
    if (CLogicalWorkspace* workspace = view())
        workspace->leaveTemplateMode();
}

void CDeviceTemplateManager::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (CLogicalWorkspace* workspace = view())
        workspace->leaveTemplateMode();
}

void CDeviceTemplateManager::device_activated(int index)
{
    m_editDesc->setText(templateDescription(m_DeviceCombo->itemText(index)));
}

namespace DeviceTemplateFile {

// The document must have no root element yet, since XML allows only one. The nesting is root,
// NETWORK, DEVICES, DEVICE, ENGINE, with VERSION beside NETWORK.
void build(QDomDocument& doc, const Device::CDevice& device, const QString& name, const QString& description,
    const QString& imagePath)
{
    // Appends a tag holding one text node and returns the element. Qt's DOM elements are shared
    // handles, so an attribute set on the returned copy, as for TYPE below, still lands in the
    // document.
    const auto text = [&doc](QDomElement& parent, const QString& tag, const QString& content) {
        QDomElement element = doc.createElement(tag);
        element.appendChild(doc.createTextNode(content));
        parent.appendChild(element);
        return element;
    };
    QDomElement root = doc.createElement(QStringLiteral("CORVALUMENIX"));
    doc.appendChild(root);
    text(root, QStringLiteral("VERSION"), QStringLiteral("4.1"));
    QDomElement network = doc.createElement(QStringLiteral("NETWORK"));
    root.appendChild(network);
    QDomElement devices = doc.createElement(QStringLiteral("DEVICES"));
    network.appendChild(devices);
    QDomElement deviceElement = doc.createElement(QStringLiteral("DEVICE"));
    devices.appendChild(deviceElement);
    QDomElement engine = doc.createElement(QStringLiteral("ENGINE"));
    deviceElement.appendChild(engine);
    QDomElement type = text(engine, QStringLiteral("TYPE"), QString::fromStdString(device.getTypeName()));
    const Device::CDeviceDescriptor* model = device.getDescriptor();
    type.setAttribute(QStringLiteral("model"), model ? QString::fromStdString(model->getModel()) : QString());
    text(engine, QStringLiteral("NAME"), name);
    text(engine, QStringLiteral("IMAGEPATH"), imagePath);
    text(engine, QStringLiteral("DESCRIPTION"), description.isEmpty() ? device.getDescription() : description);
    // A device without a module tree simply gets no module element.
    if (const Port::CModule* modules = device.getModuleTree())
        engine.appendChild(modules->serializeTemplate(doc));
}

QByteArray packed(const QDomDocument& doc)
{
    return Documents::pack(Documents::documentText(doc));
}

} // namespace DeviceTemplateFile
