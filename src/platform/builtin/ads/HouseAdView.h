#pragma once

#include "engine/scene/Component.h"
#include "platform/builtin/ads/AdScript.h"

namespace slurpkin {

class Animator;
class Image;
class Text;
struct Promotion;

/// A house ad that fills the screen and takes all input. It runs on real time, because the game stands still under it.
class HouseAdView final : public Component {
public:
    struct Terms {
        /// How long it takes to watch.
        float seconds = 0;
        /// Watching earns a reward, so the player may leave early and go without.
        bool rewarded = false;
        AdScript::Outcome outcome = AdScript::Outcome::Manual;
    };

    static void Describe(Schema<HouseAdView>& schema);

    void SetUp(const Promotion& promotion, const Terms& newTerms);
    /// Runs until the ad has been closed and has left the screen. True when it was watched to its end.
    Task<bool> Play();
    void OnClickClose() { closing = true; }
    /// Nothing but the player's taps will close it.
    bool WaitsForTaps() const { return terms.outcome == AdScript::Outcome::Manual; }

private:
    bool IsWatched() const { return elapsed >= terms.seconds; }
    void ShowProgress();

    Ref<Animator> animator;
    Ref<Image> backdrop;
    Ref<GameObject> stage;
    Ref<Text> headline;
    Ref<Text> body;
    Ref<Image> progress;
    Ref<Text> countdown;
    Ref<GameObject> closeButton;
    // The bottom of the screen, for each kind of ad while it runs and when it is over.
    Ref<GameObject> waiting;
    Ref<GameObject> rewardHint;
    Ref<GameObject> breakHint;
    Ref<GameObject> collectButton;
    Ref<GameObject> continueButton;

    Terms terms;
    float elapsed = 0;
    bool closing = false;
};

}  // namespace slurpkin
