/*
 * Keeps portraits in one process-wide map keyed by prefixed sprite name, each entry stamped from a
 * single rising counter.
 */
#include "platform/portrait.h"

#include "platform/process_state.h"

namespace engine {
namespace {

struct Registry {
    std::map<std::string, Portraits::Entry> entries;
    std::uint64_t nextGeneration = 1;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

std::string Portraits::Put(const std::string& name, Portrait portrait) {
    Registry& registry = TheRegistry();
    std::string sprite = kPrefix + name;
    registry.entries[sprite] = {std::make_shared<const Portrait>(std::move(portrait)),
                                registry.nextGeneration++};
    return sprite;
}

const Portrait* Portraits::Find(const std::string& sprite) {
    auto found = TheRegistry().entries.find(sprite);
    // The pointer is borrowed: a later Put under the same name, or Clear, may free the portrait.
    return found == TheRegistry().entries.end() ? nullptr : found->second.portrait.get();
}

const std::map<std::string, Portraits::Entry>& Portraits::All() {
    return TheRegistry().entries;
}

void Portraits::Clear() {
    // The counter is not reset, so a name stored with generation 1 gets 2 or more when put again,
    // never 1.
    TheRegistry().entries.clear();
}

namespace {
const ProcessState::Registration kReset{ProcessState::Stage::Engine, [] { Portraits::Clear(); }};
}  // namespace

}  // namespace engine
