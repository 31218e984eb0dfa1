#pragma once

#include <string>
#include <string_view>

namespace engine::desktop {

// The shaders are written once, in GLSL 3.30 core. A WebGL 2 context speaks GLSL ES 3.00, the
// same language for everything they use but for the version line and the default precisions
// that ES asks of a fragment stage: the texts are rewritten as they are compiled.
std::string ToGlslEs300(std::string_view source);

// `source` in the dialect of the context this build draws with.
std::string ForThisContext(const char* source);

}  // namespace engine::desktop
