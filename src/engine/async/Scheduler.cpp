#include "engine/async/Scheduler.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/Faults.h"
#include "engine/scene/Use.h"

namespace slurpkin {

/// One started task, with the chain of tasks that it is awaiting.
struct Flow {
    bool IsAlive() const {
        if (ended || (mayGoOn && !mayGoOn())) return false;
        for (const TaskFrame* link = innermost; link != nullptr; link = link->callerFrame) {
            if (link->self.Expired()) return false;
        }
        return true;
    }

    Task<> task;
    const std::type_info* owner;
    std::function<bool()> mayGoOn;
    std::coroutine_handle<> resumePoint;
    /// The innermost coroutine and what it waits for; null while the flow is executing.
    const TaskFrame* innermost = nullptr;
    const Wait* wait = nullptr;
    bool ended = false;
};

bool Routine::IsRunning() const {
    const std::shared_ptr<Flow> running = flow.lock();
    return running && running->IsAlive();
}

void Routine::Stop() const {
    if (const std::shared_ptr<Flow> running = flow.lock()) running->ended = true;
}

Routine StartDetached(Task<> task) {
    return Use<Scheduler>().Start(std::move(task), typeid(Task<>));
}

Routine Scheduler::Start(Task<> task, const std::type_info& owner, std::function<bool()> mayGoOn) {
    const Task<>::Handle start = task.handle;
    const auto flow =
        std::make_shared<Flow>(Flow{std::move(task), &owner, std::move(mayGoOn), start, &start.promise()});
    flows.push_back(flow);
    if (flow->IsAlive()) Step(*flow);

    Routine routine;
    routine.flow = flow;
    return routine;
}

void Scheduler::Resume(Wait::Phase phase) {
    // Flows that start during this pass are appended, and are first tested in the next.
    for (size_t i = 0, count = flows.size(); i < count; ++i) {
        Flow& flow = *flows[i];
        if (!flow.IsAlive()) continue;
        try {
            if (flow.wait->IsOver(phase)) Step(flow);
        } catch (const std::exception& error) {
            flow.ended = true;
            ReportFault(*flow.owner, error);
        }
    }
}

void Scheduler::Step(Flow& flow) {
    Flow* const outer = std::exchange(current, &flow);
    flow.innermost = nullptr;
    flow.wait = nullptr;
    flow.resumePoint.resume();
    current = outer;
    if (!flow.task.handle.done()) return;

    flow.ended = true;
    try {
        flow.task.await_resume();
    } catch (const Cancelled&) {
    } catch (const std::exception& error) {
        ReportFault(*flow.owner, error);
    }
}

void Scheduler::SuspendCurrent(std::coroutine_handle<> waiting, const TaskFrame& frame, const Wait& wait) {
    current->resumePoint = waiting;
    current->innermost = &frame;
    current->wait = &wait;
}

void Scheduler::Sweep() {
    // Freeing a flow runs the destructors of its locals, which may stop or start others, so the list is settled first.
    const auto isAlive = [](const std::shared_ptr<Flow>& flow) { return flow->IsAlive(); };
    while (!std::ranges::all_of(flows, isAlive)) {
        const auto firstDead = std::stable_partition(flows.begin(), flows.end(), isAlive);
        const std::vector dead(std::make_move_iterator(firstDead), std::make_move_iterator(flows.end()));
        flows.erase(firstDead, flows.end());
    }
}

void Scheduler::StopAll() {
    for (const std::shared_ptr<Flow>& flow : flows) flow->ended = true;
    Sweep();
}

}  // namespace slurpkin
