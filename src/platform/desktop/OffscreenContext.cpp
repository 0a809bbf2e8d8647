#include "platform/desktop/OffscreenContext.h"

#include <SDL.h>

namespace slurpkin {
namespace {

std::unique_ptr<SdlSurface> OpenSurface(int width, int height) {
    // Nobody reads events here, so SDL would swallow Ctrl+C.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    auto surface = std::make_unique<SdlSurface>("offscreen");
    surface->Open("", width, height, 0);
    return surface;
}

}  // namespace

void OffscreenContext::MakeCurrent() {
    // One surface is never closed, which keeps the driver loaded: Mesa leaks each time it is unloaded.
    [[maybe_unused]] static const SdlSurface* volatile const kKeeper = OpenSurface(1, 1).release();
    if (!surface) surface = OpenSurface(width, height);
    surface->MakeCurrent();
}

}  // namespace slurpkin
