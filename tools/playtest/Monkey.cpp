#include "playtest/Monkey.h"

#include <array>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "core/saved/PrefInfo.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Use.h"
#include "engine/ui/Button.h"
#include "playtest/Inspect.h"
#include "playtest/Player.h"
#include "playtest/Target.h"

namespace slurpkin::playtest {
namespace {

constexpr double kStuckSeconds = 120;
// More than any catalogue holds.
constexpr int kStockIds = 32;
constexpr int kRooms = 4;
constexpr int kHoursPerDay = 24;

std::string PointText(Vec2 point) {
    return fmt::format("{:.0f},{:.0f}", point.x, Screen::Size().y - point.y);
}

void RequireNotNegative(const char* what, int amount) {
    if (amount < 0) throw Failure(fmt::format("no negative {}", what), std::to_string(amount));
}

void RequireSoundBalances() {
    RequireNotNegative("coins", PrefInfo::GetCoin());
    RequireNotNegative("tickets", PrefInfo::GetGem());
    RequireNotNegative("gems", PrefInfo::TotalHint());
    for (int id = 0; id < kStockIds; ++id) {
        for (const int kind : {0, 1}) RequireNotNegative("stock", PrefInfo::GetAmountItem(kind, id));
        for (int room = 0; room < kRooms; ++room) RequireNotNegative("free uses", PrefInfo::GetFreeUseItem(room, id));
        RequireNotNegative("potions", PrefInfo::GetAmountFoodEnergy(id));
    }
}

}  // namespace

Monkey::Monkey(Player& player) : player(player), game(player.GetGame()), chance(~game.GetOptions().seed) {}

void Monkey::Run(double seconds) {
    lastChange = game.Seconds();
    const double end = game.Seconds() + seconds;
    try {
        while (game.Seconds() < end) Step();
    } catch (const std::exception&) {
        SaveSteps();
        throw;
    }
    fmt::print("the monkey reached: {}\n", fmt::join(reached, " "));
}

void Monkey::Step() {
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    constexpr auto kHabits = std::to_array<Habit>({
        {760, &Monkey::TapSomething},
        {60, &Monkey::DoubleTap},
        {40, &Monkey::TapAnywhere},
        {80, &Monkey::Drag},
        {22, &Monkey::Linger},
        {16, &Monkey::ChangeAds},
        {8, &Monkey::ChangeNetwork},
        {4, &Monkey::JumpClock},
        {5, &Monkey::Pause},
        {2, &Monkey::Restart},
        {3, &Monkey::Tilt},
    });
    constexpr int kTotalWeight = 1000;
    constexpr std::array kPauses{0.0, 0.1, 0.2, 0.3, 0.5, 0.8, 1.2};

    int draw = chance.Range(0, kTotalWeight);
    const Habit* habit = kHabits.data();
    while ((draw -= habit->weight) >= 0) ++habit;
    (this->*habit->act)();
    Do(fmt::format("wait {}", OneOf(kPauses)));
    Watch();
}

void Monkey::Do(const std::string& line) {
    steps.push_back(line);
    player.Play(Line::Parse(line));
}

void Monkey::Watch() {
    if (!game.IsRunning()) Do("start");
    RequireSoundBalances();
    if (std::vector<std::string> now = OpenPanels(); now != openPanels) {
        openPanels = std::move(now);
        reached.insert(openPanels.begin(), openPanels.end());
        lastChange = game.Seconds();
    }
    if (game.Seconds() - lastChange > kStuckSeconds) throw Failure("a panel to open or close", "the game stuck");
}

void Monkey::SaveSteps() const {
    const Game::Options& options = game.GetOptions();
    std::filesystem::create_directories(options.outFolder);
    const std::string path = fmt::format("{}/monkey-{}.play", options.outFolder, options.seed);
    std::ofstream(path) << fmt::format("{}\n", fmt::join(steps, "\n"));
    fmt::print(stderr, "the monkey's steps, to put in place of its line (with --seed {}): {}\n", options.seed, path);
}

std::string Monkey::Anywhere() {
    return PointText(Screen::Size() * Vec2{chance.Value(), chance.Value()});
}

std::string Monkey::SomewhereTappable() {
    std::vector<const GameObject*> candidates;
    for (const Button* button : Use<Scene>().FindAll<Button>()) candidates.push_back(&button->Object());
    for (const Collider* collider : Physics::Colliders()) candidates.push_back(&collider->Object());
    while (!candidates.empty()) {
        const GameObject* object = OneOf(candidates);
        if (const std::optional<Vec2> point = IsVisible(*object) ? Finger::Reach(*object) : std::nullopt)
            return PointText(*point);
        std::erase(candidates, object);
    }
    return Anywhere();
}

void Monkey::TapSomething() {
    Do("tap " + SomewhereTappable());
}

void Monkey::DoubleTap() {
    const std::string tap = "tap " + SomewhereTappable();
    Do(tap);
    Do(tap);
}

void Monkey::TapAnywhere() {
    Do("tap " + Anywhere());
}

void Monkey::Drag() {
    constexpr std::array kSeconds{0.1, 0.4, 1.0};
    Do("press " + SomewhereTappable());
    for (int strokes = chance.Range(1, 4); strokes > 0; --strokes) {
        const std::string to = chance.Value() < 0.5f ? SomewhereTappable() : Anywhere();
        Do(fmt::format("move {} {}", to, OneOf(kSeconds)));
    }
    Do("release");
}

void Monkey::Linger() {
    constexpr std::array kSeconds{3, 6, 12};
    Do(fmt::format("wait {}", OneOf(kSeconds)));
}

void Monkey::ChangeAds() {
    const char* kind = OneOf(std::array{"rewarded", "rewarded", "interstitial", "open", "banner", "native"});
    const char* outcome = OneOf(std::array{"complete", "complete", "complete", "skip", "nofill", "fail", "manual"});
    Do(fmt::format("ads {} {}", kind, outcome));
}

void Monkey::ChangeNetwork() {
    Do(OneOf(std::array{"network on", "network on", "network on", "network off"}));
}

void Monkey::JumpClock() {
    constexpr std::array kHours{
        1, 5, kHoursPerDay, kHoursPerDay, 3 * kHoursPerDay, 31 * kHoursPerDay, -1, -kHoursPerDay};
    const DateTime then = Now().AddHours(OneOf(kHours));
    Do(fmt::format("date {}-{:02}-{:02}T{:02}:{:02}:00", then.Year(), then.Month(), then.Day(), then.Hour(),
                   then.Minute()));
}

void Monkey::Pause() {
    Do("background");
    Linger();
    Do("foreground");
}

void Monkey::Restart() {
    Do(OneOf(std::array{"quit", "kill"}));
    if (chance.Value() < 0.5f) JumpClock();
    Do("start");
}

void Monkey::Tilt() {
    const Vec2 down = chance.InsideUnitCircle();
    Do(fmt::format("tilt {:.2f} {:.2f} 0", down.x, down.y));
}

}  // namespace slurpkin::playtest
