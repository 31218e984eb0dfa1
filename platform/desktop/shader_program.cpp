#include "platform/desktop/shader_program.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace engine::desktop {
namespace {

// Asking for a shader's compile status makes Mesa compile it there and then; left unasked, a
// program it has in its shader cache links without compiling anything. So a shader's status is
// read only when its program does not link, to say why.
GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = gl::CreateShader(kind);
    gl::ShaderSource(shader, 1, &source, nullptr);
    gl::CompileShader(shader);
    return shader;
}

// Why `shader` does not compile; empty when it does.
std::string CompileFailure(GLuint shader, const char* kind) {
    GLint ok = GL_FALSE;
    gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return "";
    GLint length = 0;
    gl::GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
    gl::GetShaderInfoLog(shader, length, nullptr, log.data());
    return std::string(kind) + " shader does not compile: " + log.data();
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_) gl::DeleteProgram(program_);
}

bool ShaderProgram::Build(const char* vertexSource, const char* fragmentSource,
                          std::string& error) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    program_ = gl::CreateProgram();
    gl::AttachShader(program_, vertex);
    gl::AttachShader(program_, fragment);
    gl::LinkProgram(program_);
    GLint ok = GL_FALSE;
    gl::GetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = CompileFailure(vertex, "vertex");
        if (error.empty()) error = CompileFailure(fragment, "fragment");
        if (error.empty()) {
            char log[1024] = {};
            gl::GetProgramInfoLog(program_, sizeof log, nullptr, log);
            error = std::string("shader program does not link: ") + log;
        }
    }
    gl::DeleteShader(vertex);
    gl::DeleteShader(fragment);
    return ok;
}

GLint ShaderProgram::Location(const char* name) {
    auto it = locations_.find(name);
    if (it == locations_.end()) {
        it = locations_.emplace(name, gl::GetUniformLocation(program_, name)).first;
    }
    return it->second;
}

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
    gl::UniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* name, const Mat4& value) {
    gl::UniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine::desktop
