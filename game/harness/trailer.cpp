#include "game/harness/trailer.h"

#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/scene/camera3d.h"
#include "engine/ui/ui_layer.h"
#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/courier/player.h"
#include "game/level/nav.h"
#include "game/story/tutorial.h"
#include "game/world/world.h"

namespace game {

namespace {
constexpr int LAST_CHAPTER = 5;
constexpr float ORBIT_R = 4.5f, ORBIT_UP = 2.0f;
constexpr int MOUNT_EVERY = 10;   // frames between presses until on
constexpr int MAX_PREROLL = 300;  // frames: the film rolls anyway
constexpr float TRACK_BACK = 6.0f, TRACK_SIDE = 2.5f, TRACK_UP = 2.2f;
constexpr float CRANE_FROM = 1.6f, CRANE_TO = 28.0f;

float smooth(double x) {
    const float t = static_cast<float>(std::clamp(x, 0.0, 1.0));
    return t * t * (3.0f - 2.0f * t);
}
}  // namespace

Trailer::Trailer(HarnessHost host, std::filesystem::path out)
    : Harness("Trailer", std::move(host), std::move(out)) {
    // The story's end is days of play away: the state says so instead.
    Game& g = Game::get();
    g.state["tutorial"] = TUTORIAL_DONE;
    g.state["chapter"] = LAST_CHAPTER;
}

void Trailer::start(World& w) {
    camera_ = w.add<eng::Camera3D>("TrailerCamera");
    camera_->make_current();
    w.daynight->hour = TIMELAPSE_FROM;
}

void Trailer::tick(double delta) {
    World* w = world();
    if (!w) return;
    if (!can_shoot()) return;
    if (first_sight(*w)) start(*w);
    Player& p = *w->player;
    // On the bicycle, as a player gets on it; then the ride, from one
    // kitchen to the next and on.
    // Before the film rolls: a call or a dialog the day opens with is
    // answered and the courier gets on, as a player would; then the
    // interface goes.
    if (!rolling_) {
        if (++preroll_ % MOUNT_EVERY == 0) tap(w->ui_free() ? "mount" : "ui_accept");
        if (!(w->ui_free() && p.riding()) && preroll_ < MAX_PREROLL) return;
        rolling_ = true;
        if (w->ui) w->ui->set_visible(false);
    }
    if (p.riding() && p.autopilot.empty()) {
        const auto& rests = Game::get().level.orders.restaurants;
        if (!rests.empty()) {
            const glm::vec3 goal = rests[static_cast<size_t>(frame_ / 60) % rests.size()].pickup;
            p.autopilot = w->nav->path(p.global_position(), goal, "bicycle");
        }
    }
    place_camera(*w, t_);
    char name[32];
    std::snprintf(name, sizeof name, "trailer_%05d", frame_);
    shoot(name);
    ++frame_;
    t_ += delta;
    if (t_ >= ORBIT + TRACK + CRANE + TIMELAPSE) finish(0);
}

void Trailer::place_camera(World& w, double t) {
    const glm::vec3 at = w.player->global_position() + glm::vec3(0.0f, 1.0f, 0.0f);
    const float h = w.player->heading;
    const glm::vec3 fwd(std::sin(h), 0.0f, std::cos(h));
    const glm::vec3 side(fwd.z, 0.0f, -fwd.x);
    glm::vec3 eye;
    if (t < ORBIT) {
        const float a = h + glm::radians(200.0f) * smooth(t / ORBIT) - glm::radians(100.0f);
        eye = at + glm::vec3(std::sin(a) * ORBIT_R, ORBIT_UP, std::cos(a) * ORBIT_R);
    } else if ((t -= ORBIT) < TRACK) {
        eye = at - fwd * TRACK_BACK + side * TRACK_SIDE + glm::vec3(0.0f, TRACK_UP, 0.0f);
    } else if ((t -= TRACK) < CRANE) {
        const float up = CRANE_FROM + (CRANE_TO - CRANE_FROM) * smooth(t / CRANE);
        eye = at - fwd * (TRACK_BACK + up * 0.4f) + glm::vec3(0.0f, up, 0.0f);
        wide_ = eye;
    } else {
        t -= CRANE;
        // The clock runs fast; the camera holds the crane's last view.
        w.daynight->hour =
            TIMELAPSE_FROM + (TIMELAPSE_TO - TIMELAPSE_FROM) * std::clamp(t / TIMELAPSE, 0.0, 1.0);
        eye = wide_;
    }
    camera_->set_global_position(eye);
    camera_->look_at(at);
}

}  // namespace game
