#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/render/Picture.h"
#include "platform/ShareSheet.h"
#include "platform/builtin/ads/AdScript.h"

namespace slurpkin {

/// Where the built-in share sheet works: the game's temporary folder, and the player's pictures.
struct PictureFolders {
    std::string temporary;
    std::string pictures;
};

/// The built-in share sheet: it previews the picture and saves a copy into the Pictures folder, or cancels. Only a
/// copy that has been written in full counts as shared.
class HouseShareSheet final : public ShareSheet {
public:
    /// The app that a saved picture is reported as shared with.
    static constexpr std::string_view kSavedApp = "Pictures";

    HouseShareSheet(const AdScript& script, const PictureFolders& folders) : script(script), folders(folders) {}

    std::string TemporaryFolder() const override;
    void Share(const Request& request, Done done) override;

    /// Writes the PNG bytes under the first name of the form "Slurpkin N.png" that is free, never over a file.
    /// Returns the path, or nothing when it could not be written.
    static std::optional<std::string> SaveAsNew(const std::string& folder, const std::string& png);

private:
    Task<> Run(Request request, Done done) const;

    const AdScript& script;
    const PictureFolders& folders;
};

}  // namespace slurpkin
