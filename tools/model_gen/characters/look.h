#pragma once
// What makes one character look like itself: size, colours, hair and the
// things it wears or holds. Items that must always show are plain parts,
// never "ACC_" or "HELD_" nodes, which the game hides on non-couriers.
#include <string>
#include <vector>

namespace model_gen {

enum class Hair { None, Short, Long, Ponytail, Bun, Curly, Grey };

enum class Item {
    ChefHat,
    Apron,
    PoliceCap,
    GuardCap,
    Tie,
    Headscarf,
    SunHat,
    FlatCap,
    Beanie,
    HardHat,
    Glasses,
    Mustache,
    Beard,
    Backpack,
    Handbag,
    Camera,
    Mask,
    HiVis,
    Skirt,
    Belly,
    Cup,
    Whistle,
    Pad,
    Phone,
    OldCap,
    OldBag
};

// Which courier accessories a model carries as switchable "ACC_" nodes.
enum class Gear { None, Courier, RivalShort, RivalPonytail };

struct Look {
    std::string id;
    float size = 1.0f;
    float width = 1.0f;
    std::string skin = "#f1c7a5";
    std::string hair_color = "#4a3426";
    Hair hair = Hair::Short;
    std::string top = "#8fd3b0";
    std::string sleeve = "#8fd3b0";
    bool short_sleeves = false;
    std::string pants = "#3f4a66";
    std::string shoes = "#2f2a33";
    std::vector<Item> items{};
    Gear gear = Gear::None;
    // Walking speed (m/s) at which the walk clip's feet do not slide: townsfolk
    // wander at 1.1 m/s, whoever they are.
    float walk_speed = 1.1f;
    std::vector<std::string> tags{};

    bool has(Item i) const;
};

}  // namespace model_gen
