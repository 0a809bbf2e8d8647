/*
 * Makes the waits that a flow can `co_await`, and runs groups of tasks side by side. A wait
 * carries a condition, which the scheduler tests in the wait's phase. WhenAll and WhenAny hand
 * their tasks to Branches, which starts each as a detached flow, and then wait on the state of
 * those flows.
 */
#include "engine/async/Wait.h"

#include <algorithm>

#include "engine/async/Scheduler.h"
#include "engine/scene/Time.h"
#include "engine/scene/Use.h"

namespace slurpkin {
namespace {

// Thirty frames of 1/60 s must count as half a second, whichever way the sum was rounded.
constexpr double kRoundingSlack = 1e-4;

Wait DelayOn(double (*clock)(), float seconds, CancellationToken token) {
    // The end is fixed when the wait is made, not when it is awaited. The frame test makes even a
    // delay of 0 last until a later frame.
    const auto isOver = [clock, end = clock() + seconds - kRoundingSlack, frame = Time::FrameCount()] {
        return Time::FrameCount() > frame && clock() >= end;
    };
    return {Wait::Phase::Update, isOver, std::move(token)};
}

/// Tasks that run beside the one that made them, and no longer than it.
class Branches {
public:
    explicit Branches(std::vector<Task<>> tasks) {
        for (Task<>& task : tasks) routines.push_back(StartDetached(Run(std::move(task))));
    }
    ~Branches() {
        // Run writes to `error` through `this`, so no branch may be resumed once this object is
        // gone.
        for (const Routine& routine : routines) routine.Stop();
    }
    Branches(const Branches&) = delete;
    Branches& operator=(const Branches&) = delete;

    int Count() const { return static_cast<int>(routines.size()); }
    // One failure is enough, so WhenAll does not wait for the remaining tasks but stops them.
    bool AllEnded() const { return error || std::ranges::none_of(routines, &Routine::IsRunning); }
    /// `Count()` while none has.
    int FirstEnded() const {
        // With only the second of three ended this gives 1; when several have ended, the lowest
        // index wins.
        return static_cast<int>(std::ranges::find(routines, false, &Routine::IsRunning) - routines.begin());
    }
    void PassOnFailure() const {
        if (error) std::rethrow_exception(error);
    }

private:
    Task<> Run(Task<> task) {
        try {
            co_await task;
        } catch (...) {
            // Catches `Cancelled` too, and keeps only the first failure for the awaiting flow.
            if (!error) error = std::current_exception();
        }
    }

    std::vector<Routine> routines;
    std::exception_ptr error;
};

}  // namespace

void Wait::Suspend(std::coroutine_handle<> waiting, const TaskFrame& frame) const {
    // The scheduler keeps this wait's address, so it must stay in place until the flow resumes.
    Use<Scheduler>().SuspendCurrent(waiting, frame, *this);
}

Wait NextFrame(CancellationToken token) {
    return Delay(0, std::move(token));
}

Wait Delay(float seconds, CancellationToken token) {
    return DelayOn(Time::Now, seconds, std::move(token));
}

Wait DelayRealtime(float seconds, CancellationToken token) {
    return DelayOn(Time::UnscaledNow, seconds, std::move(token));
}

Wait WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return {Wait::Phase::Update, std::move(condition), std::move(token)};
}

Wait WaitWhile(std::function<bool()> condition, CancellationToken token) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); }, std::move(token));
}

Wait WaitForFixedUpdate(CancellationToken token) {
    const auto isOver = [step = Time::FixedStepCount()] { return Time::FixedStepCount() > step; };
    return {Wait::Phase::FixedStep, isOver, std::move(token)};
}

Wait WaitForEndOfFrame() {
    return {Wait::Phase::EndOfFrame, [] { return true; }};
}

Task<> AsTask(Wait wait) {
    co_await wait;
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    Branches branches(std::move(tasks));
    if (!branches.AllEnded()) co_await WaitUntil([&] { return branches.AllEnded(); });
    branches.PassOnFailure();
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
    Branches branches(std::move(tasks));
    const auto oneEnded = [&] { return branches.FirstEnded() < branches.Count(); };
    if (!oneEnded()) co_await WaitUntil(oneEnded);
    branches.PassOnFailure();
    // Worked out before `branches` is destroyed, which stops the others and would make them count
    // as ended.
    co_return branches.FirstEnded();
}

}  // namespace slurpkin
