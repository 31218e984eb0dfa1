/*
 * Calls methods of a JavaScript object on the page and turns failures there into C++ exceptions.
 * CallChannel and AskChannel share one bridge function, which catches whatever is thrown and hands
 * its text back as a C string; ThrowIfFailed then frees that string and throws its text as
 * std::runtime_error.
 */
#include "platform/web/channel_object.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

// Calls a method of the channel object; null when it went well, else the failure's text (which
// the caller frees). A question's answer goes to `answer`.
// clang-format off
EM_JS(char*, pipeball_call_channel, (const char* method, int question, int code, const char* text,
                                     int* answer), {
    const name = UTF8ToString(method);
    try {
        const channel = window.pipeballChannel;
        if (!channel) throw new Error("window.pipeballChannel is not defined");
        if (typeof channel[name] !== "function") throw new Error("it has no method " + name);
        if (question) {
            const result = channel[name]();
            if (typeof result !== "boolean") throw new Error(name + " answered " + result + ", not a boolean");
            // HEAP32 is indexed in 4-byte ints, so byte address 4096 is element 1024. A failed
            // question never gets here and leaves `answer` untouched.
            HEAP32[answer >> 2] = result ? 1 : 0;
        } else {
            channel[name](code, UTF8ToString(text));
        }
        return 0;
    } catch (failure) {
        const message = "pipeballChannel." + name + ": " + (failure && failure.message ? failure.message : String(failure));
        // lengthBytesUTF8 leaves out the terminating zero: "é" is 2 bytes and needs 3.
        const size = lengthBytesUTF8(message) + 1;
        const copy = _malloc(size);
        stringToUTF8(message, copy, size);
        return copy;
    }
});
// clang-format on

void ThrowIfFailed(char* failure) {
    if (!failure) return;
    // The exception copies the text before unwinding frees the buffer, which came from the
    // bridge's _malloc.
    std::unique_ptr<char, decltype(&std::free)> owned(failure, &std::free);
    throw std::runtime_error(owned.get());
}

}  // namespace

namespace engine::web {

void CallChannel(const std::string& method, int code, const std::string& text) {
    int unused = 0;
    ThrowIfFailed(pipeball_call_channel(method.c_str(), 0, code, text.c_str(), &unused));
}

bool AskChannel(const std::string& method) {
    int answer = 0;
    ThrowIfFailed(pipeball_call_channel(method.c_str(), 1, 0, "", &answer));
    return answer != 0;
}

}  // namespace engine::web
