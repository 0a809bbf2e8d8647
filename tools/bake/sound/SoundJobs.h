#pragma once

#include "bake/BakeJob.h"

namespace slurpkin::bake {

/// One job for each recipe of each `X.sounds.yaml`. The recipe `name` becomes `X/name.ogg`.
void AddSoundJobs(BakeJobs& jobs, const Path& assets);

}  // namespace slurpkin::bake
