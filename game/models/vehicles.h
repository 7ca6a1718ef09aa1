#pragma once
// Vehicle models for the game: the courier's kinds, the tram and the
// traffic cars, made from assets/vehicles/<kind>.gltf. Each file is read
// once per run; every model made is a new node the caller owns.
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/core/game.h"
#include "game/models/vehicle_model.h"

namespace eng {
class ModelAsset;
}

namespace game {

class Vehicles {
  public:
    // A new model of `kind`, its lights off and its static bodies gone (the
    // callers give vehicles colliders of their own). A kind whose file is
    // missing gives an empty model that still knows its wheel radius.
    static std::unique_ptr<VehicleModel> make(std::string_view kind);
    // The same from a loaded model (null: the empty model).
    static std::unique_ptr<VehicleModel> make_from(const eng::ModelAsset* asset,
                                                   std::string_view kind);

    // Shows the rack, wide tyres and headlight exactly when those upgrades
    // are owned. Models without a rack part are left as they are.
    static void apply_upgrades(VehicleModel& model, const Game& game = Game::get());
    // Rolls the wheels by `speed` m/s (backwards when negative) over
    // `delta` s, eases the steering toward `steer` (-1 ... 1) and turns the
    // crank at `crank_rate` turns per second.
    static void spin(VehicleModel& model, float speed, float steer, float delta, float crank_rate);
    // Colours the battery lamp for a charge of `battery` percent; at 15 or
    // less it blinks, dark in every even 300 ms period of `time_ms`.
    static void battery_color(VehicleModel& model, double battery, uint64_t time_ms = run_ms());
    // Milliseconds since the first vehicle call of the run: the blink's clock.
    static uint64_t run_ms();
    // Shows or hides the head and tail lights.
    static void lights(VehicleModel& model, bool on);

    // Forgets the loaded files (tests; regenerated assets).
    static void clear_cache();
};

}  // namespace game
