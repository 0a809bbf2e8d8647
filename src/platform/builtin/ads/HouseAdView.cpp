/*
 * Plays one full-screen ad. SetUp fills the view from a promotion and its terms and has to come
 * first, then Play adds up unscaled time frame by frame until the player closes the ad or the
 * script's time is up. ShowProgress redraws whatever depends on the elapsed time, including which
 * buttons can be tapped. A tap on close only sets a flag, which ends the loop in Play.
 */
#include "platform/builtin/ads/HouseAdView.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/builtin/ads/Promotion.h"

namespace slurpkin {
namespace {

constexpr float kScriptedSeconds = 1;
/// Long enough that the second tap of a double tap cannot close a video that has hardly begun.
constexpr float kEarliestLeaveSeconds = 0.6f;
constexpr float kLeaveSeconds = 0.15f;

}  // namespace

SLURPKIN_COMPONENT(HouseAdView);

void HouseAdView::Describe(Schema<HouseAdView>& schema) {
    schema.Field("animator", &HouseAdView::animator);
    schema.Field("backdrop", &HouseAdView::backdrop);
    schema.Field("stage", &HouseAdView::stage);
    schema.Field("headline", &HouseAdView::headline);
    schema.Field("body", &HouseAdView::body);
    schema.Field("progress", &HouseAdView::progress);
    schema.Field("countdown", &HouseAdView::countdown);
    schema.Field("closeButton", &HouseAdView::closeButton);
    schema.Field("waiting", &HouseAdView::waiting);
    schema.Field("rewardHint", &HouseAdView::rewardHint);
    schema.Field("breakHint", &HouseAdView::breakHint);
    schema.Field("collectButton", &HouseAdView::collectButton);
    schema.Field("continueButton", &HouseAdView::continueButton);
    schema.Action("OnClickClose", &HouseAdView::OnClickClose);
}

void HouseAdView::SetUp(const Promotion& promotion, const Terms& newTerms) {
    terms = newTerms;
    backdrop->color = promotion.color;
    headline->SetText(promotion.headline);
    body->SetText(promotion.body);
    Instantiate(promotion.scene, stage.Get());
    ShowProgress();
}

Task<bool> HouseAdView::Play() {
    const bool scripted = terms.outcome != AdScript::Outcome::Manual;
    // A scripted ad stops waiting at 0.85 s, so with the 0.15 s of leaving it takes about a
    // second, however long its terms are.
    while (!closing && (!scripted || elapsed < kScriptedSeconds - kLeaveSeconds)) {
        co_await NextFrame();
        elapsed += Time::UnscaledDeltaTime();
        ShowProgress();
    }
    animator->SetTrigger("Close");
    co_await DelayRealtime(kLeaveSeconds);
    // A scripted Complete counts as watched, although 5 seconds of terms are far from over by
    // then.
    co_return IsWatched() || terms.outcome == AdScript::Outcome::Complete;
}

void HouseAdView::ShowProgress() {
    const bool watched = IsWatched();
    // With terms of 0 seconds the ad is watched from the start, so nothing is divided by zero.
    progress->fillAmount = watched ? 1 : elapsed / terms.seconds;
    // Rounded up: with 0.3 s left it still reads 1.
    countdown->SetText(static_cast<int>(std::ceil(std::max(terms.seconds - elapsed, 0.0f))));
    countdown->Object().SetActive(!watched);
    closeButton->SetActive(watched || (terms.rewarded && elapsed >= kEarliestLeaveSeconds));
    waiting->SetActive(!watched);
    rewardHint->SetActive(terms.rewarded);
    breakHint->SetActive(!terms.rewarded);
    collectButton->SetActive(watched && terms.rewarded);
    continueButton->SetActive(watched && !terms.rewarded);
}

}  // namespace slurpkin
