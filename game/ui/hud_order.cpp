/*
 * Copies the parts of an order the HUD shows into a HudOrder, and reduces a list of them to a
 * string whose change tells that the cards differ.
 */
#include "game/ui/hud_order.h"

#include "game/orders/orders.h"
#include "game/ui/text_format.h"

namespace game {

HudOrder hud_order_of(const Order& order) {
    HudOrder h;
    h.id = order.id;
    h.name = order.item.name;
    h.state = order.state == OrderState::ToRestaurant ? "to_restaurant"
              : order.state == OrderState::Waiting    ? "waiting"
              : order.state == OrderState::Carrying   ? "carrying"
                                                      : "";
    h.kind = order.item.kind;
    h.condition = order.condition;
    h.temp = order.temp;
    h.wet = order.wet;
    h.cook_left = order.cook_left;
    h.time_left = Orders::time_left(order);
    h.floor = order.floor;
    return h;
}

// Neither id, floor nor time_left goes into the string, so a change in those alone leaves it as it
// was.
std::string hud_order_signature(const std::vector<HudOrder>& orders) {
    std::string sig;
    for (const HudOrder& o : orders) {
        int wet = o.wet > 10.0 ? int(o.wet) : 0;
        // The -1 keeps done cooking apart from the last second: 0.6 s left gives 0, 0.4 s gives
        // -1.
        int cook = o.cook_left > 0.5 ? int(o.cook_left) : -1;
        sig += text_format("%s|%s|%d|%d|%d|%d|%s;", o.name.c_str(), o.state.c_str(),
                           int(o.condition / 4.0), int(o.temp / 4.0), wet, cook, o.kind.c_str());
    }
    return sig;
}

}  // namespace game
