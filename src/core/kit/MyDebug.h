#pragma once

#include <string_view>

#include "platform/Log.h"

namespace slurpkin {

class GameObject;

/// The developers' commentary: the game's log behind a switch. A context names the object that a line is about.
class MyDebug {
public:
    static bool& allowDebug();

    static void Log(std::string_view message, const GameObject* context = nullptr);
    static void LogWarning(std::string_view message, const GameObject* context = nullptr);
    static void LogError(std::string_view message, const GameObject* context = nullptr);

    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        Log(fmt::format(format, std::forward<Args>(args)...));
    }
};

}  // namespace slurpkin
