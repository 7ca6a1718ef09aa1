/*
 * Turns the collision data a model carries into physics shapes and hangs bodies for them in the
 * scene tree. add_model_bodies gathers the ModelCollision nodes, asks shape_from_collision_data
 * for each one's shape, and adds a body with a shape node beneath it. Shapes come from a static
 * cache keyed by the data's address, so nodes that share data share one shape.
 */
#include "engine/physics/model_bodies.h"

#include <unordered_map>

#include "engine/core/log.h"
#include "engine/model/model_collision.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/physics_body_3d.h"

namespace eng {
namespace {

struct Made {
    std::weak_ptr<const CollisionShapeData> data;  // tells a reused address apart
    ShapePtr shape;
};

ShapePtr make_shape(const CollisionShapeData& d) {
    switch (d.kind) {
        case CollisionKind::Trimesh:
            return Shape::triangle_mesh(d.points);
        case CollisionKind::Convex:
            return Shape::convex_hull(d.points);
        case CollisionKind::Box:
            // The shape is given full edge lengths: half extents (1, 0.5, 2) become (2, 1, 4).
            return Shape::box(2.0f * d.box_half_extents);
    }
    return nullptr;
}

void collect(Node& n, std::vector<ModelCollision*>& out) {
    if (auto* m = dynamic_cast<ModelCollision*>(&n)) out.push_back(m);
    for (const auto& c : n.children())
        collect(*c, out);
}

}  // namespace

ShapePtr shape_from_collision_data(const std::shared_ptr<const CollisionShapeData>& data,
                                   glm::vec3* offset) {
    // Written before any return, so the caller gets a defined offset on null data and on a cache
    // hit too.
    if (offset) *offset = glm::vec3(0.0f);
    if (!data) return nullptr;
    if (offset && data->kind == CollisionKind::Box) *offset = data->box_center;
    // Models stay loaded for a scene or longer and hold their data, so the
    // shapes made for them are kept as long as the data lives.
    static std::unordered_map<const CollisionShapeData*, Made> made;
    auto it = made.find(data.get());
    // If the old data died and new data took its address, the weak pointer locks to null, differs
    // from `data`, and the stale shape is not returned. A match may still return null, the
    // remembered answer for empty data.
    if (it != made.end() && it->second.data.lock() == data) return it->second.shape;
    std::erase_if(made, [](const auto& e) { return e.second.data.expired(); });
    // A box counts as empty only when all three half extents are zero; one flat along a single
    // axis still gets a shape.
    bool empty = data->kind == CollisionKind::Box ? data->box_half_extents == glm::vec3(0.0f)
                                                  : data->points.empty();
    // Remembered even when empty, so a model placed many times says so once.
    if (empty) log_warn("model collision shape without geometry; it gets no body");
    ShapePtr shape = empty ? nullptr : make_shape(*data);
    made[data.get()] = {data, shape};
    return shape;
}

std::vector<PhysicsBody3D*> add_model_bodies(Node& root) {
    std::vector<ModelCollision*> found;
    // The walk finishes before any body is added, so no child list changes while it is being
    // iterated.
    collect(root, found);
    std::vector<PhysicsBody3D*> bodies;
    for (ModelCollision* m : found) {
        // Lets the function run again on the same tree without giving a node a second body.
        if (m->find_child_of_type<PhysicsBody3D>(false)) continue;
        glm::vec3 offset;
        ShapePtr shape = shape_from_collision_data(m->shape(), &offset);
        // Null data also ends here, so m->shape() can be dereferenced below.
        if (!shape) continue;
        const CollisionShapeData& d = *m->shape();
        // The casts give both branches one type, as the two body classes do not convert to each
        // other.
        PhysicsBody3D* body =
            d.body == CollisionBody::Kinematic
                ? static_cast<PhysicsBody3D*>(m->add<KinematicBody3D>(m->name(), d.layer))
                : static_cast<PhysicsBody3D*>(m->add<StaticBody3D>(m->name(), d.layer));
        auto* node = body->add<CollisionShape3D>(m->name(), std::move(shape));
        // The shape is built without the box's centre, so the node's position supplies it; for
        // hulls and meshes this is zero.
        node->set_position(offset);
        bodies.push_back(body);
    }
    return bodies;
}

}  // namespace eng
