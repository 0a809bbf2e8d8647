#pragma once

#include <string>
#include <vector>

namespace slurpkin {

/// The numbers that pace the ads, as the remote configuration has left them in the save. A table that was never
/// loaded is empty, and a loaded one may be shorter than its reader hopes.
struct AdRuleTables {
    /// Reads every table in order. One that does not parse is logged, and it and the later ones keep their values; the
    /// answer is then false.
    bool Load();
    /// Hands the pet's drain times from the remote text to their saved keys.
    static bool SetEmoCoolDownBuilding();
    bool LoadRuleOpenAd();

    // The texts as they were read.
    std::string adSetting_level;
    std::string adSetting_play;
    std::string adSetting_time_normal;
    std::string ruleInter;
    std::string ruleInter2;
    std::string openAd;

    std::vector<int> adSetting_level_list;
    /// [0]: the game count from which a request after a kitchen result passes.
    std::vector<int> adSetting_play_list;
    /// [0]: the seconds between interstitials.
    std::vector<int> adSetting_time_normal_list;
    std::vector<int> ad_session;
    /// [1]: the game count above which a common request passes.
    std::vector<int> interCount;
    /// For item-list requests. [0]: the game count above which they pass; [1]: the same in seconds with the list open.
    std::vector<int> interCount2;
    /// [0]: app-open ads are on unless 0; [1]: the first launch that may show one.
    std::vector<int> OpenAd_list;

    /// The seconds of peace that a rewarded video adds.
    int adSetting_time_reward = 30;
    /// The seconds between app-open ads.
    int timerequireShow = 0;
};

}  // namespace slurpkin
