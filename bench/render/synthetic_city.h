#pragma once
// A made-up city for timing the renderer: blocks of boxes of many sizes and
// colours, one model placed many times, street lamps, sun, sky and fog.
namespace eng {
class Node3D;
class RenderWorld;
class Camera3D;
}  // namespace eng

struct CityParams {
    int boxes = 3000;
    int model_instances = 300;
    int lamps = 40;
    bool occluders = true;
};

struct City {
    eng::Camera3D* camera = nullptr;
    float street_x = 0.0f;  // the main street the camera rides along
};

City build_city(eng::Node3D& parent, eng::RenderWorld& world, const CityParams& p);
// Places the camera on its ride along the main street at frame `frame`.
void ride_camera(const City& city, int frame);
