/*
 * Runs a state machine that poses its object. Triggers wait by name until FireTransition spends
 * one on a matching transition; OnFrame advances the current state's clock, poses the object and
 * follows `next` at the end. States change through Enter, which also restarts the clock and poses
 * at time 0.
 */
#include "platform/animator.h"

#include <algorithm>

#include "platform/scene_object.h"
#include "platform/time.h"

namespace engine {

const AnimatorController::State* AnimatorController::Find(const std::string& name) const {
    for (const State& state : states) {
        if (state.name == name) return &state;
    }
    return nullptr;
}

void Animator::SetTrigger(const std::string& trigger) {
    // A trigger is held at most once, so setting it twice before a transition takes it fires one
    // transition, not two.
    if (std::find(triggers_.begin(), triggers_.end(), trigger) == triggers_.end()) {
        triggers_.push_back(trigger);
    }
    FireTransition();
}

void Animator::ResetTrigger(const std::string& trigger) {
    std::erase(triggers_, trigger);
}

bool Animator::GetBool(const std::string& flag) const {
    auto it = flags_.find(flag);
    return it != flags_.end() && it->second;
}

float Animator::CurrentLength() const {
    const auto* state = controller ? controller->Find(current_) : nullptr;
    return state ? state->Length() : 0;
}

float Animator::CurrentNormalizedTime() const {
    float length = CurrentLength();
    // A state of length 0 counts as finished, which avoids dividing by zero; 0.5 s into a 2 s
    // state gives 0.25.
    return length > 0 ? std::min(1.0f, time_ / length) : 1.0f;
}

// Like the usual engines, an object that is switched on again restarts in its default state.
void Animator::OnEnable() {
    if (controller && !controller->states.empty()) Enter(controller->states.front().name);
    FireTransition();
}

void Animator::Enter(const std::string& state) {
    current_ = state;
    time_ = 0;
    // Callers have checked `controller` by now. A name without a state still becomes current, but
    // nothing is posed.
    if (const auto* entered = controller->Find(state)) Pose(*entered);
}

void Animator::Pose(const AnimatorController::State& state) {
    if (state.clip) state.clip->Sample(Object(), std::min(time_, state.clip->Length()));
    if (state.sample) state.sample(Object(), CurrentNormalizedTime());
}

// A set trigger waits until a transition takes it.
bool Animator::FireTransition() {
    if (!controller || current_.empty()) return false;
    for (const auto& transition : controller->transitions) {
        bool fromHere = transition.from.empty() || transition.from == current_;
        auto trigger = std::find(triggers_.begin(), triggers_.end(), transition.trigger);
        // The order of the list decides between several matches, and one call takes one
        // transition; other triggers stay set.
        if (!fromHere || trigger == triggers_.end()) continue;
        triggers_.erase(trigger);
        Enter(transition.to);
        return true;
    }
    return false;
}

void Animator::Finish() {
    const auto* state = controller ? controller->Find(current_) : nullptr;
    if (!state) return;
    time_ = state->Length();
    Pose(*state);
    if (!state->next.empty()) Enter(state->next);
}

void Animator::OnFrame() {
    const auto* state = controller ? controller->Find(current_) : nullptr;
    if (!state) return;
    time_ += Time::DeltaTime();
    Pose(*state);
    const float length = state->Length();
    // Time past the end is dropped, since Enter starts again at 0. Without a `next`, the state
    // holds its last pose.
    if (length > 0 && time_ >= length && !state->next.empty()) Enter(state->next);
}

}  // namespace engine
