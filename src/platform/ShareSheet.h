#pragma once

#include <functional>
#include <string>

namespace slurpkin {

/// The device's way of sending a picture to another app. The answer comes on the main thread, never inside the call
/// that asked.
class ShareSheet {
public:
    enum class Result { Shared, NotShared, Undetermined };

    struct Request {
        /// A PNG file that the game has written into `TemporaryFolder()`.
        std::string picture;
        std::string subject;
        std::string text;
        std::string link;
    };

    /// With the app that took the picture, empty when none did.
    using Done = std::function<void(Result result, const std::string& app)>;

    virtual ~ShareSheet() = default;

    /// The game's own folder for files that may vanish once used. It exists.
    virtual std::string TemporaryFolder() const = 0;
    virtual void Share(const Request& request, Done done) = 0;
};

}  // namespace slurpkin
