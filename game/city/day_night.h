#pragma once
// DayNight: the shift clock and the sky. The game clock runs a working day
// from 08:00 to 23:00 at one game hour per real minute, announces every new
// hour and the end of the shift, mixes the district's lighting keys into
// the sun, sky, ambient light, fog, the glow of windows and signs and the
// colour of the water, lays rain and snow over them, switches the street
// lamps near whoever it follows, runs the rain and snow particles and the
// rain sound, and gives the midday heat. Other parts read its fields.
#include <map>
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/node3d.h"
#include "game/core/layout_data.h"
#include "game/level/node_ref.h"

namespace eng {
class DirectionalLight3D;
class Particles3D;
class RenderWorld;
}  // namespace eng

namespace game {

class Level;

class DayNight : public eng::Node3D {
  public:
    static constexpr double START_H = 8.0;
    static constexpr double END_H = 23.0;
    static constexpr double SEC_PER_HOUR = 60.0;

    DayNight();
    ~DayNight() override;

    // The whole hour, first on the first frame, then at each new hour.
    eng::Signal<int> hour_changed;
    // Once, when the clock reaches the end of the shift.
    eng::Signal<> shift_over;

    double hour = START_H;
    bool running = true;
    // Frames the clock has moved on in this scene (the pause's are not among them).
    long long frames_run = 0;
    double speed = 1.0;
    float rain = 0.0f, rain_target = 0.0f;
    float snow = 0.0f, snow_target = 0.0f;
    float snow_cover = 0.0f;  // 1 on a snow day: snow lies on the ground
    float heat = 0.0f;        // midday heat 0 ... 1
    std::map<std::string, LightKey> presets;

    // Whom the weather and the lamps follow (the courier); nothing clears.
    void set_follow(eng::Node3D* node);
    eng::Node3D* follow() const { return follow_.get(); }

    // Builds the environment, sun and particles in the tree's render world
    // and applies the lighting at once. Call once in the tree.
    void setup(Level* level, const std::map<std::string, LightKey>& keys);
    // Re-reads the quality and shadow settings.
    void apply_quality();
    void set_snow_day(bool on);
    // Street lamps and vehicle lights on: dusk, night, heavy rain or snow.
    bool is_dark() const;
    bool is_night() const;
    // "13:45" for 13.75.
    std::string clock_text() const;
    // Recomputes the lighting and applies it now.
    void apply();

    void process(double delta) override;

  private:
    void follow_weather();
    void switch_lamps();

    NodeRef<Level> level_;
    eng::RenderWorld* world_ = nullptr;
    eng::DirectionalLight3D* sun_ = nullptr;
    eng::Particles3D* rain_fx_ = nullptr;
    eng::Particles3D* snow_fx_ = nullptr;
    NodeRef<eng::Node3D> follow_;
    int announced_hour_ = -1;
    bool over_announced_ = false;
    double since_light_ = 0.0, since_lamps_ = 0.0;
};

}  // namespace game
