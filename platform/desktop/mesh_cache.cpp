/*
 * Keeps a GPU copy of meshes, keyed by mesh id. Get looks the id up and, when it is new, runs
 * Upload and stores the buffers with a weak reference to the mesh. That reference lets Sweep tell
 * when the mesh is gone and hand the buffers to Free, as the destructor does for what is left.
 * Uploading and freeing make GL calls, so they need the context to be current.
 */
#include "platform/desktop/mesh_cache.h"

#include <cstddef>

#include "platform/desktop/draw_list.h"
#include "platform/startup_trace.h"

namespace engine::desktop {

MeshCache::~MeshCache() {
    for (auto& [id, entry] : entries_) Free(entry.gpu);
}

const MeshCache::GpuMesh& MeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    auto it = entries_.find(mesh->id);
    // The weak reference means the cache does not keep a mesh alive; the caller's shared_ptr does.
    if (it == entries_.end()) it = entries_.emplace(mesh->id, Entry{mesh, Upload(*mesh)}).first;
    return it->second.gpu;
}

float MeshCache::Reach(const Mesh& mesh) const {
    auto it = entries_.find(mesh.id);
    // A miss is worked out on the CPU and not stored, so asking for the reach never causes an
    // upload.
    return it == entries_.end() ? MeshReach(mesh) : it->second.gpu.reach;
}

void MeshCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            Free(it->second.gpu);
            // erase returns the next entry, so the iterator stays valid and no entry is skipped.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

MeshCache::GpuMesh MeshCache::Upload(const Mesh& mesh) {
    StartupPhase phase("meshes");
    GpuMesh gpu;
    gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
    gpu.reach = MeshReach(mesh);
    gl::GenVertexArrays(1, &gpu.vertexArray);
    gl::BindVertexArray(gpu.vertexArray);
    gl::GenBuffers(1, &gpu.vertexBuffer);
    gl::BindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                   mesh.vertices.data(), GL_STATIC_DRAW);
    gl::GenBuffers(1, &gpu.indexBuffer);
    // The vertex array records this binding, so the array must already be bound here.
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                   mesh.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offsetof(Vertex, position)));
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    gl::EnableVertexAttribArray(2);
    gl::VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    // Unbound so that later buffer bindings cannot change this mesh's vertex array.
    gl::BindVertexArray(0);
    return gpu;
}

void MeshCache::Free(GpuMesh& gpu) {
    gl::DeleteBuffers(1, &gpu.vertexBuffer);
    gl::DeleteBuffers(1, &gpu.indexBuffer);
    gl::DeleteVertexArrays(1, &gpu.vertexArray);
    gpu = {};
}

}  // namespace engine::desktop
