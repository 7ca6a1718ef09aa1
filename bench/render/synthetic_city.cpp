/*
 * Builds a repeatable town under a parent node and moves a camera through it, so that render
 * timings compare like with like. The builder sets the world's environment, then adds sun, ground,
 * houses with optional occluders, props, lamps and a camera, all measured from one square grid
 * centred near the origin. It returns the camera and the x of one street, which the ride function
 * then needs for every frame.
 */
#include "synthetic_city.h"

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/core/random.h"
#include "engine/model/model_cache.h"
#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/scene/camera3d.h"
#include "engine/scene/directional_light3d.h"
#include "engine/scene/mesh_instance3d.h"
#include "engine/scene/node_search.h"
#include "engine/scene/occluder_box3d.h"
#include "engine/scene/omni_light3d.h"
#include "engine/scene/render_world.h"

namespace {

constexpr float BLOCK = 6.0f;  // grid pitch of the boxes
const char* const PALETTE[] = {"#e8c39e", "#d2553f", "#f0d9a8", "#9ab8c8", "#c98e6b", "#e7e0cf",
                               "#7fa37a", "#b85c4a", "#f2b45a", "#8e9fb8", "#d9a7a0", "#a8876a"};

// Found from this source file's own path, two folders up, rather than from the game's data folder.
std::filesystem::path kiosk_path() {
    return std::filesystem::path(__FILE__).parent_path() / "../../tests/fixtures/models/kiosk.gltf";
}

}  // namespace

City build_city(eng::Node3D& parent, eng::RenderWorld& world, const CityParams& p) {
    eng::Environment& env = world.environment;
    env.sky.top_color = glm::vec3(eng::color_from_hex("#5d95d8"));
    env.sky.horizon_color = glm::vec3(eng::color_from_hex("#cfe0ef"));
    env.sky.ground_horizon_color = env.sky.horizon_color;
    env.ambient_color = glm::vec3(eng::color_from_hex("#c6d2e4"));
    env.ambient_energy = 0.75f;
    env.fog_enabled = true;
    env.fog_color = glm::vec3(eng::color_from_hex("#d8e4ee"));
    env.fog_density = 0.0018f;
    env.tonemap = eng::ToneMapping::Filmic;
    env.exposure = 1.12f;
    env.white = 5.0f;

    auto* sun = parent.add<eng::DirectionalLight3D>("Sun");
    sun->set_rotation_euler({glm::radians(-55.0f), glm::radians(120.0f), 0.0f});
    sun->energy = 1.25f;
    sun->shadow_enabled = true;

    std::vector<std::shared_ptr<eng::Material>> mats;
    for (const char* hex : PALETTE) {
        auto m = std::make_shared<eng::StandardMaterial>();
        m->albedo = eng::color_from_hex(hex);
        m->roughness = 0.85f;
        mats.push_back(m);
    }
    // Four of five grid columns hold houses; every fifth is a street.
    int side = static_cast<int>(std::ceil(std::sqrt(p.boxes * 5.0f / 4.0f)));
    float half = static_cast<float>(side) * BLOCK * 0.5f;
    auto ground_mat = std::make_shared<eng::StandardMaterial>();
    ground_mat->albedo = eng::color_from_hex("#8f8f84");
    // Ground in 16 m tiles of 4 m cells, as a district's ground should be
    // made: culling skips the tiles out of view, and one mesh serves them all.
    auto tile = eng::make_plane({16.0f, 16.0f}, ground_mat, 3);
    // The extra 64 m carries the ground past the houses: a side of 25 is 150 m wide, so 214 / 16
    // rounds up to 14 tiles each way.
    int tiles = static_cast<int>(std::ceil((half * 2 + 64) / 16.0f));
    for (int tz = 0; tz < tiles; ++tz)
        for (int tx = 0; tx < tiles; ++tx) {
            auto* g = parent.add<eng::MeshInstance3D>("Ground", tile);
            g->set_position({static_cast<float>(tx) * 16.0f - half - 24.0f, 0.0f,
                             static_cast<float>(tz) * 16.0f - half - 24.0f});
            g->set_cast_shadow(false);
        }

    auto unit_box = eng::make_box(glm::vec3(1.0f));
    // The fixed seed repeats the same draws on each run. Houses draw first and props after them,
    // so changing the number of props leaves the houses alone, while one more draw per house would
    // shift everything that follows.
    eng::Rng rng(7);
    auto rnd = [&](double lo, double hi) { return static_cast<float>(rng.randf_range(lo, hi)); };
    int placed = 0;
    // Counts houses placed, not cells visited, since street cells are skipped without using up a
    // box.
    for (int cell = 0; placed < p.boxes; ++cell) {
        int gx = cell % side, gz = cell / side;
        // Columns 2, 7, 12 and so on stay empty; the props and the camera's street below rely on
        // the same remainder.
        if (gx % 5 == 2) continue;
        glm::vec3 size(rnd(2.0, 5.5), rnd(3.0, 16.0), rnd(2.0, 5.5));
        glm::vec3 at(static_cast<float>(gx) * BLOCK - half, size.y * 0.5f,
                     static_cast<float>(gz) * BLOCK - half);
        auto* b = parent.add<eng::MeshInstance3D>("House_mesh", unit_box);
        b->set_position(at);
        b->set_scale(size);
        b->set_material_override(mats[static_cast<size_t>(placed) % mats.size()]);
        // The occluder must stay inside its house, or it could hide things that are really in
        // view. It draws no random numbers, so switching occluders off keeps the same town.
        if (p.occluders && size.x > 3.0f && size.z > 3.0f) {
            glm::vec3 os = size * glm::vec3(0.82f, 0.85f, 0.82f);
            auto* o = parent.add<eng::OccluderBox3D>("Occluder", os);
            // Lowers the shorter box until its foot is back on the ground: a 10 m house has an 8.5
            // m occluder, moved down 0.75 m to span 0 to 8.5.
            o->set_position(at - glm::vec3(0, (size.y - os.y) * 0.5f, 0));
        }
        ++placed;
    }
    // If the model does not load, the town is built without props and the rest carries on.
    if (auto model = eng::ModelCache::load(kiosk_path())) {
        for (int i = 0; i < p.model_instances; ++i) {
            auto inst = model->instantiate();
            // In the streets, so that some stand in view.
            int street = static_cast<int>(rng.index(static_cast<size_t>(side / 5 + 1))) * 5 + 2;
            inst->set_position({static_cast<float>(street) * BLOCK - half + rnd(-1.5, 1.5), 0.0f,
                                rnd(-half, half)});
            inst->set_yaw(rnd(0.0, 6.28));
            // As in the game, a prop's own lamps are off; the street lamps shine.
            for (auto* l : eng::find_all_of_type<eng::OmniLight3D>(*inst))
                l->set_visible(false);
            parent.add_child(std::move(inst));
        }
    }
    City city;
    // The centre line of grid column 2, the first one kept free of houses.
    city.street_x = 2.0f * BLOCK - half;
    for (int i = 0; i < p.lamps; ++i) {
        auto* l = parent.add<eng::OmniLight3D>("Lamp");
        // Lamps stand in pairs, one on each side of the street, 6 m apart along it: lamps 0 and 1
        // at z = 40, lamps 2 and 3 at z = 34.
        l->set_position({city.street_x + (i % 2 ? 2.2f : -2.2f), 4.5f,
                         40.0f - 6.0f * static_cast<float>(i / 2)});
        l->color = glm::vec3(eng::color_from_hex("#ffd690"));
        l->energy = 1.5f;
        l->range = 9.0f;
    }
    city.camera = parent.add<eng::Camera3D>("Camera");
    city.camera->fov = 68.0f;
    city.camera->near = 0.08f;
    city.camera->far = 900.0f;
    city.camera->make_current();
    return city;
}

// The view depends on the frame number alone, so equal numbers show equal views. z falls from 40
// to about -9.9 over 600 frames, then starts again at 40; frame 12 is at 39.
void ride_camera(const City& city, int frame) {
    // Third-person height, 5 m/s at 60 frames a second, back and forth.
    float z = 40.0f - static_cast<float>(frame % 600) * (5.0f / 60.0f);
    city.camera->set_position({city.street_x + 1.0f, 2.8f, z + 4.5f});
    city.camera->look_at({city.street_x, 1.2f, z - 2.0f});
}
