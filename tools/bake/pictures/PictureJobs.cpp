/*
 * Makes one atlas job per SVG sheet and finds the stylesheet that applies to a sheet.
 */
#include "bake/pictures/PictureJobs.h"

#include "bake/pictures/Atlas.h"
#include "bake/pictures/Sheet.h"

namespace slurpkin::bake {
namespace {

/// Raise this when the same sheet would bake differently.
constexpr const char* kVersion = "atlas 1\n";
constexpr const char* kStyleFile = "ui/style.css";

}  // namespace

void AddPictureJobs(BakeJobs& jobs, const Path& assets) {
    const std::string style = ReadFile(assets / kStyleFile);
    for (const std::string& key : FindKeys(assets, ".svg")) {
        const Path file = assets / (key + ".svg");
        // The shared style is part of the inputs, so editing it bakes every sheet again.
        jobs.push_back({key + ".svg", kVersion + style + ReadFile(file),
                        [=](const Path& out) { return WriteAtlas(Sheet(file, style).DrawAll(), key, out); }});
    }
}

std::string FindHouseStyle(const Path& sheet) {
    // Climbs from the sheet's folder, nearest first, and stops at the root directory, which has no
    // relative path.
    for (Path folder = absolute(sheet).parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (exists(folder / kStyleFile)) return ReadFile(folder / kStyleFile);
    }
    return ReadFile(Path("assets") / kStyleFile);
}

}  // namespace slurpkin::bake
