#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace slurpkin {

class DataNode;

/// What the names in a rig file stand for while it is read. One name may mean several bones or slots: both of a pair,
/// all of a ring, or a group.
class RigNames {
public:
    using Table = std::map<std::string, std::vector<int>, std::less<>>;

    /// Both take names separated by blanks, and fail at `where` for an unknown one.
    std::vector<int> Bones(std::string_view names, const DataNode& where) const;
    std::vector<int> Slots(std::string_view names, const DataNode& where) const;

    Table bones;
    Table slots;
};

/// The pieces of `text` between separators, without surrounding blanks and without empty ones.
std::vector<std::string_view> SplitTrimmed(std::string_view text, char separator);

}  // namespace slurpkin
