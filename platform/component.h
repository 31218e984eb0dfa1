#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "platform/ref.h"
#include "platform/routine.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;

// Base of everything attached to a scene object. Every hook is optional. Components are copied
// when their object's template is spawned, so a component's fields must be copyable; write
// components as `class Foo : public ComponentOf<Foo>` to get the copy.
class Component {
  public:
    Component();
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    // Called once when the object is created (for a scene: for every object before any start).
    virtual void OnCreate() {}
    // Called once, before the component's first step, when its object is active.
    virtual void OnStart() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}

    virtual std::unique_ptr<Component> Clone() const = 0;

    // Which of the per-step hooks the component's class overrides, as StepHook bits: the loop's
    // passes visit only the components that have work in them. ComponentOf works it out.
    enum StepHook : unsigned { kFixedStepHook = 1, kFrameHook = 2 };
    virtual unsigned StepHooks() const { return kFixedStepHook | kFrameHook; }

    SceneObject& Object() const { return *object_; }
    Transform& GetTransform() const;
    template <typename T>
    T* GetComponent() const;

    // Routines run on this component and end when it is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // A method that texts can be sent to by name (from the Java side or a delayed call).
    void ExposeMethod(const std::string& name, std::function<void(const std::string&)> method);
    const std::function<void(const std::string&)>* FindMethod(const std::string& name) const;

    // The readable class name, for diagnostics.
    std::string TypeName() const;

    const std::shared_ptr<LifeToken>& Token() const { return token_; }
    bool IsStarted() const { return started_; }

  private:
    friend class SceneObject;
    friend class World;

    SceneObject* object_ = nullptr;
    std::shared_ptr<LifeToken> token_;
    std::unordered_map<std::string, std::function<void(const std::string&)>> methods_;
    bool created_ = false;
    bool started_ = false;
    bool enabled_ = false;  // OnEnable has run and OnDisable has not
    // Its place in each of the world's lists of enabled components (-1 when not in it).
    std::array<int, 3> listIndex_{-1, -1, -1};
};

template <typename Derived, typename Base = Component>
class ComponentOf : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    // A hook that no class down to Derived overrides is still Component's own, which does nothing.
    unsigned StepHooks() const override {
        constexpr bool fixedStep =
            !std::is_same_v<decltype(&Derived::OnFixedStep), void (Component::*)()>;
        constexpr bool frame = !std::is_same_v<decltype(&Derived::OnFrame), void (Component::*)()>;
        return (fixedStep ? Component::kFixedStepHook : 0u) | (frame ? Component::kFrameHook : 0u);
    }
};

}  // namespace engine

#include "platform/scene_object.h"
