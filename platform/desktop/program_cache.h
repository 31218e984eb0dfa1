#pragma once

#include <filesystem>
#include <string>

#include "platform/desktop/gl.h"

namespace engine::desktop {

// Linked shader programs kept between launches as the driver's own binaries, one file per
// program in a folder of the game's data. A launch that finds its programs there hands them
// to the driver as they are: no GLSL is compiled, so the compiler is never even set up (on
// Mesa that alone is megabytes of memory) and the first frame comes sooner. A binary the
// driver no longer takes (a driver update) or a damaged file is compiled again and replaced.
class ProgramCache {
  public:
    // `dir` empty, or a driver without program binaries: every program is compiled.
    explicit ProgramCache(std::filesystem::path dir);

    // A linked program from a binary saved for these sources by an earlier launch; 0 when there
    // is none the driver takes.
    GLuint Load(const char* vertexSource, const char* fragmentSource);
    // Asks the driver to keep a program's binary retrievable; call it before linking.
    void PrepareToSave(GLuint program) const;
    // Keeps a linked program's binary for the next launch. A failure only costs that launch a
    // compile, so it is logged and the game goes on.
    void Save(const char* vertexSource, const char* fragmentSource, GLuint program);

    // How many programs this launch took from the folder, and how many it wrote there.
    int Loaded() const { return loaded_; }
    int Saved() const { return saved_; }

  private:
    std::filesystem::path FileFor(const char* vertexSource, const char* fragmentSource) const;

    std::filesystem::path dir_;
    // The driver's name and version, part of each program's key.
    std::string driver_;
    PFNGLGETPROGRAMBINARYPROC getProgramBinary_ = nullptr;
    PFNGLPROGRAMBINARYPROC programBinary_ = nullptr;
    PFNGLPROGRAMPARAMETERIPROC programParameter_ = nullptr;
    int loaded_ = 0;
    int saved_ = 0;
};

}  // namespace engine::desktop
