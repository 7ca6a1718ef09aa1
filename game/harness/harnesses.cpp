#include "game/harness/harnesses.h"

#include "engine/core/files.h"
#include "game/core/game.h"
#include "game/harness/autotest.h"
#include "game/harness/soak.h"

namespace game {

eng::Node* start_harness(eng::SceneTree& tree, const HarnessHost& host) {
    const Game& g = Game::get();
    const std::filesystem::path out = g.flag("out") && !g.flags.first("out").empty()
                                          ? std::filesystem::path(g.flags.first("out"))
                                          : eng::user_dir();
    if (g.flag("autotest")) return tree.root()->add<Autotest>(host, out);
    if (g.flag("soak")) return tree.root()->add<SoakHarness>(host, out);
    return nullptr;
}

}  // namespace game
