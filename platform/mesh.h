#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math.h"

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

// Triangle geometry, made procedurally. Meshes are shared and never change after they are made,
// so a backend may upload each one once (keyed by its id).
struct Mesh {
    std::uint64_t id = 0;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    // An open tube along +z from z 0 to `length`, seen from inside (normals point inward).
    static std::shared_ptr<Mesh> TubeSegment(float radius, float length, int sides = 48);
    // A curved block of a ring around the z axis: the part between two radii and two angles
    // (degrees, counter-clockwise from +x), `depth` long along z, centred on z 0. A piece of a
    // whole turn is a closed band, without ends.
    static std::shared_ptr<Mesh> RingPiece(float innerRadius, float outerRadius, float fromDegrees,
                                           float toDegrees, float depth, int steps = 8);
    static std::shared_ptr<Mesh> Sphere(float radius, int rings = 16, int sectors = 24);
    // A cut gem: an octahedron-like crystal with a crown and a pavilion.
    static std::shared_ptr<Mesh> Gem(float radius);
    static std::shared_ptr<Mesh> Cube(float size = 1.0f);
    static std::shared_ptr<Mesh> Quad(float size = 1.0f);

    // Gives a new mesh its id.
    static std::shared_ptr<Mesh> Make();
};

}  // namespace engine
