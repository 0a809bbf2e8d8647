#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/saved/GameMode.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace slurpkin {

/// The main scene's controller. It chooses the first screen, books the login bonus and lifts the loading cover. It
/// also starts and releases the levels of the side modes, and owns the covers that stand around ads.
class Controller final : public Component {
public:
    static inline Ref<Controller> Instance;
    static void Describe(Schema<Controller>& schema);

    void Awake() override;

    void SetUp();
    void SetUpHome();
    /// Reads the templates of `assetLabel`, so that their first opening is quick.
    void PreLoad();
    void OnLanguageChanged();
    static bool IsPointerOverUIObject();
    /// True until the loading cover has faded.
    bool IsLoading() const { return fakeLoading->ActiveSelf(); }

    /// Starts a level from the home, or tells that the mode has no more.
    void PlayChallenge(int level, GameMode mode, bool delay);
    void PrepareLevel(int level, GameMode mode, bool delay);
    /// The side mode (from 0) that this level of the main mode releases levels of, or -1. `isFirst` tells the first
    /// level of a pair.
    static int IsAtUnlockLevel(int currentLevel, bool& isFirst);
    /// How many of the mode's levels have been released.
    static int GetMaxLevel(GameMode currentMode);
    static int GetTotalLevel(GameMode mode);

    /// Arms the ad-break cover for the next interstitial, if the remote switch allows it.
    void SetUseAdBreak(bool state);
    bool GetIsuseAdBreak() const { return isUseAdBreak; }
    /// Calls back when the cover has been up long enough; never, when it was up already.
    void ShowAdBreak(std::function<void()> ac);
    void HideAdBreak() { AdbreakPanel->SetActive(false); }
    void ShowAdOpen(std::function<void()> ac);
    void HideAdOpen() { AdOpen->SetActive(false); }
    void ShowAdBanner() { adBanner->SetActive(true); }
    void HideAdBanner() { adBanner->SetActive(false); }

    /// The modes' titles, by `GameMode`.
    std::array<std::string, 4> MODE_NAMES{"VOLMIRA", "SKELDRA", "DRUMBLIX", "PLINTHOR"};
    Ref<GameObject> pleaseWaitPanel;
    Sprite settingSprite;

private:
    Task<> DelaySetUp();
    Task<> DoSetUpGame(int level, GameMode mode, bool delay);
    Task<> CallAfter(float seconds, std::function<void()> ac);

    Ref<GameObject> AdbreakPanel;
    Ref<GameObject> AdOpen;
    Ref<GameObject> adBanner;
    Ref<GameObject> fakeLoading;
    /// The start of the keys of the templates to preload.
    std::string assetLabel;
    bool isUseAdBreak = false;
};

}  // namespace slurpkin
