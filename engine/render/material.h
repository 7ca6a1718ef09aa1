#pragma once
// Surface materials. A material is shared by every surface that uses it:
// changing its fields (a lit window's emission at dusk) changes all of them
// at once. Per-placement looks go through copies set as overrides.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

class Image;

enum class CullMode { Back, Front, Disabled };
// Opaque surfaces are drawn first and batched; Alpha surfaces are sorted
// back to front and blended; AlphaScissor cuts at alpha_cutoff.
enum class Transparency { Opaque, Alpha, AlphaScissor };

class Shader;

class Material {
  public:
    virtual ~Material() = default;

    std::string name;
    Transparency transparency = Transparency::Opaque;
    float alpha_cutoff = 0.5f;
    bool unshaded = false;
    CullMode cull = CullMode::Back;
    bool depth_write = true;
    bool depth_test = true;
    // Order among surfaces of the same kind (opaque, blended): lower first.
    int render_priority = 0;
    // Drawn again over the same surface after it, with this material (a
    // snow cover over shared materials).
    std::shared_ptr<Material> next_pass;

    bool is_blended() const { return transparency == Transparency::Alpha; }
    // The program a custom material draws with; null for the standard one.
    virtual const Shader* custom_shader() const { return nullptr; }
};

class StandardMaterial : public Material {
  public:
    glm::vec4 albedo{1.0f};  // sRGB colour, alpha in w
    std::shared_ptr<const Image> albedo_texture;
    bool emission_enabled = false;
    glm::vec3 emission{0.0f};  // sRGB
    float emission_energy = 1.0f;
    float roughness = 1.0f;
    float metallic = 0.0f;
    float specular = 0.5f;

    std::shared_ptr<StandardMaterial> duplicate() const {
        return std::make_shared<StandardMaterial>(*this);
    }
};

// A small surface program written once for both GLSL targets. `fragment`
// must define `void user_fragment(inout SurfaceData s)`; `vertex`, when not
// empty, defines `void user_vertex(inout vec3 position, inout vec3 normal)`
// in model space. Uniforms they declare are the material's named
// parameters; `u_time` (seconds) is always there. docs/render.md lists the
// fields of SurfaceData.
class Shader {
  public:
    Shader(std::string name, std::string fragment, std::string vertex = {})
        : name_(std::move(name)), fragment_(std::move(fragment)), vertex_(std::move(vertex)) {}
    const std::string& name() const { return name_; }
    const std::string& fragment() const { return fragment_; }
    const std::string& vertex() const { return vertex_; }

  private:
    std::string name_, fragment_, vertex_;
};

using ShaderParam = std::variant<float, int, glm::vec2, glm::vec3, glm::vec4>;

class ShaderMaterial : public Material {
  public:
    explicit ShaderMaterial(std::shared_ptr<const Shader> s) : shader(std::move(s)) {}

    std::shared_ptr<const Shader> shader;
    const Shader* custom_shader() const override { return shader.get(); }

    void set_param(const std::string& name, ShaderParam value);
    const ShaderParam* param(const std::string& name) const;
    const std::vector<std::pair<std::string, ShaderParam>>& params() const { return params_; }

  private:
    std::vector<std::pair<std::string, ShaderParam>> params_;
};

}  // namespace eng

namespace eng {

// The white material of surfaces that have none.
const std::shared_ptr<StandardMaterial>& default_material();

}  // namespace eng
