#pragma once
// The courier scene of the movement tests with the camera rig added after
// the courier, the rig's sounds recorded, and helpers for the props and
// walls a camera test puts around the courier.
#include <glm/geometric.hpp>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../courier/courier_scene.h"
#include "engine/scene/mesh_instance3d.h"
#include "game/courier/courier_camera.h"
#include "game/courier/courier_rig.h"

namespace game::test {

struct SoundLog {
    std::vector<std::tuple<std::string, float, float>> shots;
    // The last level and pitch each loop was set to.
    std::map<std::string, std::pair<float, float>> loops;

    int count(const std::string& name) const {
        int n = 0;
        for (const auto& s : shots)
            n += std::get<0>(s) == name;
        return n;
    }
};

class RigScene : public CourierScene {
  public:
    // The courier (facing +z from the origin unless told) and its rig.
    void build_rig(const std::string& kind = "", glm::vec3 start = {0.0f, 0.0f, 0.0f},
                   float yaw_deg = 0.0f) {
        build(Grid(), start, yaw_deg, kind);
        rig = tree.current_scene()->add<CourierRig>();
        rig->setup(*player, {level, &started, &phone_open, &battery, nullptr, false});
        rig->animator().sounds.play = [this](std::string_view n, float v, float p) {
            sounds.shots.emplace_back(std::string(n), v, p);
        };
        rig->animator().sounds.loop = [this](std::string_view n, float v, float p) {
            sounds.loops[std::string(n)] = {v, p};
        };
        cam = &rig->camera();
    }

    // A prop the camera may fade: one mesh and its box.
    size_t add_prop(glm::vec3 lo, glm::vec3 hi) {
        auto* mesh = level->add<eng::MeshInstance3D>();
        FadeItem item;
        item.meshes.emplace_back(mesh);
        item.aabb = {lo, hi};
        item.asset = "tree";
        level->fade_items.push_back(std::move(item));
        props.push_back(mesh);
        return level->fade_items.size() - 1;
    }

    glm::vec3 cam_pos() const { return cam->camera_position(); }
    // The camera's offset from the courier along the ground, and its height.
    float cam_behind() const {
        glm::vec3 d = cam_pos() - pos();
        glm::vec3 back = -glm::vec3(std::sin(player->heading), 0.0f, std::cos(player->heading));
        return glm::dot(d, back);
    }

    CourierRig* rig = nullptr;
    CourierCamera* cam = nullptr;
    std::vector<eng::MeshInstance3D*> props;
    bool phone_open = false;
    SoundLog sounds;
};

}  // namespace game::test
