/*
 * Brings up SDL's video subsystem, then a hidden window, then its OpenGL ES 3 context, and takes
 * them down in reverse. A step that fails throws with SDL's own error text added.
 */
#include "platform/desktop/SdlSurface.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

namespace slurpkin {
namespace {

constexpr int kChannelBits = 8;

[[noreturn]] void Fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

}  // namespace

SdlSurface::SdlSurface(const char* driver) {
    // The driver must be set before the subsystem starts. Override priority lets it win over the
    // SDL_VIDEODRIVER variable.
    if (driver != nullptr) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
}

SdlSurface::~SdlSurface() {
    if (context != nullptr) SDL_GL_DeleteContext(context);
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlSurface::Open(const std::string& title, int width, int height, unsigned flags) {
    // SDL reads these attributes when it creates the window and the context, so they come first.
    // The stencil gets 8 bits, and no depth buffer is asked for.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, kChannelBits);
    }
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              flags | SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window != nullptr) context = SDL_GL_CreateContext(window);
    // Without a window the context stays null too, so one test covers both failures.
    if (context == nullptr) Fail("this machine's graphics driver offers no OpenGL ES 3");
}

void SdlSurface::MakeCurrent() const {
    if (SDL_GL_MakeCurrent(window, context) != 0) Fail("the graphics context was lost");
}

}  // namespace slurpkin
