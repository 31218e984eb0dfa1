// An autoplayed game, headless and seeded, as `pipeball --headless --autoplay` plays it but
// without a Java side (so no run is revived): the CPU time of each simulated minute, and the most
// objects alive at once over ten minutes beside those of the game scene before its first run.
#include <benchmark/benchmark.h>

#include "autoplay/autoplay.h"
#include "platform/engine.h"
#include "platform/headless/runner.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "progress/player_prefs_config.h"
#include "run/pipe.h"
#include "scenes/scenes.h"

namespace {

constexpr double kMinute = 60.0;
// The start-up scene, the first load of "Main" and the first runs' one-off costs (each settings
// key derives its cipher once) are left out of the timing.
constexpr double kWarmUp = 30.0;

void StartAutoplayedGame() {
    engine::Engine::Reset();
    engine::Log::SetQuiet(true);
    ConfigurePlayerPrefs(GameConfig::LoadShipped().playerPrefs);
    engine::Settings::OpenInMemory();
    engine::Random::Seed(1);
    Pipe::MOVE_SPEED = 0.5f;
    RegisterGameScenes();
    engine::SceneManager::LoadNow(0);
    EnableAutoplay();
}

void BM_AutoplayedMinute(benchmark::State& state) {
    engine::headless::Runner run;
    StartAutoplayedGame();
    run.RunFor(kWarmUp);
    for (auto _ : state) run.RunFor(kMinute);
    // Simulated seconds per second of CPU time (shown as a rate): how many times faster than
    // real time the game runs.
    state.counters["simulated_s"] =
        benchmark::Counter(kMinute, benchmark::Counter::kIsIterationInvariantRate);
    engine::Engine::Reset();
}
BENCHMARK(BM_AutoplayedMinute)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_TenAutoplayedMinutes(benchmark::State& state) {
    for (auto _ : state) {
        engine::headless::Runner run;
        StartAutoplayedGame();
        // The game scene as it stands before the first run: what the run's own objects add to.
        run.RunFor(1.0);
        state.counters["scene_objects"] = engine::Engine::LiveObjectCount();
        run.RunFor(10 * kMinute - 1.0);
        state.counters["peak_live_objects"] = PeakLiveObjects();
        state.counters["live_objects_at_end"] = engine::Engine::LiveObjectCount();
        engine::Engine::Reset();
    }
}
BENCHMARK(BM_TenAutoplayedMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
