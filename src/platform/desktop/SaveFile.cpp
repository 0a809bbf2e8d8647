#include "platform/desktop/SaveFile.h"

#include <fstream>
#include <utility>

#include <fmt/core.h>
#include <sqlite3.h>

namespace slurpkin {
namespace {

/// The path as a URI, with every character that would mean something there escaped.
std::string FileUri(const std::string& path) {
    std::string uri = "file:";
    for (const char character : path) uri += fmt::format("%{:02X}", static_cast<unsigned char>(character));
    return uri;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(row, column));
    return text != nullptr ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

/// A file whose header names a later format of writing opens for reading only: the game would never save into it.
bool IsWritableFormat(const std::string& path) {
    constexpr std::streamsize kWriteVersionAt = 18;
    constexpr char kLatestWriteVersion = 2;
    std::ifstream file(path, std::ios::binary);
    char header[kWriteVersionAt + 1]{};
    file.read(header, sizeof header);
    return file && header[kWriteVersionAt] <= kLatestWriteVersion;
}

/// None for a value that the game cannot have written.
std::optional<Preferences::Value> ColumnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            if (!std::in_range<int>(sqlite3_column_int64(row, column))) return std::nullopt;
            return sqlite3_column_int(row, column);
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_TEXT:
            return ColumnText(row, column);
        default:
            return std::nullopt;
    }
}

}  // namespace

void SaveFile::Release::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void SaveFile::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SaveFile::SaveFile(const std::string& path, Access access) : path(path) {
    const std::string uri = FileUri(path) + (access == Access::ReadFrozen ? "?immutable=1" : "");
    const int flags = SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | (access == Access::Write ? SQLITE_OPEN_CREATE : 0);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &opened, flags, nullptr);
    database.reset(opened);
    Check(result);

    if (access == Access::ReadExclusively) Execute("PRAGMA locking_mode = EXCLUSIVE");
    if (access != Access::Write) return;
    // With a write-ahead log a commit does not wait for the disk, and still no crash can tear it.
    Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    put = Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES (?, ?)");
    remove = Prepare("DELETE FROM prefs WHERE key = ?");
}

MemoryPreferences::Values SaveFile::ReadAll() {
    // The full check: the quick one misses keys out of order, where a write would add a row beside the one read.
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    if (!Step(check) || ColumnText(check.get(), 0) != "ok") throw Error("the file fails its integrity check", true);
    if (!IsWritableFormat(path)) throw Error("the file's header forbids writing", true);

    MemoryPreferences::Values values;
    const Statement rows = Prepare("SELECT key, value FROM prefs");
    while (Step(rows)) {
        if (auto value = ColumnValue(rows.get(), 1)) values.emplace(ColumnText(rows.get(), 0), std::move(*value));
    }
    return values;
}

void SaveFile::CopyTo(const std::string& path) {
    const Statement copy = Prepare("VACUUM INTO ?");
    BindText(copy, 1, FileUri(path));
    Step(copy);
}

void SaveFile::Put(const std::string& key, const Preferences::Value& value) {
    sqlite3_reset(put.get());
    BindText(put, 1, key);
    if (const auto* number = std::get_if<int>(&value)) {
        Check(sqlite3_bind_int(put.get(), 2, *number));
    } else if (const auto* real = std::get_if<float>(&value)) {
        Check(sqlite3_bind_double(put.get(), 2, *real));
    } else {
        BindText(put, 2, std::get<std::string>(value));
    }
    Step(put);
}

void SaveFile::Remove(const std::string& key) {
    sqlite3_reset(remove.get());
    BindText(remove, 1, key);
    Step(remove);
}

SaveFile::Statement SaveFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void SaveFile::Execute(const char* sql) {
    Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

void SaveFile::BindText(const Statement& statement, int index, const std::string& text) {
    Check(sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool SaveFile::Step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
    return result == SQLITE_ROW;
}

void SaveFile::Check(int result) {
    if (result == SQLITE_OK) return;
    // Our statements are fixed, so a plain error means that the table is not there or is not ours.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw Error(sqlite3_errmsg(database.get()), damaged);
}

}  // namespace slurpkin
