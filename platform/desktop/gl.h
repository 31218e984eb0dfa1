/*
 * Declares one function pointer per OpenGL function the renderer calls, all generated from a
 * single list. The list is a macro that applies another macro, X, to each entry, so a use of the
 * list decides what an entry turns into. Here it becomes an extern declaration in the gl
 * namespace, which leaves the definitions to a source file. Load must succeed with a context
 * current before any of the pointers is called, as they hold no usable address until then.
 */
#pragma once

#include <string>

#ifdef __EMSCRIPTEN__
// WebGL 2 is OpenGL ES 3.0, which has every function and constant of the list.
#include <GLES3/gl3.h>
#else
#include <GL/glcorearb.h>
#endif

// The OpenGL 3.3 core functions the desktop renderer uses, loaded through SDL once a context
// exists. Only this short list is loaded, so no loader library is needed.
namespace engine::desktop::gl {

// An entry gives the function's name twice, without its gl prefix: in capitals, to build the name
// of its pointer type, and as written, to name the variable. The preprocessor cannot change case,
// hence both. To add a function, add one X line, and pick one that both OpenGL 3.3 core and OpenGL
// ES 3.0 have, since the same list serves the desktop and the browser. Every line but the last
// needs its trailing backslash, and a // comment inside the list would swallow the entries after
// it, because lines are joined before comments are removed.
#define PIPEBALL_GL_FUNCTIONS(X)                                      \
    X(ACTIVETEXTURE, ActiveTexture)                                   \
    X(ATTACHSHADER, AttachShader)                                     \
    X(BINDBUFFER, BindBuffer)                                         \
    X(BINDFRAMEBUFFER, BindFramebuffer)                               \
    X(BINDRENDERBUFFER, BindRenderbuffer)                             \
    X(BLITFRAMEBUFFER, BlitFramebuffer)                               \
    X(BINDTEXTURE, BindTexture)                                       \
    X(BINDVERTEXARRAY, BindVertexArray)                               \
    X(BLENDFUNCSEPARATE, BlendFuncSeparate)                           \
    X(BUFFERDATA, BufferData)                                         \
    X(CLEAR, Clear)                                                   \
    X(CHECKFRAMEBUFFERSTATUS, CheckFramebufferStatus)                 \
    X(CLEARCOLOR, ClearColor)                                         \
    X(COMPILESHADER, CompileShader)                                   \
    X(CREATEPROGRAM, CreateProgram)                                   \
    X(CREATESHADER, CreateShader)                                     \
    X(CULLFACE, CullFace)                                             \
    X(DELETEBUFFERS, DeleteBuffers)                                   \
    X(DELETEFRAMEBUFFERS, DeleteFramebuffers)                         \
    X(DELETEPROGRAM, DeleteProgram)                                   \
    X(DELETERENDERBUFFERS, DeleteRenderbuffers)                       \
    X(DELETESHADER, DeleteShader)                                     \
    X(DELETETEXTURES, DeleteTextures)                                 \
    X(DELETEVERTEXARRAYS, DeleteVertexArrays)                         \
    X(DEPTHFUNC, DepthFunc)                                           \
    X(DEPTHMASK, DepthMask)                                           \
    X(DISABLE, Disable)                                               \
    X(DRAWARRAYS, DrawArrays)                                         \
    X(DRAWELEMENTS, DrawElements)                                     \
    X(ENABLE, Enable)                                                 \
    X(ENABLEVERTEXATTRIBARRAY, EnableVertexAttribArray)               \
    X(FINISH, Finish)                                                 \
    X(FLUSH, Flush)                                                   \
    X(FRAMEBUFFERRENDERBUFFER, FramebufferRenderbuffer)               \
    X(FRAMEBUFFERTEXTURE2D, FramebufferTexture2D)                     \
    X(FRONTFACE, FrontFace)                                           \
    X(GENBUFFERS, GenBuffers)                                         \
    X(GENERATEMIPMAP, GenerateMipmap)                                 \
    X(GENFRAMEBUFFERS, GenFramebuffers)                               \
    X(GENRENDERBUFFERS, GenRenderbuffers)                             \
    X(GENTEXTURES, GenTextures)                                       \
    X(GENVERTEXARRAYS, GenVertexArrays)                               \
    X(GETERROR, GetError)                                             \
    X(GETINTEGERV, GetIntegerv)                                       \
    X(GETPROGRAMINFOLOG, GetProgramInfoLog)                           \
    X(GETPROGRAMIV, GetProgramiv)                                     \
    X(GETSHADERINFOLOG, GetShaderInfoLog)                             \
    X(GETSHADERIV, GetShaderiv)                                       \
    X(GETSTRING, GetString)                                           \
    X(GETUNIFORMLOCATION, GetUniformLocation)                         \
    X(ISTEXTURE, IsTexture)                                           \
    X(LINKPROGRAM, LinkProgram)                                       \
    X(PIXELSTOREI, PixelStorei)                                       \
    X(READPIXELS, ReadPixels)                                         \
    X(RENDERBUFFERSTORAGEMULTISAMPLE, RenderbufferStorageMultisample) \
    X(SCISSOR, Scissor)                                               \
    X(SHADERSOURCE, ShaderSource)                                     \
    X(TEXIMAGE2D, TexImage2D)                                         \
    X(TEXPARAMETERI, TexParameteri)                                   \
    X(UNIFORM1F, Uniform1f)                                           \
    X(UNIFORM1I, Uniform1i)                                           \
    X(UNIFORM2F, Uniform2f)                                           \
    X(UNIFORM3F, Uniform3f)                                           \
    X(UNIFORM4F, Uniform4f)                                           \
    X(UNIFORMMATRIX3FV, UniformMatrix3fv)                             \
    X(UNIFORMMATRIX4FV, UniformMatrix4fv)                             \
    X(USEPROGRAM, UseProgram)                                         \
    X(VERTEXATTRIB4F, VertexAttrib4f)                                 \
    X(VERTEXATTRIBPOINTER, VertexAttribPointer)                       \
    X(VIEWPORT, Viewport)

// For example, X(CLEAR, Clear) becomes "extern PFNGLCLEARPROC Clear;", so callers write
// gl::Clear(mask) as if it were a function. The pointer type comes from the GL header and carries
// the parameters, the return type and the calling convention, so a wrong argument is still caught
// when compiling.
#define PIPEBALL_GL_DECLARE(upper, name) extern PFNGL##upper##PROC name;
// This expands the whole list into declarations. The helper macro is dropped right after it, while
// PIPEBALL_GL_FUNCTIONS stays defined for whoever includes this header, so that other code can run
// the same list with an X of its own and stay in step with these declarations.
PIPEBALL_GL_FUNCTIONS(PIPEBALL_GL_DECLARE)
#undef PIPEBALL_GL_DECLARE

// Loads every function of the list from the current context; false (with the missing name in
// `error`) when one is absent.
bool Load(std::string& error);

}  // namespace engine::desktop::gl
