/*
 * Checks when coroutines resume, and what ends them: completion, cancellation, failure, or the
 * loss of the component they belong to. Ticker supplies an endless task, Await and Store wrap a
 * task and record that it finished or what it returned, and Recorder writes its callbacks and
 * resumed waits to one log. Results go into fixture members or locals through pointers, so those
 * must live as long as the tasks. Several tests also ask the Scheduler for its count, to prove
 * that nothing is left behind.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace slurpkin {
namespace {

class Ticker final : public Component {
public:
    // Has no exit of its own: it stops only when it is cancelled or its owner ends it. The token
    // goes into each Delay, so cancelling takes effect during the wait and the tick after it is
    // not counted.
    Task<> Tick(int* ticks, CancellationToken token = {}) {
        while (true) {
            co_await Delay(0.5f, token);
            ++*ticks;
        }
    }
};

// Sets done only if the awaited task finishes normally, so a false flag afterwards means it was
// stopped or failed.
Task<> Await(Task<> task, bool* done) {
    co_await task;
    *done = true;
}

template <class T>
Task<> Store(Task<T> task, T* result) {
    *result = co_await task;
}

// Throws after a frame, when whoever awaits it is already suspended.
Task<> FailSoon() {
    co_await NextFrame();
    throw std::runtime_error("broken");
}

/// Notes each of its callbacks, and raises `ready` on its second update.
class Recorder final : public Component {
public:
    void FixedUpdate() override { log.emplace_back("step"); }
    void Update() override {
        log.emplace_back("update");
        // True only from the second update until the third, which sets it back to false.
        ready = ++updates == 2;
    }
    void LateUpdate() override { log.emplace_back("late"); }

    Task<> Note(Wait wait, std::string name) {
        co_await std::move(wait);
        log.push_back(std::move(name));
    }

    std::vector<std::string> log;
    int updates = 0;
    bool ready = false;
};
SLURPKIN_COMPONENT(Recorder);

class TaskTest : public EngineTest {
protected:
    static Ticker& NewTicker() { return GameObject::Create("ticker").Add<Ticker>(); }

    int ticks = 0;
    bool done = false;
};

TEST_F(TaskTest, ARoutineEndsWhenSwitchedOffAndATaskOnlyWithItsOwner) {
    Ticker& ticker = NewTicker();
    int taskTicks = 0;
    // Both tick twice in the first second. Switching the object off ends the routine for good,
    // leaving 2, while the task goes on for two more ticks until Destroy, making 4.
    const Routine routine = ticker.StartRoutine(ticker.Tick(&ticks));
    ticker.StartTask(ticker.Tick(&taskTicks));
    RunFor(1);
    ticker.Object().SetActive(false);
    ticker.Object().SetActive(true);
    EXPECT_FALSE(routine.IsRunning());
    RunFor(1);
    ticker.Object().Destroy();
    RunFor(1);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(taskTicks, 4);
    EXPECT_EQ(Use<Scheduler>().Count(), 0);
}

TEST_F(TaskTest, AFlowNeverResumesIntoADestroyedComponentThatItAwaits) {
    Ticker& ticker = NewTicker();
    // The outer flow belongs to no component, yet it must end too, since the task it waits for can
    // no longer finish.
    const Routine outer = StartDetached(Await(ticker.Tick(&ticks), &done));
    ticker.Object().Destroy();
    RunFor(1);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(done);
    EXPECT_FALSE(outer.IsRunning());
}

TEST_F(TaskTest, CancellingEndsTheWholeChainQuietly) {
    CancellationSource source;
    const Routine flow = StartDetached(Await(NewTicker().Tick(&ticks, source.Token()), &done));
    // One tick has happened at 0.5 s, and the next would be due at 1 s.
    RunFor(0.6f);
    source.Cancel();
    RunFrames(1);
    EXPECT_FALSE(flow.IsRunning());
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(done);
}

TEST_F(TaskTest, OnlyRealTimeDelaysRunWhileTheGameStandsStill) {
    Time::SetScale(0);
    int first = -1;
    // At time scale 0 the ordinary delays stand still, so the real-time one at index 1 wins. The
    // initial -1 would show that nothing finished.
    StartDetached(Store(WhenAny(Delay(0.1f), DelayRealtime(1), NewTicker().Tick(&ticks)), &first));
    RunFor(1.1f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(Use<Scheduler>().Count(), 0) << "the losers are stopped";
}

TEST_F(TaskTest, WhenAllWaitsForTheSlowestAndPassesOnAFailure) {
    StartDetached(Await(WhenAll(Delay(1), NextFrame()), &done));
    RunFor(0.9f);
    EXPECT_FALSE(done);
    RunFor(0.2f);
    EXPECT_TRUE(std::exchange(done, false));

    // The failure comes well before the 1 s delay is over, and Await does not get past its
    // co_await.
    StartDetached(Await(WhenAll(Delay(1), FailSoon()), &done));
    RunFor(2);
    expectedFaults = 1;
    EXPECT_FALSE(done);
}

TEST_F(TaskTest, EachWaitResumesAtItsPlaceInTheFrame) {
    Recorder& recorder = Build("Recorder: {}").Require<Recorder>();
    RunFrames(1);
    // The warm-up frame has already counted an update, so both log and counter restart here;
    // otherwise ready would rise one frame early.
    recorder.log.clear();
    recorder.updates = 0;
    // Taken by value because the elements of an initializer list are const and could not be moved
    // from.
    for (auto [wait, name] : {std::pair{WaitForFixedUpdate(), "after the step"},
                              {NextFrame(), "next frame"},
                              {WaitForEndOfFrame(), "end of frame"},
                              {WaitUntil([&] { return recorder.ready; }), "until ready"}}) {
        recorder.StartTask(recorder.Note(std::move(wait), name));
    }
    RunFrames(3);

    const auto& log = recorder.log;
    // Gives the position in the log of the nth entry with this name, counting from 0, or the log's
    // size if the name does not occur.
    const auto at = [&](std::string_view name, int nth = 0) {
        auto it = log.begin();
        for (int i = 0; i <= nth; ++i) it = std::find(i == 0 ? log.begin() : std::next(it), log.end(), name);
        return it - log.begin();
    };
    ASSERT_LT(at("step"), std::ssize(log)) << "three frames hold at least two steps of the physics";
    EXPECT_EQ(at("after the step"), at("step") + 1);
    EXPECT_EQ(at("next frame"), at("update") + 1);
    EXPECT_GT(at("end of frame"), at("late"));
    EXPECT_LT(at("end of frame"), at("update", 1));
    // The condition is tested right after Update, while ready still holds; a test later than the
    // third update would miss it.
    EXPECT_EQ(at("until ready"), at("update", 1) + 1);
}

}  // namespace
}  // namespace slurpkin
