/*
 * Carries out the actions of a device's Global settings page: renaming, saving and erasing the
 * startup configuration, and moving configurations to and from text files. Host name, save and
 * erase are typed into the device's console as commands, while the file actions read or set the
 * configuration through the engine objects. Engine data is touched under a CEngineLock held in a
 * short inner scope, and file dialogs and message boxes open outside it, so that the engine is not
 * held up while the user decides.
 */
#include "gui/devices/GlobalPageActions.h"

#include "cli/engine/ConsoleLine.h"
#include "documents/ActivityFile.h"
#include "documents/NetworkFile.h"
#include "engine/catalogue/Names.h"
#include "engine/catalogue/TranslationDB.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/Network.h"
#include "engine/devices/OsImage.h"
#include "engine/devices/TerminalLineDevice.h"
#include "gui/devices/CommandLine.h"
#include "gui/devices/SwitchPages.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/GuiSeam.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/Workspace.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWhatsThis>

#include <string>
#include <vector>

namespace GlobalPageActions {

namespace {

// Free functions have no tr() of their own, so the texts are looked up in the translation context
// of CRouterGlobal.
QString pageText(const char* text)
{
    return QCoreApplication::translate("CRouterGlobal", text);
}

void typeInto(CCommandLine* view, const QString& text)
{
    if (!view)
        return;
    view->typeText(text);
    view->toEnd();
}

// Latin-1 lines ending in "\r\n" or "\n"; false (with the message shown) when cancelled or unreadable.
bool readConfigFile(QWidget* page, const QString& start, std::vector<std::string>& lines)
{
    const QString fileName = guiSeam()->openFileName(page, QString(), start, pageText("Config Files (*.txt)"));
    // Without a chosen name the function ends silently; the messages below are for read errors.
    if (fileName.isEmpty())
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        showMessage(pageText("Failed to load '%1'").arg(fileName), 1, nullptr);
        return false;
    }
    std::vector<std::string> read;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        // Strips the whole run of line ends, so "hostname R1\r\n" becomes "hostname R1". An empty
        // line stays in the list as an empty string.
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        read.push_back(line.toStdString());
    }
    if (file.error() != QFileDevice::NoError) {
        showMessage(pageText("Failed to load '%1'").arg(fileName), 1, nullptr);
        return false;
    }
    // The caller's list is replaced only after the whole file was read without error; on failure
    // it keeps what it had.
    lines = std::move(read);
    return true;
}

void writeConfigFile(QWidget* page, Device::CDevice* device, const QString& suffix, const std::vector<std::string>& lines)
{
    const QString fileName = guiSeam()->saveFileName(
        page, QString(), proposedFileName(device->getName(), suffix), pageText("Config Files (*.txt)"));
    if (fileName.isEmpty())
        return;
    const auto writeAll = [&lines](QFileDevice& file) {
        for (const std::string& line : lines)
            if (file.write(QByteArray::fromStdString(line) + "\r\n") < 0)
                return false;
        return true;
    };
    bool written = false;
    const QFileInfo target(fileName);
    if (target.exists() && !target.isFile()) {
        // A device or a pipe is written in place: a file renamed over it would replace it.
        QFile file(fileName);
        written = file.open(QIODevice::WriteOnly) && writeAll(file) && file.flush();
        file.close();
        // Checked after close(), because buffered data may fail only then. The && keeps an earlier
        // failure from being overwritten.
        written = written && file.error() == QFileDevice::NoError;
    } else {
        // The old file stays whole unless every line reached the disk; an unfinished one goes with the object.
        QSaveFile file(fileName);
        written = file.open(QIODevice::WriteOnly) && writeAll(file) && file.commit();
    }
    if (!written) {
        showMessage(pageText("Failed to save '%1'").arg(fileName), 1, nullptr);
        return;
    }
    guiSeam()->information(page, pageText("Corvalumenix 4.1"), pageText("Configuration saved successfully"));
}

} // namespace

// Renames the device and returns true only if the name was taken over. An empty field returns
// false and changes nothing; blanks alone, or a name another device has, turn the text red. " R1 "
// is stored as "R1".
bool applyDisplayName(Device::CDevice* device, QLineEdit* field)
{
    if (!device || !field || field->text().isEmpty())
        return false;
    const QString name = field->text().trimmed();
    // Blanks alone would leave the device without a name to show.
    bool taken = name.isEmpty();
    CAppWindow* window = mainWindow();
    if (!taken) {
        // The search for a duplicate and the renaming share one lock, so no other device can take
        // the name in between.
        Simulation::CEngineLock lock;
        CNetwork* network = device->getNetwork();
        if (!network) {
            CNetworkFile* file = window ? window->getNetworkFile() : nullptr;
            network = file ? file->getNetwork() : nullptr;
        }
        Device::CDevice* other = network ? network->getDevice(name) : nullptr;
        // Finding the device itself is no conflict, so entering the present name again succeeds.
        taken = other && other != device;
        if (!taken)
            device->setName(name);
    }
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, taken ? QColor(255, 0, 0) : QColor(0, 0, 0));
    field->setPalette(palette);
    if (taken)
        return false;
    if (CWorkspace* workspace = window ? window->currentWorkspace() : nullptr)
        if (CLogicalWorkspace* view = workspace->logicalView())
            if (CComponentItem* icon = view->findComponentItem(device))
                icon->updateLabels();
    // The title changes only when the field sits inside a separate window; a field without a
    // parent is its own window and is left alone.
    if (QWidget* top = field->window(); top && top != field && top->isWindow())
        top->setWindowTitle(name);
    return true;
}

void applyHostName(Device::CDevice* device, CCommandLine* view, const QString& name)
{
    if (!isValidHostName(name)) {
        showMessage(pageText("This is an invalid hostname."), 1, nullptr);
        return;
    }
    // The console is brought to global mode before the names are compared, so this happens even if
    // the name turns out to be unchanged.
    walkConsoleToGlobal(device, view);
    std::string current;
    {
        Simulation::CEngineLock lock;
        if (auto* lines = dynamic_cast<Device::CTerminalLineDevice*>(device))
            current = lines->getHostName();
    }
    if (name.toStdString() == current)
        return;
    // A name with a blank is typed in quotes to stay one word for the command: Lab 1 is sent as
    // hostname "Lab 1". The closing return runs it.
    const QString quote = name.contains(QLatin1Char(' ')) ? QStringLiteral("\"") : QString();
    typeInto(view, QStringLiteral("hostname ") + quote + name + quote + QLatin1Char('\r'));
}

void saveNvram(Device::CDevice* device, CCommandLine* view)
{
    walkConsoleToEnable(device, view);
    typeInto(view, QStringLiteral("copy running-config startup-config\r"));
    // A separate bare return follows the command, the same key that eraseNvram() sends for Yes.
    typeInto(view, QStringLiteral("\r"));
}

void eraseNvram(Device::CDevice* device, CCommandLine* view)
{
    walkConsoleToEnable(device, view);
    typeInto(view, QStringLiteral("erase startup-config\r"));
    // The command waits for its confirmation while the box is open; no engine lock is held here.
    const QString question = CTranslationDB::instance()->text(Names::kEraseStartupConfig);
    const int answer = guiSeam()->messageBox(nullptr, EMessageIcon::eWarning, question, question,
        { MessageButton::Yes, MessageButton::No | MessageButton::Default | MessageButton::Escape });
    // The buttons carry flags such as Default and Escape besides their code, so the mask has to
    // remove these before the comparison.
    const bool yes = (answer & MessageButton::CodeMask) == MessageButton::Yes;
    typeInto(view, yes ? QStringLiteral("\r") : QStringLiteral("N\r"));
}

void loadStartupConfig(QWidget* page, Device::CDevice* device)
{
    std::vector<std::string> lines;
    if (!readConfigFile(page, QStringLiteral("startup-config.txt"), lines))
        return;
    if (auto* halvo = dynamic_cast<Device::CHalvoDevice*>(device)) {
        Simulation::CEngineLock lock;
        halvo->setStartupConfig(lines);
    }
    guiSeam()->information(page, pageText("Corvalumenix 4.1"), pageText("Configuration loaded successfully"));
}

void mergeRunningConfig(QWidget* page, Device::CDevice* device)
{
    std::vector<std::string> lines;
    if (!readConfigFile(page, QStringLiteral("running-config.txt"), lines))
        return;
    auto* halvo = dynamic_cast<Device::CHalvoDevice*>(device);
    auto* terminals = dynamic_cast<Device::CTerminalLineDevice*>(device);
    auto* line = terminals ? dynamic_cast<CommandSet::CConsoleLine*>(terminals->getLineAt(0)) : nullptr;
    std::size_t failed = 0;
    {
        Simulation::CEngineLock lock;
        if (halvo && halvo->getCurrentImage() && line)
            failed = halvo->getCurrentImage()->applyStartupConfig(line, lines).size();
        else
            failed = lines.size();
    }
    guiSeam()->information(page, pageText("Corvalumenix 4.1"),
        failed == 0 ? pageText("Configuration merged successfully")
                    : pageText("Configuration merged with %1 errors").arg(static_cast<qulonglong>(failed)));
}

void exportRunningConfig(QWidget* page, Device::CDevice* device)
{
    std::vector<std::string> lines;
    {
        // The lines are copied under the lock, which ends before the save dialog opens; the file
        // shows the configuration as it was at this moment.
        Simulation::CEngineLock lock;
        auto* halvo = dynamic_cast<Device::CHalvoDevice*>(device);
        if (halvo && halvo->getCurrentImage())
            lines = halvo->getCurrentImage()->writeRunningConfig(*halvo);
    }
    writeConfigFile(page, device, QStringLiteral("_running-config.txt"), lines);
}

void exportStartupConfig(QWidget* page, Device::CDevice* device)
{
    std::vector<std::string> lines;
    {
        Simulation::CEngineLock lock;
        if (auto* halvo = dynamic_cast<Device::CHalvoDevice*>(device))
            lines = halvo->getStartupConfig();
    }
    writeConfigFile(page, device, QStringLiteral("_startup-config.txt"), lines);
}

QString proposedFileName(const QString& displayName, const QString& suffix)
{
    // The display name is the user's text: nothing of it may lead the file out of the chosen folder.
    QString base = displayName;
    // Separators are replaced first, then double dots: "../R1" becomes ".._R1" and then "__R1",
    // which with the suffix gives "__R1_startup-config.txt".
    base.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    base.replace(QStringLiteral(".."), QStringLiteral("_"));
    return base + suffix;
}

void showActivityNameHint(const QPoint& globalPosition)
{
    CAppWindow* window = mainWindow();
    // The cast succeeds only if the open file is an activity; with an ordinary network file, or
    // none, no hint appears.
    if (window && dynamic_cast<CActivityFile*>(window->getNetworkFile()))
        QWhatsThis::showText(globalPosition, QStringLiteral("Changing the display name in an activity may affect scoring."));
}

} // namespace GlobalPageActions
