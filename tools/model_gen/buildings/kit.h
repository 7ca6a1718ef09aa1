#pragma once
// The building kit: one model under construction with its shell, windows,
// details, doors, lamps and solid pieces, written out as the level expects
// (shell meshes directly under the root, details as "INT_" meshes, lit
// windows in "EMIT_window", closed boxes for collision).
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/meshgen/model.h"
#include "tools/model_gen/catalog.h"
#include "tools/model_gen/materials.h"
#include "tools/model_gen/props/prop_kit.h"

namespace model_gen {

inline constexpr float GROUND_STOREY = 3.4f;
inline constexpr float STOREY = 3.0f;
inline constexpr float DOOR_HEIGHT = 2.1f;

inline float storeys_height(int floors) {
    return GROUND_STOREY + STOREY * static_cast<float>(floors - 1);
}
inline float floor_base(int floor) {
    return floor == 0 ? 0.0f : GROUND_STOREY + STOREY * static_cast<float>(floor - 1);
}

// One side of a box-shaped volume: points on it are centre + right * u + y * up.
struct Face {
    glm::vec3 centre;  // at ground level
    glm::vec3 right;
    glm::vec3 normal;
    float half_width;

    glm::vec3 at(float u, float y, float out = 0.0f) const {
        return centre + right * u + glm::vec3(0, y, 0) + normal * out;
    }
};

// The four sides of a w x d footprint centred on (cx, cz).
struct Faces {
    Face front, back, left, right;
};
Faces faces_of(float w, float d, float cx = 0.0f, float cz = 0.0f);

struct WindowStyle {
    float width = 1.1f;
    float height = 1.5f;
    float sill = 0.9f;  // above the floor
    bool shutters = false;
    bool arched = false;
    int frame = -1;  // material of sills and lintels
    int shutter = -1;
};

enum class RoofKind { Flat, Gable, Hip };

class Kit {
  public:
    explicit Kit(eng::meshgen::Model& m) : model(m), mats(m) {}

    eng::meshgen::Model& model;
    Mats mats;
    eng::meshgen::MeshBuilder shell, roof, windows, details, glass;
    std::vector<BoxPiece> solids;
    // Overhangs outside the shell (awnings, canopies, balconies): the
    // courier walks under them, the camera neither looks through them nor
    // sits inside them.
    std::vector<BoxPiece> camera_stops;
    int window_mat = -1;

    // A box of the shell that is also solid.
    void block(const glm::vec3& centre, const glm::vec3& size, int mat);
    // A lit window pane with its sill, lintel and shutters.
    void window(const Face& f, float u, float y, const WindowStyle& s);
    // `count` windows evenly along a face on one floor.
    void window_row(const Face& f, int floor, int count, const WindowStyle& s, float margin = 1.0f);
    // A door with frame, step, lamp over it and a point light.
    void door(const Face& f, float u, int door_mat, float width = 1.0f, bool canopy = false);
    void add_roof(RoofKind kind, float w, float d, float base, float rise, int roof_mat,
                  int wall_mat);
    void lamp(const glm::vec3& pos, float energy = 1.0f, float range = 6.0f);
    // A camera stop lying on a face like the boxes of `door`: `size` across,
    // up and out from the wall, centred `out` in front of it.
    void camera_stop(const Face& f, float u, float y, float out, const glm::vec3& size);

    // Writes the collected meshes as nodes and the solid pieces as one
    // collision shape.
    void finish();

  private:
    int lamps_ = 0;
};

}  // namespace model_gen
