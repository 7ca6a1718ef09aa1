/*
 * Keeps OpenGL buffers and textures in step with meshes and images that live in memory. A lookup
 * goes by the object's address, checks through a weak pointer that the same object still owns the
 * entry, and uploads if it does not. Meshes also compare a version number, so rebuilt geometry
 * reaches the GPU at its next lookup. The weak pointers keep nothing alive; entries of dead owners
 * wait for collect(). Lookups, collect() and destruction issue GL calls, so the context must be
 * current.
 */
#include "engine/render/gpu_cache.h"

#include <cstddef>

#include "engine/gfx/image.h"

namespace eng {

GpuCache::~GpuCache() {
    for (auto& [k, e] : meshes_)
        free_mesh(e);
    for (auto& [k, t] : textures_)
        glDeleteTextures(1, &t.id);
}

void GpuCache::free_mesh(MeshEntry& e) {
    for (GpuSurface& s : e.surfaces) {
        glDeleteVertexArrays(1, &s.vao);
        glDeleteBuffers(1, &s.vbo);
        glDeleteBuffers(1, &s.ibo);
    }
    e.surfaces.clear();
}

void GpuCache::upload(MeshEntry& e, const Mesh& mesh) {
    // Drop surplus surfaces from the end, so the remaining ones keep their index and GL names.
    // Going from 3 surfaces to 1 removes the last two and refills the first.
    while (e.surfaces.size() > mesh.surface_count()) {
        GpuSurface& s = e.surfaces.back();
        glDeleteVertexArrays(1, &s.vao);
        glDeleteBuffers(1, &s.vbo);
        glDeleteBuffers(1, &s.ibo);
        e.surfaces.pop_back();
    }
    for (size_t i = 0; i < mesh.surface_count(); ++i) {
        const Surface& src = mesh.surface(i);
        if (i == e.surfaces.size()) {
            GpuSurface fresh;
            glGenVertexArrays(1, &fresh.vao);
            glGenBuffers(1, &fresh.vbo);
            glGenBuffers(1, &fresh.ibo);
            e.surfaces.push_back(fresh);
        }
        GpuSurface& s = e.surfaces[i];
        // The VAO must be bound first: it records the attribute pointers and the index buffer
        // binding made below.
        glBindVertexArray(s.vao);
        glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(src.vertices.size() * sizeof(Vertex)),
                     src.vertices.data(), GL_STATIC_DRAW);
        const auto stride = static_cast<GLsizei>(sizeof(Vertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, pos)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, uv)));
        glEnableVertexAttribArray(3);
        // GL_TRUE maps each colour byte from 0..255 to 0..1, so the default 255 arrives as 1.0.
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, color)));
        // Instance attributes 4..7 are pointed at the frame's instance
        // buffer before each draw.
        for (GLuint a = 4; a < 8; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(src.indices.size() * sizeof(uint32_t)),
                     src.indices.data(), GL_STATIC_DRAW);
        s.index_count = static_cast<GLsizei>(src.indices.size());
    }
    // Unbind so that a later index buffer binding does not change the last surface's VAO.
    glBindVertexArray(0);
    e.version = mesh.version();
}

// The index is not checked and must be below surface_count(). The reference points into the
// entry's vector, so use it before the mesh is uploaded again or collected.
const GpuSurface& GpuCache::surface(const std::shared_ptr<Mesh>& mesh, size_t index) {
    MeshEntry& e = meshes_[mesh.get()];
    // The same address may belong to a new mesh after the old one died.
    if (e.owner.lock() != mesh || e.version != mesh->version()) {
        e.owner = mesh;
        upload(e, *mesh);
    }
    return e.surfaces[index];
}

GLuint GpuCache::texture(const std::shared_ptr<const Image>& image) {
    TextureEntry& t = textures_[image.get()];
    if (t.owner.lock() == image && t.id) return t.id;
    // An id left here belonged to a dead image whose address was reused.
    if (t.id) glDeleteTextures(1, &t.id);
    t.owner = image;
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    // Rows are read without padding. Under an alignment of 8, a 3 pixel row of 12 bytes would be
    // read as 16 and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width(), image->height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image->data());
    // Must follow the upload, as it derives the smaller levels from level 0; the mipmap filter
    // below needs them all.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return t.id;
}

void GpuCache::collect() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.owner.expired()) {
            free_mesh(it->second);
            // erase() returns the next entry, so only the other branch advances.
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
