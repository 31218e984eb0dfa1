/*
 * Builds each registered scene on a headless runner and writes its controls as tab-separated lines
 * under a "# scene" heading. ListControls loads the scenes one after another, runs the pending
 * starts, and has ListObject walk down from each root. For a control found on the way, Operation
 * names what a click reaches.
 */
#include "app/controls_listing.h"

#include <string>
#include <vector>

#include "platform/config.h"
#include "platform/engine.h"
#include "platform/headless/runner.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "platform/world.h"
#include "progress/player_prefs_config.h"
#include "scenes/scenes.h"

namespace {

std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        // A control whose labels are all empty joins to "", which sends Operation on to the
        // components.
        if (part.empty()) continue;
        joined += (joined.empty() ? "" : ", ") + part;
    }
    return joined;
}

// What a click on the control calls: the labels its listeners were wired with, or else the
// game components on the same object that bind themselves to it when they start.
std::string Operation(const engine::SceneObject& object, const engine::Control& control) {
    std::string labels;
    if (auto* button = dynamic_cast<const engine::Button*>(&control)) {
        labels = Join(button->onClick.Labels());
    } else if (auto* toggle = dynamic_cast<const engine::Toggle*>(&control)) {
        labels = Join(toggle->onValueChanged.Labels());
    }
    if (!labels.empty()) return labels;
    std::vector<std::string> owners;
    for (const auto& component : object.Components()) {
        std::string type = component->TypeName();
        // The name is put together from the type alone: a component of type Shop is listed as
        // "Shop.OnButtonClick".
        if (!type.starts_with("engine::")) owners.push_back(type + ".OnButtonClick");
    }
    return owners.empty() ? "(nothing)" : Join(owners);
}

// Parents are printed before their children, and an object without a control is still searched
// below.
void ListObject(const engine::SceneObject& object, std::ostream& out) {
    if (auto* control = object.GetComponent<engine::Control>()) {
        out << object.Path() << "\t" << Operation(object, *control) << "\n";
    }
    for (engine::SceneObject* child : object.Children()) ListObject(*child, out);
}

}  // namespace

int ListControls(std::ostream& out) {
    engine::Log::SetQuiet(true);
    engine::headless::Runner runner;
    try {
        engine::Config::LoadDefault();
        ConfigurePlayerPrefs(engine::Config::Get());
    } catch (const std::exception& e) {
        // Quiet is lifted first, so that the reason for status 1 is not held back.
        engine::Log::SetQuiet(false);
        engine::Log::Error(e.what());
        return 1;
    }
    // Opened before any scene is built, since components may read the store as they start.
    engine::Settings::OpenInMemory();
    RegisterGameScenes();
    for (const auto& [index, name] : engine::SceneManager::Registered()) {
        engine::SceneManager::LoadNow(index);
        // Controllers wire some controls when they start.
        engine::World::Get().FlushStarts();
        out << "# scene " << index << " \"" << name << "\"\n";
        for (engine::SceneObject* root : engine::World::Get().AllRoots()) ListObject(*root, out);
    }
    engine::Engine::Reset();
    return 0;
}
