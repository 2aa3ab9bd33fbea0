#include "gui/shell/AppWindow.h"

#include "documents/ActivityFile.h"
#include "documents/NetworkFile.h"
#include "engine/core/Scenario.h"
#include "gui/shell/GuiSeam.h"
#include "gui/simulation/SimulationPanel.h"
#include "gui/simulation/UserCreatedPDU.h"

#include <QtCore/QFileInfo>

// After every change of document: the panels take its filters and scenarios, and the description docks show
// its description and its current scenario's, each only when there is one.
void CAppWindow::updateDescriptionDock()
{
    CNetworkFile* document = getNetworkFile();
    if (!document)
        return;
    // Refilling the panels must not change what the activity locks.
    auto* activity = dynamic_cast<CActivityFile*>(document);
    CSavedLockingTree* locks = activity ? activity->getLockingTree() : nullptr;
    const bool locking = locks && locks->isEnabled();
    if (m_simulationPanel)
        m_simulationPanel->updateFilters();
    if (m_userCreatedPdu)
        m_userCreatedPdu->resetScenarios();
    if (m_networkInfoDock)
        m_networkInfoDock->hide();
    if (m_scenarioInfoDock)
        m_scenarioInfoDock->hide();
    if (!document->getDescription().isEmpty())
        showDescription(tr("Network Description:"), document->getDescription(), 0);
    CScenario* scenario = document->getScenarioSet() ? document->getScenarioSet()->getCurrentScenario() : nullptr;
    if (scenario && !scenario->getDescription().isEmpty())
        showDescription(tr("%1 Description:").arg(scenario->getName()), scenario->getDescription(), 1);
    if (locks)
        locks->setEnabled(locking);
    setWindowTitle(document->getFilePath().isEmpty()
            ? applicationBanner()
            : applicationBanner() + QStringLiteral(" - ") + QFileInfo(document->getFilePath()).absoluteFilePath());
}
