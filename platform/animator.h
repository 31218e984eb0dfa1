#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation_clip.h"
#include "platform/component.h"

namespace engine {

// The states and transitions of an animated object, shared by every object that uses it.
struct AnimatorController {
    struct State {
        std::string name;
        float length = 0;  // seconds; 0 holds the state
        // Poses the object at a point of the clip, 0..1 (optional).
        std::function<void(SceneObject&, float normalizedTime)> sample;
        std::string next;  // entered when the clip ends, unless empty
        // A clip played by the state; when set, its length is the state's length.
        std::shared_ptr<const AnimationClip> clip;

        float Length() const { return clip ? clip->Length() : length; }
    };
    struct Transition {
        std::string from;  // empty: from any state
        std::string trigger;
        std::string to;
    };

    std::vector<State> states;  // the first is the default state
    std::vector<Transition> transitions;

    const State* Find(const std::string& name) const;
};

// Plays an AnimatorController on its object: triggers fire transitions, flags are kept for the
// game to read, and the current state of layer 0 can be asked by name.
class Animator : public ComponentOf<Animator> {
  public:
    std::shared_ptr<const AnimatorController> controller;

    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    // Plays the current state to its end at once and moves on to the state that follows it: a
    // pose that must stand while game time waits (the app is paused).
    void Finish();
    void SetBool(const std::string& flag, bool value) { flags_[flag] = value; }
    bool GetBool(const std::string& flag) const;

    const std::string& CurrentStateName() const { return current_; }
    bool IsInState(const std::string& name) const { return current_ == name; }
    float CurrentNormalizedTime() const;
    // The length of the current state's clip in seconds.
    float CurrentLength() const;

    void OnEnable() override;
    void OnFrame() override;

  private:
    void Enter(const std::string& state);
    void Pose(const AnimatorController::State& state);
    bool FireTransition();

    std::string current_;
    float time_ = 0;
    std::vector<std::string> triggers_;
    std::map<std::string, bool> flags_;
};

}  // namespace engine
