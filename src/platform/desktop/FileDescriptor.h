#pragma once

#include <unistd.h>

namespace slurpkin {

/// Owns an open file or socket. It is false when the call that opened it failed.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor(descriptor) {}
    ~FileDescriptor() {
        if (descriptor >= 0) close(descriptor);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    explicit operator bool() const { return descriptor >= 0; }
    int Get() const { return descriptor; }

private:
    int descriptor;
};

}  // namespace slurpkin
