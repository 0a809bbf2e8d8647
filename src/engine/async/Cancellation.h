#pragma once

#include <memory>

namespace slurpkin {

/// Thrown out of a wait whose token was cancelled. It ends the task quietly unless the task catches it; it is no
/// `std::exception`, so that code which handles errors does not swallow it.
struct Cancelled {};

/// Tells whether its source was cancelled. A default token never is.
class CancellationToken {
public:
    bool IsCancelled() const { return flag && *flag; }
    void ThrowIfCancelled() const {
        if (IsCancelled()) throw Cancelled{};
    }

private:
    friend class CancellationSource;

    std::shared_ptr<const bool> flag;
};

class CancellationSource {
public:
    CancellationToken Token() const {
        CancellationToken token;
        token.flag = flag;
        return token;
    }
    void Cancel() { *flag = true; }
    bool IsCancelled() const { return *flag; }

    /// Cancels the tokens given out so far and returns a fresh one.
    CancellationToken Restart() {
        Cancel();
        flag = std::make_shared<bool>(false);
        return Token();
    }

private:
    std::shared_ptr<bool> flag = std::make_shared<bool>(false);
};

}  // namespace slurpkin
