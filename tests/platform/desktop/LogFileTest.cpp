/*
 * Floods a capped log file and checks its size on disk and what reaches the terminal.
 */
#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "platform/desktop/LogFile.h"

namespace slurpkin {
namespace {

TEST(LogFile, StaysUnderItsCapAndShowsOnlyTroubleOnTheTerminal) {
    const TempFolder folder;
    const LogFile log(folder.Path(), 1000);
    testing::internal::CaptureStderr();
    // Even bare, these lines take 1690 bytes, which overruns the cap of 1000.
    for (int line = 0; line < 200; ++line) Log::Error("line {}", line);
    Log::Trouble("the disk is on fire");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "slurpkin: the disk is on fire\n");

    EXPECT_TRUE(folder.Read("slurpkin.log").ends_with("on fire\n"));
    std::uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) total += file.file_size();
    // Sums the whole folder, so files set aside count too: twice the cap is the limit.
    EXPECT_LE(total, 2000U);
}

}  // namespace
}  // namespace slurpkin
