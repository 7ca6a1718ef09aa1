// Restaurants: a storefront each, told apart by colour, roof and the shape
// on the sign.
#include "engine/meshgen/shapes.h"
#include "tools/model_gen/buildings/buildings.h"
#include "tools/model_gen/buildings/storefront.h"

namespace model_gen {

using namespace eng::meshgen;

namespace {

// Pairs the id a restaurant is written under with the look that shapes both its building and its
// sign. The id is a bare pointer, so the text it points at must outlive the spec, as the string
// literals below do.
struct RestaurantSpec {
    const char* id;
    Storefront look;
};

// A row that leaves a field out gets the default of Storefront: restaurant_pizza names neither
// roof_kind nor windows, while restaurant_fish sets windows to 0 and picks its own bay_width. The
// named fields have to follow the order in which Storefront declares them, or the row does not
// compile.
std::vector<RestaurantSpec> restaurants() {
    return {
        {"restaurant_pizza",
         {.w = 10,
          .d = 9,
          .floors = 3,
          .wall = "#f3e6c8",
          .accent = pal::CORAL,
          .roof = "#c8643c",
          .icon = "pizza"}},
        {"restaurant_burger",
         {.w = 11,
          .d = 9,
          .floors = 2,
          .wall = "#3d3844",
          .accent = pal::SUN,
          .roof = "#5a6270",
          .roof_kind = RoofKind::Flat,
          .windows = 4,
          .icon = "burger"}},
        {"restaurant_sushi",
         {.w = 9,
          .d = 9,
          .floors = 2,
          .wall = pal::CREAM,
          .accent = "#d8453a",
          .roof = "#4a505a",
          .roof_kind = RoofKind::Hip,
          .icon = "sushi"}},
        {"restaurant_coffee",
         {.w = 8,
          .d = 8,
          .floors = 3,
          .wall = "#bfe3cc",
          .accent = pal::TURQ,
          .roof = "#6fae9a",
          .windows = 2,
          .icon = "coffee"}},
        {"restaurant_cake",
         {.w = 9,
          .d = 9,
          .floors = 3,
          .wall = "#f7c6d0",
          .accent = "#d8456a",
          .roof = "#8a4a3a",
          .roof_kind = RoofKind::Hip,
          .icon = "cake"}},
        {"restaurant_ramen",
         {.w = 9,
          .d = 9,
          .floors = 2,
          .wall = "#e8dcc4",
          .accent = pal::INK,
          .roof = "#6a6f76",
          .roof_kind = RoofKind::Flat,
          .icon = "ramen"}},
        {"restaurant_pelmeni",
         {.w = 10,
          .d = 9,
          .floors = 3,
          .wall = "#bcdcf0",
          .accent = "#3f6fc9",
          .roof = "#5a6270",
          .icon = "pelmeni"}},
        {"restaurant_bliny",
         {.w = 9,
          .d = 9,
          .floors = 2,
          .wall = "#f8dc86",
          .accent = pal::CORAL,
          .roof = "#c8643c",
          .roof_kind = RoofKind::Hip,
          .icon = "bliny"}},
        {"restaurant_burrito",
         {.w = 10,
          .d = 9,
          .floors = 2,
          .wall = "#f0a868",
          .accent = pal::TURQ,
          .roof = "#8a8f96",
          .roof_kind = RoofKind::Flat,
          .icon = "burrito"}},
        {"restaurant_shawarma",
         {.w = 8,
          .d = 8,
          .floors = 2,
          .wall = "#e6c8b8",
          .accent = "#c0502a",
          .roof = "#8a4a3a",
          .roof_kind = RoofKind::Flat,
          .windows = 2,
          .icon = "shawarma"}},
        {"restaurant_fish",
         {.w = 16,
          .d = 12,
          .floors = 1,
          .wall = "#d8cdb8",
          .accent = "#2a8f86",
          .roof = "#6fae9a",
          .windows = 0,
          .icon = "fish",
          .bay_width = 3.2f}},
    };
}

}  // namespace

void make_restaurants(Output& out) {
    // The loop keeps the returned vector alive until it ends, so r can be a reference into it.
    // Each turn starts a fresh Model and Kit, which keeps one restaurant's parts out of the next.
    for (const RestaurantSpec& r : restaurants()) {
        Model m;
        Kit k(m);
        StorefrontSpots spots = build_storefront(k, r.look);
        k.finish();
        // The sign is a mesh node of its own, made from the same look as the walls so that the two
        // agree. It has to join the model before the write below.
        m.add_mesh_node("sign", -1, storefront_sign(k, r.look));
        // The height is taken from what build_storefront returns, while width and depth come
        // straight from the look. The parking point is the storefront's bay, and the icon's name
        // doubles as the only tag, so restaurant_fish is tagged fish.
        CatalogEntry e{
            .id = r.id,
            .kind = "restaurant",
            .group = "restaurant",
            .size = {r.look.w, spots.height, r.look.d},
            .floors = r.look.floors,
            .tags = {r.look.icon},
            .door = spots.door,
            .points = {{"cook", spots.cook}, {"counter", spots.counter}, {"parking", spots.bay}}};
        out.write(m, "buildings", e);
    }
}

}  // namespace model_gen
