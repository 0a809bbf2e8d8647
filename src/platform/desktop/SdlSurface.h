#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace slurpkin {

/// SDL's video subsystem, a window and its OpenGL ES 3 context: what the real window and the offscreen context share.
/// Each step throws with a line for the player.
class SdlSurface {
public:
    /// `driver` names the video driver to insist on; without one SDL chooses.
    explicit SdlSurface(const char* driver = nullptr);
    ~SdlSurface();
    SdlSurface(const SdlSurface&) = delete;
    SdlSurface& operator=(const SdlSurface&) = delete;

    /// The window starts out hidden. `flags` are SDL's.
    void Open(const std::string& title, int width, int height, unsigned flags);
    void MakeCurrent() const;
    SDL_Window* Window() const { return window; }

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace slurpkin
