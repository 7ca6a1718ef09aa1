#pragma once
#include <string>

#include "engine/meshgen/model.h"
#include "tools/model_gen/characters/look.h"
#include "tools/model_gen/characters/rig.h"
#include "tools/model_gen/materials.h"

namespace model_gen {

// Heads are drawn a little large, for the toy look; everything worn on the
// head is scaled with them about the neck.
inline constexpr float HEAD_SCALE = 1.12f;

// The rigid body parts of a character, hung under the rig's joint nodes.
void build_body(eng::meshgen::Model& m, Mats& mats, const Rig& rig, const Look& look);
// Hair of a given style as a mesh in the head joint's frame.
eng::meshgen::MeshBuilder hair_mesh(const Rig& rig, Hair style, int mat);
// A helmet ("bike", "half" or "retro") in the head joint's frame, for a
// head of size s.
eng::meshgen::MeshBuilder helmet_mesh(Mats& mats, const std::string& kind, float s);
// The switchable courier parts: hair styles, cap, helmets, bag, held items.
void build_gear(eng::meshgen::Model& m, Mats& mats, const Rig& rig, const Look& look);

}  // namespace model_gen
