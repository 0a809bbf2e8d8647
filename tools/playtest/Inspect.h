#pragma once

#include <string>
#include <vector>

namespace slurpkin::playtest {

/// The classes of the panels that are switched on, back to front.
std::vector<std::string> OpenPanels();

/// The visible objects with their components, texts and bound actions, one to a line.
std::string DescribeTree();

}  // namespace slurpkin::playtest
