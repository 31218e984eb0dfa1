/*
 * Turns a pair of GLSL sources into a linked GL program and sets its uniforms by name. Build asks
 * the cache first and compiles and links only on a miss, handing a good link back to the cache.
 * The Set overloads go through Location, which remembers what GL answered, and they write to
 * whichever program is current, so Use must come before them.
 */
#include "platform/desktop/shader_program.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "platform/desktop/shader_dialect.h"

namespace engine::desktop {
namespace {

GLuint Compile(GLenum kind, const char* source, std::string& error) {
    const std::string text = ForThisContext(source);
    const char* code = text.c_str();
    GLuint shader = gl::CreateShader(kind);
    gl::ShaderSource(shader, 1, &code, nullptr);
    gl::CompileShader(shader);
    GLint ok = GL_FALSE;
    gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    gl::GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The extra byte keeps the buffer a valid, empty string even when GL reports a log length of
    // 0.
    std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
    gl::GetShaderInfoLog(shader, length, nullptr, log.data());
    error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
            " shader does not compile: " + log.data();
    gl::DeleteShader(shader);
    return 0;
}

}  // namespace

// Needs the GL context current; program_ is 0 if nothing was built.
ShaderProgram::~ShaderProgram() {
    if (program_) gl::DeleteProgram(program_);
}

bool ShaderProgram::Build(const char* vertexSource, const char* fragmentSource, ProgramCache& cache,
                          std::string& error) {
    program_ = cache.Load(vertexSource, fragmentSource);
    if (program_) return true;
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vertex) return false;
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fragment) {
        gl::DeleteShader(vertex);
        return false;
    }
    program_ = gl::CreateProgram();
    gl::AttachShader(program_, vertex);
    gl::AttachShader(program_, fragment);
    // Comes before the link, so that what it sets on the program is in place when linking happens.
    cache.PrepareToSave(program_);
    gl::LinkProgram(program_);
    // Still attached, the shaders are only marked here; GL frees them along with the program.
    gl::DeleteShader(vertex);
    gl::DeleteShader(fragment);
    GLint ok = GL_FALSE;
    gl::GetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok) {
        cache.Save(vertexSource, fragmentSource, program_);
        return true;
    }
    char log[1024] = {};
    gl::GetProgramInfoLog(program_, sizeof log, nullptr, log);
    error = std::string("shader program does not link: ") + log;
    // The unlinked program stays in program_ until the destructor deletes it.
    return false;
}

GLint ShaderProgram::Location(const char* name) {
    auto it = locations_.find(name);
    if (it == locations_.end()) {
        // A name the program lacks is stored as -1, which the glUniform calls silently ignore.
        it = locations_.emplace(name, gl::GetUniformLocation(program_, name)).first;
    }
    return it->second;
}

// Also serves sampler and bool uniforms, such as uTexture and uLit.
void ShaderProgram::Set(const char* name, int value) {
    gl::Uniform1i(Location(name), value);
}
void ShaderProgram::Set(const char* name, float value) {
    gl::Uniform1f(Location(name), value);
}
void ShaderProgram::Set(const char* name, const Vec2& value) {
    gl::Uniform2f(Location(name), value.x, value.y);
}
void ShaderProgram::Set(const char* name, const Vec3& value) {
    gl::Uniform3f(Location(name), value.x, value.y, value.z);
}
void ShaderProgram::Set(const char* name, const Vec4& value) {
    gl::Uniform4f(Location(name), value.x, value.y, value.z, value.w);
}
void ShaderProgram::Set(const char* name, const glm::mat3& value) {
    // GL_FALSE means no transposing: glm already stores matrices by column, as GL expects.
    gl::UniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* name, const Mat4& value) {
    gl::UniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine::desktop
