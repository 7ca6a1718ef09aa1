#pragma once
// The GL copies of meshes and images, made on first use and kept while the
// CPU object lives. A copy whose owner died is freed at the next collect();
// all of them go with the cache (before the GL context does).
#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh.h"

namespace eng {

class Image;

struct GpuSurface {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    GLsizei index_count = 0;
};

class GpuCache {
  public:
    GpuCache() = default;
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    // Uploads again when the mesh's version changed (buffers are reused, so
    // a mesh rebuilt every frame costs only the data it sends).
    const GpuSurface& surface(const std::shared_ptr<Mesh>& mesh, size_t index);
    GLuint texture(const std::shared_ptr<const Image>& image);
    // Frees copies whose owners are gone.
    void collect();

  private:
    struct MeshEntry {
        std::weak_ptr<Mesh> owner;
        uint64_t version = 0;
        std::vector<GpuSurface> surfaces;
    };
    struct TextureEntry {
        std::weak_ptr<const Image> owner;
        GLuint id = 0;
    };
    static void free_mesh(MeshEntry& e);
    static void upload(MeshEntry& e, const Mesh& mesh);

    std::unordered_map<const Mesh*, MeshEntry> meshes_;
    std::unordered_map<const Image*, TextureEntry> textures_;
};

}  // namespace eng
