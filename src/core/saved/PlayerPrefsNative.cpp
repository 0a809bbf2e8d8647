/*
 * Answers each read from the native store, which is looked up anew every time, and falls back to
 * the caller's default when there is no store. A caller cannot tell a missing store from a stored
 * value that equals the default.
 */
#include "core/saved/PlayerPrefsNative.h"

#include "platform/Log.h"
#include "platform/NativePreferences.h"
#include "platform/Services.h"

namespace slurpkin {
namespace {

// Null when there is no store, so both readers test the result before use.
const NativePreferences* FindStore() {
    const NativePreferences* store = FindService<NativePreferences>();
    if (store == nullptr) Log::Info("remainMemory nullllll");
    return store;
}

}  // namespace

std::string PlayerPrefsNative::GetString(std::string_view key, std::string_view valueDefault) {
    const NativePreferences* store = FindStore();
    if (store == nullptr) return std::string(valueDefault);
    std::string result = store->GetString(key, valueDefault);
    // The one text read this way is the player's consent, which stays out of the log.
    Log::Info("SharePref {} : ({} characters)", key, result.size());
    return result;
}

int PlayerPrefsNative::GetInt(std::string_view key, int valueDefault) {
    const NativePreferences* store = FindStore();
    if (store == nullptr) return valueDefault;
    const int result = store->GetInt(key, valueDefault);
    Log::Info("SharePref {} : {}", key, result);
    return result;
}

}  // namespace slurpkin
