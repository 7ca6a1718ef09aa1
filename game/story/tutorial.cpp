/*
 * Supplies the tutorial's texts and its first order, and keeps no state of its own. The caller
 * passes in the step, picks the door with tutorial_door and hands an existing offer to
 * dress_tutorial_offer to be changed in place.
 */
#include "game/story/tutorial.h"

#include <glm/geometric.hpp>

#include "game/story/mentor_lines.h"
#include "game/ui/key_names.h"
#include "game/ui/text_format.h"

namespace game {

namespace {
constexpr double TUTORIAL_EXPIRES = 99999.0;
constexpr double TUTORIAL_EXTRA_S = 60.0;
}  // namespace

std::string tutorial_objective(int step, bool touch) {
    switch (step) {
        case 1:
            return touch ? "Открой приложение «Хоп!» (кнопка «Хоп!» вверху) и прими первый заказ"
                         : "Открой приложение «Хоп!» (Tab) и прими первый заказ";
        case 2:
            return text_format(
                "Езжай в ресторан по зелёной линии GPS и забери заказ (%s у окна выдачи)",
                key_name("interact", touch).c_str());
        case 3:
            return "Довези заказ: номер дома и подъезд — на табличке у двери";
        case 4:
            return text_format("Вернись к %s у кафе курьеров",
                               std::string(mentor::NAME_DATIVE).c_str());
        // Step 0 lands here, and so does any number outside 1 to 4.
        default:
            return text_format("Поговори с наставником %s (подойди и нажми %s)",
                               std::string(mentor::NAME_INSTRUMENTAL).c_str(),
                               key_name("interact", touch).c_str());
    }
}

// The result points into data.doors, so it is valid only as long as that list stays as it is.
const Door* tutorial_door(const OrdersData& data) {
    const Restaurant* pizza = data.restaurant("pizza");
    if (!pizza) return nullptr;
    const glm::vec2 from(pizza->pickup.x, pizza->pickup.z);
    const Door* best = nullptr;
    float best_d = 0.0f;
    for (const Door& d : data.doors) {
        const float dist = glm::distance(from, glm::vec2(d.pos.x, d.pos.z));
        // Both comparisons are strict. With doors at 30, 40, 55 and 42 metres, the first two are
        // too near, 55 is taken and then 42 replaces it. best_d means nothing until best is set.
        if (dist > TUTORIAL_MIN_M && (!best || dist < best_d)) {
            best = &d;
            best_d = dist;
        }
    }
    return best;
}

void dress_tutorial_offer(Order& o) {
    o.expires = TUTORIAL_EXPIRES;
    // The limit is added to, while the other fields are overwritten, so a second call on the same
    // order would lengthen it by another minute.
    o.limit += TUTORIAL_EXTRA_S;
    o.customer.trait = "polite";
    o.customer.tip = 1.0;
    o.customer.lines = {std::string(mentor::TUTORIAL_THANKS), std::string(mentor::TUTORIAL_TIP)};
    o.tutorial = true;
}

}  // namespace game
