#pragma once

#include <functional>
#include <string>

#include "core/panels/NewPanel.h"
#include "engine/render/Sprite.h"

namespace slurpkin {

class Image;
class Text;

/// Announces the kitchen. Until enough drinks have been mixed it shows how far the player is from unlocking it,
/// whatever its opener asked; after that the opener's message, with a way into the kitchen.
class NewModePanel final : public NewPanel<NewModePanel> {
public:
    static void Describe(Schema<NewModePanel>& schema);

    /// `overrideClick` makes the play button run `overrideAc` and fly the kitchen button in, instead of entering.
    void SetUp(std::string mess, Sprite overideSprite, std::string btnText, bool useClose, bool overrideClick,
               std::function<void()> overrideAc);
    void OnClickPlay();
    void OnClickClose();
    Ref<GameObject> Icon() const;
    bool IsLock() const { return isLock; }

private:
    Ref<Text> messText;
    Ref<Text> btnText;
    Ref<Text> progressText;
    Ref<Image> mainIcon;
    Ref<GameObject> noTksBtn;
    Ref<GameObject> bg;
    Ref<GameObject> panelRect;
    Ref<GameObject> progressObj;
    Ref<Image> fillBar;
    /// The box's place and size in the locked view, which adds the progress, and in the open one.
    Vec2 lockedPlace{0};
    Vec2 lockedSize{860, 1000};
    Vec2 openPlace{0};
    Vec2 openSize{860, 860};

    bool canClick = false;
    bool overrideClick = false;
    bool isLock = false;
    std::function<void()> overrideAc;
};

}  // namespace slurpkin
