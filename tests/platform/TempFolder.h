/*
 * Gives a test real files in a folder of its own, addressed by plain names, and deletes the whole
 * tree when the test ends.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace slurpkin {

/// A fresh folder that is removed with this object.
class TempFolder {
public:
    TempFolder() : path(std::filesystem::temp_directory_path() / "slurpkin-XXXXXX") {
        // mkdtemp replaces the X's inside this very string, so path names the real folder from
        // here on.
        if (mkdtemp(path.data()) == nullptr) throw std::runtime_error("cannot create " + path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    // A copy would delete the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string File(const std::string& name) const { return path + "/" + name; }
    void Write(const std::string& name, const std::string& content) const {
        std::ofstream(File(name), std::ios::binary) << content;
    }
    // A file that cannot be opened reads as an empty string.
    std::string Read(const std::string& name) const {
        std::ifstream file(File(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    std::string path;
};

}  // namespace slurpkin
