#pragma once

namespace slurpkin {

class DataNode;
class Rig;
class RigNames;

/// Reads the poses, layers and animations of a rig file into `rig`, whose bones, slots and skins are complete.
void ReadRigAnimations(const DataNode& file, const RigNames& names, Rig& rig);

}  // namespace slurpkin
