#include "game/events/roadblock.h"

#include <glm/ext/scalar_constants.hpp>
#include <memory>

#include "engine/physics/model_bodies.h"
#include "engine/scene/node3d.h"
#include "game/level/nav.h"
#include "game/models/model_shelf.h"

namespace game {

namespace {

ModelShelf& roadworks_shelf() {
    static ModelShelf s("assets/props", "prop");
    return s;
}

}  // namespace

void Roadblock::put_up(const GroundRect& site, eng::Node3D& parent, eng::Rng& rs, Nav* nav) {
    take_down(nav);
    rect_ = site;
    if (nav) nav->set_block(site.min, site.max, true);

    const glm::vec3 centre = site.center();
    const glm::vec2 size = site.size();
    const bool along_x = size.x >= size.y;
    const float length = along_x ? size.x : size.y;
    const float yaw = along_x ? 0.0f : glm::half_pi<float>();
    for (int k = 0; k < BARRIERS; ++k) {
        float off = (k - 1.5f) / 1.5f * BARRIER_REACH * length;
        glm::vec3 step = along_x ? glm::vec3(off, 0.0f, 0.0f) : glm::vec3(0.0f, 0.0f, off);
        _place(BARRIER_MODEL, parent, centre + step, yaw);
    }
    for (int k = 0; k < CONES; ++k) {
        float dx = static_cast<float>(rs.randf_range(-CONE_SPREAD, CONE_SPREAD));
        float dz = static_cast<float>(rs.randf_range(-CONE_SPREAD, CONE_SPREAD));
        _place(CONE_MODEL, parent, centre + glm::vec3(dx, 0.0f, dz), 0.0f);
    }
}

void Roadblock::take_down(Nav* nav) {
    if (!rect_) return;
    if (nav) nav->set_block(rect_->min, rect_->max, false);
    for (eng::Node3D* n : nodes_)
        n->queue_free();
    nodes_.clear();
    rect_.reset();
}

void Roadblock::_place(const char* model, eng::Node3D& parent, glm::vec3 pos, float yaw) {
    // A missing model still marks the works, so the map and the tests see
    // them; the shelf has logged it.
    std::shared_ptr<const eng::ModelAsset> asset = roadworks_shelf().get(model);
    std::unique_ptr<eng::Node3D> node =
        asset ? asset->instantiate() : std::make_unique<eng::Node3D>(model);
    node->set_position(pos);
    node->set_yaw(yaw);
    // Placed before it joins the tree, so its bodies join the physics world
    // once, already where they belong.
    eng::add_model_bodies(*node);
    nodes_.push_back(static_cast<eng::Node3D*>(parent.add_child(std::move(node))));
}

}  // namespace game
