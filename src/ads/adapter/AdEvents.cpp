/*
 * Turns an ad's type and what happened to it into a pair of FireBaseManager events.
 */
#include "ads/adapter/AdEvents.h"

#include <array>

#include <fmt/core.h>

#include "core/services/FireBaseManager.h"

namespace slurpkin {
namespace {

void LogBoth(AdEvents::Type type, std::string_view what) {
    // The names stand in the order of Type, whose value is the index: Inter with "NOFILL" logs
    // ADS_Inter_NOFILL, then ADS_NOFILL.
    constexpr std::array kTypeNames = {"Banner", "Inter", "Reward", "OpenAd", "NativeAd"};
    FireBaseManager::LogEvent(fmt::format("ADS_{}_{}", kTypeNames.at(static_cast<std::size_t>(type)), what));
    FireBaseManager::LogEvent(fmt::format("ADS_{}", what));
}

}  // namespace

void AdEvents::Prepare(Type type) {
    if (FireBaseManager::Instance) LogBoth(type, "Prepare");
}

void AdEvents::NoFill(Type type) {
    LogBoth(type, "NOFILL");
}

void AdEvents::ShowFail(Type type) {
    if (FireBaseManager::Instance) LogBoth(type, "ShowFail");
}

}  // namespace slurpkin
