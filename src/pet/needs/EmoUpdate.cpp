/*
 * Runs one need's meter between two modes: a rise towards the saved value after a gain, and a
 * drain that writes the saved value itself. UpdateEmo starts the rise, and LateUpdate carries out
 * both modes, redraws, and then tells the anger bar through PetController. With neither mode on, a
 * frame costs nothing and raises no event.
 */
#include "pet/needs/EmoUpdate.h"

#include <algorithm>

#include "core/saved/PrefInfo.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "pet/home/HomePet.h"
#include "pet/needs/NeedDrain.h"
#include "pet/needs/Needs.h"
#include "pet/needs/PetController.h"

namespace slurpkin {
namespace {

constexpr float kHigh = 0.7f;
constexpr float kAverage = 0.3f;
constexpr int kWholeStep = 10;

// Also proves that PetController::Instance is set, which the isLight call in LateUpdate relies on.
bool HouseIsStanding() {
    return PetController::Instance && PetController::Instance->Building();
}

}  // namespace

SLURPKIN_COMPONENT(EmoUpdate);

void EmoUpdate::Describe(Schema<EmoUpdate>& schema) {
    schema.Field("building", &EmoUpdate::building);
    schema.Field("fillImg", &EmoUpdate::fillImg);
    schema.Field("high", &EmoUpdate::high);
    schema.Field("avg", &EmoUpdate::avg);
    schema.Field("low", &EmoUpdate::low);
    schema.Field("speed", &EmoUpdate::speed);
}

void EmoUpdate::Start() {
    // NeedChanged answers any index outside 0 to 3 with the energy's event, so such a meter must
    // not subscribe.
    if (PetController::Instance && building >= 0 && building < PetController::kNeeds) {
        PetController::Instance->NeedChanged(building).Add(this, [this] { UpdateEmo(); });
    }
}

void EmoUpdate::OnDestroy() {
    if (PetController::Instance && building >= 0 && building < PetController::kNeeds) {
        PetController::Instance->NeedChanged(building).Remove(this);
    }
}

void EmoUpdate::OnEnable() {
    const float need = PrefInfo::EmoBuilding(building);
    currentY = std::min(need / kFullNeed, 1.0f);
    // A share of the meter per second: a need that lasts 40 s loses 0.025 each second.
    reduceSpeed = 1.0f / static_cast<float>(DrainSeconds(building));
    reduce = need > 0;
    isUpdating = false;
    Draw();
    if (need == 0) Emptied();
}

void EmoUpdate::UpdateEmo() {
    // A second gain during a rise needs no restart, since LateUpdate reads the saved target anew
    // in each frame.
    if (isUpdating) return;
    reduce = false;
    isUpdating = true;
    currentY = fillImg->fillAmount;
}

void EmoUpdate::LateUpdate() {
    if (!isUpdating && !reduce) return;
    const float target = std::clamp(PrefInfo::EmoBuilding(building) / kFullNeed, 0.0f, 1.0f);
    if (isUpdating) {
        currentY += speed * Time::DeltaTime();
        // Snaps to the target once passed, so no step overshoots. A target below the drawn value
        // is taken in a single frame.
        if (currentY >= 1 || currentY > target) {
            isUpdating = false;
            reduce = target > 0;
            currentY = target;
            if (target >= 1 && PetController::Instance) PetController::Instance->GetRandomPresent();
        }
    } else if (building == needs::kEnergy && !HouseIsStanding()) {
        // The house is still being built: there is no light to read yet, so the energy waits rather than taking the
        // first frames for a night that would stop its meter until the next visit.
    } else if (building != needs::kEnergy || PetController::Instance->isLight()) {
        currentY -= reduceSpeed * Time::DeltaTime();
        if (currentY <= 0) {
            reduce = false;
            currentY = 0;
            PrefInfo::SetEmoBuilding(building, 0);
            Emptied();
        } else {
            PrefInfo::SetEmoBuilding(building, currentY * kFullNeed);
        }
        // True for many frames in a row, from 70.9 down to 70.0; UpdateAfter10 drops the repeats.
        if (static_cast<int>(currentY * kFullNeed) % kWholeStep == 0 && PetController::Instance) {
            PetController::Instance->UpdateAfter10(building);
        }
    } else {
        // Energy does not drain in the dark.
        reduce = false;
    }
    // Draw comes first because the anger bar reads the fill back from the image.
    Draw();
    UpdateAngry();
}

void EmoUpdate::Draw() {
    // The lower bounds belong to the better picture: exactly 0.3 shows avg, anything less shows
    // low.
    fillImg->sprite = currentY >= kHigh ? high : currentY >= kAverage ? avg : low;
    fillImg->fillAmount = currentY;
}

void EmoUpdate::Emptied() const {
    if (auto* home = HomePet::Current()) home->ShowDreamEnergy(static_cast<unsigned char>(building));
}

void EmoUpdate::UpdateAngry() const {
    if (PetController::Instance) PetController::Instance->UpdateAngry();
}

float EmoUpdate::GetCurrentFill() const {
    return fillImg->fillAmount;
}

}  // namespace slurpkin
