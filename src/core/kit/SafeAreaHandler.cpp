/*
 * Works out a rectangle's offsets once, in Start, from the screen and its safe area; Update then
 * sets those same offsets again.
 */
#include "core/kit/SafeAreaHandler.h"

#include "core/kit/MyDebug.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Screen.h"

namespace slurpkin {

SLURPKIN_COMPONENT(SafeAreaHandler);

void SafeAreaHandler::Start() {
    const Vec2 screen = Screen::Size();
    const Rect safe = Screen::SafeArea();
    MyDebug::LogFormat("SAFE AREA: ({}, {}) {}", safe.Size().x, safe.Size().y, Object().name);

    offsets = Object().Offsets();
    const bool isLandscape = screen.x > screen.y;
    if (isLandscape) offsets.min.x = screen.x - safe.Size().x;
    offsets.min.y = 0;
    // Half the gap: a screen 2400 high with safe.max.y at 2300 gives -50.
    offsets.max.y = -(screen.y - safe.max.y) / 2;
    Object().SetOffsets(offsets);
}

}  // namespace slurpkin
