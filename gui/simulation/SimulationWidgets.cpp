/*
 * Walks from the document host to the installed document and on to its current scenario's name; a
 * link that is null ends the walk with null or an empty string.
 */
#include "gui/simulation/SimulationWidgets.h"

#include "documents/DocumentHost.h"
#include "documents/NetworkFile.h"
#include "engine/core/Scenario.h"

namespace SimulationWidgets {

CNetworkFile* currentDocument()
{
    CDocumentHost* host = documentHost();
    return host ? host->getNetworkFile() : nullptr;
}

QString currentScenarioName()
{
    CNetworkFile* document = currentDocument();
    CScenarioSet* scenarios = document ? document->getScenarioSet() : nullptr;
    CScenario* scenario = scenarios ? scenarios->getCurrentScenario() : nullptr;
    return scenario ? scenario->getName() : QString();
}

} // namespace SimulationWidgets
