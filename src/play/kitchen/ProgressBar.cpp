/*
 * Switches one step mark between its looks through the image's override sprite, which SetEnable
 * clears so that a mark used in an earlier level starts plain again.
 */
#include "play/kitchen/ProgressBar.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"

namespace slurpkin {

SLURPKIN_COMPONENT(ProgressBar);

void ProgressBar::Describe(Schema<ProgressBar>& schema) {
    schema.Field("main", &ProgressBar::main);
}

void ProgressBar::SetEnable() {
    main->overrideSprite = {};
    Object().SetActive(true);
}

void ProgressBar::SetDisable() {
    Object().SetActive(false);
}

void ProgressBar::SetOnSelect(const Sprite& sprite) {
    main->overrideSprite = sprite;
}

void ProgressBar::SetOnDone(const Sprite& sprite) {
    main->overrideSprite = sprite;
}

}  // namespace slurpkin
