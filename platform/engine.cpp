#include "platform/engine.h"

#include "platform/application.h"
#include "platform/input.h"
#include "platform/messages.h"
#include "platform/physics.h"
#include "platform/process_state.h"
#include "platform/replay_session.h"
#include "platform/settings.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/ui/ui.h"
#include "platform/world.h"

namespace engine {
namespace {

struct LoopState {
    std::uint64_t frames = 0;
    double accumulator = 0;
    bool sceneJustLoaded = false;
    Event<> fixedStepDone;
};

LoopState& State() {
    static LoopState state;
    return state;
}

const ProcessState::Registration kReset{ProcessState::Stage::Engine, [] { State() = {}; }};

void RunFixedSteps() {
    LoopState& s = State();
    s.accumulator += Time::DeltaTime();
    constexpr double kSlack = 1e-9;  // frame times are sums of floats
    int steps = 0;
    while (s.accumulator + kSlack >= Time::kFixedStep) {
        if (++steps > Engine::kMaxFixedStepsPerFrame) {
            s.accumulator = 0;  // too far behind: drop the rest rather than spiral
            break;
        }
        s.accumulator -= Time::kFixedStep;
        Time::CountFixedStep();
        Time::SetInFixedStep(true);
        World::Get().FixedStepPass();
        Physics::Step(static_cast<float>(Time::kFixedStep));
        Input::EndFixedStep();
        Time::SetInFixedStep(false);
        s.fixedStepDone.Raise();
    }
    if (s.accumulator < 0) s.accumulator = 0;
}

}  // namespace

void Engine::RunFrame() {
    World& world = World::Get();
    ReplaySession::BeginFrame();
    Time::BeginFrame(Application::IsPaused());
    Application::ApplyPosted();
    Messages::DeliverQueued();
    Input::BeginFrame();
    Ui::ProcessPointer();
    RunFixedSteps();
    world.FramePass();
    world.AdvanceRoutines();
    Tweens::Advance(Time::DeltaTime());
    world.ApplyDestroys();
    State().sceneJustLoaded = SceneManager::ApplyPending();
    ++State().frames;
    ReplaySession::EndFrame();
}

std::uint64_t Engine::FrameCount() {
    return State().frames;
}
bool Engine::SceneReady() {
    return !State().sceneJustLoaded;
}
int Engine::LiveObjectCount() {
    return World::Get().LiveObjectCount();
}
double Engine::FixedStepAlpha() {
    return State().accumulator / Time::kFixedStep;
}
Event<>& Engine::FixedStepDone() {
    return State().fixedStepDone;
}

void Engine::Quit() {
    World::Get().BroadcastAppQuit();
    Settings::Save();
}

void Engine::Reset() {
    ProcessState::ResetAll();
}

}  // namespace engine
