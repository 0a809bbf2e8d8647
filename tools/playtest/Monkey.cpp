/*
 * Plays the game at random by writing script lines and handing each to the player, so the lines
 * can be saved as a script when something throws. A step draws a habit, carries it out, pauses,
 * and then checks that no balance is negative and that the watch does not find the game stuck. The
 * places tapped, and those whose tap was followed by a change the watch saw, steer later choices.
 */
#include "playtest/Monkey.h"

#include <algorithm>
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

// More than any catalogue holds.
constexpr int kStockIds = 32;
constexpr int kRooms = 4;
constexpr int kHoursPerDay = 24;

// Script points count y down from the top, the reverse of screen points: on a screen 1920 high, y
// 1900 is written as 20.
std::string PointText(Vec2 point) {
    return fmt::format("{:.0f},{:.0f}", point.x, Screen::Size().y - point.y);
}

void RequireNotNegative(const char* what, int amount) {
    if (amount < 0) throw Failure(fmt::format("no negative {}", what), std::to_string(amount));
}

// The ids run past those in use, so the getters are asked about unknown items too and must bear
// it.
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

/// An object's place in the tree, told apart from siblings of the same name.
std::string PlaceOf(const GameObject& object) {
    const GameObject* parent = object.Parent();
    if (parent == nullptr) return {};
    // The root gives an empty text, so its first child `House` is `/House@0` and that one's third
    // child `Bed` is `/House@0/Bed@2`. The text can be kept after the object is gone, but it
    // changes when siblings shift.
    return fmt::format("{}/{}@{}", PlaceOf(*parent), object.name, object.SiblingIndex());
}

/// The buttons and the touchable things of the world, visible or not.
std::vector<const GameObject*> Tappables() {
    std::vector<const GameObject*> objects;
    for (const Button* button : Use<Scene>().FindAll<Button>()) objects.push_back(&button->Object());
    for (const Collider* collider : Physics::Colliders()) objects.push_back(&collider->Object());
    return objects;
}

std::optional<Vec2> ReachIfVisible(const GameObject& object) {
    return IsVisible(object) ? Finger::Reach(object) : std::nullopt;
}

}  // namespace

// The engine's seed comes from the same option; inverting it here gives the monkey a different one
// that still follows from the option.
Monkey::Monkey(Player& player) : player(player), game(player.GetGame()), chance(~game.GetOptions().seed) {}

void Monkey::Run(double seconds) {
    watch.Begin(OpenPanels(), game.Seconds());
    reached.insert(watch.Panels().begin(), watch.Panels().end());
    // Virtual seconds, looked at only between steps, so the last step may run well past the end.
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
    // Must equal the sum of the weights above. With a larger total the search could run off the
    // table; with a smaller one the last habits would lose their share.
    constexpr int kTotalWeight = 1000;
    constexpr std::array kPauses{0.0, 0.1, 0.2, 0.3, 0.5, 0.8, 1.2};

    // In the house with nothing open, a player now and then just watches the pet.
    constexpr float kWatchingThePet = 0.03f;

    if (watch.Panels().empty() && chance.Value() < kWatchingThePet) {
        PutDown();
    } else {
        // A draw of 830 drops to 70, then to 10, and falls below 0 at the third habit,
        // `TapAnywhere`.
        int draw = chance.Range(0, kTotalWeight);
        const Habit* habit = kHabits.data();
        while ((draw -= habit->weight) >= 0) ++habit;
        (this->*habit->act)();
    }
    Do(fmt::format("wait {}", OneOf(kPauses)));
    Watch();
}

void Monkey::Do(const std::string& line) {
    // Noted before it is played, so that a line that throws is the last one in the saved steps.
    steps.push_back(line);
    player.Play(Line::Parse(line));
}

void Monkey::Watch() {
    // A step can make the game quit. It must run again before the balances and panels are read.
    if (!game.IsRunning()) Do("start");
    RequireSoundBalances();
    if (watch.See(OpenPanels(), game.Seconds())) {
        reached.insert(watch.Panels().begin(), watch.Panels().end());
        // The tap just before a change is learnt as a way out, which `SomewhereTappable` then
        // mostly avoids.
        if (!lastTapped.empty()) waysOut.insert(lastTapped);
    }
    // Without this, a change during a later step that taps nothing would be credited to an old
    // tap.
    lastTapped.clear();
    // Looking at everything that can be tapped takes a while, so it waits until the judgement may come to need it.
    if (watch.IsRestless(game.Seconds())) watch.LookAt(TappablePlaces(), game.Seconds());
    if (const std::optional<std::string> stuck = watch.Judge(game.Seconds())) {
        throw Failure("a panel to open or close", *stuck);
    }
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

std::string Monkey::SomewhereTappable(bool tapping) {
    // Now and then a player goes for what it has never tried, such as a present that has just popped up.
    constexpr float kCuriosity = 0.25f;
    // A player mostly keeps at what has just opened, such as a level, rather than taking a way out that it has learnt.
    constexpr float kPatience = 0.75f;

    std::vector<const GameObject*> candidates = Tappables();
    const bool restless = watch.IsRestless(game.Seconds());
    // When restless, the monkey goes first for places the watch has not seen tapped. Otherwise it
    // does so a quarter of the time, for places not tapped in the whole run.
    if (restless || chance.Value() < kCuriosity) {
        std::vector<const GameObject*> untried = candidates;
        std::erase_if(untried, [&](const GameObject* object) {
            const std::string place = PlaceOf(*object);
            return restless ? watch.WasTapped(place) : everTapped.contains(place);
        });
        if (const std::optional<std::string> point = ReachOneOf(untried, tapping)) return *point;
    }
    // While restless, the learnt ways out are not avoided, as a way out may be just what is
    // needed.
    if (!restless && chance.Value() < kPatience) {
        std::vector<const GameObject*> staying = candidates;
        std::erase_if(staying, [this](const GameObject* object) { return waysOut.contains(PlaceOf(*object)); });
        if (const std::optional<std::string> point = ReachOneOf(staying, tapping)) return *point;
    }
    // `Anywhere` is evaluated even if a place was found, so it draws two numbers each time this
    // line runs. Calling it only when needed would change what a given seed plays.
    return ReachOneOf(candidates, tapping).value_or(Anywhere());
}

// Draws candidates until one can be reached, which spares hit tests on the rest. The list is a
// copy, so it can be used up.
std::optional<std::string> Monkey::ReachOneOf(std::vector<const GameObject*> candidates, bool tapping) {
    while (!candidates.empty()) {
        const GameObject* object = OneOf(candidates);
        if (const std::optional<Vec2> point = ReachIfVisible(*object)) {
            // The ends of a drag are not taps, so they are kept out of the tapped places and the
            // ways out.
            if (tapping) {
                lastTapped = PlaceOf(*object);
                watch.Tapped(lastTapped);
                everTapped.insert(lastTapped);
            }
            return PointText(*point);
        }
        // Removes each entry of the object, which may be listed more than once, for its button and
        // for its colliders.
        std::erase(candidates, object);
    }
    return std::nullopt;
}

std::set<std::string> Monkey::TappablePlaces() const {
    std::set<std::string> places;
    for (const GameObject* object : Tappables()) {
        if (ReachIfVisible(*object)) places.insert(PlaceOf(*object));
    }
    return places;
}

void Monkey::TapSomething() {
    Do("tap " + SomewhereTappable(true));
}

void Monkey::DoubleTap() {
    // The point is chosen once, so the second tap lands on the same spot even if the first has
    // changed what lies there.
    const std::string tap = "tap " + SomewhereTappable(true);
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

// Long enough for both of the house's timed gifts, which come one after the other while no panel is open.
void Monkey::PutDown() {
    constexpr double kSeconds = 90;
    Do(fmt::format("wait {}", kSeconds));
}

void Monkey::ChangeAds() {
    // Repeated entries act as weights: `rewarded` comes up 2 times in 6, and `complete` below 3
    // times in 7.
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
    // The seconds are written as 00, so the clock may land up to a minute short of the chosen
    // hours.
    Do(fmt::format("date {}-{:02}-{:02}T{:02}:{:02}:00", then.Year(), then.Month(), then.Day(), then.Hour(),
                   then.Minute()));
}

void Monkey::Pause() {
    Do("background");
    // The engine is paused meanwhile, so the game comes back to a clock that is 3 to 12 seconds
    // further on.
    Linger();
    Do("foreground");
}

void Monkey::Restart() {
    Do(OneOf(std::array{"quit", "kill"}));
    // Moved between the end and the start, the clock makes the game wake at another time than it
    // was left.
    if (chance.Value() < 0.5f) JumpClock();
    Do("start");
}

void Monkey::Tilt() {
    const Vec2 down = chance.InsideUnitCircle();
    Do(fmt::format("tilt {:.2f} {:.2f} 0", down.x, down.y));
}

}  // namespace slurpkin::playtest
