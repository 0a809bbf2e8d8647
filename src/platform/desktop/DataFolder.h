#pragma once

#include <string>

#include "platform/desktop/FileDescriptor.h"

namespace slurpkin {

/// The folder of the save, the log and the services' files, held by one running game at a time. The hold ends with
/// the process, however that ends.
class DataFolder {
public:
    /// `$XDG_DATA_HOME/slurpkin`, or its place in the home folder.
    static std::string DefaultPath();

    /// Creates the folder where it can. Throws when another game holds it.
    explicit DataFolder(std::string path);

    const std::string& Path() const { return path; }
    std::string File(const std::string& name) const { return path + "/" + name; }

private:
    std::string path;
    FileDescriptor lock;
};

}  // namespace slurpkin
