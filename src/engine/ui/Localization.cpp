/*
 * Looks texts up in the present language's table, fetched from the asset store at each call, and
 * announces a change of language.
 */
#include "engine/ui/Localization.h"

#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/scene/Use.h"

namespace slurpkin {
namespace {

std::string TableOf(const std::string& language) {
    return "ui/languages/" + language;
}

}  // namespace

std::string Localization::Get(std::string_view key, std::string_view fallback) {
    if (key.starts_with('/')) key.remove_prefix(1);
    const auto table = AssetStore::Current().Table(TableOf(Language()));
    const DataNode* entry = table->Find(key);
    return entry != nullptr ? entry->AsText() : std::string(fallback);
}

const std::string& Localization::Language() {
    return Use<Localization>().language;
}

bool Localization::SetLanguage(const std::string& language) {
    if (!AssetStore::Current().Has(TableOf(language), AssetStore::kTable)) return false;
    // The new language is stored before the event fires, so listeners that call Get already read
    // the new table. Choosing the present language again fires nothing.
    if (std::exchange(Use<Localization>().language, language) != language) onLanguageChanged();
    return true;
}

}  // namespace slurpkin
