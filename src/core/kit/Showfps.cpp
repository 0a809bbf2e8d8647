/*
 * Keeps a running average of the frame time and shows its inverse.
 */
#include "core/kit/Showfps.h"

#include <fmt/core.h>

#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

namespace slurpkin {

SLURPKIN_COMPONENT(Showfps);

void Showfps::Describe(Schema<Showfps>& schema) {
    schema.Field("text", &Showfps::text);
}

void Showfps::Update() {
    // The newest frame weighs half and the one before it a quarter, so a single slow frame soon
    // fades.
    deltaTime = (deltaTime + Time::DeltaTime()) / 2;
    const float fps = 1 / deltaTime;
    text->SetText(fmt::format("{:.3f}", fps));
}

}  // namespace slurpkin
