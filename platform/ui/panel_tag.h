#pragma once

namespace engine {

// The tag of a UI root that opens and closes as a whole (a screen, a panel, a dialog). The
// renderer lets a closed panel's picture move away after the panel itself is gone.
inline constexpr const char* kPanelTag = "Panel";

}  // namespace engine
