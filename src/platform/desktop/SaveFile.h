#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/MemoryPreferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace slurpkin {

/// An open SQLite file with the table `prefs(key, value)`. Every failure throws a `SaveFile::Error`; closing the file
/// takes back a transaction that was not committed.
class SaveFile {
public:
    class Error : public std::runtime_error {
    public:
        Error(const std::string& message, bool damaged) : std::runtime_error(message), damaged(damaged) {}

        /// The file's content is at fault, not the disk.
        bool damaged;
    };

    enum class Access {
        /// Creates the file when it is missing.
        Write,
        Read,
        /// For a full disk: reads without making SQLite's shared-memory file.
        ReadExclusively,
        /// For a read-only disk: reads the main file alone.
        ReadFrozen,
    };

    SaveFile(const std::string& path, Access access);

    /// Checks the whole file first, and that it could be written.
    MemoryPreferences::Values ReadAll();
    void CopyTo(const std::string& path);

    void Begin() { Execute("BEGIN IMMEDIATE"); }
    void Put(const std::string& key, const Preferences::Value& value);
    void Remove(const std::string& key);
    void RemoveAll() { Execute("DELETE FROM prefs"); }
    void Commit() { Execute("COMMIT"); }

private:
    struct Release {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Release>;

    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    void BindText(const Statement& statement, int index, const std::string& text);
    /// True when it has produced a row.
    bool Step(const Statement& statement);
    void Check(int result);

    std::string path;
    std::unique_ptr<sqlite3, Release> database;
    Statement put;
    Statement remove;
};

}  // namespace slurpkin
