#include "gui/shell/HelpPages.h"

#include "documents/Options.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/InterfaceLocks.h"
#include "gui/shell/ModeBars.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

QString helpDirectory()
{
    const QString language = COptions::instance().getLanguage();
    const QString folder = COptions::applicationDirectory() + QStringLiteral("/../help/") + language.left(language.size() - 4)
        + QLatin1Char('/');
    if (language.size() > 4 && QFileInfo(folder).isDir())
        return folder;
    return COptions::applicationDirectory() + QStringLiteral("/../help/default/");
}

void openHelpPage(const QString& page)
{
    // A missing page is handed over all the same: the viewer says so.
    openWithShell(QDir::cleanPath(helpDirectory() + page));
}

void applyLockedViews(CAppWindow* window)
{
    if (!window)
        return;
    const auto locked = [](const char* item) { return isInterfaceLocked(QLatin1String(item) + messageSuppressionToken()); };
    if (window->getPLSwitch() && locked("Switching to Logical") && !locked("Switching to Physical"))
        window->getPLSwitch()->physicalButton_released();
    if (window->getRSSwitch() && locked("Switching to Realtime") && !locked("Switching to Simulation"))
        window->getRSSwitch()->simulationButton_released();
}
