#pragma once

#include <string>
#include <unordered_map>

#include "platform/desktop/gl.h"
#include "platform/desktop/program_cache.h"
#include "platform/math.h"

namespace engine::desktop {

// A linked GLSL program with its uniforms looked up by name once.
class ShaderProgram {
  public:
    ShaderProgram() = default;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    // Takes the program from `cache`, else compiles and links it (and keeps it there); false
    // with the compiler's message in `error`.
    bool Build(const char* vertexSource, const char* fragmentSource, ProgramCache& cache,
               std::string& error);
    void Use() const { gl::UseProgram(program_); }

    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, const Vec2& value);
    void Set(const char* name, const Vec3& value);
    void Set(const char* name, const Vec4& value);
    void Set(const char* name, const glm::mat3& value);
    void Set(const char* name, const Mat4& value);

  private:
    GLint Location(const char* name);

    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine::desktop
