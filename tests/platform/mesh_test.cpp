#include "platform/mesh.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

using engine::Mesh;
using engine::Vec3;

using Corner = std::tuple<float, float, float>;

Corner CornerOf(const Vec3& p) {
    return {p.x, p.y, p.z};
}

// Every edge of the mesh's triangles that belongs to one triangle only: where the surface stops,
// or where two pieces of it only nearly meet (a crack the rasteriser lets the background
// through).
std::multiset<std::pair<Corner, Corner>> OpenEdges(const Mesh& mesh) {
    std::multiset<std::pair<Corner, Corner>> edges;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        for (int e = 0; e < 3; ++e) {
            Corner a = CornerOf(mesh.vertices[mesh.indices[t + e]].position);
            Corner b = CornerOf(mesh.vertices[mesh.indices[t + (e + 1) % 3]].position);
            edges.insert(a < b ? std::pair{a, b} : std::pair{b, a});
        }
    }
    std::multiset<std::pair<Corner, Corner>> open;
    for (const auto& edge : edges) {
        if (edges.count(edge) == 1) open.insert(edge);
    }
    return open;
}

// The tube and the full bands round it close exactly on themselves: the only open edges are the
// tube's two rims, and a band has none.
TEST(Mesh, AWholeTurnClosesWithoutACrack) {
    for (int sides : {7, 48}) {
        auto tube = Mesh::TubeSegment(2.0f, 3.0f, sides);
        EXPECT_EQ(OpenEdges(*tube).size(), static_cast<std::size_t>(2 * sides)) << sides;
        auto band = Mesh::RingPiece(1.9f, 2.1f, 0, 360, 0.6f, sides);
        EXPECT_TRUE(OpenEdges(*band).empty()) << sides;
    }
}

// A piece of a ring is a closed block: its two ends close it.
TEST(Mesh, ARingPieceIsAClosedBlock) {
    auto piece = Mesh::RingPiece(1.0f, 1.5f, 30, 150, 0.4f, 12);
    EXPECT_TRUE(OpenEdges(*piece).empty());
}

}  // namespace
