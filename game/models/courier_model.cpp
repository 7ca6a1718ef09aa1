/*
 * Builds the courier's node from a CourierLook: the gender picks the asset, then part visibility
 * and colours are set on the new instance. Visibility is decided afresh for every accessory and
 * held part, so apply_look() can run again on the same model after the look changes.
 */
#include "game/models/courier_model.h"

#include "game/core/tables.h"
#include "game/models/chars.h"

namespace game {

namespace {

constexpr std::string_view HAIR = "ACC_hair_";
constexpr std::string_view HELMET = "ACC_helmet_";

bool accessory_shown(std::string_view name, const CourierLook& look) {
    const bool helmet = !look.helmet.empty();
    if (name.starts_with(HAIR)) {
        std::string_view style = name.substr(HAIR.size());
        if (style != look.hair) return false;
        if (helmet) return style == "ponytail";  // only a ponytail shows below a helmet
        // With the cap on, "bun" is hidden while "short" stays visible.
        return !(look.cap && (style == "curly" || style == "bun"));  // under the cap
    }
    // "ACC_helmet_bike" becomes "helmet_bike" to match the shop id; with no helmet worn, none can
    // match.
    if (name.starts_with(HELMET))
        return "helmet_" + std::string(name.substr(HELMET.size())) == look.helmet;
    if (name == "ACC_cap") return !helmet && look.cap;
    // An accessory not handled above stays hidden unless it is the bag.
    return name == "ACC_bag";
}

}  // namespace

std::unique_ptr<eng::Node3D> CourierModel::build(const CourierLook& look) {
    auto asset = Chars::scene(look.model());
    if (!asset) return std::make_unique<eng::Node3D>(look.model());
    std::unique_ptr<eng::Node3D> model = asset->instantiate();
    apply_look(*model, look);
    Chars::setup_anims(Chars::anim_player(*model));
    return model;
}

void CourierModel::apply_look(eng::Node3D& model, const CourierLook& look) {
    Chars::show_parts(model, "ACC_",
                      [&](std::string_view name) { return accessory_shown(name, look); });
    Chars::show_parts(model, "HELD_", [](std::string_view) { return false; });
    Chars::set_jacket(model, look.jacket);
    Chars::set_bag(model, look.bag.empty() ? std::string(BAGS.front()) : look.bag);
}

}  // namespace game
