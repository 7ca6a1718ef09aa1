// Building colliders arrive as triangle soups; each is cut into convex
// solids once per shape resource, and every placement of the model gets the
// same pieces.
#include <memory>
#include <string>

#include "engine/physics/collision_shape_3d.h"
#include "engine/scene/node_search.h"
#include "game/level/convex_split.h"
#include "game/level/level.h"

namespace game {

void Level::_solidify(eng::Node3D& root) {
    if (trimesh_colliders) return;
    for (auto* node : eng::find_all_of_type<eng::CollisionShape3D>(root)) {
        const eng::ShapePtr& shape = node->shape();
        if (!shape || shape->kind() != eng::ShapeKind::TriangleMesh) continue;
        auto it = convex_cache_.find(shape);
        if (it == convex_cache_.end())
            it = convex_cache_.emplace(shape, split_convex_pieces(*shape)).first;
        const std::vector<eng::ShapePtr>& pieces = it->second;
        if (pieces.empty()) continue;
        eng::Node* parent = node->parent();
        node->set_shape(pieces.front());
        for (size_t i = 1; i < pieces.size(); ++i) {
            auto extra = std::make_unique<eng::CollisionShape3D>(
                node->name() + "_" + std::to_string(i), pieces[i]);
            extra->set_transform(node->transform());
            parent->add_child(std::move(extra));
        }
    }
}

}  // namespace game
