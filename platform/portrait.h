#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/material.h"
#include "platform/math.h"
#include "platform/mesh.h"

namespace engine {

// A picture made from the game's own look rather than from a file: meshes in their materials,
// lit as the world is lit, seen by a small camera over a backdrop colour. An image widget shows
// one by its sprite name. The window renders each into a texture; a headless run keeps it as
// this description, which is what tests read.
struct Portrait {
    struct Part {
        std::shared_ptr<const Mesh> mesh;
        std::shared_ptr<const Material> material;
        Mat4 model{1.0f};
    };
    std::vector<Part> parts;
    // The camera: where it is, what it looks at, its vertical field of view in degrees.
    Vec3 eye{0.0f, 0.0f, -3.0f};
    Vec3 target{0.0f};
    Vec3 up{0.0f, 1.0f, 0.0f};
    float fieldOfView = 30.0f;
    float nearClip = 0.05f;
    float farClip = 100.0f;
    // What shows where no part is; surfaces fade into it over the fog range, as the world does
    // into the sky.
    Color backdrop{0.0f, 0.0f, 0.0f, 1.0f};
    float fogStart = 1000.0f;
    float fogEnd = 2000.0f;
    // Square, in pixels.
    int size = 256;
};

// Every portrait by sprite name. Putting one under a name already used replaces it (a reloaded
// scene puts its own); the generation tells a renderer that its texture is out of date.
class Portraits {
  public:
    struct Entry {
        std::shared_ptr<const Portrait> portrait;
        std::uint64_t generation = 0;
    };

    // Sprite names of portraits start with this, so they never clash with picture files.
    static constexpr const char* kPrefix = "portrait/";

    // Stores the portrait and returns its sprite name: the prefix and `name`.
    static std::string Put(const std::string& name, Portrait portrait);
    // Null when no portrait has this sprite name.
    static const Portrait* Find(const std::string& sprite);
    static const std::map<std::string, Entry>& All();
    static void Clear();
};

}  // namespace engine
