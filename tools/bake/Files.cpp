/*
 * Reads and writes whole files as raw bytes, and lists a folder tree as sorted keys.
 */
#include "bake/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace slurpkin::bake {

std::string ReadFile(const Path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error(file.string() + ": cannot be read");
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

void WriteFile(const Path& file, std::string_view content) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // The flush pushes buffered bytes out before the test, so a failed write shows here.
    if (!(stream << content << std::flush)) throw std::runtime_error(file.string() + ": cannot be written");
}

std::vector<std::string> FindKeys(const Path& folder, std::string_view ending) {
    std::vector<std::string> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Generic form uses forward slashes on any platform: with the ending `.svg`,
        // `ui/icons.svg` gives the key `ui/icons`.
        const std::string name = entry.path().lexically_relative(folder).generic_string();
        if (entry.is_regular_file() && name.ends_with(ending))
            keys.push_back(name.substr(0, name.size() - ending.size()));
    }
    // Directory iteration has no fixed order; sorting keeps the result the same between runs.
    std::ranges::sort(keys);
    return keys;
}

}  // namespace slurpkin::bake
