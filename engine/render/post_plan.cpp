/*
 * Settles which effects one view gets, purely from its arguments: glow, occlusion and far blur
 * each need the budget's leave, the scene's request and a strength above zero.
 */
#include "engine/render/post_plan.h"

#include "engine/render/environment.h"
#include "engine/scene/camera3d.h"

namespace eng {

PostPlan plan_post(const Environment& env, const DepthOfField* dof, const EffectBudget& budget,
                   int msaa, bool cheap_aa) {
    PostPlan p;
    p.msaa = msaa >= 2 ? msaa : 0;
    p.cheap_aa = cheap_aa && p.msaa == 0;
    p.soft_edges = budget.soft_edges && p.msaa == 0 && !p.cheap_aa;
    p.glow = budget.glow && env.glow.enabled && env.glow.intensity > 0.0f;
    p.glow_levels = p.glow ? budget.glow_levels : 0;
    p.ssao = budget.ssao && env.ssao.enabled && env.ssao.intensity > 0.0f && env.ssao.radius > 0.0f;
    p.ssao_samples = p.ssao ? budget.ssao_samples : 0;
    p.dof = budget.dof && dof && dof->far_enabled && dof->amount > 0.0f;
    p.transparent = env.background == Environment::Background::Transparent;
    // Must come after the switches it reads; adjustments alone do not bring the chain up, so
    // p.adjust stays false then.
    p.active = p.msaa || p.glow || p.ssao || p.dof || p.cheap_aa || p.soft_edges || p.transparent;
    p.adjust = p.active && env.adjustments_enabled;
    return p;
}

}  // namespace eng
