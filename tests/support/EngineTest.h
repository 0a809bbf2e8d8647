#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Templates.h"
#include "engine/scene/Faults.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Use.h"
#include "platform/ShareFolder.h"

namespace slurpkin {

/// A running engine with the game's assets and no window. The test fails on any fault that it did not announce.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    EngineTest() { StartEngine(); }

    void TearDown() override {
        EXPECT_EQ(Use<Faults>().Count(), expectedFaults) << testing::PrintToString(Use<Faults>().Messages());
        // Here rather than in the destructor, so that the services of a derived fixture outlive the objects.
        engine.reset();
    }

    /// Builds a template written in the test.
    GameObject& Build(const std::string& yaml, GameObject* parent = nullptr) {
        const std::string key = "test/inline" + std::to_string(++inlineTemplates);
        assets.AddFile(key + ".yaml", yaml);
        return Instantiate({key}, parent);
    }

    /// A fresh engine in place of the one before, which is gone first: a run owns its state.
    void StartEngine() {
        engine.reset();
        engine = std::make_unique<Engine>(assets, Engine::Options{});
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) engine->Frame(kFrame);
    }
    void RunFor(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

    AssetStore assets{ShareFolder()};
    std::unique_ptr<Engine> engine;
    int expectedFaults = 0;

private:
    int inlineTemplates = 0;
};

}  // namespace slurpkin
