#pragma once
// Which screen effects one view runs this frame, from what its environment
// and camera ask and what the quality level allows. When none runs, the
// scene is drawn straight into the target and the effects cost nothing.
#include "engine/render/effect_budget.h"

namespace eng {

struct Environment;
struct DepthOfField;

struct PostPlan {
    bool active = false;  // the scene goes through the effects at all
    int msaa = 0;
    bool glow = false;
    int glow_levels = 0;
    bool ssao = false;
    int ssao_samples = 0;
    bool dof = false;
    bool cheap_aa = false;
    bool soft_edges = false;  // the lowest quality's softening of its small picture
    bool adjust = false;      // colour adjustments move from the surfaces to the composite
    bool transparent = false;
    bool needs_depth() const { return ssao || dof; }
};

// `msaa` and `cheap_aa` are what the view gets (the main window's come
// from the budget, an off-screen view's from its own request).
PostPlan plan_post(const Environment& env, const DepthOfField* dof, const EffectBudget& budget,
                   int msaa, bool cheap_aa);

}  // namespace eng
