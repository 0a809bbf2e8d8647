#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The game's log. Any thread may write to it; lines are dropped until the program installs a sink.
namespace slurpkin::Log {

/// Warnings and errors are the game's running commentary. Only `Trouble` is worth a player's terminal.
enum class Level { Info, Warning, Error, Trouble };

using Sink = std::function<void(Level, std::string_view)>;

/// Replaces the sink and returns the one before.
Sink SetSink(Sink sink);
void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Trouble(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Trouble, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace slurpkin::Log
