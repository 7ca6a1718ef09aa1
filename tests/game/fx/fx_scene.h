#pragma once
// A running scene for the district's effects: a physics and a render world,
// a clock whose weather the test sets by hand, a courier that stands or
// rides wherever the test puts it (it never moves itself), the effects
// wired to them, and recorders of the sounds, hints and log lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/render_world.h"
#include "game/city/day_night.h"
#include "game/city/fx.h"
#include "game/core/game.h"
#include "game/courier/player.h"
#include "tests/game/support/courier_stage.h"

namespace game::test {

inline FxSpot spot(std::string kind, glm::vec3 pos, float scale = 1.0f, int count = 5) {
    return {std::move(kind), pos, scale, count};
}

class FxScene : public CourierStage {
  public:
    static constexpr double FRAME = 1.0 / 60.0;

    void SetUp() override {
        CourierStage::SetUp();
        player->hints.clock = [this] { return now; };
        player->hint_due.connect([this](std::string id, std::string text) {
            hints.emplace_back(std::move(id), std::move(text));
        });
        put_courier({1000.0f, 0.0f, 1000.0f});
    }

    Fx& make(std::vector<FxSpot> list, bool with_courier = true) {
        spots = std::move(list);
        fx = tree.current_scene()->add<Fx>();
        fx->rng().set_seed(11);
        FxLinks links{&spots, with_courier ? player : nullptr, day, &started, &Game::get()};
        fx->setup(links);
        fx->sound.connect([this](std::string_view name, float volume) {
            sounds.emplace_back(std::string(name), volume);
        });
        return *fx;
    }

    // Frames for `seconds`, started unless told otherwise.
    void run(double seconds) {
        const int frames = static_cast<int>(seconds / FRAME + 0.5);
        for (int i = 0; i < frames; ++i) {
            tree.frame(FRAME);
            now += FRAME;
        }
    }
    void start_and_run(double seconds) {
        started = true;
        run(seconds);
    }

    // The courier at `at`, on foot (mode FOOT) or riding, moving at `speed`.
    void put_courier(glm::vec3 at, Mode mode = Mode::FOOT, float speed = 0.0f) {
        player->set_global_position(at);
        player->mode = mode;
        player->speed = speed;
    }
    void ride_at(glm::vec3 at, float speed = 4.0f) { put_courier(at, Mode::BIKE, speed); }

    // Splashes of one pass: the cooldown first run out away from every
    // puddle, then half a second at `at`.
    int splashes_at(glm::vec3 at, Mode mode = Mode::BIKE, float speed = 4.0f) {
        put_courier({1000.0f, 0.0f, 1000.0f});
        start_and_run(1.1);
        sounds.clear();
        put_courier(at, mode, speed);
        run(0.5);
        return splashes();
    }
    int splashes() const {
        int n = 0;
        for (const auto& s : sounds)
            n += s.first == "splash";
        return n;
    }

    Fx* fx = nullptr;
    std::vector<FxSpot> spots;
    bool started = false;
    double now = 0.0;  // the hints' clock, seconds
    std::vector<std::pair<std::string, float>> sounds;
    std::vector<std::pair<std::string, std::string>> hints;

  private:
};

}  // namespace game::test
