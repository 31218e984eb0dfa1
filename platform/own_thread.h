#pragma once

#include <future>

namespace engine {

// How work the game does beside its main thread is launched: on a thread of its own. A browser
// page served without cross-origin isolation (a phone playing over plain http on the LAN) can
// give the game no thread at all; there the work runs on the thread that first asks for its
// result, inline.
inline constexpr std::launch kOwnThread =
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    std::launch::deferred;
#else
    std::launch::async;
#endif

}  // namespace engine
