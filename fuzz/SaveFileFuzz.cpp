// The save file itself, as the game opens it at start: whatever the bytes, the start goes on, from the save, from
// its backup or anew, and never ends because of them. What it then holds is written back and read again unchanged.

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "Readers.h"
#include "platform/desktop/SqlitePreferences.h"

namespace slurpkin::fuzz {
namespace {

namespace fs = std::filesystem;

/// A folder of this process's own, emptied for each input and removed at the end. The save waits for the disk at each
/// commit, so it is in memory where the system offers a folder there.
class DataFolder {
public:
    DataFolder() : path(Base() / fmt::format("slurpkin-save-fuzz-{}", getpid())) {}
    ~DataFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const fs::path& Emptied() const {
        fs::remove_all(path);
        fs::create_directories(path);
        return path;
    }

private:
    static fs::path Base() { return fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path(); }

    fs::path path;
};

/// Opens the save as the start does; a save that stops the start is a finding.
SqlitePreferences& Open(std::optional<SqlitePreferences>& save, const std::string& path) {
    try {
        return save.emplace(path);
    } catch (const std::exception& error) {
        Require(false, "the start ends on the save: {}", error.what());
        throw;
    }
}

}  // namespace
}  // namespace slurpkin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace slurpkin;
    using namespace slurpkin::fuzz;

    static const DataFolder folder;
    const std::string path = folder.Emptied() / "prefs.db";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));

    World world;
    std::optional<SqlitePreferences> opened;
    SqlitePreferences& save = Open(opened, path);
    const Provided<Preferences> provided(save);
    ReadAsTheGameDoes();
    save.Flush();

    // The file holds what the game holds, and gives it back at the next start.
    const MemoryPreferences::Values onDisk = SaveFile(path, SaveFile::Access::Read).ReadAll();
    Require(onDisk.contains("LastSpinTime"), "a value that the start wrote was not saved");
    std::optional<SqlitePreferences> openedAgain;
    const SqlitePreferences& reopened = Open(openedAgain, path);
    for (const auto& [key, value] : onDisk) {
        Require(save.Find(key) != nullptr && *save.Find(key) == value, "{} was saved otherwise than held", key);
        Require(reopened.Find(key) != nullptr && *reopened.Find(key) == value, "{} did not come back", key);
    }
    return 0;
}
