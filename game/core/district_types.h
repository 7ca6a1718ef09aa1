#pragma once
// Small value types shared by the district data structures. Positions are
// metres with y up; yaws are radians (the files hold degrees).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace game {

// A rectangle on the ground plane, tested on x and z only. Built from two
// opposite corners in any order.
struct GroundRect {
    glm::vec2 min{0.0f};  // (x, z)
    glm::vec2 max{0.0f};

    static GroundRect from_corners(glm::vec3 a, glm::vec3 b);
    static GroundRect from_xz(float x0, float z0, float x1, float z1);
    bool contains(glm::vec3 p) const;         // edges included
    bool contains_strict(glm::vec3 p) const;  // edges excluded
    glm::vec3 center() const;                 // y = 0
    glm::vec2 size() const { return max - min; }
};

// A point and a facing: starts, seats, posts.
struct Spot {
    glm::vec3 pos{0.0f};
    float yaw = 0.0f;
};

// A [min, max] pair: intervals, hour ranges, timing spans.
struct MinMax {
    double min = 0.0;
    double max = 0.0;
};

}  // namespace game
