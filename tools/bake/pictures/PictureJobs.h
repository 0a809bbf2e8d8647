#pragma once

#include <string>

#include "bake/BakeJob.h"

namespace slurpkin::bake {

/// Adds a job for each SVG sheet below `assets`, which makes it an atlas with the same key.
void AddPictureJobs(BakeJobs& jobs, const Path& assets);

/// The CSS that goes in front of a sheet: `ui/style.css` of the assets folder that holds it or, for a sheet kept
/// elsewhere, of the one in the working directory.
std::string FindHouseStyle(const Path& sheet);

}  // namespace slurpkin::bake
