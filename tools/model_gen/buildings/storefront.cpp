/*
 * Builds a street-front shop from sizes and colours: the walls around an open bay, the counter,
 * door, awning, windows and roof go into the kit, and the standing places for people come back to
 * the caller. Everything is measured from the centre of the footprint with the street towards +z,
 * so the front face lies at d / 2. The sign is a separate mesh that uses the kit's materials, so
 * it belongs with a model built from the same kit.
 */
#include "tools/model_gen/buildings/storefront.h"

#include "engine/meshgen/shapes.h"
#include "tools/model_gen/buildings/signs.h"

namespace model_gen {

using namespace eng::meshgen;
using glm::vec3;

StorefrontSpots build_storefront(Kit& k, const Storefront& s) {
    float height = storeys_height(s.floors);
    int wall = k.mats("wall", s.wall, 0.9f);
    int accent = k.mats("accent", s.accent, 0.7f);
    int cream = k.mats("trim", pal::CREAM, 0.8f);
    float bd = s.bay_depth, front = s.d / 2 - bd / 2;
    float nx = -s.w / 4, half_bay = s.bay_width / 2;
    // Four blocks leave the bay open: the body behind it, a pier on each side and the wall above.
    // With w = 10 and bay_width = 2.6 the bay is centred at x = -2.5, so the piers are 1.2 and 6.2
    // wide, and 1.2 + 2.6 + 6.2 gives the full 10. bay_width must stay under w / 2, or the left
    // pier has no width.
    k.block({0, height / 2, -bd / 2}, {s.w, height, s.d - bd}, wall);
    float left_w = (nx - half_bay) + s.w / 2, right_w = s.w / 2 - (nx + half_bay);
    k.block({-s.w / 2 + left_w / 2, height / 2, front}, {left_w, height, bd}, wall);
    k.block({s.w / 2 - right_w / 2, height / 2, front}, {right_w, height, bd}, wall);
    k.block({nx, (s.bay_height + height) / 2, front}, {s.bay_width, height - s.bay_height, bd},
            wall);
    Faces f = faces_of(s.w, s.d);

    // The bay: counter, shelves and a lamp.
    float back = s.d / 2 - bd;
    if (s.counter) {
        box(k.details, at(nx, 0.5f, s.d / 2 - 0.25f), {s.bay_width, 1.0f, 0.45f}, accent);
        box(k.details, at(nx, 1.02f, s.d / 2 - 0.25f), {s.bay_width + 0.05f, 0.05f, 0.55f}, cream);
        // Same centre and size as the drawn counter; change both together.
        k.solids.push_back({{nx, 0.5f, s.d / 2 - 0.25f}, {s.bay_width, 1.0f, 0.45f}});
        int shelf = k.mats("shelf", "#c98a4b", 0.8f);
        for (int i = 0; i < 2; ++i)
            box(k.details, at(nx, 1.5f + i * 0.45f, back + 0.15f),
                {s.bay_width - 0.3f, 0.05f, 0.3f}, shelf);
        int jar = k.mats("jars", pal::SUN, 0.5f);
        for (int i = 0; i < 5; ++i)
            box(k.details, at(nx - 0.9f + i * 0.45f, 1.63f, back + 0.15f), {0.18f, 0.22f, 0.18f},
                i % 2 ? jar : accent);
    }
    box(k.details, at(nx, s.bay_height - 0.08f, front), {0.4f, 0.06f, 0.3f},
        k.mats.glow("EMIT_lamp", "#fff0c8"));
    k.lamp({nx, s.bay_height - 0.3f, front}, 1.0f, 5.0f);

    // Door and shop window on the other side of the front.
    float door_u = s.w / 2 - 1.4f;
    k.door(f.front, door_u, k.mats("door", s.accent, 0.6f), 1.1f);
    // The window fills the wall between bay and door with 0.3 spare at each end: by default that
    // wall runs from -1.2 to 2.8, so the window is centred at 0.8 and 3.4 wide. Fronts too narrow
    // for it get none.
    float shop_u = (nx + half_bay + door_u - 0.8f) / 2;
    float shop_w = (door_u - 0.8f) - (nx + half_bay) - 0.6f;
    if (shop_w > 0.8f)
        k.window(f.front, shop_u, 0.6f,
                 {.width = shop_w, .height = 1.9f, .sill = 0.6f, .frame = cream});

    // Striped awning across the ground floor.
    int stripes = static_cast<int>(s.w / 0.8f);
    for (int i = 0; i < stripes; ++i) {
        float x = -s.w / 2 + (i + 0.5f) * s.w / stripes;
        box(k.details, at(x, 3.0f, s.d / 2 + 0.45f) * rot_x(0.25f), {s.w / stripes, 0.06f, 1.0f},
            i % 2 ? cream : accent);
    }
    // The awning's slabs are tilted by 0.25 but this box is upright, so its height of 0.32 has to
    // cover their slope, about 0.25 + 0.06.
    k.camera_stop(f.front, 0.0f, 3.0f, 0.45f, {s.w, 0.32f, 1.0f});
    for (int fl = 1; fl < s.floors; ++fl) {
        k.window_row(f.front, fl, s.windows, {.frame = cream});
        k.window_row(f.back, fl, s.windows, {});
    }
    WindowStyle plain{.width = 1.0f, .height = 1.4f};
    for (int fl = 0; fl < s.floors; ++fl) {
        k.window_row(f.left, fl, static_cast<int>(s.d / 4), plain, 1.5f);
        k.window_row(f.right, fl, static_cast<int>(s.d / 4), plain, 1.5f);
    }
    float rise = s.roof_kind == RoofKind::Flat ? 0.0f : std::min(s.d, s.w) * 0.35f;
    k.add_roof(s.roof_kind, s.w, s.d, height, rise, k.mats("roof", s.roof, 0.85f), wall);
    StorefrontSpots spots;
    // Yaw 0 looks out to the street and 180 back at the shop, so the cook, between the bay's back
    // wall and the counter, faces whoever stands at the counter spot.
    spots.door = {{door_u, 0, s.d / 2 + 0.6f}, 0};
    spots.cook = {{nx, 0, s.d / 2 - 0.85f}, 0};
    spots.counter = {{nx, 0, s.d / 2 + 0.55f}, 180};
    spots.bay = {{nx, 0, s.d / 2 + 1.5f}, 180};
    spots.height = height + rise;
    return spots;
}

MeshBuilder storefront_sign(Kit& k, const Storefront& s) {
    MeshBuilder mb;
    int board = k.mats("sign_board", pal::INK, 0.6f);
    int accent = k.mats("accent", s.accent, 0.7f);
    float y = 3.85f, z = s.d / 2 + 0.06f;
    box(mb, at(0, y, z), {s.w * 0.6f, 0.75f, 0.1f}, board);
    box(mb, at(0, y - 0.3f, z + 0.055f), {s.w * 0.6f - 0.1f, 0.06f, 0.01f}, accent);
    if (!s.icon.empty()) {
        MeshBuilder icon = sign_icon(k.mats, s.icon);
        mb.append(icon, at(-s.w * 0.3f + 0.5f, y, z + 0.1f) * scaled(vec3(0.55f)));
        // Blade sign at the corner, read from along the street.
        vec3 blade{s.w / 2 - 0.2f, 4.6f, s.d / 2 + 0.7f};
        prism(mb, at(blade + vec3(0, 0.5f, 0)), 0.03f, 0.03f, 0.5f, 4, board);
        box(mb, at(blade), {0.1f, 1.0f, 1.0f}, board);
        // The matrices turn the icon's face from +z to +x here and to -x below. Both are pure
        // rotations, so neither side is mirrored, and the 0.08 offset clears the board's half
        // thickness of 0.05.
        mb.append(icon, at(blade + vec3(0.08f, 0, 0)) *
                            glm::mat4(glm::vec4(0, 0, -1, 0), glm::vec4(0, 1, 0, 0),
                                      glm::vec4(1, 0, 0, 0), glm::vec4(0, 0, 0, 1)) *
                            scaled(vec3(0.7f)));
        mb.append(icon, at(blade - vec3(0.08f, 0, 0)) *
                            glm::mat4(glm::vec4(0, 0, 1, 0), glm::vec4(0, 1, 0, 0),
                                      glm::vec4(-1, 0, 0, 0), glm::vec4(0, 0, 0, 1)) *
                            scaled(vec3(0.7f)));
    }
    return mb;
}

}  // namespace model_gen
