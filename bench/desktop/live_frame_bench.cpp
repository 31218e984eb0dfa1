// CPU time per frame of a live run, drawn at 720 x 1280: the track scrolls and recycles, rings
// turn, the ball spins and steers round the tube, smoke puffs come and go, the HUD score changes.
// main_thread_ms is the share of it on the game's own thread.
// Run under a display (Xvfb with Mesa's software GL for the comparable number); the process's
// CPU time counts the GL driver's threads too. SAMPLES=N forces the anti-aliasing, BLOOM=on|off
// the glow and WORLD_SCALE=F the share of the window's size the world is drawn at, to price them.
#include <GL/glcorearb.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/desktop/window.h"
#include "platform/engine.h"
#include "platform/headless/frame_clock.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/time.h"
#include "tests/desktop/arcade_scene.h"

namespace {

// What a live run does to the objects on screen, step by step.
class LiveMotion : public engine::ComponentOf<LiveMotion> {
  public:
    float speed = 0.5f;
    float turn = 0.0f;
    float recycleBelow = -40.0f;
    float recycleBy = 120.0f;

    void OnFixedStep() override {
        auto& t = GetTransform();
        Vec3 p = t.LocalPosition();
        p.z -= speed;
        if (p.z < recycleBelow) p.z += recycleBy;
        t.SetLocalPosition(p);
        if (turn != 0) t.Rotate({0, 0, 1}, turn);
    }

  private:
    using Vec3 = engine::Vec3;
};

class BallMotion : public engine::ComponentOf<BallMotion> {
  public:
    engine::Ref<engine::SceneObject> smokeTemplate;
    int steps = 0;

    void OnFixedStep() override {
        auto& t = GetTransform();
        t.Rotate({1, 0, 0}, 15);
        t.RotateAround({0, 0, 0}, {0, 0, 1}, 5 * engine::Input::GetAxisRaw("Horizontal"));
        auto& puff = engine::SceneObject::Instantiate(*smokeTemplate, t.Position());
        puff.GetTransform().SetLocalScale(engine::Vec3(0.5f));
        puff.GetComponent<engine::Body>()->AddForce({0, 0, -200});
        ++steps;
    }
};

void AddLiveMotion(desktop_test::ArcadeScene& scene) {
    for (engine::SceneObject* root : engine::SceneManager::Active()->Roots()) {
        const std::string& name = root->Name();
        if (name.starts_with("Pipe")) root->AddComponent<LiveMotion>();
        if (name == "Brick" || name == "Ruby") {
            auto& motion = root->AddComponent<LiveMotion>();
            motion.turn = 2.0f;
            motion.recycleBelow = -4.0f;
            motion.recycleBy = 40.0f;
        }
    }
    engine::Scene& active = *engine::SceneManager::Active();
    engine::SceneObject& smoke = active.CreateTemplate("Smoke");
    auto& renderer = smoke.AddComponent<engine::MeshRenderer>();
    renderer.mesh = engine::Mesh::Sphere(0.12f, 8, 12);
    auto material = engine::Material::Make("smoke", engine::Color(1, 1, 1, 0.35f));
    material->transparent = true;
    renderer.SetSharedMaterial(material);
    auto& body = smoke.AddComponent<engine::Body>();
    body.useGravity = false;
    body.lifetime = 0.5f;
    scene.ball->Object().AddComponent<BallMotion>().smokeTemplate = &smoke;
}

double MainThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

void BM_LiveFrame(benchmark::State& state) {
    engine::Engine::Reset();
    engine::headless::FrameClock clock;
    engine::Time::SetClock(&clock);
    engine::desktop::WindowOptions options;
    options.fitToDisplay = false;
    options.vsync = false;
    if (const char* samples = std::getenv("SAMPLES")) options.multisamples = std::atoi(samples);
    if (const char* bloom = std::getenv("BLOOM")) options.bloom = std::string(bloom) == "on";
    if (const char* scale = std::getenv("WORLD_SCALE")) options.worldScale = std::stof(scale);
    engine::StartStatus status = engine::StartStatus::Started();
    auto window = engine::desktop::Window::Open(options, status);
    if (!window) {
        state.SkipWithError(status.Why().c_str());
        return;
    }
    auto& scene = desktop_test::ArcadeScene::Load();
    AddLiveMotion(scene);
    engine::Input::SetKey(engine::Key::Right, true);
    int frame = 0;
    const double mainThreadBefore = MainThreadCpuMs();
    for (auto _ : state) {
        window->PumpEvents();
        clock.Advance(engine::headless::FrameClock::kFrame);
        engine::Engine::RunFrame();
        scene.score->text = std::to_string(++frame / 30);
        window->Draw();
    }
    // The game's thread alone: the engine's frame, preparing the picture, and the driver's work
    // that is not handed to its rasteriser threads.
    state.counters["main_thread_ms"] = benchmark::Counter(MainThreadCpuMs() - mainThreadBefore,
                                                          benchmark::Counter::kAvgIterations);
    window.reset();
    engine::Engine::Reset();
    engine::Time::SetClock(nullptr);
}
BENCHMARK(BM_LiveFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Whether LP_NUM_THREADS came from outside: the game's window sets it when it is not.
const bool kThreadsChosenOutside = std::getenv("LP_NUM_THREADS") != nullptr;

// The bare window's frame at the same size, for the ratio: clear and present, nothing else. It
// runs the driver as a plain SDL + GL program does (as the bare window of the idle figure does),
// not with the rasteriser threads and the EGL the game's window chose for itself.
void BM_BareClearAndPresent(benchmark::State& state) {
    if (!kThreadsChosenOutside) unsetenv("LP_NUM_THREADS");
    SDL_ResetHint(SDL_HINT_VIDEO_X11_FORCE_EGL);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          720, 1280, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        state.SkipWithError(SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        return;
    }
    SDL_GL_SetSwapInterval(0);
    auto clearColor = reinterpret_cast<PFNGLCLEARCOLORPROC>(SDL_GL_GetProcAddress("glClearColor"));
    auto clear = reinterpret_cast<PFNGLCLEARPROC>(SDL_GL_GetProcAddress("glClear"));
    clearColor(0.1f, 0.1f, 0.15f, 1.0f);
    for (auto _ : state) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        clear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_BareClearAndPresent)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
