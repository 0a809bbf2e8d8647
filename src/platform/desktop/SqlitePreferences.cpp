/*
 * Serves the save from memory and writes the changes to disk in one transaction per flush. The
 * constructor reads the file, renews the backup and recovers from damage; `Set`, `Delete` and
 * `DeleteAll` then change memory and note what differs in `changedKeys` or `rewriteEverything`.
 * `Commit` passes through to `Flush`, except while it counts down to a retry after a refused
 * write. A change is on disk once one of these two has written it without an error.
 */
#include "platform/desktop/SqlitePreferences.h"

#include <filesystem>

#include "platform/Log.h"

namespace slurpkin {
namespace {

namespace fs = std::filesystem;
using Access = SaveFile::Access;

constexpr const char* kBackupEnding = ".backup";
constexpr const char* kJournalEnding = "-wal";

bool Exists(const std::string& path) {
    std::error_code countsAsMissing;
    return fs::exists(path, countsAsMissing);
}

/// A first run on a full disk leaves an empty file behind, which is no damage.
bool WasEverSaved(const std::string& path) {
    std::error_code countsAsNotEmpty;
    // When the size cannot be read, `file_size` returns its largest value, which is not 0, so the
    // file counts as saved. An empty file counts too once it has a backup.
    return Exists(path) && (fs::file_size(path, countsAsNotEmpty) != 0 || Exists(path + kBackupEnding));
}

/// Tries each way of reading in turn, as far as the disk is to blame.
MemoryPreferences::Values ReadSave(const std::string& path) {
    for (const Access access : {Access::Read, Access::ReadExclusively}) {
        try {
            return SaveFile(path, access).ReadAll();
        } catch (const SaveFile::Error& error) {
            // Another way of opening does not help against damage, so that goes to the caller at
            // once; other errors lead on to the next way.
            if (error.damaged) throw;
        }
    }
    return SaveFile(path, Access::ReadFrozen).ReadAll();
}

/// Copies rather than moves: if the game dies here, the next start must find the damage again, not a missing save.
std::string KeepCopy(const std::string& path) {
    std::string copy;
    // With `damaged-1` and `damaged-2` on disk the copy becomes `damaged-3`, so earlier copies are
    // not overwritten.
    for (int number = 1; copy.empty() || Exists(copy); ++number) copy = fmt::format("{}.damaged-{}", path, number);
    fs::copy_file(path, copy);
    // SQLite finds the journal by its name, so one left beside `path` would be taken for the
    // journal of the file that replaces it.
    if (Exists(path + kJournalEnding)) fs::rename(path + kJournalEnding, copy + kJournalEnding);
    return copy;
}

bool IsSound(const std::string& path) {
    try {
        ReadSave(path);
        return true;
    } catch (const SaveFile::Error&) {
        return false;
    }
}

}  // namespace

SqlitePreferences::SqlitePreferences(std::string path) : path(std::move(path)) {
    if (!WasEverSaved(this->path)) return;
    try {
        Load();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("cannot read the save {}: {}", this->path, error.what()));
    }
}

void SqlitePreferences::Load() {
    MemoryPreferences::Values values;
    try {
        values = ReadSave(path);
        // Comes after the read has succeeded, so that a damaged file cannot replace the good
        // backup.
        MakeBackup();
    } catch (const SaveFile::Error& error) {
        if (!error.damaged) throw;
        ReplaceDamagedFile(error.what());
        if (Exists(path)) values = ReadSave(path);
    }
    // Goes to `memory` directly, since values just read are no change to write back.
    for (auto& [key, value] : values) memory.Set(key, std::move(value));
}

void SqlitePreferences::ReplaceDamagedFile(const std::string& problem) {
    const std::string kept = KeepCopy(path);
    const std::string backup = path + kBackupEnding;
    const bool restore = IsSound(backup);
    if (restore) {
        // The rename puts the finished copy in place at one stroke; a crash during the copy leaves
        // the damaged file at `path`, to be found again at the next start.
        fs::copy_file(backup, path + ".restored", fs::copy_options::overwrite_existing);
        fs::rename(path + ".restored", path);
    } else {
        if (Exists(backup)) KeepCopy(backup);
        fs::remove(path);
    }
    Log::Trouble("the save is damaged ({}) and was set aside as {}; {}", problem, kept,
                 restore ? "the last backup takes its place" : "there is no backup, so the game starts anew");
}

void SqlitePreferences::MakeBackup() {
    const std::string unfinished = path + ".unfinished";
    try {
        fs::remove(unfinished);
        SaveFile(path, Access::Read).CopyTo(unfinished);
        fs::rename(unfinished, path + kBackupEnding);
    } catch (const std::exception& error) {
        Log::Warning("The save's backup was not renewed: {}", error.what());
    }
}

void SqlitePreferences::Set(std::string_view key, Value value) {
    if (const Value* stored = Find(key); stored != nullptr && *stored == value) return;
    changedKeys.emplace(key);
    memory.Set(key, std::move(value));
}

void SqlitePreferences::Delete(std::string_view key) {
    if (Find(key) == nullptr) return;
    changedKeys.emplace(key);
    memory.Delete(key);
}

void SqlitePreferences::DeleteAll() {
    memory.DeleteAll();
    rewriteEverything = true;
}

void SqlitePreferences::Commit() {
    // After a failure the counter starts at 120: the next 119 commits return here and the 120th
    // tries again.
    if (isFailing && --commitsUntilRetry > 0) return;
    Flush();
}

void SqlitePreferences::Flush() {
    if (changedKeys.empty() && !rewriteEverything) return;
    try {
        WriteChanges();
        if (isFailing) Log::Info("The game is being saved again.");
        changedKeys.clear();
        rewriteEverything = isFailing = false;
    } catch (const SaveFile::Error& error) {
        if (!isFailing) Log::Trouble("cannot write the save {} ({}); playing on, and trying again", path, error.what());
        // Whatever becomes of the file meanwhile, the next write that succeeds makes it equal to memory.
        file.reset();
        rewriteEverything = isFailing = true;
        commitsUntilRetry = kCommitsBetweenRetries;
    }
}

void SqlitePreferences::WriteChanges() {
    if (!file) {
        std::error_code reportedByTheOpening;
        fs::create_directories(fs::path(path).parent_path(), reportedByTheOpening);
        file.emplace(path, Access::Write);
    }
    file->Begin();
    if (rewriteEverything) {
        file->RemoveAll();
        for (const auto& [key, value] : memory.All()) file->Put(key, value);
    } else {
        for (const std::string& key : changedKeys) {
            // Memory decides: a key that was set and then deleted is null here and gets removed.
            const Value* value = Find(key);
            value != nullptr ? file->Put(key, *value) : file->Remove(key);
        }
    }
    file->Commit();
}

}  // namespace slurpkin
