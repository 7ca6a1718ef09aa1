#pragma once
// How a world's background, ambient light, fog, glow, ambient occlusion and
// final colour look. Colours are sRGB.
#include <glm/vec3.hpp>

namespace eng {

enum class ToneMapping { Linear, Filmic, Aces };

// A sky made of two gradients: from the horizon up to the top, and from the
// ground horizon down to the bottom. The sun lights draw their discs in it.
struct ProceduralSky {
    glm::vec3 top_color{0.38f, 0.45f, 0.55f};
    glm::vec3 horizon_color{0.65f, 0.67f, 0.7f};
    float curve = 0.15f;  // smaller: the top colour reaches further down
    float energy = 1.0f;
    glm::vec3 ground_horizon_color{0.65f, 0.67f, 0.7f};
    glm::vec3 ground_bottom_color{0.2f, 0.17f, 0.13f};
    float ground_curve = 0.02f;
    float sun_angle_max = 25.0f;  // degrees of the glow around a sun disc
    float sun_curve = 0.15f;
};

// How the glow is laid over the picture.
enum class GlowBlend { Additive, Screen, SoftLight };

// Light bleeding from bright parts of the picture. Pixels brighter than
// `threshold` (scene light after exposure, before tone mapping) glow fully;
// `bloom` is the share of every other pixel that glows too.
struct Glow {
    bool enabled = false;
    float intensity = 0.8f;
    float bloom = 0.0f;
    float threshold = 1.0f;
    GlowBlend blend = GlowBlend::SoftLight;
};

// Screen-space ambient occlusion: creases and corners darken. `radius` in
// metres; `detail` adds a finer, tighter layer on top (0 ... 1).
struct AmbientOcclusion {
    bool enabled = false;
    float radius = 1.0f;
    float intensity = 2.0f;
    float detail = 0.5f;
};

struct Environment {
    // Transparent: cleared to nothing, so an interface picture shows
    // through everywhere no geometry was drawn (a turntable preview).
    enum class Background { Sky, Color, Transparent };
    Background background = Background::Sky;
    glm::vec3 background_color{0.0f};
    ProceduralSky sky;

    glm::vec3 ambient_color{0.4f};
    float ambient_energy = 1.0f;

    bool fog_enabled = false;
    glm::vec3 fog_color{0.5f, 0.6f, 0.7f};
    float fog_density = 0.01f;
    // How much the sky near the horizon takes the fog colour (0 ... 1).
    float fog_sky_affect = 0.5f;

    ToneMapping tonemap = ToneMapping::Linear;
    float exposure = 1.0f;
    float white = 1.0f;

    bool adjustments_enabled = false;
    float brightness = 1.0f;
    float contrast = 1.0f;
    float saturation = 1.0f;

    // Drawn only where the quality level allows them (effect_budget()).
    Glow glow;
    AmbientOcclusion ssao;
};

}  // namespace eng
