#pragma once

#include <vector>

#include "engine/math/Ease.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class SpinSlot;

/// A reel of the lucky spin. It slides down a whole number of slots and moves each slot that falls below the window
/// back to the top, with a random picture, or with the result five slots before the end so that the result stops
/// on the pay line.
class RowController final : public Component {
public:
    static void Describe(Schema<RowController>& schema);

    /// Slots from the result's arrival to the stop.
    static constexpr int kResultLead = 5;
    /// Faster and a slot could leave the window between two physics steps.
    static constexpr float kMaxSpeed = 6500;

    void Check() const override;
    void SetUp();
    void DoMove(const GameObject& limit);
    void FixedUpdate() override;
    void OnDestroy() override;

    void GetOriginalPos();
    void SetToOriginalPos();
    /// The travel is not a whole number of slots.
    bool CheckS() const;
    bool CheckSpeed() const { return moveSpeed > kMaxSpeed; }
    bool IsSpinning() const { return isSpinning; }

private:
    void SortByHeight();

    float moveTime = 2;
    float moveSpeed = 2000;
    Ease moveType = Ease::OutQuad;
    std::vector<Ref<SpinSlot>> slots;
    Vec2 oldPos;
    std::vector<Vec2> slotOldPos;
    bool isSpinning = false;
    Ref<SpinSlot> obj;
    float limitY = 0;
    float countChange = 0;
    float resultCount = 0;
    int index = 0;
    int count = 0;
};

}  // namespace slurpkin
