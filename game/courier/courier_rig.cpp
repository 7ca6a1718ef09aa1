/*
 * Joins the camera node, the prop fader and the animator to one player and steps them in a fixed
 * order each physics tick. Until `setup` supplies the links, `started` is null and a tick returns
 * at once.
 */
#include "game/courier/courier_rig.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/camera3d.h"
#include "game/courier/courier_camera.h"
#include "game/courier/player.h"
#include "game/level/level.h"

namespace game {

CourierRig::CourierRig() : eng::Node("CourierRig") {
    camera_ = add<CourierCamera>();
}

CourierRig::~CourierRig() = default;

void CourierRig::setup(Player& player, const RigLinks& links) {
    // Stored before `apply_camera_fx` below, which reads `low_end` from here.
    links_ = links;
    level_ = NodeRef<Level>(links.level);
    CameraProbe probe;
    probe.world = find_service<eng::PhysicsWorld>();
    probe.parked = links.parked;
    camera_->setup(player, probe);
    camera_->camera()->make_current();
    apply_camera_fx();
    animator_.setup(player, links.phone_open, links.battery);
    set_physics_process(true);
}

void CourierRig::apply_camera_fx() {
    camera_->apply_camera_fx(links_.low_end);
}

void CourierRig::physics_process(double delta_d) {
    if (!links_.started || !*links_.started) return;
    float delta = static_cast<float>(delta_d);
    // The camera moves first, so the fader works with this tick's camera and head positions, not
    // the last ones.
    camera_->step(delta);
    if (Level* level = level_.get()) {
        if (no_fade)
            fader_.clear(level->fade_items);
        else
            fader_.update(level->fade_items, camera_->camera_position(), camera_->head_point(),
                          delta);
    }
    animator_.update(delta);
}

}  // namespace game
