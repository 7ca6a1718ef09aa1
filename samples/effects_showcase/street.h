#pragma once
// A short street of the generated city models: houses on both sides,
// lamps, trees, a bench, a fountain and the courier, seen from behind the
// courier at riding height.
#include <vector>

namespace eng {
class Camera3D;
class Node3D;
class OmniLight3D;
}  // namespace eng

struct Street {
    eng::Node3D* courier = nullptr;
    eng::Camera3D* camera = nullptr;
    std::vector<eng::OmniLight3D*> lamps;
};

Street build_street(eng::Node3D& parent);
