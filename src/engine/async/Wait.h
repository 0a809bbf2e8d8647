#pragma once

#include <functional>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"

namespace slurpkin {

/// Something to `co_await`: a condition that is tested once a frame, at one point of the frame. It always suspends.
/// When its token is cancelled it throws `Cancelled` into the flow at the next test.
class [[nodiscard]] Wait {
public:
    enum class Phase { FixedStep, Update, EndOfFrame };

    Wait(Phase phase, std::function<bool()> condition, CancellationToken token = {})
        : phase(phase), condition(std::move(condition)), token(std::move(token)) {}

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        Suspend(waiting, waiting.promise());
    }
    void await_resume() const { token.ThrowIfCancelled(); }

    bool IsOver(Phase now) const { return now == phase && (token.IsCancelled() || condition()); }

private:
    void Suspend(std::coroutine_handle<> waiting, const TaskFrame& frame) const;

    Phase phase;
    std::function<bool()> condition;
    CancellationToken token;
};

Wait NextFrame(CancellationToken token = {});
/// Game time; at least until the next frame.
Wait Delay(float seconds, CancellationToken token = {});
/// Goes on while the time scale is 0.
Wait DelayRealtime(float seconds, CancellationToken token = {});
Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {});
Wait WaitWhile(std::function<bool()> condition, CancellationToken token = {});
Wait WaitForFixedUpdate(CancellationToken token = {});
/// After this frame has been drawn.
Wait WaitForEndOfFrame();

/// Runs the tasks side by side until all have ended. The first failure or cancellation is passed on.
Task<> WhenAll(std::vector<Task<>> tasks);
/// Runs the tasks side by side until one has ended, stops the others and gives that one's index.
Task<int> WhenAny(std::vector<Task<>> tasks);

Task<> AsTask(Wait wait);
inline Task<> AsTask(Task<> task) {
    return task;
}

template <class... Awaitables>
std::vector<Task<>> TaskList(Awaitables... awaitables) {
    std::vector<Task<>> tasks;
    (tasks.push_back(AsTask(std::move(awaitables))), ...);
    return tasks;
}

/// As above, for tasks and waits given one by one: `co_await WhenAny(WaitUntil(loaded), Delay(5))`.
template <class First, class Second, class... Rest>
Task<int> WhenAny(First first, Second second, Rest... rest) {
    return WhenAny(TaskList(std::move(first), std::move(second), std::move(rest)...));
}

template <class First, class Second, class... Rest>
Task<> WhenAll(First first, Second second, Rest... rest) {
    return WhenAll(TaskList(std::move(first), std::move(second), std::move(rest)...));
}

}  // namespace slurpkin
