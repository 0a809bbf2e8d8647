// A save as the game finds it at start, however it was damaged: every value that a start and the home screen read is
// read through the game's own accessors, and what they hand on to the pet, the ads, the calendar and the wheels must
// stay in its range. A value written through an accessor must read back as written.

#include "Readers.h"
#include "SavedValues.h"

namespace slurpkin::fuzz {
namespace {

/// Every int and float of the save, written again through an accessor, reads back as written.
void WriteBack(const MemoryPreferences::Values& values) {
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value)) {
            PrefInfo::SetCoin(*number);
            Require(PrefInfo::GetCoin() == *number, "{} coins read back as {}", *number, PrefInfo::GetCoin());
            PrefInfo::SetLevelStar(3, GameMode::Mode1, *number);
            Require(PrefInfo::GetLevelStar(3, GameMode::Mode1) >= *number, "a star count was lowered");
        } else if (const float* real = std::get_if<float>(&value); real && !std::isnan(*real)) {
            PrefInfo::SetEmoBuilding(2, *real);
            Require(PrefInfo::EmoBuilding(2) == std::clamp(*real, 0.0f, kFullNeed), "need {} read back as {}", *real,
                    PrefInfo::EmoBuilding(2));
        } else if (const std::string* text = std::get_if<std::string>(&value)) {
            PrefInfo::SetName(*text);
            Require(PrefInfo::GetName() == *text, "a name read back otherwise");
            if (const auto date = DateTime::Parse(*text)) {
                PrefInfo::SetLastSpinTime(*date);
                Require(PrefInfo::GetLastSpinTime() == *date, "{} read back as {}", *text,
                        PrefInfo::GetLastSpinTime().ToString());
            }
        }
    }
}

}  // namespace
}  // namespace slurpkin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace slurpkin;
    using namespace slurpkin::fuzz;

    World world;
    Fill(world.preferences, AsText(data, size));
    const MemoryPreferences::Values saved = world.preferences.All();

    ReadAsTheGameDoes();
    WriteBack(saved);
    return 0;
}
