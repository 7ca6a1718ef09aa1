#include "game/ui/stairwell_view.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/model/animation_player.h"
#include "engine/render/color.h"
#include "engine/render/effect_budget.h"
#include "engine/render/material.h"
#include "engine/render/section_materials.h"
#include "engine/scene/camera3d.h"
#include "engine/scene/directional_light3d.h"
#include "engine/scene/label3d.h"
#include "engine/scene/offscreen_view3d.h"
#include "engine/scene/omni_light3d.h"
#include "engine/ui/canvas_texture.h"
#include "engine/ui/texture_rect.h"
#include "game/audio/sfx.h"
#include "game/core/game.h"
#include "game/models/chars.h"
#include "game/ui/stairwell_dims.h"

namespace game {

namespace {

using namespace stairwell;

constexpr float WELL_FOV = 50.0f;
constexpr float LABEL_PIXEL = 0.004f;  // metres per pixel of font size
constexpr float BLOB_R = 0.4f;
constexpr glm::ivec2 FALLBACK_SIZE{1280, 720};
constexpr float TURN_RATE = 9.0f;
constexpr float FACE_DOOR_RATE = 8.0f;
constexpr float SWING_RATE = 5.0f;
constexpr float FOLLOW_RATE = 4.0f;
constexpr float CUT_ABOVE = 2.3f;  // the cut over the courier's feet
constexpr double TIRED_CLIMB_SPEED = 0.6;
constexpr float SNAP = 1.0f;  // a delta this long jumps camera and cut
// The camera's eye over the courier's feet, and how far in front of the
// shaft it may stand (at least, and at most on narrow pictures).
constexpr float EYE_HEIGHT = 1.45f;
constexpr float MIN_BACK = 2.6f, MAX_BACK = 4.4f;

glm::vec3 stair_hex(const char* h) {
    return glm::vec3(eng::color_from_hex(h));
}

float shortest_turn(float from, float to, float f) {
    float d = std::remainder(to - from, 2.0f * glm::pi<float>());
    return from + d * f;
}

}  // namespace

std::unique_ptr<Stairwell3D> Stairwell3D::make(const std::string& mode, int floors, bool night) {
    return std::unique_ptr<Stairwell3D>(new Stairwell3D(mode, floors, night));
}

Stairwell3D::Stairwell3D(const std::string& mode_, int floors_, bool night_)
    : eng::Control("Stairwell3D"),
      mode(mode_),
      floors(std::max(1, floors_)),
      night(night_),
      path_(mode_ == "lift" ? 1 : std::max(1, floors_)),
      yaw_(glm::half_pi<float>()) {
    fill_parent();
    set_mouse_filter(eng::MouseFilter::Ignore);
    set_process_mode(eng::ProcessMode::Pausable);
    _build_view();
    if (mode == "lift") {
        _build_lift();
    } else {
        _build_stairs();
        _place(0.0, SNAP);
    }
    set_process(true);
}

void Stairwell3D::_build_view() {
    const Platform& p = Game::get().platform();
    view_ = add<eng::OffscreenView3D>("View", FALLBACK_SIZE);
    view_->set_msaa(eng::view_msaa(2, p.web || p.mobile));
    // Nothing of the city shows through: do not draw it meanwhile.
    view_->set_covers_window(true);
    eng::Environment& env = view_->world().environment;
    env.background = eng::Environment::Background::Color;
    env.background_color = stair_hex("#1d1a18");
    env.ambient_color = stair_hex("#ffe4c4");
    env.ambient_energy = night ? 0.5f : 0.75f;
    env.tonemap = eng::ToneMapping::Filmic;
    env.exposure = 1.1f;
    auto* sun = view_->add<eng::DirectionalLight3D>("Sun");
    sun->color = stair_hex("#fff0dc");
    sun->energy = night ? 0.35f : 0.7f;
    sun->set_rotation_euler({glm::radians(-38.0f), glm::radians(24.0f), 0.0f});
    lamp_ = view_->add<eng::OmniLight3D>("Lamp");
    lamp_->range = 7.0f;
    lamp_->energy = 1.7f;
    lamp_->color = stair_hex("#ffd59a");

    courier_ = static_cast<eng::Node3D*>(view_->add_child(Chars::courier()));
    Chars::blob(*courier_, BLOB_R);
    anims_ = Chars::anim_player(*courier_);
    camera_ = view_->add<eng::Camera3D>("Camera");
    camera_->fov = WELL_FOV;

    auto* rect =
        add<eng::TextureRect>(std::make_shared<eng::ExternalTexture>(&view_->texture()), "Picture");
    rect->fill_parent();
    rect->set_ignore_texture_size(true);
    rect->set_stretch_mode(eng::StretchMode::Scale);
    rect->set_mouse_filter(eng::MouseFilter::Ignore);
}

eng::Label3D* Stairwell3D::_label(eng::Node3D& parent, const std::string& text, int font_size,
                                  glm::vec3 colour, glm::vec3 at, float yaw, bool shaded) {
    eng::LabelStyle style;
    style.font_size = font_size;
    style.pixel_size = LABEL_PIXEL;
    style.color = glm::vec4(colour, 1.0f);
    style.shaded = shaded;
    auto* label = parent.add<eng::Label3D>("Label", text, style);
    label->set_position(at);
    // Labels read from their -z side: turned half round they face +z.
    label->set_yaw(yaw + glm::pi<float>());
    label->set_cast_shadow(false);
    return label;
}

std::shared_ptr<eng::ShaderMaterial> Stairwell3D::_cutaway(glm::vec3 colour, float roughness,
                                                           float metallic) {
    auto& m = cut_looks_[{colour.r, colour.g, colour.b, roughness, metallic}];
    if (!m) {
        m = eng::make_cutaway_material(colour, roughness, metallic);
        m->set_param("cut_height", cut_);
        cut_mats_.push_back(m);
    }
    return m;
}

std::shared_ptr<eng::Material> Stairwell3D::_flat(glm::vec3 colour, bool glow) {
    auto m = std::make_shared<eng::StandardMaterial>();
    m->albedo = glm::vec4(colour, 1.0f);
    m->unshaded = glow;
    m->roughness = 0.8f;
    return m;
}

void Stairwell3D::_play(const char* anim, float rate) {
    if (!anims_) return;
    anims_->speed_scale = rate;
    Chars::play(anims_, anim, 0.2f);
}

void Stairwell3D::arrive(std::function<void()> done) {
    if (arriving()) return;
    arrived_ = std::move(done);
    arrive_t_ = 0.0;
    _play("knock_door", 1.0f);
    Sfx::get().play("knock", 0.8);
}

void Stairwell3D::hand_over() {
    _play("hand_over", 1.0f);
}

void Stairwell3D::ride(double seconds, std::function<void()> done) {
    ride_ = std::make_unique<Ride>();
    ride_->dur = std::max(0.0, seconds);
    ride_->cb = std::move(done);
}

void Stairwell3D::process(double delta) {
    const glm::vec2 px = size();
    if (px.x >= 1.0f && px.y >= 1.0f) view_->set_size(glm::ivec2(px));
    if (proc) proc(delta);
    if (mode == "lift") {
        _lift_step(delta);
        return;
    }
    if (arriving() && _arrive_step(delta)) return;
    _place(progress, delta);
}

bool Stairwell3D::_arrive_step(double delta) {
    const double before = arrive_t_;
    arrive_t_ += delta;
    yaw_ = shortest_turn(yaw_, glm::pi<float>(),
                         std::clamp(FACE_DOOR_RATE * static_cast<float>(delta), 0.0f, 1.0f));
    if (arrive_t_ > DOOR_OPENS_AFTER && door_hinge_) {
        const float yaw = door_hinge_->rotation_euler().y;
        const float f = std::clamp(SWING_RATE * static_cast<float>(delta), 0.0f, 1.0f);
        door_hinge_->set_yaw(yaw + (DOOR_OPEN_ANGLE - yaw) * f);
    }
    if (before < KNOCK_SECONDS && arrive_t_ >= KNOCK_SECONDS && arrived_) {
        // Once only, and last: the callback may close the screen and free this view.
        std::function<void()> done = std::move(arrived_);
        arrived_ = nullptr;
        done();
        return true;
    }
    return false;
}

// The camera stands in front of the cut-open shaft, near enough that the
// shaft's open front fills the picture from side wall to side wall (what
// is beside the shaft is only the building in section, a dark void), and
// follows the courier sideways only as far as the frame stays inside the
// shaft. It looks straight in, level (a tilted view would widen the frame
// at its bottom past the side walls), the courier's head a little under
// the middle so that the flight above shows too.
glm::vec3 Stairwell3D::_frame(glm::vec3 courier) const {
    const glm::ivec2 px = view_->size();
    const float aspect =
        px.y > 0 ? static_cast<float>(px.x) / static_cast<float>(px.y) : 16.0f / 9.0f;
    const float tan_x = std::tan(glm::radians(WELL_FOV) * 0.5f) * aspect;
    // The open front: the section's front face, ZW in front of the middle.
    const float back = std::clamp(XW / tan_x, MIN_BACK, MAX_BACK);
    const float slack = std::max(0.0f, XW - back * tan_x);
    const float x = std::clamp(0.55f * courier.x, -slack, slack);
    return {x, courier.y + EYE_HEIGHT, ZW + back};
}

void Stairwell3D::_place(double p, double delta) {
    const float dt = static_cast<float>(delta);
    StairPath::Sample s = path_.sample(path_.distance_at(p));
    if (!arriving() && glm::length(glm::vec2(s.dir.x, s.dir.z)) > 0.01f)
        yaw_ = shortest_turn(yaw_, std::atan2(s.dir.x, s.dir.z),
                             std::clamp(TURN_RATE * dt, 0.0f, 1.0f));
    courier_->set_position(s.pos);
    courier_->set_yaw(yaw_);
    const float speed = placed_
                            ? glm::length(glm::vec2(s.pos.x - last_pos_.x, s.pos.z - last_pos_.z)) /
                                  std::max(dt, 0.001f)
                            : 0.0f;
    last_pos_ = s.pos;
    placed_ = true;
    if (!arriving()) {
        if (moving && speed > 0.05f) {
            const double full = tired ? TIRED_CLIMB_SPEED : CLIMB_SPEED;
            _play(tired ? "tired_walk" : "climb_stairs",
                  static_cast<float>(std::clamp(speed / full, 0.6, 2.6)));
        } else {
            _play("idle", 1.0f);
        }
    }
    const float f = delta >= SNAP ? 1.0f : std::clamp(FOLLOW_RATE * dt, 0.0f, 1.0f);
    const glm::vec3 want = _frame(s.pos);
    camera_->set_position(camera_->position() + (want - camera_->position()) * f);
    const glm::vec3 at = camera_->position();
    camera_->look_at(at - glm::vec3(0.0f, 0.0f, 1.0f));
    lamp_->set_position(s.pos + glm::vec3(0.3f, 2.5f, 0.6f));
    cut_ += (s.pos.y + CUT_ABOVE - cut_) * f;
    for (auto& m : cut_mats_)
        m->set_param("cut_height", cut_);
}

}  // namespace game
