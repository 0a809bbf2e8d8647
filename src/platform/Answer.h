#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace slurpkin {

/// A result that a service delivers later, perhaps from another thread, and that the game polls once a frame. Copies
/// share one result, so either side may drop its copy at any time.
template <class T>
class Answer {
public:
    static Answer Given(T value) {
        Answer answer;
        answer.Give(std::move(value));
        return answer;
    }

    /// At most once.
    void Give(T value) const {
        state->value = std::move(value);
        state->done.store(true, std::memory_order_release);
    }

    bool IsDone() const { return state->done.load(std::memory_order_acquire); }
    T ValueOr(T pending) const { return IsDone() ? state->value : std::move(pending); }

private:
    struct State {
        T value{};
        std::atomic<bool> done = false;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace slurpkin
