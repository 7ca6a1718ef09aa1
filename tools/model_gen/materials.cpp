/*
 * Registers materials on the model that Mats refers to and returns the int that shape calls take
 * as their material. An opaque or glass material takes its look straight from the arguments. A
 * glow material pairs the caller's albedo with an emissive colour that emit_color() finds by name,
 * so changing the albedo leaves the light's colour as it was.
 */
#include "tools/model_gen/materials.h"

#include <utility>

namespace model_gen {

using namespace eng::meshgen;

std::string_view emit_color(std::string_view name) {
    static const std::pair<const char*, const char*> TABLE[] = {
        {"EMIT_window", "#ffd27a"},
        {"EMIT_lamp", "#ffd690"},
        {"EMIT_neon_pink", "#ff6f9d"},
        {"EMIT_neon_teal", "#38e0d0"},
        {"EMIT_clock", "#ffe9a8"},
        {"EMIT_sign_pizza", "#ffd34f"},
        {"EMIT_sign_pizza_crust", "#ffcf7a"},
        {"EMIT_sign_burger", "#ffb14f"},
        {"EMIT_sign_sushi", "#fff6e0"},
        {"EMIT_sign_coffee", "#fff7e6"},
        {"EMIT_sign_cake", "#ff8fb5"},
        {"EMIT_headlight", "#fff2c0"},
        {"EMIT_taxi", "#ffd94a"},
        {"EMIT_police", "#4a7dff"},
        {"EMIT_pad", "#38e0d0"},
    };
    for (const auto& [n, c] : TABLE)
        if (name == n) return c;
    // A name missing from the table still glows, in this default, and nothing is logged.
    return "#ffe0a0";
}

int Mats::operator()(const std::string& name, std::string_view hex_color, float roughness,
                     float metallic) {
    return model_.material(
        {.name = name, .color = hex(hex_color), .metallic = metallic, .roughness = roughness});
}

int Mats::glow(const std::string& name, std::string_view albedo) {
    return model_.material(
        {.name = name, .color = hex(albedo), .roughness = 0.5f, .emissive = hex(emit_color(name))});
}

// No opacity is passed on, so the see-through look rests on the colour's fourth hex pair, such as
// the 90 in the default.
int Mats::glass(const std::string& name, std::string_view hex_color) {
    return model_.material({.name = name, .color = hex(hex_color), .roughness = 0.15f});
}

}  // namespace model_gen
