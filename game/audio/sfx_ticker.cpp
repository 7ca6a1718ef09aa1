#include "game/audio/sfx_ticker.h"

#include "game/audio/sfx.h"

namespace game {

SfxTicker::SfxTicker(Sfx& sfx) : eng::Node("SfxTicker"), sfx_(sfx) {
    set_process_mode(eng::ProcessMode::Always);
    set_process(true);
}

// The tree's frame time is the real one: nothing scales it.
void SfxTicker::process(double delta) {
    sfx_.update(delta);
}

}  // namespace game
