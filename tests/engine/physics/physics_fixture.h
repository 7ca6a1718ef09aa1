#pragma once
// Small geometry builders for physics tests: triangle soups for grounds,
// ramps and closed boxes, and a courier-like stepping loop.
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/physics/character_body.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape.h"

namespace physics_test {

using Tris = std::vector<glm::vec3>;
constexpr float TICK = 1.0f / 60.0f;

// Two triangles; the corners go counter-clockwise seen from the front.
inline void quad(Tris& t, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    t.insert(t.end(), {a, b, c, a, c, d});
}

// A level square at height y facing up, split into cells² quads.
inline Tris ground(float half, float y = 0.0f, int cells = 8) {
    Tris t;
    float step = 2.0f * half / static_cast<float>(cells);
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j) {
            float x0 = -half + step * static_cast<float>(i),
                  z0 = -half + step * static_cast<float>(j);
            quad(t, {x0, y, z0}, {x0, y, z0 + step}, {x0 + step, y, z0 + step}, {x0 + step, y, z0});
        }
    return t;
}

// A closed box, faces outward.
inline Tris box_tris(glm::vec3 centre, glm::vec3 half) {
    Tris t;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            glm::vec3 n(0.0f), u(0.0f), v(0.0f);
            n[axis] = sign;
            u[(axis + 1) % 3] = 1.0f;
            v[(axis + 2) % 3] = 1.0f;
            if (sign < 0) std::swap(u, v);
            glm::vec3 c = centre + n * half;
            glm::vec3 hu = u * half, hv = v * half;
            quad(t, c - hu - hv, c + hu - hv, c + hu + hv, c - hu + hv);
        }
    return t;
}

// A slope rising along +x from x = x0 at `degrees`, up to height `rise`,
// then a flat top 4 m long; it spans z in [-3, 3].
inline Tris ramp(float x0, float degrees, float rise) {
    Tris t;
    float run = rise / std::tan(glm::radians(degrees));
    glm::vec3 a{x0, 0.0f, -3.0f}, b{x0, 0.0f, 3.0f};
    glm::vec3 c{x0 + run, rise, 3.0f}, d{x0 + run, rise, -3.0f};
    quad(t, a, b, c, d);
    quad(t, d, c, c + glm::vec3(4, 0, 0), d + glm::vec3(4, 0, 0));
    return t;
}

inline std::unique_ptr<eng::PhysicsBody> static_body(eng::PhysicsWorld& w, eng::ShapePtr s,
                                                     glm::vec3 at = glm::vec3(0.0f),
                                                     eng::LayerBits layer = 1) {
    auto b = std::make_unique<eng::PhysicsBody>(eng::BodyKind::Static, layer, 0);
    b->set_position(at);
    b->add_shape(std::move(s));
    w.add(*b);
    return b;
}

// The courier's foot body: a capsule of radius 0.3 and height 1.5 whose
// centre sits 0.75 above the body's origin.
inline std::unique_ptr<eng::CharacterBody> walker(eng::PhysicsWorld& w, glm::vec3 at) {
    auto c = std::make_unique<eng::CharacterBody>(2, 1 | 4 | 8);
    c->settings().floor_max_angle = glm::radians(50.0f);
    c->settings().floor_snap_length = 0.45f;
    c->settings().safe_margin = 0.02f;
    glm::mat4 local(1.0f);
    local[3] = glm::vec4(0.0f, 0.75f, 0.0f, 1.0f);
    c->add_shape(eng::Shape::capsule(0.3f, 1.5f), local);
    c->set_position(at);
    w.add(*c);
    return c;
}

// One tick as the courier moves: horizontal velocity from input, gravity in
// the air, held at -1 m/s or above on the floor.
inline void step(eng::CharacterBody& c, glm::vec3 horizontal) {
    glm::vec3 v = c.velocity();
    v.x = horizontal.x;
    v.z = horizontal.z;
    v.y = c.is_on_floor() ? std::max(v.y, -1.0f) : v.y - 20.0f * TICK;
    c.set_velocity(v);
    c.move_and_slide(TICK);
}

}  // namespace physics_test
