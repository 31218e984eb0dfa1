/*
 * Reports the names of open panels and the floating prompt's text to the state dump. Register()
 * hands over callbacks rather than values, so the screen is read when a callback runs, not at
 * registration.
 */
#include "shell/screen_dump.h"

#include <nlohmann/json.hpp>

#include "platform/scene_object.h"
#include "platform/state_dump.h"
#include "platform/ui/canvas.h"
#include "shell/text_prompt.h"

namespace screen_dump {
namespace {

// Parents are drawn before their children, and earlier siblings before later ones.
void CollectPanels(const engine::SceneObject& object, std::vector<std::string>& names) {
    // An inactive object ends the descent, hiding its whole subtree. Untagged active objects are
    // still searched, and a panel nested in another is listed after it.
    if (!object.ActiveSelf()) return;
    if (object.CompareTag(kPanelTag)) names.push_back(object.Name());
    for (const engine::SceneObject* child : object.Children()) CollectPanels(*child, names);
}

}  // namespace

std::vector<std::string> OpenPanels() {
    std::vector<std::string> names;
    for (const engine::Canvas* canvas : engine::Canvas::ActiveCanvases()) {
        for (const engine::SceneObject* child : canvas->Object().Children()) {
            CollectPanels(*child, names);
        }
    }
    return names;
}

std::string VisiblePrompt() {
    return TextPrompt::Instance ? TextPrompt::Instance->VisibleText() : "";
}

void Register() {
    engine::StateDump::Register("panels", [] { return nlohmann::json(OpenPanels()); });
    engine::StateDump::Register("prompt", [] { return nlohmann::json(VisiblePrompt()); });
}

}  // namespace screen_dump
