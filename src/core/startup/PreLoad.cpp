/*
 * Takes the game through its start in a fixed order. Boot calls the phase hooks one after another
 * and instantiates the boot scene before the last of them. The social service is therefore started
 * ahead of that scene, analytics and the remote configuration after it; the remaining hooks only
 * log their phase.
 */
#include "core/startup/PreLoad.h"

#include "core/services/FacebookManager.h"
#include "core/services/FireBaseManager.h"
#include "engine/assets/Templates.h"
#include "engine/scene/Use.h"
#include "platform/Log.h"

namespace slurpkin {

void PreLoad::Boot() {
    RunAfterSubsystemRegistration();
    RunAfterAssembliesLoaded();
    RunBeforeSplashScreen();
    RunBeforerScreenLoad();
    Instantiate({"core/startup/BootScene"});
    RunAfterScreenLoad();
}

void PreLoad::RunAfterSubsystemRegistration() {
    Log::Warning("Preload Subsystem Registration");
}

void PreLoad::RunAfterAssembliesLoaded() {
    Log::Warning("Preload Assemblies Loaded");
}

void PreLoad::RunBeforeSplashScreen() {
    Log::Warning("Preload Before Splash Screen");
    InitFaceBook();
}

void PreLoad::RunBeforerScreenLoad() {
    Log::Warning("Preload Before Screen Load");
}

void PreLoad::RunAfterScreenLoad() {
    Log::Warning("Preload After Screen Load");
    InitFirebase();
}

void PreLoad::InitFaceBook() {
    Log::Warning("Starting the social service");
    FacebookManager::Instance.Init();
}

void PreLoad::InitFirebase() {
    Log::Warning("Starting analytics and the remote configuration");
    auto& manager = Use<FireBaseManager>();
    manager.InitFirebase();
    // Set once InitFirebase has returned, so code that runs within that call must not count on
    // Instance.
    FireBaseManager::Instance = &manager;
}

}  // namespace slurpkin
