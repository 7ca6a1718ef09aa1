#pragma once
// The population file of a district (<district>_population.json): where the
// courier starts and the people, traffic and effects that live there.
#include <optional>
#include <string>
#include <vector>

#include "game/core/district_types.h"
#include "game/core/field_reader.h"

namespace game {

struct Npc {
    glm::vec3 pos{0.0f};  // home
    float yaw = 0.0f;
    std::string model;
    std::string anim = "idle";
    MinMax schedule{0.0, 24.0};  // hours present, [from, to)
    std::string behaviour;       // "wander", "sit", "photo"; anything else stands
    float radius = 0.0f;         // how far a wanderer strays, m
};

struct Cook {
    glm::vec3 pos{0.0f};
    float yaw = 0.0f;
    std::string restaurant;
};

struct Officer {
    glm::vec3 pos{0.0f};
    float yaw = 0.0f;
    std::string anim = "idle";
    std::string behaviour;  // "patrol" walks the route; anything else keeps its post
    MinMax schedule{0.0, 24.0};
    std::vector<glm::vec3> route;
    float see_radius = 0.0f;
};

struct Rival {
    std::string model;
    glm::vec3 jacket{1.0f};
    glm::vec3 pos{0.0f};
    float speed = 0.0f;  // m/s
};

// More cars than the lanes can hold would cost frames without adding life.
inline constexpr int MAX_TRAFFIC_CARS = 200;

struct FxSpot {
    std::string kind;  // "steam", "fountain", "sparks", "pigeons", "puddle"
    glm::vec3 pos{0.0f};
    float scale = 1.0f;
    int count = 5;
};

struct HourCount {
    double hour = 0.0;
    int count = 0;
};

struct PopulationTraffic {
    std::vector<std::string> models;
    std::vector<glm::vec3> paints;
    std::vector<HourCount> count_by_hour;
};

struct Population {
    Spot player;
    std::vector<Npc> npcs;
    std::vector<Cook> cooks;
    std::vector<Spot> guards;
    std::optional<Spot> mentor;
    std::vector<Officer> police;
    std::vector<Rival> rivals;
    PopulationTraffic traffic;
    std::vector<FxSpot> fx;
};

Population parse_population(const Field& root);

}  // namespace game
