/*
 * Looks each script line up in one table, checks its argument count and whether it needs a running
 * game, then hands it to a handler. Some handlers act, by changing the game's services or sending
 * it input. Others check: they give `Await` a description and a function that returns nothing when
 * the expectation holds, and otherwise what was found instead. A badly written line ends in
 * `BadScript`, an unmet expectation in `Failure`. Press, move and release are separate lines that
 * work on the one `finger` the player keeps between them.
 */
#include "playtest/Player.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include <fmt/format.h>

#include "core/wallet/CoinManager.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Input.h"
#include "engine/scene/Random.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Text.h"
#include "platform/ShareFolder.h"
#include "playtest/Inspect.h"
#include "playtest/Monkey.h"
#include "playtest/Open.h"
#include "playtest/Target.h"

namespace slurpkin::playtest {
namespace {

using Amiss = std::optional<std::string>;

// A saved float is widened to double before it is compared: 0.1 comes back as about 0.1000000015,
// which would not equal the 0.1 parsed from the script. Whole numbers lie 1 apart, so this cannot
// make two of them match.
constexpr double kFloatTolerance = 1e-4;

/// The position of a word among its choices.
size_t Choice(const Word& word, std::initializer_list<std::string_view> choices) {
    const auto* found = std::ranges::find(choices, word.text);
    if (found == choices.end())
        throw BadScript(fmt::format("'{}' is none of: {}", word.text, fmt::join(choices, ", ")));
    return static_cast<size_t>(found - choices.begin());
}

// The spelling picks the type that is saved: `"5"` is a string, `5.0` a float and `5` an int. An
// unquoted word that is no number throws `BadScript`.
Preferences::Value ValueOf(const Word& word) {
    if (word.quoted) return word.text;
    if (word.text.find('.') != std::string::npos) return static_cast<float>(word.AsNumber());
    return word.AsInt();
}

// Strings are shown in quotes, as a script writes them, so a failure message tells the string "5"
// from the number 5.
std::string Show(const Preferences::Value* value) {
    if (value == nullptr) return "none";
    if (const auto* text = std::get_if<std::string>(value)) return fmt::format("\"{}\"", *text);
    return std::visit([](const auto& number) { return fmt::format("{}", number); }, *value);
}

// Compares a saved value, null if there is none, with the word a script expects. Unquoted `none`
// and `any` ask only whether the key exists; in quotes they are ordinary strings. Types must
// agree, so the string "5" does not match an unquoted 5.
bool Holds(const Preferences::Value* value, const Word& wanted) {
    if (!wanted.quoted && wanted.text == "none") return value == nullptr;
    if (!wanted.quoted && wanted.text == "any") return value != nullptr;
    if (value == nullptr) return false;
    if (const auto* text = std::get_if<std::string>(value)) return wanted.quoted && *text == wanted.text;
    if (wanted.quoted) return false;

    const double number = std::holds_alternative<int>(*value) ? std::get<int>(*value) : double{std::get<float>(*value)};
    // A range includes both ends: for `5..10` the dots are at 1, so low is 5 and high is 10. The
    // search is for two dots, so `1.5` stays a single number, and low and high are then the same.
    const size_t dots = wanted.text.find("..");
    const double low = Word{wanted.text.substr(0, dots)}.AsNumber();
    const double high = dots == std::string::npos ? low : Word{wanted.text.substr(dots + 2)}.AsNumber();
    return number >= low - kFloatTolerance && number <= high + kFloatTolerance;
}

// For commands whose first argument names a thing on the screen. Only the text is used, so quotes
// serve just to keep blanks in it.
Target TargetOf(const Line& line) {
    return Target(line.Argument(0).text);
}

}  // namespace

// One row of the command table. Both argument limits are inclusive and leave out the command word
// itself. `Running` rows are refused while the game is not running, so their handlers may count on
// it; `Always` rows can also prepare the services before `start`.
struct Player::Command {
    enum class When { Always, Running };

    std::string_view name;
    size_t fewestArguments;
    size_t mostArguments;
    When when;
    std::function<void(Player&, const Line&)> play;
};

// Needs a line with at least one word, since `Command()` takes the front of the list; `ReadScript`
// drops empty lines for this reason.
const Player::Command& Player::Lookup(const Line& line) {
    using enum Command::When;
    // Built on the first call and not changed afterwards, so the returned reference stays valid,
    // also while one command plays further lines. A new command needs a row here, and its handler
    // may read only as many arguments as the row's lower limit ensures, unless it checks the count
    // as `Remote` does.
    static const std::vector<Command> kCommands = {
        {"set", 2, 2, Always, &Player::Set},
        {"remote", 1, 2, Always, &Player::Remote},
        {"date", 1, 1, Always, &Player::Date},
        {"network", 1, 1, Always, &Player::Network},
        {"ads", 2, 2, Always, &Player::Ads},
        {"consent", 1, 1, Always, &Player::Consent},
        {"share", 1, 1, Always, &Player::Share},
        {"start", 0, 0, Always, [](Player& p, const Line&) { p.game.Start(); }},
        {"quit", 0, 0, Running, [](Player& p, const Line&) { p.game.Quit(); }},
        {"kill", 0, 0, Running, [](Player& p, const Line&) { p.game.Kill(); }},
        {"background", 0, 0, Running, [](Player& p, const Line&) { p.game.SetInBackground(true); }},
        {"foreground", 0, 0, Running, [](Player& p, const Line&) { p.game.SetInBackground(false); }},
        {"wait", 1, 1, Always, [](Player& p, const Line& l) { p.game.Wait(l.Argument(0).AsNumber()); }},
        {"tap", 1, 1, Running, [](Player& p, const Line& l) { p.finger.Tap(TargetOf(l)); }},
        {"press", 1, 1, Running, [](Player& p, const Line& l) { p.finger.Press(TargetOf(l)); }},
        {"move", 2, 2, Running, [](Player& p, const Line& l) { p.finger.Move(TargetOf(l), l.Argument(1).AsNumber()); }},
        {"release", 0, 0, Running, [](Player& p, const Line&) { p.finger.Release(); }},
        {"tilt", 3, 3, Running, &Player::Tilt},
        {"key", 2, 2, Running, &Player::Key},
        {"seed", 1, 1, Running,
         [](Player&, const Line& l) { Random::Seed(static_cast<uint64_t>(l.Argument(0).AsNumber())); }},
        {"see", 1, 1, Running, &Player::See},
        {"gone", 1, 1, Running, &Player::Gone},
        {"text", 2, 2, Running, &Player::ReadsText},
        {"saved", 2, 2, Always, &Player::Saved},
        {"picture", 2, 2, Always, &Player::SavedPicture},
        {"loaded", 2, 2, Running, &Player::Loaded},
        {"event", 1, 1, Always, &Player::Event},
        {"no-event", 1, 1, Always, &Player::NoEvent},
        {"animation", 3, 3, Running, &Player::Animation},
        {"monkey", 1, 1, Running, [](Player& p, const Line& l) { Monkey(p).Run(l.Argument(0).AsNumber()); }},
        {"open", 1, 1, Running, [](Player&, const Line& l) { Open(l.Argument(0).text); }},
        {"shot", 1, 1, Running, [](Player& p, const Line& l) { p.game.Shoot(l.Argument(0).text); }},
        {"tree", 0, 0, Running, [](Player&, const Line&) { fmt::print("{}", DescribeTree()); }},
    };
    const auto command = std::ranges::find(kCommands, line.Command(), &Command::name);
    if (command == kCommands.end()) throw BadScript(fmt::format("there is no command '{}'", line.Command()));
    if (line.ArgumentCount() < command->fewestArguments || line.ArgumentCount() > command->mostArguments) {
        throw BadScript(fmt::format("'{}' takes {} argument(s)", command->name, command->mostArguments));
    }
    return *command;
}

// Covers the name and the argument count only. A wrong value, as in `wait soon`, is found when the
// line is played and its handler parses the word.
void Player::Validate(const Line& line) {
    Lookup(line);
}

void Player::Play(const Line& line) {
    const Command& command = Lookup(line);
    // Checked at each line rather than in `Validate`, because whether the game runs depends on the
    // lines played before.
    if (command.when == Command::When::Running && !game.IsRunning()) throw BadScript("the game is not running");
    command.play(*this, line);
}

// Before `start` this only prepares the save; with the game running, it also refreshes the
// counters if the wallet exists.
void Player::Set(const Line& line) {
    Preferences& save = *game.Services().preferences;
    save.Set(line.Argument(0).text, ValueOf(line.Argument(1)));
    save.Commit();
    // The game changes a balance only through the wallet, which shows it at once. This write comes from outside, so
    // the counters are told, as they would be by the wallet.
    if (game.IsRunning() && CoinManager::Instance) CoinManager::Instance->UpdateText();
}

// Two arguments set one value by its key, kept as text. A single argument must be the word
// `shipped`, which serves the whole configuration file instead.
void Player::Remote(const Line& line) {
    if (line.ArgumentCount() == 2) {
        game.Services().remote.values[line.Argument(0).text] = line.Argument(1).text;
    } else {
        // Called only to reject other words; with one choice, the position says nothing.
        Choice(line.Argument(0), {"shipped"});
        game.Services().remote.Serve(ShareFolder() + "/config/remote.json");
    }
}

void Player::Date(const Line& line) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const char* text = line.Argument(0).text.c_str();
    // All six fields must be read: `2026-03-11` alone yields three and is refused.
    if (std::sscanf(text, "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second) != 6) {
        throw BadScript("a date is written like 2026-03-11T09:00:00");
    }
    game.Services().clock.Set(DateTime(year, month, day, hour, minute, second));
}

void Player::Network(const Line& line) {
    game.Services().network.online = Choice(line.Argument(0), {"on", "off"}) == 0;
}

// The choices stand in the order of the enums.
void Player::Ads(const Line& line) {
    // Both words are looked up before anything is stored, so a misspelt outcome leaves the ad
    // settings as they were.
    const size_t kind = Choice(line.Argument(0), {"rewarded", "interstitial", "open", "banner", "native"});
    const size_t outcome = Choice(line.Argument(1), {"manual", "complete", "skip", "nofill", "fail"});
    game.Services().ads[static_cast<AdScript::Kind>(kind)] = static_cast<AdScript::Outcome>(outcome);
}

void Player::Consent(const Line& line) {
    // The position becomes the enum value here and in `Share` too, so a new outcome must take the
    // same place in both lists.
    const size_t outcome = Choice(line.Argument(0), {"manual", "accept", "decline", "error"});
    game.Services().ads.consent = static_cast<AdScript::ConsentOutcome>(outcome);
}

void Player::Share(const Line& line) {
    const size_t outcome = Choice(line.Argument(0), {"manual", "done", "cancel"});
    game.Services().ads.share = static_cast<AdScript::ShareOutcome>(outcome);
}

void Player::Tilt(const Line& line) {
    Input::SetAcceleration(Vec3(line.Argument(0).AsNumber(), line.Argument(1).AsNumber(), line.Argument(2).AsNumber()));
}

void Player::Key(const Line& line) {
    // Space is the only key there is; any other name throws before the input is touched.
    Choice(line.Argument(0), {"space"});
    Input::HoldSpace(Choice(line.Argument(1), {"up", "down"}) == 1);
}

void Player::See(const Line& line) {
    const Target target = TargetOf(line);
    // `Find` runs inside the check, so that each call looks at the scene as it is then and holds
    // no pointer to an object that may since have gone.
    game.Await("to see " + target.Text(), [&] { return target.Find() != nullptr ? Amiss() : "none visible"; });
}

void Player::Gone(const Line& line) {
    const Target target = TargetOf(line);
    // The path of the object still found goes into the failure, which helps when the target
    // matches something unexpected.
    game.Await(target.Text() + " to be gone", [&] {
        const GameObject* object = target.Find();
        return object == nullptr ? Amiss() : object->Path();
    });
}

void Player::ReadsText(const Line& line) {
    const Target target = TargetOf(line);
    const std::string& wanted = line.Argument(1).text;
    // The return type is written out because the returns differ in type, a literal and an
    // optional, and could not be deduced. A missing object and an object without a label give the
    // same answer.
    game.Await(fmt::format("{} to read \"{}\"", target.Text(), wanted), [&]() -> Amiss {
        const GameObject* object = target.Find();
        const Text* label = object != nullptr ? object->GetInChildren<Text>() : nullptr;
        if (label == nullptr) return "no visible label";
        return label->GetText() == wanted ? Amiss() : fmt::format("\"{}\"", label->GetText());
    });
}

void Player::Saved(const Line& line) {
    const std::string& key = line.Argument(0).text;
    game.Await(fmt::format("{} saved as {}", key, line.Argument(1).text), [&] {
        const Preferences::Value* value = game.Services().preferences->Find(key);
        return Holds(value, line.Argument(1)) ? Amiss() : Show(value);
    });
}

namespace {

/// What a picture file holds, as its size, or why it holds none. A picture of one colour is no picture.
Amiss LookAtPicture(const std::string& path, const std::string& wantedSize) {
    if (!std::filesystem::exists(path)) return "no such file";
    Picture picture;
    // A file that cannot be decoded becomes a finding like a wrong size, instead of an exception
    // that would escape through `Await`.
    try {
        picture = Picture::LoadPng(path);
    } catch (const std::exception& error) {
        return fmt::format("no PNG: {}", error.what());
    }
    std::string size = fmt::format("{}x{}", picture.Width(), picture.Height());
    if (size != wantedSize) return size;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // One pixel unlike the top left one is enough to accept the picture. A 1x1 picture has
            // none to differ, so it is reported as of one colour.
            if (picture.At(x, y) != picture.At(0, 0)) return Amiss();
        }
    }
    return size + " of one colour";
}

}  // namespace

void Player::SavedPicture(const Line& line) {
    const std::string& name = line.Argument(0).text;
    const std::string& size = line.Argument(1).text;
    const std::string path = (std::filesystem::path(game.Services().pictures.pictures) / name).string();
    game.Await(fmt::format("a picture of {} saved as {}", size, name), [&] { return LookAtPicture(path, size); });
}

// The count must match exactly, so 0 checks that no page of the sheet is held.
void Player::Loaded(const Line& line) {
    const std::string& sheet = line.Argument(0).text;
    const int wanted = line.Argument(1).AsInt();
    game.Await(fmt::format("{} pages of {} held", wanted, sheet), [&]() -> Amiss {
        const int held = SpriteLibrary::Get().LoadedPageCount(sheet);
        return held == wanted ? Amiss() : fmt::format("{}", held);
    });
}

void Player::Animation(const Line& line) {
    const Target target = TargetOf(line);
    const int track = line.Argument(1).AsInt();
    const std::string& wanted = line.Argument(2).text;
    game.Await(fmt::format("{} to play \"{}\"", target.Text(), wanted), [&]() -> Amiss {
        const GameObject* object = target.Find();
        const Skeleton* skeleton = object != nullptr ? object->GetInChildren<Skeleton>() : nullptr;
        if (skeleton == nullptr) return "no visible skeleton";
        const std::string& playing = skeleton->CurrentAnimation(track);
        return playing == wanted ? Amiss() : fmt::format("\"{}\"", playing);
    });
}

// Any count above zero will do, so an event reported several times passes as well.
void Player::Event(const Line& line) {
    const std::string& name = line.Argument(0).text;
    game.Await("the event " + name, [&] { return game.Services().reports.Count(name) > 0 ? Amiss() : "none"; });
}

// Judged once, at this moment, without `Await`: absence holds from the start, so waiting for it
// would prove nothing. A script that means to rule out a late event needs a `wait` before this
// line.
void Player::NoEvent(const Line& line) {
    const int count = game.Services().reports.Count(line.Argument(0).text);
    if (count > 0) throw Failure("no event " + line.Argument(0).text, std::to_string(count));
}

}  // namespace slurpkin::playtest
