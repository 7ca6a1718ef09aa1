#pragma once
// The garage opened on the headless play scene, with ways to find its
// tiles, buttons and texts as the player would.
#include <string>
#include <vector>

#include "engine/scene/node_search.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/ui/garage_screen.h"
#include "game/ui/icon.h"
#include "tests/game/world/world_scene.h"

namespace game::test {

class GarageScene : public WorldScene {
  protected:
    void SetUp() override {
        WorldScene::SetUp();
        GarageScreen::tab = "vehicle";
        GarageScreen::selected.clear();
    }

    GarageScreen* open(const std::string& tab, const std::string& item = "") {
        world->screens->open_garage(tab);
        if (!item.empty()) garage()->_select(item);
        return garage();
    }
    // The garage on top of the stack (the newest after a reopening).
    GarageScreen* garage() const {
        if (world->screens->top_name() != "garage") return nullptr;
        return dynamic_cast<GarageScreen*>(world->screens->stack.back().node);
    }
    // A live button of the garage with that text (old ones are queued).
    eng::Button* button(const std::string& text) const {
        for (eng::Button* b : eng::find_all_of_type<eng::Button>(*garage()))
            if (b->text() == text && !b->is_queued_for_deletion()) return b;
        return nullptr;
    }
    // The texts on a tile: its caption (a shop tile's name), its pill.
    std::vector<std::string> tile_texts(const std::string& id) const {
        std::vector<std::string> out;
        eng::Button* t = garage()->tile(id);
        if (!t) return out;
        for (eng::Label* l : eng::find_all_of_type<eng::Label>(*t))
            out.push_back(l->text());
        return out;
    }
    bool label_shown(const std::string& text) const {
        for (eng::Label* l : eng::find_all_of_type<eng::Label>(*garage()))
            if (l->text() == text) return true;
        return false;
    }
    bool tile_has_coin(const std::string& id) const {
        eng::Button* t = garage()->tile(id);
        return t && !eng::find_all_of_type<Icon>(*t).empty();
    }
    void press_tile(const std::string& id) {
        eng::Button* t = garage()->tile(id);
        ASSERT_NE(t, nullptr) << id;
        t->pressed.emit();
    }
    bool extra_enabled(const std::string& text) const {
        eng::Button* b = button(text);
        return b && !b->is_disabled();
    }
};

}  // namespace game::test
