#pragma once
// The card shown while a district is being built: the whole screen in
// turquoise, the title menu's bag emblem a little above the middle, and
// "Едем: <district>…" under it in a heavy outlined heading.
#include <string>

#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "game/ui/title_bag.h"

namespace game {

class LoadingCard : public eng::Control {
  public:
    static constexpr glm::vec2 BAG_SIZE{130.0f, 150.0f};
    static constexpr float CAPTION_W = 1400.0f;

    explicit LoadingCard(const std::string& district_title);

    const eng::Label* caption() const { return caption_; }
    const TitleBag* bag() const { return bag_; }

  private:
    TitleBag* bag_ = nullptr;
    eng::Label* caption_ = nullptr;
};

}  // namespace game
