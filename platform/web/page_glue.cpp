#include "platform/web/page_glue.h"

#include <emscripten.h>

#include <string>
#include <utility>

#include "platform/log.h"
#include "platform/messages.h"
#include "platform/settings.h"

namespace {

std::function<nlohmann::json()>& StateSource() {
    static std::function<nlohmann::json()> source;
    return source;
}

// clang-format off
EM_JS(void, pipeball_persist, (), { Module["pipeballPersist"](); });
EM_JS(void, pipeball_first_frame, (), { Module["pipeballFirstFrame"](); });
EM_JS(int, pipeball_page_width, (), { return window.innerWidth; });
EM_JS(int, pipeball_page_height, (), { return window.innerHeight; });
// clang-format on

}  // namespace

// Called by the page's glue (web_pre.js).
extern "C" {

// `window.pipeball.sendMessage`: as the Java side's text for a named method of a named object,
// delivered on the main thread at the next frame.
EMSCRIPTEN_KEEPALIVE void pipeball_send_message(const char* objectName, const char* methodName,
                                                const char* text) {
    engine::Messages::Post(objectName, methodName, text);
}

// `window.pipeball.state()`: valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* pipeball_state_json() {
    static std::string text;
    nlohmann::json state = StateSource() ? StateSource()() : nlohmann::json::object();
    text = state.dump();
    return text.c_str();
}

}  // extern "C"

namespace engine::web {

void AnswerStateWith(std::function<nlohmann::json()> state) {
    StateSource() = std::move(state);
}

void FirstFrameShown() {
    static bool shown = false;
    if (std::exchange(shown, true)) return;
    pipeball_first_frame();
}

void KeepDataInBrowser() {
    Settings::Written().Add([] { pipeball_persist(); }, "browser storage");
    pipeball_persist();
}

int PageWidth() {
    return pipeball_page_width();
}

int PageHeight() {
    return pipeball_page_height();
}

}  // namespace engine::web
