#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Wait.h"

namespace slurpkin {

/// Keeps the started routines and tasks, and resumes each when its wait is over, in the order they were started.
class Scheduler {
public:
    /// Runs the task up to its first wait. `mayGoOn`, if given, is asked before every later step; `owner` is whom
    /// a fault is blamed on.
    Routine Start(Task<> task, const std::type_info& owner, std::function<bool()> mayGoOn = {});

    void Resume(Wait::Phase phase);
    /// Frees the flows that have ended or may not go on. Not to be called from inside a flow.
    void Sweep();
    void StopAll();
    size_t Count() const { return flows.size(); }

    void SuspendCurrent(std::coroutine_handle<> waiting, const TaskFrame& frame, const Wait& wait);

private:
    void Step(Flow& flow);

    std::vector<std::shared_ptr<Flow>> flows;
    Flow* current = nullptr;
};

}  // namespace slurpkin
