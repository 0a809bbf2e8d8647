#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Event.h"

namespace slurpkin {

/// The game's texts by language, from `assets/ui/languages/<language>.table.yaml`. English until another is chosen.
/// Every language is set in the game's one font.
class Localization {
public:
    /// The entry in the present language, or `fallback` when it has none. A key's leading "/" is optional.
    static std::string Get(std::string_view key, std::string_view fallback = "");

    static const std::string& Language();
    /// Returns false, and changes nothing, when there is no table for that language.
    static bool SetLanguage(const std::string& language);

    static inline Event<> onLanguageChanged;

private:
    std::string language = "en";
};

}  // namespace slurpkin
