#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace slurpkin::bake {

using Path = std::filesystem::path;

/// These throw, naming the file, when it cannot be read or written. Writing makes the folders it needs.
std::string ReadFile(const Path& file);
void WriteFile(const Path& file, std::string_view content);

/// The keys of the files below `folder` that end in `ending`: their paths from there without it, sorted.
std::vector<std::string> FindKeys(const Path& folder, std::string_view ending);

}  // namespace slurpkin::bake
