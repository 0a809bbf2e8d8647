/*
 * Passes messages of three levels through one filter to the game's log. A single flag, held in the
 * DebugSwitch that Use supplies, silences errors as well as ordinary lines.
 */
#include "core/kit/MyDebug.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Use.h"

namespace slurpkin {
namespace {

struct DebugSwitch {
    bool on = true;
};

void Write(Log::Level level, std::string_view message, const GameObject* context) {
    if (!MyDebug::allowDebug()) return;
    Log::Write(level, context == nullptr ? std::string(message) : fmt::format("{} ({})", message, context->Path()));
}

}  // namespace

// Returns a reference, so a caller turns the log off by assigning false to the call itself.
bool& MyDebug::allowDebug() {
    return Use<DebugSwitch>().on;
}

void MyDebug::Log(std::string_view message, const GameObject* context) {
    Write(Log::Level::Info, message, context);
}

void MyDebug::LogWarning(std::string_view message, const GameObject* context) {
    Write(Log::Level::Warning, message, context);
}

void MyDebug::LogError(std::string_view message, const GameObject* context) {
    Write(Log::Level::Error, message, context);
}

}  // namespace slurpkin
