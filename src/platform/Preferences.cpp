/*
 * Gives typed reads and writes over the one `Preferences` service, which is looked up anew on each
 * call. Reads go through `FindTyped` and copy the value out at once, because the pointer lasts
 * only until the next change. Flags are kept as ints and dates as strings.
 */
#include "platform/Preferences.h"

namespace slurpkin::Prefs {
namespace {

// Null both for an absent key and for another type, since `std::get_if` passes a null pointer on.
// Nothing is converted: an int is not found as a float.
template <class T>
const T* FindTyped(std::string_view key) {
    return std::get_if<T>(Service<Preferences>().Find(key));
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const int* value = FindTyped<int>(key);
    return value != nullptr ? *value : fallback;
}

void SetInt(std::string_view key, int value) {
    Service<Preferences>().Set(key, value);
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = FindTyped<float>(key);
    return value != nullptr ? *value : fallback;
}

void SetFloat(std::string_view key, float value) {
    Service<Preferences>().Set(key, value);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = FindTyped<std::string>(key);
    return value != nullptr ? *value : std::string(fallback);
}

void SetString(std::string_view key, std::string_view value) {
    Service<Preferences>().Set(key, std::string(value));
}

// A stored 2 reads as false even when the fallback is true; the fallback counts only without an
// int.
bool GetFlag(std::string_view key, bool fallback) {
    return GetInt(key, fallback ? 1 : 0) == 1;
}

void SetFlag(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

std::optional<DateTime> GetDate(std::string_view key) {
    const std::string* text = FindTyped<std::string>(key);
    return text != nullptr ? DateTime::Parse(*text) : std::nullopt;
}

DateTime GetDate(std::string_view key, DateTime fallback) {
    return GetDate(key).value_or(fallback);
}

void SetDate(std::string_view key, DateTime value) {
    SetString(key, value.ToString());
}

// True for a value of any type, so `GetInt` can still return its fallback for a key that exists.
bool HasKey(std::string_view key) {
    return Service<Preferences>().Find(key) != nullptr;
}

void DeleteKey(std::string_view key) {
    Service<Preferences>().Delete(key);
}

void DeleteAll() {
    Service<Preferences>().DeleteAll();
}

}  // namespace slurpkin::Prefs
