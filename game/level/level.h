#pragma once
// The playable city of one district, built from its layout file: the ground
// model and every placed model, made solid for a walking and riding
// character, tuned for drawing (distances, shadows, occluders), with the lit
// materials, street lamps and traffic lights registered for the parts that
// switch them, the props the courier camera may fade, and the dressing
// (door plates, big house numbers, water). Afterwards the city is static
// except for the switches: lamps, emission, snow and drawing quality.
//
// World adds the node to the scene, then calls build once; the build takes
// world-space boxes, so the node must already be in the tree.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/json.h"
#include "engine/physics/layers.h"
#include "engine/physics/shape.h"
#include "engine/render/aabb.h"
#include "engine/scene/node3d.h"
#include "game/level/level_grid.h"
#include "game/level/node_ref.h"

namespace eng {
class GeometryInstance3D;
class Image;
class Label3D;
class MeshInstance3D;
class ModelAsset;
class OmniLight3D;
class ShaderMaterial;
class StandardMaterial;
}  // namespace eng

namespace game {

// One traffic light of the level: the placed model and its three lamps
// (nullptr where the model has none). Each lamp has a material override of
// its own; Traffic lights a lamp by giving it emission energy 3.0.
struct TrafficLightRecord {
    eng::Node3D* node = nullptr;
    eng::MeshInstance3D* red = nullptr;
    eng::MeshInstance3D* yellow = nullptr;
    eng::MeshInstance3D* green = nullptr;
};

// A prop the courier camera may fade when it stands between camera and
// courier: its meshes and their merged world box.
struct FadeItem {
    std::vector<NodeRef<eng::GeometryInstance3D>> meshes;
    eng::Aabb aabb;
    std::string asset;
};

// Whose drawing distance a mesh follows under apply_quality.
enum class FarClass { House, Prop };

// The world rectangle the district map picture covers: corner (x0, z0) and
// size (x1 - x0, z1 - z0). A point (x, z) lands at u = (x - x0) / size.x
// of the picture's width, v = (z - z0) / size.y of its height.
struct MapRect {
    glm::vec2 corner{0.0f};
    glm::vec2 size{0.0f};
};

class Level : public eng::Node3D {
  public:
    static constexpr eng::LayerBits WORLD_LAYER = 1;
    static constexpr eng::LayerBits PROPS_LAYER = 8;
    static constexpr eng::LayerBits CAM_LAYER = 16;
    // Also on the props layer: props the camera never fades (the parapet,
    // the fountain...), which it rises over instead.
    static constexpr eng::LayerBits UNFADED_PROPS_LAYER = 32;
    static constexpr float LAMP_RADIUS = 70.0f;

    Level();

    // Keep the models' triangle-mesh colliders whole instead of cutting
    // them into convex pieces (a developer switch, to weigh the two); set
    // before build.
    bool trimesh_colliders = false;
    ~Level() override;

    // Builds the city from the district's layout dictionary.
    void build(const eng::Json& layout);

    // Surface grid (pure, cheap: safe every physics tick).
    const LevelGrid& grid() const { return grid_; }
    glm::ivec2 cell_of(const glm::vec3& p) const { return grid_.cell_of(p); }
    glm::vec3 cell_center(glm::ivec2 c) const { return grid_.cell_center(c); }
    char code_at_cell(glm::ivec2 c) const { return grid_.code_at_cell(c); }
    char surface_at(const glm::vec3& p) const { return grid_.surface_at(p); }
    float ground_height(const glm::vec3& p) const { return grid_.ground_height(p); }

    // Dressing, once after the build: the orders file's "doors" and
    // "bignums" lists (records without the needed keys are skipped).
    void add_plates(const eng::Json& doors);
    void add_bignums(const eng::Json& bignums);

    // Switches driven by the clock and the settings.
    // Shows exactly the lamps nearer than `radius` to `near` when `on`.
    void set_lamps(bool on, glm::vec3 near, float radius = LAMP_RADIUS);
    // Glow of every time-switched lit material (windows, signs, lamps).
    void set_emission(float level);
    // Snow cover 0 ... 1: a shared second pass over opaque materials, ice
    // over ponds. Off clears what an earlier snowy level left on shared
    // materials too.
    void set_snow(float amount);
    // Drawing distances of houses and props for quality 0, 1 or 2; at 0
    // the ground's patterns only near the camera.
    void apply_quality(int quality);
    bool snow_on() const { return snow_on_; }

    // The one snow material of the run, shared by every level.
    static const std::shared_ptr<eng::ShaderMaterial>& snow_mat();

    // Filled by build (read by World, the camera, Traffic, the map views).
    eng::Json data;
    std::map<std::string, std::shared_ptr<const eng::ModelAsset>> scene_cache;
    // One entry per layout instance, nullptr where its model did not load.
    std::vector<eng::Node3D*> instances;
    // Lit materials by name, each material object once.
    std::map<std::string, std::vector<std::shared_ptr<eng::StandardMaterial>>> emit_mats;
    std::vector<NodeRef<eng::OmniLight3D>> lamps;
    std::vector<TrafficLightRecord> traffic_lights;
    std::vector<FadeItem> fade_items;
    std::shared_ptr<const eng::Image> map_tex;
    MapRect map_rect;
    std::vector<eng::Label3D*> plates;
    std::vector<eng::Label3D*> bignums;
    std::shared_ptr<eng::ShaderMaterial> water_mat;

    // What the build recorded for the quality switch and the collision
    // split cache (shape -> pieces; empty when the shape stays whole).
    const std::vector<std::pair<NodeRef<eng::GeometryInstance3D>, FarClass>>& far_meshes() const {
        return far_;
    }
    const std::map<eng::ShapePtr, std::vector<eng::ShapePtr>>& convex_cache() const {
        return convex_cache_;
    }

  private:
    struct Entry {
        std::string gltf, group, asset;
        glm::vec3 pos{0.0f};
        float yaw_deg = 0.0f;
    };

    std::shared_ptr<const eng::ModelAsset> _model(const std::string& path);
    eng::Node3D* _place(const eng::ModelAsset& asset, eng::Node& parent,
                        glm::vec3 pos = glm::vec3(0.0f), float yaw = 0.0f);
    void _scan(eng::Node3D& root, int instance = -1);
    void _scan_mesh(eng::MeshInstance3D& mesh);
    void _scan_light(eng::OmniLight3D& light);
    void _traffic_light(eng::Node3D& root);
    void _optimize(eng::Node3D& inst, const Entry& e);
    void _distances(eng::Node3D& inst, const Entry& e);
    void _building(eng::Node3D& inst, const std::string& group);
    void _add_fade(eng::Node3D& inst, const std::string& asset);
    void _camera_proxy(eng::Node3D& inst, const eng::Aabb& shell);
    void _strip_backdrop(eng::Node3D& inst);
    void _solidify(eng::Node3D& root);
    void _water();
    void _map();
    void _far(eng::GeometryInstance3D& mesh, FarClass c);
    void _ground_tiles(eng::Node3D& ground);
    void _snow_mesh(eng::MeshInstance3D& mesh, bool on);
    void _clear_snow_leftovers();

    LevelGrid grid_;
    std::vector<Entry> entries_;
    std::vector<std::pair<NodeRef<eng::GeometryInstance3D>, FarClass>> far_;
    // Ground tiles with their patterns, and their plain far twins.
    std::vector<NodeRef<eng::GeometryInstance3D>> ground_near_, ground_far_;
    std::map<eng::ShapePtr, std::vector<eng::ShapePtr>> convex_cache_;
    std::shared_ptr<eng::StandardMaterial> ice_mat_;
    bool snow_on_ = false;
};

}  // namespace game
