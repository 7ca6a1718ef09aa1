// Writes every building and catalogues it.
#include "tools/model_gen/buildings/buildings.h"

#include "tools/model_gen/generators.h"

namespace model_gen {

void make_buildings(Output& out) {
    make_houses(out);
    make_panel_blocks(out);
    make_restaurants(out);
    make_shops(out);
    make_towers(out);
    make_landmarks(out);
    make_market(out);
    // Generic names the district plans use for the places and house sizes.
    out.alias("garage", "shop_garage");
    out.alias("kiosk", "shop_kiosk");
    out.alias("cafe", "shop_cafe");
    out.alias("house_low", "house_coral");
    out.alias("house_mid", "house_cream");
    out.alias("house_tall", "house_stone");
}

}  // namespace model_gen
