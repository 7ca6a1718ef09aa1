#pragma once
// Fx: the small living details of a district, placed by its population
// file: steam from vents, a fountain's jets, welding sparks, flocks of
// pigeons that scatter when the courier comes close, and puddles that lie
// on the street in the rain and splash under a fast wheel (the "splash"
// sound, and a tip about mudguards for a courier without them).
//
// World creates it after the people and traffic, calls setup with the
// links below and connects `sound` to Sfx. Nothing moves until World has
// started.
#include <glm/vec3.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/scene/node3d.h"
#include "game/city/pigeon.h"
#include "game/city/puddle.h"
#include "game/core/population_data.h"
#include "game/level/node_ref.h"

namespace eng {
class Particles3D;
}

namespace game {

class DayNight;
class Game;
class Player;

// What World lends the effects in setup. The spots are read once; the rest
// every frame. A missing one reads as noted.
struct FxLinks {
    const std::vector<FxSpot>* spots = nullptr;  // none: nothing to place
    Player* player = nullptr;                    // none: nobody splashes or scares the birds
    const DayNight* daynight = nullptr;          // none: dry weather
    const bool* started = nullptr;               // none: never started, nothing moves
    const Game* game = nullptr;                  // whose upgrades count; none: no mudguards
};

class Fx : public eng::Node3D {
  public:
    static constexpr float RAIN_SHOWS = 0.3f;    // puddles lie while rain is above this
    static constexpr float SPLASH_SPEED = 3.0f;  // m/s; slower riders roll through
    static constexpr float SPLASH_REACH = 1.2f;  // m from a puddle's centre, any puddle
    static constexpr float SPLASH_COOLDOWN = 1.0f;
    static constexpr float SPLASH_VOLUME = 0.7f;
    static constexpr double MUD_COOLDOWN = 20.0;
    static constexpr int MAX_FLOCK = 40;  // more birds than this is a slip of the data

    Fx();
    ~Fx() override;

    // Places every spot of the population file. Call once, in the tree.
    // Unusable spots are logged and left out.
    void setup(const FxLinks& links);

    // The cosmetic draws (pigeon places, headings and pauses, puddle shapes,
    // emitter phases). Fixed seed; set another before setup for another
    // street.
    eng::Rng& rng() { return rng_; }

    const std::vector<eng::Particles3D*>& emitters() const { return emitters_; }
    const std::vector<Pigeon*>& pigeons() const { return pigeons_; }
    const std::vector<Puddle*>& puddles() const { return puddles_; }
    float splash_cooldown() const { return splash_cd_; }

    // A sound to play: name and volume.
    eng::Signal<std::string_view, float> sound;

    void process(double delta) override;

  private:
    void add_spot(const FxSpot& spot, const PigeonMeshes& birds);
    void add_emitter(const FxSpot& spot);
    void add_flock(const FxSpot& spot, const PigeonMeshes& birds);
    void add_puddle(const FxSpot& spot);
    void run_emitters(bool on);
    void update_puddles(std::optional<glm::vec3> courier);
    std::optional<glm::vec3> courier_here() const;
    bool started() const;

    FxLinks links_;
    NodeRef<Player> player_;
    NodeRef<const DayNight> daynight_;
    eng::Rng rng_;
    std::vector<eng::Particles3D*> emitters_;
    std::vector<Pigeon*> pigeons_;
    std::vector<Puddle*> puddles_;
    float splash_cd_ = 0.0f;
    bool running_ = false;
};

}  // namespace game
