/*
 * Turns the saved remote texts into number tables, each with a built-in default for a text that is
 * not there. Load reads them in a fixed order and stops at the first that does not parse, so the
 * order decides which values stay as they were. The cooldowns go on to PrefInfo, the rest stays in
 * the struct.
 */
#include "ads/rules/AdRuleTables.h"

#include <algorithm>

#include "core/saved/PrefInfo.h"
#include "core/services/NumberText.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace slurpkin {
namespace {

constexpr int kDefaultRewardSeconds = 15;
constexpr int kDefaultOpenAdSeconds = 10;
/// The pet's needs. Further numbers in the table would only fill the save with keys that nothing reads.
constexpr int kNeeds = 4;

bool ReadTable(std::string_view key, std::string_view fallback, std::string& text, std::vector<int>& table) {
    // The text is replaced even when it does not parse; the table changes only on success.
    text = Prefs::GetString(key, fallback);
    auto numbers = ParseIntList(text);
    if (!numbers) {
        Log::Error("The rule table {} is not a list of numbers.", key);
        return false;
    }
    table = std::move(*numbers);
    return true;
}

bool ReadTable(std::string_view key, std::string_view fallback, std::vector<int>& table) {
    std::string text;
    return ReadTable(key, fallback, text, table);
}

}  // namespace

bool AdRuleTables::Load() {
    if (!ReadTable("AdSetting_level", "3,15,35,60,100", adSetting_level, adSetting_level_list)) return false;
    Log::Info("ADADAD:{}", adSetting_level);
    if (!ReadTable("AdSetting_play", "3,2,2,2,2", adSetting_play, adSetting_play_list)) return false;
    if (!ReadTable("AdSetting_time_normal", "45,45,50,55,55", adSetting_time_normal, adSetting_time_normal_list))
        return false;
    // Reached only after the three tables above have parsed. Until then the field holds its
    // initial 30, not this default of 15.
    adSetting_time_reward = Prefs::GetInt("AdSetting_time_reward", kDefaultRewardSeconds);
    if (!ReadTable("Remote_Session", "0,1", ad_session)) return false;
    ad_session.front() = 1;
    return ReadTable("Remote_InterRule", "10,25", ruleInter, interCount) &&
           ReadTable("Remote_InterRule2", "5,15", ruleInter2, interCount2) && SetEmoCoolDownBuilding() &&
           LoadRuleOpenAd();
}

bool AdRuleTables::SetEmoCoolDownBuilding() {
    std::vector<int> seconds;
    if (!ReadTable("TimeCoolDown", "60,60,40,30", seconds)) return false;
    // A shorter table leaves the later needs alone: "60,60" sets needs 0 and 1 only.
    for (int need = 0; need < std::min<int>(std::ssize(seconds), kNeeds); ++need) {
        PrefInfo::SetCoolDownEmo(need, seconds[need]);
    }
    return true;
}

bool AdRuleTables::LoadRuleOpenAd() {
    if (!ReadTable("Open_ADS", "1,2", openAd, OpenAd_list)) return false;
    timerequireShow = Prefs::GetInt("Time_ROpenAd", kDefaultOpenAdSeconds);
    return true;
}

}  // namespace slurpkin
