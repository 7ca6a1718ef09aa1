/*
 * Deals lines from the back of a shuffled copy, so left_ holds just the undealt ones; after a
 * refill the first may match the last dealt.
 */
#include "game/story/banter_bag.h"

#include <utility>

#include "game/story/mentor_lines.h"

namespace game {

std::string BanterBag::take(eng::Rng& rng) {
    if (left_.empty()) {
        left_.assign(mentor::banter_lines().begin(), mentor::banter_lines().end());
        // Fisher-Yates on the game's own stream.
        for (size_t i = left_.size(); i > 1; --i)
            std::swap(left_[i - 1], left_[rng.index(i)]);
    }
    std::string line = std::move(left_.back());
    left_.pop_back();
    return line;
}

}  // namespace game
