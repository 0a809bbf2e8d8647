/*
 * Paces the ads and passes requests to the adapters. A request for an interstitial, a video or a
 * banner shows nothing itself: it checks the rules, raises a flag such as showInterstitial and
 * asks for a load if need be, and Update acts on the flag later. Adapters answer through
 * InterstitialCallback, OnRewarded and OnFail; the first only raises flags too, which Update and
 * FixedUpdate consume. Init has to come first, since it collects the adapters and loads the tables
 * that the rules read.
 */
#include "ads/rules/MasterAdsController.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>

#include "ads/panels/AdPanel.h"
#include "ads/panels/RemoveInterPanel.h"
#include "ads/rules/AdKeys.h"
#include "ads/rules/IAdsController.h"
#include "core/saved/PrefInfo.h"
#include "core/services/FireBaseManager.h"
#include "core/services/MasterControl.h"
#include "core/session/Controller.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace slurpkin {
namespace {

constexpr float kBannerDelaySeconds = 4;
constexpr float kRewardPatienceSeconds = 0.5f;

/// A moment that was never saved is long ago. One that is saved and cannot be read is an error, for the caller's guard.
double SecondsSince(std::string_view key) {
    // Counting from 1990 gives decades, so deleting a key amounts to declaring its interval over.
    if (!Prefs::HasKey(key)) return (Now() - DateTime(1990, 1, 1)).TotalSeconds();
    const std::optional<DateTime> moment = Prefs::GetDate(key);
    if (!moment) throw std::runtime_error(fmt::format("the saved {} is not a date", key));
    return (Now() - *moment).TotalSeconds();
}

void DisarmAdBreak() {
    if (Controller::Instance) Controller::Instance->SetUseAdBreak(false);
}

}  // namespace

SLURPKIN_COMPONENT(MasterAdsController);

void MasterAdsController::Init() {
    if (std::exchange(isInited, true)) return;
    // Drops the start saved by an earlier run. LoadRule has to come after this, as it may save a
    // new one.
    Prefs::DeleteKey(AdKeys::kIntervalStart);
    Log::Info("INIT ADS CONTROLLER");
    for (const GameObject* child : Object().Children()) {
        auto* adapter = child->Get<IAdsController>();
        if (adapter == nullptr || !child->ActiveInHierarchy()) continue;
        if (!adsControllers.empty()) adsControllers.back()->SetNext(*adapter);
        adsControllers.push_back(adapter);
        adapter->Init(*this, [this] { OnInitComnpleted(); });
    }
    LoadRule();
}

void MasterAdsController::LoadRule() {
    // With this start saved, the interval runs from now; without it, the interval counts as over
    // already.
    if (tables.Load() && Prefs::GetFlag("Remote_NewLogicAd")) Prefs::SetDate(AdKeys::kIntervalStart, Now());
}

bool MasterAdsController::ServesAds() const {
    return masterControl && masterControl->adsState == AdsState::AdsProduction;
}

// The loop

void MasterAdsController::Update() {
    // Each flag is cleared as it is read, so several callbacks before one frame lead to one
    // StartStep. An interstitial request has no time limit and stays pending until an adapter is
    // marked as loaded.
    if (std::exchange(isInit, false)) StartStep();
    if (std::exchange(canShow, false)) AfterAdStep();
    if (showBanner) BannerStep();
    if (showInterstitial && currentLoadedInterstitialCtr != nullptr) InterstitialStep();
    if (showReward) RewardStep();
}

void MasterAdsController::StartStep() {
    Log::Info("The ad adapters are ready.");
    adsControllers.front()->LoadInterstitial();
    adsControllers.front()->LoadRewardedVideo();
    if (PrefInfo::IsUsingAd()) {
        ShowBanner();
    } else {
        HideBanner();
    }
}

void MasterAdsController::AfterAdStep() {
    // Emptied before the call, so a panel that asks for another ad from ShowAfterAd is not
    // forgotten afterwards.
    if (const Ref<Panel> panel = std::exchange(currentPanel, nullptr)) panel->ShowAfterAd();
}

// Holds a requested banner back until four seconds of frame time have added up. Without a loaded
// banner the last adapter gets the call.
void MasterAdsController::BannerStep() {
    if (bannerAdWaitTime < kBannerDelaySeconds) {
        bannerAdWaitTime += Time::DeltaTime();
        return;
    }
    showBanner = false;
    bannerAdWaitTime = 0;
    (currentLoadedBannerCtr != nullptr ? currentLoadedBannerCtr : adsControllers.back())->ShowBanner();
}

void MasterAdsController::InterstitialStep() {
    showInterstitial = false;
    // Checked again here, because a pause may have begun while the request waited for its ad.
    if (RemoveInterPanel::IsTemporaryDisableInter()) {
        DisarmAdBreak();
        return;
    }
    currentLoadedInterstitialCtr->ShowInterstitial();
    FireBaseManager::LogLevelStart(FireBaseManager::LOG_CONTENT_CC_INTER, FireBaseManager::LOG_CONTENT_CC_MODE_AD);
}

// Waits about half a second for a video to load before giving up. OnFail then also asks for a
// load, so that a later try may succeed.
void MasterAdsController::RewardStep() {
    if (currentLoadedRewardCtr != nullptr) {
        showReward = false;
        currentLoadedRewardCtr->ShowRewardedVideo();
        FireBaseManager::LogLevelStart(FireBaseManager::LOG_CONTENT_CC_REWARD, FireBaseManager::LOG_CONTENT_CC_MODE_AD);
        SetRewardUser();
    } else if (rewardedAdWaitTime <= kRewardPatienceSeconds) {
        rewardedAdWaitTime += Time::DeltaTime();
    } else {
        showReward = false;
        rewardedAdWaitTime = 0;
        if (Prefs::GetInt("Remote_Internet2") == 0) masterControl->ExplainIfOffline();
        OnFail();
    }
}

void MasterAdsController::FixedUpdate() {
    if (!chk && !chk2) return;
    // Both outcomes restart the interval and the game count; only a shown ad is logged as one.
    Prefs::SetDate(AdKeys::kIntervalStart, Now());
    if (chk) FireBaseManager::LogEvent("ADS_INTERSTITIAL");
    ResetCountGame();
    chk = chk2 = false;
}

void MasterAdsController::OnApplicationFocus(bool focused) {
    if (focused && currentLoadedBannerCtr == nullptr) ShowBanner();
}

// Interstitials

bool MasterAdsController::ShowInterstitial(Panel* panel, bool isNormal, bool useLevel) {
    Log::Info("-------------------------SHOW INTERSTITIAL AD: !!!!--------------------");
    if (!ServesAds()) return false;
    if (!isAllowShowInter(false, isNormal, useLevel)) {
        DisarmAdBreak();
        Log::Info("-<<<<<<<<<<<<<<<<<<<<NOT ALLOW SHOW INTERSTITIAL AD: !!!!");
        return false;
    }
    // Until a new start is saved the interval counts as over, so a request that never reaches a
    // callback does not hold back the next one.
    Prefs::DeleteKey(AdKeys::kIntervalStart);
    Log::Info("->>>>>>>>>>>>>>>>>>>>>>>>>>>>ALLOW SHOW INTERSTITIAL AD: !!!!");
    currentPanel = panel;
    showInterstitial = true;
    LoadInterstitial();
    return true;
}

bool MasterAdsController::isAllowShowInter(bool overwrite, bool isNormal, bool useLevel) const {
    if (MasterControl::IsUnlockAll() || !PrefInfo::IsUsingAd() || RemoveInterPanel::IsTemporaryDisableInter())
        return false;
    if (overwrite) return true;
    try {
        // Worked out for both kinds of request, so an empty interval table or an unreadable start
        // refuses item-list requests too.
        const double elapsed = SecondsSince(AdKeys::kIntervalStart);
        const double interval = static_cast<double>(tables.adSetting_time_normal_list.at(0)) +
                                (isReward ? tables.adSetting_time_reward : 0);
        Log::Info("<><><><>LEVEL :1 || TIME AD :{}", elapsed);
        return isNormal ? PassesCommonRule(elapsed >= interval, useLevel) : PassesItemListRule();
    } catch (const std::exception& error) {
        // A table that is missing or too short, or a moment that does not parse.
        Log::Info("Error: {}", error.what());
        return false;
    }
}

bool MasterAdsController::PassesCommonRule(bool intervalIsOver, bool useLevel) const {
    // One of the three is enough. With the default tables that is a count of 26, 45 seconds, or
    // with useLevel a count of 3.
    return HasCountedMoreThan(tables.interCount.at(1)) || intervalIsOver ||
           (useLevel && countGame >= tables.adSetting_play_list.at(0));
}

bool MasterAdsController::PassesItemListRule() const {
    // By default a count of 6 passes, or more than 15 seconds since the saved opening.
    return HasCountedMoreThan(tables.interCount2.at(0)) ||
           SecondsSince(AdKeys::kItemListOpened) > tables.interCount2.at(1);
}

bool MasterAdsController::HasCountedMoreThan(int games) const {
    Log::Info("CHECK TIME : count: {} \ttime: {}", countGame, games);
    return countGame > games;
}

void MasterAdsController::InterstitialCallback(bool shown) {
    Log::Info("CALL BACK {}", shown);
    if (currentPanel) canShow = true;
    (shown ? chk : chk2) = true;
    // Cleared after a failure too, so the longer interval that follows a rewarded video lasts for
    // one attempt at most.
    isReward = false;
}

void MasterAdsController::LoadInterstitial() {
    if (currentLoadedInterstitialCtr != nullptr || adsControllers.empty()) return;
    Log::Info("LOAD INTER MAC");
    adsControllers.front()->LoadInterstitial();
}

bool MasterAdsController::IsInterstitialReady() const {
    return !adsControllers.empty() && adsControllers.front()->IsInterstitialReady();
}

// Rewarded videos

void MasterAdsController::ShowRewardedVideo() {
    if (!ServesAds()) return;
    Log::Info("SHOW REWARD MAC");
    showReward = true;
    currentLoadedRewardCtr != nullptr ? SetRewardUser() : LoadRewardedVideo();
}

void MasterAdsController::LoadRewardedVideo() {
    if (currentLoadedRewardCtr != nullptr || adsControllers.empty()) return;
    Log::Info("LOAD REWARD MAC");
    adsControllers.front()->LoadRewardedVideo();
}

void MasterAdsController::SetRewardUser() {
    isReward = true;
    // The start lies ahead, and isReward lengthens the interval as well: with the default 15 and
    // 45 seconds, the interval is over 15 + 45 + 15 = 75 seconds from now.
    Prefs::SetDate(AdKeys::kIntervalStart, Now().AddSeconds(tables.adSetting_time_reward));
}

void MasterAdsController::OnRewarded() {
    Log::Info("ON REWARD MAC");
    masterControl->OnRewardedAd();
    FireBaseManager::LogEvent("ADS_REWARDS");
    // Does nothing while currentLoadedRewardCtr is still set, so a new video is requested here
    // only if the adapter has cleared it before reporting.
    LoadRewardedVideo();
}

void MasterAdsController::OnFail() {
    masterControl->OnFail();
    LoadRewardedVideo();
}

// Banners

bool MasterAdsController::ShowBanner() {
    if (!ServesAds() || !PrefInfo::IsUsingAd() || adsControllers.empty()) return false;
    Log::Info("SHOW BANNER MAC");
    showBanner = true;
    if (currentLoadedBannerCtr == nullptr) {
        LoadBanner();
    } else if (failedBanner) {
        ReLoadBanner();
    }
    return true;
}

void MasterAdsController::HideBanner() {
    Log::Info("HIDE BANNER MAC");
    if (!adsControllers.empty()) adsControllers.front()->HideBanner();
    if (AdPanel::Instance) AdPanel::Instance->Object().SetActive(false);
}

void MasterAdsController::LoadBanner() {
    Log::Info("LOAD BANNER MAC");
    if (!adsControllers.empty()) adsControllers.front()->LoadBanner();
}

void MasterAdsController::ReLoadBanner() {
    Log::Info("RELOAD BANNER MAC");
    if (currentLoadedBannerCtr != nullptr) currentLoadedBannerCtr->ReloadBanner();
}

// App-open ads

bool MasterAdsController::isAllowFirstOpen(int time) const {
    const std::vector<int>& rule = tables.OpenAd_list;
    // The size is tested before the elements, as the table may be empty. With the default "1,2"
    // launch 1 is refused and launch 2 passes.
    return PrefInfo::IsUsingAd() && rule.size() >= 2 && rule[0] != 0 && rule[1] <= time;
}

bool MasterAdsController::isAllowTabOpen(int time) const {
    if (!isAllowFirstOpen(time) || !masterControl->allowOpenAd()) return false;
    try {
        // A moment that was never saved passes; one that cannot be read refuses.
        return SecondsSince(AdKeys::kLastOpenAd) >= tables.timerequireShow;
    } catch (const std::runtime_error& error) {
        Log::Info("Error: {}", error.what());
        return false;
    }
}

// Native ads

bool MasterAdsController::IsNativeAdAvailable() const {
    return std::ranges::any_of(adsControllers, &IAdsController::IsNativeAvailable);
}

std::shared_ptr<NativeAd> MasterAdsController::GetNativeAd() {
    const auto holder = std::ranges::find_if(adsControllers, &IAdsController::IsNativeAvailable);
    // The first adapter in list order that has an ad wins. Without one, every adapter is asked to
    // load and the caller gets null for now.
    if (holder != adsControllers.end()) return (*holder)->GetCurrentNativeAd();
    LoadNativeAd();
    return nullptr;
}

void MasterAdsController::LoadNativeAd() {
    Log::Info("LOAD NATIVE AD");
    for (IAdsController* adapter : adsControllers) adapter->LoadNativeAd();
}

void MasterAdsController::ReloadAllNativeAdBanner() {
    Log::Info("RELOAD NATIVE AD");
    // Requested before the listeners are told, since each slot starts its ten seconds of waiting
    // at the event.
    LoadNativeAd();
    onNativeAdRefresh();
}

}  // namespace slurpkin
