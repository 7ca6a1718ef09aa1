#pragma once
// What the player's settings and the platform ask of the renderer, and
// what the last frame cost.
namespace eng {

struct RenderSettings {
    // 0: the low-end path (no shadows, cheap shading, no screen effects);
    // 1: a single 22 m shadow map, glow, 2x multisampling; 2: two shadow
    // cascades over 60 m, also ambient occlusion and depth of field.
    int quality = 1;
    bool shadows = true;        // the player's switch, at quality 1 and 2
    float render_scale = 1.0f;  // 0.25 ... 1, off-screen views too
    int shadow_map_size = 1024;
    bool occlusion_culling = true;
    // The platform's low-end renderer (web, mobile): no multisampling,
    // ambient occlusion or depth of field at any quality.
    bool low_end = false;
    // A rasteriser running on the CPU (llvmpipe, SwiftShader): every pixel
    // of every pass is CPU time, so multisampling and glow are dropped at
    // any quality and edges are smoothed cheaply instead.
    bool software = false;
    // Glow where the quality allows it (a developer switch to measure it).
    bool glow = true;
};

struct RenderStats {
    int draw_calls = 0;  // of the scene, screen effects not counted
    int instances = 0;   // surfaces drawn in the colour pass (a particle each)
    int shadow_instances = 0;
    int point_lights = 0;
    int occluders = 0;
    int post_passes = 0;      // screen-effect passes; 0 when none ran
    long long triangles = 0;  // of the scene's draws, every instance counted
};

}  // namespace eng
