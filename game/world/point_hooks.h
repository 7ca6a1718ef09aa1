#pragma once
// What the interaction points need from play objects that plug in later:
// the story (the mentor's talk, the own restaurant's prompt and purchase),
// the shops, and the people (the kitchens' cooks and the towers' lobby
// guards). World links the ones that exist when it lists the points. World's points call through
// these at the moment of use, so an object that sets its hook after the points are built is still
// reached. A point whose hook is empty shows no prompt; an empty cook or guard hook means the
// district has none.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {
class Node3D;
}

namespace game {

struct PointHooks {
    std::function<void()> talk_mentor;
    std::function<std::string()> dream_label;
    std::function<void()> dream_action;
    // Opens the shop "garage", "kiosk" or "cafe".
    std::map<std::string, std::function<void()>> shops;
    // The cook of a restaurant id, or null.
    std::function<eng::Node3D*(const std::string& rest)> cook_of;
    std::function<std::vector<eng::Node3D*>()> lobby_guards;
};

}  // namespace game
