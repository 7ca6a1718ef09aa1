#pragma once
// What queries take and give back. A filter says which layers are looked
// at and which bodies are ignored; every hit names its body, the shape on
// that body, and the body's scene node when it has one.
#include <algorithm>
#include <glm/glm.hpp>
#include <vector>

#include "engine/physics/layers.h"

namespace eng {

class BodyShape;
class PhysicsBody;
class Node;

struct QueryFilter {
    QueryFilter() = default;
    // Implicit, so a bare layer mask reads as a filter.
    QueryFilter(LayerBits m, std::vector<const PhysicsBody*> ex = {})
        : mask(m), exclude(std::move(ex)) {}

    LayerBits mask = ALL_LAYERS;
    std::vector<const PhysicsBody*> exclude;

    bool excludes(const PhysicsBody* body) const {
        return std::find(exclude.begin(), exclude.end(), body) != exclude.end();
    }
};

struct HitTarget {
    PhysicsBody* body = nullptr;
    const BodyShape* shape = nullptr;
    Node* node = nullptr;
};

struct RayHit : HitTarget {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float fraction = 0.0f;  // along from -> to
};

using PointHit = HitTarget;

struct ShapeHit : HitTarget {
    glm::vec3 point{0.0f};   // on the body that was hit
    glm::vec3 normal{0.0f};  // from that body toward the query shape
    float distance = 0.0f;   // negative when they overlap
};

struct SweepHit : HitTarget {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // from the obstacle toward the moving shape
    float fraction = 0.0f;   // of the motion travelled before touching
};

}  // namespace eng
