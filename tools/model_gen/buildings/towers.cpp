// Office towers with a glazed lobby and a guard, and the plain blocks that
// stand behind the playable streets.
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
};

void tower(Output& out, const TowerSpec& t) {
    Model m;
    Kit k(m);
    float height = storeys_height(t.floors);
    constexpr float LOBBY_DEPTH = 2.5f;
    int frame = k.mats("tower_frame", t.frame, 0.5f, 0.2f);
    k.window_mat = k.mats.glow("EMIT_window", t.glass);
    // Upper floors over a lobby set back from the street.
    k.block({0, (GROUND_STOREY + height) / 2, 0}, {t.w, height - GROUND_STOREY, t.d}, frame);
    k.block({0, GROUND_STOREY / 2, -LOBBY_DEPTH / 2},
            {t.w - 0.8f, GROUND_STOREY, t.d - LOBBY_DEPTH}, frame);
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
    // Lobby glass, double door and canopy.
    Face lobby = f.front;
    lobby.centre.z -= LOBBY_DEPTH;
    int pane = k.mats.glass("lobby_glass", "#9fd4ecb0");
    k.glass.quad(lobby.at(-t.w / 2 + 0.5f, 0.1f, 0.02f), lobby.at(t.w / 2 - 0.5f, 0.1f, 0.02f),
                 lobby.at(t.w / 2 - 0.5f, 3.2f, 0.02f), lobby.at(-t.w / 2 + 0.5f, 3.2f, 0.02f),
                 pane);
    k.door(lobby, 0, k.mats("lobby_door", pal::INK, 0.3f, 0.5f), 2.0f, false);
    box(k.details, at(0, 3.2f, t.d / 2 - 0.6f), {8.0f, 0.2f, 2.4f},
        k.mats("canopy", pal::INK, 0.6f));
    box(k.details, at(0, 1.6f, t.d / 2 - LOBBY_DEPTH + 0.9f), {2.2f, 1.1f, 0.6f},
        k.mats("desk", pal::CREAM, 0.5f));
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
               .door = Spot{{0, 0, t.d / 2 - LOBBY_DEPTH + 0.6f}, 0},
               .points = {{"guard", {{2.2f, 0, t.d / 2 - LOBBY_DEPTH + 1.0f}, 0}}}});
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
