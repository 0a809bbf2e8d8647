#pragma once

#include <functional>
#include <optional>
#include <string>

namespace slurpkin {

/// Where the built-in remote configuration gets its document from.
class RemoteSource {
public:
    /// Gets the document, or none when it could not be had. It may run on any thread.
    using Deliver = std::function<void(const std::optional<std::string>& document)>;

    virtual ~RemoteSource() = default;

    virtual void Read(Deliver deliver) = 0;
};

}  // namespace slurpkin
