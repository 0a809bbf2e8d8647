/*
 * Picks the default data folder from the environment, and creates, opens and locks a folder so
 * that a second game on it is refused.
 */
#include "platform/desktop/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>

namespace slurpkin {
namespace {

int CreateAndOpen(const std::string& path) {
    std::error_code reportedByTheSave;
    std::filesystem::create_directories(path, reportedByTheSave);
    return open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

std::string DataFolder::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty XDG_DATA_HOME counts as unset.
    if (dataHome != nullptr && dataHome[0] == '/') return std::string(dataHome) + "/slurpkin";
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0')
        throw std::runtime_error("there is no home folder; name one for the save with --data-dir");
    return std::string(home) + "/.local/share/slurpkin";
}

// The lock is on the folder itself, so that it works on a full or read-only disk too.
DataFolder::DataFolder(std::string path) : path(std::move(path)), lock(CreateAndOpen(this->path)) {
    // LOCK_NB makes the call return at once instead of waiting for the other game. Only
    // EWOULDBLOCK means that someone holds the lock; a folder that cannot be opened or locked for
    // another reason does not stop the game.
    if (lock && flock(lock.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("the game is already running on the data folder " + this->path);
    }
}

}  // namespace slurpkin
