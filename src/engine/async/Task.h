#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/scene/Ref.h"

namespace slurpkin {

/// What every coroutine of the game knows about itself.
struct TaskFrame {
    /// Hands control back to the awaiting coroutine, if there is one.
    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
        void await_resume() const noexcept {}

        std::coroutine_handle<> caller;
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {caller}; }
    void unhandled_exception() { error = std::current_exception(); }

    /// The object whose method this is. The flow is dropped once that object is gone.
    Ref<const Tracked> self;
    const TaskFrame* callerFrame = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
};

template <class T>
struct TaskResult {
    void return_value(T result) { value.emplace(std::move(result)); }
    T Take() {
        // A flow that threw has no value, and its error is rethrown before this is asked.
        if (!value) throw std::logic_error("a task's value was taken before it returned one");
        return std::move(*value);
    }

    std::optional<T> value;
};

template <>
struct TaskResult<void> {
    void return_void() const {}
    void Take() const {}
};

/// A flow that waits with `co_await`. It does nothing until it is awaited or started (`StartRoutine`, `StartTask`,
/// `StartDetached`). Take its parameters by value: a reference would not survive the first wait.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : TaskFrame, TaskResult<T> {
        promise_type() = default;
        /// The compiler passes a method's object here, ahead of its arguments.
        template <class First, class... Rest>
        explicit promise_type(First& first, Rest&...) {
            if constexpr (std::is_convertible_v<First*, const Tracked*>) self = static_cast<const Tracked*>(&first);
        }

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Task() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        handle.promise().caller = caller;
        handle.promise().callerFrame = &caller.promise();
        return handle;
    }
    T await_resume() {
        if (handle.promise().error) std::rethrow_exception(handle.promise().error);
        return handle.promise().Take();
    }

private:
    friend class Scheduler;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Task(Handle handle) : handle(handle) {}

    Handle handle;
};

struct Flow;

/// A handle on a started routine or task. Dropping it does not stop the flow.
class Routine {
public:
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// The flow is not resumed again. One that stops itself runs on to its next wait.
    void Stop() const;

private:
    friend class Scheduler;

    std::weak_ptr<Flow> flow;
};

/// Starts a task that belongs to nobody. It runs at once, up to its first wait.
Routine StartDetached(Task<> task);

}  // namespace slurpkin
