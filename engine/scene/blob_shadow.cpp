#include "engine/scene/blob_shadow.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/image.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"

namespace eng {

namespace {

const std::shared_ptr<Mesh>& blob_mesh() {
    static const std::shared_ptr<Mesh> mesh = [] {
        // Black at 45 % in the middle, fading to nothing at the rim.
        auto img = std::make_shared<Image>(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                float dx = (static_cast<float>(x) + 0.5f) / 32.0f - 1.0f;
                float dy = (static_cast<float>(y) + 0.5f) / 32.0f - 1.0f;
                float r = std::min(std::sqrt(dx * dx + dy * dy), 1.0f);
                img->set_pixelf(x, y, {0.0f, 0.0f, 0.0f, 0.45f * (1.0f - r)});
            }
        auto mat = std::make_shared<StandardMaterial>();
        mat->name = "blob_shadow";
        mat->albedo_texture = img;
        mat->unshaded = true;
        mat->transparency = Transparency::Alpha;
        mat->depth_write = false;
        return make_plane({1.0f, 1.0f}, mat);
    }();
    return mesh;
}

}  // namespace

MeshInstance3D* add_blob_shadow(Node3D& parent, float radius) {
    auto* blob = parent.add<MeshInstance3D>("BlobShadow", blob_mesh());
    blob->set_position({0.0f, 0.04f, 0.0f});
    blob->set_scale({radius * 2.0f, 1.0f, radius * 2.0f});
    blob->set_cast_shadow(false);
    return blob;
}

}  // namespace eng
