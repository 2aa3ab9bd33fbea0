#include "cli/engine/Startup.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/ConsoleLine.h"
#include "cli/engine/History.h"
#include "cli/engine/LineFactory.h"
#include "cli/engine/VirtualLine.h"
#include "engine/core/Engine.h"

namespace CommandSet {

CTerminalLine* CLineFactory::createConsoleLine(Device::CTerminalLineDevice* device)
{
    return new CConsoleLine(device);
}

CTerminalLine* CLineFactory::createVirtualLine(Device::CTerminalLineDevice* device, int number)
{
    return new CVirtualLine(device, number);
}

CScopedLineFactory::CScopedLineFactory()
    : m_previous(terminalLineFactory())
{
    setTerminalLineFactory(&m_factory);
}

CScopedLineFactory::~CScopedLineFactory()
{
    setTerminalLineFactory(m_previous);
}

CLineFactory& commandLineLineFactory()
{
    static CLineFactory factory;
    return factory;
}

void addCommandLineStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(Simulation::EStartupStage::eCommandSets, "terminal lines",
        [] { setTerminalLineFactory(&commandLineLineFactory()); });
    startup.addStartupHook(
        Simulation::EStartupStage::eCommandLog, "command log", [] { CCommandLog::instance().setEnabled(true); });
    startup.addShutdownHook("command sets", &CCommandSet::deleteCommandSets);
}

} // namespace CommandSet
