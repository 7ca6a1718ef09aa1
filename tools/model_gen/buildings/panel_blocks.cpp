// The tall blocks of the housing estates: prefabricated panels with their
// seams showing, a lit stairwell strip over every entrance, loggias in the
// block's own colour, birch trunks painted on the end walls, and lift
// machine rooms on the roof of the blocks that have lifts. The five-storey
// walk-ups have none of them and say so with the `walkup` tag.
#include <string>
#include <vector>

#include "engine/meshgen/shapes.h"
#include "tools/model_gen/buildings/buildings.h"

namespace model_gen {

using namespace eng::meshgen;
using glm::vec3;

namespace {

struct BlockPlan {
    const char* id;
    float w, d;
    int floors, entrances, bays;
    const char* wall;
    const char* accent;
    bool lift;
};

const BlockPlan BLOCKS[] = {
    {"panel_tall", 28, 13, 16, 2, 9, "#eef0ea", pal::TURQ, true},
    {"panel_point", 18, 16, 14, 1, 6, "#f1ebe0", pal::CORAL, true},
    {"panel_long", 48, 12, 10, 4, 16, "#e9eef2", pal::SUN, true},
    {"walkup", 36, 11, 5, 3, 12, "#f0e4d2", pal::MINT, false},
};

constexpr float SEAM = 0.05f;
constexpr float LOGGIA_DEPTH = 0.9f;
// The middle of the front stays blank from the third floor to the fifth:
// the district paints its big house numbers there.
constexpr int NUMBER_FROM = 2, NUMBER_TO = 4;
constexpr float NUMBER_HALF = 3.2f;

// Where each stairwell door stands along the front.
std::vector<float> entrance_us(const BlockPlan& b) {
    std::vector<float> us;
    for (int i = 0; i < b.entrances; ++i)
        us.push_back(b.entrances == 1
                         ? 0.0f
                         : -b.w / 2 + b.w * (i + 0.5f) / static_cast<float>(b.entrances));
    return us;
}

bool near_any(float u, const std::vector<float>& us, float half) {
    for (float x : us)
        if (std::abs(u - x) < half) return true;
    return false;
}

class Block {
  public:
    Block(const BlockPlan& plan, Model& m) : b_(plan), k_(m), f_(faces_of(plan.w, plan.d)) {}

    void build() {
        height_ = storeys_height(b_.floors);
        wall_ = k_.mats("wall", b_.wall, 0.9f);
        accent_ = k_.mats("accent", b_.accent, 0.8f);
        seam_ = k_.mats("seam", "#b9b8b0", 0.9f);
        doors_ = entrance_us(b_);
        k_.block({0, height_ / 2, 0}, {b_.w, height_, b_.d}, wall_);
        box(k_.details, at(0, 0.45f, 0), {b_.w + 0.1f, 0.9f, b_.d + 0.1f},
            k_.mats("plinth", "#7d7a76", 0.9f));
        seams();
        facade(f_.front, true);
        facade(f_.back, false);
        for (const Face* side : {&f_.left, &f_.right})
            birch(*side);
        entrances();
        roof();
        k_.finish();
    }

    CatalogEntry entry() const {
        CatalogEntry e{.id = b_.id,
                       .kind = "panel",
                       .group = "house",
                       .size = {b_.w, height_ + (b_.lift ? 2.6f : 0.6f), b_.d},
                       .floors = b_.floors,
                       .tags = {b_.lift ? "lift" : "walkup"},
                       .door = Spot{{doors_[doors_.size() / 2], 0, b_.d / 2 + 0.6f}, 0}};
        for (size_t i = 0; i < doors_.size(); ++i)
            e.points.push_back(
                {"entrance_" + std::to_string(i + 1), {{doors_[i], 0, b_.d / 2 + 0.6f}, 0}});
        return e;
    }

  private:
    // The joints between the storey-high panels, round the whole block.
    void seams() {
        for (int fl = 1; fl < b_.floors; ++fl)
            box(k_.details, at(0, floor_base(fl), 0), {b_.w + 2 * SEAM, 0.06f, b_.d + 2 * SEAM},
                seam_);
        const float bay = b_.w / static_cast<float>(b_.bays);
        for (int i = 1; i < b_.bays; ++i)
            for (float z : {b_.d / 2, -b_.d / 2})
                box(k_.details, at(-b_.w / 2 + bay * i, height_ / 2 + 0.45f, z),
                    {0.06f, height_ - 0.9f, 2 * SEAM}, seam_);
    }

    // A window per bay and storey; loggias in every third bay; the front
    // keeps the stairwells and the number's panel free.
    void facade(const Face& face, bool front) {
        const float bay = b_.w / static_cast<float>(b_.bays);
        const WindowStyle ws{.width = 1.3f, .height = 1.45f, .sill = 0.85f};
        const int rail = k_.mats("loggia_rail", b_.accent, 0.7f);
        for (int i = 0; i < b_.bays; ++i) {
            const float u = -b_.w / 2 + bay * (i + 0.5f);
            const bool stair = front && near_any(u, doors_, bay * 0.55f);
            const bool loggia = i % 3 == 1 && !stair;
            for (int fl = front ? 1 : 0; fl < b_.floors; ++fl) {
                if (stair) continue;
                if (front && fl >= NUMBER_FROM && fl <= NUMBER_TO && std::abs(u) < NUMBER_HALF)
                    continue;
                k_.window(face, u, floor_base(fl) + ws.sill, ws);
                if (loggia && fl > 0) {
                    const vec3 c = face.at(u, floor_base(fl) + 0.5f, LOGGIA_DEPTH / 2);
                    box(k_.details, at(c) * turn_to(face), {bay - 0.3f, 1.0f, LOGGIA_DEPTH}, rail);
                    box(k_.details,
                        at(face.at(u, floor_base(fl) + 0.02f, LOGGIA_DEPTH / 2)) * turn_to(face),
                        {bay - 0.2f, 0.12f, LOGGIA_DEPTH + 0.1f}, seam_);
                    k_.camera_stop(face, u, floor_base(fl) + 0.53f, LOGGIA_DEPTH / 2,
                                   {bay - 0.2f, 1.06f, LOGGIA_DEPTH + 0.1f});
                }
            }
        }
        if (front) {
            // Shop-like ground floor windows between the doors.
            const WindowStyle low{.width = 1.6f, .height = 1.1f, .sill = 1.1f};
            for (int i = 0; i < b_.bays; ++i) {
                const float u = -b_.w / 2 + bay * (i + 0.5f);
                if (!near_any(u, doors_, 2.2f)) k_.window(face, u, low.sill, low);
            }
            stairwells(face);
        }
    }

    // Each stairwell's small windows between the landings, in a column of
    // the accent colour: lit at night, they show the way up from afar.
    void stairwells(const Face& face) {
        const WindowStyle slot{.width = 0.9f, .height = 0.9f};
        for (float u : doors_) {
            for (float side : {-1.0f, 1.0f})
                box(k_.details,
                    at(face.at(u + side * 0.7f, height_ / 2 + 1.5f, 0.04f)) * turn_to(face),
                    {0.4f, height_ - 3.0f, 0.08f}, accent_);
            for (int fl = 1; fl < b_.floors; ++fl)
                k_.window(face, u, floor_base(fl) - slot.height, slot);
        }
    }

    // A birch trunk painted up the end wall: white with black marks and a
    // green crown under the roof.
    void birch(const Face& face) {
        const int bark = k_.mats("birch_bark", "#fbfaf4", 0.8f);
        const int mark = k_.mats("birch_mark", pal::INK, 0.8f);
        const int crown = k_.mats("birch_crown", "#7cc06a", 0.8f);
        const float top = height_ - 3.0f;
        // On a panel of the block's colour, so the white trunk shows.
        box(k_.details, at(face.at(0, height_ / 2 + 0.45f, 0.015f)) * turn_to(face),
            {4.4f, height_ - 0.9f, 0.03f}, accent_);
        box(k_.details, at(face.at(0, top / 2 + 0.9f, 0.03f)) * turn_to(face),
            {1.2f, top - 0.9f, 0.06f}, bark);
        for (float y = 2.0f; y < top - 1.0f; y += 2.3f) {
            const float u = (static_cast<int>(y) % 2 ? -0.25f : 0.25f);
            box(k_.details, at(face.at(u, y, 0.07f)) * turn_to(face), {0.6f, 0.14f, 0.04f}, mark);
        }
        for (int i = 0; i < 3; ++i) {
            const float u = (i - 1) * 1.6f, y = top + (i == 1 ? 1.2f : 0.0f);
            box(k_.details, at(face.at(u, y, 0.05f)) * turn_to(face), {2.6f, 2.4f, 0.06f}, crown);
        }
    }

    void entrances() {
        const int door = k_.mats("door", "#5a6e78", 0.6f);
        for (float u : doors_)
            k_.door(f_.front, u, door, 1.0f, true);
    }

    void roof() {
        k_.add_roof(RoofKind::Flat, b_.w, b_.d, height_, 0, k_.mats("roof", "#8a8f96", 0.9f),
                    wall_);
        if (!b_.lift) return;
        for (float u : doors_)
            box(k_.roof, at(u, height_ + 1.3f, -b_.d / 4), {3.2f, 2.6f, 3.4f}, wall_);
        const int mast = k_.mats("antenna", "#6a6f76", 0.5f, 0.6f);
        box(k_.roof, at(doors_.front(), height_ + 3.6f, -b_.d / 4), {0.08f, 2.2f, 0.08f}, mast);
    }

    // A box lying on a face takes the face's axes: x along it, z out.
    static glm::mat4 turn_to(const Face& f) {
        glm::mat4 m(1.0f);
        m[0] = glm::vec4(f.right, 0);
        m[2] = glm::vec4(f.normal, 0);
        return m;
    }

    const BlockPlan& b_;
    Kit k_;
    Faces f_;
    float height_ = 0.0f;
    int wall_ = -1, accent_ = -1, seam_ = -1;
    std::vector<float> doors_;
};

}  // namespace

void make_panel_blocks(Output& out) {
    for (const BlockPlan& plan : BLOCKS) {
        Model m;
        Block block(plan, m);
        block.build();
        out.write(m, "buildings", block.entry());
    }
}

}  // namespace model_gen
