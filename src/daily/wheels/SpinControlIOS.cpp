/*
 * Turns the wheel to a prize that the caller has already chosen. StartSpin fills the slots, picks
 * an angle inside the chosen eighth and adds whole turns; DoSpin runs the tween, whose end tells
 * the panel through its Instance.
 */
#include "daily/wheels/SpinControlIOS.h"

#include <cmath>

#include "daily/wheels/NewSpinPanel.h"
#include "daily/wheels/SpinSlot.h"
#include "engine/assets/DataNode.h"
#include "engine/scene/Random.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace slurpkin {
namespace {

// Where in its eighth the pointer may stop, in degrees, and the whole turns before it does.
constexpr float kStopFrom = 5;
// A slot is 45 degrees wide, so 5 to 40 keeps the pointer five degrees off either border.
constexpr float kStopTo = 40;
constexpr int kFewestTurns = 6;
constexpr int kMostTurns = 8;
constexpr float kTurn = 360;

}  // namespace

SLURPKIN_COMPONENT(SpinControlIOS);

void SpinControlIOS::Describe(Schema<SpinControlIOS>& schema) {
    schema.Field("timeSpin", &SpinControlIOS::timeSpin);
    schema.Field("type", &SpinControlIOS::type);
    schema.Field("slots", &SpinControlIOS::slots);
    schema.Field("text", &SpinControlIOS::text);
    schema.Field("wheelObj", &SpinControlIOS::wheelObj);
}

void SpinControlIOS::Check() const {
    if (slots.size() != kSlots || text.size() != kSlots) throw DataError("the wheel has eight slots and eight labels");
}

void SpinControlIOS::SetUp(const std::vector<SlotReward>& list) {
    for (int j = 0; j < kSlots && j < static_cast<int>(list.size()); ++j) {
        slots[j]->SetSprite(list[j].sprite);
        text[j]->SetText(std::to_string(list[j].amount) + "x");
        text[j]->Object().SetActive(list[j].amount > 1);
    }
}

void SpinControlIOS::StartSpin(const std::vector<SlotReward>& list, int result) {
    SetUp(list);
    // Result 2 gives 95 to 130; seven turns less make it -2425 to -2390, which looks the same.
    const float within = Random::Range(kSlotDegrees * result + kStopFrom, kSlotDegrees * result + kStopTo);
    const int turns = Random::Range(kFewestTurns, kMostTurns + 1);
    DoSpin(within - kTurn * turns);
}

// A wheel resting at -2425 starts again from -265; otherwise a next target near -2400 would hardly
// move it.
void SpinControlIOS::DoSpin(float z) {
    Tweens::Cancel(*wheelObj);
    // From where it rests, seen the same, so that the target's whole turns are all travelled.
    wheelObj->SetLocalRotation(std::fmod(wheelObj->LocalRotation(), kTurn));
    Tweens::Rotate(*wheelObj, z, timeSpin).SetEase(type).OnComplete([] {
        if (NewSpinPanel::Instance) NewSpinPanel::Instance->OnFinishSpin();
    });
}

}  // namespace slurpkin
