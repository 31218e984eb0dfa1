// The loop's overhead: one frame with 1,000 components that each have a fixed-step and a frame
// hook, against the floor of calling 2,000 hooks through a vector of std::function; and one
// trigger pass over 100 colliders.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "platform/engine.h"
#include "platform/headless/runner.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/scene.h"

namespace {

constexpr int kComponents = 1000;

class Busy : public engine::ComponentOf<Busy> {
  public:
    int work = 0;
    void OnFixedStep() override { benchmark::DoNotOptimize(++work); }
    void OnFrame() override { benchmark::DoNotOptimize(++work); }
};

void LoadBusyScene() {
    engine::Engine::Reset();
    engine::SceneManager::Register(0, "Bench", [](engine::Scene& scene) {
        for (int i = 0; i < kComponents; ++i) scene.CreateObject("busy").AddComponent<Busy>();
    });
    engine::SceneManager::LoadNow(0);
}

// A frame of exactly one fixed step: the clock moves by one step per frame.
void BM_LoopFrame(benchmark::State& state) {
    engine::headless::Runner run;
    LoadBusyScene();
    run.Frame();  // starts everything
    for (auto _ : state) {
        run.Clock().Advance(0.02);
        engine::Engine::RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * 2 * kComponents);
    engine::Engine::Reset();
}
BENCHMARK(BM_LoopFrame);

void BM_FunctionFloor(benchmark::State& state) {
    std::vector<int> work(kComponents);
    std::vector<std::function<void()>> hooks;
    for (int i = 0; i < kComponents; ++i) {
        hooks.emplace_back([&work, i] { benchmark::DoNotOptimize(++work[i]); });
        hooks.emplace_back([&work, i] { benchmark::DoNotOptimize(++work[i]); });
    }
    for (auto _ : state) {
        for (auto& hook : hooks) hook();
    }
    state.SetItemsProcessed(state.iterations() * 2 * kComponents);
}
BENCHMARK(BM_FunctionFloor);

void BM_TriggerPass(benchmark::State& state) {
    engine::headless::Runner run;
    engine::Engine::Reset();
    engine::SceneManager::Register(0, "Bench", [](engine::Scene& scene) {
        for (int i = 0; i < 100; ++i) {
            auto& object = scene.CreateObject("collider");
            object.GetTransform().SetLocalPosition({(i % 10) * 0.9f, (i / 10) * 0.9f, 0});
            if (i % 2) {
                object.AddComponent<engine::SphereCollider>().isTrigger = true;
            } else {
                object.AddComponent<engine::BoxCollider>();
            }
        }
    });
    engine::SceneManager::LoadNow(0);
    run.Frame();
    for (auto _ : state) engine::Physics::Step(0.02f);
    engine::Engine::Reset();
}
BENCHMARK(BM_TriggerPass);

}  // namespace

// Prints the ratio of a loop frame to the std::function floor after the table.
int main(int argc, char** argv) {
    engine::Log::SetQuiet(true);
    benchmark::Initialize(&argc, argv);
    struct Collector : benchmark::ConsoleReporter {
        double loop = 0, floor = 0;
        void ReportRuns(const std::vector<Run>& runs) override {
            ConsoleReporter::ReportRuns(runs);
            for (const Run& run : runs) {
                if (run.benchmark_name() == "BM_LoopFrame") loop = run.GetAdjustedCPUTime();
                if (run.benchmark_name() == "BM_FunctionFloor") floor = run.GetAdjustedCPUTime();
            }
        }
    } reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.loop > 0 && reporter.floor > 0) {
        std::printf("loop frame / std::function floor: %.2fx (aim: 3x or less)\n",
                    reporter.loop / reporter.floor);
    }
    benchmark::Shutdown();
    return 0;
}
