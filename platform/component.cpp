/*
 * Gives each component an identity of its own and forwards its routine calls to the world. A copy
 * starts with a fresh token and with neither an object nor exposed methods, so it must be attached
 * and expose its methods anew.
 */
#include "platform/component.h"

#include "platform/type_name.h"
#include "platform/world.h"

namespace engine {

Component::Component() : token_(std::make_shared<LifeToken>()) {}

// A copy belongs to no object yet and has its own identity; only the fields are copied.
Component::Component(const Component&) : token_(std::make_shared<LifeToken>()) {}

// The token is shared, so its holders can still read that the component is gone after its memory
// is freed.
Component::~Component() {
    token_->alive = false;
}

// object_ is null until the component is attached, so a constructor must not call this.
Transform& Component::GetTransform() const {
    return object_->GetTransform();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return World::Get().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    World::Get().StopRoutine(handle);
}

void Component::StopAllRoutines() {
    World::Get().StopRoutinesOf(*this);
}

void Component::ExposeMethod(const std::string& name,
                             std::function<void(const std::string&)> method) {
    methods_[name] = std::move(method);
}

const std::function<void(const std::string&)>* Component::FindMethod(
    const std::string& name) const {
    auto it = methods_.find(name);
    return it == methods_.end() ? nullptr : &it->second;
}

std::string Component::TypeName() const {
    return ReadableTypeName(typeid(*this));
}

const std::shared_ptr<LifeToken>& TokenOf(const Component* component) {
    return component->Token();
}

}  // namespace engine
