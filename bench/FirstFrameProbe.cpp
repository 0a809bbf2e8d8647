// Loaded into the game's own program ahead of SDL, it tells the benchmark when the first picture reaches the screen,
// by writing a byte to the descriptor in SLURPKIN_FIRST_FRAME_FD; then it steps aside.

#include <cstdlib>

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static bool told = false;
    real(window);
    if (told) return;
    told = true;
    if (const char* descriptor = std::getenv("SLURPKIN_FIRST_FRAME_FD")) {
        const char shown = 1;
        [[maybe_unused]] const ssize_t written = write(std::atoi(descriptor), &shown, 1);
    }
}
