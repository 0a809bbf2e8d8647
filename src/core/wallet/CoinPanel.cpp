/*
 * Writes a balance into a text and pulses an object by its scale. The panel registers with
 * CoinManager in Start and takes itself off when destroyed, because the manager keeps calling
 * UpdateData on the panels in its lists.
 */
#include "core/wallet/CoinPanel.h"

#include "core/wallet/CoinManager.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"

namespace slurpkin {
namespace {

// The pulse follows the crest of a sine wave, a step a frame.
constexpr float kPulseStart = kPi / 4;
constexpr float kPulseStep = kPi / 10;
constexpr int kPulseSteps = 5;
constexpr float kPulseLift = 0.34f;

}  // namespace

SLURPKIN_COMPONENT(CoinPanel);

void CoinPanel::Describe(Schema<CoinPanel>& schema) {
    schema.Field("dataText", &CoinPanel::dataText);
    schema.Field("coinTransform", &CoinPanel::coinTransform);
    schema.Field("type", &CoinPanel::type);
}

void CoinPanel::Start() {
    CoinManager::Instance->AddPanelCoin(type, *this);
}

void CoinPanel::OnDestroy() {
    if (CoinManager::Instance) CoinManager::Instance->RemovePanel(type, *this);
}

void CoinPanel::UpdateData(int amount) {
    dataText->SetText(std::to_string(amount));
    CoinEffect();
}

void CoinPanel::CoinEffect() {
    // Ends a pulse still running, since two would set the scale against each other.
    StopAllRoutines();
    StartRoutine(Pulse());
}

Task<> CoinPanel::Pulse() {
    for (int step = 1; step <= kPulseSteps; ++step) {
        // The angles run from 63 to 135 degrees, so the scale goes about 1.23, 1.33, 1.33, 1.23,
        // 1.05 before it settles at 1.
        coinTransform->SetLocalScale(std::sin(kPulseStart + kPulseStep * step) + kPulseLift);
        co_await NextFrame();
    }
    coinTransform->SetLocalScale(1);
}

}  // namespace slurpkin
