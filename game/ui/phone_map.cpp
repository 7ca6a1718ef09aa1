/*
 * Paints the district picture and puts the marks over it through one mapping from world to
 * picture, so they stay aligned at any panel size. The picture is taken at construction, while the
 * route, target and player are read from the world on each draw.
 */
#include "game/ui/phone_map.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "game/core/game.h"
#include "game/courier/player.h"
#include "game/level/level.h"
#include "game/ui/ui_kit.h"
#include "game/world/gps.h"
#include "game/world/world.h"

namespace game {

namespace {
constexpr eng::Color ROUTE{0.15f, 0.85f, 0.45f, 1.0f};
}

PhoneMap::PhoneMap(World* world) : eng::Control("PhoneMap"), world_(world) {
    if (world_ && world_->level && world_->level->map_tex)
        picture_ = std::make_shared<eng::ImageTexture>(*world_->level->map_tex);
}

void PhoneMap::draw(eng::Canvas& canvas) {
    if (!picture_ || !world_ || !world_->level) return;
    glm::vec2 pic(picture_->size());
    // The smaller ratio keeps the whole picture visible: 1000 x 800 in a 510 x 560 panel gives
    // 0.51, drawn 510 x 408 from the top left corner.
    float k = std::min(size().x / pic.x, size().y / pic.y);
    glm::vec2 drawn = pic * k;
    canvas.draw_texture(picture_, {glm::vec2(0.0f), drawn});
    const MapRect& rect = world_->level->map_rect;
    // The ground plane is x and z, so the rectangle's y holds a world z.
    auto to_map = [&](glm::vec3 p) {
        return glm::vec2((p.x - rect.corner.x) / rect.size.x, (p.z - rect.corner.y) / rect.size.y) *
               drawn;
    };
    const std::vector<glm::vec3>& route = world_->gps_path();
    if (route.size() >= 2) {
        std::vector<glm::vec2> line;
        for (glm::vec3 p : route)
            line.push_back(to_map(p));
        canvas.draw_polyline(line, ROUTE, 4.0f);
    }
    const Game& g = Game::get();
    for (const Restaurant& r : g.level.orders.restaurants)
        canvas.draw_circle(to_map(r.pickup), 6.0f, UiKit::SUN);
    if (g.level.population.mentor)
        canvas.draw_circle(to_map(g.level.population.mentor->pos), 6.0f, UiKit::TURQ);
    if (world_->gps && world_->gps->target())
        canvas.draw_circle(to_map(world_->gps->target()->pos), 9.0f, UiKit::CORAL);
    // Drawn last, so the courier stays visible over the target and the other dots.
    if (world_->player) {
        glm::vec2 me = to_map(world_->player->global_position());
        canvas.draw_circle(me, 8.0f, UiKit::TURQ_D);
        canvas.draw_arc(me, 8.0f, 0.0f, 6.2832f, UiKit::WHITE, 2.0f);
    }
}

}  // namespace game
