#pragma once

#include "bake/BakeJob.h"

namespace slurpkin::bake {

/// Adds the jobs that turn each `X.icons.yaml` below `assets` into atlases of icons posed from a rig (see
/// docs/rigs.md).
void AddRigIconJobs(BakeJobs& jobs, const Path& assets);

}  // namespace slurpkin::bake
