/*
 * Keeps the one sink behind a mutex that writing and replacing share.
 */
#include "platform/Log.h"

#include <mutex>
#include <utility>

namespace slurpkin::Log {
namespace {

std::mutex sinkMutex;
Sink currentSink;

}  // namespace

Sink SetSink(Sink sink) {
    const std::scoped_lock lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

void Write(Level level, std::string_view line) {
    const std::scoped_lock lock(sinkMutex);
    // The sink runs under the lock, so it must not log or call `SetSink` itself.
    if (currentSink) currentSink(level, line);
}

}  // namespace slurpkin::Log
