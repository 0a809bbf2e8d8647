#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class Image;
class Text;

/// One level of the kitchen's level list: its number, its icon, the results found so far and, once all have been
/// found, the done tag. Every level can be played.
class Slot final : public Component {
public:
    static void Describe(Schema<Slot>& schema);

    /// Fills the slot and shows it once its icon has loaded.
    Task<> SetUp(int level, CancellationToken token);
    void Show();
    void Hide();
    void OnClick();
    void OnDisable() override;
    int Level() const { return level; }

private:
    Ref<Text> levelText;
    Ref<Text> progressText;
    Ref<Image> fillBar;
    Ref<Image> icon;
    Ref<GameObject> doneTag;
    Ref<GameObject> progressTag;

    int level = 0;
    Sprite iconSprite;
    Ref<GameObject> marks;
};

}  // namespace slurpkin
