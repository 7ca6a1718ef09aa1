/*
 * Gathers the parts of one building into separate meshes and writes them to its model at the end.
 * Walls, windows, doors and roofs append boxes and panes to the kit's builders, while lamps go
 * straight into the model as lights. Parts on a wall are placed through a `Face`, in metres
 * across, up and outward, so the same code serves all four sides. `block` and `camera_stop` also
 * record boxes for collision. `finish` comes last, as it moves the builders away.
 */
#include "tools/model_gen/buildings/kit.h"

#include <cmath>

#include "engine/meshgen/shapes.h"

namespace model_gen {

using namespace eng::meshgen;
using glm::vec3;

// For each side right x up = normal, so panes wound the same way face outward on all four. The
// order follows `Faces`: `left` is the +x side, the building's own left as it looks out along +z.
Faces faces_of(float w, float d, float cx, float cz) {
    return {{{cx, 0, cz + d / 2}, {1, 0, 0}, {0, 0, 1}, w / 2},
            {{cx, 0, cz - d / 2}, {-1, 0, 0}, {0, 0, -1}, w / 2},
            {{cx + w / 2, 0, cz}, {0, 0, -1}, {1, 0, 0}, d / 2},
            {{cx - w / 2, 0, cz}, {0, 0, 1}, {-1, 0, 0}, d / 2}};
}

namespace {

// A box lying flat on a face: u across, y up, depth outward from the wall.
glm::mat4 on_face(const Face& f, float u, float y, float out) {
    // The matrix columns are the face's right, up and normal, so a box size reads as across, up,
    // out.
    vec3 c = f.at(u, y, out);
    glm::mat4 m(1.0f);
    m[0] = glm::vec4(f.right, 0);
    m[1] = glm::vec4(0, 1, 0, 0);
    m[2] = glm::vec4(f.normal, 0);
    m[3] = glm::vec4(c, 1);
    return m;
}

}  // namespace

void Kit::block(const vec3& centre, const vec3& size, int mat) {
    box(shell, at(centre), size, mat);
    solids.push_back({centre, size});
}

void Kit::window(const Face& f, float u, float y, const WindowStyle& s) {
    // The first window creates the material and the rest of the building shares it.
    if (window_mat < 0) window_mat = mats.glow("EMIT_window", "#5d7f99");
    float w = s.width, h = s.height;
    // Panes float 2 cm in front of the wall; in the same plane the two would flicker.
    windows.quad(f.at(u - w / 2, y, 0.02f), f.at(u + w / 2, y, 0.02f),
                 f.at(u + w / 2, y + h, 0.02f), f.at(u - w / 2, y + h, 0.02f), window_mat);
    if (s.arched) {
        windows.tri(f.at(u - w / 2, y + h, 0.02f), f.at(u + w / 2, y + h, 0.02f),
                    f.at(u, y + h + w * 0.35f, 0.02f), window_mat);
    }
    // The sill's top meets the pane's lower edge and its back touches the wall. A negative
    // material means no sill.
    if (s.frame >= 0) {
        box(details, on_face(f, u, y - 0.04f, 0.06f), {w + 0.16f, 0.08f, 0.12f}, s.frame);
    }
    if (s.shutters && s.shutter >= 0) {
        for (float side : {-1.0f, 1.0f})
            box(details, on_face(f, u + side * (w / 2 + 0.22f), y + h / 2, 0.03f),
                {0.38f, h, 0.04f}, s.shutter);
    }
}

void Kit::window_row(const Face& f, int floor, int count, const WindowStyle& s, float margin) {
    if (count <= 0) return;
    // The span runs between the centres of the outer windows: a 12 m face with margin 1 has 10 m,
    // so five windows stand at -5, -2.5, 0, 2.5 and 5. A single window is centred, since `count` -
    // 1 would divide by zero.
    float span = 2 * f.half_width - 2 * margin;
    float y = floor_base(floor) + s.sill;
    for (int i = 0; i < count; ++i) {
        float u = count == 1
                      ? 0.0f
                      : -span / 2 + span * static_cast<float>(i) / static_cast<float>(count - 1);
        window(f, u, y, s);
    }
}

void Kit::door(const Face& f, float u, int door_mat, float width, bool canopy) {
    int frame = mats("door_frame", pal::CREAM, 0.7f);
    box(details, on_face(f, u, DOOR_HEIGHT / 2, 0.03f), {width, DOOR_HEIGHT, 0.06f}, door_mat);
    box(details, on_face(f, u, DOOR_HEIGHT + 0.08f, 0.05f), {width + 0.3f, 0.16f, 0.1f}, frame);
    for (float side : {-1.0f, 1.0f})
        box(details, on_face(f, u + side * (width / 2 + 0.07f), DOOR_HEIGHT / 2, 0.05f),
            {0.14f, DOOR_HEIGHT, 0.1f}, frame);
    box(details, on_face(f, u, DOOR_HEIGHT * 0.5f, 0.07f) * at(width * 0.35f, 0, 0),
        {0.06f, 0.06f, 0.06f}, mats("door_knob", pal::SUN, 0.3f, 0.8f));
    box(details, on_face(f, u, 0.075f, 0.3f), {width + 0.6f, 0.15f, 0.6f},
        mats("step", "#cfc6b4", 0.9f));
    if (canopy) {
        box(details, on_face(f, u, DOOR_HEIGHT + 0.35f, 0.5f), {width + 1.0f, 0.1f, 1.0f},
            mats("canopy", pal::INK, 0.6f));
        // Twice as thick as the visible canopy, and centred on it.
        camera_stop(f, u, DOOR_HEIGHT + 0.35f, 0.5f, {width + 1.0f, 0.2f, 1.0f});
    }
    // Under a canopy the lamp hangs with its top touching the underside; otherwise it sits on the
    // wall above the door.
    MeshBuilder lamp;
    box(lamp, on_face(f, u, DOOR_HEIGHT + 0.35f + (canopy ? -0.12f : 0.1f), canopy ? 0.5f : 0.12f),
        {0.18f, 0.14f, 0.14f}, mats.glow("EMIT_lamp", "#fff0c8"));
    details.append(lamp);
    // `this->` is needed because the local mesh `lamp` hides the method of that name.
    this->lamp(f.at(u, DOOR_HEIGHT + 0.2f, 0.6f), 0.9f, 6.0f);
}

void Kit::camera_stop(const Face& f, float u, float y, float out, const vec3& size) {
    // The yaw turns the box's depth to the face's normal: 0 for the front, a quarter turn for the
    // +x side.
    camera_stops.push_back({f.at(u, y, out), size, std::atan2(f.normal.x, f.normal.z)});
}

void Kit::lamp(const vec3& pos, float energy, float range) {
    // The counter gives every light of the model its own name.
    model.add_light("lamp_" + std::to_string(lamps_++), -1, pos,
                    {.color = hex("#ffd690"), .intensity = energy, .range = range});
}

void Kit::add_roof(RoofKind kind, float w, float d, float base, float rise, int roof_mat,
                   int wall_mat) {
    switch (kind) {
        case RoofKind::Flat: {
            box(roof, at(0, base + 0.1f, 0), {w - 0.2f, 0.2f, d - 0.2f}, roof_mat);
            int rim = wall_mat;
            box(roof, at(0, base + 0.3f, d / 2 - 0.15f), {w + 0.1f, 0.6f, 0.3f}, rim);
            box(roof, at(0, base + 0.3f, -d / 2 + 0.15f), {w + 0.1f, 0.6f, 0.3f}, rim);
            // The side rims are 0.6 shorter, so they fit between the front and back ones without
            // overlapping.
            box(roof, at(w / 2 - 0.15f, base + 0.3f, 0), {0.3f, 0.6f, d - 0.6f}, rim);
            box(roof, at(-w / 2 + 0.15f, base + 0.3f, 0), {0.3f, 0.6f, d - 0.6f}, rim);
            break;
        }
        case RoofKind::Gable: {
            const glm::vec2 gable[] = {{-d / 2, 0}, {d / 2, 0}, {0, rise}};
            // The outline is drawn with depth as its x; the quarter turn lays that along z and the
            // extrusion along the width.
            extrude(roof, at(0, base, 0) * rot_y(-1.5707964f), gable, w, wall_mat);
            // The full length of one roof slab, despite the name: for d = 9 and a rise of 3.42,
            // 5.65 along the slope plus 0.35 of overhang gives 6.0. The 0.07 lift below is half
            // the slab's thickness, which rests its underside on the gable.
            float half = std::sqrt(d * d / 4 + rise * rise) + 0.35f;
            float slope = std::atan2(rise, d / 2);
            for (float side : {-1.0f, 1.0f}) {
                glm::mat4 m =
                    at(0, base + rise / 2, side * d / 4) * rot_x(side * slope) * at(0, 0.07f, 0);
                box(roof, m, {w + 0.5f, 0.14f, half}, roof_mat);
            }
            break;
        }
        case RoofKind::Hip: {
            // A four-sided prism of radius 1/sqrt(2) is a unit square,
            // stretched here over the footprint plus the eaves.
            float k = 0.70710678f;
            // The top keeps 12% of the base, so the roof ends in a small flat and not a point: 8 x
            // 9 m gives 8.5 x 9.5 at the eaves and 1.02 x 1.14 on top.
            prism(roof, at(0, base, 0) * scaled({w + 0.5f, 1.0f, d + 0.5f}), k, k * 0.12f, rise, 4,
                  roof_mat);
            break;
        }
    }
}

// Call once, after the last part. Empty optional meshes get no node, but the shell is always
// written.
void Kit::finish() {
    // Shell pieces sit directly under the root; their box is the camera
    // proxy and the occluder of the building.
    model.add_mesh_node("shell_mesh", -1, std::move(shell));
    if (!roof.empty()) model.add_mesh_node("roof_mesh", -1, std::move(roof));
    if (!windows.empty()) model.add_mesh_node("windows", -1, std::move(windows));
    if (!glass.empty()) model.add_mesh_node("glazing", -1, std::move(glass));
    if (!details.empty()) model.add_mesh_node("INT_details", -1, std::move(details));
    solid_collider(model, solids);
    if (!camera_stops.empty()) solid_collider(model, camera_stops, CAMERA_LAYER, "camera_stops");
}

}  // namespace model_gen
