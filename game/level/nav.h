#pragma once
// Routes over the level's surface grid for six ways of travelling. Each way
// has its own table of the codes it may enter and what each costs, so the
// same two points give a walking route through the park and a moped route
// that stops at the park gate. One search per mode is prepared up front, so
// a query (the GPS asks every 0.7 s) does no setup.
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

#include "game/level/grid_search.h"
#include "game/level/level_grid.h"

namespace game {

enum class NavMode { Foot, Bicycle, Scooter, Car, Moped, Ecar };

class Nav {
  public:
    static constexpr int MODES = 6;
    // A start or goal off the walkable ground moves to the nearest free
    // cell at most this many cells away.
    static constexpr int SNAP_CELLS = 7;
    // Two neighbouring cells whose ground heights differ by more than this
    // are not linked: the courier's capsule climbs about 0.15 m riding and
    // 0.107 m on foot, and every kerb is 0.08 m, while a quay wall is over a
    // metre. Stairs are the way between heights: a flight links to the
    // ground beyond its two ends, never over its flanks.
    static constexpr float MAX_STEP = 0.107f;
    static constexpr char STAIRS = 't';

    struct Cost {
        char code;
        float weight;
    };
    // The codes each mode may enter and the weight of entering one; every
    // other code (and "#") is blocked for that mode.
    static const std::array<std::vector<Cost>, MODES>& cost_table();
    // "foot", "bicycle", "scooter", "car", "moped", "ecar"; anything else is foot.
    static NavMode mode_from(std::string_view name);
    static std::string_view mode_name(NavMode m);
    // Weight of a code for a mode; negative when the mode may not enter it.
    static float weight(NavMode m, char code);
    // For every cell of the level, the bits of the neighbour steps the
    // ground lets a courier take (GridSearch's link bits).
    static std::vector<uint8_t> links(const LevelGrid& level);

    // The level must outlive the Nav.
    explicit Nav(const LevelGrid& level);

    // The route as ground points, corners and height steps only, ending at
    // `to` itself; empty when none can be formed. An unreachable `to` gives
    // a route to the nearest reachable cell and then a straight leg to `to`.
    std::vector<glm::vec3> path(const glm::vec3& from, const glm::vec3& to, NavMode mode);
    std::vector<glm::vec3> path(const glm::vec3& from, const glm::vec3& to, std::string_view mode) {
        return path(from, to, mode_from(mode));
    }

    // `route` up to the first ground `mode` may not enter, cut `short_by`
    // metres before it (not before the leg's start): where a car bound for
    // a counter on the sidewalk stops at the kerb instead of riding the
    // route's straight last leg onto it. Ground the route starts on is not
    // looked at until it has crossed ground the mode may enter (a start
    // snapped off a sidewalk); the whole route when it never meets such
    // ground.
    std::vector<glm::vec3> ridable_part(const std::vector<glm::vec3>& route, NavMode mode,
                                        float short_by) const;

    // Whether the search from `from` gets all the way to the cell of `to`
    // (after both are moved onto free ground), not just near it.
    bool reaches(const glm::vec3& from, const glm::vec3& to, NavMode mode);

    // Closes (or reopens) every cell from the cell of corner a to the cell
    // of corner b (world x and z), both included, for every mode.
    void set_block(glm::vec2 a, glm::vec2 b, bool on);

    // Sum of the straight distances between consecutive points.
    static float length(const std::vector<glm::vec3>& pts);

  private:
    glm::ivec2 _nearest_free(const GridSearch& search, glm::ivec2 c) const;
    static std::vector<glm::vec3> _simplify(const std::vector<glm::vec3>& pts);

    const LevelGrid& level_;
    std::array<GridSearch, MODES> solvers_;
    GridSearch::Scratch scratch_;
};

}  // namespace game
