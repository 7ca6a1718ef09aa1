#pragma once
// Character models for the game: the courier, staff, police, rivals,
// thieves, pedestrians and customers, made from
// assets/characters/<model>.gltf. Each file is read once per run; every
// model made is a new node the caller owns.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/model_asset.h"

namespace eng {
class AnimationPlayer;
class MeshInstance3D;
class Node;
class Node3D;
}  // namespace eng

namespace game {

// The clips that repeat; every other clip plays once.
inline constexpr std::array<std::string_view, 28> LOOPING = {
    "idle",         "walk",         "run",        "tired_walk",
    "climb_stairs", "sneak",        "ride_bike",  "ride_bike_idle",
    "ride_scooter", "carry",        "carry_idle", "knock_door",
    "phone_check",  "phone_call",   "lying",      "celebrate",
    "happy",        "angry",        "eat_snack",  "sit",
    "sip_coffee",   "talk",         "laugh",      "wait_impatient",
    "whistle",      "write_ticket", "cook_idle",  "photo"};

class Chars {
  public:
    // The loaded model, or null when it cannot be loaded (logged once).
    static std::shared_ptr<const eng::ModelAsset> scene(std::string_view model);
    // Sets which of the player's clips loop. Nothing happens without one.
    static void setup_anims(eng::AnimationPlayer* player);
    // The model's animation player, or null.
    static eng::AnimationPlayer* anim_player(const eng::Node& model);

    // A new character: only the accessories named in `keep` shown, held
    // things hidden, loops set, a soft shadow under it, and `anim` playing
    // from a random moment so that crowds do not move in step. A model
    // that cannot be loaded gives an empty node.
    static std::unique_ptr<eng::Node3D> make(std::string_view model, std::string_view anim = "idle",
                                             const std::vector<std::string>& keep = {});
    // The courier as the saved look dresses it, standing idle.
    static std::unique_ptr<eng::Node3D> courier();
    // A soft round shadow of `radius` m under `parent`.
    static eng::MeshInstance3D* blob(eng::Node3D& parent, float radius = 0.45f,
                                     float stretch = 1.0f);
    // Starts `anim` with a cross-fade of `blend` s unless it is playing
    // already; a clip the model lacks is not played.
    static void play(const eng::Node& model, std::string_view anim, float blend = 0.2f);
    // The same on a player found once (crowds switch clips every frame);
    // nothing happens without one.
    static void play(eng::AnimationPlayer* player, std::string_view anim, float blend = 0.2f);

    // Shows each node whose name begins with `prefix` exactly when `shown`
    // says so for its name ("ACC_" accessories, "HELD_" held things).
    static void show_parts(eng::Node& model, std::string_view prefix,
                           const std::function<bool(std::string_view)>& shown);

    // Recolour the bag or the jacket of this one model (colour #rrggbb);
    // other models of the same file keep theirs.
    static void set_bag(eng::Node& model, std::string_view color);
    static void set_jacket(eng::Node& model, std::string_view color);

    // Forgets the loaded files (tests; regenerated assets).
    static void clear_cache();
};

}  // namespace game
