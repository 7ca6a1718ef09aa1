#pragma once
// Runs a view's screen effects after its scene is drawn: ambient occlusion
// at half size, the glow as a few blurred levels from a quarter size down,
// a blurred half-size copy for the far depth of field, then one composite
// pass that lays them over the scene, adjusts the colour and scales the
// picture up into the target.
#include <epoxy/gl.h>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/post_plan.h"

namespace eng {

class ProgramCache;
class ColorBuffer;
struct ViewBuffers;
struct Environment;
struct DepthOfField;

struct PostInput {
    const PostPlan* plan = nullptr;
    const Environment* env = nullptr;
    const DepthOfField* dof = nullptr;  // null without a camera
    glm::mat4 projection{1.0f};
    float near = 0.05f, far = 1000.0f;
    GLuint target = 0;
    glm::ivec2 target_size{0};
};

class PostChain {
  public:
    explicit PostChain(ProgramCache& programs) : programs_(programs) {}
    // Draws into `in.target`; the scene must be resolved already. Returns
    // the number of passes drawn.
    int run(const PostInput& in, ViewBuffers& b, GLuint empty_vao);

  private:
    void pass(const ColorBuffer& out);
    void ssao(const PostInput& in, ViewBuffers& b);
    void glow(const PostInput& in, ViewBuffers& b);
    void dof(const PostInput& in, ViewBuffers& b);
    void blur(ColorBuffer& buf, ColorBuffer& tmp, float spread);
    // The four-tap mean of `from` into `to`; false without its program.
    bool taps(GLuint from, const ColorBuffer& to, glm::vec4 offsets);
    void composite(const PostInput& in, ViewBuffers& b);

    ProgramCache& programs_;
    GLuint vao_ = 0;
    int passes_ = 0;
};

}  // namespace eng
