#pragma once

#include <string>

namespace slurpkin::playtest {

/// Opens and sets up a panel by its class, or shows any other template, by its key, among the panels.
void Open(const std::string& name);

}  // namespace slurpkin::playtest
