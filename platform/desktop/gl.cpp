/*
 * Defines the function pointers, null at first, and fills them from the current context, stopping
 * at the first that is missing.
 */
#include "platform/desktop/gl.h"

#include <SDL.h>

namespace engine::desktop::gl {

// X(CLEAR, Clear) becomes PFNGLCLEARPROC Clear = nullptr;
#define PIPEBALL_GL_DEFINE(upper, name) PFNGL##upper##PROC name = nullptr;
PIPEBALL_GL_FUNCTIONS(PIPEBALL_GL_DEFINE)
#undef PIPEBALL_GL_DEFINE

bool Load(std::string& error) {
// For Clear the lookup string is "glClear": the literals are joined by the preprocessor.
#define PIPEBALL_GL_LOAD(upper, name)                                               \
    name = reinterpret_cast<PFNGL##upper##PROC>(SDL_GL_GetProcAddress("gl" #name)); \
    if (!name) {                                                                    \
        error = "OpenGL function gl" #name " is missing";                           \
        return false;                                                               \
    }
    PIPEBALL_GL_FUNCTIONS(PIPEBALL_GL_LOAD)
#undef PIPEBALL_GL_LOAD
    return true;
}

}  // namespace engine::desktop::gl
