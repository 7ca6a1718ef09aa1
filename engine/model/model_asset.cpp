/*
 * Turns a loaded model's flat node list into a fresh scene tree. One pass creates a scene node per
 * entry, typed by what the entry carries, and hangs it under its parent by index. Animation clips
 * come last, because the player is bound to the finished list of nodes.
 */
#include "engine/model/model_asset.h"

#include "engine/model/animation_player.h"
#include "engine/scene/mesh_instance3d.h"
#include "engine/scene/omni_light3d.h"

namespace eng {

std::unique_ptr<Node3D> ModelAsset::instantiate() const {
    auto root = std::make_unique<Node3D>(name);
    // Indexed like `nodes`, so parent indices work on it directly. These pointers only borrow; the
    // tree owns the nodes.
    std::vector<Node3D*> made(nodes.size(), nullptr);
    for (size_t i = 0; i < nodes.size(); ++i) {
        const ModelNode& d = nodes[i];
        std::unique_ptr<Node3D> n;
        if (d.collision) {
            n = std::make_unique<ModelCollision>(d.name, d.collision);
        } else if (d.mesh) {
            n = std::make_unique<MeshInstance3D>(d.name, d.mesh);
        } else if (d.light >= 0) {
            auto l = std::make_unique<OmniLight3D>(d.name);
            const ModelLight& ml = lights[static_cast<size_t>(d.light)];
            l->color = ml.color;
            l->energy = ml.energy;
            l->range = ml.range;
            n = std::move(l);
        } else {
            n = std::make_unique<Node3D>(d.name);
        }
        n->set_position_rotation_scale(d.position, d.rotation, d.scale);
        // A lamp on a mesh node hangs under it with the node's own placement.
        if (d.light >= 0 && (d.mesh || d.collision)) {
            auto* l = n->add<OmniLight3D>(d.name + "_light");
            const ModelLight& ml = lights[static_cast<size_t>(d.light)];
            l->color = ml.color;
            l->energy = ml.energy;
            l->range = ml.range;
        }
        // A parent has to come earlier in `nodes`, since later slots are still null here. A
        // negative index hangs the node on the root.
        Node3D* parent = d.parent >= 0 ? made[static_cast<size_t>(d.parent)] : root.get();
        made[i] = static_cast<Node3D*>(parent->add_child(std::move(n)));
    }
    if (!animations.empty()) {
        auto* player = root->add<AnimationPlayer>("AnimationPlayer");
        player->bind(made);
        for (const auto& clip : animations)
            player->add_clip(clip);
    }
    return root;
}

}  // namespace eng
