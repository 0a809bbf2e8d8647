#pragma once

#include <string>

#include "core/panels/NewPanel.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace slurpkin {

class Button;
class Image;
class Text;

/// An item has been unlocked: a kitchen level's prize, or a random unlock of a wheel. Claiming starts a drink and flies
/// the item's icon into the drink level's tab of its type.
class UnlockItemPanel final : public NewPanel<UnlockItemPanel> {
public:
    static void Describe(Schema<UnlockItemPanel>& schema);

    /// `onlyClaim` for a random unlock rather than a kitchen prize. An empty name and an amount of 0 hide theirs.
    void SetUp(Sprite icon, int type, std::string name, bool onlyClaim, int amount);
    void OnClickClaim();
    void OnClickNoTks();
    /// Where the close animation ends. After a claim the flight ends the panel instead.
    void OnEndCloseAnim();

private:
    Task<> FlyToTab();

    Ref<GameObject> main;
    Ref<Image> mainIcon;
    Ref<Text> textName;
    Ref<Text> amountText;
    Ref<Button> claimBtn;
    Ref<GameObject> noTksBtn;
    Ref<Text> btnText;
    AudioClip rewardSFx;
    AudioClip tingSFX;

    int type = 0;
    bool onlyClaim = false;
    bool canClick = false;
};

}  // namespace slurpkin
