// The frame loop.
//
// Guarantees: game logic and physics advance in fixed steps of Time::kFixedStep, as many as the
// game time since the last frame asks for, so that a run plays the same at any frame rate; a frame
// that falls further behind than kMaxFixedStepsPerFrame steps drops the rest of its backlog
// rather than spiral into ever longer frames; the stages of a frame run in one order (what comes
// from outside, the fixed steps, the frame hooks, routines, tweens, and only then deferred
// destruction and a pending scene load), so that no pass sees an object vanish or its scene
// replaced under it.
//
// How: an accumulator collects each frame's game time; every fixed step takes kFixedStep off it
// (with a slack of a nanosecond, frame times being sums of floats) and runs the world's
// fixed-step pass, the physics step with its trigger contacts and input's end of step. What is
// left, as a share of a step, is FixedStepAlpha, for drawing between two steps.
//
// Data: the loop's state for the process: the frame count, the accumulator, whether the frame
// ended by loading a scene, and the event raised after each step; reset with the engine's stage
// of the process state.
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

// Replaces the whole state, so listeners on fixedStepDone are dropped along with the counters.
const ProcessState::Registration kReset{ProcessState::Stage::Engine, [] { State() = {}; }};

void RunFixedSteps() {
    LoopState& s = State();
    s.accumulator += Time::DeltaTime();
    constexpr double kSlack = 1e-9;  // frame times are sums of floats
    int steps = 0;
    while (s.accumulator + kSlack >= Time::kFixedStep) {
        // With the limit at 8, a ninth step due in the same frame is not run and its time is
        // discarded.
        if (++steps > Engine::kMaxFixedStepsPerFrame) {
            s.accumulator = 0;  // too far behind: drop the rest rather than spiral
            break;
        }
        s.accumulator -= Time::kFixedStep;
        Time::CountFixedStep();
        Time::SetInFixedStep(true);
        World::Get().FixedStepPass();
        Physics::Step(static_cast<float>(Time::kFixedStep));
        // Clears the press and release edges, so when several steps run in one frame only the
        // first sees a tap.
        Input::EndFixedStep();
        Time::SetInFixedStep(false);
        s.fixedStepDone.Raise();
    }
    // The slack lets a step run up to 1e-9 s early, which can leave the accumulator just below
    // zero and would make FixedStepAlpha negative.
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
