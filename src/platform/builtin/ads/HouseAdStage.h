#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Event.h"
#include "platform/builtin/ads/HouseAdView.h"
#include "platform/builtin/ads/Promotion.h"

namespace slurpkin {

class HouseBannerView;

/// Runs the callback after that many seconds of real time, and never in this frame: how the house services answer.
void AnswerLater(std::function<void()> callback, float seconds = 0);

/// The canvas above the game on which the house services show their views, with the promotions that they take in turn.
class HouseAdStage final : public Component {
public:
    /// About as long as a network takes, and so the first banner arrives together with the game's backdrop for it.
    static constexpr float kBannerLoadSeconds = 4;
    /// A failed banner is asked for again at once; this sets the pace of that.
    static constexpr float kBannerFailureSeconds = 10;
    /// How long an ad without a reward must be seen.
    static constexpr float kShortAdSeconds = 2;

    struct Show {
        HouseAdView::Terms terms;
        /// For an ad around which the game does not stop its own time and sound.
        bool pausesGame = false;
        std::function<void()> opened;
        std::function<void(bool watched)> closed;
    };

    static void Describe(Schema<HouseAdStage>& schema);
    /// Builds the stage on first use.
    static HouseAdStage& Get();

    void Check() const override;
    void OnApplicationPause(bool paused) override { appPaused(paused); }

    /// The one after `previous`, which it updates; a negative one means that there was none. Each format keeps its own
    /// turn.
    const Promotion& NextPromotion(int& previous) const;
    /// Shows a full-screen ad, after those that are showing or waiting. Its callbacks come in later frames.
    void Present(const Promotion& promotion, Show show) { StartTask(Run(promotion, std::move(show))); }
    /// Switched off.
    HouseBannerView& AddBanner() const;

    Event<bool> appPaused;

private:
    Task<> Run(Promotion promotion, Show show);

    static inline Ref<HouseAdStage> instance;

    std::vector<Promotion> promotions;
    TemplateRef adTemplate;
    TemplateRef bannerTemplate;
    Ref<GameObject> banners;
    Ref<HouseAdView> showing;
};

}  // namespace slurpkin
