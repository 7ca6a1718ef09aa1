#include "game/core/main_scene.h"

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "game/audio/sfx.h"
#include "game/core/game.h"
#include "game/ui/loading_card.h"
#include "game/ui/title_menu.h"
#include "game/ui/ui_kit.h"
#include "game/world/world.h"

namespace game {

namespace {
MainScene::PlayFactory& play_factory() {
    static MainScene::PlayFactory factory;
    return factory;
}
}  // namespace

MainScene::MainScene() : eng::Node("Main") {}

void MainScene::set_play_factory(PlayFactory factory) {
    play_factory() = std::move(factory);
}

void MainScene::install(eng::SceneTree& tree) {
    Game::get().reload_main_scene = [&tree] {
        tree.change_scene([] { return std::make_unique<MainScene>(); });
    };
    tree.set_scene(std::make_unique<MainScene>());
}

void MainScene::back_to_menu(bool save) {
    Game& g = Game::get();
    Sfx::get().stop_loops();
    if (save) g.save_game();
    g.go_play = false;
    if (g.reload_main_scene)
        g.reload_main_scene();
    else
        eng::log_warn("back to the menu: no main scene to reload");
}

void MainScene::ready() {
    if (Game::get().take_play_request())
        start_play();
    else
        show_menu();
}

void MainScene::show_menu() {
    Sfx::get().play_music("music_menu");
    menu_layer_ = UiKit::layer(this, MENU_Z, "MenuLayer");
    menu_ = menu_layer_->add<TitleMenu>();
    menu_->started.connect(*this, [this] { start_play(); });
}

void MainScene::start_play() {
    if (loading_ || world_) return;
    if (menu_layer_) {
        // Freed at the end of the frame: the press that got here is still
        // being handled inside it.
        menu_layer_->set_visible(false);
        menu_layer_->queue_free();
        menu_layer_ = nullptr;
        menu_ = nullptr;
    }
    // Play has begun in this run, so the launch flags that reset the state
    // or pick the district must not act on a later rebuild.
    Game::get().booted = true;
    loading_ = UiKit::layer(this, LOADING_Z, "LoadingLayer");
    loading_->add<LoadingCard>(Game::get().district_title());
    frames_left_ = LOADING_FRAMES;
    set_process(true);
}

// In a browser the title shows before the play data has arrived; the
// loading card stays up until it has (another district's files come in a
// package of their own, after the first district's).
bool MainScene::play_data_ready() {
    if (!eng::data_package_ready(PLAY_DATA)) return false;
    std::error_code ec;
    auto layout = eng::data_path("levels/" + Game::get().district() + "_layout.json");
    return (layout && std::filesystem::is_regular_file(*layout, ec)) ||
           eng::data_package_ready(DISTRICTS_DATA);
}

void MainScene::process(double) {
    if (frames_left_ > 0 && play_data_ready() && --frames_left_ == 0) build_world();
}

void MainScene::build_world() {
    set_process(false);
    std::unique_ptr<eng::Node> world;
    if (play_factory()) world = play_factory()();
    if (!world) world = std::make_unique<World>();
    world->set_name("World");
    world_ = add_child(std::move(world));
    loading_->queue_free();
    loading_ = nullptr;
}

}  // namespace game
