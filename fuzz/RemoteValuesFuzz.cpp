// The remote answer, as the fetch delivers it: the document is parsed, copied into the save, and read back by the ad
// rules, the pet's drain and anger times, and every switch that the game takes from it.

#include <array>
#include <set>
#include <variant>

#include "Readers.h"
#include "core/services/NumberText.h"
#include "core/services/RemoteValues.h"
#include "platform/Preferences.h"
#include "platform/builtin/JsonRemoteConfig.h"

namespace slurpkin::fuzz {
namespace {

/// Stands for the value that an earlier fetch stored. It parses as every kind, so its stored type tells the kind.
constexpr std::string_view kEarlierText = "7";

/// Hands the document over at once, as a fetch that has arrived.
class Delivered final : public RemoteSource {
public:
    explicit Delivered(std::string document) : document(std::move(document)) {}
    void Read(Deliver deliver) override { deliver(document); }

private:
    std::string document;
};

/// Answers every key with the same text, and notes which keys the game asks for.
class Asked final : public RemoteConfig {
public:
    Answer<DependencyStatus> CheckDependencies() override { return Answer<DependencyStatus>::Given({}); }
    Answer<FetchStatus> Fetch(TimeSpan) override { return Answer<FetchStatus>::Given(FetchStatus::Success); }
    Answer<bool> Activate() override { return Answer<bool>::Given(true); }
    std::string GetString(std::string_view key) const override {
        keys.emplace(key);
        return std::string(kEarlierText);
    }

    mutable std::set<std::string, std::less<>> keys;
};

/// The value that the text stands for, in the kind of the stored one.
std::optional<Preferences::Value> Converted(const std::string& text, const Preferences::Value& kind) {
    if (std::holds_alternative<int>(kind)) {
        if (const auto number = ParseInt(text)) return *number;
        return std::nullopt;
    }
    if (std::holds_alternative<float>(kind)) {
        if (const auto number = ParseFloat(text)) return *number;
        return std::nullopt;
    }
    return text;
}

void CheckParsing(const std::string& document) {
    const auto values = JsonRemoteConfig::Parse(document);
    if (!values) return;
    Require(JsonRemoteConfig::Parse(JsonRemoteConfig::Write(*values)) == values,
            "the parsed values do not survive being written and parsed again");
}

/// Every key that the fetch copies holds its earlier value, or the new one in the same kind; and the copying stops
/// only at a value that does not parse.
void CheckStoring(const RemoteConfig& config, const MemoryPreferences::Values& earlier, bool storedAll) {
    bool refused = false;
    for (const auto& [key, before] : earlier) {
        const std::string text = config.GetString(key);
        const Preferences::Value& now = *Service<Preferences>().Find(key);
        const auto converted = Converted(text, before);
        refused |= !text.empty() && !converted;
        Require(now.index() == before.index(), "{} changed its kind", key);
        if (text.empty()) Require(now == before, "{} lost its value to an empty one", key);
        if (storedAll && converted && !text.empty()) Require(now == *converted, "{} was not stored as {}", key, text);
        if (now != before) Require(converted && now == *converted, "{} holds neither its old value nor {}", key, text);
    }
    Require(storedAll != refused, "the copying {} though {}", storedAll ? "went through" : "stopped",
            refused ? "a value does not parse" : "every value parses");
}

void CheckRuleTables() {
    AdRuleTables tables;
    if (!tables.Load()) return;
    for (const auto* list :
         {&tables.adSetting_level_list, &tables.adSetting_play_list, &tables.adSetting_time_normal_list,
          &tables.ad_session, &tables.interCount, &tables.interCount2, &tables.OpenAd_list}) {
        Require(!list->empty(), "a rule table that loaded is empty");
    }
}

/// The drain over a day away, an hour, no time, and a clock set back.
void CheckNeeds() {
    for (int need = 0; need < kNeeds; ++need) {
        Require(DrainSeconds(need) > 0, "need {} drains in {} s", need, DrainSeconds(need));
        PrefInfo::SetEmoBuilding(need, kFullNeed / 2);
    }
    for (const double away : {86400.0, 3600.0, 0.0, -3600.0}) {
        for (const int whole : ApplyDrain(away)) Require(whole >= 0 && whole <= kFullNeed, "a need became {}", whole);
    }
}

/// The anger lasts the remote time from now, and the save gives back the moment it ends.
void CheckAnger() {
    const DateTime ends = Now().AddSeconds(PrefInfo::GetCoolDownAngryTime());
    PrefInfo::SetAngryTime(ends);
    Require(PrefInfo::hasAngryTime() && PrefInfo::GetAngryTime() == ends, "the anger's end {} was not kept",
            ends.ToString());
}

void ReadSwitches() {
    const std::array switches = {
        PrefInfo::isUsingKitchen(),
        PrefInfo::isUsingNativeAds(),
        PrefInfo::ShowOpenAdinAd(),
        PrefInfo::isUsingSpinShare(),
        PrefInfo::useAdbreak(),
        PrefInfo::usingInterFirstPlay(),
        PrefInfo::usingHint(),
        PrefInfo::usingNewUX(),
        PrefInfo::usingDailyChallenge(),
        PrefInfo::isHalloween(),
        PrefInfo::isNoel(),
        PrefInfo::isRemoteToHome(),
        PrefInfo::isNewPetFlow(),
        PrefInfo::IsRemoteRemoveInter(),
        PrefInfo::hasRemoteBuilding(),
    };
    (void)switches;
    (void)PrefInfo::GetTimeShowOpenAd();
    (void)PrefInfo::GetRemoteRequirePlayKitchen();
    (void)PrefInfo::GetTimeWaitBallon();
    (void)PrefInfo::GetTimeWaitGift();
}

}  // namespace
}  // namespace slurpkin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace slurpkin;
    using namespace slurpkin::fuzz;

    World world;
    const std::string document(AsText(data, size));
    CheckParsing(document);

    // An earlier fetch stored every key, each in its own kind.
    Asked earlierFetch;
    Require(StoreRemoteValues(earlierFetch), "the earlier values were refused");
    const MemoryPreferences::Values earlier = world.preferences.All();
    Require(earlier.size() == earlierFetch.keys.size(), "the fetch stored keys it did not ask for");

    Delivered source(document);
    JsonRemoteConfig config(source);
    if (config.Fetch(TimeSpan()).ValueOr(FetchStatus::Pending) == FetchStatus::Success) {
        config.Activate();
        CheckStoring(config, earlier, StoreRemoteValues(config));
    }

    CheckRuleTables();
    CheckNeeds();
    CheckAnger();
    ReadSwitches();
    return 0;
}
