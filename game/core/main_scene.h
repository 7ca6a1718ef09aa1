#pragma once
// MainScene: the root of the running scene. Each time it is built it
// decides between the title menu and going straight to play; going to play
// shows the loading card for two frames and then adds the play scene,
// named "World". A new day, a trip to another district and the return to
// the menu all rebuild it through Game::reload_main_scene, while Game, Sfx
// and the state live on outside the scene.
#include <functional>
#include <memory>

#include "engine/core/node.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/ui_layer.h"

namespace game {

class TitleMenu;

class MainScene : public eng::Node {
  public:
    using PlayFactory = std::function<std::unique_ptr<eng::Node>()>;

    static constexpr int MENU_Z = 0;
    static constexpr int LOADING_Z = 50;
    // Frames the loading card stays up before the play scene is built.
    static constexpr int LOADING_FRAMES = 2;
    // The web page's data packages play needs (see docs/web.md).
    static constexpr const char* PLAY_DATA = "play";
    static constexpr const char* DISTRICTS_DATA = "districts";

    MainScene();

    // Tests may build something else than World as the play scene.
    static void set_play_factory(PlayFactory factory);
    // Runs a main scene in `tree` now, and points Game::reload_main_scene at
    // rebuilding it at the end of a frame. The tree must outlive that use.
    static void install(eng::SceneTree& tree);
    // Back to the title menu: loops stopped, the game saved (unless told
    // not to), no play asked.
    static void back_to_menu(bool save = true);

    TitleMenu* menu() const { return menu_; }
    bool loading() const { return loading_ != nullptr; }
    eng::Node* world() const { return world_; }

    // Starts play: the menu goes, the loading card comes, the play scene
    // follows two frames later.
    void start_play();

    void ready() override;
    void process(double delta) override;

  private:
    void show_menu();
    void build_world();
    static bool play_data_ready();

    eng::UiLayer* menu_layer_ = nullptr;
    TitleMenu* menu_ = nullptr;
    eng::UiLayer* loading_ = nullptr;
    eng::Node* world_ = nullptr;
    int frames_left_ = 0;
};

}  // namespace game
