#pragma once

namespace slurpkin {

/// The start of a run: a hook for each phase of loading, and the boot scene between the last two.
class PreLoad {
public:
    /// Starts the game in the running engine. The boot scene leads on to the loading scene and the main scene.
    static void Boot();

    static void RunAfterSubsystemRegistration();
    static void RunAfterAssembliesLoaded();
    static void RunBeforeSplashScreen();
    static void RunBeforerScreenLoad();
    static void RunAfterScreenLoad();

    static void InitFaceBook();
    static void InitFirebase();
};

}  // namespace slurpkin
