/*
 * Connects the file classes, their contents, the manager process and the flash store to the
 * engine's factories, through one hook in the start-up stage for PDU classes.
 */
#include "engine/protocols/files/Startup.h"

#include "engine/core/Engine.h"
#include "engine/protocols/files/FileContent.h"
#include "engine/protocols/files/FileFlashStore.h"
#include "engine/protocols/files/FileManager.h"
#include "engine/protocols/files/HttpPage.h"

namespace File {

void registerFileClassesAndProcesses()
{
    registerFileClasses();
    registerContentClasses();
    Http::CHttpPage::registerFactory();
    Device::registerProcessClass(CFileManager::kClassName,
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new CFileManager(device); });
    // Each flash store made here has a file manager of its own, separate from any manager process
    // of the device.
    Device::setFlashStoreFactory([]() -> std::unique_ptr<Device::CFlashStore> {
        return std::make_unique<CFileFlashStore>();
    });
}

void addFileStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(Simulation::EStartupStage::ePduClasses, "file system", &registerFileClassesAndProcesses);
}

} // namespace File
