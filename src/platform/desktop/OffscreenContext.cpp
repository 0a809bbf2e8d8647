#include "platform/desktop/OffscreenContext.h"

#include <SDL.h>

namespace slurpkin {

void OffscreenContext::MakeCurrent() {
    if (!surface) {
        // Nobody reads events here, so SDL would swallow Ctrl+C.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        auto opened = std::make_unique<SdlSurface>("offscreen");
        opened->Open("", width, height, 0);
        surface = std::move(opened);
    }
    surface->MakeCurrent();
}

}  // namespace slurpkin
