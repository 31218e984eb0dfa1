#pragma once

#include <functional>

#include <nlohmann/json.hpp>

// What the game and its page tell each other, beside the channel object: `window.pipeball`
// (sendMessage, state, ready; see web_pre.js) and the browser's storage of the data directory.
namespace engine::web {

// `pipeball.state()` answers with what `state` returns from then on.
void AnswerStateWith(std::function<nlohmann::json()> state);
// Resolves `pipeball.ready`: the first frame is on the canvas. Later calls do nothing.
void FirstFrameShown();
// From now on every save that reaches the data directory is copied to the browser's storage
// (IndexedDB), which the data directory was filled from before the game started; and a copy is
// made now, of what start-up changed there (a damaged save moved aside).
void KeepDataInBrowser();
// The page's size in CSS pixels: the canvas fills it.
int PageWidth();
int PageHeight();

}  // namespace engine::web
