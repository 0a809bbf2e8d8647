/*
 * Keeps a future for each started job and one stop flag that they all poll. Starting a job first
 * drops the futures of finished ones.
 */
#include "platform/desktop/BackgroundJobs.h"

#include <atomic>
#include <chrono>
#include <future>
#include <vector>

namespace slurpkin {

struct BackgroundJobs::Running {
    std::atomic<bool> stopping = false;
    /// Destroying one of these waits for its job.
    std::vector<std::future<void>> jobs;
};

BackgroundJobs::BackgroundJobs() : running(std::make_unique<Running>()) {}

BackgroundJobs::~BackgroundJobs() {
    StopAll();
}

void BackgroundJobs::Start(std::function<void(const ShouldStop&)> job) {
    std::erase_if(running->jobs, [](const std::future<void>& started) {
        return started.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    ShouldStop shouldStop = [&stopping = running->stopping] { return stopping.load(); };
    running->jobs.push_back(std::async(std::launch::async, std::move(job), std::move(shouldStop)));
}

void BackgroundJobs::StopAll() {
    running->stopping = true;
    // Futures from `std::async` block in their destructor until the job has returned. The flag is
    // lowered only after that, or a job could miss it; lowering it lets later jobs run.
    running->jobs.clear();
    running->stopping = false;
}

}  // namespace slurpkin
