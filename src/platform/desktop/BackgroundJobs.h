#pragma once

#include <functional>
#include <memory>

namespace slurpkin {

/// Runs slow work off the main thread, each job on a thread of its own. Going away, it tells the jobs to stop and
/// waits for them.
class BackgroundJobs {
public:
    /// A job asks this now and then.
    using ShouldStop = std::function<bool()>;

    BackgroundJobs();
    ~BackgroundJobs();

    /// The job must not throw.
    void Start(std::function<void(const ShouldStop&)> job);
    void StopAll();

private:
    struct Running;
    std::unique_ptr<Running> running;
};

}  // namespace slurpkin
