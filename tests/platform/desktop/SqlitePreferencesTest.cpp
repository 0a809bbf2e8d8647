/*
 * Tests the saved preferences against real files under the worst conditions: a process killed in
 * mid-write, damaged files, and a disk that takes no more data. Values are mostly written through
 * one object and read through a new one, so a check sees what reached the file and not what was in
 * memory. The captured log shows how often the player would be told of trouble. The last test
 * covers the lock on the data folder.
 */
#include <csignal>
#include <optional>
#include <random>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "platform/LogCapture.h"
#include "platform/TempFolder.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/SqlitePreferences.h"

namespace slurpkin {
namespace {

using Value = Preferences::Value;

/// While it lives, no file of this process can grow or be written.
class FullDisk {
public:
    // Writing past the size limit raises SIGXFSZ, which by default ends the process. Once it is
    // ignored, the write fails with an error that the code under test can handle.
    FullDisk() : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit);
        // The hard limit stays as it was, because an ordinary process could not raise it again
        // afterwards.
        const rlimit nothing{0, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        // The limit goes back first; with the handler restored earlier, a write in between could
        // end the process.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, handler);
    }

private:
    void (*handler)(int);
    rlimit limit{};
};

class SqlitePreferencesTest : public testing::Test {
protected:
    void Save(const char* key, Value value) const {
        SqlitePreferences save(path);
        save.Set(key, std::move(value));
        save.Commit();
    }

    // Opens the file anew, which is also the step that must notice damage and recover from it.
    std::optional<Value> Saved(const char* key) const {
        const SqlitePreferences save(path);
        return save.Find(key) != nullptr ? std::optional(*save.Find(key)) : std::nullopt;
    }

    /// Pays a coin for an item each frame, and tells the pipe of every completed frame.
    [[noreturn]] void ShopForever(int pipe) const {
        SqlitePreferences save(path);
        // Goes on from the last saved count, so "Items" must have been saved before the first
        // round.
        for (int bought = std::get<int>(*save.Find("Items")) + 1;; ++bought) {
            save.Set("Coin", -bought);
            save.Set("Items", bought);
            // Fifty receipts of over 500 bytes, overwritten in turn, spread the data over many
            // pages, so a commit torn halfway has something to tear.
            save.Set("Receipt" + std::to_string(bought % 50), std::string(500, 'x') + std::to_string(bought));
            save.Commit();
            // Told after the commit, so the number in the pipe is never ahead of the file.
            if (write(pipe, &bought, sizeof bought) < 0) _exit(1);
        }
    }

    TempFolder folder;
    // The question mark and the percent sign have a meaning in SQLite's URI file names, so the
    // path must be taken literally.
    std::string path = folder.File("odd ?name%.db");
    LogCapture log;
};

TEST_F(SqlitePreferencesTest, KeepsCommittedValuesWithTheirTypes) {
    // The length is given because the text holds a zero byte: 23 characters, the zero, and two
    // bytes for the last letter.
    const std::string oddText("'; DROP TABLE prefs; --\0é", 26);
    {
        SqlitePreferences save(path);
        save.Set("old", 1);
        save.Commit();
        save.DeleteAll();
        save.Set("gone", 1);
        save.Set("int", 5);
        save.Set("float", 5.0f);
        save.Commit();
        // Text that looks like a number must come back as text, though SQLite may convert between
        // the two.
        save.Set("digits", "5");
        save.Set("it's", oddText);
        save.Delete("gone");
        save.Commit();
        save.Set("uncommitted", 1);
    }
    EXPECT_EQ(Saved("int"), Value(5));
    EXPECT_EQ(Saved("float"), Value(5.0f));
    EXPECT_EQ(Saved("digits"), Value("5"));
    EXPECT_EQ(Saved("it's"), Value(oddText));
    for (const char* key : {"old", "gone", "uncommitted"}) EXPECT_FALSE(Saved(key)) << key;
}

TEST_F(SqlitePreferencesTest, KilledAtAnyMomentItKeepsEveryCompletedFrameWhole) {
    Save("Items", 0);
    Save("Coin", 0);
    std::mt19937 random(7);
    // Kept across rounds: when a writer dies before its first frame, the number of an earlier
    // round is still a valid lower bound.
    int completed = 0;
    // Runs on past 25 rounds until some frame was completed, as the checks would otherwise prove
    // nothing.
    for (int round = 0; round < 25 || completed == 0; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) ShopForever(ends[1]);
        // With this end left open, the reading loop below would wait forever instead of seeing the
        // end of the pipe.
        close(ends[1]);
        usleep(random() % 40'000);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(ends[0], &completed, sizeof completed) > 0) continue;
        close(ends[0]);

        const std::optional<Value> saved = Saved("Items");
        if (!saved) FAIL() << "round " << round << " saved no items";
        const int items = std::get<int>(*saved);
        // The file may be one frame ahead: the writer can die between its commit and its message.
        ASSERT_GE(items, completed) << "round " << round;
        ASSERT_EQ(Saved("Coin"), Value(-items)) << "round " << round;
    }
    EXPECT_EQ(log.troubles, 0);
}

TEST_F(SqlitePreferencesTest, DamagedFileIsSetAsideForTheBackup) {
    Save("Coin", 40);
    Save("Hint", 7);
    ASSERT_EQ(Saved("Coin"), Value(40));
    const std::string name = std::filesystem::path(path).filename();
    const std::string sound = folder.Read(name);
    const std::string scribbled = sound.substr(0, sound.size() / 2) + std::string(sound.size() / 2, '\xff');
    // Every page whole, but two keys swapped and so out of order: a write would add a second "Coin" beside the one
    // that is read.
    std::string unordered = sound;
    // Both keys have four letters, so swapping them moves no other byte and both offsets stay
    // valid.
    const std::size_t coin = unordered.rfind("Coin");
    const std::size_t hint = unordered.rfind("Hint");
    unordered.replace(coin, 4, "Hint").replace(hint, 4, "Coin");
    // Sound, but its header names a later format, which SQLite will only read: no write would ever reach it.
    std::string unwritable = sound;
    unwritable[18] = 44;

    int damages = 0;
    for (const std::string& damaged :
         {std::string("not a database"), std::string(), sound.substr(0, 5000), scribbled, unordered, unwritable}) {
        folder.Write(name, damaged);
        EXPECT_EQ(Saved("Coin"), Value(40)) << "damage " << damages;
        // The damaged bytes must be kept unchanged under the next free number, 1 to 6 in this
        // loop, with one complaint for each.
        EXPECT_EQ(folder.Read(name + ".damaged-" + std::to_string(++damages)), damaged);
        EXPECT_EQ(log.troubles, damages);
    }

    // With no sound copy left, the save starts afresh and must still accept and keep new values.
    folder.Write(name, "both are");
    folder.Write(name + ".backup", "damaged");
    Save("Gem", 2);
    EXPECT_EQ(Saved("Gem"), Value(2));
    EXPECT_EQ(folder.Read(name + ".backup.damaged-1"), "damaged");
}

TEST_F(SqlitePreferencesTest, OnAFullDiskItComplainsOncePlaysOnAndCatchesUp) {
    Save("Coin", 1);
    std::optional<FullDisk> fullDisk(std::in_place);
    SqlitePreferences save(path);
    // Spans three retry intervals, so several attempts fail, yet a single complaint is expected.
    for (int frame = 0; frame < 3 * SqlitePreferences::kCommitsBetweenRetries; ++frame) {
        save.Set("Gem", frame);
        save.Commit();
    }
    save.Set("Gem", 9);
    fullDisk.reset();

    // Nothing new is set here: within one interval a retry must write the 9 that was left waiting.
    for (int frame = 0; frame < SqlitePreferences::kCommitsBetweenRetries; ++frame) save.Commit();
    EXPECT_EQ(log.troubles, 1);
    EXPECT_EQ(Saved("Coin"), Value(1));
    EXPECT_EQ(Saved("Gem"), Value(9));
}

TEST(DataFolder, IsHeldByOneGameAtATime) {
    const TempFolder parent;
    // Neither "new" nor "data" exists yet, so the missing parents must be created as well.
    std::optional<DataFolder> first(parent.File("new/data"));
    EXPECT_THROW(DataFolder{first->Path()}, std::runtime_error);
    first.reset();
    EXPECT_NO_THROW(DataFolder{parent.File("new/data")});
}

}  // namespace
}  // namespace slurpkin
