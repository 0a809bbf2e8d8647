#pragma once

#include "engine/skeleton/RigNames.h"

namespace slurpkin {

class Rig;

/// Reads the bones, slots, groups and skins of a rig file into `rig`, and returns the names they go by.
RigNames ReadRigBody(const DataNode& file, Rig& rig);

}  // namespace slurpkin
