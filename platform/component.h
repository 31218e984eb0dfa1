#pragma once

#include <functional>
#include <memory>
#include <string>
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
    int liveIndex_ = -1;    // place in the world's list of stepping components
};

template <typename Derived, typename Base = Component>
class ComponentOf : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine

#include "platform/scene_object.h"
