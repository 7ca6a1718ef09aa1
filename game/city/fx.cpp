/*
 * Turns the spots of a district into child nodes and drives them frame by frame. setup builds
 * emitters, pigeons and puddles through add_spot and leaves the emitters stopped; process then
 * waits for the started flag, switches the emitters when it changes, and hands one courier
 * position to puddles and birds. Placing and later bird turns draw on one random stream, so the
 * order of spots and draws decides how the street looks.
 */
#include "game/city/fx.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/ambient_particles.h"
#include "engine/scene/particles3d.h"
#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/courier/player.h"

namespace game {

namespace {

constexpr float FLOCK_SPREAD = 2.0f;  // m either way of the spot, in x and in z
constexpr uint64_t FX_SEED = 0x5eed0f1a0c5ULL;
const char* const MUD_TEXT = "Брызги из лужи! Крылья спасли бы куртку.";

std::string fx_at(const FxSpot& spot) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "fx: \"%s\" at (%.1f, %.1f, %.1f)", spot.kind.c_str(),
                  spot.pos.x, spot.pos.y, spot.pos.z);
    return buf;
}

// The finite test is there for infinity, which would pass s > 0.
bool usable_scale(float s) {
    return std::isfinite(s) && s > 0.0f;
}

}  // namespace

Fx::Fx() : eng::Node3D("Fx"), rng_(FX_SEED) {}

Fx::~Fx() = default;

void Fx::setup(const FxLinks& links) {
    links_ = links;
    player_ = NodeRef<Player>(links.player);
    daynight_ = NodeRef<const DayNight>(links.daynight);
    if (links.spots) {
        const PigeonMeshes birds = PigeonMeshes::make();
        for (const FxSpot& spot : *links.spots)
            add_spot(spot, birds);
    }
    // Has to follow the loop, as it reaches just the emitters already listed. process starts them
    // on the first frame that finds the flag set.
    run_emitters(false);
    set_process(true);
}

void Fx::add_spot(const FxSpot& spot, const PigeonMeshes& birds) {
    if (spot.kind == "steam" || spot.kind == "fountain" || spot.kind == "sparks")
        add_emitter(spot);
    else if (spot.kind == "pigeons")
        add_flock(spot, birds);
    else if (spot.kind == "puddle")
        add_puddle(spot);
    else
        eng::log_warn(fx_at(spot) + ": unknown kind, left out");
}

void Fx::add_emitter(const FxSpot& spot) {
    // add_spot lets three kinds through, so what is neither steam nor fountain is sparks; a new
    // kind there needs its own case here.
    eng::AmbientKind kind = spot.kind == "steam"      ? eng::AmbientKind::Steam
                            : spot.kind == "fountain" ? eng::AmbientKind::Fountain
                                                      : eng::AmbientKind::Sparks;
    float scale = spot.scale;
    if (kind == eng::AmbientKind::Steam && !usable_scale(scale)) {
        eng::log_warn(fx_at(spot) + ": scale " + std::to_string(scale) + " is not above 0; 1 used");
        scale = 1.0f;
    }
    eng::Particles3D* e = eng::add_ambient_particles(*this, kind, spot.pos, scale);
    // Two vents of one kind must not puff in step.
    eng::ParticleParams p = e->params();
    p.seed = rng_.next_u32();
    e->set_params(p);
    emitters_.push_back(e);
}

void Fx::add_flock(const FxSpot& spot, const PigeonMeshes& birds) {
    int count = spot.count;
    // A count of -3 becomes 0 birds and 100 becomes 40; the warning gives both numbers.
    if (count < 0 || count > MAX_FLOCK) {
        count = std::clamp(count, 0, MAX_FLOCK);
        eng::log_warn(fx_at(spot) + ": count " + std::to_string(spot.count) + "; " +
                      std::to_string(count) + " birds");
    }
    for (int i = 0; i < count; ++i) {
        // Separate statements fix the order of the draws; as arguments of one call they could be
        // evaluated in any order and place the birds differently.
        const float dx = static_cast<float>(rng_.randf_range(-FLOCK_SPREAD, FLOCK_SPREAD));
        const float dz = static_cast<float>(rng_.randf_range(-FLOCK_SPREAD, FLOCK_SPREAD));
        const float yaw = static_cast<float>(rng_.randf_range(0.0, glm::two_pi<double>()));
        const float timer = static_cast<float>(rng_.randf_range(0.0, 2.0));
        pigeons_.push_back(add<Pigeon>(birds, spot.pos + glm::vec3(dx, 0.0f, dz), yaw, timer));
    }
}

void Fx::add_puddle(const FxSpot& spot) {
    // For a puddle, scale is the radius. Returning before the draws leaves the random stream
    // untouched for later spots.
    if (!usable_scale(spot.scale)) {
        eng::log_warn(fx_at(spot) + ": radius " + std::to_string(spot.scale) +
                      " is not above 0; left out");
        return;
    }
    const float squeeze =
        static_cast<float>(rng_.randf_range(Puddle::SQUEEZE_MIN, Puddle::SQUEEZE_MAX));
    const float yaw = static_cast<float>(rng_.randf_range(0.0, glm::two_pi<double>()));
    puddles_.push_back(add<Puddle>(spot.pos, spot.scale, squeeze, yaw));
}

void Fx::run_emitters(bool on) {
    running_ = on;
    for (eng::Particles3D* e : emitters_)
        e->set_process(on);
}

bool Fx::started() const {
    return links_.started && *links_.started;
}

// Birds and puddles are children of this node, so the courier is brought into its local space
// before distances are taken.
std::optional<glm::vec3> Fx::courier_here() const {
    if (const Player* p = player_.get()) return to_local(p->global_position());
    return std::nullopt;
}

void Fx::process(double delta) {
    const bool on = started();
    if (on != running_) run_emitters(on);
    if (!on) return;
    const float dt = static_cast<float>(delta);
    splash_cd_ = std::max(0.0f, splash_cd_ - dt);
    const std::optional<glm::vec3> courier = courier_here();
    update_puddles(courier);
    for (Pigeon* bird : pigeons_)
        bird->step(dt, courier, rng_);
}

void Fx::update_puddles(std::optional<glm::vec3> courier) {
    const DayNight* day = daynight_.get();
    // Strictly above: rain of 0.3 is dry. Visibility is set before the early returns, so puddles
    // come and go with nobody riding.
    const bool wet = day && day->rain > RAIN_SHOWS;
    for (Puddle* puddle : puddles_)
        puddle->set_visible(wet);
    Player* player = player_.get();
    if (!wet || splash_cd_ > 0.0f || !player || !courier) return;
    if (!player->riding() || std::abs(player->speed) <= SPLASH_SPEED) return;
    for (Puddle* puddle : puddles_) {
        const glm::vec3 off = *courier - puddle->centre();
        // Height is ignored: an offset of 0.9 and 0.7 m is about 1.14 m and splashes, 0.9 and 0.8
        // m is about 1.204 m and does not.
        if (std::hypot(off.x, off.z) >= SPLASH_REACH) continue;
        // The first puddle in reach ends the search, so overlapping ones give a single splash per
        // cooldown.
        splash_cd_ = SPLASH_COOLDOWN;
        sound.emit("splash", SPLASH_VOLUME);
        if (!links_.game || links_.game->upgrade_level("mudguards") <= 0)
            player->hint("mud", MUD_TEXT, MUD_COOLDOWN);
        return;
    }
}

}  // namespace game
