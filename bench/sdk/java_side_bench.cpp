// The game headless with its Java side, as `pipeball --headless --autoplay` plays it:
//   java bytes per frame   what the main thread allocates on the Java heap per frame, on the idle
//                          home screen and in an autoplayed game (the SDK requests of a run's
//                          start and end are the only garbage; a frame itself makes none)
//   resident memory        after the first minute and after an hour of autoplay
// A process has one JVM, so every benchmark here shares it.
#include <benchmark/benchmark.h>
#include <jni.h>

#include <nlohmann/json.hpp>

#include <unistd.h>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <string>

#include "app/desktop_java.h"
#include "autoplay/autoplay.h"
#include "platform/engine.h"
#include "platform/headless/runner.h"
#include "platform/java/exceptions.h"
#include "platform/java/vm.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "progress/player_prefs_config.h"
#include "run/pipe.h"
#include "scenes/scenes.h"
#include "sdk/desktop_sdk_clock.h"

namespace {

constexpr double kMinute = 60.0;
constexpr double kHour = 3600.0;
// Past the start-up scene, the login and the first adverts' loading.
constexpr double kWarmUp = 10.0;

void StartJavaOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::Log::SetQuiet(true);
        GameConfig::LoadShipped();
        if (auto status = StartDesktopJava({}); !status) throw std::runtime_error(status.Why());
    });
}

void StartGame(bool autoplay) {
    // The reset forgets the configuration along with the rest of the process's state.
    engine::Engine::Reset();
    engine::Log::SetQuiet(true);
    ConfigurePlayerPrefs(GameConfig::LoadShipped().playerPrefs);
    engine::Settings::OpenInMemory();
    engine::Random::Seed(4);
    Pipe::MOVE_SPEED = 0.5f;
    RegisterGameScenes();
    engine::SceneManager::LoadNow(0);
    // The engine's reset dropped the hook the Java side's start set up for this.
    DesktopSdkClock::Ensure();
    if (autoplay) EnableAutoplay();
}

// Bytes the calling thread has allocated on the Java heap so far.
class JavaAllocations {
  public:
    JavaAllocations() {
        JNIEnv* env = engine::java::CurrentEnv();
        jclass factory = env->FindClass("java/lang/management/ManagementFactory");
        jmethodID getBean = env->GetStaticMethodID(factory, "getThreadMXBean",
                                                   "()Ljava/lang/management/ThreadMXBean;");
        bean_ = env->NewGlobalRef(env->CallStaticObjectMethod(factory, getBean));
        jclass beanClass = env->FindClass("com/sun/management/ThreadMXBean");
        allocated_ = env->GetMethodID(beanClass, "getCurrentThreadAllocatedBytes", "()J");
        engine::java::ThrowIfPending(env);
    }
    long long Bytes() const {
        return engine::java::CurrentEnv()->CallLongMethod(bean_, allocated_);
    }

  private:
    jobject bean_ = nullptr;
    jmethodID allocated_ = nullptr;
};

void MeasureFrames(benchmark::State& state, bool autoplay) {
    StartJavaOnce();
    engine::headless::Runner run;
    StartGame(autoplay);
    run.RunFor(kWarmUp);
    JavaAllocations java;
    long long frames = 0;
    const long long before = java.Bytes();
    for (auto _ : state) {
        run.Frame();
        ++frames;
    }
    const long long bytes = java.Bytes() - before;
    state.counters["java_bytes_per_frame"] = static_cast<double>(bytes) / frames;
    engine::Engine::Reset();
}

void BM_JavaBytesPerFrameOnTheHomeScreen(benchmark::State& state) {
    MeasureFrames(state, false);
}
BENCHMARK(BM_JavaBytesPerFrameOnTheHomeScreen)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void BM_JavaBytesPerFrameInAutoplay(benchmark::State& state) {
    MeasureFrames(state, true);
}
BENCHMARK(BM_JavaBytesPerFrameInAutoplay)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return 0;
}

void BM_HourOfAutoplayWithJava(benchmark::State& state) {
    StartJavaOnce();
    for (auto _ : state) {
        engine::headless::Runner run;
        StartGame(true);
        run.RunFor(kMinute);
        const long afterMinute = ResidentKiB();
        run.RunFor(kHour - kMinute);
        const long afterHour = ResidentKiB();
        state.counters["rss_after_minute_kib"] = static_cast<double>(afterMinute);
        state.counters["rss_after_hour_kib"] = static_cast<double>(afterHour);
        state.counters["rss_growth_pct"] = 100.0 * (afterHour - afterMinute) / afterMinute;
        state.counters["runs"] = nlohmann::json::parse(AutoplaySummaryLine())["runs"].get<double>();
        engine::Engine::Reset();
    }
}
BENCHMARK(BM_HourOfAutoplayWithJava)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
