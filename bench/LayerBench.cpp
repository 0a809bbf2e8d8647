// What the scene layer costs over bare OpenGL, for 2 full-screen pictures and 150 moving sprites.

#include <algorithm>
#include <chrono>
#include <filesystem>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "Floor.h"
#include "Stage.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

namespace slurpkin {
namespace {

constexpr int kSpriteCount = 150;
constexpr int kSortingOrders = 10;
constexpr Rect kScreenUv{{0, 0}, {1080 / 2048.0f, 1920 / 2048.0f}};
constexpr Rect kSpriteUv{{0.75f, 0}, {0.75f + 160 / 2048.0f, 160 / 2048.0f}};
constexpr int kPageSize = 2048;

class Bobbing final : public Component {
public:
    void Update() override {
        const auto sway = static_cast<float>(std::cos(Time::Now() * 2 * kPi));
        Object().SetLocalPosition(Object().LocalPosition() + Vec2{0, sway * Time::DeltaTime()});
    }
};

/// A page on the disk, so that the layer treats it as it does the game's own.
class PageFile {
public:
    explicit PageFile(const Picture& picture) { picture.SavePng(path); }
    ~PageFile() { std::filesystem::remove(path); }

    const std::string path =
        std::filesystem::temp_directory_path() / ("slurpkin-bench-" + std::to_string(getpid()) + ".png");
};

Sprite Cut(const TextureHandle& page, const Rect& uv, bool isOpaque) {
    const Vec2 half = uv.Size() * page->Size() / 2.0f;
    return Sprite(
        std::make_shared<Sprite::Data>("", page, Rect{-half, half}, Rect{-half, half}, uv, SliceBorder{}, isOpaque));
}

/// Adds a sprite to the scene, and returns the same quad for the floor.
Floor::Quad Place(const Sprite& sprite, Vec2 position, int order) {
    auto& renderer = GameObject::Create("sprite").Add<SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.sortingOrder = order;
    renderer.Object().SetPosition(position);
    if (order > 0) renderer.Object().Add<Bobbing>();
    const auto toWindow = [](Vec2 point) { return Camera::Main().WorldToViewportPoint(point) * 2.0f - 1.0f; };
    return {{toWindow(renderer.Bounds().min), toWindow(renderer.Bounds().max)}, sprite.Uv()};
}

/// The second picture counts as translucent, so the layer cannot leave out the first.
std::vector<Floor::Quad> BuildScene(const TextureHandle& page) {
    std::vector quads{Place(Cut(page, kScreenUv, true), {0, 0}, -1), Place(Cut(page, kScreenUv, false), {0, 0}, 0)};
    const Sprite sprite = Cut(page, kSpriteUv, false);
    for (int i = 0; i < kSpriteCount; ++i) {
        const Vec2 at = Camera::Main().View().At({Random::Range(0.1f, 0.9f), Random::Range(0.1f, 0.9f)});
        quads.push_back(Place(sprite, at, 1 + i % kSortingOrders));
    }
    return quads;
}

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The two take turns frame by frame, so that whatever else the machine is doing slows both alike.
void LayerBesideFloor(benchmark::State& state) {
    const Picture picture(kPageSize, kPageSize, Pixel::From({0.6f, 0.5f, 0.9f}));
    const PageFile file(picture);
    Stage stage;
    // The floor is given the page at just the size at which it is shown.
    Floor floor(Stage::kWidth, Stage::kHeight, picture.Halved(),
                BuildScene(std::make_shared<Texture>(file.path, kPageSize, kPageSize)));
    floor.Draw();
    stage.RunFrame();

    std::vector<double> layerTimes, floorTimes;
    for ([[maybe_unused]] auto iteration : state) {
        floor.MakeCurrent();
        floorTimes.push_back(Milliseconds([&] { floor.Draw(); }));
        stage.MakeCurrent();
        layerTimes.push_back(Milliseconds([&] { stage.RunFrame(); }));
        state.SetIterationTime(layerTimes.back() / 1000);
    }
    state.counters["layer_ms"] = Median(layerTimes);
    state.counters["floor_ms"] = Median(floorTimes);
    state.counters["ratio"] = Median(layerTimes) / Median(floorTimes);
}

BENCHMARK(LayerBesideFloor)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace slurpkin
