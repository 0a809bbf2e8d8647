/*
 * Writes a fixed line to the debug log when the object is pressed.
 */
#include "core/kit/TouchListener.h"

#include "core/kit/MyDebug.h"
#include "engine/scene/Schema.h"

namespace slurpkin {

SLURPKIN_COMPONENT(TouchListener);

void TouchListener::OnMouseDown() {
    MyDebug::Log("HOHOHO");
}

}  // namespace slurpkin
