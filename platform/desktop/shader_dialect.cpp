#include "platform/desktop/shader_dialect.h"

namespace engine::desktop {
namespace {

constexpr std::string_view kDesktopVersion = "#version 330 core";
// High precision everywhere, as on the desktop: the fog and the rim light are computed from
// distances that medium precision would band.
constexpr std::string_view kEsPreamble =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2D;";

}  // namespace

std::string ToGlslEs300(std::string_view source) {
    // The version line must be the first; a text without it is left alone, for the compiler to
    // reject with its own message.
    if (source.substr(0, kDesktopVersion.size()) != kDesktopVersion) return std::string(source);
    std::string rewritten(kEsPreamble);
    rewritten.append(source.substr(kDesktopVersion.size()));
    return rewritten;
}

std::string ForThisContext(const char* source) {
#ifdef __EMSCRIPTEN__
    return ToGlslEs300(source);
#else
    return source;
#endif
}

}  // namespace engine::desktop
