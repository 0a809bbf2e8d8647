#pragma once

#include <array>

#include "engine/async/Cancellation.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class EmoUpdate;
class Image;

/// The anger bar. Each empty need fills a quarter of it, and head taps add a bonus that rises, holds and falls. A full
/// bar makes the pet angry for a while (the cool-down panel); an empty one gives a few gems, twice a day.
class EmoBar final : public Component {
public:
    static void Describe(Schema<EmoBar>& schema);
    static constexpr float kNeedShare = 0.25f;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// Sets the bar from the saved values at once.
    void SetBar();
    /// Follows the meters; runs in every frame in which one moves.
    void UpdateBar();

    /// What the needs alone fill, from saved values 0 to 100.
    static float NeedsFill(const std::array<float, 4>& needs);
    /// Ends the anger: lifts the needs below 10 to 10 and clears the bonus and the end time.
    static void EndAnger();

private:
    float MetersFill() const;
    void ToCurrent();
    Task<> StartDelay(CancellationToken token);
    void UpdateFillBar(float angryBonus);
    void ShowAngryPanel();
    void OnRewardGem();

    Ref<Image> fillBar;
    std::array<Ref<EmoUpdate>, 4> emos;
    float currentAngry = 0;
    bool isUpdating = false;
    bool isReduce = false;
    bool isAngry = false;
    bool isToNormal = false;
    CancellationSource source;
    bool panelRequested = false;
};

}  // namespace slurpkin
