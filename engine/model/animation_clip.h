#pragma once
// A node animation: keyed translation, rotation and scale of the nodes of
// one model. Clips are shared by every instance of the model; what an
// instance does with them (looping, speed) lives in its AnimationPlayer.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace eng {

enum class TrackPath { Translation, Rotation, Scale };
enum class TrackInterpolation { Linear, Step };

struct AnimationTrack {
    int target = -1;        // node index in the model
    std::string node_name;  // for binding clips to other trees by name
    TrackPath path = TrackPath::Translation;
    TrackInterpolation interpolation = TrackInterpolation::Linear;
    std::vector<float> times;       // ascending
    std::vector<glm::vec4> values;  // xyz, or a quaternion as (x, y, z, w)

    // The value at `time`; `cursor` remembers the last key used, so playing
    // forward costs no search.
    glm::vec4 sample(float time, size_t& cursor) const;
};

struct AnimationClip {
    std::string name;
    float length = 0.0f;
    std::vector<AnimationTrack> tracks;
};

}  // namespace eng
