#pragma once
// The model generator's catalogue of the buildings and props it wrote:
// asset id, model path, footprint and door offset. Placements take their
// paths from it, and a lot is checked against the footprint of its model.
// Without a catalogue (the model generator has not run) placements use the
// conventional paths and the lot itself stands for the footprint.
#include <filesystem>
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <string>

namespace district_gen {

class ModelCatalogue {
  public:
    struct Model {
        std::string path;  // "assets/..." inside the data folder
        // Width along the model's x axis and depth along z, metres; 0 when unknown.
        glm::vec2 footprint{0.0f};
        // The point just outside the main door, in the model's frame (x, z).
        std::optional<glm::vec2> door;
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
