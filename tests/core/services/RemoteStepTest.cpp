/*
 * Tests the step that fetches remote values when the game starts, and what depends on it: stored
 * switches, logged events and seasonal pictures. The step checks the dependencies, fetches,
 * activates and then stores the values key by key in the preferences. However it ends,
 * isLoadedFirebase is set, so that flag tells that the step is over and not that it succeeded.
 */
#include "core/saved/PrefInfo.h"
#include "core/services/NumberText.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "platform/builtin/SettingsFile.h"
#include "support/HubTest.h"

namespace slurpkin {
namespace {

/// A service whose answers the test gives by hand.
class SlowRemoteConfig final : public RemoteConfig {
public:
    Answer<DependencyStatus> CheckDependencies() override { return dependencies; }
    Answer<FetchStatus> Fetch(TimeSpan) override { return fetch; }
    Answer<bool> Activate() override { return activation; }
    std::string GetString(std::string_view key) const override {
        // Empty until the activation is done, so a step that reads too early finds nothing to
        // store.
        return activation.IsDone() && key == "Remote_Daily" ? "1" : "";
    }

    // The methods return copies of these that share their state, so an answer given after the hub
    // has asked still reaches it.
    Answer<DependencyStatus> dependencies;
    Answer<FetchStatus> fetch;
    Answer<bool> activation;
    Provided<RemoteConfig> provided{*this};
};

using RemoteStepTest = HubTest;

TEST(NumberText, ReadsOnlyWholeLists) {
    EXPECT_EQ(ParseIntList(" 3, -15 ,+35"), (std::vector{3, -15, 35}));
    // One bad item rejects the whole list, and an empty text isn't a list. The last entry is one
    // more than a 32-bit int can hold.
    for (const char* text : {"", " ", ",", "1,", "1,,2", "1.5", "0x10", "+-1", "two", "2147483648"})
        EXPECT_FALSE(ParseIntList(text)) << text;
    // A comma is no decimal point here, and 1e99 is beyond the range of a float.
    for (const char* text : {"2,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST_F(RemoteStepTest, StoresEachValueAsItsTypeAndKeepsWhatIsNotSent) {
    // Saved before the step, which then receives an empty text for the same key; the 1 must
    // survive.
    Prefs::SetInt("Remote_Kitchen", 1);
    services.remote.values = {{"Remote_TimeAdBreak", "2.5"},
                              {"Time_Angry", "90"},
                              {"Remote_Kitchen", ""},
                              {"TimeCoolDown", "7,8,9"},
                              {"Coin", "999"}};
    Boot();
    EXPECT_EQ(Prefs::GetFloat("Remote_TimeAdBreak"), 2.5f);
    EXPECT_EQ(PrefInfo::GetCoolDownAngryTime(), 90);
    EXPECT_TRUE(PrefInfo::isUsingKitchen());
    // The list is spread over numbered keys from 0, so 7, 8 and 9 fill 0 to 2 and there is no key
    // 3.
    EXPECT_EQ(PrefInfo::GetCoolDownEmo(2), 9);
    EXPECT_FALSE(Prefs::HasKey("CoolDownEmo3"));
    // Only keys that the step knows are stored, so a remote value can't overwrite the player's
    // coins.
    EXPECT_FALSE(Prefs::HasKey("Coin"));
    EXPECT_TRUE(Rules().isLoadedFirebase);
}

TEST_F(RemoteStepTest, ABadNumberStopsTheLaterKeys) {
    services.remote.values = {{"Remote_Hint", "1"}, {"Remote_Daily", "yes"}, {"Remote_Noel", "1"}};
    Boot();
    // The keys are stored in a fixed order. The hint comes before the bad value and is kept; the
    // one for isNoel comes after it and is never reached.
    EXPECT_TRUE(PrefInfo::usingHint());
    EXPECT_FALSE(PrefInfo::isNoel());
    EXPECT_FALSE(FireBaseManager::Instance->isDone);
    EXPECT_TRUE(Rules().isLoadedFirebase);
}

TEST_F(RemoteStepTest, EveryOutcomeEndsTheStepAndOnlySuccessStores) {
    const std::pair<DependencyStatus, FetchStatus> outcomes[] = {
        {DependencyStatus::UnavailableOther, FetchStatus::Success},
        {DependencyStatus::Available, FetchStatus::Failure},
        {DependencyStatus::Available, FetchStatus::Pending},
        {DependencyStatus::Available, FetchStatus::Success}};
    for (const auto& [dependencies, fetch] : outcomes) {
        Reinstall();
        // Has to exist before Boot, since the hub asks the service while it starts.
        const SlowRemoteConfig remote;
        Boot();
        EXPECT_FALSE(Rules().isLoadedFirebase);
        remote.dependencies.Give(dependencies);
        remote.fetch.Give(fetch);
        RunFrames(5);
        // Given in every round, so the service would hand out "1" for the daily challenge each
        // time. Only the step itself can keep it from being stored after a failure.
        remote.activation.Give(true);
        RunFrames(5);
        EXPECT_TRUE(Rules().isLoadedFirebase);
        EXPECT_EQ(PrefInfo::usingDailyChallenge(),
                  dependencies == DependencyStatus::Available && fetch == FetchStatus::Success);
    }
}

TEST_F(RemoteStepTest, EventsWaitASecondAndThenBrieflyForTheService) {
    services.reports.collecting = true;
    const SlowRemoteConfig remote;
    StartRemoteStep();
    FireBaseManager::LogEvent("unready");
    // The service isn't ready, so the event waits its second and then about four more: nothing at
    // 4.9 seconds, sent by 5.1 even so.
    Play(4.9f);
    EXPECT_EQ(services.reports.Count("unready"), 0);
    Play(0.2f);
    EXPECT_EQ(services.reports.Count("unready"), 1);

    // An interstitial holds the game's time, but not the events.
    Time::SetScale(0);
    FireBaseManager::LogEvent("during an ad");
    Play(5.1f);
    EXPECT_EQ(services.reports.Count("during an ad"), 1);
    Time::SetScale(1);

    remote.dependencies.Give(DependencyStatus::Available);
    FireBaseManager::LogLevel(7, GameMode::Mode2);
    // With the service ready, only the first second remains: nothing at 0.9, sent by 1.1. The
    // level is padded to three digits, so 7 in Mode2 becomes LEVEL_2_007.
    Play(0.9f);
    EXPECT_EQ(services.reports.Count("LEVEL_2_007"), 0);
    Play(0.2f);
    EXPECT_EQ(services.reports.Count("LEVEL_2_007"), 1);
}

TEST_F(RemoteStepTest, SeasonalPicturesFollowTheSwitches) {
    // Left without its closing braces, so that each Build below can either close it or add
    // waitForFirebase first.
    const std::string skins =
        "{Image: {sprite: ui/icons/coin}, SkinRemote: {replaceSkin: ui/icons/gem, replaceSkinNoel: ui/icons/gift";
    const Image& waiting = Build(skins + ", waitForFirebase: true}}").Require<Image>();
    Prefs::SetFlag("Remote_Halloween");
    EXPECT_EQ(Build(skins + "}}").Require<Image>().sprite.Name(), "gem");

    services.remote.values = {{"Remote_Noel", "1"}};
    Boot();
    // Both switches are on by now, and the picture for Noel wins over the one for Halloween.
    EXPECT_EQ(Build(skins + "}}").Require<Image>().sprite.Name(), "gift");
    // This picture was built before any switch was set. It changes only after the step and fades:
    // about a quarter of the way right after Boot, complete a second later.
    EXPECT_NEAR(waiting.blend, 0.25f, 0.1f);
    Play(1);
    EXPECT_EQ(waiting.blend, 1);
    EXPECT_EQ(waiting.blendSprite.Name(), "gift");
}

TEST_F(RemoteStepTest, ShippedSettingsNameNoHostAndShippedValuesAreAllStored) {
    const ServiceSettings shipped = LoadServiceSettings(ShareFolder() + "/config");
    EXPECT_FALSE(IsWebAddress(shipped.remoteConfig));
    EXPECT_EQ(shipped.pingHosts.front() + shipped.store + shipped.socialPage + shipped.socialDeepLink, "");

    services.remote.Serve(shipped.remoteConfig);
    Boot();
    // A shipped key that the step doesn't know, or a number it can't read, would be missing here;
    // a bad number would also take the later keys with it.
    for (const auto& [key, value] : services.remote.values) EXPECT_TRUE(Prefs::HasKey(key)) << key;
}

}  // namespace
}  // namespace slurpkin
