#include "tests/gui/support/GuiKit.h"

#include "app/EngineHooks.h"

#include "documents/Options.h"
#include "documents/Startup.h"
#include "engine/core/Engine.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "cli/engine/History.h"

#include <QtCore/QDir>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>

#include <cstdlib>

namespace GuiKit {
namespace {

QTemporaryDir& root()
{
    static QTemporaryDir dir;
    return dir;
}

} // namespace

void startOnce()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    // Offscreen unless a display is asked for (the CI picture is taken under Xvfb).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "test_gui";
    static char* argv[] = { name, nullptr };
    new QApplication(argc, argv);
    const QString app = root().path() + QStringLiteral("/bin");
    QDir().mkpath(app);
    COptions::setApplicationDirectory(app);
    COptions::setCommandLogSwitch([](bool on) { CommandSet::CCommandLog::instance().setEnabled(on); });
    COptions::instance().setSoundOn(true);
    // The program's own start-up hooks, in its order (app/main.cpp).
    App::addEngineStartupHooks(Simulation::engineStartup());
    Documents::addDocumentStartupHooks(Simulation::engineStartup());
    Simulation::startEngine();
    // The command sets and the rest of the engine go at exit, before the leak check.
    std::atexit([] { Simulation::stopEngine(); });
}

bool CRecordingSeam::printSetup(QPrinter* printer, QWidget*)
{
    ++printSetups;
    if (printFile.isEmpty())
        return false;
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(printFile);
    return true;
}

QString scratchFolder()
{
    static int count = 0;
    const QString path = root().path() + QStringLiteral("/scratch%1").arg(++count);
    QDir().mkpath(path);
    return path;
}

Device::CDeviceDescriptor* firstModel(int typeCode)
{
    return Device::getDeviceDescriptorOfTypeAt(typeCode, 0);
}

int colourCount(const QImage& image, int step)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += step)
        for (int x = 0; x < image.width(); x += step)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

bool saveWhereAsked(const QImage& image, const char* variable)
{
    const QString target = qEnvironmentVariable(variable);
    return target.isEmpty() || image.save(target);
}

int CRecordingPrompt::question(
    const QString& caption, const QString& text, const QStringList& buttons, int, int escapeButton)
{
    calls.push_back({ "question", caption, text, buttons });
    if (answers.empty())
        return escapeButton;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

int CRecordingPrompt::questionBox(EBoxKind kind, const QString& caption, const QString& text,
    const QStringList& buttons, int defaultButton, int escapeButton)
{
    const int answer = question(caption, text, buttons, defaultButton, escapeButton);
    calls.back().box = kind == EBoxKind::eQuestion ? "question"
        : kind == EBoxKind::eInformation           ? "information"
                                                   : "warning";
    return answer;
}

void CRecordingPrompt::warning(const QString& caption, const QString& text)
{
    calls.push_back({ "warning", caption, text, {} });
}

void CRecordingPrompt::critical(const QString& caption, const QString& text)
{
    calls.push_back({ "critical", caption, text, {} });
}

QString CRecordingSeam::openFileName(
    QWidget*, const QString&, const QString& folder, const QString& filter, const QList<QUrl>& places)
{
    openFolders.push_back(folder);
    openPlaces.push_back(places);
    return nextFileName(filter);
}

QString CRecordingSeam::nextFileName(const QString& filter)
{
    fileFilters.push_back(filter);
    if (fileNames.empty())
        return QString();
    const QString name = fileNames.front();
    fileNames.pop_front();
    return name;
}

QString CRecordingSeam::saveFileName(QWidget*, const QString&, const QString&, const QString& filter)
{
    return nextFileName(filter);
}

int CRecordingSeam::popupMenu(
    const QStringList& entries, const QPoint&, const QList<QPixmap>& pictures, const QString& name)
{
    menus.push_back(entries);
    menuNames.push_back(name);
    menuPictures.push_back(pictures);
    if (menuChoices.empty())
        return -1;
    const QString wanted = menuChoices.front();
    menuChoices.pop_front();
    return static_cast<int>(entries.indexOf(wanted));
}

} // namespace GuiKit

// Fontconfig and D-Bus (under X) keep their caches until the process ends; the sanitizer counts them as ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
