#pragma once

#include <vector>

#include "engine/math/Ease.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class SpinSlot;
class Text;

/// A prize of a wheel: its picture and how many.
struct SlotReward {
    Sprite sprite;
    int amount = 1;
};

/// The lucky spin as a wheel of eight. Slot j fills the eighth that begins 45 × j degrees clockwise from the
/// pointer, so a turn of the wheel by 45 × j and a little more brings it under the pointer.
class SpinControlIOS final : public Component {
public:
    static void Describe(Schema<SpinControlIOS>& schema);

    static constexpr int kSlots = 8;
    static constexpr float kSlotDegrees = 45;

    void Check() const override;
    void SetUp(const std::vector<SlotReward>& list);
    void StartSpin(const std::vector<SlotReward>& list, int result);
    void DoSpin(float z);
    void ClearAnim() {}
    void SetSkin() {}

private:
    float timeSpin = 4;
    Ease type = Ease::OutQuart;
    std::vector<Ref<SpinSlot>> slots;
    std::vector<Ref<Text>> text;
    Ref<GameObject> wheelObj;
};

}  // namespace slurpkin
