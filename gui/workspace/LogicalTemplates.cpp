// The logical view's side of device templates: the manager, the template mode in which the user picks the
// device, and saving or renaming the template.
#include "gui/workspace/LogicalWorkspace.h"

#include "documents/FileWrite.h"
#include "engine/catalogue/Names.h"
#include "engine/catalogue/TranslationDB.h"
#include "engine/devices/Device.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/DevicePalette.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/InfoDialog.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/DeviceTemplateManager.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtXml/QDomDocument>

namespace {

// Null until the main window exists, so each caller tests the result before using the palette.
CNetworkComponentBox* templatePalette()
{
    CAppWindow* window = mainWindow();
    return window ? window->componentBox() : nullptr;
}

// Each pair is a template's name and the path of its file. The list is returned by value, so
// saveTemplate can remove a file and update the palette while it is still looping over the pairs.
// Without a palette the list is empty, and callers behave as if no template existed.
std::vector<std::pair<QString, QString>> knownTemplates()
{
    CNetworkComponentBox* box = templatePalette();
    return box ? box->getTemplateList() : std::vector<std::pair<QString, QString>>();
}

QString tableText(const char* source)
{
    return CTranslationDB::instance()->text(source);
}

// A warning with Yes and No, No the default and the Escape answer; true for Yes.
bool askYes(QWidget* parent, const QString& caption, const QString& text)
{
    const int answer = guiSeam()->messageBox(parent, EMessageIcon::eWarning, caption, text,
        { MessageButton::Yes, MessageButton::No | MessageButton::Default | MessageButton::Escape });
    // The buttons are passed with Default and Escape flags added to their codes, so the answer is
    // masked down to the bare code before it is compared.
    return (answer & MessageButton::CodeMask) == MessageButton::Yes;
}

} // namespace

// The manager is created on the first call and reused afterwards. Later calls undo what
// templateDevicePressed did to it: Select and Remove were disabled there, and the combo held a
// device's name in place of the template list.
void CLogicalWorkspace::doSaveTemplateManager()
{
    if (m_templateManager) {
        m_templateManager->m_SelectButton->setEnabled(true);
        m_templateManager->m_RemoveButton->setEnabled(true);
        m_templateManager->m_DeviceCombo->clear();
    } else {
        m_templateManager = new CDeviceTemplateManager(this, nullptr, false);
        // Connected only when the dialog is created. Connecting on every opening would run
        // deviceTemplateSelect several times for one click.
        connect(m_templateManager, &CDeviceTemplateManager::selectDevice, this, &CLogicalWorkspace::deviceTemplateSelect);
    }
    const auto templates = knownTemplates();
    for (const auto& entry : templates)
        m_templateManager->m_DeviceCombo->addItem(entry.first);
    // Add renames a template outside template mode: with none there is nothing to rename or remove.
    m_templateManager->m_AddButton->setEnabled(!templates.empty());
    // Only the disabling is needed here: on reuse the button was enabled again above, before the
    // list was known.
    if (templates.empty())
        m_templateManager->m_RemoveButton->setEnabled(false);
    CNetworkComponentBox* box = templatePalette();
    const QString current = m_templateManager->m_DeviceCombo->currentText();
    m_templateManager->m_editDesc->setText(box && !current.isEmpty() ? box->getTemplateDescription(current) : QString());
    // Opened from the menu it is not modal; picking a device makes it so.
    m_templateManager->hide();
    // Qt applies a change of modality only when the window is next shown, hence the hide before
    // and the show after.
    m_templateManager->setWindowModality(Qt::NonModal);
    m_templateManager->show();
    m_templateManager->raise();
}

// Returns at once, while the dialog is still open. Callers return straight after it, and the
// user's next Add arrives as a new call of addCustomTemplate.
void CLogicalWorkspace::runTemplateManagerModally()
{
    // Modal without a loop of its own: Yes to changing the name shows it again from inside its own slot.
    m_templateManager->hide();
    m_templateManager->setWindowModality(Qt::ApplicationModal);
    m_templateManager->show();
    m_templateManager->raise();
    m_templateManager->activateWindow();
}

// Starts the picking of a device. The state is set after cancelItem, so eTemplate stands whatever
// the cancelling leaves behind. The next device pressed goes to templateDevicePressed, and Add
// then saves instead of renaming.
void CLogicalWorkspace::deviceTemplateSelect()
{
    cancelItem();
    m_state = eTemplate;
}

void CLogicalWorkspace::leaveTemplateMode()
{
    m_state = eSelect;
    emit changePLToolBoxState(0);
}

// Second step of saving: the pressed device's name becomes the only combo entry, offered as the
// template's name. Select and Remove are disabled because the combo no longer lists existing
// templates; doSaveTemplateManager enables them again.
void CLogicalWorkspace::templateDevicePressed(CComponentItem* icon)
{
    if (!m_templateManager || !icon->getDevice())
        return;
    m_templateManager->m_DeviceCombo->clear();
    m_templateManager->m_DeviceCombo->addItem(icon->getDevice()->getName());
    m_templateManager->m_AddButton->setEnabled(true);
    m_templateManager->m_SelectButton->setEnabled(false);
    m_templateManager->m_RemoveButton->setEnabled(false);
    m_templateManager->m_editDesc->clear();
    runTemplateManagerModally();
}

// The same Add button serves two purposes, and m_state tells them apart: in eTemplate the picked
// device is saved as a new template, in any other state the template chosen in the combo is
// renamed.
void CLogicalWorkspace::addCustomTemplate(const QString& imagePath)
{
    if (!m_templateManager)
        return;
    if (m_state != eTemplate) {
        renameTemplate(imagePath);
        return;
    }
    // The pressed item is checked against the canvas: it may have gone while the dialog was open.
    if (m_pressedItem && m_pressedItem->type() == CComponentItem::Type && isLiveItem(m_pressedItem))
        saveTemplate(static_cast<CComponentItem*>(m_pressedItem), imagePath);
}

// Settles the name first, then the file, then writes. It uses m_templateManager without a test, so
// it must be reached through addCustomTemplate, which has made that check.
void CLogicalWorkspace::saveTemplate(CComponentItem* icon, const QString& imagePath)
{
    Device::CDevice* device = icon->getDevice();
    CNetworkComponentBox* box = templatePalette();
    if (!device)
        return;
    const QString name = m_templateManager->m_DeviceCombo->currentText();
    const QString description = m_templateManager->m_editDesc->text();
    for (const auto& [known, path] : knownTemplates()) {
        if (known != name)
            continue;
        // Yes means the user wants another name. The manager is shown again and m_state stays
        // eTemplate, so the next Add comes back here with the new text.
        if (askYes(this, tableText(Names::kChangeDeviceNameCaption),
                QStringLiteral("\n Device name already exist '%1'. Do you want change Device Name?").arg(name))) {
            runTemplateManagerModally();
            return;
        }
        if (!askYes(this, tableText(Names::kOverwriteFileCaption),
                tableText(Names::kOverwrite) + QStringLiteral("\nDO YOU WANT OVERWRITE'%1'?").arg(name))) {
            leaveTemplateMode();
            return;
        }
        // The old file goes before the new one is named. Saving to the same path then does not
        // raise the overwrite question below a second time.
        QFile::remove(path);
        if (box)
            box->updateCustomDeviceList(known);
        break;
    }
    const QString folder = CNetworkComponentBox::templateFolder() + QLatin1Char('/');
    QString path = guiSeam()->saveFileName(this, tr("Save the file under Templates Folder only"), folder + name,
        tr("Corvalumenix 4 Network File (*.cxd)"));
    if (path.isEmpty())
        return;
    // The test is case sensitive: "lab" becomes "lab.cxd", and "lab.CXD" becomes "lab.CXD.cxd".
    if (!path.endsWith(QLatin1String(".cxd")))
        path += QStringLiteral(".cxd");
    if (QFile::exists(path)
        && !askYes(this, tableText(Names::kOverwriteFileCaption),
            tableText(Names::kOverwrite) + QStringLiteral("\n'%1'?").arg(path))) {
        leaveTemplateMode();
        return;
    }
    // Only the folder part is passed on: "/home/t/lab.cxd" gives "/home/t".
    RichText::addSearchPath(path.left(path.lastIndexOf(QLatin1Char('/'))));
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QDomDocument doc;
    DeviceTemplateFile::build(doc, *device, name, description, imagePath);
    const bool written = Documents::writeWhole(path, DeviceTemplateFile::packed(doc));
    // Restored before the result is looked at, so the error box does not appear under a wait
    // cursor.
    QGuiApplication::restoreOverrideCursor();
    if (!written) {
        guiSeam()->messageBox(this, EMessageIcon::eCritical, tableText(Names::kNoWritePermissionCaption),
            tableText(Names::kUnableToWriteToFile) + QStringLiteral("\n'%1'").arg(path), { MessageButton::Ok });
        leaveTemplateMode();
        return;
    }
    leaveTemplateMode();
    // Reached only after a successful write, so the palette is not given a template whose file is
    // missing.
    if (box)
        box->addDeviceTemplate(path);
}

// The combo is editable: the item at the current index still holds the old name, while currentText
// is what the user typed. With item "Lab" and text "Lab2", "Lab" is renamed to "Lab2". Equal texts
// mean no rename, and only the mode is left.
void CLogicalWorkspace::renameTemplate(const QString& imagePath)
{
    QComboBox* combo = m_templateManager->m_DeviceCombo;
    const QString oldName = combo->currentIndex() >= 0 ? combo->itemText(combo->currentIndex()) : QString();
    const QString newName = combo->currentText();
    if (oldName != newName) {
        // The new name must not belong to another template. Yes reopens the manager for a
        // different name; No closes it and drops the rename.
        for (const auto& entry : knownTemplates()) {
            if (entry.first != newName)
                continue;
            if (askYes(this, tableText(Names::kChangeDeviceNameCaption),
                    QStringLiteral("\n Device name already exist'%1. Do you want change Device Name'?").arg(newName))) {
                runTemplateManagerModally();
            } else {
                m_templateManager->hide();
                leaveTemplateMode();
            }
            return;
        }
        CNetworkComponentBox* box = templatePalette();
        if (box && !box->renameDeviceTemplate(oldName, newName, imagePath)) {
            // The file went bad or cannot be written: the template keeps its name, and the user is told.
            QString path;
            // The palette reported only failure, so the path for the message is looked up under
            // the old name, which the template still has.
            for (const auto& entry : knownTemplates())
                if (entry.first == oldName)
                    path = entry.second;
            guiSeam()->messageBox(this, EMessageIcon::eCritical, tableText(Names::kNoWritePermissionCaption),
                tableText(Names::kUnableToWriteToFile) + QStringLiteral("\n'%1'").arg(path), { MessageButton::Ok });
        }
    }
    leaveTemplateMode();
}
