/*
 * Shares a picture by saving a copy of it into the pictures folder. Run reads and decodes the
 * file, lets the script or the player's answer on the sheet decide, and then saves through
 * SaveAsNew. Before each of its returns it calls done, with Shared only after a complete save.
 */
#include "platform/builtin/share/HouseShareSheet.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <fmt/core.h>

#include "engine/assets/Templates.h"
#include "platform/Log.h"
#include "platform/builtin/ads/HouseAdStage.h"
#include "platform/builtin/share/ShareSheetView.h"

namespace slurpkin {
namespace {

using Outcome = AdScript::ShareOutcome;

/// Enough for every picture a player would keep; beyond it the folder is full as far as the game is concerned.
constexpr int kMostPictures = 100000;

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) return std::nullopt;
    return bytes;
}

struct CloseFile {
    // No check for null is needed, as unique_ptr calls its deleter only for a file that was
    // opened.
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::string HouseShareSheet::TemporaryFolder() const {
    std::error_code ignored;
    // A failure is ignored and the path is returned all the same, so the caller notices only when
    // it writes there.
    std::filesystem::create_directories(folders.temporary, ignored);
    return folders.temporary;
}

void HouseShareSheet::Share(const Request& request, Done done) {
    StartDetached(Run(request, std::move(done)));
}

std::optional<std::string> HouseShareSheet::SaveAsNew(const std::string& folder, const std::string& png) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return std::nullopt;
    // The lowest free number wins: with 1 and 3 taken, the picture becomes "Slurpkin 2.png".
    for (int number = 1; number <= kMostPictures; ++number) {
        std::string path = (std::filesystem::path(folder) / fmt::format("Slurpkin {}.png", number)).string();
        // "x" opens only a file that did not exist, so nothing of the player's is ever overwritten.
        std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "wbx"));
        if (!file) {
            // Only a taken name is worth another try. Any other error would most likely meet the
            // next number too, so it ends the search.
            if (errno == EEXIST) continue;
            return std::nullopt;
        }
        const bool written = std::fwrite(png.data(), 1, png.size(), file.get()) == png.size();
        // Closed by hand, because buffered bytes may fail to reach the disk only now. release()
        // keeps the deleter from closing the file a second time.
        const bool closed = std::fclose(file.release()) == 0;
        if (written && closed) return path;
        // Half a picture must not stay behind under a name that looks finished.
        std::filesystem::remove(path, error);
        return std::nullopt;
    }
    return std::nullopt;
}

// Takes the request by value, since the coroutine goes on after Share has returned and the
// caller's request may be gone.
Task<> HouseShareSheet::Run(Request request, Done done) const {
    co_await NextFrame();
    // The sheet shows the picture, so one that cannot be read cannot be shared either.
    const std::optional<std::string> png = ReadFile(request.picture);
    Picture picture;
    // A broken PNG leaves the picture empty, and the check below then answers NotShared instead of
    // letting the exception escape.
    try {
        if (png) picture = Picture::DecodePng(*png);
    } catch (const std::exception& error) {
        Log::Warning("The picture to share cannot be read: {}", error.what());
    }
    if (!png || picture.IsEmpty()) {
        done(Result::NotShared, {});
        co_return;
    }
    bool save = script.share == Outcome::Done;
    if (script.share == Outcome::Manual) {
        save = co_await Instantiate({"ads/share/ShareSheetView"}, &HouseAdStage::Get().Object())
                   .Require<ShareSheetView>()
                   .Ask(std::move(picture));
    }
    if (!save) {
        done(Result::NotShared, {});
        co_return;
    }
    // Saves the bytes as they were read, not the decoded picture, which has been moved into the
    // sheet if that was shown.
    const std::optional<std::string> saved = SaveAsNew(folders.pictures, *png);
    if (!saved) {
        Log::Error("The picture could not be saved into {}", folders.pictures);
        done(Result::NotShared, {});
        co_return;
    }
    Log::Info("Saved the shared picture as {}", *saved);
    done(Result::Shared, std::string(kSavedApp));
}

}  // namespace slurpkin
