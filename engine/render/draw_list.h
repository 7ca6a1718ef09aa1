#pragma once
// What one view draws this frame: the culled surfaces in drawing order.
// Built on the CPU alone, so culling and sorting can be tested headless.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/render/frame_blocks.h"
#include "engine/render/frustum.h"
#include "engine/render/shadow_cascades.h"

namespace eng {

class GeometryInstance3D;
class Material;
class RenderWorld;
class OcclusionBuffer;

// Per-instance vertex data: the model matrix's three rows, then the alpha
// multiplier and the dithered fade (see the surface program).
struct InstanceData {
    glm::vec4 row0, row1, row2;
    glm::vec4 params;
};

struct DrawItem {
    const GeometryInstance3D* geometry = nullptr;
    unsigned surface = 0;
    const Material* material = nullptr;  // never null in colour lists
    const void* program = nullptr;       // custom shader, null for the standard one
    int priority = 0;
    unsigned flags = 0;  // SurfaceFlags decided per item (fade, blend)
    float depth = 0.0f;  // distance along the view axis
    bool late = false;   // drawn after the other opaque surfaces
    InstanceData instance{};
};

struct DrawLists {
    std::vector<DrawItem> opaque;   // front to back groups, batched
    std::vector<DrawItem> overlay;  // second passes over opaque surfaces, batched
    std::vector<DrawItem> blended;  // back to front
    std::vector<DrawItem> casters[MAX_CASCADES];
    void clear();
};

struct ViewSetup {
    glm::vec3 position{0.0f};
    glm::vec3 forward{0, 0, -1};
    Frustum frustum;
    const std::vector<ShadowCascade>* cascades = nullptr;  // null: no shadow pass
    const OcclusionBuffer* occlusion = nullptr;
};

// Culls (hidden, past the drawing distance, outside the view, behind
// occluders) and sorts every surface of the world.
void gather_draws(const RenderWorld& world, const ViewSetup& view, DrawLists& out);

// True when two neighbouring items can share one instanced draw.
bool same_batch(const DrawItem& a, const DrawItem& b);

}  // namespace eng
