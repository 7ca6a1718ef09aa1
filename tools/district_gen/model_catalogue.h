#pragma once
// The model generator's catalogue of the buildings and props it wrote:
// asset id, model path, footprint, storeys, doors and named points.
// Placements take their paths from it, a lot is checked against the
// footprint of its model, and doors, counters and cooks go where the model
// has them. Without a catalogue (the model generator has not run)
// placements use the conventional paths and the lot itself stands for the
// footprint.
#include <filesystem>
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace district_gen {

class ModelCatalogue {
  public:
    // A spot in the model's own frame: (x, z) on the ground, yaw in degrees
    // (0 = the model's front, +z).
    struct Point {
        glm::vec2 pos{0.0f};
        float yaw = 0.0f;
    };
    struct Model {
        std::string path;   // "assets/..." inside the data folder
        std::string group;  // the layout group the model is made for; empty when unknown
        // Width along the model's x axis and depth along z, metres; 0 when unknown.
        glm::vec2 footprint{0.0f};
        int floors = 0;  // 0 when unknown or not a building
        // Just outside each door, in entrance order: the stairwell doors of a
        // block ("entrance_1"...) or else the main door. Empty without doors.
        std::vector<Point> doors;
        // Named spots: "cook", "counter", "parking", "marker", "terrace"...
        std::map<std::string, Point> points;

        const Point* point(const std::string& name) const {
            auto it = points.find(name);
            return it == points.end() ? nullptr : &it->second;
        }
    };

    // Reads <assets>/models/catalog.json (written by model_gen) when it exists.
    static ModelCatalogue load(const std::filesystem::path& assets);

    bool present() const { return present_; }
    // The model of an asset id; without a catalogue, the conventional path.
    std::optional<Model> find(const std::string& asset, const std::string& group) const;
    // What the catalogue was read from, for the up-to-date stamp.
    const std::string& text() const { return text_; }

  private:
    bool present_ = false;
    std::map<std::string, Model> models_;
    std::string text_;
};

}  // namespace district_gen
