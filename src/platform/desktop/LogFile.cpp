/*
 * Swaps in a log sink for the lifetime of the object and then puts back the one it displaced, so
 * objects that overlap must end in reverse order.
 */
#include "platform/desktop/LogFile.h"

#include <array>
#include <cstdio>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace slurpkin {
namespace {

// Indexed by the number of a `Log::Level`, so the order must follow that enum. A level past the
// last entry makes `at` throw.
constexpr std::array kLevels = {spdlog::level::info, spdlog::level::warn, spdlog::level::err, spdlog::level::critical};

std::shared_ptr<spdlog::logger> OpenLogger(const std::string& path, std::size_t maxBytes) {
    try {
        auto logger = std::make_shared<spdlog::logger>(
            "slurpkin", std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, maxBytes, 1));
        logger->set_pattern("%Y-%m-%d %T.%e %l: %v");
        // The last lines before a crash are the ones that matter.
        logger->flush_on(spdlog::level::info);
        // The save reports a full disk, once.
        logger->set_error_handler([](const std::string&) {});
        return logger;
    } catch (const spdlog::spdlog_ex&) {
        // The sink takes a null logger to mean that there is no file, and still writes trouble to
        // the terminal.
        return nullptr;
    }
}

}  // namespace

LogFile::LogFile(const std::string& folder, std::size_t maxBytes) {
    previous = Log::SetSink(
        [logger = OpenLogger(folder + "/slurpkin.log", maxBytes)](Log::Level level, std::string_view line) {
            if (logger) logger->log(kLevels.at(static_cast<std::size_t>(level)), line);
            if (level == Log::Level::Trouble) std::fputs(fmt::format("slurpkin: {}\n", line).c_str(), stderr);
        });
}

LogFile::~LogFile() {
    Log::SetSink(std::move(previous));
}

}  // namespace slurpkin
