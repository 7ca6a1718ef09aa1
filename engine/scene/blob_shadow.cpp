#include "engine/scene/blob_shadow.h"

#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/radial_gradient.h"

namespace eng {

namespace {

const std::shared_ptr<Mesh>& blob_mesh() {
    static const std::shared_ptr<Mesh> mesh = [] {
        // Black at 45 % in the middle, fading to nothing at the rim.
        auto img = radial_gradient_image(64, {0.0f, 0.0f, 0.0f, 0.45f}, glm::vec4(0.0f));
        auto mat = std::make_shared<StandardMaterial>();
        mat->name = "blob_shadow";
        mat->albedo_texture = img;
        mat->unshaded = true;
        mat->transparency = Transparency::Alpha;
        // Blended texels leave the depth buffer alone, so the quad's transparent corners hide
        // nothing drawn later.
        mat->depth_write = false;
        return make_plane({1.0f, 1.0f}, mat);
    }();
    return mesh;
}

}  // namespace

MeshInstance3D* add_blob_shadow(Node3D& parent, float radius, float stretch) {
    auto* blob = parent.add<MeshInstance3D>("BlobShadow", blob_mesh());
    blob->set_position({0.0f, 0.04f, 0.0f});
    // The plane is 1 x 1, so radius 0.4 with stretch 2 gives 0.8 by 1.6.
    blob->set_scale({radius * 2.0f, 1.0f, radius * 2.0f * stretch});
    blob->set_cast_shadow(false);
    return blob;
}

}  // namespace eng
