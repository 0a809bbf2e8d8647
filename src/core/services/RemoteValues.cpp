/*
 * Walks a fixed table of remote keys, converts each text to the type its row names and puts the
 * result in the preferences under the same name. The table decides both the stored type and the
 * order, so a row's place matters when a value fails to parse.
 */
#include "core/services/RemoteValues.h"

#include "core/services/NumberText.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/RemoteConfig.h"

namespace slurpkin {
namespace {

// Int and Float go through the strict parsers; Text is stored as it came.
enum class Kind { Int, Float, Text };

struct RemoteKey {
    std::string_view name;
    Kind kind;
};

// A malformed number blocks the rows below it. If level_show_rate held "abc", the four AdSetting
// rows would already be stored, while Count_Inter and the rest would keep their earlier values.
constexpr RemoteKey kRemoteKeys[] = {
    {"AdSetting_time_reward", Kind::Int},
    {"AdSetting_time_normal", Kind::Text},
    {"AdSetting_play", Kind::Text},
    {"AdSetting_level", Kind::Text},
    {"level_show_rate", Kind::Int},
    {"Count_Inter", Kind::Int},
    {"Open_ADS", Kind::Text},
    {"Remote_NativeAd", Kind::Int},
    {"Remote_NativePlay", Kind::Int},
    {"Remote_Session", Kind::Text},
    {"Native_Rank", Kind::Int},
    {"Remote_ABBG", Kind::Int},
    {"Remote_CoinAB", Kind::Int},
    {"Remote_RuleOpenAD2", Kind::Int},
    {"Time_ROpenAd", Kind::Int},
    {"Remote_InterRule", Kind::Text},
    {"Remote_InterRule2", Kind::Text},
    {"Remote_NewLogicAd", Kind::Int},
    {"Remote_Kitchen", Kind::Int},
    {"Remote_ShareSpin", Kind::Int},
    {"Remote_TimeBeforeOpenAd", Kind::Float},
    {"Remote_TimeAdBreak", Kind::Float},
    {"Remote_TimePlayKitchen", Kind::Int},
    {"ShowAdsFirstPlay", Kind::Int},
    {"Remote_UseAdBreak", Kind::Int},
    {"Remote_Hint", Kind::Int},
    {"Remote_KitchenUX", Kind::Int},
    {"Remote_Daily", Kind::Int},
    {"Remote_Halloween", Kind::Int},
    {"Remote_Building", Kind::Int},
    {"TimeCoolDown", Kind::Text},
    {"Time_Angry", Kind::Int},
    {"Remote_ToHome", Kind::Int},
    {"Remote_FlowPet", Kind::Int},
    {"Remote_RemoveInter", Kind::Int},
    {"Remote_Noel", Kind::Int},
    {"Time_ShowBallon", Kind::Int},
    {"Time_ShowHomeGift", Kind::Int},
    {"Time_RemoveInter", Kind::Text},
    {"CollapBanner", Kind::Int},
};

// A failed parse stays an empty optional through the conversion, which is how the caller
// recognises it. Text cannot fail.
std::optional<Preferences::Value> Convert(const std::string& text, Kind kind) {
    if (kind == Kind::Int) return ParseInt(text);
    if (kind == Kind::Float) return ParseFloat(text);
    return text;
}

}  // namespace

bool StoreRemoteValues(const RemoteConfig& config) {
    for (const auto& [name, kind] : kRemoteKeys) {
        const std::string text = config.GetString(name);
        Log::Info("{}: {}", name, text);
        if (text.empty()) continue;

        const std::optional<Preferences::Value> value = Convert(text, kind);
        if (!value) {
            Log::Error("The remote value of {} is not a number; it and the later ones were not stored.", name);
            // Values set in earlier rounds are not rolled back, so false means a partial update,
            // not an untouched save.
            return false;
        }
        Service<Preferences>().Set(name, *value);
    }
    return true;
}

}  // namespace slurpkin
