/*
 * Keeps one process-wide list of references to fragments and drops the empty ones on each access,
 * so destroyed fragments need no call to unregister.
 */
#include "run/fragments.h"

namespace {
std::vector<engine::Ref<engine::SceneObject>>& Tracked() {
    static std::vector<engine::Ref<engine::SceneObject>> tracked;
    return tracked;
}

void ForgetGone() {
    std::erase_if(Tracked(), [](const engine::Ref<engine::SceneObject>& f) { return !f; });
}
}  // namespace

void Fragments::Track(engine::SceneObject& fragment) {
    ForgetGone();
    Tracked().emplace_back(&fragment);
}

int Fragments::LiveCount() {
    return static_cast<int>(Live().size());
}

// The result refers to the shared list itself, so a later call to Track, Live or LiveCount may
// change it during a loop.
const std::vector<engine::Ref<engine::SceneObject>>& Fragments::Live() {
    ForgetGone();
    return Tracked();
}
