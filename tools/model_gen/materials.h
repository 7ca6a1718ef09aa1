#pragma once
// The game's warm palette and the materials made from it. Materials are
// registered on a model by name, so each model carries only what it uses.
#include <string>
#include <string_view>

#include "engine/meshgen/model.h"

namespace model_gen {

namespace pal {
inline constexpr const char* TURQ = "#22b8b0";
inline constexpr const char* CREAM = "#fbf3e2";
inline constexpr const char* INK = "#2f2a33";
inline constexpr const char* CORAL = "#ef6a5b";
inline constexpr const char* SUN = "#f6c945";
inline constexpr const char* MINT = "#8fd3b0";
inline constexpr const char* SKY = "#7ec3e8";
}  // namespace pal

// Lit colours by material name (the level's table; unknown names #ffe0a0).
std::string_view emit_color(std::string_view name);

class Mats {
  public:
    explicit Mats(eng::meshgen::Model& m) : model_(m) {}
    // An opaque colour.
    int operator()(const std::string& name, std::string_view hex, float roughness = 0.8f,
                   float metallic = 0.0f);
    // A lit material named "EMIT_..."; it glows in its table colour.
    int glow(const std::string& name, std::string_view albedo);
    // See-through glass (never snowed on).
    int glass(const std::string& name = "glass", std::string_view hex = "#9fd4ec90");

  private:
    eng::meshgen::Model& model_;
};

}  // namespace model_gen
