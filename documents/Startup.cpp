/*
 * Registers a start-up hook that applies the stored logging preference.
 */
#include "documents/Startup.h"

#include "documents/Options.h"
#include "engine/core/Engine.h"

namespace Documents {

void addDocumentStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(Simulation::EStartupStage::ePreferences, "stored logging preference", [] {
        COptions& options = COptions::instance();
        // Storing the same value changes nothing, but setLogging also switches the command log.
        options.setLogging(options.isLogging());
    });
}

} // namespace Documents
