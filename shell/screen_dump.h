#pragma once

#include <string>
#include <vector>

#include "platform/ui/panel_tag.h"

// What QA reads off the screen in a state dump: the open panels and dialogs and the floating
// prompt.
namespace screen_dump {

// The tag every panel and dialog root carries.
inline constexpr const char* kPanelTag = engine::kPanelTag;

// The names of the active objects tagged "Panel" under the canvases, in drawing order (the top
// one last).
std::vector<std::string> OpenPanels();
// The floating prompt's message while it is on screen, else "".
std::string VisiblePrompt();

// Adds "panels" and "prompt" to the state dump.
void Register();

}  // namespace screen_dump
