#include "app/controls_listing.h"

#include <string>
#include <vector>

#include "app/game_startup.h"
#include "platform/engine.h"
#include "platform/headless/runner.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/toggle.h"
#include "platform/world.h"
#include "scenes/scenes.h"
#include "shell/dialog_controller.h"

namespace {

std::string Join(const std::vector<std::string>& parts, const std::string& between = ", ") {
    std::string joined;
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        joined += (joined.empty() ? "" : between) + part;
    }
    return joined;
}

std::string WiredLabels(const engine::Control& control) {
    if (auto* button = dynamic_cast<const engine::Button*>(&control)) {
        return Join(button->onClick.Labels());
    }
    if (auto* toggle = dynamic_cast<const engine::Toggle*>(&control)) {
        return Join(toggle->onValueChanged.Labels());
    }
    return "";
}

// The game's components on the object and above it that have not started: the ones that may
// still bind handlers to its control when they do.
std::vector<std::string> UnstartedBinders(const engine::SceneObject& object) {
    std::vector<std::string> binders;
    for (const engine::SceneObject* o = &object; o; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            std::string type = component->TypeName();
            if (!component->IsStarted() && !type.starts_with("engine::")) binders.push_back(type);
        }
    }
    return binders;
}

// What a click on the control calls: the labels its listeners were wired with. A list is dragged,
// not clicked.
std::string Operation(const engine::SceneObject& object, const engine::Control& control) {
    if (dynamic_cast<const engine::ScrollList*>(&control))
        return "(scrolls by a drag or the wheel)";
    if (std::string labels = WiredLabels(control); !labels.empty()) return labels;
    if (auto binders = UnstartedBinders(object); !binders.empty()) {
        return "(nothing bound until " + Join(binders, " or ") + " starts)";
    }
    return "(nothing)";
}

struct Listing {
    std::vector<std::string> clickable;  // at start
    std::vector<std::string> later;      // hidden or disabled at start
};

// `prefix` goes before the object's path: where a dialog's copy is placed while shown.
void ListObject(const engine::SceneObject& object, const std::string& prefix, Listing& listing) {
    if (auto* control = object.GetComponent<engine::Control>()) {
        const bool now = object.ActiveInHierarchy() && control->AcceptsPointer();
        (now ? listing.clickable : listing.later)
            .push_back(prefix + object.Path() + "\t" + Operation(object, *control));
    }
    for (engine::SceneObject* child : object.Children()) ListObject(*child, prefix, listing);
}

void Print(std::ostream& out, const std::string& heading, const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    if (!heading.empty()) out << "# " << heading << "\n";
    for (const std::string& line : lines) out << line << "\n";
}

// Every dialog a controller can show, as its controls are named while it is shown.
std::vector<std::string> DialogControls(const DialogController& controller) {
    Listing listing;
    const std::string under = controller.Object().Path() + "/";
    for (const engine::Ref<Dialog>& dialog : controller.baseDialogs) {
        if (const Dialog* shown = dialog.Get()) ListObject(shown->Object(), under, listing);
    }
    listing.later.insert(listing.later.begin(), listing.clickable.begin(), listing.clickable.end());
    return listing.later;
}

void ListScene(std::ostream& out) {
    Listing listing;
    for (engine::SceneObject* root : engine::World::Get().AllRoots()) {
        ListObject(*root, "", listing);
    }
    Print(out, "", listing.clickable);
    Print(out, "hidden or disabled at start, until the game shows them:", listing.later);
    if (const DialogController* dialogs = DialogController::instance.Get()) {
        Print(out, "in dialogs, while one is shown:", DialogControls(*dialogs));
    }
}

}  // namespace

int ListControls(const Options& options, std::ostream& out) {
    engine::Log::SetQuiet(true);
    engine::headless::Runner runner;
    if (auto status = LoadConfiguration(options); !status) {
        engine::Log::SetQuiet(false);
        engine::Log::Error(status.Why());
        return 1;
    }
    engine::Settings::OpenInMemory();
    RegisterGameScenes();
    for (const auto& [index, name] : engine::SceneManager::Registered()) {
        engine::SceneManager::LoadNow(index);
        // Controllers wire some controls, and hide or disable others, when they start.
        engine::World::Get().FlushStarts();
        out << "# scene " << index << " \"" << name << "\"\n";
        ListScene(out);
    }
    engine::Engine::Reset();
    return 0;
}
