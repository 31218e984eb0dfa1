#include "platform/mesh.h"

#include <atomic>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

void AddQuad(Mesh& mesh, Vertex a, Vertex b, Vertex c, Vertex d) {
    // Indices count from the start of the whole mesh, so the size is read before the new corners
    // go in. The second quad of a mesh has base 4 and adds 4, 5, 6 and 4, 6, 7.
    auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), {a, b, c, d});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A flat face: four corners in counter-clockwise order seen from the front. The normal comes
// from the diagonals, so a face with two corners in one place (a triangle) still has one.
void AddFace(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // The diagonals must not be parallel or of zero length: their cross product would be zero and
    // could not be normalised.
    Vec3 n = glm::normalize(glm::cross(c - a, d - b));
    AddQuad(mesh, {a, n, {0, 0}}, {b, n, {1, 0}}, {c, n, {1, 1}}, {d, n, {0, 1}});
}

// The circle lies around the z axis, with angle 0 on +x and growing towards +y.
Vec3 OnCircle(float radius, float radians, float z) {
    return {radius * std::cos(radians), radius * std::sin(radians), z};
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Make() {
    // Shared by all meshes and atomic, so that meshes made on different threads still get
    // different ids. The first id is 1.
    static std::atomic<std::uint64_t> next{1};
    auto mesh = std::make_shared<Mesh>();
    mesh->id = next++;
    return mesh;
}

std::shared_ptr<Mesh> Mesh::TubeSegment(float radius, float length, int sides) {
    auto mesh = Make();
    for (int i = 0; i < sides; ++i) {
        float a0 = 2 * kPi * i / sides;
        // The last side ends exactly where the first begins: 2 pi in floats is not quite the
        // start again, and the sliver between them showed as a line along the tube.
        float a1 = 2 * kPi * ((i + 1) % sides) / sides;
        Vec3 n0 = -Vec3(std::cos(a0), std::sin(a0), 0);
        Vec3 n1 = -Vec3(std::cos(a1), std::sin(a1), 0);
        float u0 = static_cast<float>(i) / sides;
        float u1 = static_cast<float>(i + 1) / sides;
        // Wound so that the inside faces the viewer.
        AddQuad(*mesh, {OnCircle(radius, a0, 0), n0, {u0, 0}},
                {OnCircle(radius, a0, length), n0, {u0, 1}},
                {OnCircle(radius, a1, length), n1, {u1, 1}},
                {OnCircle(radius, a1, 0), n1, {u1, 0}});
    }
    return mesh;
}

std::shared_ptr<Mesh> Mesh::RingPiece(float innerRadius, float outerRadius, float fromDegrees,
                                      float toDegrees, float depth, int steps) {
    auto mesh = Make();
    float z0 = -depth / 2;
    float z1 = depth / 2;
    float from = glm::radians(fromDegrees);
    float to = glm::radians(toDegrees);
    // Texture coordinates: u across the piece from its inner edge (0) to its outer edge (1), v
    // along its arc; the inner face is all inner edge, the outer face all outer edge. A picture
    // that varies with u alone dresses every face alike.
    auto face = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 ua, Vec2 ub, Vec2 uc, Vec2 ud) {
        Vec3 n = glm::normalize(glm::cross(c - a, d - b));
        AddQuad(*mesh, {a, n, ua}, {b, n, ub}, {c, n, uc}, {d, n, ud});
    };
    // A whole turn closes on itself, without ends. The last step ends exactly where the ends
    // (or the first step) are, which arithmetic on the angle does not quite reach.
    const bool wholeTurn = std::abs(toDegrees - fromDegrees) >= 360.0f;
    const float last = wholeTurn ? from : to;
    for (int i = 0; i < steps; ++i) {
        float v0 = static_cast<float>(i) / steps;
        float v1 = static_cast<float>(i + 1) / steps;
        float a0 = from + (to - from) * v0;
        float a1 = i + 1 == steps ? last : from + (to - from) * v1;
        // Inner face (towards the axis), outer face, front and back caps.
        face(OnCircle(innerRadius, a0, z0), OnCircle(innerRadius, a1, z0),
             OnCircle(innerRadius, a1, z1), OnCircle(innerRadius, a0, z1), {0, v0}, {0, v1},
             {0, v1}, {0, v0});
        face(OnCircle(outerRadius, a1, z0), OnCircle(outerRadius, a0, z0),
             OnCircle(outerRadius, a0, z1), OnCircle(outerRadius, a1, z1), {1, v1}, {1, v0},
             {1, v0}, {1, v1});
        face(OnCircle(innerRadius, a0, z0), OnCircle(outerRadius, a0, z0),
             OnCircle(outerRadius, a1, z0), OnCircle(innerRadius, a1, z0), {0, v0}, {1, v0},
             {1, v1}, {0, v1});
        face(OnCircle(innerRadius, a1, z1), OnCircle(outerRadius, a1, z1),
             OnCircle(outerRadius, a0, z1), OnCircle(innerRadius, a0, z1), {0, v1}, {1, v1},
             {1, v0}, {0, v0});
    }
    if (wholeTurn) return mesh;
    // The two flat ends.
    face(OnCircle(innerRadius, from, z1), OnCircle(outerRadius, from, z1),
         OnCircle(outerRadius, from, z0), OnCircle(innerRadius, from, z0), {0, 0}, {1, 0}, {1, 0},
         {0, 0});
    face(OnCircle(innerRadius, to, z0), OnCircle(outerRadius, to, z0),
         OnCircle(outerRadius, to, z1), OnCircle(innerRadius, to, z1), {0, 1}, {1, 1}, {1, 1},
         {0, 1});
    return mesh;
}

// Rows run from the pole at +y to the pole at -y. Each row has one vertex more than there are
// sectors: the last lies where the first does but has u = 1, so the texture closes without running
// backwards. With 8 rings and 16 sectors that makes 9 * 17 = 153 vertices.
std::shared_ptr<Mesh> Mesh::Sphere(float radius, int rings, int sectors) {
    auto mesh = Make();
    for (int r = 0; r <= rings; ++r) {
        float v = static_cast<float>(r) / rings;
        float phi = kPi * v;
        for (int s = 0; s <= sectors; ++s) {
            float u = static_cast<float>(s) / sectors;
            float theta = 2 * kPi * u;
            Vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            mesh->vertices.push_back({n * radius, n, {u, v}});
        }
    }
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < sectors; ++s) {
            // Here a is a vertex in this row and b the one below it. With 4 sectors a row holds 5
            // vertices, so r = 1, s = 2 gives a = 7 and b = 12, and the triangles 7, 8, 12 and 8,
            // 13, 12. At the poles one triangle of each pair has no area, which is harmless as the
            // normals do not come from the triangles.
            auto a = static_cast<std::uint32_t>(r * (sectors + 1) + s);
            auto b = a + static_cast<std::uint32_t>(sectors + 1);
            mesh->indices.insert(mesh->indices.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
    return mesh;
}

// A cut stone with its point down the y axis. For radius 1 the widest ring has radius 1 at y =
// 0.15, the flat table radius 0.55 at y = 0.45, and the point lies at y = -1.
std::shared_ptr<Mesh> Mesh::Gem(float radius) {
    auto mesh = Make();
    constexpr int kFacets = 8;
    Vec3 top(0, radius * 0.45f, 0);
    Vec3 bottom(0, -radius, 0);
    float girdleY = radius * 0.15f;
    float tableRadius = radius * 0.55f;
    for (int i = 0; i < kFacets; ++i) {
        float a0 = 2 * kPi * i / kFacets;
        float a1 = 2 * kPi * (i + 1) / kFacets;
        Vec3 g0(radius * std::cos(a0), girdleY, radius * std::sin(a0));
        Vec3 g1(radius * std::cos(a1), girdleY, radius * std::sin(a1));
        Vec3 t0(tableRadius * std::cos(a0), top.y, tableRadius * std::sin(a0));
        Vec3 t1(tableRadius * std::cos(a1), top.y, tableRadius * std::sin(a1));
        AddFace(*mesh, g0, t0, t1, g1);          // crown facet
        // The table slices and the pavilion facets are triangles passed with one corner twice. One
        // of the two triangles from AddQuad then has no area, and the other is the visible face.
        AddFace(*mesh, top, t1, t0, top);        // table slice
        AddFace(*mesh, g1, bottom, bottom, g0);  // pavilion facet
    }
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Cube(float size) {
    auto mesh = Make();
    float h = size / 2;
    // Corners 0 to 3 go round the face at -h, and 4 to 7 repeat them at +h. The faces below list
    // them counter-clockwise from outside, so changing the order here would turn faces inside out.
    Vec3 p[8] = {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h},
                 {-h, -h, h},  {h, -h, h},  {h, h, h},  {-h, h, h}};
    AddFace(*mesh, p[4], p[5], p[6], p[7]);  // +z
    AddFace(*mesh, p[1], p[0], p[3], p[2]);  // -z
    AddFace(*mesh, p[5], p[1], p[2], p[6]);  // +x
    AddFace(*mesh, p[0], p[4], p[7], p[3]);  // -x
    AddFace(*mesh, p[7], p[6], p[2], p[3]);  // +y
    AddFace(*mesh, p[0], p[1], p[5], p[4]);  // -y
    return mesh;
}

// A single square in the z = 0 plane, centred on the origin and facing +z.
std::shared_ptr<Mesh> Mesh::Quad(float size) {
    auto mesh = Make();
    float h = size / 2;
    AddFace(*mesh, {-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0});
    return mesh;
}

}  // namespace engine
