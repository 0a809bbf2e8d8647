#pragma once

#include <string_view>

#include "core/panels/NewPanel.h"
#include "platform/DateTime.h"

namespace slurpkin {

class Image;
class Text;

/// Offers some minutes without interstitials for one rewarded video, and more of them for three. The videos watched
/// toward the long pause are saved, so they need not be watched in one sitting.
class RemoveInterPanel final : public NewPanel<RemoveInterPanel> {
public:
    using OnSetNew = Event<DateTime>;

    static constexpr std::string_view playerPrebStr = "MinTimeAllowInterAd";
    static constexpr std::string_view saveAdWatched = "AdWatchedRemoveInter";
    static constexpr int requireMultiAd = 3;
    /// Raised with the pause's new end when one is bought or extended.
    static inline OnSetNew onNewTime;

    static void Describe(Schema<RemoveInterPanel>& schema);

    /// Whether a pause runs. Forgets one that has ended.
    static bool IsTemporaryDisableInter();
    /// When the pause ends; now when there is none.
    static DateTime GetTimeLimit();
    /// How much of the long offer has been watched, from 0 to 1.
    static float LongOfferProgress();
    /// Starts the pause, or extends the running one.
    static void AddTime(int minuteAdd);
    static void ShowMess(double time);

    void SetUp();
    void OnClickWatchAd1() const;
    void OnClickWatchAd2() const;
    void OnClickClose();

private:
    // The rewards do not need the panel, which may have been closed by the time a video ends.
    static void OnReward1(int minutes);
    static void OnReward2(int minutes);

    Ref<Text> text1;
    Ref<Text> text2;
    Ref<Image> progAds;

    int bonusMin1 = 0;
    int bonusMin2 = 0;
    bool canClick = false;
};

}  // namespace slurpkin
