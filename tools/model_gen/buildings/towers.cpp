// Office towers with a glazed lobby and a guard, and the plain blocks that
// stand behind the playable streets.
#include <cmath>

#include "engine/meshgen/shapes.h"
#include "tools/model_gen/buildings/buildings.h"

namespace model_gen {

using namespace eng::meshgen;
using glm::vec3;

namespace {

struct TowerSpec {
    const char* id;
    float w, d;
    int floors;
    const char* frame;
    const char* glass;
};

const TowerSpec TOWERS[] = {
    {"tower_a", 24, 24, 15, "#dfe6ea", "#5d7f99"},
    {"tower_b", 20, 30, 12, "#2f3a4f", "#4f8fa8"},
    {"tower_c", 18, 18, 20, "#e8dcc4", "#6a8aa0"},
    {"tower_d", 22, 22, 24, "#c9d3da", "#3f6f94"},
};

// How deep the glazed lobby reaches into the ground storey, and where its
// turnstiles stand, from the front wall.
constexpr float LOBBY_DEPTH = 6.0f;
constexpr float TURNSTILES_IN = 2.4f;
// Nearer the glass than the building's occluder reaches, or the level
// would hide him behind it.
constexpr float GUARD_IN = 1.1f;

// The lobby seen through the front glass: stone floor, a lit ceiling, the
// turnstiles across it, the reception desk and the lift doors at the back.
void lobby(Kit& k, const TowerSpec& t, int frame) {
    const float front = t.d / 2, back = front - LOBBY_DEPTH;
    int floor = k.mats("lobby_floor", "#d9d4cc", 0.3f);
    int steel = k.mats("turnstile_steel", "#b8c0c8", 0.3f, 0.8f);
    int wall = k.mats("lobby_wall", "#efe8dc", 0.7f);
    box(k.details, at(0, 0.05f, front - LOBBY_DEPTH / 2), {t.w - 0.6f, 0.1f, LOBBY_DEPTH}, floor);
    // The lobby's own walls inside the solid storey, drawn from within.
    box(k.details, at(0, GROUND_STOREY / 2, back + 0.06f), {t.w - 0.6f, GROUND_STOREY, 0.1f}, wall);
    for (float side : {-1.0f, 1.0f})
        box(k.details, at(side * (t.w / 2 - 0.4f), GROUND_STOREY / 2, front - LOBBY_DEPTH / 2),
            {0.2f, GROUND_STOREY, LOBBY_DEPTH}, wall);
    for (float x = -t.w / 2 + 3.0f; x < t.w / 2 - 2.0f; x += 4.0f)
        box(k.details, at(x, GROUND_STOREY - 0.15f, front - LOBBY_DEPTH / 2), {2.4f, 0.06f, 0.6f},
            k.mats.glow("EMIT_lamp", "#fff0c8"));
    // Five turnstile posts make four gates across the middle.
    int flap = k.mats.glass("turnstile_flap", "#bfe6f4a0");
    for (int i = 0; i < 5; ++i) {
        float x = -2.4f + 1.2f * static_cast<float>(i);
        box(k.details, at(x, 0.5f, front - TURNSTILES_IN), {0.22f, 1.0f, 1.3f}, steel);
        box(k.details, at(x, 1.005f, front - TURNSTILES_IN), {0.24f, 0.01f, 1.0f},
            k.mats.glow("EMIT_screen", "#38e0d0"));
        if (i < 4)
            k.glass.quad({x + 0.11f, 0.35f, front - TURNSTILES_IN},
                         {x + 0.6f, 0.35f, front - TURNSTILES_IN},
                         {x + 0.6f, 1.0f, front - TURNSTILES_IN},
                         {x + 0.11f, 1.0f, front - TURNSTILES_IN}, flap);
    }
    // The desk beside the gates; the guard stands before it, just inside
    // the glass, where the street sees him.
    box(k.details, at(4.8f, 0.55f, front - TURNSTILES_IN), {2.6f, 1.1f, 0.7f},
        k.mats("desk", pal::CREAM, 0.5f));
    box(k.details, at(4.8f, 1.12f, front - TURNSTILES_IN), {2.7f, 0.05f, 0.8f}, frame);
    // Two lift doors in the back wall, each with its lit floor number.
    for (float x : {-1.4f, 1.4f}) {
        box(k.details, at(x, 1.1f, back + 0.14f), {1.2f, 2.2f, 0.06f}, steel);
        box(k.details, at(x, 2.45f, back + 0.14f), {0.4f, 0.18f, 0.06f},
            k.mats.glow("EMIT_warn", "#ff9a3d"));
    }
}

void tower(Output& out, const TowerSpec& t) {
    Model m;
    Kit k(m);
    float height = storeys_height(t.floors);
    int frame = k.mats("tower_frame", t.frame, 0.5f, 0.2f);
    k.window_mat = k.mats.glow("EMIT_window", t.glass);
    // Upper floors over a ground storey that is solid all through (the
    // courier goes in by the door screen) but glazed across the front.
    k.block({0, (GROUND_STOREY + height) / 2, 0}, {t.w, height - GROUND_STOREY, t.d}, frame);
    k.block({0, GROUND_STOREY / 2, -LOBBY_DEPTH / 2}, {t.w, GROUND_STOREY, t.d - LOBBY_DEPTH},
            frame);
    k.solids.push_back(
        {{0, GROUND_STOREY / 2, t.d / 2 - LOBBY_DEPTH / 2}, {t.w, GROUND_STOREY, LOBBY_DEPTH}});
    for (float side : {-1.0f, 1.0f})
        box(k.shell, at(side * (t.w / 2 - 0.15f), GROUND_STOREY / 2, t.d / 2 - LOBBY_DEPTH / 2),
            {0.3f, GROUND_STOREY, LOBBY_DEPTH}, frame);
    Faces f = faces_of(t.w, t.d);
    for (int fl = 1; fl < t.floors; ++fl) {
        float y = floor_base(fl) + 0.5f;
        for (const Face* face : {&f.front, &f.back, &f.left, &f.right}) {
            float hw = face->half_width - 0.6f;
            k.windows.quad(face->at(-hw, y, 0.02f), face->at(hw, y, 0.02f),
                           face->at(hw, y + 2.1f, 0.02f), face->at(-hw, y + 2.1f, 0.02f),
                           k.window_mat);
        }
    }
    // Mullions run the full height of the glass.
    for (const Face* face : {&f.front, &f.back, &f.left, &f.right}) {
        int n = static_cast<int>(face->half_width * 2 / 3.0f);
        for (int i = 0; i <= n; ++i) {
            float u = -face->half_width + 0.3f + (2 * face->half_width - 0.6f) * i / n;
            glm::mat4 place = at(face->at(u, (GROUND_STOREY + height) / 2, 0.08f));
            vec3 size = face->normal.x != 0 ? vec3(0.16f, height - GROUND_STOREY, 0.25f)
                                            : vec3(0.25f, height - GROUND_STOREY, 0.16f);
            box(k.details, place, size, frame);
        }
    }
    // Lobby glass across the front, a double door and a canopy over it.
    int pane = k.mats.glass("lobby_glass", "#9fd4ec70");
    k.glass.quad(f.front.at(-t.w / 2 + 0.3f, 0.1f, 0.02f), f.front.at(t.w / 2 - 0.3f, 0.1f, 0.02f),
                 f.front.at(t.w / 2 - 0.3f, GROUND_STOREY - 0.1f, 0.02f),
                 f.front.at(-t.w / 2 + 0.3f, GROUND_STOREY - 0.1f, 0.02f), pane);
    // Mullions across the lobby glass, none in the doorway.
    for (float u = -t.w / 2 + 0.3f; u <= t.w / 2 - 0.2f; u += (t.w - 0.6f) / 6)
        if (std::abs(u) > 1.4f)
            box(k.details, at(f.front.at(u, GROUND_STOREY / 2, 0.06f)),
                {0.12f, GROUND_STOREY, 0.1f}, frame);
    lobby(k, t, frame);
    k.door(f.front, 0, k.mats.glass("lobby_door", "#7fb8d0a0"), 2.0f, false);
    box(k.details, at(0, GROUND_STOREY + 0.1f, t.d / 2 + 1.2f), {8.0f, 0.2f, 2.4f},
        k.mats("canopy", pal::INK, 0.6f));
    k.camera_stop(f.front, 0.0f, GROUND_STOREY + 0.1f, 1.2f, {8.0f, 0.3f, 2.4f});
    k.add_roof(RoofKind::Flat, t.w, t.d, height, 0, k.mats("roof", "#8a8f96", 0.9f), frame);
    box(k.roof, at(t.w / 5, height + 1.5f, 0), {t.w / 3, 3.0f, t.d / 3}, frame);
    k.finish();
    out.write(m, "buildings",
              {.id = t.id,
               .kind = "tower",
               .group = "house",
               .size = {t.w, height + 3.0f, t.d},
               .floors = t.floors,
               .tags = {"lift", "office"},
               .door = Spot{{0, 0, t.d / 2 + 0.6f}, 0},
               .points = {{"guard", {{4.2f, 0, t.d / 2 - GUARD_IN}, 0}}}});
}

struct BackdropSpec {
    const char* id;
    float w, d;
    int floors;
    const char* wall;
    int columns;
};

const BackdropSpec BACKDROPS[] = {
    {"backdrop_a", 30, 16, 8, "#e8d8c0", 10},
    {"backdrop_b", 20, 20, 13, "#c8d4dc", 6},
    {"backdrop_c", 40, 12, 6, "#e6c8b8", 14},
};

// Far blocks: a box of lit windows and a flat roof, nothing else.
void backdrop(Output& out, const BackdropSpec& b) {
    Model m;
    Kit k(m);
    float height = storeys_height(b.floors);
    int wall = k.mats("wall", b.wall, 0.9f);
    k.block({0, height / 2, 0}, {b.w, height, b.d}, wall);
    Faces f = faces_of(b.w, b.d);
    WindowStyle ws{.width = 1.3f, .height = 1.5f};
    for (int fl = 0; fl < b.floors; ++fl) {
        k.window_row(f.front, fl, b.columns, ws, 1.5f);
        k.window_row(f.left, fl, static_cast<int>(b.d / 3.5f), ws, 1.5f);
        k.window_row(f.right, fl, static_cast<int>(b.d / 3.5f), ws, 1.5f);
        k.window_row(f.back, fl, b.columns / 2, ws, 2.0f);
    }
    k.add_roof(RoofKind::Flat, b.w, b.d, height, 0, k.mats("roof", "#8a8f96", 0.9f), wall);
    k.finish();
    out.write(m, "buildings",
              {.id = b.id, .kind = "backdrop", .group = "backdrop", .floors = b.floors});
}

}  // namespace

void make_towers(Output& out) {
    for (const TowerSpec& t : TOWERS)
        tower(out, t);
    for (const BackdropSpec& b : BACKDROPS)
        backdrop(out, b);
}

}  // namespace model_gen
