/*
 * Gives device windows their common behaviour: lock and power checks on a tab change, copy and
 * paste in the console, and leaving the window registry. currentTabChanged() is the centre: it
 * first asks isCurrentTabLocked(), then checks the power, and only then remembers the tab. The
 * device is used without a null check, so it has to be there and outlive the tab changes.
 */
#include "gui/devices/DeviceDialog.h"

#include "engine/devices/Device.h"
#include "gui/devices/CommandLine.h"
#include "gui/devices/DeviceWindowRegistry.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/InterfaceLocks.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>

CInterfaceListButton::CInterfaceListButton(QWidget* parent, const char* name)
    : QToolButton(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    connect(this, &QToolButton::clicked, this, &CInterfaceListButton::buttonClicked);
}

void CInterfaceListButton::buttonClicked()
{
    emit signalClicked(m_port);
}

CDeviceDialog::CDeviceDialog(QWidget* parent, Device::CDevice* device, const char* name)
    : CBaseDeviceWidget(parent, name, {})
    , m_device(device)
{
    setAttribute(Qt::WA_DeleteOnClose);
    connect(m_CLICopyBtn, &QPushButton::clicked, this, &CDeviceDialog::m_CLICopyBtn_clicked);
    connect(m_CLIPasteBtn, &QPushButton::clicked, this, &CDeviceDialog::m_CLIPasteBtn_clicked);
}

CDeviceDialog::~CDeviceDialog()
{
    // A window deleted by other means leaves no entry behind.
    unregisterDeviceDialog(this);
}

void CDeviceDialog::showPage(QWidget* page)
{
    if (page && c_physicalTab->indexOf(page) >= 0)
        c_physicalTab->setCurrentWidget(page);
}

int CDeviceDialog::currentPageIndex() const
{
    return c_physicalTab->currentIndex();
}

bool CDeviceDialog::isCurrentTabLocked()
{
    QWidget* page = c_physicalTab->currentWidget();
    QString all;
    QString one;
    if (page && page == m_menuCfgTab) {
        all = QStringLiteral("Use Config Tab");
        one = QStringLiteral("Device Use Config Tab");
    } else if (page && page == m_cliTab) {
        all = QStringLiteral("Use CLI Tab");
        one = QStringLiteral("Device Use CLI Tab");
    } else if (page && page == m_DeskTopTab) {
        all = QStringLiteral("Use Desktop Tab");
        one = QStringLiteral("Device Use Desktop Tab");
    } else {
        return false;
    }
    // Either lock is enough: the general one, or the one asked for with this device's name.
    // Physical and GUI have returned above and are not checked.
    const bool locked = isInterfaceLocked(all) || isInterfaceLocked(one, m_device->getName());
    if (locked)
        showPage(m_physicalTab);
    return locked;
}

void CDeviceDialog::currentTabChanged()
{
    // A locked tab has already been left for Physical, and returning here keeps it from being
    // remembered.
    if (isCurrentTabLocked())
        return;
    if (!m_device->isPowerOn()) {
        if (c_physicalTab->currentIndex() != 0)
            ShowMessage(tr("Device must be powered on."));
        // There is no return after this, so the index saved below is that of the tab the window
        // went back to.
        showPage(m_physicalTab);
    }
    saveDeviceDialogPage(m_device, c_physicalTab->currentIndex());
}

void CDeviceDialog::ShowMessage(const QString& text)
{
    showMessage(text, 1, nullptr);
}

void CDeviceDialog::m_CLICopyBtn_clicked()
{
    if (m_consoleText)
        m_consoleText->copy();
}

void CDeviceDialog::m_CLIPasteBtn_clicked()
{
    // QTextEdit::paste() is not virtual, so a terminal has to be cast to its own type first.
    if (auto* terminal = qobject_cast<CCommandLine*>(m_consoleText))
        terminal->paste();
    else if (m_consoleText)
        m_consoleText->paste();
}

void CDeviceDialog::closeEvent(QCloseEvent* event)
{
    // The entry goes before the window: the engine posts to it no more.
    unregisterDeviceDialog(this);
    event->accept();
    QWidget::closeEvent(event);
}
