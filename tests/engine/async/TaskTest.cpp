#include "engine/async/Scheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace slurpkin {
namespace {

class Ticker final : public Component {
public:
    Task<> Tick(int* ticks, CancellationToken token = {}) {
        while (true) {
            co_await Delay(0.5f, token);
            ++*ticks;
        }
    }
};

Task<> Await(Task<> task, bool* done) {
    co_await task;
    *done = true;
}

template <class T>
Task<> Store(Task<T> task, T* result) {
    *result = co_await task;
}

Task<> FailSoon() {
    co_await NextFrame();
    throw std::runtime_error("broken");
}

class TaskTest : public EngineTest {
protected:
    static Ticker& NewTicker() { return GameObject::Create("ticker").Add<Ticker>(); }

    int ticks = 0;
    bool done = false;
};

TEST_F(TaskTest, ARoutineEndsWhenSwitchedOffAndATaskOnlyWithItsOwner) {
    Ticker& ticker = NewTicker();
    int taskTicks = 0;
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

    StartDetached(Await(WhenAll(Delay(1), FailSoon()), &done));
    RunFor(2);
    expectedFaults = 1;
    EXPECT_FALSE(done);
}

}  // namespace
}  // namespace slurpkin
