#include "platform/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "platform/world.h"

namespace engine {

Component::Component() : token_(std::make_shared<LifeToken>()) {}

// A copy belongs to no object yet and has its own identity; only the fields are copied.
Component::Component(const Component&) : token_(std::make_shared<LifeToken>()) {}

Component::~Component() {
    token_->alive = false;
}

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
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : mangled;
    std::free(readable);
    return name;
}

const std::shared_ptr<LifeToken>& TokenOf(const Component* component) {
    return component->Token();
}

}  // namespace engine
