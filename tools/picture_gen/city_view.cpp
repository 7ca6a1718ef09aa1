/*
 * Builds the loaded district once, then restages it for each picture. build must return true
 * before look is called, since look uses the pointers it sets without checking them. The scene
 * owns the nodes; the class only points to them.
 */
#include "city_view.h"

#include <glm/trigonometric.hpp>
#include <memory>

#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/level/level.h"
#include "game/models/chars.h"
#include "game/models/vehicles.h"

namespace picture_gen {

bool CityView::build(int quality) {
    game::Game& g = game::Game::get();
    if (!g.level_refusal().empty()) return false;
    g.settings.quality = quality;
    auto root = std::make_unique<eng::World3D>("City");
    root->provide<eng::PhysicsWorld>(&physics_);
    world_ = static_cast<eng::World3D*>(tree_.set_scene(std::move(root)));
    level_ = world_->add<game::Level>();
    level_->build(g.layout);
    level_->add_plates(g.orders_data.value("doors", eng::Json::array()));
    level_->add_bignums(g.orders_data.value("bignums", eng::Json::array()));
    level_->apply_quality(quality);

    day_ = world_->add<game::DayNight>();
    // The clock is stopped, so the hour is the one look sets.
    day_->running = false;
    day_->setup(level_, g.level.layout.lighting);
    camera_ = world_->add<eng::Camera3D>("Camera");
    camera_->far = 600.0f;
    camera_->make_current();
    day_->set_follow(camera_);
    return true;
}

void CityView::look(const Look& l) {
    camera_->fov = l.fov;
    camera_->set_position(l.eye);
    camera_->look_at(l.target);
    day_->hour = l.hour;
    // The new hour is applied before is_dark is asked about the lamps.
    day_->apply();
    level_->set_lamps(day_->is_dark() || l.lamps, l.target);

    // The last look's figures hang under one node, so freeing it removes them together; on the
    // first look there is none.
    if (figures_) figures_->queue_free();
    figures_ = world_->add<eng::Node3D>("Figures");
    for (const Figure& f : l.figures) {
        std::unique_ptr<eng::Node3D> n;
        // An empty clip name is what marks a figure as a vehicle.
        if (f.anim.empty())
            n = game::Vehicles::make(f.model);
        else if (f.model == "courier") {
            n = game::Chars::courier();
            game::Chars::play(*n, f.anim, 0.0f);
        } else
            n = game::Chars::make(f.model, f.anim);
        // The figure's own height is ignored in favour of the ground's.
        n->set_position({f.pos.x, level_->ground_height(f.pos), f.pos.z});
        n->set_yaw(glm::radians(f.yaw));
        figures_->add_child(std::move(n));
    }
}

}  // namespace picture_gen
