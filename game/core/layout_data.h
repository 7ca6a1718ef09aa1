#pragma once
// The layout file of a district (<district>_layout.json): the surface grid,
// the models placed in it, the map picture, water, lighting, markers, the
// links to other districts and the traffic lanes.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/district_types.h"
#include "game/core/field_reader.h"

namespace game {

struct Grid {
    int w = 0, h = 0;
    float cell = 1.0f;
    glm::vec3 origin{0.0f};  // x and z used
    // One surface code per cell; row j grows towards -z, column i towards +x.
    std::vector<std::string> rows;

    // The code of cell (i, j), '#' outside the grid.
    char code(int i, int j) const;
};

struct Instance {
    std::string gltf;  // model path inside the game data
    glm::vec3 pos{0.0f};
    float yaw = 0.0f;
    std::string group;  // "house", "restaurant", "shop", "landmark", "backdrop", "prop"
    std::string asset;
};

struct MapPicture {
    std::string image;
    // [x0, z0, x1, z1]: picture left edge at x0, right at x1, top at z0,
    // bottom at z1 (kept as written: the order carries the orientation).
    std::array<float, 4> rect{};
};

struct Water {
    GroundRect rect;
    float y = 0.0f;
};

struct LightKey {
    glm::vec3 sun_color{1.0f}, sky_top{1.0f}, sky_horizon{1.0f}, ambient{1.0f}, fog_color{1.0f};
    float sun_energy = 1.0f;
    float sun_pitch = 0.0f;  // radians
    float sun_yaw = 0.0f;    // radians
    float ambient_energy = 1.0f;
    float fog_density = 0.0f;
    float emission = 0.0f;
    float shadow = 1.0f;  // the sun's shadow strength: lower under clouds
};

struct Marker {
    std::string name;
    glm::vec3 pos{0.0f};
    float yaw = 0.0f;
    // Roadblock sites only, already turned from the file's [x0, -z, x1, -z]
    // form into plain ground coordinates.
    std::optional<GroundRect> rect;
};

struct Exit {
    std::string to;  // district id
    GroundRect rect;
    std::string label;
};

struct DistrictLinks {
    std::map<std::string, Spot> entries;  // arriving from district id
    std::vector<Exit> exits;
    std::vector<GroundRect> zones;  // no parking
};

struct TrafficPath {
    std::vector<glm::vec3> points;
    bool loop = false;
};

struct Crossing {
    std::string id;
    GroundRect rect;
    std::array<float, 3> cycle{};  // green, yellow, red seconds
    float offset = 0.0f;
};

struct Tram {
    std::array<glm::vec3, 2> points{};  // the two track ends
    float period = 0.0f;
};

struct LayoutTraffic {
    std::vector<TrafficPath> paths;
    std::vector<Crossing> crossings;
    std::optional<Tram> tram;
};

inline constexpr std::array<const char*, 5> LIGHT_KEYS = {"morning", "noon", "evening", "night",
                                                          "rain"};

struct Layout {
    Grid grid;
    std::map<std::string, float> heights;  // surface code -> ground height
    std::string ground;                    // model path
    std::vector<Instance> instances;
    std::optional<MapPicture> map;
    std::optional<Water> water;
    float kill_y = -8.0f;
    std::map<std::string, LightKey> lighting;  // keys of LIGHT_KEYS that are given
    std::vector<Marker> markers;
    DistrictLinks district;
    LayoutTraffic traffic;

    // The first marker of that name, nullptr when there is none.
    const Marker* marker(std::string_view name) const;
    // Its position, (0, 0, 0) when there is none.
    glm::vec3 marker_pos(std::string_view name) const;
    std::vector<const Marker*> markers_named(std::string_view name) const;
    float height_of(char code) const;
};

Layout parse_layout(const Field& root);

}  // namespace game
