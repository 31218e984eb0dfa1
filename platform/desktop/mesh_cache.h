#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/desktop/gl.h"
#include "platform/mesh.h"

namespace engine::desktop {

// Vertex and index buffers on the GPU, one set per mesh id. Meshes never change once made, so each
// is uploaded on first use; buffers of meshes that no longer exist are freed by Sweep().
class MeshCache {
  public:
    struct GpuMesh {
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;
        float reach = 0;  // see MeshReach
    };

    MeshCache() = default;
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;
    ~MeshCache();

    const GpuMesh& Get(const std::shared_ptr<const Mesh>& mesh);
    // MeshReach, kept from the mesh's upload (worked out afresh for one not uploaded yet).
    float Reach(const Mesh& mesh) const;
    void Sweep();
    std::size_t Size() const { return entries_.size(); }

  private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        GpuMesh gpu;
    };
    static GpuMesh Upload(const Mesh& mesh);
    static void Free(GpuMesh& gpu);

    std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace engine::desktop
