#pragma once

namespace slurpkin {

/// Runs `cleanUp` when the engine ends, after every object has gone; the latest registered runs first.
void AtEngineEnd(void (*cleanUp)());

/// The one `T` of this run of the game, made on first use. State that would otherwise be a global lives here, so
/// that a second run in the same process (a test, a scripted restart) starts clean.
template <class T>
T& Use() {
    static T* instance = nullptr;
    if (instance == nullptr) {
        instance = new T();
        AtEngineEnd([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

}  // namespace slurpkin
