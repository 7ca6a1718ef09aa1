/*
 * Chooses one developer harness from the launch flags and adds it under the tree's root with its
 * output folder. With no matching flag nothing is created.
 */
#include "game/harness/harnesses.h"

#include "engine/core/files.h"
#include "game/core/game.h"
#include "game/harness/autotest.h"
#include "game/harness/menushot.h"
#include "game/harness/soak.h"
#include "game/harness/tour.h"
#include "game/harness/trailer.h"

namespace game {

eng::Node* start_harness(eng::SceneTree& tree, const HarnessHost& host) {
    const Game& g = Game::get();
    // A missing or empty --out falls back to the user folder.
    const std::filesystem::path out = g.flag("out") && !g.flags.first("out").empty()
                                          ? std::filesystem::path(g.flags.first("out"))
                                          : eng::user_dir();
    // The first match wins: with both autotest and soak given, only the autotest starts.
    if (g.flag("autotest")) return tree.root()->add<Autotest>(host, out);
    if (g.flag("soak")) return tree.root()->add<SoakHarness>(host, out);
    if (g.flag("tour")) return tree.root()->add<Tour>(host, out);
    if (g.flag("trailer")) return tree.root()->add<Trailer>(host, out);
    if (g.flag("menushot")) {
        // The flag's own folder goes before --out.
        const std::string dir = g.flags.first("menushot");
        return tree.root()->add<Menushot>(host, dir.empty() ? out : std::filesystem::path(dir));
    }
    return nullptr;
}

}  // namespace game
