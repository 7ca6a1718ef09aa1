// The courier's own places: the workshop, the snack kiosk and the couriers'
// cafe.
#include "engine/meshgen/shapes.h"
#include "tools/model_gen/buildings/buildings.h"
#include "tools/model_gen/buildings/signs.h"
#include "tools/model_gen/buildings/storefront.h"

namespace model_gen {

using namespace eng::meshgen;
using glm::vec3;

namespace {

// The workshop's wide open bay shows tyres and a tool wall inside.
void garage(Output& out) {
    Model m;
    Kit k(m);
    // The same look goes to build_storefront and storefront_sign, and its bay sizes also place
    // everything inside the bay below, so a change here moves the fittings too.
    Storefront s{.w = 11,
                 .d = 9,
                 .floors = 1,
                 .wall = "#e4dccb",
                 .accent = pal::TURQ,
                 .roof = "#6a6f76",
                 .roof_kind = RoofKind::Flat,
                 .icon = "wrench",
                 .bay_width = 4.2f,
                 .bay_height = 3.0f,
                 .bay_depth = 2.2f,
                 .counter = false};
    StorefrontSpots spots = build_storefront(k, s);
    // The bay is centred a quarter of the width left of the middle, and its back lies bay_depth
    // behind the front: nx = -11 / 4 = -2.75 and back = 4.5 - 2.2 = 2.3.
    float nx = -s.w / 4, back = s.d / 2 - s.bay_depth;
    int tyre = k.mats("tyre", "#26232a", 0.9f);
    // Each tyre is 0.22 high but the step is 0.24, so a thin gap keeps the three apart in the
    // stack. The lowest starts at 0.12, just above the floor's top at 0.1.
    for (int i = 0; i < 3; ++i)
        prism(k.details, at(nx - 1.5f, 0.12f + i * 0.24f, back + 0.5f), 0.32f, 0.32f, 0.22f, 8,
              tyre);
    int board = k.mats("tool_board", "#c98a4b", 0.8f),
        tool = k.mats("tools", "#9aa3a8", 0.4f, 0.7f);
    box(k.details, at(nx + 0.5f, 1.6f, back + 0.04f), {2.4f, 1.2f, 0.05f}, board);
    // The tools' backs lie at back + 0.07 and the board's front at back + 0.065, so they hang just
    // clear of it. Every second tool is tilted.
    for (int i = 0; i < 5; ++i)
        box(k.details, at(nx - 0.4f + i * 0.45f, 1.6f, back + 0.09f) * rot_z(0.3f * (i % 2)),
            {0.06f, 0.7f, 0.04f}, tool);
    box(k.details, at(nx + 1.4f, 0.45f, back + 0.4f), {0.9f, 0.9f, 0.6f},
        k.mats("toolbox", pal::CORAL, 0.6f));
    // The garage screen looks into the bay: a concrete floor over the lot's
    // grass, a spare wheel on the left wall, paint tins on a shelf at the right.
    const float mid = back + s.bay_depth / 2, side = s.bay_width / 2 - 0.06f;
    box(k.details, at(nx, 0.05f, mid), {s.bay_width, 0.1f, s.bay_depth},
        k.mats("workshop_floor", "#8e8a84", 0.95f));
    // The ring lies flat by default; a quarter turn about z stands it up against the side wall.
    // Its centre is 0.06 in from the bay's edge and its tube 0.07 thick, so no gap shows behind
    // it.
    torus(k.details, at(nx - side, 1.75f, mid) * rot_z(1.5708f), 0.34f, 0.07f, 12, 6, tyre);
    int shelf = k.mats("shelf", "#7a5a3e", 0.8f);
    box(k.details, at(nx + side - 0.12f, 1.9f, mid), {0.3f, 0.04f, 1.4f}, shelf);
    // The tins stand at 1.92, the top of the shelf (1.9 plus half of its 0.04). The outer two
    // share one material and the middle one has its own.
    for (int i = 0; i < 3; ++i)
        prism(k.details, at(nx + side - 0.14f, 1.92f, mid - 0.45f + i * 0.45f), 0.1f, 0.1f, 0.24f,
              8, k.mats(i == 1 ? "tin_sun" : "tin_turq", i == 1 ? pal::SUN : pal::TURQ, 0.5f));
    k.finish();
    m.add_mesh_node("sign", -1, storefront_sign(k, s));
    // This storefront is built without a counter, so the marker stands at the bay.
    out.write(m, "buildings",
              {.id = "shop_garage",
               .kind = "shop",
               .group = "shop",
               .size = {s.w, spots.height, s.d},
               .floors = 1,
               .tags = {"garage"},
               .door = spots.door,
               .points = {{"marker", spots.bay}}});
}

// The couriers' cafe: turquoise, with the bag on its sign.
void cafe(Output& out) {
    Model m;
    Kit k(m);
    Storefront s{.w = 10,
                 .d = 9,
                 .floors = 2,
                 .wall = "#7fcfc8",
                 .accent = pal::CORAL,
                 .roof = "#5a6270",
                 .roof_kind = RoofKind::Hip,
                 .icon = "bag"};
    StorefrontSpots spots = build_storefront(k, s);
    k.finish();
    m.add_mesh_node("sign", -1, storefront_sign(k, s));
    // The terrace is placed by hand, 2.5 in front of the facade at z = 7, while the other points
    // come from the storefront. The floors value repeats the one in s, so the two must change
    // together.
    out.write(m, "buildings",
              {.id = "shop_cafe",
               .kind = "shop",
               .group = "shop",
               .size = {s.w, spots.height, s.d},
               .floors = 2,
               .tags = {"cafe"},
               .door = spots.door,
               .points = {{"marker", spots.counter},
                          {"cook", spots.cook},
                          {"terrace", {{2.5f, 0, s.d / 2 + 2.5f}, 0}}}});
}

// A street kiosk: a box with a lit serving window and a deep roof.
void kiosk(Output& out) {
    // The kiosk is put together from the kit directly, without a storefront, so its spots and size
    // are worked out here.
    Model m;
    Kit k(m);
    constexpr float W = 3.2f, D = 2.6f, H = 2.8f;
    int body = k.mats("kiosk_body", pal::SUN, 0.6f), trim = k.mats("trim", pal::CREAM, 0.8f);
    k.block({0, H / 2, 0}, {W, H, D}, body);
    Faces f = faces_of(W, D);
    k.window(f.front, 0, 1.0f, {.width = 2.2f, .height = 1.1f, .frame = trim});
    box(k.details, at(0, 1.0f, D / 2 + 0.2f), {2.6f, 0.06f, 0.4f}, trim);
    k.window(f.left, 0, 1.2f, {.width = 1.2f, .height = 0.9f});
    // Moving the roof 0.2 forward makes it overhang the front by 0.7 and the back by only 0.3. The
    // lamp below hangs under that front edge.
    box(k.roof, at(0, H + 0.1f, 0.2f), {W + 0.6f, 0.2f, D + 1.0f},
        k.mats("kiosk_roof", pal::CORAL, 0.6f));
    MeshBuilder sign = sign_icon(k.mats, "shawarma");
    MeshBuilder mb;
    box(mb, at(0, H + 0.7f, D / 2 - 0.1f), {2.0f, 0.8f, 0.1f},
        k.mats("sign_board", pal::INK, 0.6f));
    // The icons' centres lie 0.1 in front of the board's centre. An icon 0.08 deep shrinks to
    // 0.048 at this scale, so its back still clears the board's front by about 0.026.
    mb.append(sign, at(-0.5f, H + 0.7f, D / 2) * scaled(vec3(0.6f)));
    mb.append(sign_icon(k.mats, "coffee"), at(0.5f, H + 0.7f, D / 2) * scaled(vec3(0.6f)));
    k.lamp({0, H - 0.2f, D / 2 + 0.6f}, 0.9f, 5.0f);
    k.finish();
    m.add_mesh_node("sign", -1, std::move(mb));
    // The size covers the roof and the sign, not just the body: the sign's top is at H + 0.7 +
    // 0.4, which gives the H + 1.1. No door is listed; the marker waits at the serving window,
    // just beyond the roof's edge.
    out.write(m, "buildings",
              {.id = "shop_kiosk",
               .kind = "shop",
               .group = "shop",
               .size = {W + 0.6f, H + 1.1f, D + 1.0f},
               .floors = 1,
               .tags = {"kiosk"},
               .points = {{"marker", {{0, 0, D / 2 + 0.9f}, 180}}}});
}

}  // namespace

void make_shops(Output& out) {
    garage(out);
    cafe(out);
    kiosk(out);
}

}  // namespace model_gen
