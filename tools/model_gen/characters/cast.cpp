// Everyone who walks the streets: the courier, the staff of the places they
// visit, the law, the rivals and the townsfolk.
#include "engine/core/log.h"
#include "tools/model_gen/characters/body.h"
#include "tools/model_gen/characters/clips.h"
#include "tools/model_gen/generators.h"

namespace model_gen {

namespace {

using I = Item;

// Builds a fresh list on each call, in the order the models will be written. Designated
// initialisers must follow the order in which Look declares its fields, and a field left out keeps
// its default from there: no hair given means Hair::Short, no gear given means Gear::None.
std::vector<Look> cast() {
    std::vector<Look> c;
    // The walk speed is set to WALK_SPEED, 0.993, because the 1.1 default in Look is the pace of
    // the townsfolk.
    Look courier{.id = "courier_m",
                 .hair_color = "#3b2a20",
                 .top = pal::TURQ,
                 .sleeve = "#5fa9a3",
                 .gear = Gear::Courier,
                 .walk_speed = WALK_SPEED,
                 .tags = {"courier"}};
    c.push_back(courier);
    // push_back stored a copy, so the same variable can be edited into the next entry. Shirt,
    // shoes, gear, walk speed and tags carry over, and a field added to the first courier reaches
    // this one too unless it is reset here.
    courier.id = "courier_f";
    courier.size = 0.96f;
    courier.width = 0.92f;
    courier.skin = "#f3cfb3";
    courier.hair_color = "#6b3f2a";
    courier.pants = "#4a4f7a";
    c.push_back(courier);
    Look rival{.id = "rival",
               .skin = "#e9b994",
               .hair_color = "#2a2420",
               .top = pal::CORAL,
               .sleeve = pal::CORAL,
               .pants = "#2f2a33",
               .gear = Gear::RivalShort,
               .tags = {"rival"}};
    c.push_back(rival);
    // Reuses the first rival in the same way, keeping skin, shirt, trousers and tags. The gear has
    // to change as well as the hair colour, since it is the gear that tells build_gear to add
    // ponytail hair instead of short hair.
    rival.id = "rival_f";
    rival.size = 0.96f;
    rival.width = 0.92f;
    rival.hair_color = "#a0522d";
    rival.gear = Gear::RivalPonytail;
    c.push_back(rival);

    // From here on no entry sets gear, so build_gear returns early and adds no ACC_ or HELD_
    // nodes. Hats, bags and phones for these characters have to be listed in items.
    c.push_back({.id = "cook",
                 .width = 1.1f,
                 .top = "#f7f4ee",
                 .sleeve = "#f7f4ee",
                 .short_sleeves = true,
                 .pants = "#4a4a52",
                 .items = {I::ChefHat, I::Apron, I::Belly},
                 .tags = {"staff"}});
    // Size scales the whole rig, while width further stretches the sideways offsets of shoulders
    // and hips. These shoulder joints sit 0.215 * 1.04 * 1.12 = 0.25 m from the centre line,
    // against 0.215 m for a default build.
    c.push_back({.id = "guard",
                 .size = 1.04f,
                 .width = 1.12f,
                 .skin = "#e2b48f",
                 .top = "#2f3a4f",
                 .sleeve = "#2f3a4f",
                 .pants = "#262b38",
                 .items = {I::GuardCap, I::Tie},
                 .tags = {"staff"}});
    // OldCap and OldBag are plain items. Setting gear here as well would put an ACC_cap and an
    // ACC_bag on the same body.
    c.push_back({.id = "mentor",
                 .size = 0.98f,
                 .width = 1.05f,
                 .skin = "#eab996",
                 .hair_color = "#c8c4bc",
                 .hair = Hair::Grey,
                 .top = "#5fa9a3",
                 .sleeve = "#5fa9a3",
                 .pants = "#4a4a52",
                 .items = {I::Mustache, I::OldCap, I::OldBag, I::Cup, I::Belly},
                 .tags = {"mentor"}});
    // The faster walk_speed reaches add_locomotion through the look. It describes the walk clip
    // and does not itself move anything.
    c.push_back({.id = "police",
                 .size = 1.02f,
                 .width = 1.08f,
                 .top = "#3a5a9a",
                 .sleeve = "#3a5a9a",
                 .pants = "#26314d",
                 .items = {I::PoliceCap, I::Whistle, I::Pad},
                 .walk_speed = 1.2f,
                 .tags = {"police"}});
    c.push_back({.id = "thief",
                 .skin = "#e0b08a",
                 .hair = Hair::None,
                 .top = "#3a3544",
                 .sleeve = "#3a3544",
                 .pants = "#2b2b33",
                 .items = {I::Beanie, I::Mask},
                 .tags = {"thief"}});

    // Tags are copied unchanged into the catalog entry. Two tags list this character under both
    // roles, while the ped_ entries further down carry just "pedestrian".
    c.push_back({.id = "office",
                 .hair_color = "#2a2420",
                 .top = "#e8eef5",
                 .sleeve = "#e8eef5",
                 .pants = "#39404f",
                 .items = {I::Tie, I::Phone},
                 .tags = {"customer", "pedestrian"}});
    c.push_back({.id = "student",
                 .size = 0.97f,
                 .skin = "#d9a07a",
                 .hair_color = "#1f1a17",
                 .hair = Hair::Curly,
                 .top = "#8a6fd1",
                 .sleeve = "#8a6fd1",
                 .pants = "#4d6a9a",
                 .shoes = pal::CREAM,
                 .items = {I::Backpack, I::Glasses, I::Phone},
                 .tags = {"customer", "pedestrian"}});
    c.push_back({.id = "mom",
                 .size = 0.95f,
                 .width = 0.9f,
                 .skin = "#f3cfb3",
                 .hair_color = "#7a4a2a",
                 .hair = Hair::Long,
                 .top = pal::CORAL,
                 .sleeve = pal::CORAL,
                 .pants = "#5b4a6b",
                 .items = {I::Skirt, I::Handbag},
                 .tags = {"customer", "pedestrian"}});
    // At size 0.88 the hips rest at 0.91 * 0.88 = 0.80 m, as every length in make_rig scales with
    // size.
    c.push_back({.id = "grandma",
                 .size = 0.88f,
                 .skin = "#f0cdb8",
                 .hair = Hair::None,
                 .top = "#b9a3d8",
                 .sleeve = "#b9a3d8",
                 .pants = "#6b5a7a",
                 .shoes = "#5a4636",
                 .items = {I::Headscarf, I::Skirt, I::Glasses, I::Belly},
                 .tags = {"customer", "pedestrian"}});
    c.push_back({.id = "tourist",
                 .width = 1.05f,
                 .skin = "#f5d0b5",
                 .hair_color = "#c9a064",
                 .top = pal::SUN,
                 .sleeve = pal::SUN,
                 .short_sleeves = true,
                 .pants = "#c9b48a",
                 .shoes = "#8a6a4a",
                 .items = {I::SunHat, I::Camera, I::Backpack},
                 .tags = {"customer", "pedestrian"}});
    c.push_back({.id = "oldman",
                 .size = 0.94f,
                 .skin = "#ecc0a0",
                 .hair_color = "#d8d4cc",
                 .hair = Hair::Grey,
                 .top = "#7a6a58",
                 .sleeve = "#7a6a58",
                 .pants = "#4a4a52",
                 .items = {I::FlatCap, I::Beard},
                 .tags = {"customer", "pedestrian"}});
    c.push_back({.id = "ped_worker",
                 .width = 1.1f,
                 .skin = "#d9a07a",
                 .top = "#5c7a8a",
                 .sleeve = "#5c7a8a",
                 .pants = "#3a4a5a",
                 .items = {I::HardHat, I::HiVis},
                 .tags = {"pedestrian"}});
    c.push_back({.id = "ped_hipster",
                 .size = 1.02f,
                 .hair_color = "#6b4a2a",
                 .hair = Hair::Bun,
                 .top = pal::MINT,
                 .sleeve = pal::MINT,
                 .pants = "#2f2a33",
                 .items = {I::Beard, I::Glasses},
                 .tags = {"pedestrian"}});
    // A 0.7 scale of the 1.72 m adult stands about 1.20 m tall. Size does not scale walk_speed, so
    // it stays at 1.1 m/s and these shorter legs must cover the same ground per second as an
    // adult's.
    c.push_back({.id = "ped_kid",
                 .size = 0.7f,
                 .skin = "#f3cfb3",
                 .hair_color = "#c9a064",
                 .top = pal::SKY,
                 .sleeve = pal::SKY,
                 .short_sleeves = true,
                 .pants = "#3f4a66",
                 .items = {I::Backpack},
                 .tags = {"pedestrian"}});
    c.push_back({.id = "ped_jogger",
                 .width = 0.95f,
                 .skin = "#c98e6a",
                 .hair_color = "#1f1a17",
                 .hair = Hair::Ponytail,
                 .top = pal::CORAL,
                 .sleeve = pal::CORAL,
                 .short_sleeves = true,
                 .pants = "#2f2a33",
                 .shoes = pal::TURQ,
                 .tags = {"pedestrian"}});
    c.push_back({.id = "ped_lady",
                 .size = 0.97f,
                 .width = 0.92f,
                 .hair_color = "#e0c080",
                 .hair = Hair::Long,
                 .top = pal::SKY,
                 .sleeve = pal::SKY,
                 .pants = "#3f4a66",
                 .items = {I::Handbag, I::Phone},
                 .tags = {"pedestrian"}});
    return c;
}

}  // namespace

// Builds and writes one model per look. The model, its materials, rig and clips are made anew on
// each turn, so nothing carries over from one character to the next.
void make_characters(Output& out) {
    for (const Look& look : cast()) {
        eng::meshgen::Model m;
        Mats mats(m);
        Rig rig = make_rig(look.size, look.width);
        // Must run before the two build calls: it fills rig.node, which they use to hang parts on
        // joints. Until then each entry is 0, which would attach everything to the same node.
        add_joints(m, rig);
        build_body(m, mats, rig, look);
        build_gear(m, mats, rig, look);
        // The four add_ calls append to one list, and their order becomes the order of the clips
        // in the model and of the names in the catalog.
        Clips clips;
        add_locomotion(clips, rig, look);
        add_riding(clips, rig);
        add_falls(clips, rig);
        add_gestures(clips, rig);
        CatalogEntry e{.id = look.id, .kind = "character", .group = "", .tags = look.tags};
        for (eng::meshgen::Clip& c : clips) {
            // The name is copied before the clip is moved into the model on the next line; after
            // the move its contents can no longer be relied on.
            e.anims.push_back(c.name);
            m.add_clip(std::move(c));
        }
        // Written last, when meshes and clips are all in the model. The entry is given away here
        // and must not be read afterwards.
        out.write(m, "characters", std::move(e));
    }
}

}  // namespace model_gen
