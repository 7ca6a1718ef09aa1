#pragma once
// Everything one 3D view draws: its geometry, lights, occluders, current
// camera and environment. A node that provides a RenderWorld (the main
// scene's root, a World3D node of an off-screen view) gathers the drawable
// nodes below it; they register themselves on entering the tree.
#include <vector>

#include "engine/render/environment.h"

namespace eng {

class GeometryInstance3D;
class OmniLight3D;
class DirectionalLight3D;
class Camera3D;
class OccluderBox3D;

class RenderWorld {
  public:
    RenderWorld() = default;
    RenderWorld(const RenderWorld&) = delete;
    RenderWorld& operator=(const RenderWorld&) = delete;

    Environment environment;

    // The camera made current last, else the first one that entered.
    Camera3D* camera() const;
    void set_camera(Camera3D* c) { current_camera_ = c; }

    const std::vector<GeometryInstance3D*>& geometries() const { return geometries_; }
    const std::vector<OmniLight3D*>& omni_lights() const { return omni_lights_; }
    const std::vector<DirectionalLight3D*>& directional_lights() const { return directional_; }
    const std::vector<OccluderBox3D*>& occluders() const { return occluders_; }

    // Registration, called by the nodes themselves (see WorldMember). Each
    // member remembers its slot, so a whole city leaving the tree
    // unregisters in linear time.
    void add(GeometryInstance3D* g);
    void remove(GeometryInstance3D* g);
    void add(OmniLight3D* l);
    void remove(OmniLight3D* l);
    void add(DirectionalLight3D* l);
    void remove(DirectionalLight3D* l);
    void add(OccluderBox3D* o);
    void remove(OccluderBox3D* o);
    void add(Camera3D* c);
    void remove(Camera3D* c);

  private:
    template <class T>
    static void insert(std::vector<T*>& v, T* p);
    template <class T>
    static void erase(std::vector<T*>& v, T* p);

    std::vector<GeometryInstance3D*> geometries_;
    std::vector<OmniLight3D*> omni_lights_;
    std::vector<DirectionalLight3D*> directional_;
    std::vector<OccluderBox3D*> occluders_;
    std::vector<Camera3D*> cameras_;
    Camera3D* current_camera_ = nullptr;
};

}  // namespace eng
