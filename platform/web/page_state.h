#pragma once

#include <nlohmann/json.hpp>

namespace engine::web {

// What the page's tests read through `pipeball.state()`: the state dump the scripts print, and
// "controls", each control a tap would reach now (its object path and its rectangle, top-left
// origin, in the canvas's CSS pixels: `cssPerPixel` of them per drawn pixel).
nlohmann::json PageState(float cssPerPixel);

}  // namespace engine::web
