#pragma once

#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class BubbleControll;
class BubbleTouchController;
class ParticleSystem;
class SortingGroup;
class SpriteRenderer;
class TablePosManager;

/// The kitchen scene: its backdrop and table, the three option bubbles and their touch area, the table's pictures,
/// the result picture and the kitchen's sounds. It is made once, when the first kitchen level starts, and kept until
/// the player leaves the kitchen.
class KitchenGame final : public Component {
public:
    static void Describe(Schema<KitchenGame>& schema);
    void Check() const override;

    /// Fits the scene to the camera and starts its table and touch area. `corners` are the table's near-left and
    /// far-right corners in the world.
    void SetUp(std::array<Vec2, 2> corners);
    void ShowTable();
    /// Whether any bubble is still out, closing included.
    bool AnyBubbleActive() const;

    Ref<GameObject> BG;
    Ref<GameObject> table;
    Ref<TablePosManager> tableMan;
    Ref<BubbleTouchController> touchCtrl;
    /// Left, right and middle.
    std::vector<Ref<BubbleControll>> bubbles;
    /// Its first child is the glow of the reveal; its parent is what rises and flies.
    Ref<SpriteRenderer> resSprite;
    Ref<SortingGroup> group;
    Ref<ParticleSystem> bubbleFX;

    AudioClip leftSFX;
    AudioClip rightSFX;
    AudioClip bubbleSFX;
    std::vector<AudioClip> mergeSFX;
    AudioClip unlockSFX;
    AudioClip bonusSFX;
};

}  // namespace slurpkin
