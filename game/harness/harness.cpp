/*
 * Drives the game from a node that runs every frame: it lets up the last frame's taps, then calls
 * the derived harness's tick. Presses go to the shared input both as a state and as an event, and
 * the held and tapped lists remember what must be let go. Ending the run or destroying the node
 * releases whatever is still down.
 */
#include "game/harness/harness.h"

#include <algorithm>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "game/core/main_scene.h"
#include "game/world/world.h"

namespace game {

namespace fs = std::filesystem;

// Takes the scene as a World or as the main scene holding one. The const is cast away because
// callers act on the world they get.
World* playing_world(const eng::Node* scene) {
    if (!scene) return nullptr;
    auto* world = dynamic_cast<World*>(const_cast<eng::Node*>(scene));
    if (!world) {
        auto* main = dynamic_cast<const MainScene*>(scene);
        world = main ? dynamic_cast<World*>(main->world()) : nullptr;
    }
    return world && world->started && !world->refused() ? world : nullptr;
}

Harness::Harness(std::string name, HarnessHost host, fs::path out)
    : eng::Node(std::move(name)), host_(std::move(host)), out_(std::move(out)) {
    set_process(true);
    set_process_mode(eng::ProcessMode::Always);
    std::error_code ec;
    // The error code keeps a folder that cannot be made from throwing; the run goes on with a
    // warning.
    fs::create_directories(out_, ec);
    if (ec) eng::log_warn("cannot create " + out_.string() + ": " + ec.message());
}

Harness::~Harness() {
    release_all();
}

World* Harness::world() const {
    return tree() ? playing_world(tree()->current_scene()) : nullptr;
}

bool Harness::first_sight(const World& w) {
    const std::weak_ptr<void> life = w.life_token();
    // Neither owner ordering before the other means the same scene. The weak pointer keeps the
    // control block alive, so a new scene cannot share it even at the old address. The empty start
    // value differs from any live token, so the first scene counts as new.
    if (!seen_.owner_before(life) && !life.owner_before(seen_)) return false;
    seen_ = life;
    return true;
}

void Harness::tap(std::string_view action) {
    eng::Input& in = eng::Input::get();
    in.press(action);
    in.inject_action_event(action, true);
    tapped_.emplace_back(action);
}

void Harness::hold(std::string_view action, float strength) {
    eng::Input& in = eng::Input::get();
    bool was = std::find(held_.begin(), held_.end(), action) != held_.end();
    // Pressed again on each call so that a changed strength takes effect, while the event goes out
    // only on the first.
    in.press(action, strength);
    if (!was) {
        in.inject_action_event(action, true);
        held_.emplace_back(action);
    }
}

void Harness::release(std::string_view action) {
    auto it = std::find(held_.begin(), held_.end(), action);
    if (it == held_.end()) return;
    held_.erase(it);
    eng::Input::get().release(action);
    eng::Input::get().inject_action_event(action, false);
}

void Harness::release_all() {
    // The name is copied because release erases the list entry and goes on using the name it was
    // given.
    while (!held_.empty())
        release(std::string(held_.back()));
    for (const std::string& a : tapped_)
        eng::Input::get().release(a);
    tapped_.clear();
}

void Harness::process(double delta) {
    eng::Input& in = eng::Input::get();
    std::vector<std::string> up;
    // The list is emptied before tick, so taps made there wait for the next frame and each stays
    // down for one whole frame.
    up.swap(tapped_);
    for (const std::string& a : up) {
        in.release(a);
        in.inject_action_event(a, false);
    }
    tick(delta);
}

void Harness::finish(int code) {
    release_all();
    if (tree()) tree()->quit(code);
}

void Harness::shoot(const std::string& name) {
    if (host_.draws && host_.shoot) host_.shoot(out_ / (name + ".png"));
}

bool Harness::can_shoot() {
    if (host_.draws) return true;
    eng::log_warn(name() + ": nothing is drawn headless; run it with --offscreen");
    finish(1);
    return false;
}

}  // namespace game
