#include "engine/ui/canvas_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

namespace {
// Every vertex is plain floats, so equal recordings compare equal bytewise.
static_assert(sizeof(CanvasVertex) == 8 * sizeof(float));

bool same_command(const DrawCommand& a, const DrawCommand& b) {
    return a.texture == b.texture && a.clip == b.clip && (!a.clip || a.clip_rect == b.clip_rect) &&
           a.first == b.first && a.count == b.count && a.premultiplied == b.premultiplied;
}

uint64_t version_of(const DrawCommand& c) {
    return c.texture ? c.texture->version() : 0;
}
}  // namespace

bool CanvasCache::same(const DrawList& list) const {
    if (list.vertices.size() != list_.vertices.size() ||
        list.indices.size() != list_.indices.size() ||
        list.commands.size() != list_.commands.size())
        return false;
    for (size_t i = 0; i < list.commands.size(); ++i)
        if (!same_command(list.commands[i], list_.commands[i]) ||
            version_of(list.commands[i]) != versions_[i])
            return false;
    return (list.vertices.empty() ||
            std::memcmp(list.vertices.data(), list_.vertices.data(),
                        list.vertices.size() * sizeof(CanvasVertex)) == 0) &&
           list.indices == list_.indices;
}

void CanvasCache::record(DrawList& list, glm::ivec2 viewport) {
    if (recorded_ && same(list)) return;
    recorded_ = true;
    ++redraws_;
    pending_ = true;
    std::swap(list_, list);
    versions_.clear();
    for (const DrawCommand& c : list_.commands)
        versions_.push_back(version_of(c));
    // The box around what was drawn, in whole target pixels and on the
    // target, so the picture maps pixel for pixel.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const CanvasVertex& v : list_.vertices) {
        lo = glm::min(lo, v.pos);
        hi = glm::max(hi, v.pos);
    }
    glm::ivec2 a = glm::max(glm::ivec2(glm::floor(lo)), glm::ivec2(0));
    glm::ivec2 b = glm::min(glm::ivec2(glm::ceil(hi)), viewport);
    origin_ = a;
    size_ = list_.indices.empty() ? glm::ivec2(0) : glm::max(b - a, glm::ivec2(0));
}

unsigned CanvasCache::framebuffer() {
    if (empty()) return 0;
    // Shown pixel for pixel: no filtering to soften it.
    if (!buffer_.ensure(size_, {.linear = false})) return 0;
    return buffer_.framebuffer();
}

}  // namespace eng
