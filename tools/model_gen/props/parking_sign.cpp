// The no-parking sign that stands beside the red markings at a tower's
// entrance: a round blue plate with a red rim and a red cross, on a pole,
// with a white plate under it saying what is towed.
#include <glm/trigonometric.hpp>

#include "engine/meshgen/shapes.h"
#include "tools/model_gen/props/prop_kit.h"
#include "tools/model_gen/props/street.h"

namespace model_gen {

using namespace eng::meshgen;
using glm::vec3;

namespace {

constexpr float PLATE_Y = 2.35f;
constexpr float PLATE_R = 0.34f;

Model no_parking_sign() {
    Model m;
    Mats mats(m);
    MeshBuilder mb;
    int pole = mats("sign_pole", "#9aa0a8", 0.4f, 0.6f);
    int red = mats("sign_red", "#d8342c", 0.5f);
    int blue = mats("sign_blue", "#2f62c0", 0.5f);
    int white = mats("sign_white", pal::CREAM, 0.6f);
    rod(mb, {0, 0, 0}, {0, PLATE_Y + PLATE_R, 0}, 0.04f, 8, pole);
    // The plate faces +z: a red disc with a smaller blue one in front of it.
    const glm::mat4 face = at(0, PLATE_Y, 0.05f) * rot_x(glm::radians(90.0f));
    prism(mb, face, PLATE_R, PLATE_R, 0.02f, 20, red);
    prism(mb, face * at(0, 0.02f, 0), PLATE_R * 0.78f, PLATE_R * 0.78f, 0.01f, 20, blue);
    for (float turn : {45.0f, -45.0f})
        box(mb, at(0, PLATE_Y, 0.085f) * rot_z(glm::radians(turn)), {PLATE_R * 1.56f, 0.07f, 0.01f},
            red);
    // The plate under it: a tow truck's sign, drawn as a white board with a
    // red hook bar.
    box(mb, at(0, PLATE_Y - 0.55f, 0.05f), {0.5f, 0.3f, 0.02f}, white);
    box(mb, at(0, PLATE_Y - 0.55f, 0.062f), {0.36f, 0.06f, 0.01f}, red);
    box(mb, at(0.12f, PLATE_Y - 0.6f, 0.062f), {0.05f, 0.12f, 0.01f}, red);
    m.add_mesh_node("sign_no_parking", -1, std::move(mb));
    prop_box_collider(m, {0, 1.2f, 0}, {0.12f, 2.4f, 0.12f});
    return m;
}

}  // namespace

std::vector<PropMaker> parking_signs() {
    return {{"sign_no_parking", no_parking_sign}};
}

}  // namespace model_gen
