#pragma once

#include "core/saved/GameMode.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class Image;
class Text;

/// The home's button of one side mode. It opens once the main mode has reached `levelToUnlockMode`, and its badge
/// tells of released levels that have not been played.
class ModeButton final : public Component {
public:
    static void Describe(Schema<ModeButton>& schema);

    void OnEnable() override;
    void OnSelected();
    /// Pulses the badge for as long as the button is on.
    Task<> DoPopUpNoti();

    GameMode mode = GameMode::Mode1;
    int levelToUnlockMode = 15;

private:
    bool IsLocked() const;

    Ref<Text> text;
    Ref<GameObject> notiObj;
    Ref<Image> currentSprite;
    Sprite lockSprite;
    Sprite unlockSprite;
};

}  // namespace slurpkin
