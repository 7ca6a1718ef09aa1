#pragma once
// One named animation: keyed translation and rotation tracks of nodes.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace eng::meshgen {

struct TranslationTrack {
    int node = -1;
    std::vector<float> times;
    std::vector<glm::vec3> values;
};

struct RotationTrack {
    int node = -1;
    std::vector<float> times;
    std::vector<glm::quat> values;
};

struct Clip {
    std::string name;
    std::vector<TranslationTrack> translations;
    std::vector<RotationTrack> rotations;

    // Time of the last key of any track.
    float length() const;
};

}  // namespace eng::meshgen
