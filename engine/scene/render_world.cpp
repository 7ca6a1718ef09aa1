/*
 * Keeps a list of borrowed pointers for each kind of member, while every member stores its own
 * index in world_slot_. That index makes removal constant in time, at the price of the lists'
 * order.
 */
#include "engine/scene/render_world.h"

#include "engine/scene/camera3d.h"
#include "engine/scene/directional_light3d.h"
#include "engine/scene/geometry_instance3d.h"
#include "engine/scene/occluder_box3d.h"
#include "engine/scene/omni_light3d.h"

namespace eng {

template <class T>
void RenderWorld::insert(std::vector<T*>& v, T* p) {
    p->world_slot_ = v.size();
    v.push_back(p);
}

template <class T>
void RenderWorld::erase(std::vector<T*>& v, T* p) {
    size_t i = p->world_slot_;
    // Removing a member twice changes nothing, because its old slot is now past the end or holds
    // another member.
    if (i >= v.size() || v[i] != p) return;
    // The last member fills the gap: removing A from [A, B, C] leaves [C, B], and C's slot becomes
    // 0.
    v[i] = v.back();
    v[i]->world_slot_ = i;
    v.pop_back();
}

Camera3D* RenderWorld::camera() const {
    if (current_camera_) return current_camera_;
    return cameras_.empty() ? nullptr : cameras_.front();
}

void RenderWorld::add(GeometryInstance3D* g) {
    insert(geometries_, g);
}
void RenderWorld::remove(GeometryInstance3D* g) {
    erase(geometries_, g);
}
void RenderWorld::add(OmniLight3D* l) {
    insert(omni_lights_, l);
}
void RenderWorld::remove(OmniLight3D* l) {
    erase(omni_lights_, l);
}
void RenderWorld::add(DirectionalLight3D* l) {
    insert(directional_, l);
}
void RenderWorld::remove(DirectionalLight3D* l) {
    erase(directional_, l);
}
void RenderWorld::add(OccluderBox3D* o) {
    insert(occluders_, o);
}
void RenderWorld::remove(OccluderBox3D* o) {
    erase(occluders_, o);
}
void RenderWorld::add(Camera3D* c) {
    insert(cameras_, c);
}

void RenderWorld::remove(Camera3D* c) {
    erase(cameras_, c);
    // Without this, camera() would go on returning a camera that has left this world.
    if (current_camera_ == c) current_camera_ = nullptr;
}

}  // namespace eng
