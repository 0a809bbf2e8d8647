#pragma once

#include <optional>
#include <set>
#include <string>

#include "platform/MemoryPreferences.h"
#include "platform/desktop/SaveFile.h"

namespace slurpkin {

/// The save on disk. Reads come from memory, and each commit is one transaction.
///
/// A sound file is copied to `<path>.backup` when it is opened. A damaged one is kept as `<path>.damaged-N`, and the
/// backup takes its place. While the disk refuses writes, the game hears of it once and plays on from memory.
class SqlitePreferences final : public Preferences {
public:
    /// The commits that pass before a refused write is tried again: about two seconds of frames.
    static constexpr int kCommitsBetweenRetries = 120;

    /// Throws when there is a save that can be neither read nor set aside: playing on would overwrite it.
    explicit SqlitePreferences(std::string path);

    const Value* Find(std::string_view key) const override { return memory.Find(key); }
    void Set(std::string_view key, Value value) override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    void Commit() override;

    /// Commits without waiting for the next retry. For the end of the run.
    void Flush();

private:
    void Load();
    void ReplaceDamagedFile(const std::string& problem);
    void MakeBackup();
    void WriteChanges();

    std::string path;
    MemoryPreferences memory;
    std::optional<SaveFile> file;
    std::set<std::string, std::less<>> changedKeys;
    bool rewriteEverything = false;
    bool isFailing = false;
    int commitsUntilRetry = 0;
};

}  // namespace slurpkin
